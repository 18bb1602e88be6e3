"""The real program as a native Wayland client of weston: the panel, a game, a pause, the help
and top-10 boxes, a maximise undone and Escape, seen on screenshots of weston's output (a
Wayland window has no caption that xdotool can read)."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402
import weston  # noqa: E402

GREY = harness.PANEL_GREY
WALL = harness.tile_rows("pWallTiles")  # level 1's wall tile
SMALL_MAZE = (24, 18)  # columns, rows
BOX_FACE = (239, 239, 239)  # a box's face


def count(shot, colour):
    """How many pixels of a screenshot show the colour."""
    found = -1
    for channel, value in enumerate(colour):
        same = bytes(1 if v == value else 0 for v in range(256))
        found &= int.from_bytes(shot.pixels[channel::3].translate(same), "big")
    return found.bit_count()


def maze_origin(shot):
    """The top-left corner of the maze (its first wall tile) on weston's output, or None."""
    first = WALL[0]
    for y in range(shot.height - harness.CELL):
        row = shot.region(0, y, shot.width, 1)[0]
        x = row.find(first)
        while x >= 0:
            if x % 3 == 0 and shot.region(x // 3, y, harness.CELL, harness.CELL) == WALL:
                return x // 3, y
            x = row.find(first, x + 1)
    return None


def test_a_game_on_wayland(program):
    with weston.Weston() as d:
        d.seed_scores([(9000, "Ann"), (8000, "Bob")])
        # WAYLAND_DEBUG shows what the program asks of the compositor, its boxes' parent
        # among it.
        d.start(program, extra_env={"WAYLAND_DEBUG": "client"})
        d.wait_for(lambda: count(d.output_shot("panel"), GREY) > 50000, 20, "the options panel")

        d.key("alt+s")
        origin = d.wait_for(lambda: maze_origin(d.output_shot("game")), 20, "the maze")
        x, y = origin
        width = min(SMALL_MAZE[0] * harness.CELL, weston.OUTPUT[0] - x)
        height = min(SMALL_MAZE[1] * harness.CELL, weston.OUTPUT[1] - y)

        def maze():
            return d.output_shot("maze").region(x, y, width, height)

        def moving():
            return harness.moving(maze)

        def standing_still():
            return harness.standing_still(maze)

        d.wait_for(moving, 15, "the ghosts to move")  # after the start cue
        d.key("p")
        d.wait_for(standing_still, 10, "the game to pause")
        d.key("p")
        d.wait_for(moving, 10, "the game to resume")

        # Each box comes up with the keyboard and closes with Enter; then the game goes on.
        faces = count(d.output_shot("before_boxes"), BOX_FACE)
        for key, name in [("F1", "help"), ("F3", "top10")]:
            d.key(key)
            d.wait_for(lambda: count(d.output_shot(name), BOX_FACE) > faces + 10000, 10,
                       f"the {name} box")
            d.key("Return")
            d.wait_for(lambda: count(d.output_shot(f"{name}_closed"), BOX_FACE) < faces + 1000,
                       10, f"the {name} box to close")
            d.wait_for(moving, 10, "the game to go on")

        # Qt draws the title bar here, maximise button and all (weston draws none). A maximise
        # is undone: the window comes back to the maze's size, where it was.
        def said():
            with open(d.log.name, errors="replace") as f:
                return f.read()
        right = x + SMALL_MAZE[0] * harness.CELL
        d.click_at(right - 36, y - 15)
        d.wait_for(lambda: "unset_maximized()" in said(), 10, "the maximise to be undone")
        assert re.search(r"set_maximized\(\)[\s\S]*unset_maximized\(\)", said())

        def back():
            shot = d.output_shot("unmaximised")
            beyond = shot.at(right + 20, y + 100)  # right of the window
            return maze_origin(shot) == origin and beyond == weston.BACKGROUND
        d.wait_for(back, 10, "the window at the maze's size and place")
        d.wait_for(moving, 10, "the game to go on")

        d.key("Escape")
        assert d.wait_exit() == 0, d.output()

        said = said()
        # Native Wayland throughout: no word of another platform or a missing plugin.
        own = [line for line in said.splitlines() if not re.match(r"\[\s*\d+\.\d+\]", line)]
        other = re.compile(r"qt\.qpa|xcb|xwayland|plugin", re.I)
        assert not [line for line in own if other.search(line)], "\n".join(own)
        # The game window is the first toplevel; both boxes are its children.
        toplevels = re.findall(r"get_toplevel\(new id xdg_toplevel@(\d+)\)", said)
        parents = re.findall(r"xdg_toplevel@(\d+)\.set_parent\(xdg_toplevel@(\d+)\)", said)
        assert len(toplevels) == 3, toplevels
        assert parents == [(toplevels[1], toplevels[0]), (toplevels[2], toplevels[0])], parents


if __name__ == "__main__":
    harness.run_checks([test_a_game_on_wayland])
