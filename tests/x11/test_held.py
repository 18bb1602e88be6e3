"""While a cue holds the game (the start cue of a life, the caught cue), the program still
answers the desktop: a screen reader's question over AT-SPI, the window manager's
_NET_WM_PING, and on Wayland the compositor's ping. What the player does meanwhile waits for
the cue's end: a key pressed and a close asked for take effect only after it.

Runs on a private session bus with the accessibility bus, as a screen reader's desktop does
(pyatspi, a Debian package for the system's python: under any other interpreter the script
runs itself again there)."""

import ctypes
import os
import re
import select
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

harness.run_where_pyatspi_is(__file__)
from test_accessible import TEXTS, Session, news  # noqa: E402
from harness import START_CAPTION  # noqa: E402
import weston  # noqa: E402
from test_wayland import SMALL_MAZE, count, maze_origin  # noqa: E402

# How soon an answer must come: at once for a person, and long before any cue is over (the
# shortest one that holds the game here, the caught cue, lasts 1.6 s).
ANSWER_SECONDS = 0.5


_, XEvent = harness.x_event_types()


def pinged(display_name, window, seconds=ANSWER_SECONDS):
    """Sends the window the window manager's _NET_WM_PING, as a window manager does, and waits
    (with a deadline) for the reply on the root window. True when it came."""
    x11 = harness._xlib()
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    dpy = harness._open(x11, display_name)
    try:
        root = x11.XDefaultRootWindow(dpy)
        x11.XSelectInput(dpy, root, 1 << 17)  # StructureNotify: where the reply goes
        protocols = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
        ping = x11.XInternAtom(dpy, b"_NET_WM_PING", 0)
        stamp = int(time.monotonic() * 1000) & 0x7FFFFFFF
        event = XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = protocols
        event.xclient.format = 32
        event.xclient.l[0], event.xclient.l[1], event.xclient.l[2] = ping, stamp, window
        x11.XSendEvent(dpy, window, 0, 0, ctypes.byref(event))
        x11.XSync(dpy, 0)
        deadline = time.monotonic() + seconds
        while True:
            while x11.XPending(dpy):
                got = XEvent()
                x11.XNextEvent(dpy, ctypes.byref(got))
                c = got.xclient
                if got.type == 33 and c.message_type == protocols and c.l[0] == ping and \
                        c.l[1] == stamp:
                    return True
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            select.select([x11.XConnectionNumber(dpy)], [], [], left)
    finally:
        x11.XCloseDisplay(dpy)


def asked(s, frame):
    """An AT-SPI question the program answers itself (its window's place on the screen, never
    cached by the screen reader's side), with a deadline. True when the answer came."""
    from gi.repository import Atspi, GLib
    # The deadline counts from the program's start too (-1), not after a grace of 15 s.
    Atspi.set_timeout(int(ANSWER_SECONDS * 1000), -1)
    try:
        Atspi.Component.get_extents(frame, Atspi.CoordType.SCREEN)
        return True
    except GLib.Error:
        return False
    finally:
        Atspi.set_timeout(800, 15000)  # the library's own


def check_answers(s, frame, what):
    d = s.d
    started = time.monotonic()
    assert pinged(d.env["DISPLAY"], int(d.window)), f"_NET_WM_PING unanswered during {what}"
    assert asked(s, frame), f"the AT-SPI question unanswered during {what}"
    print(f"  {what}: both answered within {time.monotonic() - started:.3f} s", flush=True)


