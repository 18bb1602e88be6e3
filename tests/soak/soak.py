"""Soak test: the real program under Xvfb, played for a long time by a random player.

The player holds and switches arrow keys at random and, now and then, pauses with P, opens the
help box (F1) or the top-10 box (F3), moves the keyboard focus to another window and back,
minimises and restores the window through the window manager, and drags the window to another
size. When a game ends because the lives ran out, the end-of-game boxes are answered and the
next run of the program starts, until the games together have lasted the time asked for; the
last game is then ended with Escape.

The first 60 % of the time is played under twm beside two busy processes (as when something
compiles beside the game: the program, the X server and twm all get their time late), the rest
on a bare X server without a window manager (no frame, nothing places or focuses the window,
and nothing minimises it: the player steers instead).

Every run must end by itself with exit status 0. The program must keep answering: a resize
springs back, a restored window comes back centred, the ghosts keep moving. Its resident memory
(VmRSS) may grow by less than 5 MB from the first minute of a game to its end.

Usage: soak.py PROGRAM [--minutes M] [--seed S]
Needs Xvfb, twm (the window manager that minimises and restores), xdotool, xprop and xmessage.
The busy processes are plain Python loops the harness starts and ends (tests/x11/harness.py,
Display(busy=...)).
"""

import argparse
import collections
import os
import random
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "x11"))
import harness  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
GREY = harness.PANEL_GREY
ARROWS = ("Left", "Right", "Up", "Down")
GROWTH_LIMIT_KB = 5 * 1024
FIRST_MINUTE = 60.0


def rss_kb(pid):
    """The process's resident memory in kB, or None once it has gone."""
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        return None
    return None


class Ended(Exception):
    """The program ended (the game is over); not a failure by itself."""


