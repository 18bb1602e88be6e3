"""Drives the real program in a real X window: Xvfb, xdotool, and libX11 for screenshots.

Only the Python standard library is used. A screenshot is read from the X server straight into
memory (no file, no other program), so that a test can look often and cheaply; the screenshots
a test names are kept as PNG in the folder ZIBO_SHOTS names (or, with ZIBO_KEEP=1, in the
server's temporary folder, which is then kept). Without either nothing is written.

Every wait has a deadline on the monotonic clock, scaled by how loaded the machine is
(`slowness`): a busy machine makes a test slower, never wrong.
"""

import collections
import ctypes
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, os.pardir, os.pardir))  # the project's folder

# The XPM reader is shared with the picture generators in tools/pictures/.
sys.path.insert(0, os.path.join(SOURCE, "tools", "pictures"))
import xpm  # noqa: E402


def _build_setting(name):
    """A value CMakeLists.txt sets for the build (the title, the version): the program's own."""
    with open(os.path.join(SOURCE, "CMakeLists.txt"), encoding="utf-8") as f:
        text = f.read()
    if name == "PROJECT_VERSION":
        match = re.search(r"^project\(\w+ VERSION ([\d.]+)", text, re.M)
    else:
        match = re.search(rf'^set\({name} "([^"]*)"\)', text, re.M)
    if not match:
        raise ValueError(f"CMakeLists.txt does not set {name}")
    return match.group(1)


TITLE = _build_setting("ZIBO_TITLE")  # the window's title while the panel shows
SHORT_TITLE = _build_setting("ZIBO_SHORT_TITLE")  # the boxes' title
VERSION = _build_setting("PROJECT_VERSION")
STATUS_PREFIX = f"{SHORT_TITLE} v{VERSION}"  # how the caption begins during a game
STATUS_GAP = " " * 25  # between the caption's parts
START_CAPTION = STATUS_GAP.join([STATUS_PREFIX, "Lives: 3", "Level 1 of 5", "Score: 0"])
PANEL_GREY = (224, 224, 224)  # the options panel's face


TWIPS_PER_PIXEL = 15  # on Xvfb's screen


def read_panel_layout(path):
    """The panel's layout table: {name: (parent, left, top, width, height)}, in twips from the
    parent's top left corner."""
    control = re.compile(r"PANEL_CONTROL\(([\w()]+), (\w+), (-?\d+), (-?\d+), (\d+), (\d+)\)")
    layout = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("PANEL_CONTROL"):
                match = control.match(line)
                if not match:
                    raise ValueError(f"{path}: a line the tests cannot read: {line.strip()}")
                name, parent, *numbers = match.groups()
                layout[name] = (parent, *map(int, numbers))
    return layout


PANEL_LAYOUT = read_panel_layout(os.path.join(SOURCE, "program", "PanelLayout.def"))


def _client_twips(name):
    """A control's left, top, width and height in twips from the client's top left corner."""
    parent, left, top, width, height = PANEL_LAYOUT[name]
    while parent != "window":
        parent, parent_left, parent_top, _, _ = PANEL_LAYOUT[parent]
        left, top = left + parent_left, top + parent_top
    return left, top, width, height


def panel_rect(name):
    """A control's left, top, width and height in twips from the panel's top left corner."""
    left, top, width, height = _client_twips(name)
    panel_left, panel_top, _, _ = _client_twips("fraOptions")
    return left - panel_left, top - panel_top, width, height


def panel_point(x_twips, y_twips):
    """A point of the panel, given in twips from the panel's top left corner, in client pixels."""
    panel_left, panel_top, _, _ = _client_twips("fraOptions")
    return (round((x_twips + panel_left) / TWIPS_PER_PIXEL),
            round((y_twips + panel_top) / TWIPS_PER_PIXEL))


def panel_box(name):
    """A control's left, top, right and bottom edges in client pixels (right and bottom just
    outside it)."""
    left, top, width, height = panel_rect(name)
    return (*panel_point(left, top), *panel_point(left + width, top + height))