def test_the_window_answers_while_cues_hold_the_game(program):
    """During the start cue and the caught cue: the ping and the AT-SPI question answered, the
    picture standing still; P pressed in the start cue pauses the game only after it, and a
    close asked for in the caught cue ends the program only after it."""
    s = SESSION
    d = s.d
    heard = []  # the keys a screen reader is told of, as it listens for its key echo

    def listen(event):
        heard.append(event.event_string)
        return False  # not the screen reader's: the program has it
    s.pyatspi.Registry.registerKeystrokeListener(
        listen, kind=(s.pyatspi.KEY_PRESSED_EVENT,), synchronous=False, preemptive=False)
    s.start(program)
    frame = s.find("frame", harness.TITLE)
    d.key("Return")
    d.wait_for(lambda: d.caption() == START_CAPTION, 10, "the game to start")
    held = d.wait_held(harness.START_CUE_SECONDS, "the picture held by the start cue")
    check_answers(s, frame, "the start cue")
    d.key("p")
    # The screen reader hears the key at once (its key echo), the game only after the cue.
    s.wait(lambda: "p" in heard, "the screen reader to hear P", ANSWER_SECONDS)
    # Still held: the answers came and P was pressed and heard during the cue, which has not
    # yet let the game see P.
    assert d.client_shot().pixels == held.pixels, "the start cue ended too soon for the check"
    d.screenshot("held_start_cue")
    s.pump()
    paused = news("kPausedNews", 3, 1, "0")
    assert paused not in s.told(), "P was handled during the start cue"
    s.news(paused)  # after the cue
    d.key("p")
    s.news(news("kResumedNews", 3, 1, "0"))

    # Into a ghost; the caught cue holds the game as the caption tells of the life lost.
    seeker = harness.GhostSeeker(d)
    deadline = time.monotonic() + 60
    while "Lives: 3" in d.caption():
        assert time.monotonic() < deadline, "no ghost caught the player"
        seeker.step()
    caught = d.client_shot()
    seeker.release()
    check_answers(s, frame, "the caught cue")
    harness.send_delete_window(d.env["DISPLAY"], int(d.window))
    assert d.client_shot().pixels == caught.pixels, "the caught cue ended too soon for the check"
    assert d.program.poll() is None and d.find_window() is not None, \
        "the close was handled during the caught cue"
    d.screenshot("held_caught_cue")
    assert d.wait_exit(30) == 0, d.output()
    lost = TEXTS["kLifeLostNews"].split("%")[0]
    s.wait(lambda: any(t.startswith(lost) for t in s.told()), "the news of the life lost")


def test_the_compositor_ping_is_answered_during_the_start_cue(program):
    """On Wayland weston pings the program when the pointer comes onto its window; during the
    start cue the pong goes back at once (seen in the program's Wayland protocol log)."""
    with weston.Weston() as d:
        d.start(program, extra_env={"WAYLAND_DEBUG": "client"})

        def log():
            d.log.flush()
            with open(d.log.name, errors="replace") as f:
                return f.read()

        d.wait_for(lambda: count(d.output_shot("panel"), harness.PANEL_GREY) > 50000, 20,
                   "the options panel")
        d.key("alt+s")
        # The start cue holds the game with the maze on the screen.
        x, y = d.wait_for(lambda: maze_origin(d.output_shot("game")), 20, "the maze")
        # The maze right of where the pointer will be (weston draws the pointer), the player's
        # and two ghosts' start cells among it, looked at alone.
        right = (x + 200, y, min(SMALL_MAZE[0] * harness.CELL - 200, weston.OUTPUT[0] - x - 200),
                 min(SMALL_MAZE[1] * harness.CELL, weston.OUTPUT[1] - y))
        # The pointer waits in a corner of weston's output, away from the program's window and
        # out of the picture (it comes in from beside weston's window: weston takes the pointer
        # as it enters its window).
        d.run("xdotool", "mousemove", str(weston.OUTPUT[0] + 16), str(weston.OUTPUT[1] + 16))
        d.run("xdotool", "mousemove", "--window", d.compositor, "5", "5")

        def look():
            return d.grab(d.compositor, right).pixels
        looks = [look()]

        def standing_still():
            time.sleep(harness.LOOK_GAP)  # a deliberate interval between two looks
            looks.append(look())
            return looks[-1] if looks[-1] == looks[-2] else None
        held = d.wait_for(standing_still, harness.START_CUE_SECONDS,
                          "the picture held by the start cue")
        before = len(re.findall(r"xdg_wm_base@\d+\.ping\(", log()))
        # The pointer comes onto the program's window.
        d.run("xdotool", "mousemove", "--window", d.compositor, str(x + 100), str(y + 100))

        def ponged():
            pings = re.findall(r"xdg_wm_base@\d+\.ping\((\d+)\)", log())
            if len(pings) <= before:
                return None
            return all(re.search(rf"-> xdg_wm_base@\d+\.pong\({p}\)", log()) for p in pings)
        assert d.wait_for(ponged, ANSWER_SECONDS, "", fail=False), \
            "weston's ping unanswered during the start cue"
        assert look() == held, "the start cue ended too soon for the check"
        d.output_shot("held_wayland")
        d.key("Escape")
        assert d.wait_exit() == 0


SESSION = None

if __name__ == "__main__":
    SESSION = Session()
    try:
        harness.run_checks([test_the_window_answers_while_cues_hold_the_game,
                            test_the_compositor_ping_is_answered_during_the_start_cue])
    finally:
        SESSION.stop()
