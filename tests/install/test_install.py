"""The installed game: `cmake --install` into a temporary prefix, and the Debian package.

Each check looks at the installed files (the layout Debian uses for a game, the desktop entry,
the AppStream metadata, the manual page, the icons, the copyright and changelog), then starts the
game the way a user would (the desktop entry's command on the PATH, from an unrelated working
directory) in a real X window, waits for the window and closes it: the program must end with
status 0. The package is also checked by lintian and installed into a throwaway root by dpkg.

Usage: test_install.py BUILD_DIR
"""

import gzip
import os
import re
import shutil
import stat
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "x11"))
import harness  # noqa: E402

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
APP_ID = "net.example.Zibo"  # the desktop entry's and the AppStream component's name
LAUNCHER = os.path.join("games", "zibo")
PROGRAM_DIR = os.path.join("lib", "games", "zibo")
DATA_DIR = os.path.join("share", "games", "zibo")
DOC_DIR = os.path.join("share", "doc", "zibo")
DESKTOP_ENTRY = os.path.join("share", "applications", APP_ID + ".desktop")
METAINFO = os.path.join("share", "metainfo", APP_ID + ".metainfo.xml")
MANUAL = os.path.join("share", "man", "man6", "zibo.6.gz")
# Informational lintian tags the package keeps, each with its reason in the README.
LINTIAN_INFO_KEPT = {"hardening-no-bindnow"}
# The sanitizer build leaves out the checked string functions: its own checks replace them.
if os.environ.get("ZIBO_SANITIZE") == "1":
    LINTIAN_INFO_KEPT.add("hardening-no-fortify-functions")


def run(*args, **kwargs):
    result = subprocess.run(args, capture_output=True, text=True, timeout=300, **kwargs)
    if result.returncode != 0:
        raise AssertionError(f"{' '.join(args)} failed ({result.returncode}):\n"
                             f"{result.stdout}\n{result.stderr}")
    return result.stdout


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", path + " is not a PNG"
    return struct.unpack(">II", head[16:24])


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
    launcher = os.path.join(prefix, LAUNCHER)
    assert os.path.isfile(launcher), "no launcher " + launcher
    assert os.stat(launcher).st_mode & stat.S_IXOTH, "launcher not executable"
    assert not os.path.exists(os.path.join(prefix, "bin")), "a game belongs in games/, not bin/"

    folder = program_folder(prefix)
    assert folder == os.path.join(prefix, PROGRAM_DIR), folder
    executable = os.path.join(folder, "zibo")
    with open(executable, "rb") as f:
        assert f.read(4) == b"\x7fELF", executable + " is not a program"
    assert os.stat(executable).st_mode & stat.S_IXOTH, "program not executable"
    # The cues and the music, byte for byte as in the source tree, in share/games/zibo and
    # reached from the program folder through links that stay inside the tree wherever it sits.
    for sub in ("", "Support"):
        source = os.path.join(ROOT, "data", sub)
        wanted = sorted(n for n in os.listdir(source) if n.endswith((".dat", ".mp3")))
        assert wanted, "no data files in " + source
        for name in wanted:
            data = os.path.join(prefix, DATA_DIR, sub, name)
            assert os.path.isfile(data) and not os.path.islink(data), "missing " + data
            with open(data, "rb") as a, open(os.path.join(source, name), "rb") as b:
                assert a.read() == b.read(), data + " differs from the source"
            link = os.path.join(folder, sub, name)
            assert os.path.islink(link), link + " is not a link"
            assert not os.path.isabs(os.readlink(link)), link + " is an absolute link"
            assert os.path.realpath(link) == os.path.realpath(data), (link, os.readlink(link))

    entry_path = os.path.join(prefix, DESKTOP_ENTRY)
    entry = desktop_entry(entry_path)
    assert entry.get("Type") == "Application", entry
    assert entry.get("Name") == harness.TITLE, entry
    assert entry.get("Exec") == os.path.basename(LAUNCHER), entry
    assert entry.get("Icon") == "zibo", entry
    assert "Game" in entry.get("Categories", "").split(";"), entry
    out = run("desktop-file-validate", entry_path)
    assert out.strip() == "", out

    check_metainfo(prefix)
    check_manual(os.path.join(prefix, MANUAL))
    check_docs(prefix)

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


