"""The game in the player's language, in a real X window: in German and in Russian the
options panel, the help box, the top-10 box and the caption's words are translated and every
text stays inside its control, the start button's access key is the language's (Alt+K, Alt+Н
on a Russian keyboard), and a screen reader hears the panel's names and the game's news
in the language too; in the C and en_US locales every text is the English one, and so under a
locale the game has no translation for (Arabic), its numbers written the English way.

A screen reader's view is read with pyatspi, a Debian package for the system's python: under
any other interpreter the script runs itself again there."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

harness.run_where_pyatspi_is(__file__)

GAP = harness.STATUS_GAP
ENGLISH_CAPTION = harness.START_CAPTION

# The locale each run is started in, as the environment sets it: the program must follow LANG,
# LC_ALL and LANGUAGE alike.
UNSET = {"LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": ""}
LOCALES = {
    "C": dict(UNSET, LANG="C", LC_ALL="C"),
    "en_US": dict(UNSET, LANG="en_US.UTF-8"),
    "de": dict(UNSET, LANG="de_DE.UTF-8"),
    "ru": dict(UNSET, LANG="C.UTF-8", LC_ALL="ru_RU.UTF-8", LANGUAGE="ru"),
    "ar": dict(UNSET, LANG="ar_EG.UTF-8"),
}

# What each language shows in the caption and as the top-10 box's title.
CAPTIONS = {
    "C": ENGLISH_CAPTION,
    "en_US": ENGLISH_CAPTION,
    "de": f"{harness.STATUS_PREFIX}{GAP}Leben: 3{GAP}Level 1 von 5{GAP}Punkte: 0",
    "ru": f"{harness.STATUS_PREFIX}{GAP}Жизни: 3{GAP}Уровень 1 из 5{GAP}Очки: 0",
    "ar": ENGLISH_CAPTION,
}
TOP10_TITLES = {"C": "Top 10 Scores", "en_US": "Top 10 Scores", "de": "Top-10-Bestenliste",
                "ru": "Топ-10 рекордов", "ar": "Top 10 Scores"}

# The panel's texts, each within its control, and the ones whose words are translated (the
# title and version are a name).
TEXTS = ["Label1", "Label9", "Label11", "Label3", "Label10", "optMazeSize(0)", "optMazeSize(1)",
         "Label2", "lblGamepads"]
# The texts that wrap, with the lines their controls hold (the paragraph holds five, but a sixth
# would not show at all).
WRAPPED = {"Label10": 4, "Label2": 2, "lblGamepads": 2}
TRANSLATED = [name for name in TEXTS if name != "Label1"] + ["Combo1", "pbOK"]
# The start button's access key where the test starts the game with it (elsewhere it clicks):
# the letter the language's label underlines, on that language's keyboard.
ACCESS_KEYS = {"de": (("de",), "alt+k"), "ru": (("ru",), "alt+Cyrillic_en")}
SCORES = [(1234567 - i * 1000, name) for i, name in enumerate(
    ["Ann", "Bob", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ida", "Jo"])]


def settled(d, name, window):
    """A screenshot once two in a row show the same window (it has finished painting). The
    track list's text cursor blinks: the panel is compared without it."""
    last = [None]

    def probe():
        shot = d.screenshot(name)
        x, y, w, h = d.geometry(window)
        seen = shot.region(x, y, w, h)
        if window == d.window:
            left, top, right, bottom = harness.panel_box("Combo1")
            seen = [row if not top <= i < bottom else row[:left * 3] + row[right * 3:]
                    for i, row in enumerate(seen)]
        same = seen == last[0]
        last[0] = seen
        return shot if same else None
    return d.wait_for(probe, 10, "the window to finish painting")


def control_pixels(shot, d, name):
    x, y, _, _ = d.geometry()
    left, top, right, bottom = harness.panel_box(name)
    if name == "Combo1":
        right = (left + right) // 2  # the prompt's beginning; its text cursor blinks at the end
    return shot.region(x + left, y + top, right - left, bottom - top)


def inked(pixel):
    return max(abs(c - g) for c, g in zip(pixel, harness.PANEL_GREY)) > 60


def room(d, name):
    """Where a text control's text may go, in screen pixels: x, y, right, bottom (just outside).
    The title and the links lie between the two pictures and keep clear of them."""
    x, y, _, _ = d.geometry()
    left, top, right, bottom = harness.panel_box(name)
    if name in ("Label1", "Label9", "Label11", "Label3"):
        left, right = harness.panel_box("Image2")[2], harness.panel_box("Image1")[0]
    return x + left, y + top, x + right, y + bottom


def cut_off(shot, d, name):
    """Whether a text does not fit its control. A line's text must keep clear of the ends of
    its room, and a wrapping text must show no more lines than its control holds (a line cut
    at the bottom shows as one more)."""
    left, top, right, bottom = room(d, name)
    if name not in WRAPPED:
        # The option buttons' circles stand at their left edge.
        edges = (right - 1,) if name.startswith("opt") else (left, right - 1)
        return any(inked(shot.at(px, py)) for py in range(top, bottom) for px in edges)
    if name == "Label10":
        right = min(right, d.geometry()[0] + harness.panel_box("Combo1")[0])  # the list below
    rows = [any(inked(shot.at(px, py)) for px in range(left, right)) for py in range(top, bottom)]
    # A line begins after three blank rows or more (an accent stands a row clear of its letter).
    lines = sum(1 for i, ink in enumerate(rows) if ink and not any(rows[max(i - 3, 0):i]))
    # A line cut at the bottom shows ink on the control's last row; the gamepad line is centred,
    # so a text too tall for it is cut at both ends (a pixel over at one end it always was).
    cut = rows[0] and rows[-1] if name == "lblGamepads" else rows[-1]
    return lines > WRAPPED[name] or cut


