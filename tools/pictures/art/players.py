"""The player's pictures in the three character sets: the yellow chomper (32 x 32), the
penguin's head (42 x 32) and a young man's face (32 x 32), each with its mouth shut and open.
"""

import math

from .draw import (
    BLACK,
    TILE,
    WHITE,
    Canvas,
    Fbm,
    add_col,
    band,
    bezier,
    capsule,
    circle,
    clamp,
    ellipse,
    grow,
    halfplane,
    inner_band,
    inter,
    mix,
    moved,
    polygon,
    ramp,
    rect,
    smin,
    soft,
    sphere_light,
    stroke,
    sub,
    union,
    wedge,
)

# ---------------------------------------------------------------------------
# The chomper, on white: a yellow ball with a red eye and a wedge of a mouth
# ---------------------------------------------------------------------------


def gob(open_deg):
    """The chomper facing right, its mouth open_deg degrees either side of the middle."""
    c = Canvas(TILE, TILE)
    cx, cy, r = 16.0, 16.0, 14.6
    mouth = wedge(13.2, 16.4, open_deg)
    body = sub(circle(cx, cy, r), mouth)
    c.fill(body, (6, 6, 6), ss=4)
    inner = grow(body, -1.6)
    light = sphere_light(cx - 0.5, cy - 0.5, r - 1.2)

    def skin(x, y):
        dif, spec, nz = light(x, y)
        col = ramp(
            [(0.0, (150, 70, 0)), (0.35, (228, 150, 0)), (0.7, (255, 214, 10)), (1.0, (255, 240, 90))],
            dif,
        )
        return mix(col, (255, 252, 215), spec * 0.9)

    c.fill(inner, skin, ss=4)
    # the lips of the mouth are a little darker, which helps it read when shut
    c.fill(inter(inner, grow(mouth, 1.6)), (200, 120, 0), ss=4, opacity=0.55)
    # eye: black rim, red iris, dark pupil and a glint
    ex, ey = 18.6, 8.4
    c.fill(circle(ex, ey, 3.5), (6, 6, 6), ss=4)
    c.fill(
        circle(ex, ey, 2.5),
        lambda x, y: mix((255, 40, 30), (150, 0, 0), clamp(math.hypot(x - ex + 0.8, y - ey + 0.8) / 3.2)),
        ss=4,
    )
    c.fill(circle(ex + 0.6, ey + 0.2, 1.0), (70, 0, 0), ss=4)
    c.fill(circle(ex - 0.9, ey - 0.9, 0.7), (255, 215, 200), ss=4)
    return c.keyed(WHITE)


# ---------------------------------------------------------------------------
# The penguin, on white: a head in profile facing right
# ---------------------------------------------------------------------------

INK = (10, 10, 14)


# The beak's halves and, when it is open, the inside of the mouth between them.
BEAKS = {
    "shut": dict(
        upper=[(21.5, 13.6), (27.0, 13.4), (30.4, 16.4), (26.5, 17.4), (21.5, 17.6)],
        lower=[(21.5, 17.4), (26.5, 17.2), (29.8, 17.0), (26.0, 20.6), (21.0, 20.4)],
        gape=None,
    ),
    "open": dict(
        upper=[(21.5, 13.2), (27.0, 11.6), (30.4, 12.2), (26.0, 16.4), (21.5, 17.2)],
        lower=[(21.5, 18.6), (25.5, 19.2), (29.4, 22.6), (26.0, 23.4), (21.0, 22.2)],
        gape=[(21.0, 15.8), (27.5, 15.0), (29.6, 21.5), (21.0, 20.6)],
    ),
}


