#!/usr/bin/env python3
"""Checks the translations (translations/zibo_*.ts) against the game's words.

Every text the sources mark for translation is in every .ts file and nothing else is; every
entry is finished and translated; a translation keeps what structures its English text (the
%1 placeholders, tabs, CR LF line breaks, leading and trailing blanks, the access key's &) and
the names and web addresses in it; and the build makes exactly the languages there are files
for. Usage: check_translations.py SOURCE_DIR [LUPDATE]"""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from collections import Counter

# Names stay as they are in every language.
NAMES = ("Zibo", "GobMan", "Dex Rattigan", "Tiny Machines Radio", "Brolk Works", "Vexa",
         "Garn Pellow", "Linux", "F1", "F3")
ADDRESS = re.compile(r"www\.example\.[a-z]+(?:/[a-z]+)?")


def messages(path):
    """{(context, source): (translation, type)} of a .ts file."""
    with open(path, encoding="utf-8") as f:
        text = f.read().replace('<byte value="xd"/>', "&#13;")
    found = {}
    for context in ET.fromstring(text).iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            key = (name, message.findtext("source"))
            if key in found:
                raise AssertionError(f"{path}: {key} twice")
            found[key] = ("".join(translation.itertext()) if translation is not None else "",
                          translation.get("type") if translation is not None else "missing")
    return found


def structure(text):
    """What a translation must keep of its English text."""
    return {
        "placeholders": Counter(re.findall(r"%L?\d|%n", text)),
        "tabs": text.count("\t"),
        "line breaks": text.count("\r\n"),
        "lone CR or LF": len(re.findall(r"\r(?!\n)|(?<!\r)\n", text)),
        "leading blanks": len(text) - len(text.lstrip(" ")),
        "trailing blanks": len(text) - len(text.rstrip(" ")),
        "access keys": len(re.findall(r"&[^&\s]", text.replace("&&", ""))),
        "names": sorted(n for n in NAMES if n in text),
        "addresses": sorted(ADDRESS.findall(text)),
    }


def shown(value):
    return dict(value) if isinstance(value, Counter) else value


def check(source_dir, lupdate):
    problems = []
    folder = os.path.join(source_dir, "translations")
    files = sorted(f for f in os.listdir(folder) if re.fullmatch(r"zibo_\w+\.ts", f))
    languages = [f[5:-3] for f in files]

    with open(os.path.join(source_dir, "CMakeLists.txt"), encoding="utf-8") as f:
        built = re.search(r"set\(ZIBO_LANGUAGES ([^)]*)\)", f.read()).group(1).split()
    if sorted(built) != languages:
        problems.append(f"the build makes {sorted(built)}, the files are {languages}")

    # What the sources mark now, as lupdate finds it.
    with tempfile.TemporaryDirectory() as tmp:
        fresh = os.path.join(tmp, "fresh.ts")
        subprocess.run([lupdate, "-silent", "-locations", "none",
                        "-tr-function-alias", "QT_TRANSLATE_NOOP+=ZIBO_TEXT",
                        "-extensions", "cpp,h", "game", "graphics", "shell", "loop", "program",
                        "platform", "-ts", fresh],
                       cwd=source_dir, check=True, capture_output=True)
        wanted = set(messages(fresh))
    if len(wanted) < 20:
        problems.append(f"lupdate found only {len(wanted)} texts in the sources")

    for name, language in zip(files, languages):
        found = messages(os.path.join(folder, name))
        for key in sorted(wanted - set(found)):
            problems.append(f"{name}: not there yet (run tools/update_translations.sh): {key}")
        for key in sorted(set(found) - wanted):
            problems.append(f"{name}: no longer in the sources: {key}")
        for (context, source), (translation, kind) in sorted(found.items()):
            where = f"{name} [{context}] {source[:50]!r}"
            if kind is not None:
                problems.append(f"{where}: {kind}")
            if not translation.strip():
                problems.append(f"{where}: not translated")
                continue
            english, translated = structure(source), structure(translation)
            for what in english:
                if english[what] != translated[what]:
                    problems.append(f"{where}: {what} {shown(english[what])} became "
                                    f"{shown(translated[what])}")
    return problems


def main():
    source_dir = sys.argv[1]
    lupdate = sys.argv[2] if len(sys.argv) > 2 else "/usr/lib/qt6/bin/lupdate"
    problems = check(source_dir, lupdate)
    for problem in problems:
        print(problem)
    print(f"translations: {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
