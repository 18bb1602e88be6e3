"""Reads and writes the game's XPM pictures (assets/*.xpm) with nothing but the Python standard
library.

A picture is a list of rows of (r, g, b, a) pixels; a is 255, or 0 for the transparent colour
(TRANSPARENT, written as the colour None). The files are XPM3 C source, compiled into the game:
`static const char* const NAME_xpm[]`, one string per colour and per row.
"""

import re

TRANSPARENT = (0, 0, 0, 0)

# Printable characters except the quote and backslash (which C strings would
# need escaped) and the question mark (so no "??" trigraph can appear).
PIXEL_CHARS = [chr(c) for c in range(33, 127) if chr(c) not in '"\\?']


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


def xpm_text(name, rows):
    """XPM source of a picture (rows of (r, g, b, a)) whose array is called NAME_xpm.

    Colours are listed most used first, ties by value with the transparent colour first, so the
    same picture always gives the same text; each pixel takes as few characters as the number
    of colours allows."""
    h, w = len(rows), len(rows[0])
    counts = {}
    for row in rows:
        if len(row) != w:
            raise ValueError("%s: rows of different lengths" % name)
        for p in row:
            if p[3] not in (0, 255):
                raise ValueError("%s: alpha %d; a pixel is either opaque or transparent" % (name, p[3]))
            c = TRANSPARENT if p[3] == 0 else p
            counts[c] = counts.get(c, 0) + 1
    order = sorted(counts, key=lambda c: (-counts[c], (-1, -1, -1) if c == TRANSPARENT else c[:3]))
    base = len(PIXEL_CHARS)
    cpp = 1
    while base**cpp < len(order):
        cpp += 1
    codes = {}
    for i, c in enumerate(order):
        digits = [PIXEL_CHARS[i // base**k % base] for k in reversed(range(cpp))]
        codes[c] = "".join(digits)
    lines = ["/* XPM */", "static const char* const %s_xpm[] = {" % name]
    lines.append('"%d %d %d %d",' % (w, h, len(order), cpp))
    for c in order:
        spec = "None" if c == TRANSPARENT else "#%02X%02X%02X" % c[:3]
        lines.append('"%s c %s",' % (codes[c], spec))
    for y, row in enumerate(rows):
        text = "".join(codes[TRANSPARENT if p[3] == 0 else p] for p in row)
        lines.append('"%s"%s' % (text, "," if y < h - 1 else ""))
    lines.append("};")
    return "\n".join(lines) + "\n"


def write_xpm(path, name, rows):
    """Writes a picture (rows of (r, g, b, a)) as an XPM file whose array is called NAME_xpm."""
    with open(path, "w") as f:
        f.write(xpm_text(name, rows))