def panel_centre(name):
    """The middle of a control, in client pixels."""
    left, top, width, height = panel_rect(name)
    return panel_point(left + width // 2, top + height // 2)


START_BUTTON = panel_centre("pbOK")  # "Start the Fight"
# "Large": a point just inside the option button, on its round mark.
LARGE_BUTTON = tuple(edge + 6 for edge in panel_box("optMazeSize(1)")[:2])
START_CUE_SECONDS = 3.4  # how long the start cue (data/Data1.dat) holds a new life
# Two looks at a running game this far apart differ: more than three frames of the slowest
# level (71 ms), so that a frame drawn late on a busy machine is not taken for a game held.
LOOK_GAP = 0.3


def slowness(busy=None):
    """How many times longer than on an idle machine a wait may take: the work waiting for the
    machine's cores per core (the load average, and the busy processes a display starts, which
    the load average shows only after a while), never less than 1."""
    cores = os.cpu_count() or 1
    return max(1.0, os.getloadavg()[0] / cores, (busy_count(busy) + 1) / cores)


def wait_for(probe, seconds, what, fail=True, ended=None):
    """Waits until probe() gives a value and returns it. The deadline is `seconds` on an idle
    machine, scaled by `slowness()`; on timeout fails, or with fail=False gives None.
    `ended()`, asked between looks, raises when what is watched has gone."""
    deadline = time.monotonic() + seconds * slowness()
    while True:
        value = probe()
        if value:
            return value
        if ended is not None:
            ended(what)
        if time.monotonic() >= deadline:
            break
        time.sleep(0.05)
    if not fail:
        return None
    raise AssertionError("timed out waiting for " + what)


def moving(look, gap=LOOK_GAP):
    """Whether the picture `look()` gives changes over `gap` seconds: the ghosts move."""
    first = look()
    time.sleep(gap)  # a deliberate interval between two looks
    return look() != first


def standing_still(look, seconds=1.0):
    """Whether the picture `look()` gives stays the same over `seconds`, looked at every
    `LOOK_GAP` or so: the game is paused or held."""
    first = look()
    looks = max(2, round(seconds / LOOK_GAP))
    for _ in range(looks):
        time.sleep(seconds / looks)  # a deliberate interval between two looks
        if look() != first:
            return False
    return True


class Shot:
    """A screenshot: width, height and RGB bytes, row by row. `path` is where it is kept as
    PNG, once kept."""

    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, bytes(pixels)
        self.path = None

    @classmethod
    def read_ppm(cls, path):
        """A screenshot a tool wrote as a binary PPM file (grim's)."""
        with open(path, "rb") as f:
            data = f.read()
        # P6 header: magic, width, height, maxval, one whitespace, then pixels.
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        if not m:
            raise ValueError("not a binary PPM: " + path)
        if int(m.group(3)) != 255:
            raise ValueError("expected 8 bits per channel: " + path)
        return cls(int(m.group(1)), int(m.group(2)), data[m.end():])

    def write_png(self, path):
        """Writes the picture as an 8-bit RGB PNG."""
        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data +
                    struct.pack(">I", zlib.crc32(kind + data)))
        row = self.width * 3
        raw = b"".join(b"\0" + self.pixels[y * row:(y + 1) * row] for y in range(self.height))
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" +
                    chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height,
                                               8, 2, 0, 0, 0)) +  # 8-bit RGB
                    chunk(b"IDAT", zlib.compress(raw, 3)) + chunk(b"IEND", b""))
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


