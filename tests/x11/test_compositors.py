"""The real program as a native Wayland client of the compositors players use: sway, which tiles
the game window (gives it the whole output, a size the game cannot change), and GNOME's mutter.
Each goes through the panel, a game, a pause, the help box and Escape; the maze must be shown
whole, every pixel of it exactly the game's (opaque: not tinted by the background behind the
window), where the compositor puts it, and in the middle of a window it was not sized for."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import compositors  # noqa: E402
import harness  # noqa: E402
from test_wayland import BOX_FACE, GREY, SMALL_MAZE, WALL, count  # noqa: E402

WALL_GREEN = (62, 176, 73)  # the commonest colour of the wall tile
CORNERS = [(1, 1), (SMALL_MAZE[0], 1), (1, SMALL_MAZE[1]), (SMALL_MAZE[0], SMALL_MAZE[1])]


def maze_origin(shot, wall=WALL):
    """The top-left corner of the maze (its first wall tile, as drawn) on the output, or
    None."""
    size = len(wall)
    for y in range(shot.height - size):
        row = shot.region(0, y, shot.width, 1)[0]
        x = row.find(wall[0])
        while x >= 0:
            if x % 3 == 0 and shot.region(x // 3, y, size, size) == wall:
                return x // 3, y
            x = row.find(wall[0], x + 1)
    return None


def wrong_corners(shot, origin, corners=CORNERS):
    """The corner cells of the maze that do not show the wall tile pixel for pixel."""
    x, y = origin
    return [(col, row) for col, row in corners
            if shot.region(x + (col - 1) * harness.CELL, y + (row - 1) * harness.CELL,
                           harness.CELL, harness.CELL) != WALL]


def maze_bounds(shot):
    """The left, top, right and bottom of where the maze's walls show (their commonest
    colour), however large the maze is drawn, or None."""
    colour = bytes(WALL_GREEN)
    left = top = right = bottom = None
    for y in range(shot.height):
        row = shot.region(0, y, shot.width, 1)[0]
        first = row.find(colour)
        while first >= 0 and first % 3:
            first = row.find(colour, first + 1)
        if first < 0:
            continue
        last = row.rfind(colour)
        while last % 3:
            last = row.rfind(colour, 0, last + 2)
        top = y if top is None else top
        bottom = y
        left = first // 3 if left is None else min(left, first // 3)
        right = last // 3 if right is None else max(right, last // 3)
    return None if top is None else (left, top, right, bottom)


def play(d, program, kind):
    """kind: "tiled" (the compositor gives the window the output), "floating" (it gives the
    window back the size it first had while a box is up) or "placed"."""
    tiled = kind == "tiled"
    d.start(program)
    d.wait_for(lambda: count(d.output_shot("panel"), GREY) > 50000, 20, "the options panel")

    looks = []

    def whole():
        looks.append(d.output_shot("game"))
        origin = maze_origin(looks[-1])
        return origin if origin and not wrong_corners(looks[-1], origin) else None
    # A compositor's virtual keyboard may lose the first key it types as it comes up: the
    # start key goes again if the game has not come.
    for _ in range(3):
        d.key("alt+s")
        origin = d.wait_for(whole, 10, "the whole maze, its walls exact", fail=False)
        if origin:
            break
    assert origin, "no whole maze with exact walls; the program said:\n" + d.output()
    x, y = origin
    width, height = SMALL_MAZE[0] * harness.CELL, SMALL_MAZE[1] * harness.CELL
    if tiled:
        # In the middle of the whole output's width that the compositor gave the window.
        right = looks[-1].width - (x + width)
        assert abs(x - right) <= 12, (x, right)

    def maze():
        return d.output_shot("maze").region(x, y, width, height)

    d.wait_for(lambda: harness.moving(maze), 15, "the ghosts to move")  # after the start cue
    d.key("p")
    d.wait_for(lambda: harness.standing_still(maze), 10, "the game to pause")
    faces = count(d.output_shot("before_help"), BOX_FACE)
    d.key("F1")
    help_shot = d.wait_for(lambda: (lambda s: s if count(s, BOX_FACE) > faces + 10000 else None)(
        d.output_shot("help")), 10, "the help box")
    if kind == "floating":
        # In a window smaller than the maze, the maze is drawn smaller, whole.
        left, top, right, bottom = maze_bounds(help_shot)
        aspect = (right - left + 1) / (bottom - top + 1)
        assert abs(aspect - width / height) < 0.03, (left, top, right, bottom)
    else:
        # The maze stays where it was, whole, beside the box (the box covers its middle).
        assert maze_origin(help_shot) == origin, (maze_origin(help_shot), origin)
    d.key("Return")
    d.wait_for(lambda: count(d.output_shot("help_closed"), BOX_FACE) < faces + 1000, 10,
               "the help box to close")
    d.wait_for(lambda: not wrong_corners(d.output_shot("after_help"), origin), 10,
               "the maze whole where it was")
    d.key("Escape")
    assert d.wait_exit() == 0, d.output()


def test_sway_tiled(program):
    with compositors.Sway() as d:
        play(d, program, "tiled")


def test_sway_floating(program):
    with compositors.Sway(size=(1280, 1024), floating=True) as d:
        play(d, program, "floating")


def test_sway_scaled(program):
    """On an output of scale 2 the maze is sharp: each of its pixels two by two."""
    wall = [bytes(b for i in range(0, len(row), 3) for b in row[i:i + 3] * 2)
            for row in WALL for _ in range(2)]
    with compositors.Sway(size=(2560, 1600), scale=2) as d:
        d.start(program)
        d.wait_for(lambda: count(d.output_shot("panel"), GREY) > 4 * 50000, 20, "the panel")

        def whole():
            shot = d.output_shot("game_scaled")
            origin = maze_origin(shot, wall)
            if not origin:
                return None
            x, y = origin
            far = shot.region(x + (SMALL_MAZE[0] - 1) * 64, y + (SMALL_MAZE[1] - 1) * 64, 64, 64)
            return origin if far == wall else None
        for _ in range(3):
            d.key("alt+s")
            origin = d.wait_for(whole, 10, "the whole maze, its walls sharp", fail=False)
            if origin:
                break
        else:
            raise AssertionError("no whole maze with sharp walls; the program said:\n"
                                 + d.output())

        def maze():
            return d.output_shot("maze_scaled").region(*origin, SMALL_MAZE[0] * 64, 64 * 9)
        d.wait_for(lambda: harness.moving(maze), 15, "the ghosts to move")  # after the start cue
        d.key("Escape")
        assert d.wait_exit() == 0, d.output()


def test_mutter(program):
    with compositors.Mutter() as d:
        play(d, program, "placed")


if __name__ == "__main__":
    harness.run_checks([test_sway_tiled, test_sway_floating, test_sway_scaled, test_mutter])
