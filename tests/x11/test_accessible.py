"""The real program as a screen reader finds it: the accessibility tree (through at-spi2-core,
on a private session bus), the keyboard alone on the panel and in the boxes, the links and the
start button followed through their accessible actions, and the status a game tells of.

The tree is read with pyatspi, a Debian package for the system's python: under any other
interpreter the script runs itself again there.
"""

import os
import re
import stat
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

harness.run_where_pyatspi_is(__file__)
from harness import START_CAPTION  # noqa: E402

GREY = harness.PANEL_GREY
SHELL = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "shell")


def read_texts(name):
    """The string constants of a header in shell/: {name: text}, and its links: {name: (text,
    address)}."""
    with open(os.path.join(SHELL, name), encoding="utf-8") as f:
        source = f.read()
    # A text is written ZIBO_TEXT("Context", "English" "text"), in one literal or several.
    literal = r'(?:"(?:[^"\\]|\\.)*"\s*)+'

    def joined(literals):
        return "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', literals))
    texts = {n: joined(t) for n, t in re.findall(
        r'constexpr Text (\w+) =\s*ZIBO_TEXT\(\s*"[^"]*",\s*(' + literal + r')\);', source)}
    links = {n: (joined(t), u) for n, t, u in re.findall(
        r'constexpr Link (\w+) = \{\s*ZIBO_TEXT\("[^"]*",\s*(' + literal + r')\),\s*"([^"]*)"\}',
        source)}
    return texts, links


TEXTS, _ = read_texts("AccessibleTexts.h")
_, LINKS = read_texts("PanelTexts.h")
LINK_ORDER = [LINKS[n] for n in ("kMusicianSiteLink", "kRadioShowLink", "kDeveloperLink")]
START = "Start the Fight "
HELP_LINES = ["Welcome to Zibo Help", "This Help Screen - F1", "Move GobMan - Arrow Keys",
              "Quit - Escape", "Pause - Pause or P", "View High Scores - F3"]
PROMPT = "You made the Top 10 Scoring List! Enter your name for recording..."


