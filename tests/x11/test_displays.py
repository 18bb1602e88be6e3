"""Displays the game cannot use, and odd ones it can: no display at all, a display that does not
run, an X display of 8-bit colour (which the toolkit cannot paint on) and one of 16 bits.

A display the game cannot use ends the program with status 1 and one sentence that says why and
what to do; 16 bits play."""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402
from harness import START_CAPTION  # noqa: E402


NOT_THERE = "no display was found; start the game from a desktop session"
NOT_RUNNING = "no display could be opened at DISPLAY="
DEPTH = "the display's colour depth of 8 bits is not supported"
DEPTH_GERMAN = "die Farbtiefe des Bildschirms von 8 Bit wird nicht unterstützt"
NOT_THERE_RUSSIAN = "экран не найден; запустите игру из сеанса рабочего стола"
NOT_RUNNING_FRENCH = "impossible d’ouvrir l’écran DISPLAY=:9"

# (what, the depth of the X server the program runs on or None for none, DISPLAY where there
# is no server: unset or one nobody answers to, the player's language, what the program says:
# None where it plays)
CASES = [
    ("no display", None, None, None, NOT_THERE),
    ("a display that does not run", None, "unused", None, NOT_RUNNING),
    # The player's language is read before any display is opened.
    ("no display, in Russian", None, None, "ru_RU.UTF-8", NOT_THERE_RUSSIAN),
    ("a display that does not run, in French", None, "unused", "fr_FR.UTF-8", NOT_RUNNING_FRENCH),
    ("8-bit colour", 8, None, None, DEPTH),
    ("8-bit colour, in German", 8, None, "de_DE.UTF-8", DEPTH_GERMAN),
    ("16-bit colour", 16, None, None, None),
]


def refused(program, env, sentence):
    """The program ends at once with status 1, having said the sentence on one line (the
    toolkit may have said what it found before it)."""
    try:
        result = subprocess.run([program], env=env, capture_output=True, text=True, timeout=30,
                                cwd=env["XDG_RUNTIME_DIR"])
    except subprocess.TimeoutExpired as e:
        raise AssertionError(f"still running after 30 s; it said:\n{e.stderr}") from None
    assert result.returncode == 1, f"status {result.returncode}; it said:\n{result.stderr}"
    ours = [line for line in result.stderr.splitlines() if line.startswith("zibo: ")]
    assert len(ours) == 1 and sentence in ours[0] and ours[0].endswith("."), result.stderr


def close_to(colour, expected, tolerance=8):
    """Colours on a display of fewer bits are the nearest it has."""
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


def plays(d, program):
    """The panel paints, Alt+S starts a game, the ghosts move and Escape ends it with 0."""
    d.start(program)

    def painted():
        x, y, _, _ = d.geometry()
        return close_to(d.screenshot("panel").at(x + 4, y + 4), harness.PANEL_GREY)
    d.wait_for(painted, 10, "the panel")
    d.focus()
    d.key("alt+s")
    d.wait_for(lambda: d.caption() == START_CAPTION, 10, "the game")
    d.wait_start_cue_over()  # the ghosts move
    d.screenshot("game")
    d.key("Escape")
    assert d.wait_exit() == 0, d.output()


def unused_display():
    """A display name that no X server on this machine answers to."""
    for number in range(990, 1000):
        if not any(os.path.exists(path) for path in
                   (f"/tmp/.X11-unix/X{number}", f"/tmp/.X{number}-lock")):
            return f":{number}"
    raise AssertionError("every display from :990 to :999 is taken")


def test_displays(program):
    failures = []
    for what, depth, display, language, sentence in CASES:
        try:
            if depth is None:
                with tempfile.TemporaryDirectory(prefix="zibo-nodisplay-") as tmp:
                    env = {k: v for k, v in os.environ.items()
                           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
                    env.update(XDG_RUNTIME_DIR=tmp, XDG_CONFIG_HOME=tmp)
                    if display == "unused":
                        env["DISPLAY"] = unused_display()
                    if language is not None:
                        env.update(LANG=language, LC_ALL=language, LANGUAGE="")
                    refused(program, env, sentence)
                continue
            with harness.Display(width=1024, height=768, depth=depth) as d:
                if sentence is None:
                    plays(d, program)
                else:
                    env = dict(d.env)
                    env.pop("QT_QPA_PLATFORM")  # the toolkit's own choice, as a player's
                    if language is not None:
                        env.update(LANG=language, LC_ALL=language, LANGUAGE="")
                    refused(program, env, sentence)
        except AssertionError as e:
            failures.append(f"{what}: {e}")
    assert not failures, "\n".join(failures)


if __name__ == "__main__":
    harness.run_checks([test_displays])
