"""Waiting in the real program: what it costs while playing and while paused (printed, for the
benchmark judges the figures), and the picture it holds still: during the start cue, which holds
the game, and while paused."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402
from test_actors import CELL, small_maze, tiles  # noqa: E402
from test_game import start_game  # noqa: E402

GHOST_CELLS = {(2, 2), (23, 2), (2, 17), (23, 17)}  # (column, row), one step in from the corners
PLAYER_CELL = (13, 9)


def usage(pid):
    """Time on a core (s) of the whole process, ended threads included; wake-ups (voluntary
    context switches) of its live threads, and of its main thread, the game's."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    cpu = (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    wake = main_wake = 0
    tasks = f"/proc/{pid}/task"
    for tid in os.listdir(tasks):
        try:
            with open(f"{tasks}/{tid}/status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        n = int(line.split()[1])
                        wake += n
                        if tid == str(pid):
                            main_wake = n
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return cpu, wake, main_wake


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


def measure(d, what, seconds=10.0):
    before, t0 = usage(d.program.pid), time.monotonic()
    time.sleep(seconds)
    after, t1 = usage(d.program.pid), time.monotonic()
    span = t1 - t0
    cpu = (after[0] - before[0]) / span * 100
    print(f"  {what}: CPU {cpu:.2f} % of a core, {(after[1] - before[1]) / span:.1f} wake-ups/s "
          f"of its threads (the game's {(after[2] - before[2]) / span:.1f}/s) over {span:.1f} s",
          flush=True)


def cells_off_the_maze(shot, d, maze, tile):
    """The (column, row) of every cell whose pixels are neither its tile nor bare floor."""
    wx, wy, _, _ = d.geometry()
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
        # The start cue holds the game for 3.4 s with the maze and the actors on the screen:
        # every cell its tile, but those under the player and the ghosts.
        time.sleep(1.0)
        shot = d.screenshot("start_cue")
        off = cells_off_the_maze(shot, d, maze, tile)
        assert off == GHOST_CELLS | {PLAYER_CELL}, sorted(off)

        time.sleep(3.0)  # the cue is over: the ghosts roam
        measure(d, "playing, nothing held")
        d.key("p")
        # A while after the last sound the audio device rests (a catch may just have played its
        # cue and the next life's start cue).
        d.wait_for(lambda: not mixing(d.program.pid), 15, "the audio device to rest")
        time.sleep(0.5)
        measure(d, "paused")
        x, y, w, h = d.geometry()
        first = d.screenshot("paused").region(x, y, w, h)
        # Paused: the picture stands still, whole: every cell shows its tile, bare floor where
        # the player ate, or an actor (five actors cover at most ten cells).
        shot = d.screenshot("paused_again")
        assert shot.region(x, y, w, h) == first, "the picture moved while paused"
        off = cells_off_the_maze(shot, d, maze, tile)
        assert 5 <= len(off) <= 10, sorted(off)
        d.key("Escape")
        assert d.wait_exit() == 0


if __name__ == "__main__":
    harness.run_checks([test_the_picture_holds_still_during_the_start_cue_and_a_pause])
