#!/usr/bin/env python3
"""The committed pictures (assets/*.xpm): tools/pictures/make_art.py regenerates them to the
byte, and they keep the properties that drawing the actors relies on beyond what the unit tests
check on the pictures compiled into the game (sizes, key colours, the tiles, the ghost's body
colour and silhouette, the coin's frames, the penguin's see-through face).

Only the Python standard library is used: python3 tests/tools/test_art.py
"""

import filecmp
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir))
ASSETS = os.path.join(ROOT, "assets")
sys.path.insert(0, os.path.join(ROOT, "tools", "pictures"))
import xpm  # noqa: E402

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
RED = (255, 0, 0)
YELLOW = (255, 255, 0)
FRAME = 32

# Actor pictures and their key colour, the colour of pixel (0, 0) that drawing leaves out.
ACTORS = {
    "pGob0": WHITE,
    "pGob1": WHITE,
    "pGhost0": YELLOW,
    "pGhostScared": YELLOW,
    "pFang0": WHITE,
    "pFang1": WHITE,
    "pGobSub0": BLACK,
    "pGobSub1": BLACK,
    "pGhostSub0": BLACK,
    "pGhostSub1": BLACK,
    "pGhostSub2": BLACK,
    "pGhostSub3": BLACK,
}
PENGUINS = ("pFang0", "pFang1")  # their white face is key-coloured on purpose: the maze shows through
SMALL_PANEL_PICTURES = ("icon", "play", "stop", "help")


def picture(name):
    """Rows of (r, g, b), None where transparent."""
    rows = xpm.read_xpm(os.path.join(ASSETS, name + ".xpm"))
    return [[p[:3] if p[3] else None for p in row] for row in rows]


def diff(a, b):
    return [u - v for u, v in zip(a, b)]


def frames(rows):
    """A strip's 32-pixel frames; any other picture is one frame."""
    width = len(rows[0])
    if width % FRAME or width == FRAME:
        return [rows]
    return [[row[i : i + FRAME] for row in rows] for i in range(0, width, FRAME)]


def enclosed(rows, colour):
    """Pixels of `colour` that are not connected (4-way) to the picture's border."""
    h, w = len(rows), len(rows[0])
    outside = set()
    todo = [(x, y) for x in range(w) for y in (0, h - 1)] + [(x, y) for y in range(h) for x in (0, w - 1)]
    while todo:
        x, y = todo.pop()
        if (x, y) in outside or not (0 <= x < w and 0 <= y < h) or rows[y][x] != colour:
            continue
        outside.add((x, y))
        todo += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    return [(x, y) for y in range(h) for x in range(w) if rows[y][x] == colour and (x, y) not in outside]


class Regeneration(unittest.TestCase):
    def test_the_generator_writes_exactly_the_committed_pictures(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run(
                [sys.executable, os.path.join(ROOT, "tools", "pictures", "make_art.py"), "--out", out],
                check=True,
                stdout=subprocess.DEVNULL,
            )
            written = sorted(os.listdir(out))
            committed = sorted(f for f in os.listdir(ASSETS) if f.endswith(".xpm"))
            self.assertEqual(written, committed)
            _, differ, errors = filecmp.cmpfiles(out, ASSETS, written, shallow=False)
            self.assertEqual(
                differ + errors, [], "these differ from what python3 tools/pictures/make_art.py draws"
            )


class Pictures(unittest.TestCase):
    def test_only_the_small_panel_pictures_are_see_through(self):
        for name in sorted(f[:-4] for f in os.listdir(ASSETS) if f.endswith(".xpm")):
            with self.subTest(name):
                rows = picture(name)
                if name in SMALL_PANEL_PICTURES:
                    self.assertIsNone(rows[0][0])
                else:
                    self.assertFalse(any(p is None for row in rows for p in row))

    def test_only_the_background_is_key_coloured(self):
        # A colour a hair off the key would draw as a fringe of background; a key-coloured
        # pixel inside the figure would be a hole in it.
        for name, key in ACTORS.items():
            if name in PENGUINS:
                continue
            with self.subTest(name):
                rows = picture(name)
                near = {p for row in rows for p in row if p != key and max(map(abs, diff(p, key))) <= 3}
                self.assertEqual(near, set())
                for i, frame in enumerate(frames(rows)):
                    holes = enclosed(frame, key)
                    if name == "pGobSub1":
                        # the open mouth is true black, a small hole
                        self.assertTrue(holes)
                        xs, ys = [x for x, _ in holes], [y for _, y in holes]
                        self.assertLessEqual(max(xs) - min(xs), 8)
                        self.assertLessEqual(max(ys) - min(ys), 5)
                    else:
                        self.assertEqual(holes, [], "frame %d" % i)

    def test_the_third_sets_ghosts_have_no_pure_white(self):
        # Scared, they show their colour negative, where white would be black.
        for i in range(4):
            with self.subTest(i=i):
                self.assertNotIn(WHITE, {p for row in picture("pGhostSub%d" % i) for p in row})

    def test_the_penguin_is_drawn_in_the_columns_the_game_shows(self):
        for name in PENGUINS:
            with self.subTest(name):
                self.assertEqual({p for row in picture(name) for p in row[FRAME:]}, {WHITE})

    def test_the_ghost_body_is_one_flat_red_in_one_silhouette(self):
        # Only pixels of exactly the body red are recoloured for the other ghosts.
        rows = picture("pGhost0")
        shaded = {p for row in rows for p in row if p != RED and p[0] > 150 and p[1] < 100 and p[2] < 100}
        self.assertEqual(shaded, set())
        masks = [[[p != YELLOW for p in row] for row in frame] for frame in frames(rows)]
        self.assertEqual(len(masks), 4)
        for i in range(1, 4):
            self.assertEqual(masks[i], masks[0], "frame %d" % i)

    def test_the_pellet_fills_its_six_by_six_box(self):
        rows = picture("pPellet")
        lit = [(x, y) for y, row in enumerate(rows) for x, p in enumerate(row) if p != BLACK]
        xs, ys = [x for x, _ in lit], [y for _, y in lit]
        self.assertEqual((min(xs), max(xs), min(ys), max(ys)), (13, 18, 13, 18))


if __name__ == "__main__":
    unittest.main()
