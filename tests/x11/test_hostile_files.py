"""Hostile and unlucky files against the real program in a real X window: stores that are no
files or cannot be written, serialised values in the store, two programs sharing one store,
odd program folders, and sound files that are no sounds. Every run must keep working, end with
status 0 and lose nothing it should keep.

The games that must end with a score are played in parallel, one program each, from a program
folder without cue files (so that no cue holds them): a short press sets the player off to eat
a few pellets, and the ghosts then catch the player three times.
"""

import functools
import os
import re
import shutil
import stat
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402

GREY = harness.PANEL_GREY
NOBODY = 65534
START_CUE_SECONDS = harness.START_CUE_SECONDS
NAME_PROMPT_TITLE = "Zibo"
TABLE_TITLE = "Top 10 Scores"


def program_folder(program, folder, cues=True, music=True):
    """Makes folder (bytes) a program folder of its own: the executable with its sound module,
    the cues and the music. Returns the executable's path."""
    source = os.path.dirname(os.path.abspath(program)).encode()
    os.makedirs(os.path.join(folder, b"Support"), exist_ok=True)
    shutil.copy2(program, os.path.join(folder, b"zibo"))
    names = [b"libzibo_sdl.so"] + ([b"Data%d.dat" % n for n in range(1, 6)] if cues else []) + \
        ([os.path.join(b"Support", f) for f in os.listdir(os.path.join(source, b"Support"))]
         if music else [])
    for name in names:
        shutil.copy2(os.path.join(source, name), os.path.join(folder, name))
    for path in (folder, os.path.join(folder, b"Support")):
        os.chmod(path, 0o755)
    return os.path.join(folder, b"zibo")


def write_wav(path, rate, frames, data_bytes=None, file_bytes=None):
    """A 16-bit mono PCM WAV file whose header claims data_bytes of data (sparse up to
    file_bytes)."""
    data = bytes(2 * frames)
    size = len(data) if data_bytes is None else data_bytes
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + size) + b"WAVEfmt " +
                struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16) +
                b"data" + struct.pack("<I", size) + data)
    if file_bytes:
        os.truncate(path, file_bytes)


class Run:
    """One run of the program on the display: its log, and its windows found by its pid."""

    def __init__(self, d, exe, name, config=None, user=None):
        self.d = d
        self.name = name
        env = dict(d.env)
        if config is not None:
            env["XDG_CONFIG_HOME"] = config
        kwargs = {}
        if user is not None:
            own = os.path.join(d.tmp, "home-" + name)
            os.makedirs(own, mode=0o700)
            os.chown(own, user, user)
            env.update({"HOME": own, "XDG_RUNTIME_DIR": own})
            kwargs = dict(user=user, group=user, extra_groups=[])
        self.log_path = os.path.join(d.tmp, name + ".log")
        with open(self.log_path, "w") as log:
            self.proc = subprocess.Popen([exe], env=env, stdout=log, stderr=log, cwd="/",
                                         **kwargs)
        self.window = self.wait_for(lambda: self.window_named(lambda t: t.startswith("Zibo ")),
                                    20, "its window")

    def output(self):
        with open(self.log_path, errors="replace") as f:
            return f.read()

    def check_running(self, what):
        if self.proc.poll() is not None:
            raise AssertionError(f"{self.name} ended (status {self.proc.returncode}) while "
                                 f"waiting for {what}; it said:\n{self.output()[-3000:]}")

    def wait_for(self, probe, seconds, what):
        return harness.wait_for(probe, seconds, f"{what} ({self.name})",
                                ended=self.check_running)

    def windows(self):
        ids = self.d.run("xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid),
                         check=False).stdout.split()
        return {w: self.d.run("xdotool", "getwindowname", w, check=False).stdout.rstrip("\n")
                for w in ids}

    def window_named(self, matches):
        return next((w for w, title in self.windows().items() if matches(title)), None)

    def box(self, title):
        return self.window_named(lambda t: t == title)

    def caption(self):
        return self.d.run("xdotool", "getwindowname", self.window, check=False).stdout.strip()

    def score(self):
        return harness.score(self.caption())

    def focus(self, window=None):
        self.d.run("xdotool", "windowfocus", "--sync", window or self.window, check=False)

    def start_game(self):
        self.focus()
        self.d.key("alt+s")
        self.wait_for(lambda: "Lives: 3" in self.caption(), 10, "the game to start")

    def set_off(self):
        """A short press: the player runs on to the next wall, eating the pellets on its way."""
        self.focus()
        self.d.key_down("Left")
        time.sleep(0.3)
        self.d.key_up("Left")

    def answer(self, box, keys):
        self.focus(box)
        if keys:
            self.d.run("xdotool", "type", "--delay", "30", keys)
        self.d.key("Return")

    def close_box(self, title, by_button=False):
        box = self.wait_for(lambda: self.box(title), 30, f"the box {title!r}")
        if by_button:
            harness.send_delete_window(self.d.env["DISPLAY"], int(box))
        else:
            self.answer(box, "")
        self.wait_for(lambda: not self.box(title) or None, 10, f"the box {title!r} to close")

    def shoot(self, window, name):
        """A picture of one window, once drawn, kept as NAME.png (see Display.keep)."""
        self.d.keep(self.d.wait_held(10, f"{name} drawn", window=window), name)

    def show_table(self):
        """F3 during the game: the table's box opens and closes again."""
        self.focus()
        self.d.key("F3")
        self.shoot(self.wait_for(lambda: self.box(TABLE_TITLE), 30, "the table"),
                   f"hostile_{self.name}_f3")
        self.close_box(TABLE_TITLE)

    def record(self, name, shot, close_table_by_button=False):
        """Answers the name box with the name and closes the table; the program then ends."""
        box = self.wait_for(lambda: self.box(NAME_PROMPT_TITLE), 240, "the name box")
        self.answer(box, name)
        table = self.wait_for(lambda: self.box(TABLE_TITLE), 30, "the table after the name")
        self.shoot(table, shot)
        if close_table_by_button:
            harness.send_delete_window(self.d.env["DISPLAY"], int(table))
        else:
            self.answer(table, "")
        return self.wait_exit()

    def wait_exit(self, seconds=20):
        try:
            return self.proc.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{self.name} did not end; it said:\n{self.output()[-3000:]}")

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