class Run:
    """One run of the program: one game, driven at random."""

    def __init__(self, d, rng, log):
        self.d = d
        self.rng = rng
        self.log = log
        self.window = None
        self.game_start = None
        self.samples = []       # (seconds since the game started, VmRSS kB) while playing
        self.actions = {}
        self.held = set()
        self.last_sample = 0.0
        self.stage = None          # (lives, level) as the status line last showed them
        self.stage_changed = 0.0
        self.trace = collections.deque(maxlen=20)  # the latest actions, for a failure report

    # --- plumbing -------------------------------------------------------------------------
    def x(self, *args):
        return self.d.run("xdotool", *args, check=False).stdout

    def alive(self):
        return self.d.program.poll() is None

    def check_alive(self):
        if not self.alive():
            raise Ended()

    def count(self, action):
        self.actions[action] = self.actions.get(action, 0) + 1
        self.note(action)

    def note(self, what):
        since = time.monotonic() - self.game_start if self.game_start is not None else 0.0
        self.trace.append(f"{since:7.1f} s  {what}")

    def sample(self, force=False):
        now = time.monotonic()
        if not force and now - self.last_sample < 1.0:
            return
        self.last_sample = now
        kb = rss_kb(self.d.program.pid)
        if kb is not None and self.game_start is not None:
            self.samples.append((now - self.game_start, kb))

    def sleep(self, seconds):
        """Waits, sampling memory and watching for the end of the game."""
        end = time.monotonic() + seconds
        while True:
            self.sample()
            self.check_alive()
            if self.end_of_game_box():
                self.note("a box came up by itself")
                raise Ended()
            left = end - time.monotonic()
            if left <= 0:
                return
            time.sleep(min(0.2, left))

    def caption(self):
        return self.x("getwindowname", self.window).rstrip("\n")

    def frame_geometry(self):
        """Client position and size (x, y, w, h) in screen pixels."""
        out = self.x("getwindowgeometry", "--shell", self.window)
        values = dict(line.split("=", 1) for line in out.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def wm_state(self):
        out = self.d.run("xprop", "-id", self.window, "WM_STATE", check=False).stdout
        return "Iconic" if "Iconic" in out else "Normal" if "Normal" in out else out.strip()

    def focus_game(self):
        x, y, w, h = self.frame_geometry()
        self.x("mousemove", str(x + w // 2), str(y + h // 2))
        self.x("windowfocus", "--sync", self.window)

    def release_keys(self):
        for key in list(self.held):
            self.x("keyup", key)
        self.held.clear()

    def press(self, key):
        """A key press and release delivered to the focused window, as from the keyboard."""
        self.x("key", key)

    def wait_for(self, probe, seconds, what, box_ends_game=True):
        """Waits until probe() gives a value. A box that comes up meanwhile ends the game,
        unless a box is what is awaited: it may come up between the two looks."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.sample()
            self.check_alive()
            value = probe()
            if value:
                return value
            if box_ends_game and self.end_of_game_box():
                self.note("a box came up by itself")
                raise Ended()
            time.sleep(0.1)
        raise AssertionError("timed out waiting for " + what)

    def end_of_game_box(self):
        """A box nobody asked for: the name prompt or the table that end a game."""
        return self.any_box()

    # --- the game -------------------------------------------------------------------------
    def start(self, program, large):
        self.window = self.d.start(program)
        self.d.wait_painted(4, 4, GREY)
        panel = self.frame_geometry()[2:]
        if large:
            self.d.click(*harness.LARGE_BUTTON)
        self.d.click(*harness.START_BUTTON)
        self.wait_for(lambda: self.caption().startswith(harness.STATUS_PREFIX), 20,
                      "the status line")
        self.game_start = time.monotonic()
        self.wait_for(lambda: self.frame_geometry()[2:] != panel, 10, "the maze's window size")
        # Sized, then centred: the place is known once two looks agree.
        self.maze_size = None

        def settled():
            before = self.frame_geometry()
            time.sleep(0.3)
            now = self.frame_geometry()
            self.maze_size = now
            return before == now
        self.wait_for(settled, 10, "the window to settle on the maze")
        self.focus_game()

    def maze_geometry(self):
        """Where and how large the game keeps its window, centred for the maze."""
        return self.maze_size

    def warm_up(self):
        """Each action once at the start of a game, so that what the toolkit builds on first
        use (the boxes' fonts and pictures, the buffers of a resized window) counts in the
        first minute's memory figure and the growth after it shows what play keeps adding."""
        self.help_box("F1")
        self.help_box("F3")
        self.pause()
        self.resize()
        self.change_focus()
        self.minimise_and_restore()

    def act(self):
        roll = self.rng.random()
        if roll < 0.60:
            self.steer()
        elif roll < 0.72:
            self.pause()
        elif roll < 0.80:
            self.change_focus()
        elif roll < 0.88:
            self.minimise_and_restore()
        elif roll < 0.94:
            self.resize()
        elif roll < 0.97:
            self.help_box("F1")
        else:
            self.help_box("F3")

    def steer(self):
        key = self.rng.choice(ARROWS)
        if self.rng.random() < 0.2 and self.held:
            # A second arrow held with the first, as a hurried player does.
            self.x("keydown", key)
            self.held.add(key)
        else:
            self.release_keys()
            self.x("keydown", key)
            self.held.add(key)
        self.count("arrow")
        self.sleep(self.rng.uniform(0.1, 1.5))
        if self.rng.random() < 0.3:
            self.release_keys()

    def pause(self):
        self.release_keys()
        self.press("p")
        self.count("pause")
        self.sleep(self.rng.uniform(0.5, 4.0))
        # Resumed by P again or, as the game allows, by any other key.
        self.press(self.rng.choice(["p", "p", "Return", "space", "a"]))

    def change_focus(self):
        """The keyboard focus goes to another window for a moment, a key possibly held."""
        if self.rng.random() < 0.5:
            self.steer_without_release()
        other = self.d.other_window
        ox, oy, ow, oh = (int(v) for v in self.other_geometry())
        self.x("mousemove", str(ox + ow // 2), str(oy + oh // 2))
        self.x("windowfocus", "--sync", other)
        self.count("focus")
        self.sleep(self.rng.uniform(0.5, 3.0))
        self.release_keys()  # released while another window has the keyboard
        self.focus_game()

    def steer_without_release(self):
        key = self.rng.choice(ARROWS)
        self.x("keydown", key)
        self.held.add(key)

    def other_geometry(self):
        out = self.x("getwindowgeometry", "--shell", self.d.other_window)
        values = dict(line.split("=", 1) for line in out.split())
        return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]

    def in_held_moment(self):
        """Whether the game may be inside a cue it waits for, pumping no events.

        The start cue (3.4 s) follows the start of every game, life and level, and the caught
        cue (1.7 s) a lost life. A window minimised and restored within such a moment is never
        seen minimised by the program (the toolkit reads the window's state when it gets to the
        events), so the restore check is only made outside them.
        """
        caption = self.caption()
        stage = tuple(part for part in caption.split() if part.isdigit())[:2]  # lives, level
        now = time.monotonic()
        if stage != self.stage:
            self.stage, self.stage_changed = stage, now
        return now - max(self.stage_changed, self.game_start) < 6.0

    def minimise_and_restore(self):
        """Moved off centre, minimised, restored: the game comes back centred, same size.
        (Only a window manager minimises: on a bare X server the player steers instead.)"""
        if self.in_held_moment() or not self.d.managed:
            self.steer()
            return
        self.release_keys()
        place = self.maze_geometry()
        self.x("windowmove", self.window, str(self.rng.randint(0, 200)),
               str(self.rng.randint(0, 150)))
        self.sleep(0.3)
        self.x("windowminimize", "--sync", self.window)
        self.wait_for(lambda: self.wm_state() == "Iconic", 10, "the window to be minimised")
        self.count("minimise")
        # Longer than the short cues (ghost eaten, extra life) that may hold the game meanwhile.
        self.sleep(self.rng.uniform(1.5, 4.0))
        self.x("windowmap", "--sync", self.window)
        self.wait_for(lambda: self.wm_state() == "Normal", 10, "the window to be restored")
        self.wait_for(lambda: self.frame_geometry() == place, 10,
                      f"the restored window to be centred again at {place}")
        self.focus_game()

    def resize(self):
        """Dragged to another size: the window springs back to the maze's size at once."""
        size = self.maze_geometry()[2:]
        w = max(200, size[0] + self.rng.randint(-300, 200))
        h = max(150, size[1] + self.rng.randint(-250, 150))
        self.x("windowsize", self.window, str(w), str(h))
        self.count("resize")
        self.wait_for(lambda: self.frame_geometry() == self.maze_geometry(), 10,
                      "the window to spring back to the maze's size")

    def help_box(self, key):
        """F1 (help) or F3 (top 10) opens a box that holds the game until it is closed."""
        self.release_keys()
        self.press(key)
        self.wait_for(self.any_box, 10, f"a box after {key}", box_ends_game=False)
        self.count(key)
        self.sleep_in_box(self.rng.uniform(0.2, 1.0))
        self.close_boxes()
        self.focus_game()

    def any_box(self):
        return self.d.find_box("Zibo") or self.d.find_box("Top 10 Scores")

    def sleep_in_box(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.sample()
            self.check_alive()
            time.sleep(0.1)

    def close_boxes(self):
        """Closes boxes with Return until none is left (a game that just ended may open more)."""
        deadline = time.monotonic() + 20
        tries = {}
        while time.monotonic() < deadline:
            self.check_alive()
            box = self.any_box()
            if not box:
                return
            tries[box] = tries.get(box, 0) + 1
            if self.focus_box(box, tries[box]):
                self.press("Return")
            time.sleep(0.3)
        raise AssertionError("a box does not close")

    def focus_box(self, box, tries):
        """Gives a box the keyboard for its tries-th answer. Once in a long while a box keeps
        taking no keys although it has the keyboard focus. As a person would, the soak then
        moves the focus to the other window and back (every fourth try), and in the end closes
        the box with its close button (from the tenth try on), which needs no keyboard, and
        returns False."""
        if tries >= 10:
            self.count("box closed by its button")
            harness.send_delete_window(self.d.env["DISPLAY"], int(box))
            return False
        if tries % 4 == 0:
            self.count("box refocused")
            self.x("windowfocus", "--sync", self.d.other_window)
            time.sleep(0.2)
        self.x("windowfocus", "--sync", box)
        if tries <= 3:
            self.note(f"answering the box {self.x('getwindowname', box).strip()!r} "
                      f"(keyboard focus on {self.x('getwindowfocus').strip()}, box {box})")
        return True

    def still_moving(self):
        """The ghosts move in every frame: two looks a moment apart differ."""
        x, y, w, h = self.frame_geometry()
        first = self.d.grab("root").region(x, y, w, h)

        def moved():
            time.sleep(harness.LOOK_GAP)
            return self.d.grab("root").region(x, y, w, h) != first
        # The start cue after a lost life holds the game for a few seconds.
        self.wait_for(moved, 10, "the ghosts to move (the game looks frozen)")

    def finish_game(self):
        """Answers the end-of-game boxes (the name, the table) until the program ends."""
        self.release_keys()
        deadline = time.monotonic() + 60
        tries = {}
        while self.alive() and time.monotonic() < deadline:
            box = self.end_of_game_box()
            if box:
                tries[box] = tries.get(box, 0) + 1
                if self.focus_box(box, tries[box]):
                    if self.d.find_box("Zibo") == box:
                        self.x("type", "--delay", "30", "Soak")
                    self.press("Return")
                    self.count("end-of-game key")
                time.sleep(0.5)
            else:
                time.sleep(0.2)
        return self.d.wait_exit(20)

    def quit_game(self):
        """Ends the game with Escape. A game whose last life was lost just before (its name box
        comes up, and Escape goes to the game window behind it) is finished as a game that ends
        by itself. Returns the exit status and how the game ended."""
        self.release_keys()
        self.focus_game()
        self.press("Escape")
        harness.wait_for(lambda: not self.alive() or self.end_of_game_box(), 20,
                         "the program to end after Escape")
        if self.alive():
            self.note("the game ended by itself as Escape was pressed")
            return self.finish_game(), "lives out"
        return self.d.wait_exit(20), "Escape"


# The soak's parts: the first beside busy processes under twm (which minimises and restores),
# the rest on a bare X server, where no window manager frames, places or focuses the window.
PARTS = (("twm", 2, 0.6), (None, 0, 0.4))


def play(program, minutes, seed):
    rng = random.Random(seed)
    runs = []
    played = 0.0
    for wm, busy, share in PARTS:
        target = played + minutes * 60.0 * share
        where = (f"under {wm}" if wm else "on a bare X server") + (
            f", beside {busy} busy processes" if busy else "")
        print(f"soak: {minutes * share:.1f} minutes {where}", flush=True)
        played = play_part(program, rng, runs, played, target, wm, busy)
    return runs, played


def play_part(program, rng, runs, played, target, wm, busy):
    """Games until the played time reaches the target; each run's record goes to runs."""
    with harness.Display(busy=busy) as d:
        quiet = dict(d.env, LANG="C", LC_ALL="C")
        d.managed = wm is not None
        manager = None
        if wm is not None:
            manager = subprocess.Popen(["twm", "-f", os.path.join(HERE, "twmrc")], env=quiet,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        other = subprocess.Popen(["xmessage", "-geometry", "+20+20", "another window"],
                                 env=quiet, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        try:
            d.other_window = d.wait_for(lambda: (d.run(
                "xdotool", "search", "--onlyvisible", "--class", "xmessage",
                check=False).stdout.split() or [None])[0], 20, "the other window")
            run = None
            while played < target:
                run = Run(d, rng, log=None)
                run.start(program, large=rng.random() < 0.5)
                ended_by_game = False
                last_check = time.monotonic()
                try:
                    run.warm_up()
                    while time.monotonic() - run.game_start + played < target:
                        run.act()
                        if time.monotonic() - last_check > 15:
                            run.still_moving()
                            last_check = time.monotonic()
                except Ended:
                    ended_by_game = True
                run.sample(force=True)
                length = time.monotonic() - run.game_start
                if ended_by_game:
                    status = run.finish_game()
                    how = "lives out"
                else:
                    status, how = run.quit_game()
                played += length
                record = summarise(run, length, how, status)
                runs.append(record)
                print(format_run(len(runs), record), flush=True)
                assert status == 0, f"run {len(runs)} ended with status {status}"
                d.program = None
        except Exception:
            report_failure(d, run)
            raise
        finally:
            for process in (other, manager):
                if process is None:
                    continue
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()  # twm sometimes takes no notice of SIGTERM
                    process.wait()
    return played


def report_failure(d, run):
    """What the failing run looked like, before its folder goes: its latest actions, the
    program's output, the windows on the screen, a screenshot and where each of the program's
    threads stands."""
    if run is not None:
        print("the latest actions:\n" + "\n".join(run.trace), flush=True)
    print("the program's output:\n" + d.output(), flush=True)
    windows = d.run("xdotool", "search", "--onlyvisible", "--name", ".", check=False).stdout
    for window in windows.split():
        name = d.run("xdotool", "getwindowname", window, check=False).stdout.strip()
        state = d.run("xprop", "-id", window, "WM_STATE", check=False).stdout.strip()
        print(f"window {window}: {name!r} {state}", flush=True)
    d.screenshot("soak_failure")
    print("screenshot (kept with ZIBO_KEEP=1): " + os.path.join(d.shots, "soak_failure.png"),
          flush=True)
    if d.program is not None and d.program.poll() is None and shutil.which("gdb"):
        stacks = subprocess.run(
            ["gdb", "-p", str(d.program.pid), "-batch", "-ex", "thread apply all bt 30"],
            capture_output=True, text=True, timeout=120, check=False)
        print("the program's threads:\n" + stacks.stdout[-20000:], flush=True)


def summarise(run, length, how, status):
    samples = run.samples
    at_minute = next((kb for t, kb in samples if t >= FIRST_MINUTE), None)
    return {
        "length": length,
        "how": how,
        "status": status,
        "first": samples[0][1] if samples else None,
        "minute": at_minute,
        "end": samples[-1][1] if samples else None,
        "peak": max((kb for _, kb in samples), default=None),
        "actions": dict(run.actions),
    }


def format_run(number, r):
    growth = "" if r["minute"] is None else f", growth {(r['end'] - r['minute']) / 1024:+.1f} MB"
    minute = "-" if r["minute"] is None else f"{r['minute'] / 1024:.1f} MB"
    actions = ", ".join(f"{k} {v}" for k, v in sorted(r["actions"].items()))
    return (f"run {number}: {r['length']:.0f} s, ended by {r['how']}, status {r['status']}; "
            f"VmRSS at start {r['first'] / 1024:.1f} MB, at 1 min {minute}, "
            f"at end {r['end'] / 1024:.1f} MB{growth}; {actions}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program")
    parser.add_argument("--minutes", type=float, default=10.5,
                        help="total length of the games played (default 10.5)")
    parser.add_argument("--seed", type=int, default=None)
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else int(time.time())
    print(f"soak: {args.minutes} minutes of play, seed {seed}", flush=True)
    failures = []
    try:
        runs, played = play(os.path.abspath(args.program), args.minutes, seed)
    except Exception as error:  # noqa: BLE001 - reported below and counted as a failure
        import traceback
        traceback.print_exc()
        print(f"FAIL soak (seed {seed}): {error}")
        print("0 passed, 1 failed")
        sys.exit(1)
    for number, r in enumerate(runs, 1):
        if r["minute"] is not None and r["end"] - r["minute"] >= GROWTH_LIMIT_KB:
            failures.append(f"run {number} grew by {(r['end'] - r['minute']) / 1024:.1f} MB "
                            "after its first minute")
    print(f"soak: {played / 60:.1f} minutes of play in {len(runs)} runs")
    for failure in failures:
        print("FAIL", failure)
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
