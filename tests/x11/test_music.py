"""The music corner of the options panel in a real X window: the tracks, play and stop, the
links and the pictures, with SDL's dummy audio driver playing at the pace of a device.

What plays is seen from outside the program: the player keeps the file of a loaded track open
and reads it as the music goes on, so the track that plays is the one MP3 file the process
holds open and whose read position (/proc/<pid>/fdinfo) moves on.
"""

import os
import stat
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402
from harness import panel_box, panel_centre  # noqa: E402

GREY = harness.PANEL_GREY
TITLES = ["Ghost Town Shuffle", "Interview: Dex on Radio and Chiptunes",
          "Interview: On the Road with Dex", "Interview: Scoring the Maze",
          "Last Life Lullaby", "Midnight in the Maze", "Pellet Parade", "Power-Up Rush",
          "Zibo Overture (Intro)"]



COMBO_TEXT = panel_centre("Combo1")
COMBO_ARROW = (panel_box("Combo1")[2] - 8, COMBO_TEXT[1])  # 8 pixels in from its right edge
PLAY = panel_centre("Command3")
STOP = panel_centre("Command4")
LINKS = [panel_centre(name) for name in ("Label9", "Label11", "Label3")]
IMAGE1 = panel_centre("Image1")
IMAGE2 = panel_centre("Image2")


def held_tracks(pid):
    """{name: read position} of every MP3 file the process has open."""
    held = {}
    fd_dir = f"/proc/{pid}/fd"
    for fd in os.listdir(fd_dir):
        try:
            target = os.readlink(os.path.join(fd_dir, fd))
            if not target.endswith(".mp3"):
                continue
            with open(f"/proc/{pid}/fdinfo/{fd}") as f:
                pos = next(int(line.split()[1]) for line in f if line.startswith("pos:"))
        except (OSError, StopIteration):
            continue  # closed while we looked
        held[os.path.basename(target)] = pos
    return held


def wait_playing(d, name, seconds=10):
    """Waits until NAME is the one track held open and its reading moves on."""
    pid = d.program.pid

    def only_name():
        held = held_tracks(pid)
        return held if list(held) == [name] else None
    start = d.wait_for(only_name, seconds, f"{name} to be the one open track")[name]
    d.wait_for(lambda: held_tracks(pid).get(name, -1) > start, 5,
               f"{name} to be read on (playing)")


def wait_silent(d, seconds=10):
    """Waits until the player has no track open."""
    d.wait_for(lambda: not held_tracks(d.program.pid), seconds, "no open track")


def still_silent(d, seconds=1.5):
    """No track is opened for a while."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        assert not held_tracks(d.program.pid), held_tracks(d.program.pid)
        time.sleep(0.1)


def panel_windows(d):
    """The program's top-level windows other than the game window: popups and message boxes."""
    # The drop-down list is found only by an empty name pattern, so every visible window is
    # listed and the program's own are kept by their title.
    out = d.run("xdotool", "search", "--onlyvisible", "--name", "", check=False).stdout
    return [w for w in out.split() if w != d.window and d.run(
        "xdotool", "getwindowname", w, check=False).stdout.strip() == harness.TITLE]