def _xlib():
    """libX11 through ctypes, with the few calls the tests make."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XSetErrorHandler.restype = ctypes.c_void_p
    x11.XSetErrorHandler.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x11


# A window that has gone or is not on the screen is the caller's to report, not a reason for
# Xlib to end the test: the screenshots' connections take no notice of X errors.
_IGNORE_X_ERRORS = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(
    lambda _dpy, _event: 0)


class _XImage(ctypes.Structure):
    """The leading fields of Xlib's XImage."""
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class Grabber:
    """Screenshots read with XGetImage on a connection of the test's own: a few milliseconds
    each, where a screenshot tool's run takes a tenth of a second and more on a busy machine.
    Screens of 24 bits in 32-bit pixels (Xvfb's usual) are read directly; any other is read with
    ImageMagick's import, which turns its colours into 8 bits as before."""

    def __init__(self, display_name):
        self.display_name = display_name
        self.x11 = _xlib()
        x11 = self.x11
        x11.XGetImage.restype = ctypes.POINTER(_XImage)
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x11.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
        u = ctypes.POINTER(ctypes.c_uint)
        x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                     ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                     ctypes.POINTER(ctypes.c_int), u, u, u, u]
        x11.XSetErrorHandler(ctypes.cast(_IGNORE_X_ERRORS, ctypes.c_void_p))
        self.dpy = _open(x11, display_name)

    def grab(self, window, area=None):
        """A window's picture (the root window's for "root") as a Shot; `area` (x, y, width,
        height) takes a part of it."""
        x11 = self.x11
        if window == "root":
            drawable = x11.XDefaultRootWindow(self.dpy)
        else:  # an id as xdotool (decimal) or xwininfo (0x…) writes it, or a number
            drawable = int(window, 0) if isinstance(window, str) else int(window)
        if area is None:
            root, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
            w, h, border, depth = (ctypes.c_uint() for _ in range(4))
            if not x11.XGetGeometry(self.dpy, drawable, ctypes.byref(root), ctypes.byref(x),
                                    ctypes.byref(y), ctypes.byref(w), ctypes.byref(h),
                                    ctypes.byref(border), ctypes.byref(depth)):
                raise AssertionError(f"no window {window} to look at")
            area = (0, 0, w.value, h.value)
        image = x11.XGetImage(self.dpy, drawable, *area, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            raise AssertionError(f"window {window} could not be read at {area}")
        try:
            i = image.contents
            if (i.bits_per_pixel, i.byte_order, i.red_mask, i.green_mask, i.blue_mask) != \
                    (32, 0, 0xFF0000, 0xFF00, 0xFF):
                return None
            data = ctypes.string_at(i.data, i.bytes_per_line * i.height)
            width, height, stride = i.width, i.height, i.bytes_per_line
        finally:
            x11.XDestroyImage(image)
        if stride != width * 4:  # rows padded: take each row's pixels
            data = b"".join(data[y * stride:y * stride + width * 4] for y in range(height))
        rgb = bytearray(width * height * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = data[2::4], data[1::4], data[0::4]  # B G R x
        return Shot(width, height, rgb)

    def close(self):
        if self.dpy:
            self.x11.XCloseDisplay(self.dpy)
            self.dpy = None


def _open(x11, display_name):
    dpy = x11.XOpenDisplay(display_name.encode())
    if not dpy:
        raise AssertionError("cannot open display " + display_name)
    return dpy


def x_event_types():
    """Xlib's XClientMessageEvent and the XEvent union around it, as ctypes types: (ClientMessage,
    XEvent). An event's type is read as XEvent.type, a client message's fields as .xclient."""

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]

    class XEvent(ctypes.Union):
        _fields_ = [("type", ctypes.c_int), ("xclient", ClientMessage),
                    ("pad", ctypes.c_long * 24)]

    return ClientMessage, XEvent


def send_client_message(display_name, window, message_type, data, to_root=False):
    """Sends a client message about a window: to the window itself, or to the root window
    where the window manager listens (as a request to it)."""
    x11 = _xlib()
    _, XEvent = x_event_types()
    # A window that has gone meanwhile (the program ended) is no error of the test's.
    handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
    ignore = handler_type(lambda _dpy, _event: 0)
    dpy = _open(x11, display_name)
    old = x11.XSetErrorHandler(ctypes.cast(ignore, ctypes.c_void_p))
    event = XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(dpy, message_type.encode(), 0)
    event.xclient.format = 32
    for i, value in enumerate(data):
        event.xclient.l[i] = x11.XInternAtom(dpy, value.encode(), 0) if isinstance(
            value, str) else value
    if to_root:
        mask = (1 << 19) | (1 << 20)  # SubstructureNotify and SubstructureRedirect
        x11.XSendEvent(dpy, x11.XDefaultRootWindow(dpy), 0, mask, ctypes.byref(event))
    else:
        x11.XSendEvent(dpy, window, 0, 0, ctypes.byref(event))
    x11.XSync(dpy, 0)
    x11.XSetErrorHandler(old)
    x11.XCloseDisplay(dpy)


def send_delete_window(display_name, window):
    """Sends the window manager's close request to a window."""
    send_client_message(display_name, window, "WM_PROTOCOLS", ["WM_DELETE_WINDOW"])


def window_manager_running(display_name):
    """True when a window manager has taken the root window's substructure redirection."""
    x11 = _xlib()
    errors = []
    handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
    handler = handler_type(lambda _dpy, _event: errors.append(1) or 0)
    dpy = _open(x11, display_name)
    old = x11.XSetErrorHandler(ctypes.cast(handler, ctypes.c_void_p))
    x11.XSelectInput(dpy, x11.XDefaultRootWindow(dpy), 1 << 20)  # SubstructureRedirect
    x11.XSync(dpy, 0)
    x11.XSetErrorHandler(old)
    x11.XCloseDisplay(dpy)
    return bool(errors)


# The window managers the tests run under: openbox (which frames windows, draws a maximise
# button on any window and keeps to the EWMH), and the small twm (ICCCM only). None: bare X.
WINDOW_MANAGERS = ("openbox", "twm", None)
TWMRC = os.path.join(SOURCE, "tests", "soak", "twmrc")


# A busy process: spins on a core until it is killed or the process that started it has gone
# (a harness killed by a timeout leaves nothing spinning behind it).
_SPIN = ("import os\n"
         "parent = os.getppid()\n"
         "while os.getppid() == parent:\n"
         "    for _ in range(100000):\n"
         "        pass\n")


def busy_count(busy=None):
    """How many busy processes run beside the program: as asked, else ZIBO_BUSY, else none."""
    if busy is None:
        busy = int(os.environ.get("ZIBO_BUSY") or 0)
    return max(0, busy)


class Busy:
    """Processes that keep the machine's cores busy, as a compiler or an indexer beside the
    game would, so that the program, the X server and the window manager get their time late
    and in pieces. Started with the display and always ended with it."""

    def __init__(self, count):
        self.processes = []
        try:
            for _ in range(count):
                self.processes.append(subprocess.Popen(
                    [sys.executable, "-c", _SPIN], stdin=subprocess.DEVNULL,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        except BaseException:
            self.stop()
            raise

    def stop(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
            process.wait()
        self.processes = []



SYSTEM_PYTHON = "/usr/bin/python3"


def run_where_pyatspi_is(script):
    """pyatspi (the accessibility tree, as a screen reader reads it) is Debian's package for the
    system's own python: a script that reads the tree runs itself again under that python when
    another one started it."""
    try:
        import gi
        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError):
        if os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON) and \
                os.path.exists(SYSTEM_PYTHON):
            os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, os.path.abspath(script)] + sys.argv[1:])
        raise