def check_metainfo(prefix):
    """The AppStream metadata validates and agrees with the desktop entry, the launcher, the
    changelog and the screenshots in the source tree."""
    path = os.path.join(prefix, METAINFO)
    out = run("appstreamcli", "validate", "--no-net", "--strict", path)
    assert "Validation was successful" in out, out
    component = ElementTree.parse(path).getroot()
    assert component.get("type") == "desktop-application", component.attrib
    assert component.findtext("id") == APP_ID, component.findtext("id")
    assert component.findtext("name") == harness.TITLE, component.findtext("name")
    launchable = component.find("launchable")
    assert (launchable.get("type"), launchable.text) == ("desktop-id", APP_ID + ".desktop")
    binaries = [b.text for b in component.iter("binary")]
    assert binaries == [os.path.basename(LAUNCHER)], binaries
    releases = [r.get("version") for r in component.iter("release")]
    assert releases and releases[0] == changelog_version(prefix), releases
    # The screenshots are the source tree's pictures, addressed under the home page.
    homepage = [u.text for u in component.iter("url") if u.get("type") == "homepage"]
    assert len(homepage) == 1, homepage
    images = list(component.iter("image"))
    assert len(images) >= 2, images
    for image in images:
        assert image.text.startswith(homepage[0]), image.text
        picture = os.path.join(ROOT, image.text[len(homepage[0]):])
        assert os.path.isfile(picture), f"{image.text}: no {picture} in the source tree"
        size = (int(image.get("width")), int(image.get("height")))
        assert png_size(picture) == size, (picture, png_size(picture), size)


def check_manual(path):
    """The manual page: compressed the reproducible way, and groff renders it without a
    warning."""
    with open(path, "rb") as f:
        head = f.read(10)
    # gzip -9n: no file name (flags 0), no time stamp, best compression (extra flags 2).
    assert head[:4] == b"\x1f\x8b\x08\x00", (path, head)
    assert head[4:8] == b"\x00\x00\x00\x00", (path, "time stamp", head[4:8])
    assert head[8] == 2, (path, "not gzip -9", head[8])
    with gzip.open(path) as f:
        page = f.read()
    with open(os.path.join(ROOT, "packaging", "zibo.6"), "rb") as f:
        assert page == f.read(), path + " differs from packaging/zibo.6"
    result = subprocess.run(["groff", "-ww", "-man", "-Tutf8"], input=page,
                            capture_output=True, timeout=60)
    assert result.returncode == 0 and result.stderr == b"", result.stderr.decode()
    text = re.sub(".\b", "", result.stdout.decode())  # without the bold and underlining
    assert re.search(r"^NAME\n +zibo - ", text, re.M), text[:300]


def changelog_version(prefix):
    with gzip.open(os.path.join(prefix, DOC_DIR, "changelog.gz"), "rt") as f:
        first = f.readline()
    match = re.match(r"zibo \(([^)]+)\) ", first)
    assert match, first
    return match.group(1)


