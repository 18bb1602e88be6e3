"""The finish a player sees, under the window managers openbox and twm and without one: where
the window opens, what a resize or a maximise does before and during a game and while a box is
open, the end of a game, and the options panel's details against their twip positions."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402
from harness import CELL, panel_box  # noqa: E402
from harness import START_CAPTION, start_game  # noqa: E402

GREY = harness.PANEL_GREY
BLACK = (0, 0, 0)
SMALL_MAZE = (24, 18)  # columns, rows
WALL = harness.tile_rows("pWallTiles")  # level 1's wall tile


def far_corner_is_wall(d, shot, name, maze):
    """The small maze's bottom-right cell, a wall, shows the wall tile pixel for pixel. In a
    window larger than the one the game sized (maze: its geometry), what the game drew shows
    in the middle."""
    x, y, width, height = d.geometry()
    x += max(0, (width - maze[2]) // 2)
    y += max(0, (height - maze[3]) // 2)
    cols, rows = SMALL_MAZE
    block = shot.region(x + (cols - 1) * CELL, y + (rows - 1) * CELL, CELL, CELL)
    assert block == WALL, \
        f"{name}: the maze's far corner at {x}, {y} + the maze is not drawn (kept: {shot.path})"


def drag_smaller_then_larger(d):
    """The window dragged to a size smaller than the maze, then larger than it (while a box
    holds the game, the window keeps each size)."""
    for size in [(300, 200), (1000, 800)]:
        d.request_size(*size)
        d.wait_for(lambda: d.geometry()[2:] == size, 10, f"the window at {size}")
    time.sleep(0.5)


def settled_geometry(d):
    """The client geometry once two looks a moment apart agree."""
    looks = [d.geometry()]

    def same():
        time.sleep(0.3)
        looks.append(d.geometry())
        return looks[-1] == looks[-2]
    d.wait_for(same, 10, "the window to settle")
    return looks[-1]


def centred(d):
    x, y, w, h = d.frame_geometry()
    sw, sh = d.screen_size
    return abs((x + w / 2) - sw / 2) <= 1 and abs((y + h / 2) - sh / 2) <= 1


def test_the_outer_frame_opens_centred(program):
    for wm in harness.WINDOW_MANAGERS:
        with harness.Display(wm=wm) as d:
            d.start(program)
            d.wait_painted(4, 4, GREY)
            settled_geometry(d)
            assert centred(d), (wm, d.frame_geometry())


def test_before_a_game_a_resize_shows_black_beyond_the_panel_and_maximise_changes_nothing(
        program):
    for wm in harness.WINDOW_MANAGERS:
        with harness.Display(wm=wm) as d:
            d.start(program)
            d.wait_painted(4, 4, GREY)
            before = settled_geometry(d)
            d.request_size(800, 600)
            d.wait_for(lambda: d.geometry()[2:] == (800, 600), 10, "the larger window")
            shot = d.wait_painted(790, 590, BLACK)
            x, y, _, _ = d.geometry()
            # Right of and below the panel, and the panel itself unchanged.
            for px, py in [(700, 100), (100, 500), (799, 599)]:
                assert shot.at(x + px, y + py) == BLACK, (wm, px, py, shot.at(x + px, y + py))
            assert shot.at(x + 4, y + 4) == GREY
            d.request_size(*before[2:])
            d.wait_for(lambda: d.geometry() == before, 10, "the panel's size again")
            d.request_maximise()
            time.sleep(1.0)
            assert settled_geometry(d) == before, (wm, d.geometry(), before)
            d.close_window()
            assert d.wait_exit() == 0


def maze_window(d, program):
    """A game started on the small maze; the window's settled client geometry."""
    start_game(d, program)
    d.wait_for(lambda: d.geometry()[2] >= SMALL_MAZE[0] * CELL, 10, "the maze's size")
    return settled_geometry(d)


def test_a_maximise_during_a_game_is_undone(program):
    for wm in ("openbox", "twm"):
        with harness.Display(wm=wm) as d:
            maze = maze_window(d, program)
            assert centred(d), (wm, d.frame_geometry())
            d.request_maximise()
            # (The start cue may hold the game for a few seconds before it answers.)
            time.sleep(1.0)
            d.wait_for(lambda: d.geometry() == maze, 10, "the maze's size and place again")
            assert settled_geometry(d) == maze, (wm, d.geometry(), maze)
            assert centred(d), (wm, d.frame_geometry())
            d.focus()
            d.key("Escape")
            assert d.wait_exit() == 0


def test_a_resize_under_the_help_box_keeps_the_maze(program):
    for wm in harness.WINDOW_MANAGERS:
        with harness.Display(wm=wm) as d:
            d.env.update(harness.ICON_THEME)
            maze = maze_window(d, program)
            d.key("F1")
            box = d.wait_box("Zibo")
            drag_smaller_then_larger(d)
            shot = d.screenshot(f"help_box_resized_{wm}")
            far_corner_is_wall(d, shot, wm, maze)
            harness.assert_no_icons(shot, d.geometry(box), "help box")
            # Closed, the box lets the game answer: the window springs back to the maze.
            d.answer_box(box, "Return")
            d.wait_for(lambda: d.geometry() == maze, 10, "the maze's size and place again")
            assert centred(d), (wm, d.frame_geometry())
            far_corner_is_wall(d, d.screenshot(f"help_box_closed_{wm}"), wm, maze)
            assert d.caption() == START_CAPTION or d.caption().startswith(harness.STATUS_PREFIX)
            d.focus()
            d.key("Escape")
            assert d.wait_exit() == 0


