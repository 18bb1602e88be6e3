"""Steady on a busy machine: what the window system and the player do at awkward moments (a late
repaint or resize while the start cue holds the game, a storm of resizes, a box dragged beyond
any screen, a flood of keys) leaves the program showing what it drew, where it belongs, and
answering.

Meant to run beside busy processes (ZIBO_BUSY=2, see harness.Display), which make the program,
the X server and the window manager late and out of step with each other; the races these
checks look for show only then, and only now and again, so each check goes round several times:
ZIBO_REPEATS scales how often (1 unless told)."""

import os
import random
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402
from test_actors import CELL, small_maze, tiles  # noqa: E402
from harness import START_CAPTION  # noqa: E402

REPEATS = max(1, int(os.environ.get("ZIBO_REPEATS") or 1))
GHOST_CELLS = {(2, 2), (23, 2), (2, 17), (23, 17)}  # (column, row), one step in from the corners
PLAYER_CELL = (13, 9)
SMALL_MAZE = (24 * CELL, 18 * CELL)


def seeded(name):
    """A random generator for a check, its seed printed so that a failure can be replayed."""
    seed = int(os.environ.get("ZIBO_SEED") or time.time_ns() % 1_000_000)
    print(f"  {name}: seed {seed}", flush=True)
    return random.Random(seed)


def start_by_keyboard(d, program):
    """Starts the program and its game with Alt+S, as a player does."""
    d.start(program)
    d.wait_painted(4, 4, harness.PANEL_GREY, 30)
    d.focus()
    d.key("alt+s")
    d.wait_for(lambda: d.caption() == START_CAPTION, 30, "the status line")


def cells_off_their_tile(shot, maze, tile):
    """The (column, row) of every cell of a client-area shot that does not show its tile."""
    off = set()
    for r, row in enumerate(maze):
        for c, letter in enumerate(row):
            want = [bytes(v for p in line for v in p) for line in tile[letter]]
            if shot.region(c * CELL, r * CELL, CELL, CELL) != want:
                off.add((c + 1, r + 1))
    return off


def held_picture(d, maze, tile):
    """The picture the start cue holds: looks at the drawn maze (at most the ten cells five
    actors cover off their tile) that agree for a second. Until the game's first frame reaches
    the screen the window stands still too, but shows no maze; and a game starved of the
    processor on a busy machine stands still for a moment, but not for a second."""
    def drawn(shot):
        return shot.width >= SMALL_MAZE[0] and shot.height >= SMALL_MAZE[1] and \
            len(cells_off_their_tile(shot, maze, tile)) <= 10
    return d.wait_held(30, "the picture the start cue holds", still=1.0, drawn=drawn)


def test_the_start_cue_shows_the_maze_and_the_actors(program):
    """However late the window manager frames, sizes and exposes the window around the start
    of a game, the picture held through the start cue is the whole maze with the player and
    the four ghosts on their start cells."""
    maze, tile = small_maze(), tiles()
    wrong = []
    starts = 8 * REPEATS
    with harness.Display(wm="openbox") as d:
        for start in range(starts):
            start_by_keyboard(d, program)
            shot = held_picture(d, maze, tile)
            off = cells_off_their_tile(shot, maze, tile)
            if start == 0 or off != GHOST_CELLS | {PLAYER_CELL}:
                d.keep(shot, f"start_cue_{start}")
            if off != GHOST_CELLS | {PLAYER_CELL}:
                wrong.append((start, sorted(off)[:8]))
            d.program.kill()
            d.program.wait()
            d.program = None
    assert not wrong, f"{len(wrong)} of {starts} starts held a picture without the actors " \
                      f"or the whole maze (start, cells off their tile): {wrong}"


def placed(geometry, place):
    """Whether a window has the size and (to a pixel, as twips round) the place given."""
    return geometry[2:] == place[2:] and all(abs(a - b) <= 1 for a, b in
                                             zip(geometry[:2], place[:2]))