class Session:
    """One X display and one accessibility bus for every check (pyatspi keeps to the first bus
    it meets), with the events of the program's objects collected as they come."""

    def __init__(self):
        self.d = harness.Display()
        try:
            self.bus = harness.AccessibilityBus(self.d)
        except BaseException:
            self.d.stop()
            raise
        os.environ.update(self.bus.env)
        self.d.env = self.bus.env
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.events = []
        pyatspi.Registry.registerEventListener(
            self._on_event, "object:property-change:accessible-name",
            "object:property-change:accessible-description", "object:text-changed:insert")
        self.app = None

    def _on_event(self, event):
        if event.type.startswith("object:text-changed:insert"):
            # The news itself, carried by the event: nothing is asked of the program, which a
            # cue may be holding.
            self.events.append(("news", None, event.any_data, None))
            return
        try:
            self.events.append((event.type, event.source.getRoleName(), event.source.name,
                                event.source.description))
        except Exception:  # noqa: BLE001 - an object that is gone by now
            self.events.append((event.type, None, None, None))

    def pump(self):
        """Hands the events that have come to the listener."""
        while self.context.iteration(False):
            pass

    def start(self, program, extra_env=None):
        """Starts the program, waits for its panel and its accessible application, and gives
        its window the keyboard focus."""
        self.events = []
        if self.d.program is not None and self.d.program.poll() is None:
            self.d.program.kill()  # left by a check that failed
            self.d.program.wait()
        self.d.start(program, extra_env)
        self.d.wait_painted(4, 4, GREY)
        pid = self.d.program.pid

        def application():
            desktop = self.pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                try:
                    if app is not None and app.get_process_id() == pid:
                        return app
                except Exception:  # noqa: BLE001 - an application on its way out
                    continue
            return None
        self.app = self.d.wait_for(application, 20, "the program on the accessibility bus")
        self.d.focus()
        self.wait(lambda: self.focused(), "the keyboard focus")

    def wait(self, probe, what, seconds=10):
        def pumped():
            self.pump()
            return probe()
        return self.d.wait_for(pumped, seconds, what)

    def walk(self, acc=None):
        """Every object under one (the program's), the object first."""
        acc = acc or self.app
        yield acc
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                yield from self.walk(child)

    def find(self, role, name=None, under=None):
        for acc in self.walk(under):
            if acc.getRoleName() == role and (name is None or acc.name == name):
                return acc
        return None

    def focused(self):
        """(role, name) of the innermost object with the keyboard focus, or None."""
        found = None
        for acc in self.walk():
            if acc.getState().contains(self.pyatspi.STATE_FOCUSED):
                found = acc
        return (found.getRoleName(), found.name) if found is not None else None

    def box(self, title):
        """A dialog of the program with that title, once it has the focus inside it."""
        def probe():
            for i in range(self.app.childCount):
                acc = self.app.getChildAtIndex(i)
                if acc is not None and acc.getRoleName() == "dialog" and acc.name == title and \
                        any(a.getState().contains(self.pyatspi.STATE_FOCUSED)
                            for a in self.walk(acc)):
                    return acc
            return None
        box = self.wait(probe, f"the box {title!r} with the focus in it")
        # The keyboard's focus, as a window manager gives it to a new box (here is none).
        self.d.focus(self.d.wait_box(title))
        return box

    def no_box(self):
        """True when no dialog of the program shows."""
        for i in range(self.app.childCount):
            acc = self.app.getChildAtIndex(i)
            if acc is not None and acc.getRoleName() == "dialog" and \
                    acc.getState().contains(self.pyatspi.STATE_SHOWING):
                return False
        return True

    def close_box(self, key):
        """Closes the box with the focus by a key, and gives the keyboard's focus back to the
        game window, as a window manager does."""
        self.d.key(key)
        self.wait(self.no_box, "the box to close")
        if self.d.program.poll() is None:
            self.d.focus()

    def labels(self, box):
        return [a.name for a in self.walk(box) if a.getRoleName() == "label"]

    def press(self, acc):
        """Follows an object's press action, as a screen reader does."""
        action = acc.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        assert "Press" in names, f"{acc.getRoleName()} {acc.name!r} has no press action: {names}"
        action.doAction(names.index("Press"))

    def news(self, text, seconds=10):
        """Waits for the news to be told."""
        return self.wait(lambda: ("news", None, text, None) in self.events,
                         f"the news {text!r}", seconds)

    def told(self):
        return [e[2] for e in self.events if e[0] == "news"]

    def stop(self):
        try:
            self.bus.stop()
        finally:
            self.d.stop()


with open(os.path.join(SHELL, os.pardir, "game", "Rules.h"), encoding="utf-8") as f:
    LEVELS = re.search(r"kLevels = (\d+);", f.read()).group(1)  # how many levels a game has


def status(lives, level, score):
    return TEXTS["kStatusText"].replace("%1", str(lives)).replace("%2", str(level)) \
        .replace("%3", score).replace("%4", LEVELS)


def news(key, lives, level, score):
    return TEXTS[key].replace("%2", str(level)).replace("%3", LEVELS) \
        .replace("%1", status(lives, level, score))