class Display:
    """An Xvfb server of its own, with the program started on it.

    The server does not reset when its last client leaves: otherwise a program that connects
    just after a short-lived client such as xdotool has gone may find it resetting and fail to
    start ("could not connect to display").

    busy=N (or ZIBO_BUSY=N in the environment) runs N busy processes beside it all along;
    depth sets the screen's colour depth. second_screen=True gives the server a second X screen
    of the same size after the first, and the program and the tools run on that one."""

    def __init__(self, width=1280, height=1024, wm=None, depth=24, busy=None,
                 second_screen=False):
        self.screen_size = (width, height)
        self.busy = Busy(busy_count(busy))
        self.tmp = tempfile.mkdtemp(prefix="zibo-x11-")
        self.shots = os.environ.get("ZIBO_SHOTS") or os.path.join(self.tmp, "shots")
        os.makedirs(self.shots, exist_ok=True)
        screens = ["-screen", "0", f"{width}x{height}x{depth}"]
        if second_screen:
            screens += ["-screen", "1", f"{width}x{height}x{depth}"]
        read_fd, write_fd = os.pipe()
        try:
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_fd)] + screens +
                ["-nolisten", "tcp", "-dpi", "96", "-noreset"],
                pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except BaseException:
            self.busy.stop()
            raise
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        self.env = dict(os.environ)
        self.env.update({
            "DISPLAY": ":" + number + (".1" if second_screen else ""),
            "XDG_CONFIG_HOME": os.path.join(self.tmp, "config"),
            "XDG_RUNTIME_DIR": self.tmp,
            "SDL_AUDIODRIVER": "dummy",
            "QT_QPA_PLATFORM": "xcb",
        })
        self.env.pop("WAYLAND_DISPLAY", None)
        self.grabber = None
        self.program = None
        self.window = None
        self.log = None
        self.wm = None
        if wm is not None:
            try:
                self.start_window_manager(wm)
            except BaseException:
                self.stop()  # a server left running would hold the test's output open
                raise

    def start_window_manager(self, name):
        """Starts openbox or twm on the display and waits until it manages windows.

        The probe takes the root window's redirection for a moment; a window manager that
        starts in that moment finds "another window manager" and quits, so it is started again."""
        command = {"openbox": ["openbox", "--sm-disable"],
                   "twm": ["twm", "-f", TWMRC]}[name]
        quiet = dict(self.env, LANG="C", LC_ALL="C")

        def running():
            if self.wm is None or self.wm.poll() is not None:
                self.wm = subprocess.Popen(command, env=quiet, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
                time.sleep(0.2)
            return window_manager_running(self.env["DISPLAY"]) and self.wm.poll() is None

        self.wait_for(running, 20, "the window manager " + name)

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
        out = self.run("xdotool", "search", "--onlyvisible", "--name", SHORT_TITLE,
                       check=False).stdout
        ids = out.split()
        return ids[0] if ids else None

    def check_running(self, what):
        """Fails when the program has ended (while waiting for `what`)."""
        if self.program is not None and self.program.poll() is not None:
            raise AssertionError(f"program ended (status {self.program.returncode}) "
                                 f"while waiting for {what}; it said:\n{self.output()}")

    def wait_for(self, probe, seconds, what, fail=True):
        """Waits until probe() gives a value and returns it (see `wait_for`); fails at once
        when the program ends meanwhile."""
        return wait_for(probe, seconds, what, fail, ended=self.check_running)

    def wait_painted(self, x, y, colour, seconds=10):
        """Waits until the client pixel (x, y) shows the colour; returns the screenshot."""
        def probe():
            wx, wy, _, _ = self.geometry()
            shot = self.grab("root")
            return shot if shot.at(wx + x, wy + y) == colour else None
        return self.wait_for(probe, seconds, f"colour {colour} at {x},{y}")

    def wait_held(self, seconds, what, still=LOOK_GAP, window=None, drawn=None):
        """Waits until the game window's picture (or another program's window's) stands still:
        looks taken every `LOOK_GAP` agree over at least `still` seconds (a picture still being
        drawn, or a game running, changes between them; the longer `still`, the surer that a
        game starved of the processor on a busy machine is not taken for one held). With
        `drawn`, only looks for which drawn(shot) is true count (a window not yet painted stands
        still too). Returns the last look."""
        run = []  # (when, look) of the looks that have agreed so far

        def probe():
            if run:
                time.sleep(LOOK_GAP)  # a deliberate interval between two looks
            shot = self.client_shot(window)
            if drawn is not None and not drawn(shot):
                run.clear()
                return None
            if run and shot.pixels != run[-1][1].pixels:
                run.clear()
            run.append((time.monotonic(), shot))
            return shot if run[-1][0] - run[0][0] >= max(still, LOOK_GAP) else None
        return self.wait_for(probe, seconds, what)

    def wait_start_cue_over(self, seconds=START_CUE_SECONDS + 10, window=None):
        """Waits until the start cue no longer holds the game: the picture, which stands still
        while the cue plays, changes as the ghosts set off. Returns the first look of the
        running game."""
        held = self.wait_held(seconds, "the picture held by the start cue", window=window)

        def moved():
            shot = self.client_shot(window)
            return shot if shot.pixels != held.pixels else None
        return self.wait_for(moved, seconds, "the start cue to end (the ghosts to move)")

    def moving(self, window=None):
        """Whether the game window's picture changes over a moment: the ghosts move."""
        return moving(lambda: self.client_shot(window).pixels)

    def standing_still(self, seconds=1.0, window=None):
        """Whether the game window's picture stays the same for `seconds`: paused or held."""
        return standing_still(lambda: self.client_shot(window).pixels, seconds)

    def caption(self):
        return self.run("xdotool", "getwindowname", self.window).stdout.rstrip("\n")

    def find_box(self, title):
        """A visible window with exactly this title (a box of the game), or None."""
        out = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$",
                       check=False).stdout
        ids = [i for i in out.split() if i != self.window]
        return ids[0] if ids else None

    def wait_box(self, title, seconds=10):
        return self.wait_for(lambda: self.find_box(title), seconds, f"the box {title!r}")

    def answer_box(self, box, *keys):
        """Focuses a box, presses the keys in it and waits until it has gone."""
        self.focus(box)
        self.key(*keys)
        self.wait_for(lambda: not self.visible(box), 10, "the box to close")

    def visible(self, window):
        out = self.run("xwininfo", "-id", str(window), check=False).stdout
        return "IsViewable" in out

    def frame_geometry(self, window=None):
        """The outer frame of a window (the window manager's frame with its border, or the
        window itself without a window manager): x, y, width, height in screen pixels."""
        current = str(window or self.window)
        while True:
            tree = self.run("xwininfo", "-tree", "-id", current).stdout
            ids = dict(re.findall(r"(Root|Parent) window id: (0x[0-9a-f]+)", tree))
            if int(ids["Parent"], 16) == int(ids["Root"], 16):
                break
            current = ids["Parent"]
        x, y, width, height, border = self.window_info(current)
        return x, y, width + 2 * border, height + 2 * border

    def request_size(self, width, height, window=None):
        """Asks for a new client size, as a drag of the border ends up asking (through the
        window manager where one runs)."""
        self.run("xdotool", "windowsize", str(window or self.window), str(width), str(height))

    def request_maximise(self):
        """Asks the window manager to maximise the game window (_NET_WM_STATE), as its
        maximise button does."""
        send_client_message(self.env["DISPLAY"], int(self.window), "_NET_WM_STATE",
                            [1, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ",
                             1], to_root=True)

    def rss_kb(self):
        """The program's resident memory in kB."""
        with open(f"/proc/{self.program.pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def seed_scores(self, entries):
        """Writes a top-10 table into the program's settings store: (score, name) pairs
        from entry 1 on."""
        folder = os.path.join(self.env["XDG_CONFIG_HOME"], "Zibo")
        os.makedirs(folder, exist_ok=True)
        scores = [f"Score {i}={score}" for i, (score, _) in enumerate(entries, 1)]
        names = [f"Name {i}={name}" for i, (_, name) in enumerate(entries, 1)]
        with open(os.path.join(folder, "Zibo.conf"), "w", encoding="utf-8") as f:
            f.write("\n".join(["[Top Scores]"] + scores + ["", "[Top Names]"] + names) + "\n")

    def stored_names(self):
        """The names in the settings store's top-10 table, in order."""
        path = os.path.join(self.env["XDG_CONFIG_HOME"], "Zibo", "Zibo.conf")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        found = dict(re.findall(r"^Name(?: |%20)(\d+)=(.*)$", text, re.M))
        return [found.get(str(i), "") for i in range(1, 11)]

    def geometry(self, window=None):
        """Position and size of a window's client area (the game window's unless told), in
        screen pixels. (xdotool's position is off by the frame under some window managers.)"""
        return self.window_info(window or self.window)[:4]

    def window_info(self, window):
        """x, y, width, height and border width of a window, as xwininfo tells them."""
        info = self.run("xwininfo", "-id", str(window)).stdout
        values = dict(re.findall(r"^\s*([A-Za-z -]+):\s+(-?\d+)\s*$", info, re.M))
        return tuple(int(values[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                             "Width", "Height", "Border width"))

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

    def focus(self, window=None):
        """Gives a window (the game window unless told) the keyboard focus, with the pointer
        over it for window managers whose focus follows the pointer (twm)."""
        window = window or self.window
        x, y, w, h = self.geometry(window)
        self.run("xdotool", "mousemove", str(x + w // 2), str(y + h // 2), check=False)
        self.run("xdotool", "windowfocus", "--sync", window, check=False)

    def grab(self, window, area=None):
        """A window's picture ("root": the whole screen), or a part of it (x, y, width, height),
        not kept."""
        if self.grabber is None:
            self.grabber = Grabber(self.env["DISPLAY"])
        shot = self.grabber.grab(window, area)
        if shot is None:  # not 24 bits in 32: as ImageMagick reads it
            ppm = os.path.join(self.tmp, "grab.ppm")
            crop = ["-crop", "{2}x{3}+{0}+{1}".format(*area), "+repage"] if area else []
            self.run("import", "-window", str(window), *crop, "-depth", "8", "ppm:" + ppm)
            shot = Shot.read_ppm(ppm)
        return shot

    def keep(self, shot, name):
        """Keeps a screenshot as NAME.png in the shots folder, where the folder is kept
        (ZIBO_SHOTS or ZIBO_KEEP); returns it."""
        if os.environ.get("ZIBO_SHOTS") or os.environ.get("ZIBO_KEEP"):
            shot.write_png(os.path.join(self.shots, name + ".png"))
        return shot

    def screenshot(self, name):
        """The whole screen, kept as NAME.png (see `keep`)."""
        return self.keep(self.grab("root"), name)

    def client_shot(self, window=None):
        """The game window's client area alone, not kept."""
        return self.grab(window or self.window)

    def close_window(self):
        """Asks the window to close, as its close button does (WM_DELETE_WINDOW)."""
        send_delete_window(self.env["DISPLAY"], int(self.window))

    def wait_exit(self, seconds=60):
        try:
            return self.program.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end")

    def stop(self):
        if self.program is not None and self.program.poll() is None:
            self.program.send_signal(signal.SIGKILL)
            self.program.wait()
        if self.wm is not None:
            self.wm.terminate()
            try:
                self.wm.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.wm.kill()  # twm sometimes takes no notice of SIGTERM
                self.wm.wait()
        if self.grabber is not None:
            self.grabber.close()
            self.grabber = None
        self.xvfb.terminate()
        try:
            self.xvfb.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.xvfb.kill()
        self.busy.stop()
        if not os.environ.get("ZIBO_KEEP"):
            shutil.rmtree(self.tmp, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


def start_game(d, program):
    """Starts the program and its game with the start button, and gives the game window the
    keyboard."""
    d.start(program)
    d.wait_painted(4, 4, PANEL_GREY)
    d.click(*START_BUTTON)
    d.wait_for(lambda: d.caption() == START_CAPTION, 10, "the status line")
    d.focus()


def score(caption):
    """The score a caption shows."""
    return int(caption.rsplit("Score: ", 1)[1].replace(",", ""))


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


# Desktops whose toolkit theme puts icons on dialog buttons (a green arrow on OK, a red cross
# on Cancel): the KDE theme that Qt itself carries.
ICON_THEME = {"XDG_CURRENT_DESKTOP": "KDE"}


def assert_no_icons(shot, box, name):
    """The row of buttons at the bottom of a box shows nothing green or red: grey faces, dark
    text and the blue ring of the focused button only."""
    x, y, w, h = box
    for py in range(max(y, y + h - 45), y + h):
        for px in range(x, x + w):
            r, g, b = shot.at(px, py)
            assert not (g - b > 15 and g >= r) and not (r - g > 40 and r - b > 40), \
                f"{name}: a green or red pixel {r, g, b} among the buttons at {px}, {py}"


ASSETS = os.path.join(SOURCE, "assets")
CELL = 32


def tile_rows(name, left=0):
    """A 32 × 32 picture of assets/ as screenshot rows (RGB bytes), from column `left`."""
    rows = read_xpm(os.path.join(ASSETS, name + ".xpm"))
    return [bytes(v for p in row[left:left + CELL] for v in p) for row in rows[:CELL]]


def maze_drawn(shot):
    """Whether a client-area shot shows a level-1 maze: its top left cell is a wall (before the
    game's first frame reaches the screen, the window shows no maze)."""
    return shot.region(0, 0, CELL, CELL) == tile_rows("pWallTiles")


class GhostSeeker:
    """Steers the player at the nearest ghost, the quickest way to the end of a game: it reads
    the level-1 maze and the actors from screenshots and holds the arrow of the first step of
    the shortest way there (power-ups are gone round, so that the ghosts stay dangerous)."""

    STEPS = {(1, 0): "Right", (-1, 0): "Left", (0, 1): "Down", (0, -1): "Up"}

    def __init__(self, d):
        self.d = d
        self.also = None  # a key held down besides the arrow
        self.wall = tile_rows("pWallTiles")
        self.power_up = tile_rows("pPowerUpSub")
        self.floors = [tile_rows("pPelletSub"), self.power_up, tile_rows("pBlank")]
        player = {p for name in ("pGobSub0", "pGobSub1")
                  for row in read_xpm(os.path.join(ASSETS, name + ".xpm")) for p in row}
        others = {p for name in ("pGhostSub0", "pGhostSub1", "pGhostSub2", "pGhostSub3",
                                 "pGhostScared", "pPelletSub", "pPowerUpSub", "pWallTiles")
                  for row in read_xpm(os.path.join(ASSETS, name + ".xpm")) for p in row}
        self.player_colours = player - others - {(0, 0, 0), (255, 255, 255)}
        self.held = None
        self.last = None
        self.frozen = False  # the last two looks were the same: the game is held

    def look(self):
        """(open cells, power-up cells, the player's cell, ghost cells) from a screenshot."""
        shot = self.d.client_shot()
        self.frozen = self.last is not None and shot.pixels == self.last
        self.last = shot.pixels
        open_cells, power, ghosts = set(), set(), set()
        player, most = None, 0
        for row in range(shot.height // CELL):
            for col in range(shot.width // CELL):
                block = shot.region(col * CELL, row * CELL, CELL, CELL)
                if block == self.wall:
                    continue
                open_cells.add((col, row))
                if block == self.power_up:
                    power.add((col, row))
                if any(block == floor for floor in self.floors):
                    continue
                mine = sum(1 for line in block for i in range(0, len(line), 3)
                           if tuple(line[i:i + 3]) in self.player_colours)
                if mine > most:
                    player, most = (col, row), mine
                if mine < 20:
                    ghosts.add((col, row))
        return open_cells, power, player, ghosts

    def first_step(self, open_cells, avoid, start, goals):
        """The first step of the shortest way to a goal, and the way's length in cells."""
        seen = {start: None}
        todo = collections.deque([start])
        while todo:
            cell = todo.popleft()
            if cell in goals and cell != start:
                length = 1
                while seen[cell] != start and seen[cell] is not None:
                    cell = seen[cell]
                    length += 1
                return (cell[0] - start[0], cell[1] - start[1]), length
            for dx, dy in self.STEPS:
                nxt = (cell[0] + dx, cell[1] + dy)
                if nxt in open_cells and nxt not in avoid and nxt not in seen:
                    seen[nxt] = cell
                    todo.append(nxt)
        return None

    def hold(self, key):
        if key != self.held:
            if self.held:
                self.d.key_up(self.held)
            if key:
                self.d.key_down(key)
                if self.also:
                    # Pressed again last, so that it stays the key the keyboard repeats.
                    self.d.key_up(self.also)
                    self.d.key_down(self.also)
            self.held = key

    def hold_also(self, key):
        """Holds a key down besides the arrows, the one the keyboard repeats."""
        self.also = key
        self.d.key_down(key)

    def step(self):
        """One look and, where a way is found, the arrow held for it. Tells how many cells
        away the nearest ghost is (0 when a ghost shares the player's cell), or None. While
        the game is held (a cue plays), no key changes."""
        open_cells, power, player, ghosts = self.look()
        if player is None or not ghosts or self.frozen:
            return None
        if player in ghosts:
            return 0
        way = (self.first_step(open_cells, power, player, ghosts) or
               self.first_step(open_cells, set(), player, ghosts))
        if way is None:
            return None
        self.hold(self.STEPS[way[0]])
        return way[1]

    def release(self):
        self.hold(None)
        if self.also:
            self.d.key_up(self.also)
            self.also = None


class AccessibilityBus:
    """A private session bus with the accessibility bus of at-spi2-core on it, as a desktop
    starts them for a screen reader: dbus-daemon, then at-spi-bus-launcher, which starts the
    accessibility bus (and on it the registry). Programs started with `env` reach both; a
    program built on Qt shows its accessible objects there with QT_LINUX_ACCESSIBILITY_ALWAYS_ON.
    Everything it started is ended when it stops."""

    LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

    def __init__(self, display):
        self.processes = []
        try:
            daemon = subprocess.Popen(
                ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                env=display.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                start_new_session=True, text=True)
            self.processes.append(daemon)
            address = daemon.stdout.readline().strip()
            if not address:
                raise AssertionError("the session bus did not start")
            self.env = dict(display.env, DBUS_SESSION_BUS_ADDRESS=address,
                            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", NO_AT_BRIDGE="0")
            self.processes.append(subprocess.Popen(
                [self.LAUNCHER, "--launch-immediately", "--a11y=1"], env=self.env,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True))

            def bus_address():
                out = subprocess.run(
                    ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                     "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                    env=self.env, capture_output=True, text=True, timeout=10).stdout
                match = re.search(r'string "(.+)"', out)
                return match.group(1) if match else None
            display.wait_for(bus_address, 20, "the accessibility bus")
        except BaseException:
            self.stop()
            raise

    def stop(self):
        """Ends the launcher and the session bus, each with the processes it started (they
        share its process group)."""
        end_process_groups(self.processes)
        self.processes = []


def end_process_groups(processes):
    """Ends each process that still runs, last started first, with the processes it started (they
    share its process group): politely, then, after 10 s, for good."""
    for process in reversed(processes):
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()


class ScreenReader:
    """Orca, the screen reader, on an accessibility bus of the test's own, with a home of its
    own, speaking through a speech-dispatcher of its own that writes each text it would speak
    as a line of a file (a generic output module whose synthesizer appends its text) and sends
    its sound to a null device. Orca is started as a desktop starts it, never with --replace
    (which would end every other Orca of the user). Everything is ended when it stops."""

    # Orca as its launcher starts it, less the launcher's refusal to start beside another Orca
    # of the user's (a desktop's, or another test's on its own buses), which it finds by its
    # process name.
    ORCA = ("import sys\n"
            "from orca import orca\n"
            "manager = orca.getSettingsManager()\n"
            "manager.activate(None, {})\n"
            "sys.path.insert(0, manager.getPrefsDir())\n"
            "sys.exit(orca.main())\n")

    def __init__(self, display, bus, env=None):
        self.processes = []
        tmp = tempfile.mkdtemp(prefix="orca-", dir=display.tmp)
        self.spoken = os.path.join(tmp, "spoken.txt")
        open(self.spoken, "w").close()
        config = os.path.join(tmp, "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                    'AddModule "file" "sd_generic" "file.conf"\nDefaultModule "file"\n'
                    'LogLevel 1\n')
        with open(os.path.join(config, "modules", "file.conf"), "w") as f:
            # speech-dispatcher fills in $DATA, quoted for the shell, with the text to speak.
            f.write(f"GenericExecuteSynth \"printf '%s\\\\n' '$DATA' >> {self.spoken}\"\n")
            f.write('AddVoice "en" "MALE1" "plain"\nDefaultVoice "plain"\n')
            # Without a language's line the module hands the text on in Latin-1.
            for language in ("en", "de", "es", "fr", "it", "pl", "pt", "ru", "uk", "ja", "zh"):
                f.write(f'GenericLanguage "{language}" "{language}" "utf-8"\n')
        home = os.path.join(tmp, "home")
        os.makedirs(home)
        self.env = dict(bus.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"), GSETTINGS_BACKEND="memory")
        self.env.update(env or {})
        log = open(os.path.join(tmp, "screen-reader.log"), "w")
        try:
            self.processes.append(subprocess.Popen(
                ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                 "--log-dir", tmp], env=self.env, stdout=log, stderr=log,
                start_new_session=True))
            socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher",
                                  "speechd.sock")
            display.wait_for(lambda: os.path.exists(socket), 20, "speech-dispatcher")
            self.processes.append(subprocess.Popen(
                [SYSTEM_PYTHON, "-c", self.ORCA], env=self.env, stdout=log, stderr=log,
                start_new_session=True))
            # Orca says it is on once it listens.
            display.wait_for(self.said, 30, "Orca to start speaking")
        except BaseException:
            self.stop()
            raise
        self.heard = 0  # how much of `said()` the waits have taken

    def said(self):
        """Everything spoken so far, as one text with each run of blanks and line breaks one
        blank (speech-dispatcher hands a long text on in pieces)."""
        with open(self.spoken, encoding="utf-8", errors="replace") as f:
            return " ".join(f.read().split())

    def wait_said(self, display, text, seconds, what):
        """Waits until the text is spoken after what the last wait took, and takes everything
        up to its end. Returns what was spoken between the two."""
        def found():
            spoken = self.said()
            at = spoken.find(text, self.heard)
            if at < 0:
                return None
            before = spoken[self.heard:at]
            self.heard = at + len(text)
            return before or " "
        try:
            return display.wait_for(found, seconds, what)
        except AssertionError as e:
            raise AssertionError(
                f"{e}; Orca said: {self.said()!r}, of which {self.heard} letters before") \
                from None

    def stop(self):
        end_process_groups(self.processes)
        self.processes = []
