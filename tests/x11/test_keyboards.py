"""Keyboard layouts: the letters the game and the panel read (P pauses, Alt+S starts the game)
follow the key's label on Latin layouts and the key's place on layouts of other scripts.

On Russian, Greek and the like the key in P's place pauses, and Alt with the key in S's place
starts the game (before, with the panel's track list holding the focus, it typed a letter
there). Each layout starts the program once for Alt+S; the first run plays on and switches the
layout with setxkbmap during the game, pausing and resuming with each layout's P. (Which letter
each key of each layout stands for is checked in process, in KeyLettersTest.)"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402
from harness import START_CAPTION  # noqa: E402


# setxkbmap's arguments, and whether the layout writes Latin letters. On a Latin layout the test
# presses the key labelled P or S, wherever it is (xdotool finds it); on the others the key in
# the place where a US keyboard has P or S (by its key code).
LAYOUTS = [
    (("us",), True),
    (("fr",), True),
    (("de",), True),
    (("us", "-variant", "dvorak"), True),
    (("ru",), False),
    (("ru,us",), False),  # Russian active, with a Latin group to take the letter from
    (("gr",), False),
]


def name(layout):
    return " ".join(a for a in layout if not a.startswith("-"))


def key_codes(d):
    """The key codes of the keys in P's and S's places on a US keyboard (<AD10>, <AC02>)."""
    keymap = d.run("xkbcomp", "-xkb", d.env["DISPLAY"], "-").stdout
    code = {n: re.search(rf"<{n}>\s*=\s*(\d+);", keymap).group(1) for n in ("AD10", "AC02")}
    return code["AD10"], code["AC02"]


def keys_for(latin, codes):
    return ("p", "s") if latin else codes


def set_layout(d, layout):
    d.run("setxkbmap", *layout)


def moving(d, p_key):
    """Waits until the game moves: no cue holds it. A pause that P made just as a ghost caught
    the player outlasts the catch's cue: P ends it."""
    if not d.wait_for(d.moving, 6, "the game to move", fail=False):
        d.key(p_key)
        d.wait_for(d.moving, 6, "the game to move")


def check_pause(d, layout, p_key):
    """P pauses (the playfield stands still) and P again resumes (the ghosts move on). A ghost
    that catches the player holds the game too, while its cue plays: a check that a catch
    interrupted (the caption's lives have changed once the game moves again) is made again."""
    for _ in range(3):
        caption = d.caption()
        moving(d, p_key)
        d.key(p_key)
        paused = d.wait_for(d.standing_still, 3, "a pause", fail=False)
        resumed = False
        if paused:
            d.key(p_key)
            resumed = d.wait_for(d.moving, 5, "the game to resume", fail=False)
        if d.caption() != caption:
            continue
        assert paused, f"{name(layout)}: P did not pause the game"
        assert resumed, f"{name(layout)}: P did not resume the game"
        return
    raise AssertionError(f"{name(layout)}: the ghosts kept catching the player")


def test_p_and_alt_s_on_every_layout(program):
    failures = []
    with harness.Display(width=1024, height=768) as d:
        codes = key_codes(d)
        for i, (layout, latin) in enumerate(LAYOUTS):
            set_layout(d, layout)
            d.start(program)
            d.wait_painted(4, 4, harness.PANEL_GREY)
            d.focus()
            d.key("alt+" + keys_for(latin, codes)[1])
            if not d.wait_for(lambda: d.caption() == START_CAPTION, 5, "the game", fail=False):
                failures.append(f"{name(layout)}: Alt+S did not start the game")
                d.program.kill()  # the panel has no way out but its window's close button
                d.program.wait()
                continue
            if i == 0:
                # The first game plays on, through every layout in turn.
                for other, other_latin in LAYOUTS:
                    set_layout(d, other)
                    try:
                        check_pause(d, other, keys_for(other_latin, codes)[0])
                    except AssertionError as e:
                        failures.append(str(e))
                set_layout(d, layout)
                d.key("Escape")
                assert d.wait_exit() == 0
            else:
                # Escape would wait for the start cue to end: the run has shown what it had to.
                d.program.kill()
                d.program.wait()
    assert not failures, "\n".join(failures)


if __name__ == "__main__":
    harness.run_checks([test_p_and_alt_s_on_every_layout])
