#!/usr/bin/env python3
"""Draws the desktop icons: the game's red beamed note at the hicolor theme's sizes.

The 16-pixel icon is the window icon itself (assets/icon.xpm), pixel for pixel. The larger
ones are drawn anew from the same shapes (two note heads, two stems and a slanted beam) with a
light-to-dark red fill and a dark red rim, so that they stay sharp at every size.

Only the Python standard library is used. The output is committed:
    python3 tools/pictures/make_icons.py   # writes packaging/icons/<size>/zibo.png
"""

import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, os.pardir, os.pardir))
sys.path.insert(0, HERE)  # xpm.py lies beside this script
import xpm  # noqa: E402

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)

# The drawing, in the 16 × 16 units of the window icon (x to the right, y down).
LIGHT = (0xF6, 0x3F, 0x37)
DARK = (0x9E, 0x0A, 0x0E)
RIM = (0x5A, 0x00, 0x00)


def ellipse(cx, cy, a, b, angle):
    """A tilted note head: semi-axes a (along the tilt) and b."""
    c, s = math.cos(angle), math.sin(angle)

    def sdf(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * c + dy * s, -dx * s + dy * c
        k = math.hypot(u / a, v / b)
        return (k - 1.0) * min(a, b)
    return sdf


def polygon(points):
    """A convex polygon, corners given clockwise on screen (y down)."""
    edges = []
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        length = math.hypot(x1 - x0, y1 - y0)
        # Outward normal of a clockwise (on screen) outline.
        edges.append((x0, y0, (y1 - y0) / length, -(x1 - x0) / length))

    def sdf(x, y):
        return max((x - x0) * nx + (y - y0) * ny for x0, y0, nx, ny in edges)
    return sdf


def box(x0, y0, x1, y1):
    return polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


SHAPES = [
    ellipse(4.2, 12.3, 3.05, 2.05, -0.42),   # left note head
    ellipse(11.7, 10.3, 3.05, 2.05, -0.42),  # right note head
    box(5.35, 3.0, 7.25, 12.0),              # left stem
    box(12.85, 1.0, 14.75, 10.0),            # right stem
    polygon([(5.35, 2.3), (14.75, 0.4), (14.75, 3.7), (5.35, 5.6)]),  # the beam
]


def note_sdf(x, y):
    return min(shape(x, y) for shape in SHAPES)


def mix(c0, c1, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def fill_colour(x, y):
    """Light at the top left, darker towards the bottom right, as the window icon is shaded."""
    return mix(LIGHT, DARK, (x + y - 6.0) / 20.0)


def render(size):
    """RGBA rows of the note drawn at SIZE pixels, supersampled for smooth edges."""
    scale = 16.0 / size
    samples = 4 if size <= 64 else 3
    rim = max(0.35, 1.2 * scale)  # about one pixel of rim when small, a bold line when large
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            r = g = b = a = 0.0
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) * scale
                    y = (py + (sy + 0.5) / samples) * scale
                    d = note_sdf(x, y)
                    if d < -rim:
                        colour = fill_colour(x, y)
                    elif d < 0.0:
                        colour = RIM
                    else:
                        continue
                    r, g, b, a = r + colour[0], g + colour[1], b + colour[2], a + 1.0
            n = samples * samples
            if a == 0:
                row += bytes(4)
            else:
                row += bytes((round(r / a), round(g / a), round(b / a), round(255 * a / n)))
        rows.append(bytes(row))
    return rows


def read_xpm(path):
    """RGBA rows of an XPM picture; the colour None is transparent."""
    return [b"".join(bytes(pixel) for pixel in row) for row in xpm.read_xpm(path)]


def write_png(path, rows):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    height, width = len(rows), len(rows[0]) // 4
    raw = b"".join(b"\x00" + row for row in rows)
    png = (b"\x89PNG\r\n\x1a\n" +
           chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "packaging", "icons")
    for size in SIZES:
        if size == 16:
            rows = read_xpm(os.path.join(ROOT, "assets", "icon.xpm"))
        else:
            rows = render(size)
        write_png(os.path.join(out, f"{size}x{size}", "zibo.png"), rows)
        print(f"{size}x{size}")


if __name__ == "__main__":
    main()
