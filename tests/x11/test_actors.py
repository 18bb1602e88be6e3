"""The actors drawn over the maze in the real game window: masked, transparent, overlapping."""

import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
ASSETS = os.path.join(ROOT, "assets")
CELL = 32

# What the driver draws, in drawing order: sheet, x, y, direction, picture band.
ACTORS = [
    ("pGob0", 384, 256, 0, 0),    # the player on its start cell, facing right
    ("pGhost0", 400, 256, 2, 0),  # half over the player, facing left
    ("pGhost1", 288, 256, 1, 0),  # alone, facing down
    ("pGhost2", 160, 256, 3, 64),  # scared: the scared band, facing up
    ("pGhost3", 176, 256, 0, 0),  # half over the scared ghost, facing right
]


def small_maze():
    """The rows of the small maze, as the game's source holds them."""
    with open(os.path.join(ROOT, "game", "Maze.cpp")) as f:
        text = f.read()
    body = text[text.index("SmallMazeLayout()"):text.index("LargeMazeLayout()")]
    return re.findall(r'"([X. P]+)"', body)


def tiles():
    """The level-1 tiles of the default character set, by layout letter."""
    wall_strip = harness.read_xpm(os.path.join(ASSETS, "pWallTiles.xpm"))
    return {
        "X": [row[:CELL] for row in wall_strip],
        ".": harness.read_xpm(os.path.join(ASSETS, "pPelletSub.xpm")),
        " ": harness.read_xpm(os.path.join(ASSETS, "pBlank.xpm")),
        "P": harness.read_xpm(os.path.join(ASSETS, "pPowerUpSub.xpm")),
    }


def expected_screen(maze, tile, sheets):
    """Every pixel of the playfield: the tile, then each actor's mask ANDed and picture ORed."""
    rows = [[tile[maze[y // CELL][x // CELL]][y % CELL][x % CELL]
             for x in range(len(maze[0]) * CELL)] for y in range(len(maze) * CELL)]
    for name, ax, ay, direction, band in ACTORS:
        sheet = sheets[name]
        for j in range(CELL):
            for i in range(CELL):
                mask = sheet.at(direction * CELL + i, CELL + j)
                picture = sheet.at(direction * CELL + i, band + j)
                under = rows[ay + j][ax + i]
                rows[ay + j][ax + i] = tuple((u & m) | p for u, m, p in zip(under, mask, picture))
    return rows


def compare(shot, wx, wy, expected):
    wrong = []
    for y, row in enumerate(expected):
        for x, colour in enumerate(row):
            got = shot.at(wx + x, wy + y)
            if got != colour:
                wrong.append((x, y, got, colour))
    assert not wrong, f"{len(wrong)} pixels differ, first {wrong[:5]}"


def test_five_actors_over_the_maze(program):
    driver = os.path.join(os.path.dirname(os.path.abspath(program)), "draw_actors")
    with tempfile.TemporaryDirectory(prefix="zibo-sheets-") as sheets_dir, \
            harness.Display() as d:
        # The driver writes the prepared sheets before it opens the window.
        d.start(driver, {"ZIBO_SHEETS_DIR": sheets_dir})
        maze = small_maze()
        tile = tiles()
        d.wait_for(lambda: d.geometry()[2] >= 768 and d.geometry()[3] >= 576, 10,
                   "the window to take the small maze's size")
        sheets = {name: harness.Shot.read_ppm(os.path.join(sheets_dir, name + ".ppm"))
                  for name, *_ in ACTORS}
        expected = expected_screen(maze, tile, sheets)
        # Wait for the middle of ghost 3, the last actor drawn.
        cx, cy = 176 + 16, 256 + 16
        assert expected[cy][cx] != tile[maze[cy // CELL][cx // CELL]][cy % CELL][cx % CELL]
        d.wait_painted(cx, cy, expected[cy][cx])
        d.wait_held(10, "the actors drawn")
        wx, wy, _, _ = d.geometry()
        shot = d.screenshot("actors")

        # Pixel for pixel: the maze, and the actors with their transparent parts.
        compare(shot, wx, wy, expected)

        # Each actor shows: some of its square differs from the maze under it, and the rest
        # (its transparent parts) is the maze tile from the pictures, pixel for pixel. Pixels
        # shared with another actor are left to the other checks.
        for k, (name, ax, ay, direction, band) in enumerate(ACTORS):
            sheet = sheets[name]
            shown = see_through = 0
            for j in range(CELL):
                for i in range(CELL):
                    x, y = ax + i, ay + j
                    if any(0 <= x - bx < CELL and 0 <= y - by < CELL
                           for n, (_, bx, by, _, _) in enumerate(ACTORS) if n != k):
                        continue
                    maze_pixel = tile[maze[y // CELL][x // CELL]][y % CELL][x % CELL]
                    transparent = sheet.at(direction * CELL + i, CELL + j) == (255, 255, 255)
                    got = shot.at(wx + x, wy + y)
                    if transparent:
                        assert got == maze_pixel, (name, i, j, got, maze_pixel)
                        see_through += 1
                    elif got != maze_pixel:
                        shown += 1
            assert shown > 100, (name, shown)
            assert see_through > 50, (name, see_through)

        # The scared ghost is drawn from its scared picture, which differs from its normal one.
        scared = sheets["pGhost2"]
        differs = sum(1 for j in range(CELL) for i in range(16)  # left half: not under ghost 3
                      if scared.at(3 * CELL + i, CELL + j) == (0, 0, 0)
                      and scared.at(3 * CELL + i, 64 + j) != scared.at(3 * CELL + i, j)
                      and shot.at(wx + 160 + i, wy + 256 + j) == scared.at(3 * CELL + i, 64 + j))
        assert differs > 50, differs

        # Where ghost 0 is transparent, the player drawn before it shows through.
        through = sum(1 for j in range(CELL) for i in range(16, CELL)
                      if sheets["pGhost0"].at(2 * CELL + i - 16, CELL + j) == (255, 255, 255)
                      and sheets["pGob0"].at(i, CELL + j) == (0, 0, 0)
                      and shot.at(wx + 384 + i, wy + 256 + j) == sheets["pGob0"].at(i, j))
        assert through > 0, through

        # A repaint from the window system while paused draws the actors again.
        def ghost_3_shown():
            shot = d.screenshot("repainting")
            return all(shot.at(wx + 176 + i, wy + 256 + j) == expected[256 + j][176 + i]
                       for j in range(CELL) for i in range(CELL))
        d.run("xdotool", "windowunmap", "--sync", d.window)
        d.wait_for(lambda: not ghost_3_shown(), 10, "the actors gone with the window")
        d.run("xdotool", "windowmap", "--sync", d.window)
        d.wait_for(ghost_3_shown, 10, "the actors drawn again")
        wx, wy, _, _ = d.geometry()
        compare(d.screenshot("actors_repainted"), wx, wy, expected)

        d.close_window()
        assert d.wait_exit() == 0


if __name__ == "__main__":
    harness.run_checks([test_five_actors_over_the_maze])
