"""The game window and its options panel, in a real X window: under openbox, a window resized
past the screen's edge springs back to the maze's size, centred."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402
from harness import panel_box  # noqa: E402
from test_finish import centred, settled_geometry  # noqa: E402
from harness import start_game  # noqa: E402

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
GREY = harness.PANEL_GREY



def test_panel_shows_and_closing_ends_the_program(program):
    with harness.Display() as d:
        d.start(program)
        assert d.caption() == harness.TITLE, d.caption()
        d.wait_painted(4, 4, GREY)
        x, y, w, h = d.geometry()
        assert (w, h) == (513, 336), (w, h)
        # Centred on the 1280 × 1024 screen.
        assert abs(x - (1280 - w) // 2) <= 1 and abs(y - (1024 - h) // 2) <= 1, (x, y)
        shot = d.screenshot("panel")
        assert shot.at(x + 4, y + 4) == GREY, shot.at(x + 4, y + 4)
        assert shot.at(x + w - 4, y + h - 4) == GREY, shot.at(x + w - 4, y + h - 4)
        # The heading's text is dark on grey; the links are blue.
        def colours(name):
            x0, y0, x1, y1 = panel_box(name)
            return {shot.at(x + px, y + py) for px in range(x0, x1) for py in range(y0, y1)}

        heading = colours("Label1")
        assert any(max(p) < 100 for p in heading), "no heading text"
        link = colours("Label9")
        assert any(p[2] > 200 and p[0] < 80 and p[1] < 80 for p in link), "no blue link text"
        d.close_window()
        assert d.wait_exit() == 0


def test_start_with_large_maze_draws_level_one(program):
    with harness.Display() as d:
        d.start(program)
        d.wait_painted(4, 4, GREY)
        large_x, large_y, _, _ = panel_box("optMazeSize(1)")
        d.click(large_x + 6, large_y + 6)  # "Large"
        d.click(*harness.START_BUTTON)
        d.wait_for(lambda: d.geometry()[2] >= 992 and d.geometry()[3] >= 704, 10,
                   "the window to take the large maze's size")
        tile = harness.read_xpm(os.path.join(ASSETS, "pWallTiles.xpm"))
        corners = [(1, 1), (31, 1), (1, 22), (31, 22), (16, 1)]

        def wrong_pixels(shot, x, y):
            wrong = []
            for col, row in corners:
                for j in range(32):
                    for i in range(32):
                        got = shot.at(x + (col - 1) * 32 + i, y + (row - 1) * 32 + j)
                        if got != tile[j][i]:
                            wrong.append((col, row, i, j, got, tile[j][i]))
            return wrong

        # Every border cell shows level 1's wall tile, pixel for pixel, once the maze is drawn.
        looks = []

        def drawn():
            x, y, _, _ = d.geometry()
            looks.append(wrong_pixels(d.screenshot("large_maze"), x, y))
            return not looks[-1]
        if not d.wait_for(drawn, 10, "the large maze drawn", fail=False):
            raise AssertionError(f"{len(looks[-1])} pixels differ from the wall tile, "
                                 f"first {looks[-1][:5]}")

        def centred():
            x, y, w, h = d.geometry()
            return abs(x - (1280 - w) // 2) <= 1 and abs(y - (1024 - h) // 2) <= 1
        d.wait_for(centred, 10, "the window centred again after sizing")
        d.close_window()
        assert d.wait_exit() == 0


def test_a_resize_past_the_screens_edge_springs_back_centred(program):
    """openbox keeps a window it resizes on the screen by shifting it, and tells the program of
    the new size before the new place: the window still springs back to the middle."""
    with harness.Display(wm="openbox") as d:
        start_game(d, program)
        d.wait_for(lambda: d.geometry()[2] >= 24 * 32 and centred(d), 10, "the maze centred")
        maze = settled_geometry(d)
        for size in [(2000, 1500), (1270, 1020)]:  # past the right and bottom edges
            d.request_size(*size)
            d.wait_for(lambda: d.geometry() == maze and centred(d), 20,
                       f"the maze's size and place again after {size}")
            assert settled_geometry(d) == maze, (size, d.frame_geometry(), maze)
        d.screenshot("sprung_back")
        d.focus()
        d.key("Escape")
        assert d.wait_exit() == 0


if __name__ == "__main__":
    harness.run_checks([test_panel_shows_and_closing_ends_the_program,
                        test_start_with_large_maze_draws_level_one,
                        test_a_resize_past_the_screens_edge_springs_back_centred])
