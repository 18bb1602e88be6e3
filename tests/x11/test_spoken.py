"""What a blind player hears: the real program with Orca, the screen reader, speaking through
speech-dispatcher into a file. A game is played with the keyboard alone, in English and in
German: Enter on the start button, pause and resume, lives lost against the ghosts, the end.
Each piece of news is spoken once, at its moment (again once the keys are let go, where a key
press cut it short), and the end is heard before the window closes; a score in the top 10 is
heard with the name box's prompt, said once. On the way to the start the track list is heard by
its name. On the panel the notes are heard with the controls they are about, Tab and Shift+Tab
come to the checked maze size, a picture's one-word box is read, and the return from it says
the window and the focused control, not the panel's texts again.

Orca runs under the system's python (harness.ScreenReader); the test itself runs under any.
"""

import contextlib
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

UNSET = {"LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": ""}

# The words each language speaks: the news, and the name box's prompt.
WORDS = {
    "en": {
        "env": dict(UNSET, LANG="en_US.UTF-8"),
        "start": "Start the Fight",
        "tracks": "Track list",
        "two lives": "Lives: 2 ",  # in the caption
        "no lives": "Lives: 0 ",
        "begins": "Level 1 of 5 begins. Lives: 3, level 1 of 5, score: 0",
        "paused": "Paused. Lives: 3, level 1 of 5, score: 0",
        "resumed": "Resumed. Lives: 3, level 1 of 5, score: 0",
        "lost": "Life lost. Lives: {lives}, level 1 of 5, score: ",
        "over": "Game over. Lives: 0, level 1 of 5, score: {score}",
        "prompt": None,  # the top 10 is full of higher scores
    },
    "de": {
        "env": dict(UNSET, LANG="de_DE.UTF-8"),
        "start": "Kampf beginnen",
        "tracks": "Titelliste",
        "two lives": "Leben: 2 ",
        "no lives": "Leben: 0 ",
        "begins": "Level 1 von 5 beginnt. Leben: 3, Level 1 von 5, Punkte: 0",
        "paused": "Pause. Leben: 3, Level 1 von 5, Punkte: 0",
        "resumed": "Weiter geht’s. Leben: 3, Level 1 von 5, Punkte: 0",
        "lost": "Leben verloren. Leben: {lives}, Level 1 von 5, Punkte: ",
        "over": "Spiel vorbei. Leben: 0, Level 1 von 5, Punkte: {score}",
        "prompt": "Du bist in den Top 10! Gib deinen Namen für die Bestenliste ein",
    },
}


PARAGRAPH = ("Dex Rattigan writes bright, bouncy chiptune music on old sound chips and homemade "
             "synthesizers.")
STAGE = "Dex Rattigan on stage under the lights, playing an electric guitar image."


@contextlib.contextmanager
def listened(env):
    """A display with its own accessibility bus and Orca listening there; the program is to be
    started with the language's environment."""
    d = harness.Display()
    bus = reader = None
    try:
        bus = harness.AccessibilityBus(d)
        reader = harness.ScreenReader(d, bus, env)
        d.env = dict(bus.env, **env)
        yield d, reader
    finally:
        if reader is not None:
            reader.stop()
        if bus is not None:
            bus.stop()
        d.stop()


def once(said, text):
    """True when the text was spoken once, not twice."""
    return said.count(text) == 1


def at_most_again(said, text):
    """True when the text was spoken no more than twice: news cut short by a key press (the
    arrows held after a resumption or a catch) is told again once the keys are let go."""
    return said.count(text) <= 2