def penguin(beak_name):
    """The head, drawn in the left 32 of its 42 columns (the game shows only those)."""
    c = Canvas(42, TILE)
    hx, hy = 13.5, 15.0
    head = union(ellipse(hx, hy, 12.2, 13.2), ellipse(10.5, 27.0, 9.5, 6.0))
    beak_points = BEAKS[beak_name]
    upper, lower = polygon(beak_points["upper"]), polygon(beak_points["lower"])
    gape = polygon(beak_points["gape"]) if beak_points["gape"] else None
    beak = union(upper, lower) if gape is None else union(upper, lower, gape)
    whole = union(head, beak)
    c.fill(grow(whole, 1.1), INK, ss=4)

    light = sphere_light(hx - 1.0, hy - 1.0, 12.5)

    def feathers(x, y):
        dif, spec, nz = light(x, y)
        col = ramp([(0.0, (14, 16, 24)), (0.6, (40, 44, 62)), (1.0, (92, 100, 128))], dif)
        return mix(col, (170, 180, 210), spec * 0.7)

    c.fill(head, feathers, ss=4)
    # a cool rim light keeps the dark head readable on the black floor
    c.fill(inner_band(head, 1.3), (86, 96, 130), ss=4, opacity=0.8)
    # white face patch around the eye and down the throat
    patch = inter(
        head,
        union(
            ellipse(18.6, 14.0, 5.4, 6.2, 0.2), ellipse(16.5, 24.5, 7.0, 6.5), ellipse(19.5, 20.5, 4.0, 4.0)
        ),
    )

    # The face patch is pure white, the key colour: in play the maze shows through it.
    c.fill(patch, WHITE, ss=4)
    # eye
    ex, ey = 19.0, 11.4
    c.fill(ellipse(ex, ey, 3.4, 3.8), INK, ss=4)
    c.fill(ellipse(ex - 0.1, ey + 0.1, 2.5, 2.9), (244, 244, 240), ss=4)
    c.fill(circle(ex + 0.8, ey + 0.4, 1.7), (22, 18, 30), ss=4)
    c.fill(circle(ex + 0.3, ey - 0.3, 0.6), (235, 240, 250), ss=4)
    # brow line gives him some attitude
    c.fill(capsule(15.8, 6.4, 22.0, 7.6, 1.3), INK, ss=4)

    # beak
    def orange(top):
        def f(x, y):
            t = clamp((y - top) / 6.0)
            return ramp([(0.0, (255, 214, 60)), (0.5, (250, 160, 20)), (1.0, (190, 92, 6))], t)

        return f

    if gape is not None:
        c.fill(gape, (120, 16, 24), ss=4)
        c.fill(ellipse(24.0, 20.0, 3.2, 1.3, -0.2), (220, 80, 96), ss=4)
    c.fill(upper, orange(11.6), ss=4)
    c.fill(lower, orange(17.0), ss=4)
    c.fill(band(upper, 0.8), INK, ss=4, clip=grow(whole, 0.3))
    c.fill(band(lower, 0.8), INK, ss=4, clip=grow(whole, 0.3))
    c.fill(circle(23.5, 14.6, 0.55), (110, 50, 0), ss=4)  # nostril
    return c.keyed(WHITE, see_through=patch)


# ---------------------------------------------------------------------------
# The face, on black: a young man turned a little to the right
# ---------------------------------------------------------------------------