def test_the_end_of_a_game(program):
    """Keys typed and held as the last life is lost do not reach the name box; the top-10
    box stands over the whole maze whatever size the window is dragged to."""
    for wm in ("openbox", "twm"):
        with harness.Display(wm=wm) as d:
            d.env.update(harness.ICON_THEME)
            maze = maze_window(d, program)
            seeker = harness.GhostSeeker(d)
            box, lives, moved = None, None, False
            deadline = time.monotonic() + 120
            while box is None:
                assert time.monotonic() < deadline, "the game did not end"
                box = d.find_box("Zibo")
                caption = d.caption()
                if caption.split("Lives: ")[1][:2] != lives:
                    lives, moved = caption.split("Lives: ")[1][:2], False  # a life begins
                if lives.startswith("0 "):
                    box = d.wait_box("Zibo")  # the last life is lost: hands off the keys
                    break
                seeker.step()
                moved = moved or not seeker.frozen
                if lives.startswith("1 ") and seeker.also is None:
                    # All through the last life a letter is held down besides the arrows,
                    # the key the keyboard repeats.
                    seeker.hold_also("x")
                if lives.startswith("1 ") and moved and seeker.frozen:
                    # Caught: the caught cue holds the game, the keys stay down.
                    box = d.wait_for(lambda: d.find_box("Zibo"), 6, "the name box", fail=False)
                    moved = False
            time.sleep(1.0)  # the held keys would repeat into the box by now
            harness.assert_no_icons(d.screenshot(f"name_box_{wm}"), d.geometry(box), "name box")
            seeker.release()
            d.focus(box)
            d.run("xdotool", "type", "--delay", "20", "Tester")
            d.key("Return")
            table = d.wait_box("Top 10 Scores")
            drag_smaller_then_larger(d)
            far_corner_is_wall(d, d.screenshot(f"top10_resized_{wm}"), wm, maze)
            d.answer_box(table, "Return")
            assert d.wait_exit() == 0
            assert d.stored_names()[0] == "Tester", d.stored_names()


# The options panel against its layout: the "Maze Size" frame's line near its top, with the
# help button inside; the link lines clear of both pictures; no text at its control's edge.
LINKS = ["Label9", "Label11", "Label3"]
OPTIONS = ["optMazeSize(0)", "optMazeSize(1)"]


def dark(p):
    return max(p) < 150


def test_the_panel_keeps_to_its_places(program):
    with harness.Display(wm="openbox") as d:
        d.start(program)
        d.wait_painted(4, 4, GREY)
        x, y, _, _ = d.geometry()
        shot = d.screenshot("panel_finish")

        def at(px, py):
            return shot.at(x + px, y + py)

        # The frame's line: the first row below the frame's top that differs from the face,
        # looked for in a column right of the caption and left of the help button.
        fx0, fy0, fx1, _ = panel_box("fraMazeSize")
        column = (fx0 + fx1) // 2
        line = next(py for py in range(fy0, fy0 + 30) if at(column, py) != GREY)
        assert 4 <= line - fy0 <= 9, f"the frame's line lies {line - fy0} px below its top"
        # The help button starts below the line, with the face between them.
        hx0, hy0, hx1, hy1 = panel_box("Command5")
        assert hy0 > line + 2, (hy0, line)
        assert at((hx0 + hx1) // 2, line + 1) == GREY or at((hx0 + hx1) // 2, hy0 - 2) == GREY
        assert all(at(px, hy0 - 2) != at(px, line) for px in range(hx0 + 4, hx1 - 4)), \
            "the frame's line runs through the help button"

        # The link lines keep clear of both pictures: no blue text in the 3 pixels beside them.
        left_edge = panel_box("Image2")[2]
        right_edge = panel_box("Image1")[0]
        beside = list(range(left_edge, left_edge + 3)) + list(range(right_edge - 3, right_edge))
        for link in LINKS:
            _, ly0, _, ly1 = panel_box(link)
            xs = [px for px in beside for py in range(ly0, ly1) if at(px, py) != GREY]
            assert not xs, f"link {link} reaches a picture at x {xs[:3]}"

        # Each option's text ends clear of its control's right edge.
        for option in OPTIONS:
            ox0, oy0, ox1, oy1 = panel_box(option)
            text = [px for px in range(ox0, ox1 + 4) for py in range(oy0, oy1) if dark(at(px, py))]
            assert text and max(text) <= ox1 - 3, (option, max(text), ox1)

        # The note that a gamepad plays too: two lines of text left of the start button, clear
        # of it.
        gx0, gy0, gx1, gy1 = panel_box("lblGamepads")
        rows = sorted({py for px in range(gx0, gx1) for py in range(gy0, gy1) if dark(at(px, py))})
        assert rows and rows[-1] - rows[0] >= 12, rows
        assert max(px for px in range(gx0, gx1) for py in rows if dark(at(px, py))) \
            < panel_box("pbOK")[0] - 3
        d.close_window()
        assert d.wait_exit() == 0


if __name__ == "__main__":
    harness.run_checks([test_the_outer_frame_opens_centred,
                        test_before_a_game_a_resize_shows_black_beyond_the_panel_and_maximise_changes_nothing,
                        test_a_maximise_during_a_game_is_undone,
                        test_a_resize_under_the_help_box_keeps_the_maze,
                        test_the_end_of_a_game,
                        test_the_panel_keeps_to_its_places])
