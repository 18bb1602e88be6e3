"""Waiting in the real program: the picture it holds still during the start cue, which holds the
game, and while paused, when the audio device rests too."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402
from test_actors import CELL, small_maze, tiles  # noqa: E402
from harness import start_game  # noqa: E402

GHOST_CELLS = {(2, 2), (23, 2), (2, 17), (23, 17)}  # (column, row), one step in from the corners
PLAYER_CELL = (13, 9)
# The start cue's picture stands still this long before it is looked at: a game starved of the
# processor for a moment on a busy machine stands still too, but not for this long.
HELD_SECONDS = 1.0
PAUSE_LOOK_SECONDS = 0.7  # watched for a move while paused: ten frame periods of level 1


def mixing(pid):
    """Whether the audio device's mixing thread runs."""
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/comm") as f:
                if f.read().startswith("SDLAudio"):
                    return True
        except FileNotFoundError:
            pass
    return False


def cells_off_the_maze(shot, maze, tile, wx=0, wy=0):
    """The (column, row) of every cell whose pixels are neither its tile nor bare floor, the
    maze's top left corner at (wx, wy) on the shot."""
    floor = tile[" "]
    off = set()
    for r, row in enumerate(maze):
        for c, letter in enumerate(row):
            got = shot.region(wx + c * CELL, wy + r * CELL, CELL, CELL)
            want = [bytes(v for p in line for v in p) for line in tile[letter]]
            bare = [bytes(v for p in line for v in p) for line in floor]
            if got != want and got != bare:
                off.add((c + 1, r + 1))
    return off


def test_the_picture_holds_still_during_the_start_cue_and_a_pause(program):
    maze, tile = small_maze(), tiles()
    with harness.Display() as d:
        start_game(d, program)
        # The start cue holds the game for a few seconds with the maze and the actors on the
        # screen: every cell its tile, but those under the player and the ghosts. (Until the
        # first frame reaches the screen the window stands still too, without a maze.)
        held = d.wait_held(harness.START_CUE_SECONDS, "the picture held by the start cue",
                           still=HELD_SECONDS,
                           drawn=lambda shot: len(cells_off_the_maze(shot, maze, tile)) <= 10)
        d.keep(held, "start_cue")
        off = cells_off_the_maze(held, maze, tile)
        assert off == GHOST_CELLS | {PLAYER_CELL}, sorted(off)

        d.wait_start_cue_over()  # the ghosts roam
        d.key("p")
        # A while after the last sound the audio device rests (a catch may just have played its
        # cue and the next life's start cue).
        d.wait_for(lambda: not mixing(d.program.pid), 15, "the audio device to rest")
        x, y, w, h = d.geometry()
        first = d.screenshot("paused").region(x, y, w, h)
        # Paused: the picture stands still, whole, over a deliberate interval of ten
        # frames: every cell shows its tile, bare floor where the player ate, or an actor (five
        # actors cover at most ten cells).
        time.sleep(PAUSE_LOOK_SECONDS)
        shot = d.screenshot("paused_again")
        assert shot.region(x, y, w, h) == first, "the picture moved while paused"
        off = cells_off_the_maze(shot, maze, tile, x, y)
        assert 5 <= len(off) <= 10, sorted(off)
        d.key("Escape")
        assert d.wait_exit() == 0


if __name__ == "__main__":
    harness.run_checks([test_the_picture_holds_still_during_the_start_cue_and_a_pause])
