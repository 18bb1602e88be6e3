"""The game on the screens players have: a scaled one (a toolkit scale factor of 2 or 1.5, or the
desktop's 192 dpi of a 4K laptop), whose first picture of a game is the unscaled picture made
larger pixel by pixel, and two monitors of different sizes, where the panel, the game window
and its boxes each lie whole on one monitor."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402

SMALL_MAZE = (24 * harness.CELL, 18 * harness.CELL)  # pixels
BOX_FACE = (239, 239, 239)


def start_cue_picture(d, program, scale, extra_env):
    """The game window's client area as the start cue of a new game holds it."""
    d.start(program, extra_env=extra_env)
    d.wait_painted(4, 4, harness.PANEL_GREY)
    d.focus()
    d.key("alt+s")
    d.wait_for(lambda: d.geometry()[2] >= SMALL_MAZE[0] * scale, 10, "the maze's size")
    held = d.wait_held(10, "the picture held by the start cue")
    d.program.kill()
    d.program.wait()
    return held


def differences(plain, scaled, scale):
    """Where the scaled picture is not the plain one made larger by nearest neighbour: each
    pixel must be that of its own source pixel, or at a fractional scale, where rounding may
    fall either way, of a source pixel beside it. Returns a few (x, y) of the pixels that differ
    and how many."""
    width = min(scaled.width, math.floor(plain.width * scale))
    height = min(scaled.height, math.floor(plain.height * scale))
    source = [min(plain.width - 1, math.floor(x / scale)) for x in range(width)]
    whole = scale == int(scale)
    found, count = [], 0
    for y in range(height):
        sy = min(plain.height - 1, math.floor(y / scale))
        row = plain.region(0, sy, plain.width, 1)[0]
        expected = b"".join(row[3 * sx:3 * sx + 3] for sx in source)
        got = scaled.region(0, y, width, 1)[0]
        if got == expected:
            continue
        for x in range(width):
            pixel = got[3 * x:3 * x + 3]
            if pixel == expected[3 * x:3 * x + 3]:
                continue
            near = () if whole else {
                plain.region(min(max(source[x] + i, 0), plain.width - 1),
                             min(max(sy + j, 0), plain.height - 1), 1, 1)[0]
                for i in (-1, 0, 1) for j in (-1, 0, 1)}
            if pixel not in near:
                count += 1
                if len(found) < 5:
                    found.append((x, y, tuple(pixel)))
    return found, count


# (what, the device pixel ratio, the program's environment, the X resources)
SCALES = [
    ("a scale factor of 2", 2, {"QT_SCALE_FACTOR": "2"}, None),
    ("a scale factor of 1.5", 1.5, {"QT_SCALE_FACTOR": "1.5"}, None),
    ("192 dpi", 2, {}, "Xft.dpi: 192\n"),
]


def test_first_picture_scaled(program):
    with harness.Display(width=3840, height=2160) as d:
        plain = start_cue_picture(d, program, 1, {})
        failures = []
        for what, scale, env, resources in SCALES:
            if resources is not None:
                with open(os.path.join(d.tmp, "resources"), "w") as f:
                    f.write(resources)
                d.run("xrdb", "-merge", os.path.join(d.tmp, "resources"))
            held = start_cue_picture(d, program, scale, env)
            d.keep(held, f"scaled {what}")
            found, count = differences(plain, held, scale)
            if count:
                failures.append(f"{what}: {count} pixels differ, first {found}")
        assert not failures, "\n".join(failures)


# Two monitors side by side on one X screen: a small one on the left, the primary, larger, on
# the right.
LEFT = (0, 0, 1920, 1080)
RIGHT = (1920, 0, 3840, 2160)