def store_entries(text):
    """{entry: (score, name)} of a store's text, as far as plain values go."""
    scores = dict(re.findall(r"^Score%20(\d+)=(.*)$", text, re.M))
    names = dict(re.findall(r"^Name%20(\d+)=(.*)$", text, re.M))
    return {int(k): (scores.get(k), names.get(k)) for k in set(scores) | set(names)}


def nested_variant(depth):
    """The escaped text of a serialised list nested depth times (the crash of old)."""
    return "@Variant(" + "\\0\\0\\0\\t\\0\\0\\0\\x1" * depth + "\\0\\0\\0\\t\\0\\0\\0\\0)"


NESTED = nested_variant(20000)
NESTED_UNIT = "\\0\\0\\0\\t\\0\\0\\0\\x1"
OTHER_SECTION = "[Other%20Tool]\nGeometry=@ByteArray(\\x1\\xd9)\nNested=" + NESTED + "\n"


def test_hostile_stores_at_the_end_of_a_game_with_a_score(program):
    with harness.Display() as d:
        runs = []
        try:
            exe = program_folder(program, os.path.join(d.tmp, "program").encode(), cues=False,
                                 music=False)
            os.chmod(d.tmp, 0o755)  # for the run as an unprivileged user

            def config(name, store_text=None):
                home = os.path.join(d.tmp, "config-" + name)
                os.makedirs(os.path.join(home, "Zibo"))
                if store_text is not None:
                    with open(os.path.join(home, "Zibo", "Zibo.conf"), "w") as f:
                        f.write(store_text)
                return home, os.path.join(home, "Zibo", "Zibo.conf")

            seeded = "[Top%20Scores]\nScore%201=1000000\n[Top%20Names]\nName%201=Seed\n"
            homes = {
                "lock_folder": config("lock_folder", seeded),
                "store_pipe": config("store_pipe"),
                "nested_used": config("nested_used", seeded.replace("=Seed", "=" + NESTED)),
                "nested_unused": config("nested_unused", OTHER_SECTION + "\n" + seeded),
                "read_only": config("read_only", seeded),
                "shared": config("shared"),
            }
            os.mkdir(homes["lock_folder"][1] + ".lock")
            os.mkfifo(homes["store_pipe"][1])
            user = None
            if os.geteuid() == 0:  # the superuser writes a read-only file all the same
                user = NOBODY
                for path in (homes["read_only"][0], os.path.dirname(homes["read_only"][1]),
                             homes["read_only"][1]):
                    os.chown(path, NOBODY, NOBODY)
            os.chmod(homes["read_only"][1], 0o444)
            os.chmod(os.path.dirname(homes["read_only"][1]), 0o555)
            before = {k: open(v[1], "rb").read() for k, v in homes.items()
                      if os.path.isfile(v[1])}

            named = {}
            for name in ["lock_folder", "store_pipe", "nested_used", "nested_unused",
                         "read_only", "shared_a", "shared_b"]:
                home = homes["shared" if name.startswith("shared") else name][0]
                run = Run(d, exe, name, home, user if name == "read_only" else None)
                runs.append(run)
                named[name] = run
                run.start_game()
                run.set_off()
            # The table in the middle of a game, serialised values and all (F3).
            for name in ("nested_used", "nested_unused"):
                named[name].show_table()

            # Every game ends with a score, and offers it a place.
            for run in runs:
                run.wait_for(lambda r=run: r.box(NAME_PROMPT_TITLE), 240, "the name box")
                assert run.score() > 0, run.caption()
            scores = {name: run.score() for name, run in named.items()}

            # Two programs sharing one store: B records while A's name box is open, then A.
            assert named["shared_b"].record("Bobby", "hostile_shared_b_table") == 0
            assert named["shared_a"].record("Ann", "hostile_shared_a_table") == 0
            text = open(homes["shared"][1]).read()
            entries = store_entries(text)
            assert {(str(scores["shared_a"]), "Ann"), (str(scores["shared_b"]), "Bobby")} <= \
                set(entries.values()), text

            # The lock is a folder: the save gives up at once and says so; the close button of
            # the table's box ends the program as ever.
            run = named["lock_folder"]
            assert run.record("Lou", "hostile_lock_folder_table", True) == 0
            store = homes["lock_folder"][1]
            assert open(store, "rb").read() == before["lock_folder"]
            assert (f"could not be saved to {store}: its lock file {store}.lock is not a "
                    "regular file") in run.output(), run.output()

            # The store is a pipe: read as empty, not saved, and still a pipe.
            run = named["store_pipe"]
            assert run.record("Pip", "hostile_store_pipe_table") == 0
            store = homes["store_pipe"][1]
            assert stat.S_ISFIFO(os.stat(store).st_mode)
            assert f"could not be saved to {store}: it is not a regular file" in run.output()

            # Serialised values are only text: the save keeps them, in the table and beside.
            run = named["nested_used"]
            assert run.record("Nel", "hostile_nested_used_table") == 0
            text = open(homes["nested_used"][1]).read()
            assert store_entries(text)[2] == (str(scores["nested_used"]), "Nel"), text[-300:]
            assert re.search(r"^Name%201=@@Variant\(", text, re.M)
            assert text.count(NESTED_UNIT) == 20000
            run = named["nested_unused"]
            assert run.record("Una", "hostile_nested_unused_table") == 0
            text = open(homes["nested_unused"][1]).read()
            assert text.startswith(OTHER_SECTION), text[:200]
            assert store_entries(text)[2] == (str(scores["nested_unused"]), "Una")

            # A read-only store is left as it was, and the game says why on standard error.
            run = named["read_only"]
            assert run.record("Rob", "hostile_read_only_table") == 0
            store = homes["read_only"][1]
            assert open(store, "rb").read() == before["read_only"]
            assert f"could not be saved to {store}: " in run.output(), run.output()
            assert "Permission denied" in run.output(), run.output()
        finally:
            for run in runs:
                run.kill()


