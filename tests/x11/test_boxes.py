"""The game's boxes in a real X window: the top-10 table's rows and columns, buttons without
icons, and hostile inputs (a window sized beyond any screen, names a megabyte long or written
right to left) that must leave the program working."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402
from harness import panel_centre  # noqa: E402
from harness import start_game  # noqa: E402

GREY = harness.PANEL_GREY
TOP10 = "Top 10 Scores"


def dark(p):
    return max(p) < 128


def text_rows(shot, box):
    """The rows of text at the top of a box, each as its runs of dark pixels: a list of
    (first x, last x) per row, runs split where 20 or more pixels lie between them."""
    x, y, w, h = box
    rows, current = [], None
    for py in range(y, y + h - 45):  # above the buttons
        xs = [px for px in range(x, x + w) if dark(shot.at(px, py))]
        if xs and current is None:
            current = set()
            rows.append(current)
        if not xs:
            current = None
        else:
            current.update(xs)
    runs = []
    for xs in rows:
        xs = sorted(xs)
        row = [[xs[0], xs[0]]]
        for px in xs[1:]:
            if px - row[-1][1] >= 20:
                row.append([px, px])
            else:
                row[-1][1] = px
        runs.append(row)
    return runs


def show_table(d, name):
    """Presses F3 in the game and returns the top-10 box's geometry and a screenshot of it."""
    d.focus()
    d.key("F3")
    box = d.wait_box(TOP10)
    d.wait_held(10, "the top-10 box drawn", window=box)
    geometry = d.geometry(box)
    shot = d.screenshot(name)
    return box, geometry, shot


SHORT = [(90000 - i * 1000, name) for i, name in enumerate(
    ["Ann", "Bob", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ida", "Jo"])]
LONG = [(90000, "Jane Smith"),                                    # 10 letters
        (89000, "Alexandra Richardson-Smith"),                    # 26
        (88000, "Christopher Montgomery Fairweather-Lloyd"),      # 40
        (1234567, "Wilhelmina Wolfe Westmoreland-Whitworth W")] + SHORT[4:]
LONG.sort(key=lambda entry: -entry[0])


def test_the_top10_table_keeps_each_entry_on_one_line(program):
    assert [len(n) for _, n in LONG[:4]] == [41, 10, 26, 40]
    with harness.Display(wm="openbox") as d:
        d.env.update(harness.ICON_THEME)
        d.seed_scores(SHORT)
        start_game(d, program)
        box, short, shot = show_table(d, "top10_short")
        harness.assert_no_icons(shot, short, "top-10 box")
        d.answer_box(box, "Return")
        d.seed_scores(LONG)
        box, long, shot = show_table(d, "top10_long")
        # No entry wraps: the box is as tall as with short names, wider, and on the screen.
        assert long[3] == short[3], (long, short)
        assert long[2] > short[2], (long, short)
        assert long[0] >= 0 and long[0] + long[2] <= d.screen_size[0], long
        # Ten rows of number, score and name; every name begins in the same column.
        rows = text_rows(shot, long)
        assert len(rows) == 10, [len(r) for r in rows]
        starts = [row[2][0] for row in rows if len(row) >= 3]
        assert len(starts) == 10, rows
        assert max(starts) - min(starts) <= 2, starts
        numbers = [row[0][0] for row in rows]
        assert max(numbers) - min(numbers) <= 2, numbers
        d.answer_box(box, "Return")
        d.focus()
        d.key("Escape")
        assert d.wait_exit() == 0


def huge_resize_on_the_panel(d, program):
    d.start(program)
    d.wait_painted(4, 4, GREY)
    d.request_size(32767, 32767)
    time.sleep(1.5)
    # The panel still answers: its help button opens help.
    d.click(*panel_centre("Command5"))
    d.answer_box(d.wait_box("Zibo"), "Return")


def huge_resize_in_a_game(d, program):
    start_game(d, program)
    maze = d.wait_for(lambda: d.geometry()[2] > 700 and d.geometry(), 10, "the maze's size")
    d.request_size(32767, 32767)
    # The window springs back to the maze (once the start cue lets the game answer).
    d.wait_for(lambda: d.geometry()[2:] == maze[2:], 15, "the maze's size again")


def megabyte_name(d, program):
    d.seed_scores([(5000, "M" * (1 << 20))] + SHORT[1:])
    d.env.update(harness.ICON_THEME)
    start_game(d, program)
    # The box comes (what it costs is the benchmark's business, not a timed test's) and lies
    # wholly on the screen, its OK button with it.
    box, geometry, shot = show_table(d, "megabyte_name")
    x, y, width, height = geometry
    assert x >= 0 and y >= 0, geometry
    assert x + width <= d.screen_size[0] and y + height <= d.screen_size[1], geometry
    harness.assert_no_icons(shot, geometry, "top-10 box")
    rows = text_rows(shot, geometry)
    assert len(rows) == 10, [len(r) for r in rows]
    d.answer_box(box, "Return")


def right_to_left_names(d, program):
    hebrew = "\u05e9\u05dc\u05d5\u05dd \u05e2\u05dc\u05d9\u05db\u05dd"
    arabic = "\u0645\u0631\u062d\u0628\u0627 7"
    d.seed_scores([(9000, hebrew), (8000, arabic)] + SHORT[2:])
    start_game(d, program)
    box, geometry, shot = show_table(d, "right_to_left")
    # Every row reads from the left: number, score, name, the number in the first column.
    rows = text_rows(shot, geometry)
    assert len(rows) == 10, [len(r) for r in rows]
    numbers = [row[0][0] for row in rows]
    assert max(numbers) - min(numbers) <= 2, numbers
    assert all(len(row) >= 3 for row in rows), rows
    names = [row[2][0] for row in rows]
    assert all(n > row[1][1] for n, row in zip(names, rows)), rows
    d.answer_box(box, "Return")


HOSTILE = [huge_resize_on_the_panel, huge_resize_in_a_game, megabyte_name, right_to_left_names]


def test_hostile_window_and_box_inputs(program):
    """Each input leaves the program answering, its memory sane, and it ends with status 0
    when closed. (Without a window manager a window takes any size it is given.)"""
    for case in HOSTILE:
        with harness.Display() as d:
            case(d, program)
            assert d.rss_kb() < 300 * 1024, (case.__name__, d.rss_kb())
            d.close_window()
            assert d.wait_exit() == 0, (case.__name__, d.output())


def test_the_pictures_boxes_show_no_icons(program):
    with harness.Display(wm="openbox") as d:
        d.start(program, extra_env=harness.ICON_THEME)
        d.wait_painted(4, 4, GREY)
        d.click(*panel_centre("Image2"))  # the left picture
        box = d.wait_box(harness.TITLE)
        d.wait_held(10, "the picture's box drawn", window=box)
        harness.assert_no_icons(d.screenshot("picture_box"), d.geometry(box), "the picture's box")
        d.answer_box(box, "Return")
        d.close_window()
        assert d.wait_exit() == 0


if __name__ == "__main__":
    harness.run_checks([test_the_top10_table_keeps_each_entry_on_one_line,
                        test_hostile_window_and_box_inputs,
                        test_the_pictures_boxes_show_no_icons])