def test_a_resize_storm_without_a_window_manager_ends_whole_and_centred(program):
    """Hundreds of resize requests at once, at any moment of a game (the start cue among them),
    and the window ends at the maze's size, whole on the screen and centred, as after one."""
    rng = seeded("resize storms")
    storms = 8 * REPEATS
    with harness.Display() as d:
        start_by_keyboard(d, program)
        width, height = d.screen_size
        # The window outside, from the maze's size and the screen's: no frame without a window
        # manager, and 100 and 400 twips of allowance for one.
        w, h = SMALL_MAZE[0] + 7, SMALL_MAZE[1] + 27
        place = ((width - w) // 2, (height - h) // 2, w, h)
        for storm in range(storms):
            if "Lives: 1" in d.caption():
                # A game on its last life starts afresh, before its end's boxes come up.
                d.program.kill()
                d.program.wait()
                start_by_keyboard(d, program)
            else:
                # The first storm of a game comes with its start cue, which holds the game; the
                # others at any moment of play.
                time.sleep(rng.uniform(0, 1.5))
            sizes = []
            for _ in range(300):
                sizes += ["windowsize", d.window, str(rng.randint(1, 3000)),
                          str(rng.randint(1, 2500))]
            d.run("xdotool", *sizes)
            if not d.wait_for(lambda: placed(d.geometry(), place), 30, "", fail=False):
                raise AssertionError(f"after storm {storm + 1} of {storms} the window is at "
                                     f"{d.geometry()}, not at {place}")
        d.focus()
        d.key("Escape")
        assert d.wait_exit(30) == 0, d.output()


def within(geometry, screen):
    x, y, w, h = geometry
    return x >= 0 and y >= 0 and x + w <= screen[0] and y + h <= screen[1]


def test_a_box_dragged_beyond_any_screen_keeps_within_it(program):
    """Without a window manager a box takes any size it is asked for (32767 x 32767 the
    largest): it takes its own size back, within the screen, and closing it afterwards costs
    nothing (no memory for a picture of that size, and the program answers at once)."""
    with harness.Display() as d:
        d.seed_scores([(90000 - i * 1000, name) for i, name in enumerate(
            ["Ann", "Bob", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ida", "Jo"])])
        start_by_keyboard(d, program)
        for repeat in range(REPEATS):
            for key, title in (("F1", "Zibo"), ("F3", "Top 10 Scores")):
                d.focus()
                d.key(key)
                box = d.wait_box(title, 30)
                size = d.wait_for(lambda: within(d.geometry(box), d.screen_size) and
                                  d.geometry(box)[2:], 30, "the box on the screen")
                d.request_size(32767, 32767, box)
                d.request_size(32767, 32767, box)
                if not d.wait_for(lambda: d.geometry(box)[2:] == size and within(
                        d.geometry(box), d.screen_size), 30, "", fail=False):
                    raise AssertionError(f"the {title!r} box is at {d.geometry(box)}, not at "
                                         f"its size {size} within the screen")
                d.answer_box(box, "Return")
                assert d.rss_kb() < 300 * 1024, (title, d.rss_kb())
        # And the game answers.
        d.focus()
        d.key("Escape")
        assert d.wait_exit(30) == 0, d.output()


def flood(d, rng, seconds=4.0):
    """3,000 typed characters and 600 keys (F1 and F3 among them, which open boxes, and P,
    which pauses) sent to the focused window within a few seconds, from two senders at once."""
    # Letters of other languages among them, which xdotool types by remapping spare keys.
    letters = "abcdefghijklmnopqrstuvwxyz \u00e9\u00df\u00f1\u00fc\u20ac ABCXYZ 0123456789.,"
    text = "".join(rng.choice(letters) for _ in range(3000))
    keys = [rng.choice(["F1", "F3", "p", "Pause", "Left", "Right", "Up", "Down", "Return",
                        "space", "Tab", "a", "BackSpace"]) for _ in range(600)]
    typist = harness.subprocess.Popen(
        ["xdotool", "type", "--delay", str(int(seconds * 1000 / len(text))), text], env=d.env)
    presser = harness.subprocess.Popen(
        ["xdotool", "key", "--delay", str(int(seconds * 1000 / len(keys))), *keys], env=d.env)
    for sender in (typist, presser):
        sender.wait(timeout=120)


def test_a_key_flood_ends_with_escape_and_a_close_request(program):
    """After a flood of keys in a game (at its start, while the start cue holds the game, or
    later), the player ends the program as the screen asks: Escape and the close request, and
    again while a box the flood opened is in the way (a box holds the game and its window until
    it is answered, and keys typed as it comes up are not its). The boxes of F1 and F3 may come
    up without the keyboard focus (openbox leaves it with the game window while keys are being
    typed), or as the window closes: neither may leave the program beyond the player's reach."""
    rng = seeded("key floods")
    floods = []
    for case in range(REPEATS):
        wm = ("openbox", None, "twm")[case % 3]
        with harness.Display(wm=wm) as d:
            start_by_keyboard(d, program)
            time.sleep(rng.uniform(0, 5))
            d.focus()
            flood(d, rng)
            for _ in range(4):
                d.key("Escape")
                if ends(d, 2):
                    break
                d.close_window()
                if ends(d, 3):
                    break
            if d.program.poll() is None:
                boxes = [title for title in ("Zibo", "Top 10 Scores") if d.find_box(title)]
                d.screenshot(f"flood_{case}_{wm}")
                floods.append((wm, f"goes on, boxes open: {boxes}"))
            elif d.program.returncode != 0:
                floods.append((wm, f"status {d.program.returncode}: {d.output()}"))
    assert not floods, f"{len(floods)} of {REPEATS} floods: {floods}"


def ends(d, seconds):
    """Whether the program has ended within the seconds."""
    try:
        d.program.wait(timeout=seconds)
        return True
    except harness.subprocess.TimeoutExpired:
        return False


if __name__ == "__main__":
    harness.run_checks([test_the_start_cue_shows_the_maze_and_the_actors,
                        test_a_resize_storm_without_a_window_manager_ends_whole_and_centred,
                        test_a_box_dragged_beyond_any_screen_keeps_within_it,
                        test_a_key_flood_ends_with_escape_and_a_close_request])
