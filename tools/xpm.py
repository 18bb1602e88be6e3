"""Reads the game's XPM pictures (assets/*.xpm) with nothing but the Python standard library.

Colours are #rrggbb or None; None is the transparent colour.
"""

import re

TRANSPARENT = (0, 0, 0, 0)


def read_xpm(path):
    """The pixels of an XPM picture as a list of rows of (r, g, b, a); None is TRANSPARENT."""
    with open(path) as f:
        strings = re.findall(r'"((?:[^"\\]|\\.)*)"', f.read())
    w, h, n, cpp = (int(v) for v in strings[0].split()[:4])
    palette = {}
    for line in strings[1:1 + n]:
        key, spec = line[:cpp], line[cpp:].split()
        value = spec[spec.index("c") + 1]
        palette[key] = TRANSPARENT if value.lower() == "none" else (
            int(value[1:3], 16), int(value[3:5], 16), int(value[5:7], 16), 255)
    return [[palette[line[i * cpp:(i + 1) * cpp]] for i in range(w)]
            for line in strings[1 + n:1 + n + h]]
