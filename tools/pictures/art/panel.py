"""The options panel's pictures: the small ones on a transparent ground (the window's icon and
the play, stop and help buttons' icons, 16 x 16) and the two promotional pictures (162 x 146):
a gig poster and the musician on stage.
"""

import math

from . import guitar
from .draw import (
    BLACK,
    WHITE,
    Canvas,
    Fill,
    PixelArt,
    arc_points,
    capsule,
    circle,
    clamp,
    diagonal,
    ellipse,
    grow,
    halfplane,
    inner_band,
    inter,
    mix,
    polygon,
    ramp,
    rect,
    smin,
    sphere_light,
    stroke,
    union,
)
from .font import fill_text

PANEL_GREY = (224, 224, 224)  # the panel's face, under the buttons' icons

# ---------------------------------------------------------------------------
# Small pictures on a transparent ground
# ---------------------------------------------------------------------------

# Two beamed eighth notes.
BEAMED_NOTES = union(
    ellipse(4.2, 12.4, 2.7, 2.0, math.radians(-22)),
    ellipse(11.8, 10.6, 2.7, 2.0, math.radians(-22)),
    rect(5.6, 2.6, 7.0, 12.2),
    rect(13.2, 1.0, 14.6, 10.4),
    polygon([(5.6, 2.4), (14.6, 0.6), (14.6, 3.6), (5.6, 5.4)]),
)

QUESTION_MARK = [
    "..####..",
    ".##..##.",
    ".....##.",
    "....##..",
    "...##...",
    "...##...",
    "........",
    "...##...",
    "...##...",
]

# Each: its layers, and how it meets the transparent ground (pixels covered less than
# `threshold` are transparent; edge pixels are blended towards `halo`, the colour under them).
ICONS = {
    # the window's icon: the notes in red, rimmed in dark red
    "icon": dict(
        layers=[
            Fill(grow(BEAMED_NOTES, 0.7), (90, 0, 0), ss=4),
            Fill(BEAMED_NOTES, diagonal((255, 70, 60), (170, 0, 10), 8, 20), ss=4),
        ],
        threshold=0.45,
    ),
    "play": dict(
        layers=[Fill(polygon([(4.0, 2.5), (13.5, 8.0), (4.0, 13.5)]), BLACK, ss=4)],
        halo=PANEL_GREY,
    ),
    "stop": dict(layers=[Fill(rect(4, 4, 12, 12), BLACK, hard=True)]),
    "help": dict(
        layers=[
            Fill(circle(8, 8, 7.6), diagonal((70, 130, 255), (0, 40, 170), 4, 20), ss=4),
            PixelArt(4, 3, QUESTION_MARK, {"#": WHITE}),
        ],
        halo=PANEL_GREY,
    ),
}


def icon(name):
    spec = ICONS[name]
    c = Canvas(16, 16)
    c.draw(spec["layers"])
    return c.transparent(spec.get("threshold", 0.5), spec.get("halo"))


# ---------------------------------------------------------------------------
# The promotional pictures
# ---------------------------------------------------------------------------

PW, PH = 162, 146

# The poster's lettering, centred: text, top, letter height, colour, outline width, shadow
# offset and the space between letters (in letter heights).
POSTER_NAME = [
    ("DEX", 6, 33, (255, 236, 80), 2.6, 3, 0.2),
    ("RATTIGAN", 46, 19, (255, 255, 240), 2.2, 2, 0.16),
]