def visit(d, program, env, tag):
    """Runs the program in one locale: the panel, its help box, a game's caption and the top-10
    box. Returns what was seen."""
    seen = {}
    d.seed_scores(SCORES)
    d.start(program, extra_env=env)
    d.wait_painted(4, 4, harness.PANEL_GREY)
    panel = settled(d, f"{tag}_panel", d.window)
    seen["panel"] = {name: control_pixels(panel, d, name) for name in TRANSLATED + TEXTS}
    seen["cut off"] = [name for name in TEXTS if cut_off(panel, d, name)]

    d.click(*harness.panel_centre("Command5"))
    box = d.wait_box("Zibo")
    shot = settled(d, f"{tag}_help", box)
    x, y, w, h = d.geometry(box)
    seen["help"] = shot.region(x, y, w, h)
    d.answer_box(box, "Return")

    if tag in ACCESS_KEYS:
        layout, keys = ACCESS_KEYS[tag]
        d.run("setxkbmap", *layout)
        d.focus()
        d.key(keys)
    else:
        d.click(*harness.START_BUTTON)
    seen["caption"] = d.wait_for(lambda: d.caption() == CAPTIONS[tag] and d.caption(), 10,
                                 f"the caption {CAPTIONS[tag]!r}", fail=False) or d.caption()
    d.focus()
    d.key("F3")  # answered once the start cue has played
    box = d.wait_box(TOP10_TITLES[tag], 15)
    shot = settled(d, f"{tag}_top10", box)
    x, y, w, h = d.geometry(box)
    seen["top10"] = shot.region(x, y, w, h)
    d.answer_box(box, "Return")
    d.focus()
    d.key("Escape")
    assert d.wait_exit() == 0, d.output()
    return seen


def test_every_text_in_the_players_language(program):
    seen = {}
    for tag, env in LOCALES.items():
        with harness.Display(wm="openbox") as d:
            seen[tag] = visit(d, program, env, tag)
    problems = []
    for tag, what in seen.items():
        if what["caption"] != CAPTIONS[tag]:
            problems.append(f"{tag}: caption {what['caption']!r}")
        if what["cut off"]:
            problems.append(f"{tag}: texts cut off at their control's edge: {what['cut off']}")
    english = seen["C"]
    # English is English whichever English locale, and wherever the game has no translation:
    # the same words in the same places, the scores grouped the English way (1,234,567).
    for tag in ("en_US", "ar"):
        for name in TRANSLATED + TEXTS:
            if seen[tag]["panel"][name] != english["panel"][name]:
                problems.append(f"{tag}: {name} differs from the C locale's")
        for box in ("help", "top10"):
            if seen[tag][box] != english[box]:
                problems.append(f"{tag}: the {box} box differs from the C locale's")
    # Every other language has words of its own everywhere but in the title.
    for tag in ("de", "ru"):
        if seen[tag]["panel"]["Label1"] != english["panel"]["Label1"]:
            problems.append(f"{tag}: the title changed")
        for name in TRANSLATED:
            if seen[tag]["panel"][name] == english["panel"][name]:
                problems.append(f"{tag}: {name} shows the English text")
        if seen[tag]["help"] == english["help"]:
            problems.append(f"{tag}: the help box shows the English text")
        # The table's scores are grouped the locale's way (1.234.567, 1 234 567).
        if seen[tag]["top10"] == english["top10"]:
            problems.append(f"{tag}: the top-10 box looks as in English")
    assert not problems, problems


# What a screen reader hears: the panel, its picture buttons and pictures by name, and the news
# as a game begins (with the status).
HEARD = {
    "de": {"panel": "Spieloptionen",
           "push button": ["Gewählten Titel abspielen", "Musik stoppen", "Hilfe"],
           "image": ["Dex Rattigan im Scheinwerferlicht auf der Bühne, mit E-Gitarre",
                     "Plakat: Dex Rattigan in großen Buchstaben, mit E-Gitarre und Verstärker"],
           "news": "Level 1 von 5 beginnt. Leben: 3, Level 1 von 5, Punkte: 0"},
    "ru": {"panel": "Настройки игры",
           "push button": ["Воспроизвести выбранный трек", "Остановить музыку", "Справка"],
           "image": ["Dex Rattigan на сцене в свете софитов, с электрогитарой",
                     "Афиша: Dex Rattigan крупными буквами, с электрогитарой и усилителем"],
           "news": "Начинается уровень 1 из 5. Жизни: 3, уровень 1 из 5, очки: 0"},
}


def test_a_screen_reader_hears_the_players_language(program):
    from test_accessible import Session
    s = Session()
    try:
        for tag, heard in HEARD.items():
            s.start(program, LOCALES[tag])
            window = s.find("frame", harness.TITLE)
            panel = s.find("filler", heard["panel"], window)
            assert panel is not None, (tag, [(a.getRoleName(), a.name) for a in s.walk(window)])
            for role in ("push button", "image"):
                names = [a.name for a in s.walk(panel) if a.getRoleName() == role]
                for name in heard[role]:
                    assert name in names, (tag, role, name, names)
            s.d.click(*harness.START_BUTTON)
            s.news(heard["news"], 15)
            s.d.focus()
            s.d.key("Escape")
            assert s.d.wait_exit() == 0
    finally:
        s.stop()


if __name__ == "__main__":
    harness.run_checks([test_every_text_in_the_players_language,
                        test_a_screen_reader_hears_the_players_language])