def face(mouth_open):
    """Lit from the upper left; an open mouth is a hole of true black, so the floor shows
    through it."""
    c = Canvas(TILE, TILE)
    grain = Fbm(81, cell=2, octaves=2)
    hair_tex = Fbm(82, cell=4, octaves=3)
    fx = 16.6  # the middle line of the face

    cranium = ellipse(16.0, 13.2, 9.8, 10.4)
    jaw = ellipse(fx + 0.3, 20.2, 6.5, 7.6)
    head = smin(cranium, jaw, 3.0)

    # shoulders in a dark shirt, neck
    shirt = ellipse(16.0, 36.0, 17.0, 7.4)
    c.fill(
        shirt,
        lambda x, y: ramp([(0.0, (44, 64, 120)), (0.6, (30, 44, 90)), (1.0, (16, 22, 50))], x / 32),
        ss=4,
    )
    c.fill(polygon([(12.0, 29.4), (16.4, 32.0), (20.6, 29.2), (20.6, 32), (12.0, 32)]), (210, 206, 196), ss=4)
    neck = rect(11.5, 22, 21.0, 31.0, 3.0)
    c.fill(neck, lambda x, y: mix((176, 112, 84), (104, 60, 44), clamp((x - 11) / 11)), ss=4)
    c.fill(soft(ellipse(fx, 26.0, 6.0, 2.2), 2.0), (60, 30, 22), opacity=0.55)

    # ears
    for ex, shade in ((6.6, 0.0), (25.8, 1.0)):
        ear = ellipse(ex, 16.4, 1.9, 3.0)
        c.fill(ear, mix((214, 148, 116), (150, 88, 66), shade), ss=4)
        c.fill(ellipse(ex + (0.3 if shade < 0.5 else -0.3), 16.6, 0.8, 1.8), (120, 64, 50), ss=4, opacity=0.6)

    light = sphere_light(15.0, 13.5, 13.0, lx=-0.5, ly=-0.45, lz=0.8)

    def skin(x, y):
        dif, spec, nz = light(x, y)
        col = ramp(
            [
                (0.0, (100, 56, 40)),
                (0.3, (170, 108, 80)),
                (0.6, (220, 160, 126)),
                (0.85, (242, 196, 164)),
                (1.0, (252, 218, 192)),
            ],
            dif,
        )
        col = mix(col, (255, 238, 224), spec * 0.4)
        return add_col(col, (grain(x, y) - 0.5) * 9)

    c.fill(head, skin, ss=4)

    # jaw line and the far cheek turning away
    c.fill(inter(head, soft(halfplane(22.5, 0, 23.5, 32), 2.5)), (110, 62, 46), opacity=0.3)
    c.fill(soft(ellipse(11.6, 20.0, 2.4, 1.6), 1.8), (226, 110, 100), opacity=0.22)
    c.fill(soft(ellipse(21.8, 20.0, 1.8, 1.4), 1.6), (210, 96, 90), opacity=0.2)

    # hair: brown, parted on the left and swept to the right
    cap = union(
        ellipse(15.8, 6.0, 10.4, 4.4),
        ellipse(7.0, 10.4, 2.2, 4.4),
        ellipse(25.4, 9.8, 1.7, 3.6),
        polygon(
            [
                (7.0, 6.0),
                (25.0, 4.0),
                (26.4, 8.4),
                (22.8, 8.0),
                (19.0, 7.0),
                (14.0, 8.0),
                (10.6, 8.4),
                (8.4, 11.0),
            ]
        ),
    )
    hair_light = sphere_light(14.0, 9.0, 11.5, lx=-0.55, ly=-0.7, lz=0.5)

    def hair_paint(x, y):
        dif, spec, nz = hair_light(x, y)
        strand = hair_tex(x * 1.5 + y * 0.4, y * 0.35)
        col = ramp(
            [(0.0, (16, 9, 5)), (0.45, (58, 34, 18)), (0.8, (110, 72, 40)), (1.0, (150, 108, 66))],
            dif * 0.85 + (strand - 0.5) * 0.45,
        )
        return mix(col, (190, 150, 104), spec * 0.5)

    # a fringe of locks swept to the right over the brow
    locks = [
        stroke(
            bezier((x0, 6.0), (x0 + 0.6, 8.0), (x0 + 1.6, 9.4), (x0 + dx, 9.4 + dy), 6),
            [3.2, 3.0, 2.6, 2.2, 1.7, 1.1, 0.5],
        )
        for x0, dx, dy in (
            (9.4, 1.2, 2.4),
            (12.2, 2.4, 1.6),
            (15.2, 2.8, 1.4),
            (18.2, 2.6, 0.9),
            (21.0, 2.2, 0.6),
            (23.4, 1.6, 1.4),
        )
    ]
    cap = union(cap, *locks)
    c.fill(inter(head, soft(moved(cap, 0.4, 1.3), 1.2)), (80, 40, 28), opacity=0.35, clip=sub(head, cap))
    c.fill(cap, hair_paint, ss=4)
    # strands catch the light
    for x0 in (11.0, 14.0, 17.0, 20.0):
        c.fill(
            stroke(bezier((x0 - 3.0, 3.0), (x0 - 1.0, 4.0), (x0 + 0.4, 5.6), (x0 + 1.4, 8.0), 6), 0.5),
            (170, 124, 80),
            ss=4,
            opacity=0.45,
            clip=cap,
        )

    # brows
    brow = (40, 22, 12)
    c.fill(stroke([(9.8, 13.0), (11.8, 12.2), (14.4, 12.5)], [1.4, 1.3, 0.9]), brow, ss=4, opacity=0.95)
    c.fill(stroke([(18.6, 12.5), (20.8, 12.1), (22.8, 12.7)], [0.9, 1.3, 1.2]), brow, ss=4, opacity=0.95)

    # eye sockets
    c.fill(soft(ellipse(12.0, 14.6, 2.8, 1.6), 1.4), (130, 70, 56), opacity=0.28)
    c.fill(soft(ellipse(20.6, 14.6, 2.6, 1.6), 1.4), (120, 64, 52), opacity=0.34)

    def eye(ex, ey, rx, ry, look):
        white = ellipse(ex, ey, rx, ry)
        c.fill(white, (214, 204, 196), ss=4)
        ix = ex + look
        c.fill(inter(white, circle(ix, ey + 0.1, 1.15)), (96, 62, 36), ss=4)
        c.fill(inter(white, circle(ix, ey + 0.1, 0.55)), (10, 8, 8), ss=4)
        c.fill(inter(band(white, 0.6), halfplane(ex + rx, ey, ex - rx, ey)), (46, 24, 16), ss=4)
        c.fill(circle(ix - 0.35, ey - 0.35, 0.32), (252, 246, 238), ss=4)

    eye(12.1, 15.1, 2.0, 1.1, 0.6)
    eye(20.7, 15.1, 1.9, 1.1, 0.6)

    # nose: light on the left flank, shade on the right, nostrils
    c.fill(stroke([(fx - 0.6, 15.4), (fx - 0.8, 19.0)], 0.9), (248, 206, 176), ss=4, opacity=0.45)
    c.fill(soft(stroke([(fx + 1.0, 15.6), (fx + 1.6, 19.4)], 0.6), 1.2), (120, 66, 48), opacity=0.45)
    c.fill(soft(ellipse(fx + 0.2, 20.6, 2.4, 0.7), 1.0), (110, 56, 42), opacity=0.45)
    c.fill(ellipse(fx - 1.1, 20.4, 0.6, 0.45), (72, 34, 28), ss=4, opacity=0.9)
    c.fill(ellipse(fx + 1.4, 20.4, 0.6, 0.45), (64, 30, 26), ss=4, opacity=0.9)
    c.fill(circle(fx - 0.2, 19.4, 0.6), (250, 214, 190), ss=4, opacity=0.6)

    # mouth
    mx, my = fx + 0.2, 23.4
    if mouth_open:
        c.fill(ellipse(mx, my + 0.4, 3.1, 2.4), (166, 82, 74), ss=4)
        c.fill(ellipse(mx, my + 0.5, 2.3, 1.6), (5, 5, 5), ss=4)
    else:
        c.fill(ellipse(mx, my - 0.3, 2.6, 0.7), (160, 82, 74), ss=4, opacity=0.9)
        c.fill(ellipse(mx, my + 0.7, 2.2, 0.8), (192, 110, 98), ss=4, opacity=0.9)
        c.fill(stroke([(mx - 2.8, my - 0.3), (mx, my + 0.2), (mx + 2.8, my - 0.4)], 0.55), (96, 42, 36), ss=4)
        c.fill(circle(mx - 0.4, my + 0.9, 0.45), (236, 176, 160), ss=4, opacity=0.5)
    c.fill(soft(ellipse(mx, 26.0, 2.0, 0.8), 1.2), (250, 212, 186), opacity=0.25)

    pix = c.keyed(BLACK, threshold=0.45)
    if mouth_open:
        # the open mouth is true black: the floor shows through it
        hole = ellipse(mx, my + 0.5, 2.3, 1.6)
        for y in range(TILE):
            for x in range(TILE):
                if hole(x + 0.5, y + 0.5) < 0.05:
                    pix[y * TILE + x] = BLACK
    return pix

