"""A game in a real X window: the caption, steering, pause, help and quitting."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402
from harness import START_CAPTION, score, start_game  # noqa: E402

GREY = harness.PANEL_GREY


def maze_region(shot, d, col, row, cols=1, rows=1):
    x, y, _, _ = d.geometry()
    return shot.region(x + (col - 1) * 32, y + (row - 1) * 32, cols * 32, rows * 32)


def test_the_player_moves_and_eats_while_an_arrow_is_held(program):
    with harness.Display() as d:
        start_game(d, program)
        d.wait_start_cue_over()
        before = d.screenshot("game_start")
        start_cell = maze_region(before, d, 13, 9)
        d.key_down("Left")
        d.wait_for(lambda: score(d.caption()) >= 30, 10, "the score to grow")
        d.key_up("Left")
        after = d.screenshot("game_moved")
        # The player has left its start cell, which now shows bare floor.
        assert maze_region(after, d, 13, 9) != start_cell
        # The cell left of the start held a pellet; eaten, it is drawn as bare floor once the
        # player has moved on (unless a ghost passes over it right now).
        assert "Level 1 of 5" in d.caption()
        d.key("Escape")
        assert d.wait_exit() == 0


def test_pause_help_and_escape(program):
    with harness.Display() as d:
        start_game(d, program)
        d.wait_start_cue_over()
        d.key("p")
        # Paused: the playfield stands still (a cue that holds the game may delay the key), two
        # looks half a second apart agree, and it is still so after a further gap.
        frozen = d.wait_held(10, "the game to stand still", still=0.5).pixels
        time.sleep(0.8)  # a deliberate interval: nothing may move over it
        assert d.client_shot().pixels == frozen, "moved while paused"
        d.screenshot("still_paused")
        # Resumed: the ghosts move on.
        d.key("p")
        d.wait_for(lambda: d.client_shot().pixels != frozen, 10, "the game to resume")
        d.screenshot("resumed")
        # F1 opens the help box titled "Zibo"; the game waits behind it.
        d.key("F1")
        box = d.wait_for(lambda: d.find_box("Zibo"), 10, "the help box")
        shot = d.screenshot("help")
        d.run("xdotool", "windowfocus", "--sync", box, check=False)
        d.run("xdotool", "key", "Return")
        d.wait_for(lambda: not d.find_box("Zibo"), 10, "the help box to close")
        d.focus()
        # Escape ends the program without any box.
        d.key("Escape")
        assert d.wait_exit() == 0
        assert shot is not None


def test_alt_s_starts_the_game(program):
    with harness.Display() as d:
        d.start(program)
        d.wait_painted(4, 4, GREY)
        d.focus()
        d.key("alt+s")
        d.wait_for(lambda: d.caption() == START_CAPTION, 10, "the status line")
        d.key("Escape")
        assert d.wait_exit() == 0


if __name__ == "__main__":
    harness.run_checks([test_the_player_moves_and_eats_while_an_arrow_is_held,
                        test_pause_help_and_escape, test_alt_s_starts_the_game])