def poster():
    """Image1: a gig poster with the name, a guitar and an amplifier."""
    c = Canvas(PW, PH)
    cx, cy = 60.0, 104.0
    # sunburst behind everything
    for y in range(PH):
        for x in range(PW):
            a = math.atan2(y - cy, x - cx)
            ray = math.cos(a * 14) > 0
            d = math.hypot(x - cx, y - cy)
            base = ramp(
                [(0.0, (255, 214, 90)), (0.35, (250, 140, 40)), (0.75, (200, 40, 70)), (1.0, (90, 20, 90))],
                d / 150,
            )
            c.put(x, y, mix(base, (255, 240, 190), 0.16) if ray else base)
    # amplifier
    ax0, ay0, ax1, ay1 = 92, 78, 154, 142
    c.fill(rect(ax0 + 4, ay0 + 4, ax1 + 4, ay1 + 4, 4), (40, 10, 30), opacity=0.5)
    c.fill(rect(ax0, ay0, ax1, ay1, 4), (30, 26, 28))
    c.fill(inner_band(rect(ax0, ay0, ax1, ay1, 4), 1.5), (96, 90, 92))
    c.fill(
        rect(ax0 + 4, ay0 + 4, ax1 - 4, ay0 + 16, 1.5),
        lambda x, y: mix((236, 226, 200), (170, 160, 140), (y - ay0 - 4) / 12),
    )
    for i in range(6):
        kx = ax0 + 10 + i * 8.4
        c.fill(circle(kx, ay0 + 10, 3.0), (30, 28, 30))
        c.fill(circle(kx - 0.6, ay0 + 9.4, 1.6), (120, 116, 120))
    c.fill(circle(ax1 - 8, ay0 + 10, 1.8), (255, 50, 40))  # pilot light
    grille = rect(ax0 + 5, ay0 + 20, ax1 - 5, ay1 - 5, 2)

    def cloth(x, y):
        weave = 0.5 + 0.25 * math.sin(x * 2.2) * math.sin(y * 2.2)
        return mix((70, 58, 50), (150, 130, 110), weave)

    c.fill(grille, cloth)
    c.fill(inner_band(grille, 2), (22, 20, 22), opacity=0.6)
    c.fill(rect(ax0 + 20, ay1 - 16, ax1 - 20, ay1 - 10, 1.5), (236, 200, 90))
    # the guitar leaning on the amp
    guitar.big(c, 44.0, 118.0, 118.0, -52, (120, 0, 20), (30, 110, 210), (140, 220, 255))
    # the name, light letters on a dark outline with a drop shadow
    for text, top, height, colour, outline_w, drop, spacing in POSTER_NAME:
        fill_text(
            c,
            text,
            81,
            top,
            height,
            colour,
            outline=(40, 10, 40),
            outline_w=outline_w,
            shadow=(drop, drop, (40, 0, 40), 0.5),
            weight=0.2,
            spacing=spacing,
        )
    return c.pixels()


