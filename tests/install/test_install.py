"""The installed game: `cmake --install` into a temporary prefix, and the Debian package.

Each check looks at the installed files, then starts the game the way a user would (the desktop
entry's command on the PATH, from an unrelated working directory) in a real X window, waits for
the window and closes it: the program must end with status 0.

Usage: test_install.py BUILD_DIR
"""

import os
import shutil
import stat
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "x11"))
import harness  # noqa: E402

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def run(*args, **kwargs):
    result = subprocess.run(args, capture_output=True, text=True, timeout=300, **kwargs)
    if result.returncode != 0:
        raise AssertionError(f"{' '.join(args)} failed ({result.returncode}):\n"
                             f"{result.stdout}\n{result.stderr}")
    return result.stdout


def read_png(path):
    """Width, height and RGBA rows of a PNG written without row filters (as ours are)."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path + " is not a PNG"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert (depth, colour, interlace) == (8, 6, 0), (path, header)
    raw = zlib.decompress(idat)
    stride = 1 + width * 4
    rows = []
    for y in range(height):
        line = raw[y * stride:(y + 1) * stride]
        assert line[0] == 0, f"{path}: row {y} uses a filter"
        rows.append(line[1:])
    return width, height, rows


def desktop_entry(path):
    """The keys of a .desktop file's [Desktop Entry] group."""
    keys, group = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                keys[key] = value
    return keys


def program_folder(tree):
    """The one folder under TREE holding the real executable (zibo/zibo)."""
    found = [dirpath for dirpath, _, files in os.walk(tree)
             if os.path.basename(dirpath) == "zibo" and "zibo" in files]
    assert len(found) == 1, f"program folders under {tree}: {found}"
    return found[0]


def check_tree(prefix):
    """Everything a user needs is in place under PREFIX; returns the program folder."""
    launcher = os.path.join(prefix, "bin", "zibo")
    assert os.path.isfile(launcher), "no launcher " + launcher
    assert os.stat(launcher).st_mode & stat.S_IXOTH, "launcher not executable"

    folder = program_folder(prefix)
    executable = os.path.join(folder, "zibo")
    with open(executable, "rb") as f:
        assert f.read(4) == b"\x7fELF", executable + " is not a program"
    assert os.stat(executable).st_mode & stat.S_IXOTH, "program not executable"
    # The cues and the music, byte for byte as in the source tree.
    for sub in ("", "Support"):
        source = os.path.join(ROOT, "data", sub)
        wanted = sorted(n for n in os.listdir(source) if n.endswith((".dat", ".mp3")))
        assert wanted, "no data files in " + source
        for name in wanted:
            installed = os.path.join(folder, sub, name)
            assert os.path.isfile(installed), "missing " + installed
            with open(installed, "rb") as a, open(os.path.join(source, name), "rb") as b:
                assert a.read() == b.read(), installed + " differs from the source"

    entry_path = os.path.join(prefix, "share", "applications", "zibo.desktop")
    entry = desktop_entry(entry_path)
    assert entry.get("Type") == "Application", entry
    assert entry.get("Name") == harness.TITLE, entry
    assert entry.get("Exec") == "zibo", entry
    assert entry.get("Icon") == "zibo", entry
    assert "Game" in entry.get("Categories", "").split(";"), entry
    validate = shutil.which("desktop-file-validate")
    if validate:
        out = run(validate, entry_path)
        assert out.strip() == "", out
    else:
        print("note: desktop-file-validate not found; the entry was only read", flush=True)

    window_icon = harness.read_xpm(os.path.join(ROOT, "assets", "icon.xpm"))
    for size in ICON_SIZES:
        path = os.path.join(prefix, "share", "icons", "hicolor", f"{size}x{size}", "apps",
                            "zibo.png")
        assert os.path.isfile(path), "missing " + path
        width, height, rows = read_png(path)
        assert (width, height) == (size, size), (path, width, height)
        opaque = sum(1 for row in rows for i in range(3, len(row), 4) if row[i] > 128)
        reddish = sum(1 for row in rows for i in range(0, len(row), 4)
                      if row[i + 3] > 128 and row[i] > 2 * max(row[i + 1], row[i + 2]))
        # A red note on a see-through ground, not an empty or a filled square.
        assert size * size // 8 < opaque < size * size * 3 // 4, (path, opaque)
        assert reddish > opaque * 3 // 4, (path, reddish, opaque)
        if size == 16:
            for y in range(16):
                for x in range(16):
                    pixel = tuple(rows[y][x * 4:x * 4 + 4])
                    if pixel[3] == 0:
                        assert window_icon[y][x] == (255, 255, 255), (x, y)  # None in the XPM
                    else:
                        assert pixel[:3] == window_icon[y][x], (x, y, pixel, window_icon[y][x])
    return folder