def window_geometry(d, window):
    out = d.run("xdotool", "getwindowgeometry", "--shell", window).stdout
    values = dict(line.split("=", 1) for line in out.split())
    return (int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"]))


def type_into_box(d, text):
    """Replaces the track box's text by typing, as a person would."""
    d.click(*COMBO_TEXT)
    d.key("ctrl+a")
    d.run("xdotool", "type", "--delay", "30", text)
    time.sleep(0.2)


def pick_from_list(d, title, shot=None):
    """Opens the drop-down list and clicks the title's row; returns the list's screenshot."""
    d.click(*COMBO_ARROW)
    popup = d.wait_for(lambda: (panel_windows(d) or [None])[0], 10, "the drop-down list")
    d.wait_held(10, "the drop-down list drawn", window=popup)
    px, py, pw, ph = window_geometry(d, popup)
    picture = d.screenshot(shot) if shot else None
    row = ph / len(TITLES)
    y = round(py + row * (TITLES.index(title) + 0.5))
    d.run("xdotool", "mousemove", str(px + pw // 3), str(y))
    time.sleep(0.05)
    d.run("xdotool", "click", "1")
    d.wait_for(lambda: not panel_windows(d), 10, "the drop-down list to close")
    return picture, (px, py, pw, ph)


def test_intro_tracks_play_and_stop_and_the_start_button_stops(program):
    with harness.Display() as d:
        d.start(program)
        d.wait_painted(4, 4, GREY)
        wait_playing(d, "intro.mp3")

        # Picked from the list: the track takes the intro's place at once.
        shot, (px, py, pw, ph) = pick_from_list(d, "Pellet Parade", "track_list")
        # Nine rows of dark text, each ending well inside the list: none is cut off.
        row = ph / len(TITLES)
        for i in range(len(TITLES)):
            y0, y1 = round(py + row * i + 2), round(py + row * (i + 1) - 2)
            dark = [x for x in range(px, px + pw) for y in range(y0, y1)
                    if max(shot.at(x, y)) < 110]
            assert dark, f"row {i} shows no text"
            assert max(dark) < px + pw - 8, f"row {i} reaches the list's edge"
        d.click(*PLAY)
        wait_playing(d, "1.mp3")

        # Typed with other capitals: no title matches, the player gets an empty path.
        type_into_box(d, "pellet parade")
        d.click(*PLAY)
        wait_silent(d)
        # The beginning of a title is not completed into it.
        type_into_box(d, "Midnight")
        d.click(*PLAY)
        still_silent(d)
        # Typed exactly.
        type_into_box(d, "Last Life Lullaby")
        d.click(*PLAY)
        wait_playing(d, "8.mp3")

        d.click(*STOP)
        wait_silent(d)
        d.click(*STOP)  # nothing plays: stop and close do no harm
        still_silent(d, 0.5)
        d.click(*PLAY)
        wait_playing(d, "8.mp3")

        # The start button stops the music before the game starts.
        d.click(*harness.START_BUTTON)
        d.wait_for(lambda: d.geometry()[2] >= 760, 10, "the window to take the maze's size")
        wait_silent(d)
        still_silent(d, 1.0)
        assert d.program.poll() is None
        d.close_window()
        assert d.wait_exit() == 0


def check_links_and_pictures(d, opened):
    """Clicks the links and the pictures while a track plays; returns nothing, asserts."""
    wait_playing(d, "intro.mp3")
    for point in LINKS:
        d.click(*point)
        time.sleep(0.3)
        assert d.program.poll() is None, "the program ended after a link click"
        wait_playing(d, "intro.mp3")
    if opened is not None:
        d.wait_for(lambda: opened() and len(opened()) == 3, 10, "the three addresses")

    for point, name in ((IMAGE1, "image1_box"), (IMAGE2, "image2_box")):
        d.click(*point)
        box = d.wait_for(lambda: (panel_windows(d) or [None])[0], 10, "the message box")
        # No title of its own: the program's title shows.
        assert d.run("xdotool", "getwindowname", box).stdout.strip() == harness.TITLE
        d.wait_held(10, "the message box drawn", window=box)
        d.screenshot(name)
        wait_playing(d, "intro.mp3")
        d.run("xdotool", "windowfocus", "--sync", box, check=False)
        d.key("Return")
        d.wait_for(lambda: not panel_windows(d), 10, "the message box to close")
    wait_playing(d, "intro.mp3")


def test_links_without_a_default_handler_keep_the_music(program):
    with harness.Display() as d:
        # A search path with no web browser nor xdg-open on it.
        bare = os.path.join(d.tmp, "bare-bin")
        os.makedirs(bare)
        d.start(program, {"PATH": bare, "BROWSER": "", "DEFAULT_BROWSER": ""})
        d.wait_painted(4, 4, GREY)
        check_links_and_pictures(d, None)
        d.close_window()
        assert d.wait_exit() == 0


def test_links_reach_the_default_handler(program):
    with harness.Display() as d:
        # The default handler, as a desktop provides it: xdg-open, here one that notes the address.
        bin_dir = os.path.join(d.tmp, "bin")
        os.makedirs(bin_dir)
        log = os.path.join(d.tmp, "opened.txt")
        handler = os.path.join(bin_dir, "xdg-open")
        with open(handler, "w") as f:
            f.write(f'#!/bin/sh\necho "$@" >> "{log}"\n')
        os.chmod(handler, os.stat(handler).st_mode | stat.S_IEXEC)
        d.start(program, {"PATH": bin_dir + os.pathsep + d.env.get("PATH", "")})
        d.wait_painted(4, 4, GREY)

        def opened():
            if not os.path.exists(log):
                return []
            with open(log) as f:
                return f.read().split()
        check_links_and_pictures(d, opened)
        urls = opened()
        assert len(urls) == 3, urls
        for url, domain in zip(urls, ("example.com", "example.org", "example.net")):
            host = url.split("://", 1)[1].split("/", 1)[0]
            assert url.startswith("https://"), url
            assert host == domain or host.endswith("." + domain), url
        d.close_window()
        assert d.wait_exit() == 0


if __name__ == "__main__":
    harness.run_checks([test_intro_tracks_play_and_stop_and_the_start_button_stops,
                        test_links_without_a_default_handler_keep_the_music,
                        test_links_reach_the_default_handler])