def play(program, language, top_ten):
    """One game with Orca listening, in the language, with the top 10 full of higher scores
    (the window closes at the end) or empty (the name is asked for)."""
    words = WORDS[language]
    with listened(words["env"]) as (d, reader):
        if top_ten:
            d.seed_scores([(90000 - i * 1000, "Someone") for i in range(10)])
        d.start(program)
        d.wait_painted(4, 4, harness.PANEL_GREY)
        d.focus()
        reader.wait_said(d, words["start"], 30, "the start button")
        # Back to the track list and on to the start button again.
        d.key(*["shift+Tab"] * 5)
        reader.wait_said(d, words["tracks"], 30, "the track list's name")
        d.key(*["Tab"] * 5)
        reader.wait_said(d, words["start"], 30, "the start button again")
        d.key("Return")
        reader.wait_said(d, words["begins"], 30, "the level to begin")
        d.key("p")
        reader.wait_said(d, words["paused"], 30, "the pause")
        d.key("p")
        reader.wait_said(d, words["resumed"], 30, "the game to go on")

        # Into the ghosts until the last life is lost, letting go of the arrows once after the
        # first catch: held, they cut its news short, which is heard in full once they are let
        # go. (Orca may drop news told as a cue begins to hold the game, while the game cannot
        # answer it: a catch is heard, not necessarily the first.)
        seeker = harness.GhostSeeker(d)
        deadline = time.monotonic() + 150
        for lives in words["two lives"], words["no lives"]:
            while lives not in d.caption() + " ":
                assert time.monotonic() < deadline, "the game did not end"
                seeker.step()
            seeker.release()
        score = d.caption().rsplit(" ", 1)[1]
        over = words["over"].format(score=score)
        if top_ten:
            # Below the top 10 nothing follows the end: it is heard before the window goes.
            reader.wait_said(d, over, 30, "the end of the game")
            assert d.wait_exit() == 0
        else:
            # The name box: its prompt once, with the end of the game and its score.
            reader.wait_said(d, words["prompt"], 30, "the name box's prompt")
            reader.wait_said(d, over, 30, "the end of the game in the name box")
            d.focus(d.wait_box("Zibo"))
            d.key("A", "d", "a", "Return")
            reader.wait_said(d, f"1. {score} Ada", 30, "the table with the new score")
            d.key("Return")
            assert d.wait_exit() == 0
            said = reader.said()
            assert once(said, words["prompt"]), said
        said = reader.said()
        assert any(words["lost"].format(lives=n) in said for n in (2, 1, 0)), said
        for news in ("begins", "paused"):
            assert once(said, words[news]), said
        assert once(said, over), said
        assert at_most_again(said, words["resumed"]), said
        for lives in (2, 1, 0):
            assert at_most_again(said, words["lost"].format(lives=lives)), said


def test_the_panel_heard(program):
    """On the panel: the start button with the note beside it, the checked maze size (by Shift+Tab
    too) with the note about the sizes, the musician's paragraph with the track list, a picture's
    one-word box, and after the box only what has the focus again, not the panel's texts."""
    env = WORDS["en"]["env"]
    with listened(env) as (d, reader):
        d.start(program)
        d.wait_painted(4, 4, harness.PANEL_GREY)
        d.focus()
        before = reader.wait_said(d, "Start the Fight push button. A gamepad plays too: the "
                                  "D-pad or the stick steers, Start pauses, Back quits.", 30,
                                  "the start button and the gamepads' note")
        assert PARAGRAPH not in before, before
        d.key("shift+Tab")
        reader.wait_said(d, "Small (Resolution 800 x 600) selected radio button The smaller "
                         "maze takes less time to complete.", 30, "the checked maze size")
        # One key at a time: a key press cuts short what is being said.
        for heard in ("Help push button", "Stop the music push button",
                      "Play the chosen track push button", "Track list. " + PARAGRAPH,
                      "www.example.net link", "www.example.org/tinymachines link",
                      "www.example.com/dexrattigan link", "an amplifier image", STAGE):
            d.key("shift+Tab")
            reader.wait_said(d, heard, 30, heard)
        d.key("Return")
        reader.wait_said(d, "dialog Oooooooooooooch! OK push button", 30, "the picture's box")
        d.key("Return")
        before = reader.wait_said(d, STAGE, 30, "the stage picture again")
        assert "panel" not in before and PARAGRAPH not in before, before


def test_a_game_heard_in_english(program):
    play(program, "en", top_ten=True)


def test_a_game_heard_in_german(program):
    play(program, "de", top_ten=False)


if __name__ == "__main__":
    harness.run_checks([test_the_panel_heard, test_a_game_heard_in_english,
                        test_a_game_heard_in_german])