def game_is_held(run, seconds):
    """Whether the playfield, once drawn, stands still for the given time (as a waiting cue
    holds it)."""
    look = functools.partial(run.d.client_shot, run.window)
    run.wait_for(lambda: harness.maze_drawn(look()), 10, "the maze")
    return harness.standing_still(lambda: look().pixels, seconds)


def wait_moving(run, seconds, what):
    """Waits until the playfield, once drawn, changes: the ghosts move."""
    look = functools.partial(run.d.client_shot, run.window)
    run.wait_for(lambda: harness.maze_drawn(look()), 10, "the maze")
    run.wait_for(lambda: harness.moving(lambda: look().pixels), seconds, what)


def open_files(pid):
    """The paths (bytes) of the files the process holds open."""
    paths = set()
    for fd in os.listdir(f"/proc/{pid}/fd"):
        try:
            paths.add(os.readlink(os.path.join(f"/proc/{pid}/fd", fd).encode()))
        except OSError:
            pass  # closed while we looked
    return paths


def test_program_folders_of_any_name(program):
    # Each name, the program's folder; a backslash's decoy is where the folder would be if
    # the backslash were taken for a separator.
    names = [b"with blank", b"back\\slash", b"\xff\xfe not UTF-8", b"-dash"]
    with harness.Display() as d:
        for i, name in enumerate(names):
            base = os.path.join(d.tmp.encode(), b"folders%d" % i)
            folder = os.path.join(base, name)
            exe = program_folder(program, folder)
            if b"\\" in name:
                decoy = os.path.join(base, name.replace(b"\\", b"/"))
                os.makedirs(os.path.join(decoy, b"Support"))
                shutil.copy2(os.path.join(folder, b"Support", b"1.mp3"),
                             os.path.join(decoy, b"Support", b"intro.mp3"))
                shutil.copy2(os.path.join(folder, b"Data2.dat"), os.path.join(decoy, b"Data1.dat"))
            run = Run(d, exe, f"folder{i}")
            try:
                # The introductory track plays from the program's own folder.
                intro = os.path.join(folder, b"Support", b"intro.mp3")
                run.wait_for(lambda: intro in open_files(run.proc.pid), 10,
                             f"{intro!r} to be played")
                # The start cue, read from there too, holds the game for its length.
                run.start_game()
                assert game_is_held(run, 1.0), f"the start cue did not hold the game ({name!r})"
                wait_moving(run, START_CUE_SECONDS + 5, "the game to go on after the start cue")
                run.focus()
                d.key("Escape")
                assert run.wait_exit() == 0
            finally:
                run.kill()