def check_panel(s, program):
    """Every control named and in its role; the focus on the start button and Tab through the
    panel in the layout's order; links followed by Enter, Space and their action; a picture's
    box and the help box read by their labels."""
    d = s.d
    bin_dir = os.path.join(d.tmp, "bin")
    os.makedirs(bin_dir, exist_ok=True)
    log = os.path.join(d.tmp, "opened.txt")
    handler = os.path.join(bin_dir, "xdg-open")
    with open(handler, "w") as f:
        f.write(f'#!/bin/sh\necho "$@" >> "{log}"\n')
    os.chmod(handler, os.stat(handler).st_mode | stat.S_IEXEC)
    s.start(program, {"PATH": bin_dir + os.pathsep + d.env.get("PATH", "")})
    d.screenshot("accessible_panel")

    window = s.find("frame", harness.TITLE)
    assert window is not None, "no window frame named by the title"
    # The panel's controls in the layout's order, with their roles and names.
    controls = [
        ("label", "Zibo the Brolk Man v1.0"),
        ("image", TEXTS["kStagePictureName"]), ("image", TEXTS["kPosterPictureName"]),
        *[("link", text) for text, _ in LINK_ORDER],
        ("text", TEXTS["kTrackListName"]),
        ("push button", TEXTS["kPlayButtonName"]), ("push button", TEXTS["kStopButtonName"]),
        ("push button", TEXTS["kHelpButtonName"]),
        ("radio button", "Small   (Resolution 800 x 600)"),
        ("radio button", "Large  (Resolution 1024 x 768 and higher)"),
        ("push button", START)]
    # The panel only holds the controls: a screen reader passes over it (a filler).
    panel = s.find("filler", "Game Options", window)
    assert panel is not None, "no filler named Game Options"
    seen = [(a.getRoleName(), a.name) for a in s.walk(panel)]
    positions = []
    for control in controls:
        assert control in seen, f"{control} not in the panel: {seen}"
        positions.append(seen.index(control))
    assert positions == sorted(positions), f"the tree's order is not the layout's: {seen}"
    assert all(name for role, name in seen if role in ("image", "link", "push button", "text")), \
        f"a control without a name: {seen}"
    for acc in s.walk(panel):
        if acc.getRoleName() in ("image", "link", "push button"):
            assert acc.getState().contains(s.pyatspi.STATE_FOCUSABLE), f"{acc.name} not focusable"

    # The focus starts on the start button; Tab goes round the panel in the layout's order.
    tab_stops = [c for c in controls if c[0] != "label" and c[1] !=
                 "Large  (Resolution 1024 x 768 and higher)"]  # one stop for the two options
    assert s.focused() == ("push button", START), s.focused()
    order = []
    for _ in tab_stops:
        before = s.focused()
        d.key("Tab")
        order.append(s.wait(lambda: s.focused() if s.focused() != before else None,
                            f"Tab from {before}"))
    assert order == tab_stops, order
    # Shift+Tab comes back to the checked maze size too, not to the last of the two.
    d.key("shift+Tab")
    s.wait(lambda: s.focused() == ("radio button", "Small   (Resolution 800 x 600)"),
           "Shift+Tab to the checked maze size")
    d.key("Tab")
    s.wait(lambda: s.focused() == ("push button", START), "Tab back to the start button")
    # The settings kept off the panel are no screen reader's business.
    hidden = {"Want sound within the game?", "Who will win the Vexa?", "Who cares?",
              "Will Linux Win?", "Will Garn Pellow Win?"}
    assert not hidden & {a.name for a in s.walk()}, "the hidden settings are in the tree"

    def opened():
        if not os.path.exists(log):
            return []
        with open(log) as f:
            return f.read().split()

    # The first link by Enter, the second by Space, the third by its action.
    for _ in range(3):
        d.key("Tab")
    s.wait(lambda: s.focused() == ("link", LINK_ORDER[0][0]), "the first link focused")
    d.screenshot("accessible_link_focused")
    d.key("Return")
    s.wait(lambda: len(opened()) == 1, "the first link opened")
    d.key("Tab")
    s.wait(lambda: s.focused() == ("link", LINK_ORDER[1][0]), "the second link focused")
    d.key("space")
    s.wait(lambda: len(opened()) == 2, "the second link opened")
    s.press(s.find("link", LINK_ORDER[2][0]))
    s.wait(lambda: len(opened()) == 3, "the third link opened")
    assert opened() == [url for _, url in LINK_ORDER], opened()

    # A picture's action shows its box, whose text is a label; Enter closes it.
    s.press(s.find("image", TEXTS["kStagePictureName"]))
    box = s.box(harness.TITLE)
    assert s.labels(box) == ["Oooooooooooooch!"], s.labels(box)
    s.close_box("Return")

    # On to the help button (Shift+Tab goes back), and Enter opens help.
    stop = ("push button", TEXTS["kStopButtonName"])
    for _ in range(len(tab_stops)):
        if s.focused() == stop:
            break
        before = s.focused()
        d.key("Tab")
        s.wait(lambda: s.focused() != before, f"Tab from {before}")
    d.key("Tab", "Tab", "shift+Tab")
    s.wait(lambda: s.focused() == ("push button", TEXTS["kHelpButtonName"]), "help focused")
    d.key("Return")
    box = s.box("Zibo")
    assert s.labels(box) == HELP_LINES, s.labels(box)
    assert s.focused() == ("push button", "OK"), s.focused()
    s.close_box("space")
    d.close_window()
    assert d.wait_exit() == 0


