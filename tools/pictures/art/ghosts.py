"""The ghosts' pictures, strips of four 32 x 32 frames (right, down, left, up): the ghost and
the scared ghost on yellow, and the third character set's four ghosts on black: a dollar sign,
a coin, a no-entry sign and a bee.
"""

import math

from .draw import (
    BLACK,
    RED,
    TILE,
    WHITE,
    YELLOW,
    Canvas,
    Fbm,
    add_col,
    arc_points,
    band,
    box,
    capsule,
    circle,
    clamp,
    diagonal,
    direction_frames,
    ellipse,
    emboss,
    grow,
    inter,
    mix,
    polygon,
    ramp,
    rect,
    rotated,
    sphere_light,
    star,
    strip,
    stroke,
    sub,
    union,
)

# ---------------------------------------------------------------------------
# The ghost: flat colours and crisp pixel edges. The game recolours the body
# (every pixel of exactly RED) for three of the four ghosts.
# ---------------------------------------------------------------------------

# The grille mouth at x 8..23, y 19..24: a white plate with black bars; its corners are
# body-coloured (B).
GRILLE = [
    "BXXXXXXXXXXXXXXB",
    "XooXooXooXooXooX",
    "XooXooXooXooXooX",
    "XooXooXooXooXooX",
    "XooXooXooXooXooX",
    "BXXXXXXXXXXXXXXB",
]

# The two ghosts differ only in these: the scared one is blue with a little shine (it is never
# recoloured), has smaller magenta pupils and a wobbly zigzag mouth.
GHOSTS = {
    "ghost": dict(body=RED, shine=(), pupil=(0, 0, 255), pupil_size=3, mouth=GRILLE),
    "scared": dict(
        body=(40, 56, 235),
        shine=((6, 10), (6, 9), (7, 8), (7, 7), (8, 6), (9, 5), (10, 5), (12, 4)),
        shine_colour=(150, 165, 255),
        pupil=(255, 0, 255),
        pupil_size=2,
        mouth=stroke([(7 + i * 3, 22 if i % 2 == 0 else 19) for i in range(7)], 1.6),
    ),
}

LOOKS = [(1, 0), (0, 1), (-1, 0), (0, -1)]  # where the pupils look in frames 0..3


def ghost_silhouette():
    dome = circle(16, 15, 14)
    skirt = rect(2, 15, 30, 27)
    feet = union(*[circle(2 + 3.5 + i * 7.0, 26.6, 3.5) for i in range(4)])
    shape = union(dome, skirt, feet)
    inside = [[shape(x + 0.5, y + 0.5) < 0 for x in range(TILE)] for y in range(TILE)]
    return inside