def stage():
    """Image2: the musician on stage under coloured lights, guitar in hand."""
    c = Canvas(PW, PH)
    for y in range(PH):
        for x in range(PW):
            c.put(x, y, mix((12, 8, 36), (40, 14, 60), y / PH))

    def beam(x0, y0, x1, y1, spread, col, strength):
        ax, ay = x1 - x0, y1 - y0
        ll = math.hypot(ax, ay)
        ax, ay = ax / ll, ay / ll

        def f(x, y):
            px, py = x - x0, y - y0
            along = px * ax + py * ay
            if along <= 0:
                return None
            across = abs(-px * ay + py * ax)
            t = across / (along * spread)
            k = math.exp(-t * t * 2.2) * strength * clamp(along / 30)
            return k

        for y in range(PH):
            for x in range(PW):
                k = f(x + 0.5, y + 0.5)
                if k:
                    p = c.px[y * PW + x]
                    for i in range(3):
                        p[i] = p[i] + col[i] * k * (1 - p[i] / 300)

    beam(14, -6, 70, 146, 0.2, (255, 40, 200), 0.8)
    beam(148, -6, 96, 146, 0.2, (40, 220, 255), 0.8)
    beam(81, -10, 81, 146, 0.16, (255, 200, 80), 0.7)
    # lamps on the truss
    c.fill(rect(0, 0, PW, 7), (30, 28, 40))
    for lx, col in (
        (14, (255, 120, 230)),
        (50, (255, 230, 160)),
        (81, (255, 230, 140)),
        (112, (255, 230, 160)),
        (148, (140, 240, 255)),
    ):
        c.fill(circle(lx, 5, 8), col, opacity=0.25)
        c.fill(circle(lx, 5, 4), mix(col, (255, 255, 255), 0.6))
    # floor
    c.fill(rect(0, 128, PW, PH), lambda x, y: mix((60, 30, 80), (20, 10, 30), (y - 128) / 18))
    c.fill(ellipse(81, 134, 60, 7), (255, 200, 120), opacity=0.35)

    # the performer
    skin_l = sphere_light(78, 36, 22, lx=-0.4, ly=-0.6, lz=0.7)

    def skin(x, y):
        dif, spec, nz = skin_l(x, y)
        return ramp([(0.0, (120, 60, 60)), (0.5, (214, 150, 116)), (1.0, (250, 212, 180))], dif)

    torso = smin(
        smin(ellipse(58, 86, 14, 16), ellipse(104, 86, 14, 16), 6),
        polygon([(46, 146), (48, 84), (114, 84), (116, 146)]),
        6,
    )

    def leather(x, y):
        return mix((52, 42, 66), (14, 10, 22), clamp((x - 46) / 80 + (y - 70) / 300))

    c.fill(grow(torso, 1.5), (8, 4, 12))
    c.fill(torso, leather)
    c.fill(inter(inner_band(torso, 3), halfplane(81, 0, 81, 146)), (255, 80, 220), opacity=0.55)
    c.fill(inter(inner_band(torso, 3), halfplane(81, 146, 81, 0)), (80, 230, 255), opacity=0.55)
    # shirt and lapels
    c.fill(polygon([(70, 70), (92, 70), (86, 104), (76, 104)]), (230, 40, 60))
    c.fill(polygon([(64, 70), (72, 70), (80, 108), (68, 94)]), (26, 20, 38))
    c.fill(polygon([(98, 70), (90, 70), (82, 108), (94, 94)]), (26, 20, 38))
    # neck and head
    c.fill(rect(72, 52, 90, 74, 4), (170, 108, 86))
    c.fill(rect(72, 64, 90, 74, 4), (120, 70, 60), opacity=0.6)
    head = smin(ellipse(81, 38, 15, 18), ellipse(81, 50, 10, 8), 4)
    c.fill(grow(head, 1.5), (8, 4, 12))
    c.fill(head, skin)
    c.fill(inter(inner_band(head, 1.6), halfplane(81, 0, 81, 146)), (255, 140, 220), opacity=0.35)
    c.fill(inter(inner_band(head, 1.6), halfplane(81, 146, 81, 0)), (140, 230, 255), opacity=0.35)
    # sunglasses
    c.fill(union(rect(67, 34, 80, 41, 3), rect(83, 34, 96, 41, 3), rect(78, 35, 85, 37)), (18, 16, 26))
    c.fill(union(capsule(70, 36, 74, 36, 1.2), capsule(86, 36, 90, 36, 1.2)), (140, 200, 255), opacity=0.7)
    # a wide smile
    smile = stroke(arc_points(82, 44, 7, 5, 25, 155, 12), 2.0)
    c.fill(smile, (110, 40, 40))
    c.fill(stroke(arc_points(82, 44.5, 5.5, 3.6, 45, 135, 8), 1.6), (250, 246, 240))
    # quiff of black hair
    hair = union(
        ellipse(80, 23, 17, 9, math.radians(-8)),
        ellipse(90, 16, 12, 7, math.radians(-20)),
        ellipse(67, 32, 4, 9),
        ellipse(95, 31, 3, 8),
    )
    c.fill(grow(hair, 1.2), (4, 2, 8))
    hl = sphere_light(84, 18, 20, lx=-0.3, ly=-0.8, lz=0.5)

    def hair_paint(x, y):
        dif, spec, nz = hl(x, y)
        col = ramp([(0.0, (10, 8, 18)), (0.7, (44, 36, 70)), (1.0, (120, 110, 170))], dif)
        return mix(col, (220, 200, 255), spec * 0.8)

    c.fill(hair, hair_paint)
    # the guitar slung across the body, neck up to the left
    at = guitar.big(c, 100.0, 120.0, 124.0, -160, (110, 10, 10), (232, 80, 20), (255, 214, 90))
    fx, fy = at(27.0, 16.6)
    sx, sy = at(12.0, 19.5)
    # sleeves and hands
    arms = [((50, 86), (34, 108), (fx + 2, fy + 4)), ((112, 88), (126, 112), (sx + 3, sy + 2))]
    for (x0, y0), (x1, y1), (x2, y2) in arms:
        arm = stroke([(x0, y0), (x1, y1), (x2, y2)], 14)
        c.fill(grow(arm, 1.4), (8, 4, 12))
        c.fill(arm, leather)
        lit = (255, 80, 220) if x0 < 81 else (80, 230, 255)
        c.fill(
            inter(inner_band(arm, 3), halfplane(x1, y1, x0, y0) if x0 < 81 else halfplane(x0, y0, x1, y1)),
            lit,
            opacity=0.5,
        )
    for hx, hy in ((fx, fy), (sx, sy)):
        hand = ellipse(hx, hy, 6.0, 5.2, math.radians(-20))
        c.fill(grow(hand, 1.2), (8, 4, 12))
        c.fill(hand, skin)
        for i in range(3):
            c.fill(
                capsule(hx - 2.6 + i * 2.6, hy - 1.8, hx - 2.6 + i * 2.6, hy + 1.8, 0.7),
                (150, 90, 70),
                opacity=0.6,
            )
    # neon sign
    fill_text(
        c,
        "LIVE",
        130,
        14,
        15,
        (255, 250, 255),
        outline=(255, 60, 200),
        outline_w=1.8,
        weight=0.16,
        slant=0.15,
    )
    return c.pixels()

