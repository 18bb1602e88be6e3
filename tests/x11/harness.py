"""Drives the real program in a real X window: Xvfb, xdotool and ImageMagick's import.

Only the Python standard library is used. Screenshots are read as PPM; a failing check keeps
its screenshots (as PNG) in the folder named by ZIBO_SHOTS, or a temporary one.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The XPM reader is shared with the generators in tools/.
sys.path.insert(0, os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                 os.pardir, os.pardir, "tools")))
import xpm  # noqa: E402

TITLE = "Zibo the Brolk Man"
PANEL_GREY = (224, 224, 224)  # the options panel's face


def panel_point(x_twips, y_twips):
    """A point of the panel, in client pixels (the panel sits 120 twips left of the client)."""
    return round((x_twips - 120) / 15), round(y_twips / 15)


START_BUTTON = panel_point(240 + 4680 + 1200, 2760 + 1680 + 180)  # "Start the Fight"


class Shot:
    """A screenshot: width, height and RGB bytes, row by row."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        # P6 header: magic, width, height, maxval, one whitespace, then pixels.
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        if not m:
            raise ValueError("not a binary PPM: " + path)
        self.width, self.height = int(m.group(1)), int(m.group(2))
        if int(m.group(3)) != 255:
            raise ValueError("expected 8 bits per channel: " + path)
        self.pixels = data[m.end():]
        self.path = path

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def region(self, x, y, w, h):
        return [self.pixels[((y + j) * self.width + x) * 3:((y + j) * self.width + x + w) * 3]
                for j in range(h)]


def read_xpm(path):
    """The pixels of one of the game's XPM pictures as a list of rows of (r, g, b).

    The transparent colour reads as white."""
    return [[(255, 255, 255) if a == 0 else (r, g, b) for r, g, b, a in row]
            for row in xpm.read_xpm(path)]


def send_delete_window(display_name, window):
    """Sends the window manager's close request to a window, through libX11."""
    import ctypes
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]

    class XEvent(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    dpy = x11.XOpenDisplay(display_name.encode())
    if not dpy:
        raise AssertionError("cannot open display " + display_name)
    event = XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.l[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(dpy, window, 0, 0, ctypes.byref(event))
    x11.XFlush(dpy)
    x11.XCloseDisplay(dpy)


class Display:
    """An Xvfb server of its own, with the program started on it.

    The server does not reset when its last client leaves: otherwise a program that connects
    just after a short-lived client such as xdotool has gone may find it resetting and fail to
    start ("could not connect to display")."""

    def __init__(self, width=1280, height=1024):
        self.tmp = tempfile.mkdtemp(prefix="zibo-x11-")
        self.shots = os.environ.get("ZIBO_SHOTS") or os.path.join(self.tmp, "shots")
        os.makedirs(self.shots, exist_ok=True)
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-dpi", "96", "-noreset"],
            pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        self.env = dict(os.environ)
        self.env.update({
            "DISPLAY": ":" + number,
            "XDG_CONFIG_HOME": os.path.join(self.tmp, "config"),
            "XDG_RUNTIME_DIR": self.tmp,
            "SDL_AUDIODRIVER": "dummy",
            "QT_QPA_PLATFORM": "xcb",
        })
        self.env.pop("WAYLAND_DISPLAY", None)
        self.program = None
        self.window = None
        self.log = None

    def run(self, *args, check=True):
        return subprocess.run(args, env=self.env, check=check, capture_output=True, text=True,
                              timeout=60)

    def start(self, program, extra_env=None):
        env = dict(self.env)
        env.update(extra_env or {})
        self.log = open(os.path.join(self.tmp, "program.log"), "w")
        self.program = subprocess.Popen([program], env=env, stdout=self.log, stderr=self.log,
                                        cwd=self.tmp)
        self.window = self.wait_for(lambda: self.find_window(), 20, "the game window")
        return self.window

    def output(self):
        """What the program has written to its standard output and error so far."""
        if self.log is None:
            return ""
        self.log.flush()
        with open(self.log.name, errors="replace") as f:
            return f.read()[-5000:]

    def find_window(self):
        out = self.run("xdotool", "search", "--onlyvisible", "--name", "Zibo", check=False).stdout
        ids = out.split()
        return ids[0] if ids else None

    def wait_for(self, probe, seconds, what):
        deadline = time.time() + seconds
        while time.time() < deadline:
            value = probe()
            if value:
                return value
            if self.program is not None and self.program.poll() is not None:
                raise AssertionError(f"program ended (status {self.program.returncode}) "
                                     f"while waiting for {what}; it said:\n{self.output()}")
            time.sleep(0.05)
        raise AssertionError("timed out waiting for " + what)

    def wait_painted(self, x, y, colour, seconds=10):
        """Waits until the client pixel (x, y) shows the colour; returns the screenshot."""
        def probe():
            wx, wy, _, _ = self.geometry()
            shot = self.screenshot("waiting")
            return shot if shot.at(wx + x, wy + y) == colour else None
        return self.wait_for(probe, seconds, f"colour {colour} at {x},{y}")

    def caption(self):
        return self.run("xdotool", "getwindowname", self.window).stdout.rstrip("\n")

    def geometry(self):
        """Position and size of the game window's client area, in screen pixels."""
        out = self.run("xdotool", "getwindowgeometry", "--shell", self.window).stdout
        values = dict(line.split("=", 1) for line in out.split())
        return (int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"]))

    def click(self, x, y):
        """Clicks at a point of the client area."""
        self.run("xdotool", "mousemove", "--window", self.window, str(x), str(y))
        time.sleep(0.05)
        self.run("xdotool", "click", "1")

    # Keys go through the XTEST extension to the window that has the input focus, as a
    # person's would: focus the game window first.
    def key(self, *keys):
        self.run("xdotool", "key", *keys)

    def key_down(self, key):
        self.run("xdotool", "keydown", key)

    def key_up(self, key):
        self.run("xdotool", "keyup", key)

    def focus(self):
        self.run("xdotool", "windowfocus", "--sync", self.window, check=False)

    def screenshot(self, name):
        """The whole screen; kept as NAME.png in the shots folder."""
        ppm = os.path.join(self.tmp, name + ".ppm")
        self.run("import", "-window", "root", "-depth", "8", "ppm:" + ppm)
        self.run("convert", ppm, os.path.join(self.shots, name + ".png"), check=False)
        return Shot(ppm)

    def close_window(self):
        """Asks the window to close, as its close button does (WM_DELETE_WINDOW)."""
        send_delete_window(self.env["DISPLAY"], int(self.window))

    def wait_exit(self, seconds=20):
        try:
            return self.program.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end")

    def stop(self):
        if self.program is not None and self.program.poll() is None:
            self.program.send_signal(signal.SIGKILL)
            self.program.wait()
        self.xvfb.terminate()
        try:
            self.xvfb.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.xvfb.kill()
        if not os.environ.get("ZIBO_KEEP"):
            shutil.rmtree(self.tmp, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


def run_checks(checks):
    """Runs each check(program) in turn and prints one summary line."""
    import sys
    import traceback
    program = sys.argv[1]
    passed = failed = 0
    for check in checks:
        try:
            check(program)
            passed += 1
            print("PASS", check.__name__, flush=True)
        except Exception:  # noqa: BLE001 - any failure is reported and counted
            failed += 1
            print("FAIL", check.__name__, flush=True)
            traceback.print_exc()
    print(f"{passed} passed, {failed} failed")
    sys.exit(1 if failed else 0)