def set_monitor(display_name, name, rect, primary):
    """Makes part of the X screen a monitor of its own (RandR's user-defined monitors), the
    primary one if asked: xrandr --setmonitor, which cannot make one primary."""
    import ctypes

    class MonitorInfo(ctypes.Structure):
        _fields_ = [("name", ctypes.c_ulong), ("primary", ctypes.c_int),
                    ("automatic", ctypes.c_int), ("noutput", ctypes.c_int),
                    ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                    ("height", ctypes.c_int), ("mwidth", ctypes.c_int), ("mheight", ctypes.c_int),
                    ("outputs", ctypes.c_void_p)]
    x11 = harness._xlib()
    xrandr = ctypes.CDLL("libXrandr.so.2")
    xrandr.XRRSetMonitor.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                     ctypes.POINTER(MonitorInfo)]
    xrandr.XRRGetOutputPrimary.restype = ctypes.c_ulong
    xrandr.XRRGetOutputPrimary.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    dpy = harness._open(x11, display_name)
    try:
        x, y, w, h = rect
        info = MonitorInfo(name=x11.XInternAtom(dpy, name.encode(), 0), primary=int(primary),
                           x=x, y=y, width=w, height=h, mwidth=w * 254 // 960,
                           mheight=h * 254 // 960)
        # The primary monitor shows the X screen's one output (which then has no monitor of
        # its own covering the whole screen).
        outputs = (ctypes.c_ulong * 1)(xrandr.XRRGetOutputPrimary(dpy, x11.XDefaultRootWindow(dpy)))
        if primary:
            info.noutput = 1
            info.outputs = ctypes.cast(outputs, ctypes.c_void_p)
        xrandr.XRRSetMonitor(dpy, x11.XDefaultRootWindow(dpy), ctypes.byref(info))
        x11.XSync(dpy, 0)
    finally:
        x11.XCloseDisplay(dpy)


def inside(rect, monitor):
    x, y, w, h = rect
    mx, my, mw, mh = monitor
    return mx <= x and my <= y and x + w <= mx + mw and y + h <= my + mh


def centred(rect, monitor):
    x, y, w, h = rect
    mx, my, mw, mh = monitor
    return abs(x - (mx + (mw - w) // 2)) <= 1 and abs(y - (my + (mh - h) // 2)) <= 1


def test_two_monitors(program):
    with harness.Display(width=5760, height=2160) as d:
        set_monitor(d.env["DISPLAY"], "LEFT", LEFT, primary=False)
        set_monitor(d.env["DISPLAY"], "RIGHT", RIGHT, primary=True)
        monitors = d.run("xrandr", "--listmonitors").stdout
        assert "*RIGHT" in monitors and " LEFT" in monitors, monitors  # * marks the primary
        d.start(program)
        d.wait_painted(4, 4, harness.PANEL_GREY)
        panel = d.geometry()
        assert centred(panel, RIGHT), f"the panel at {panel}, not centred on {RIGHT}"

        d.focus()
        d.key("alt+s")
        d.wait_for(lambda: d.geometry()[2] >= SMALL_MAZE[0], 10, "the maze's size")
        d.wait_for(lambda: centred(d.geometry(), RIGHT), 10, "the game centred on the primary")
        d.wait_start_cue_over()
        d.key("F1")
        box = d.wait_box("Zibo")
        d.wait_for(lambda: d.client_shot(box).at(4, 4) == BOX_FACE, 10, "the box drawn")
        d.screenshot("box on the primary")
        assert inside(d.geometry(box), RIGHT), f"the box at {d.geometry(box)}"
        d.answer_box(box, "Return")

        # Moved to the other monitor, the window springs back from a resize there, centred
        # on it, and its boxes come up there.
        d.run("xdotool", "windowmove", d.window, "100", "100")
        d.wait_for(lambda: d.geometry()[:2] == (100, 100), 10, "the window moved")
        d.request_size(300, 200)
        d.wait_for(lambda: centred(d.geometry(), LEFT), 10, "the game centred on its monitor")
        d.focus()
        d.key("F1")
        box = d.wait_box("Zibo")
        d.wait_for(lambda: d.client_shot(box).at(4, 4) == BOX_FACE, 10, "the box drawn")
        d.screenshot("box on the left")
        assert inside(d.geometry(box), LEFT), f"the box at {d.geometry(box)}"
        d.answer_box(box, "Return")
        d.focus()
        d.key("Escape")
        assert d.wait_exit() == 0, d.output()


if __name__ == "__main__":
    harness.run_checks([test_first_picture_scaled, test_two_monitors])