def open_files(pid):
    names = []
    fd_dir = f"/proc/{pid}/fd"
    try:
        for fd in os.listdir(fd_dir):
            try:
                names.append(os.readlink(os.path.join(fd_dir, fd)))
            except OSError:
                pass
    except OSError:
        pass
    return names


def start_and_close(command, folder, extra_env):
    """Starts COMMAND from an empty working directory, waits for the window, closes it."""
    try:
        start_and_close_once(command, folder, extra_env)
    except AssertionError as failure:
        # Another X server of this machine ending just as ours starts can take our display
        # from under us; that says nothing about the game, so it gets one more try.
        if "could not connect to display" not in str(failure):
            raise
        print("note: the X server went away at start; trying once more", flush=True)
        start_and_close_once(command, folder, extra_env)


def start_and_close_once(command, folder, extra_env):
    with harness.Display() as d:
        elsewhere = tempfile.mkdtemp(dir=d.tmp, prefix="elsewhere-")
        env = dict(d.env)
        env.update(extra_env)
        log_path = os.path.join(d.tmp, "program.log")
        with open(log_path, "w") as log:
            d.program = subprocess.Popen([command], env=env, cwd=elsewhere, stdout=log,
                                         stderr=subprocess.STDOUT)
        try:
            d.window = d.wait_for(d.find_window, 20, "the game window")
            assert d.caption() == harness.TITLE, d.caption()
            # The launcher replaced itself with the game, which plays the introduction from
            # its own folder, wherever it was started from.
            intro = os.path.realpath(os.path.join(folder, "Support", "intro.mp3"))
            d.wait_for(lambda: intro in open_files(d.program.pid), 10,
                       "the game to open " + intro)
            d.screenshot("installed_panel")
            d.close_window()
            status = d.wait_exit()
            assert status == 0, f"exit status {status}"
        except AssertionError as failure:
            with open(log_path) as f:
                raise AssertionError(f"{failure}\nthe program's output:\n{f.read()}") from None


def test_cmake_install_into_a_prefix(build):
    tmp = tempfile.mkdtemp(prefix="zibo-install-")
    try:
        prefix = os.path.join(tmp, "prefix")
        run("cmake", "--install", build, "--prefix", prefix)
        folder = check_tree(prefix)
        # The desktop entry's command, found on the PATH like a desktop does.
        entry = desktop_entry(os.path.join(prefix, "share", "applications", "zibo.desktop"))
        path = os.path.join(prefix, "bin") + os.pathsep + os.environ.get("PATH", "")
        start_and_close(entry["Exec"], folder, {"PATH": path})
        # Uninstalling removes every installed file and the program folder.
        run("cmake", "-DMANIFEST=" + os.path.join(build, "install_manifest.txt"),
            "-P", os.path.join(ROOT, "packaging", "uninstall.cmake"))
        left = [os.path.join(p, f) for p, _, files in os.walk(prefix) for f in files]
        assert left == [], left
        assert not os.path.exists(folder), folder
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def test_debian_package(build):
    if not (shutil.which("cpack") and shutil.which("dpkg-deb")):
        print("note: cpack or dpkg-deb not found; the package was not built", flush=True)
        return
    tmp = tempfile.mkdtemp(prefix="zibo-deb-")
    try:
        run("cpack", "-G", "DEB", "-B", tmp, "--config", os.path.join(build, "CPackConfig.cmake"))
        debs = [n for n in os.listdir(tmp) if n.endswith(".deb")]
        assert len(debs) == 1, debs
        deb = os.path.join(tmp, debs[0])
        fields = dict(line.split(": ", 1) for line in
                      run("dpkg-deb", "-f", deb, "Package", "Section", "Depends").splitlines())
        assert fields["Package"] == "zibo", fields
        assert fields["Section"] == "games", fields
        for library in ("libqt6widgets6", "libsdl2-mixer"):
            assert library in fields["Depends"], fields
        root = os.path.join(tmp, "root")
        run("dpkg-deb", "-x", deb, root)
        usr = os.path.join(root, "usr")
        folder = check_tree(usr)
        start_and_close(os.path.join(usr, "bin", "zibo"), folder, {})
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    harness.run_checks([test_cmake_install_into_a_prefix, test_debian_package])
