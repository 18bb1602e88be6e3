"""Wayland desktops for the tests, as players run them, the program a native Wayland client of
each (Qt's wayland platform, no X display to fall back on):

- sway, headless (wlroots' headless back end, its pixman renderer, no input devices): keys
  through its virtual keyboard (wtype), screenshots with grim. sway does not run as root: when
  the tests do, it runs as a system user of its own, made the first time.
- mutter nested in an Xvfb window, on a private session bus: xdotool's keys go to mutter's X
  window and the screenshots are of that window, as with weston (weston.py).

sway's background is magenta, a colour the game never shows, so that a see-through pixel
shows; on mutter a see-through window shows whatever was there before."""

import os
import pwd
import re
import shutil
import subprocess
import tempfile

import harness

BACKGROUND = (255, 0, 255)  # magenta
DESKTOP_USER = "zibo-desktop"


def _stop(process, seconds=10):
    if process is not None and process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class _Desktop:
    """What both desktops share: the program, its log, its end, waiting."""

    def __init__(self):
        self.tmp = tempfile.mkdtemp(prefix="zibo-wayland-")
        os.chmod(self.tmp, 0o755)  # sway's user reads its configuration here
        self.shots = os.environ.get("ZIBO_SHOTS") or os.path.join(self.tmp, "shots")
        os.makedirs(self.shots, exist_ok=True)
        self.program = None
        self.log = None
        # The program's own: its settings and its runtime folder.
        self.program_runtime = os.path.join(self.tmp, "program-runtime")
        os.mkdir(self.program_runtime, 0o700)
        self.program_env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.tmp,
            "LANG": "C.UTF-8",
            "XDG_CONFIG_HOME": os.path.join(self.tmp, "config"),
            "XDG_RUNTIME_DIR": self.program_runtime,
            "SDL_AUDIODRIVER": "dummy",
            "QT_QPA_PLATFORM": "wayland",
            "XDG_SESSION_TYPE": "wayland",
        }
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                self.program_env[name] = os.environ[name]

    def start(self, program, extra_env=None):
        env = dict(self.program_env)
        env.update(extra_env or {})
        self.log = open(os.path.join(self.tmp, "program.log"), "w")
        self.program = subprocess.Popen([os.path.abspath(program)], env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT, cwd=self.tmp)

    def output(self):
        if self.log is None:
            return ""
        self.log.flush()
        with open(self.log.name, errors="replace") as f:
            return f.read()[-3000:]

    def check_running(self, what):
        if self.program is not None and self.program.poll() is not None:
            raise AssertionError(f"program ended (status {self.program.returncode}) "
                                 f"while waiting for {what}; it said:\n{self.output()}")

    def wait_for(self, probe, seconds, what, fail=True):
        """Waits until probe() gives a value (see harness.wait_for); a timeout tells what the
        program said."""
        try:
            return harness.wait_for(probe, seconds, what, fail, ended=self.check_running)
        except AssertionError as e:
            if self.program is not None and self.program.poll() is not None:
                raise
            raise AssertionError(f"{e}; the program said:\n{self.output()}") from None

    def keep(self, shot, name):
        """Keeps a screenshot as NAME.png in the shots folder, where the folder is kept
        (ZIBO_SHOTS or ZIBO_KEEP); returns it."""
        if os.environ.get("ZIBO_SHOTS") or os.environ.get("ZIBO_KEEP"):
            shot.write_png(os.path.join(self.shots, name + ".png"))
        return shot

    def wait_exit(self, seconds=30):
        try:
            return self.program.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end")

    def stop(self):
        if self.program is not None and self.program.poll() is None:
            self.program.kill()
            self.program.wait()
        if self.log is not None:
            self.log.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        if not os.environ.get("ZIBO_KEEP"):
            shutil.rmtree(self.tmp, ignore_errors=True)


def _desktop_user():
    """The user sway runs as: this one, or when the tests run as root a system user of the
    tests' own (made here the first time)."""
    if os.geteuid() != 0:
        return None
    try:
        return pwd.getpwnam(DESKTOP_USER)
    except KeyError:
        # (Another test run may make it at the same moment: then it is there all the same.)
        made = subprocess.run(["useradd", "--system", "--no-create-home", "--shell",
                               "/usr/sbin/nologin", DESKTOP_USER], capture_output=True, text=True)
        try:
            return pwd.getpwnam(DESKTOP_USER)
        except KeyError:
            raise AssertionError("cannot make the user sway runs as: " + made.stderr)


