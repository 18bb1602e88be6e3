"""What differs from one X desktop to the next: with no window manager the window takes the
keyboard itself, when it first shows and again when a box closes, on either of two X screens;
under openbox, which offers maximise to every window it lets the user resize, the panel, the
game and the boxes offer none."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402
from harness import START_CAPTION  # noqa: E402

GREY = harness.PANEL_GREY


def test_without_a_window_manager_keys_work_with_no_click(program):
    # On the first X screen, where the pointer is, and on a second one, where keys reach only
    # the window that has the keyboard.
    for second_screen in (False, True):
        with harness.Display(second_screen=second_screen) as d:
            d.start(program)
            d.wait_painted(4, 4, GREY)
            # No click and no focus given: Alt+S reaches the start button.
            d.key("alt+s")
            d.wait_for(lambda: d.caption() == START_CAPTION, 10, "the game to start")
            # Held by the start cue, the game opens help once the cue is over.
            d.key("F1")
            box = d.wait_box("Zibo", seconds=15)
            d.key("Return")  # the box has the keyboard
            d.wait_for(lambda: not d.visible(box), 10, "the help box to close")
            d.wait_for(d.moving, 10, "the ghosts to move")
            # The keyboard is the game window's again: P pauses.
            d.key("p")
            d.wait_for(d.standing_still, 10, "the game to pause")
            d.key("Escape")
            assert d.wait_exit() == 0, d.output()


MAXIMISE = ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT")


def allowed_actions(d, window):
    out = d.run("xprop", "-id", str(window), "_NET_WM_ALLOWED_ACTIONS").stdout
    assert "_NET_WM_ACTION_CLOSE" in out, out  # openbox has told its actions
    return out


def transient_for(d, window):
    out = d.run("xprop", "-id", str(window), "WM_TRANSIENT_FOR").stdout
    return int(out.rsplit("#", 1)[1], 16) if "#" in out else None


def the_panel(d):
    return d.window


def the_game(d):
    d.click(*harness.START_BUTTON)
    d.wait_for(lambda: d.caption() == START_CAPTION, 10, "the status line")
    d.wait_for(lambda: d.geometry()[2] >= 24 * harness.CELL, 10, "the maze's size")
    return d.window


def the_help_box(d):
    d.focus()
    d.key("F1")
    return d.wait_box("Zibo", seconds=15)


def the_top10_box(d):
    d.focus()
    d.key("F3")
    return d.wait_box("Top 10 Scores", seconds=15)


# One after the other in one run of the program.
WINDOWS = [the_panel, the_game, the_help_box, the_top10_box]


def test_openbox_offers_no_maximise(program):
    """Minimise and close stay on the game window; a box stands over the game window (its
    transient); nothing offers maximise."""
    with harness.Display(wm="openbox") as d:
        d.seed_scores([(9000, "Ann"), (8000, "Bob")])
        d.start(program)
        d.wait_painted(4, 4, GREY)
        for case in WINDOWS:
            window = case(d)

            def settled():
                out = allowed_actions(d, window)
                return out if not any(a in out for a in MAXIMISE) else None
            actions = d.wait_for(settled, 5, f"{case.__name__}: no maximise", fail=False)
            d.screenshot(f"openbox_{case.__name__}")
            assert actions, f"{case.__name__} offers maximise: {allowed_actions(d, window)}"
            if window == d.window:
                assert "_NET_WM_ACTION_MINIMIZE" in actions, (case.__name__, actions)
                assert "_NET_WM_ACTION_MOVE" in actions, (case.__name__, actions)
            else:
                assert transient_for(d, window) == int(d.window), case.__name__
                d.answer_box(window, "Return")
        d.focus()
        d.key("Escape")
        assert d.wait_exit() == 0, d.output()


if __name__ == "__main__":
    harness.run_checks([test_without_a_window_manager_keys_work_with_no_click,
                        test_openbox_offers_no_maximise])
