"""What a player meets first, in a real X window: the panel's keys and help button, the first
key press of a game, and ending the program at any moment: its close button, Ctrl+C and kill."""

import os
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402
from harness import panel_centre  # noqa: E402
from harness import START_CAPTION, score, start_game  # noqa: E402

GREY = harness.PANEL_GREY



HELP_BUTTON = panel_centre("Command5")


def close_box(d, box):
    d.run("xdotool", "windowfocus", "--sync", box, check=False)
    d.run("xdotool", "key", "Return")
    d.wait_for(lambda: not d.find_box("Zibo"), 10, "the box to close")


def test_panel_keys_do_nothing_and_the_help_button_opens_help(program):
    with harness.Display() as d:
        d.start(program)
        d.wait_painted(4, 4, GREY)
        d.focus()
        x, y, w, h = d.geometry()
        # (The track box has the focus, so the P goes into its text, as typing does.)
        for key in ("F1", "F3", "p", "Escape"):
            d.key(key)
        time.sleep(1.0)  # a deliberate interval: time for a key to do what it should not
        assert d.program.poll() is None, "a key ended the program on the panel"
        assert d.find_box("Zibo") is None, "a key opened a box on the panel"
        assert d.caption() == harness.TITLE, d.caption()
        assert d.geometry() == (x, y, w, h)
        assert d.screenshot("panel_after_keys").at(x + 4, y + 4) == GREY
        # The help button opens the help box; closing it leaves the panel as it was.
        d.click(*HELP_BUTTON)
        box = d.wait_for(lambda: d.find_box("Zibo"), 10, "the help box")
        d.screenshot("panel_help")
        close_box(d, box)
        assert d.caption() == harness.TITLE, d.caption()
        d.close_window()
        assert d.wait_exit() == 0


def test_the_first_short_press_sets_the_player_off(program):
    with harness.Display() as d:
        start_game(d, program)
        d.wait_start_cue_over()
        # A press of a fifth of a second spans a few frames; the player keeps going after the
        # key is released, eating as it goes.
        d.key_down("Left")
        time.sleep(0.2)  # the length of the press
        d.key_up("Left")
        d.wait_for(lambda: score(d.caption()) >= 20, 10, "the score to grow")
        d.key("Escape")
        assert d.wait_exit() == 0


def after_start(d, program):
    start_game(d, program)


def while_playing(d, program):
    start_game(d, program)
    d.wait_start_cue_over()
    d.key_down("Left")
    d.wait_for(lambda: score(d.caption()) >= 10, 10, "the score to grow")
    d.key_up("Left")


def while_paused(d, program):
    while_playing(d, program)
    d.key("p")
    d.wait_held(10, "the game to stand still", still=0.3)


def after_the_help_box(d, program):
    # While a box is open its owner window does not take a close request, as anywhere else on
    # the desktop; once the box is closed the window closes at once.
    while_playing(d, program)
    d.key("F1")
    box = d.wait_for(lambda: d.find_box("Zibo"), 10, "the help box")
    d.close_window()
    time.sleep(0.5)  # a deliberate interval: time for the request to end it, as it must not
    assert d.program.poll() is None, "ended while its box was open"
    close_box(d, box)
    assert d.program.poll() is None, "ended without being asked again"


def on_the_panel(d, program):
    d.start(program)
    d.wait_painted(4, 4, GREY)


# A close request during the start cue is handled as soon as the cue is over.
MOMENTS = [on_the_panel, after_start, while_playing, while_paused, after_the_help_box]


def test_the_close_button_ends_the_program_at_any_moment(program):
    for moment in MOMENTS:
        with harness.Display() as d:
            moment(d, program)
            if moment is after_start:
                assert d.caption() == START_CAPTION, d.caption()
            d.close_window()
            assert d.wait_exit() == 0, moment.__name__


def test_ctrl_c_and_kill_end_the_program(program):
    for moment, sig in [(on_the_panel, signal.SIGINT), (after_start, signal.SIGTERM),
                        (while_playing, signal.SIGINT), (while_paused, signal.SIGTERM)]:
        with harness.Display() as d:
            moment(d, program)
            d.program.send_signal(sig)
            assert d.wait_exit(seconds=2) == -sig, (moment.__name__, sig)


if __name__ == "__main__":
    harness.run_checks([test_panel_keys_do_nothing_and_the_help_button_opens_help,
                        test_the_first_short_press_sets_the_player_off,
                        test_the_close_button_ends_the_program_at_any_moment,
                        test_ctrl_c_and_kill_end_the_program])
