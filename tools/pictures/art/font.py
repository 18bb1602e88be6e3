"""A small stroke font of capitals, for the lettering of the options panel's pictures.

Each glyph is its advance (in letter heights) and its strokes, polylines in a box one letter
height tall, x to the right and y down from the top.
"""

from .draw import arc_points as arc, grow, moved, stroke, union

GLYPHS = {
    "A": (0.72, [[(0, 1), (0.36, 0), (0.72, 1)], [(0.15, 0.64), (0.57, 0.64)]]),
    "D": (0.66, [[(0.3, 0), (0, 0), (0, 1), (0.3, 1)], arc(0.3, 0.5, 0.36, 0.5, -90, 90, 16)]),
    "E": (0.56, [[(0.56, 0), (0, 0), (0, 1), (0.56, 1)], [(0, 0.5), (0.46, 0.5)]]),
    "G": (0.7, [arc(0.36, 0.5, 0.36, 0.5, -38, -360, 24) + [(0.36, 0.5)]]),
    "I": (0.0, [[(0, 0), (0, 1)]]),
    "L": (0.52, [[(0, 0), (0, 1), (0.52, 1)]]),
    "N": (0.66, [[(0, 1), (0, 0), (0.66, 1), (0.66, 0)]]),
    "O": (0.74, [arc(0.37, 0.5, 0.37, 0.5, 0, 360, 28)]),
    "R": (
        0.62,
        [
            [(0, 1), (0, 0), (0.3, 0)] + arc(0.3, 0.26, 0.28, 0.26, -90, 90, 12) + [(0, 0.52)],
            [(0.26, 0.52), (0.62, 1)],
        ],
    ),
    "T": (0.68, [[(0, 0), (0.68, 0)], [(0.34, 0), (0.34, 1)]]),
    "V": (0.7, [[(0, 0), (0.35, 1), (0.7, 0)]]),
    "X": (0.66, [[(0, 0), (0.66, 1)], [(0.66, 0), (0, 1)]]),
    " ": (0.3, []),
}

def text_shape(text, x, y, height, weight=0.17, spacing=0.2, slant=0.0):
    """Shape of a line of capitals; (x, y) is the top-left corner of the
    first letter's stroke box. Returns (shape, width in pixels)."""
    w = height * weight
    strokes = []
    pen = x + w / 2
    for ch in text:
        adv, lines = GLYPHS[ch]
        for line in lines:
            pts = [
                (pen + px * height + (1 - py) * slant * height, y + w / 2 + py * (height - w))
                for px, py in line
            ]
            strokes.append(stroke(pts, w))
        pen += adv * height + spacing * height + (w if adv > 0 else w * 0.6)
    width = pen - x - spacing * height - w / 2
    return union(*strokes) if strokes else (lambda px, py: 1e9), width


def fill_text(c, text, cx, y, height, paint, outline=None, outline_w=2.0, shadow=None, **kw):
    """Draw a line of text centred on cx, with an optional outline and shadow."""
    _, width = text_shape(text, 0, 0, height, **kw)
    shape, _ = text_shape(text, cx - width / 2, y, height, **kw)
    pad = outline_w + 4
    bbox = (cx - width / 2 - pad - height * 0.3, y - pad, cx + width / 2 + pad + 4, y + height + pad + 4)
    if shadow:
        c.fill(grow(moved(shape, shadow[0], shadow[1]), outline_w), shadow[2], bbox=bbox, opacity=shadow[3])
    if outline:
        c.fill(grow(shape, outline_w), outline, bbox=bbox)
    c.fill(shape, paint, bbox=bbox)
    return shape

