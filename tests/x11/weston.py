"""A Wayland desktop for the tests: weston with its X11 back end in a window on an Xvfb server
of its own. xdotool's keys go to weston's X window, and weston passes them on to the Wayland
window that has its keyboard focus; screenshots are taken of weston's X window.

Weston 10 as Debian ships it; the program runs as a native Wayland client (Qt's wayland
platform), with no X display in its environment."""

import os
import re
import subprocess

import harness

# Weston's own furniture kept out of the screenshots: no panel, a plain background, no
# animations, no screen lock.
WESTON_INI = """\
[core]
idle-time=0
require-input=false

[shell]
panel-position=none
background-color=0xff203040
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none

[keyboard]
keymap_layout=us
"""
BACKGROUND = (0x20, 0x30, 0x40)
OUTPUT = (1280, 1024)  # weston's output, its X window's size


class Weston(harness.Display):
    """An Xvfb server with weston on it; start() runs the program on weston's Wayland socket."""

    def __init__(self):
        # Room beside weston's window, for the pointer to come into it from.
        super().__init__(width=OUTPUT[0] + 32, height=OUTPUT[1] + 32)
        self.weston = None
        self.compositor = None  # weston's X window
        try:
            self._start_weston()
        except BaseException:
            self.stop()
            raise

    def _start_weston(self):
        runtime = os.path.join(self.tmp, "runtime")
        os.mkdir(runtime, 0o700)
        ini = os.path.join(self.tmp, "weston.ini")
        with open(ini, "w") as f:
            f.write(WESTON_INI)
        self.socket = "zibo-wayland"
        self.weston_log = open(os.path.join(self.tmp, "weston.log"), "w")
        env = dict(self.env, XDG_RUNTIME_DIR=runtime, LANG="C", LC_ALL="C")
        env.pop("WAYLAND_DISPLAY", None)
        self.weston = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", f"--socket={self.socket}",
             f"--config={ini}", f"--width={OUTPUT[0]}", f"--height={OUTPUT[1]}",
             "--idle-time=0"],
            env=env, stdout=self.weston_log, stderr=subprocess.STDOUT)
        self.runtime = runtime

        def ready():
            if self.weston.poll() is not None:
                raise AssertionError(f"weston ended (status {self.weston.returncode}):\n"
                                     + self._weston_output())
            tree = self.run("xwininfo", "-root", "-children", check=False).stdout
            found = re.search(r"(0x[0-9a-f]+) \"Weston Compositor", tree)
            if not found or not os.path.exists(os.path.join(runtime, self.socket)):
                return None
            self.compositor = found.group(1)
            # The shell has drawn its background (away from the pointer in the corner):
            # weston is ready for clients.
            corner = self.output_shot("weston").at(OUTPUT[0] - 5, OUTPUT[1] - 5)
            return self.compositor if corner == BACKGROUND else None
        self.wait_for(ready, 30, "weston")
        # Weston's X window takes the X keyboard focus (no window manager runs): xdotool's
        # keys reach it, and through it the Wayland window with weston's focus.
        self.run("xdotool", "windowfocus", "--sync", self.compositor, check=False)

    def _weston_output(self):
        self.weston_log.flush()
        with open(self.weston_log.name, errors="replace") as f:
            return f.read()[-3000:]

    def start(self, program, extra_env=None):
        """Runs the program as a Wayland client of weston, with no X display to fall back on,
        and waits until its options panel shows."""
        env = dict(self.env, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket,
                   QT_QPA_PLATFORM="wayland", XDG_SESSION_TYPE="wayland")
        env.pop("DISPLAY")
        env.update(extra_env or {})
        self.log = open(os.path.join(self.tmp, "program.log"), "w")
        self.program = subprocess.Popen([program], env=env, stdout=self.log, stderr=self.log,
                                        cwd=self.tmp)
        self.window = self.compositor
        return self.compositor

    def click_at(self, x, y):
        """Clicks at a point of weston's output. The pointer comes in from beside weston's
        window: weston takes the pointer from the moment it enters its window."""
        self.run("xdotool", "mousemove", str(OUTPUT[0] + 16), str(OUTPUT[1] + 16))
        self.run("xdotool", "mousemove", "--window", self.compositor, str(x), str(y))
        self.run("xdotool", "click", "1")

    def output_shot(self, name):
        """Weston's output as it shows on its X window, kept as NAME.png (see Display.keep)."""
        return self.keep(self.grab(self.compositor), name)

    def stop(self):
        if self.program is not None and self.program.poll() is None:
            self.program.kill()
            self.program.wait()
        if self.weston is not None and self.weston.poll() is None:
            self.weston.terminate()
            try:
                self.weston.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.weston.kill()
                self.weston.wait()
        super().stop()