def test_sound_files_that_are_no_sounds(program):
    one_gigabyte = 1 << 30
    cases = [
        # (what, file, make it, what is checked)
        ("a pipe as the introductory track", b"Support/intro.mp3", os.mkfifo, "panel"),
        ("a pipe as the start cue", b"Data1.dat", os.mkfifo, "start"),
        ("a WAV at 1 Hz as the start cue", b"Data1.dat",
         lambda p: write_wav(p, 1, 1800), "start"),
        ("a WAV of 1 GB as the start cue", b"Data1.dat",
         lambda p: write_wav(p, 22050, 100, one_gigabyte - 44, one_gigabyte), "start"),
        ("a pipe as the pellet cue", b"Data2.dat", os.mkfifo, "pellets"),
        ("a WAV of 1 GB as the pellet cue", b"Data2.dat",
         lambda p: write_wav(p, 22050, 100, one_gigabyte - 44, one_gigabyte), "pellets"),
    ]
    with harness.Display() as d:
        for i, (what, file, make, check) in enumerate(cases):
            folder = os.path.join(d.tmp.encode(), b"sounds%d" % i)
            exe = program_folder(program, folder)
            os.remove(os.path.join(folder, file))
            make(os.path.join(folder, file))
            started = time.monotonic()
            run = Run(d, exe, f"sounds{i}")
            try:
                if check == "panel":
                    assert time.monotonic() - started < 10 * harness.slowness(), what
                    d.window = run.window
                    d.wait_painted(4, 4, GREY)
                    run.start_game()
                    wait_moving(run, START_CUE_SECONDS + 5, f"the game to run ({what})")
                    d.close_window()
                elif check == "start":
                    # Not played, so not waited for: the game runs without the pause a cue
                    # would make. A cue that played at all would hold it for its 15 s; a
                    # sanitizer build may take seconds to load the sound before the first frame,
                    # so the wait stops short of those 15 s.
                    run.start_game()
                    wait_moving(run, 12, f"the game to run at once ({what})")
                    # And the close button ends the program.
                    harness.send_delete_window(d.env["DISPLAY"], int(run.window))
                else:
                    run.start_game()
                    d.wait_start_cue_over(window=run.window)
                    run.focus()
                    d.key_down("Left")
                    # Pellets are eaten at the pace of the frames, some ten a second.
                    start = time.monotonic()
                    run.wait_for(lambda: run.score() >= 30, 3, f"three pellets ({what})")
                    d.key_up("Left")
                    print(f"  {what}: three pellets in {time.monotonic() - start:.1f} s",
                          flush=True)
                    run.focus()
                    d.key("Escape")
                assert run.wait_exit() == 0, what
            finally:
                d.key_up("Left")
                run.kill()


if __name__ == "__main__":
    harness.run_checks([test_hostile_stores_at_the_end_of_a_game_with_a_score,
                        test_program_folders_of_any_name,
                        test_sound_files_that_are_no_sounds])