def test_the_panel_and_its_boxes(program):
    check_panel(SESSION, program)


def test_a_game_told_and_its_boxes_read(program):
    """Enter on the focused start button; the status and its news: a level begins, pause and
    resume, three lives lost; the top-10 box empty, the name box's prompt and field with the
    end of the game, and the table row by row."""
    s = SESSION
    d = s.d
    s.start(program)
    d.key("Return")
    d.wait_for(lambda: d.caption() == START_CAPTION, 10, "the game to start by Enter")
    s.news(news("kLevelBeginsNews", 3, 1, "0"))
    bar = s.find("status bar")
    assert bar.description == status(3, 1, "0"), bar.description
    d.focus()
    d.key("p")
    s.news(news("kPausedNews", 3, 1, "0"))
    d.key("p")
    s.news(news("kResumedNews", 3, 1, "0"))
    d.key("F3")
    box = s.box("Zibo")
    assert s.labels(box) == ["There are no High Scores at this time."], s.labels(box)
    s.close_box("Return")

    # Into the ghosts until the name box comes.
    d.focus()
    seeker = harness.GhostSeeker(d)
    deadline = time.monotonic() + 120
    while d.find_box("Zibo") is None:
        assert time.monotonic() < deadline, "the game did not end"
        if "Lives: 0 " in d.caption() + " ":
            break
        seeker.step()
        s.pump()
    seeker.release()
    box = s.box("Zibo")
    score = d.caption().rsplit("Score: ", 1)[1]
    s.pump()
    lost = [t for t in s.told() if t.startswith(TEXTS["kLifeLostNews"].split("%")[0])]
    # News cut short by a key press (the arrows held into the ghosts) is told again, once.
    lost = [t for i, t in enumerate(lost) if i == 0 or lost[i - 1] != t]
    assert [t.split(",")[0] for t in lost] == [news("kLifeLostNews", n, 1, "0").split(",")[0]
                                               for n in (2, 1, 0)], s.told()
    # The end of the game is read with the name box that comes with it, not told besides.
    assert s.told()[-1] == lost[-1], s.told()
    assert s.labels(box) == [PROMPT], s.labels(box)
    field = s.find("text", None, box)
    assert field.name == PROMPT, field.name
    assert field.description == news("kGameOverNews", 0, 1, score), field.description
    assert s.focused() == ("text", PROMPT), s.focused()
    d.key("A", "d", "a", "Return")
    table = s.box("Top 10 Scores")
    rows = s.labels(table)
    assert rows == [f"1. {score} Ada"] + [f"{i}. 0" for i in range(2, 11)], rows
    d.key("Return")
    assert d.wait_exit() == 0


def test_space_and_the_press_action_start_a_game(program):
    s = SESSION
    d = s.d
    for how in ("space", "action"):
        s.start(program)
        if how == "space":
            d.key("space")
        else:
            s.press(s.find("push button", START))
        d.wait_for(lambda: d.caption() == START_CAPTION, 10, f"the game to start by {how}")
        s.news(news("kLevelBeginsNews", 3, 1, "0"))
        d.focus()
        d.key("Escape")
        assert d.wait_exit() == 0


SESSION = None

if __name__ == "__main__":
    SESSION = Session()
    try:
        harness.run_checks([test_the_panel_and_its_boxes, test_a_game_told_and_its_boxes_read,
                            test_space_and_the_press_action_start_a_game])
    finally:
        SESSION.stop()