class Sway(_Desktop):
    """sway on wlroots' headless back end, one output of the given size in pixels and scale.
    floating=True floats every window (as many set it up); otherwise the game window is
    tiled: given the output."""

    def __init__(self, size=(1024, 768), floating=False, scale=1):
        super().__init__()
        self.size = size
        self.scale = scale
        self.sway = None
        try:
            self._start(floating)
        except BaseException:
            self.stop()
            raise

    def _start(self, floating):
        user = _desktop_user()
        self.runtime = os.path.join(self.tmp, "sway-runtime")
        os.mkdir(self.runtime, 0o700)
        config = os.path.join(self.tmp, "sway.conf")
        with open(config, "w") as f:
            f.write("output * bg #%02x%02x%02x solid_color\n" % BACKGROUND)
            f.write("output HEADLESS-1 resolution %dx%d scale %d\n" % (*self.size, self.scale))
            if floating:
                f.write('for_window [app_id=".*"] floating enable\n')
        os.chmod(config, 0o644)
        command = ["sway", "-c", config]
        if user is not None:
            os.chown(self.runtime, user.pw_uid, user.pw_gid)
            command = ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}",
                       "--clear-groups", "--"] + command
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.runtime,
               "XDG_RUNTIME_DIR": self.runtime, "WLR_BACKENDS": "headless",
               "WLR_RENDERER": "pixman", "WLR_LIBINPUT_NO_DEVICES": "1", "LANG": "C"}
        self.sway_log = open(os.path.join(self.tmp, "sway.log"), "w")
        self.sway = subprocess.Popen(command, env=env, stdout=self.sway_log,
                                     stderr=subprocess.STDOUT, cwd=self.runtime)

        def socket():
            if self.sway.poll() is not None:
                raise AssertionError(f"sway ended (status {self.sway.returncode}):\n"
                                     + self._sway_output())
            names = [n for n in os.listdir(self.runtime)
                     if re.fullmatch(r"wayland-\d+", n)]
            return os.path.join(self.runtime, names[0]) if names else None
        self.socket = self.wait_for(socket, 30, "sway's socket")
        # The program and the tools reach sway by the socket's path.
        self.program_env["WAYLAND_DISPLAY"] = self.socket
        self.tool_env = dict(self.program_env)
        self.wait_for(lambda: self.output_shot("sway").at(5, 5) == BACKGROUND, 30,
                      "sway's background")

    def _sway_output(self):
        self.sway_log.flush()
        with open(self.sway_log.name, errors="replace") as f:
            return f.read()[-3000:]

    def output_shot(self, name):
        """sway's output (grim), kept as NAME.png (see keep)."""
        ppm = os.path.join(self.tmp, name + ".ppm")
        subprocess.run(["grim", "-t", "ppm", ppm], env=self.tool_env, check=True,
                       capture_output=True, timeout=30)
        return self.keep(harness.Shot.read_ppm(ppm), name)

    def key(self, *keys):
        """Types keys ("alt+s", "p", "F1") on sway's virtual keyboard."""
        for key in keys:
            *mods, name = key.split("+")
            # Each wtype is a new keyboard, and a new keymap for the program: it types once
            # the program has had a moment to take the keymap.
            args = ["wtype", "-s", "200"]
            for mod in mods:
                args += ["-M", mod]
            args += ["-k", name]
            for mod in mods:
                args += ["-m", mod]
            subprocess.run(args, env=self.tool_env, check=True, capture_output=True,
                           timeout=30)

    def stop(self):
        super().stop()
        _stop(self.sway)


class Mutter(_Desktop):
    """mutter nested in a window of an Xvfb server, with a dummy mode of the given size, on a
    private session bus."""

    def __init__(self, size=(1280, 1024)):
        super().__init__()
        self.size = size
        self.display = harness.Display(width=size[0] + 32, height=size[1] + 32)
        self.mutter = None
        try:
            self._start()
        except BaseException:
            self.stop()
            raise

    def _start(self):
        self.runtime = os.path.join(self.tmp, "mutter-runtime")
        os.mkdir(self.runtime, 0o700)
        env = dict(self.display.env, XDG_RUNTIME_DIR=self.runtime, HOME=self.runtime,
                   MUTTER_DEBUG_DUMMY_MODE_SPECS="%dx%d" % self.size, LANG="C", LC_ALL="C")
        self.mutter_log = open(os.path.join(self.tmp, "mutter.log"), "w")
        # dbus-run-session ends the bus when mutter ends; mutter gets the terminate.
        self.mutter = subprocess.Popen(
            ["dbus-run-session", "--", "mutter", "--nested", "--wayland", "--no-x11",
             "--wayland-display=zibo-mutter"],
            env=env, stdout=self.mutter_log, stderr=subprocess.STDOUT, cwd=self.runtime,
            start_new_session=True)
        self.program_env["WAYLAND_DISPLAY"] = os.path.join(self.runtime, "zibo-mutter")

        def window():
            if self.mutter.poll() is not None:
                raise AssertionError(f"mutter ended (status {self.mutter.returncode})")
            if not os.path.exists(self.program_env["WAYLAND_DISPLAY"]):
                return None
            tree = self.display.run("xwininfo", "-root", "-children", check=False).stdout
            found = re.search(r"(0x[0-9a-f]+) \"mutter\"", tree)
            return found.group(1) if found else None
        self.compositor = self.wait_for(window, 30, "mutter's window")
        self.display.run("xdotool", "windowfocus", "--sync", self.compositor, check=False)

    def output_shot(self, name):
        """mutter's nested output as it shows on its X window, kept as NAME.png (see keep)."""
        return self.keep(self.display.grab(self.compositor), name)

    def key(self, *keys):
        self.display.run("xdotool", "key", *keys)

    def stop(self):
        super().stop()
        if self.mutter is not None and self.mutter.poll() is None:
            # The bus and mutter together: the session's process group.
            try:
                os.killpg(self.mutter.pid, 15)
            except ProcessLookupError:
                pass
            try:
                self.mutter.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(self.mutter.pid, 9)
                self.mutter.wait()
        self.display.stop()