def check_docs(prefix):
    """The copyright file in Debian's machine-readable form, carrying the LICENSE terms."""
    with open(os.path.join(prefix, DOC_DIR, "copyright"), encoding="utf-8") as f:
        copyright_text = f.read()
    assert copyright_text.startswith(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
    assert "\nFiles: *\nCopyright: 2026 the Zibo developers\nLicense: Expat\n" in copyright_text
    with open(os.path.join(ROOT, "LICENSE"), encoding="utf-8") as f:
        licence = f.read()
    assert "Copyright (c) 2026 the Zibo developers" in licence
    terms = licence[licence.index("Permission"):].strip()
    expected = "\n".join(" " + (line or ".") for line in terms.split("\n"))
    assert copyright_text.endswith("\nLicense: Expat\n" + expected + "\n"), copyright_text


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


def start_and_close(command, folder, extra_env, wm_class):
    """Starts COMMAND from an empty working directory, waits for the window, closes it.
    The window's WM_CLASS must hold wm_class, the name a desktop ties it to its entry by."""
    try:
        start_and_close_once(command, folder, extra_env, wm_class)
    except AssertionError as failure:
        # Another X server of this machine ending just as ours starts can take our display
        # from under us; that says nothing about the game, so it gets one more try.
        if "could not connect to display" not in str(failure):
            raise
        print("note: the X server went away at start; trying once more", flush=True)
        start_and_close_once(command, folder, extra_env, wm_class)


def start_and_close_once(command, folder, extra_env, wm_class):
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
            names = re.findall(r'"([^"]*)"', d.run("xprop", "-id", d.window, "WM_CLASS").stdout)
            assert wm_class in names, (wm_class, names)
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
        entry = desktop_entry(os.path.join(prefix, DESKTOP_ENTRY))
        path = os.path.join(prefix, "games") + os.pathsep + os.environ.get("PATH", "")
        start_and_close(entry["Exec"], folder, {"PATH": path}, entry["StartupWMClass"])
        # Uninstalling removes every installed file and the game's own folders.
        run("cmake", "--build", build, "--target", "uninstall")
        left = [os.path.join(p, f) for p, _, files in os.walk(prefix) for f in files]
        assert left == [], left
        for own in (PROGRAM_DIR, DATA_DIR, DOC_DIR):
            assert not os.path.exists(os.path.join(prefix, own)), own
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def installed_version(package):
    result = subprocess.run(["dpkg-query", "-W", "-f=${Status} ${Version}", package],
                            capture_output=True, text=True, timeout=60)
    words = result.stdout.split()
    return words[3] if result.returncode == 0 and words[:3] == ["install", "ok", "installed"] \
        else None


def check_dependencies(depends):
    """Every dependency names a Debian package installed here at a version that satisfies it,
    as apt would need them on a player's machine."""
    for clause in depends.split(","):
        satisfied = []
        for alternative in clause.split("|"):
            match = re.fullmatch(r"\s*([a-z0-9.+-]+)(?::\w+)?\s*(?:\((\S+)\s+(\S+)\))?\s*",
                                 alternative)
            assert match, alternative
            name, relation, version = match.groups()
            have = installed_version(name)
            if have and relation:
                have = subprocess.run(["dpkg", "--compare-versions", have, relation, version],
                                      timeout=60).returncode == 0
            satisfied.append(bool(have))
        assert any(satisfied), "no installed package satisfies " + clause.strip()


def lintian(deb):
    """Lintian's verdict on the package: no error, no warning, and only the informational
    tags the README explains."""
    result = subprocess.run(["lintian", "--display-info", "--no-tag-display-limit", deb],
                            capture_output=True, text=True, timeout=300)
    tags = [line for line in result.stdout.splitlines() if re.match(r"[A-Z]: ", line)]
    bad = [t for t in tags if t[0] in "EW" or
           (t[0] == "I" and t.split()[2] not in LINTIAN_INFO_KEPT)]
    assert not bad, "lintian:\n" + "\n".join(tags) + "\n" + result.stderr
    assert result.returncode == 0, result.stdout + result.stderr


def test_debian_package(build):
    for tool in ("cpack", "dpkg-deb", "dpkg", "lintian", "appstreamcli"):
        assert shutil.which(tool), tool + " not found: run tools/setup.sh"
    tmp = tempfile.mkdtemp(prefix="zibo-deb-")
    try:
        run("cpack", "-G", "DEB", "-B", tmp, "--config", os.path.join(build, "CPackConfig.cmake"))
        debs = [n for n in os.listdir(tmp) if n.endswith(".deb")]
        assert len(debs) == 1, debs
        deb = os.path.join(tmp, debs[0])
        fields = dict(line.split(": ", 1) for line in run(
            "dpkg-deb", "-f", deb, "Package", "Version", "Section", "Depends").splitlines())
        assert fields["Package"] == "zibo", fields
        assert fields["Section"] == "games", fields
        for library in ("libqt6widgets6", "libsdl2-mixer", "qt6-wayland"):
            assert library in fields["Depends"], fields
        check_dependencies(fields["Depends"])
        lintian(deb)

        # Installed for real by dpkg into a throwaway root (its libraries are the host's).
        root = os.path.join(tmp, "root")
        dpkg_dir = os.path.join(root, "var", "lib", "dpkg")
        for sub in ("info", "updates"):
            os.makedirs(os.path.join(dpkg_dir, sub))
        for name in ("status", "available"):
            open(os.path.join(dpkg_dir, name), "w").close()
        dpkg = ("dpkg", "--root=" + root, "--log=/dev/null", "--force-not-root")
        run(*dpkg, "--force-depends", "--install", deb)
        usr = os.path.join(root, "usr")
        folder = check_tree(usr)
        assert changelog_version(usr) == fields["Version"], fields
        # The metadata as a software centre reads it, tied to the installed desktop entry.
        out = run("appstreamcli", "validate-tree", "--no-net", "--strict", root)
        assert "Validation was successful" in out, out
        # Every path of the manual page's files section is in the package.
        with gzip.open(os.path.join(usr, MANUAL), "rt") as f:
            page = f.read()
        for path in set(re.findall(r"/usr/[\w./]+\w/?", page)) - {"/usr/local"}:
            assert os.path.lexists(root + path), "the manual page names " + path
        entry = desktop_entry(os.path.join(usr, DESKTOP_ENTRY))
        start_and_close(os.path.join(usr, LAUNCHER), folder, {}, entry["StartupWMClass"])
        run(*dpkg, "--remove", "zibo")
        assert not os.path.exists(usr), [p for p, _, _ in os.walk(usr)]
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    harness.run_checks([test_cmake_install_into_a_prefix, test_debian_package])