def ghost_frame(look, style):
    """One frame: the silhouette with a one-pixel black outline, eyes and mouth."""
    inside = ghost_silhouette()
    body = style["body"]
    pix = [YELLOW] * (TILE * TILE)

    def setp(x, y, col):
        if 0 <= x < TILE and 0 <= y < TILE and inside[y][x]:
            pix[y * TILE + x] = col

    def is_in(x, y):
        return 0 <= x < TILE and 0 <= y < TILE and inside[y][x]

    def paint_shape(shape, col):
        for y in range(TILE):
            for x in range(TILE):
                if shape(x + 0.5, y + 0.5) < 0:
                    setp(x, y, col)

    for y in range(TILE):
        for x in range(TILE):
            if not inside[y][x]:
                continue
            edge = not all(is_in(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            setp(x, y, BLACK if edge else body)

    for x, y in style["shine"]:
        setp(x, y, style["shine_colour"])

    # eyes: white ovals with pupils that look the frame's way
    dx, dy = LOOKS[look]
    size = style["pupil_size"]
    for ex in (10.5, 21.5):
        ey = 12.0
        paint_shape(ellipse(ex, ey, 3.6, 4.3), WHITE)
        px0 = int(math.floor(ex - 1 + dx * 1.6))
        py0 = int(math.floor(ey - 1 + dy * 2.0))
        for y in range(py0, py0 + size):
            for x in range(px0, px0 + size):
                if pix[y * TILE + x] == WHITE:
                    setp(x, y, style["pupil"])

    mouth = style["mouth"]
    if callable(mouth):
        paint_shape(mouth, BLACK)
    else:
        colours = {"X": BLACK, "o": WHITE, "B": body}
        for j, row in enumerate(mouth):
            for i, ch in enumerate(row):
                setp(8 + i, 19 + j, colours[ch])
    return pix


def ghost_strip(style_name):
    return strip([ghost_frame(look, GHOSTS[style_name]) for look in range(4)])


# ---------------------------------------------------------------------------
# The third character set's ghosts
# ---------------------------------------------------------------------------


def on_black(c):
    """A third-set ghost's frame: black is the key colour. Pure white is avoided too, since the
    scared look is the colour negative, where it would turn into the transparent black."""
    return c.keyed(BLACK, threshold=0.4, avoid=[WHITE])


# The dollar leans the way it moves; the upright frames differ by a moving glint.
DOLLAR_FRAMES = [(9, -3.0), (0, 2.0), (-9, -3.0), (0, -7.0)]  # (tilt in degrees, glint)


def dollar_shape():
    upper = arc_points(16.0, 11.0, 5.4, 4.7, -28, -270, 22)
    lower = arc_points(16.0, 20.4, 5.4, 4.7, -90, 152, 22)
    s_curve = stroke(upper + lower[1:], [3.6] * (len(upper) + len(lower) - 1))
    bar = capsule(16.0, 3.6, 16.0, 28.4, 2.5)
    return union(s_curve, bar)


def dollar_frame(tilt_deg, glint):
    c = Canvas(TILE, TILE)
    shape = rotated(dollar_shape(), 16.0, 16.0, math.radians(tilt_deg))
    edge = grow(shape, 1.7)
    c.fill(edge, diagonal((40, 200, 90), (0, 96, 40), 14, 26), ss=4)
    c.fill(band(edge, 0.7), (0, 60, 24), ss=4, opacity=0.8)

    def paint(x, y):
        e = emboss(shape, x, y)
        base = mix((250, 250, 248), (206, 222, 210), clamp((x + y - 18) / 22))
        if e < 0:
            base = mix(base, (150, 186, 160), -e * 0.8)
        g = abs((x - y) * 0.7071 - glint)
        return mix(base, (250, 250, 250), clamp(1.6 - g) * 0.8)

    c.fill(shape, paint, ss=4)
    return on_black(c)


def dollar_strip():
    return strip([dollar_frame(tilt, glint) for tilt, glint in DOLLAR_FRAMES])


def coin_frame():
    c = Canvas(TILE, TILE)
    cx = cy = 16.0
    disc = circle(cx, cy, 13.6)

    def metal(t):
        return ramp(
            [
                (0.0, (70, 74, 84)),
                (0.35, (142, 148, 160)),
                (0.65, (206, 212, 222)),
                (0.85, (236, 240, 246)),
                (1.0, (248, 249, 250)),
            ],
            t,
        )

    # reeded rim
    def rim(x, y):
        a = math.atan2(y - cy, x - cx)
        reed = 0.5 + 0.5 * math.cos(a * 40)
        t = clamp(0.5 - 0.35 * ((x - cx) + (y - cy)) / 13.6)
        return metal(clamp(t * 0.9 + reed * 0.15))

    c.fill(disc, rim, ss=4)
    c.fill(band(disc, 0.8), (40, 42, 50), ss=4, opacity=0.9)
    face = circle(cx, cy, 11.2)
    # the field is slightly dished: dark at upper left, light at lower right
    c.fill(circle(cx, cy, 11.9), (60, 64, 74), ss=4)

    def field(x, y):
        t = 0.5 + 0.2 * ((x - cx) + (y - cy)) / 15.0
        sheen = math.exp(-((((x - cx) - (y - cy)) * 0.18) ** 2)) * 0.1
        return metal(clamp(t + sheen))

    c.fill(face, field, ss=4)
    # raised design: a star in a ring of beads
    emblem = star(cx, cy + 0.3, 7.4, 3.2)
    beads = union(
        *[
            circle(cx + 9.3 * math.cos(a), cy + 9.3 * math.sin(a), 0.9)
            for a in [i * math.pi / 8 for i in range(16)]
        ]
    )
    for s in (emblem, beads):

        def paint(x, y, s=s):
            e = emboss(s, x, y)
            t = 0.8 + e * 0.45 - 0.12 * ((x - cx) + (y - cy)) / 15.0
            return metal(clamp(t))

        c.fill(s, paint, ss=4)
    c.fill(circle(cx - 6.5, cy - 7.5, 1.2), (246, 248, 250), ss=4, opacity=0.6)
    return on_black(c)


def coin_strip():
    """Four identical frames: a coin looks the same whichever way it rolls."""
    return strip([coin_frame()] * 4)


NO_ENTRY_GLINTS = (-140, -120, -100, -150)  # where the glint sits on the rim, in degrees


def noentry_frame(glint_deg):
    c = Canvas(TILE, TILE)
    cx = cy = 16.0
    outer = circle(cx, cy, 13.8)
    c.fill(outer, (70, 0, 6), ss=4)
    ring_and_bar = union(
        sub(circle(cx, cy, 13.0), circle(cx, cy, 9.3)),
        inter(box(cx, cy, 11.0, 2.2, ang=math.radians(45)), circle(cx, cy, 12.0)),
    )
    inside = sub(circle(cx, cy, 9.3), ring_and_bar)

    def paper(x, y):
        t = clamp(((x - cx) + (y - cy)) / 26 + 0.5)
        return mix((246, 246, 242), (200, 200, 196), t)

    c.fill(inside, paper, ss=4)
    light = sphere_light(cx, cy, 16.0, lx=-0.6, ly=-0.7, lz=0.5)

    def red(x, y):
        e = emboss(ring_and_bar, x, y, 0.6)
        dif, spec, nz = light(x, y)
        col = ramp([(0.0, (120, 0, 10)), (0.5, (204, 16, 28)), (1.0, (255, 70, 70))], dif * 0.9 + e * 0.25)
        return col

    c.fill(ring_and_bar, red, ss=4)
    # a glossy glint travelling round the rim
    a = math.radians(glint_deg)
    gx, gy = cx + 11.2 * math.cos(a), cy + 11.2 * math.sin(a)
    c.fill(ellipse(gx, gy, 2.4, 0.8, a + math.pi / 2), (255, 190, 186), ss=4, opacity=0.85)
    return on_black(c)


def noentry_strip():
    return strip([noentry_frame(a) for a in NO_ENTRY_GLINTS])


def insect_frame():
    """A bee seen from above, flying to the right."""
    c = Canvas(TILE, TILE)
    cy = 16.0
    dark = (24, 20, 16)
    # legs
    for lx0, lx1, spread in ((17.0, 13.0, 7.5), (18.6, 18.6, 8.0), (20.0, 23.5, 7.0)):
        for sgn in (-1, 1):
            c.fill(
                stroke(
                    [(lx0, cy), (lx0 + (lx1 - lx0) * 0.5, cy + sgn * spread * 0.7), (lx1, cy + sgn * spread)],
                    0.9,
                ),
                (40, 32, 24),
                ss=4,
            )
    # antennae
    for sgn in (-1, 1):
        c.fill(
            stroke([(25.5, cy + sgn * 1.4), (28.0, cy + sgn * 3.0), (30.2, cy + sgn * 3.2)], 0.8),
            (40, 32, 24),
            ss=4,
        )
    # abdomen with stripes
    abdomen = ellipse(10.2, cy, 7.4, 5.6)
    sting = polygon([(2.0, cy), (4.2, cy - 1.3), (4.2, cy + 1.3)])
    c.fill(sting, dark, ss=4)
    light = sphere_light(9.5, cy - 1.0, 7.5, lx=-0.4, ly=-0.7, lz=0.6)

    def stripes(x, y):
        dif, spec, nz = light(x, y)
        ph = (x - 3.0) / 4.2
        band_t = ph - math.floor(ph)
        yel = ramp([(0.0, (150, 90, 0)), (0.5, (236, 176, 20)), (1.0, (255, 222, 90))], dif)
        blk = ramp([(0.0, (14, 12, 10)), (1.0, (80, 70, 60))], dif)
        col = blk if 0.12 < band_t < 0.5 else yel
        return mix(col, (255, 246, 220), spec * 0.5)

    c.fill(abdomen, stripes, ss=4)
    # thorax: fuzzy
    fuzz = Fbm(91, cell=2, octaves=2)
    th_light = sphere_light(18.4, cy - 0.8, 4.6, lx=-0.4, ly=-0.7, lz=0.6)

    def thorax(x, y):
        dif, spec, nz = th_light(x, y)
        return add_col(
            ramp([(0.0, (40, 26, 10)), (0.6, (120, 80, 24)), (1.0, (200, 150, 60))], dif),
            (fuzz(x * 3, y * 3) - 0.5) * 50,
        )

    c.fill(ellipse(18.6, cy, 4.2, 4.4), thorax, ss=4)
    # head and big eyes
    c.fill(ellipse(24.0, cy, 2.8, 3.4), (34, 28, 22), ss=4)
    for sgn in (-1, 1):
        c.fill(ellipse(24.6, cy + sgn * 2.0, 1.5, 1.4), (56, 40, 90), ss=4)
        c.fill(circle(24.2, cy + sgn * 2.0 - 0.5, 0.45), (190, 200, 240), ss=4)
    # wings: translucent, veined, swept back from the thorax
    for sgn in (-1, 1):
        for (bx, by), (tx, ty), width, op in (
            ((17.0, 2.2), (9.6, 7.4), 2.3, 0.5),
            ((18.6, 2.6), (8.2, 11.2), 3.1, 0.55),
        ):
            by, ty = cy + sgn * by, cy + sgn * ty
            ang = math.atan2(ty - by, tx - bx)
            length = math.hypot(tx - bx, ty - by) / 2
            wing = ellipse((bx + tx) / 2, (by + ty) / 2, length, width, ang)
            c.fill(
                wing,
                lambda x, y: mix((214, 232, 250), (150, 178, 214), clamp(abs(y - cy) / 12)),
                ss=4,
                opacity=op,
            )
            c.fill(band(wing, 0.45), (228, 238, 250), ss=4, opacity=0.85)
            c.fill(inter(capsule(bx, by, tx, ty, 0.35), wing), (120, 140, 176), ss=4, opacity=0.6)
    return on_black(c)


def insect_strip():
    """The bee flies head first: its frames are turned like the player's."""
    return strip(direction_frames(insect_frame()))

