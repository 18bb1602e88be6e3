"""The maze's cell tiles (32 x 32): the five wall tiles of the levels, the floor, the pellet and
the power-up, and the third character set's pellet (a note; its power-up, a guitar, is in
guitar.py).

The wall tiles are small procedural textures, drawn pixel by pixel; each repeats seamlessly.
"""

import math
import random

from .draw import (
    TILE,
    WHITE,
    Canvas,
    Fbm,
    clamp,
    bezier,
    capsule,
    circle,
    ellipse,
    emboss,
    grow,
    mix,
    ramp,
    scale_col,
    smoothstep,
    sphere_light,
    strip,
    stroke,
    union,
)

# ---------------------------------------------------------------------------
# Wall tiles, seamless when repeated
# ---------------------------------------------------------------------------


def _per_pixel(fn):
    c = Canvas(TILE, TILE)
    for y in range(TILE):
        for x in range(TILE):
            c.put(x, y, fn(x, y))
    return c.pixels()


def brick():
    """Red brick: four courses of 16 x 8 bricks, half-bond."""
    rng = random.Random(3)
    tones = {}
    for course in range(4):
        for b in range(2):
            tones[(course, b)] = (
                rng.uniform(-18, 18),  # brightness
                rng.uniform(-10, 10),  # warmth
            )
    grain = Fbm(31, cell=4, octaves=3)
    fine = Fbm(32, cell=2, octaves=2)
    mortar_noise = Fbm(33, cell=4, octaves=2)

    def px(x, y):
        course, ly = y // 8, y % 8
        off = 8 if course % 2 else 0
        bx = (x + off) % 32
        b, lx = bx // 16, bx % 16
        if ly == 7 or lx == 15:
            m = 140 + (mortar_noise(x, y) - 0.5) * 40
            # mortar right under / beside a brick lies in its shadow
            if ly == 7 and lx != 15:
                m -= 18
            return (m, m * 0.93, m * 0.82)
        br, warm = tones[(course, b)]
        n = (grain(x, y) - 0.5) * 46 + (fine(x, y) - 0.5) * 30
        r = 170 + br + n + warm
        g = 58 + br * 0.5 + n * 0.55
        bl = 42 + br * 0.4 + n * 0.4 - warm * 0.5
        k = 1.0
        if ly == 0 or lx == 0:
            k = 1.22
        elif ly == 6 or lx == 14:
            k = 0.72
        elif ly == 1 or lx == 1:
            k = 1.08
        # a few dark pits
        if fine(x * 1.7, y * 1.3) > 0.78:
            k *= 0.8
        return (r * k, g * k, bl * k)

    return _per_pixel(px)


def lattice():
    """Grey stone with a green diagonal lattice and a thin black frame."""
    stone = Fbm(41, cell=8, octaves=4)
    speck = Fbm(42, cell=2, octaves=2)

    def line_dist(s):
        m = s % 16
        return min(m, 16 - m) / math.sqrt(2)

    def px(x, y):
        if x in (0, 31) or y in (0, 31):
            return (8, 8, 8)
        cx, cy = x + 0.5, y + 0.5
        g = 150 + (stone(x, y) - 0.5) * 60 + (speck(x, y) - 0.5) * 26
        base = (g, g, g * 1.03)
        if x in (1, 30) or y in (1, 30):
            base = scale_col(base, 1.12 if (x == 1 or y == 1) else 0.78)
        d1 = line_dist(cx + cy)
        d2 = line_dist(cx - cy)
        d = min(d1, d2)
        w = 1.35
        cov = clamp(w + 0.5 - d)
        if cov <= 0:
            # the lattice throws a little shadow down-right
            sh = min(line_dist(cx + cy - 1.2), line_dist(cx - cy))
            if sh < w + 0.6 and d1 < d2 + 2:
                base = scale_col(base, 0.82)
            return base
        # bar colour: rounded profile, light from the upper left
        t = clamp(d / (w + 0.5))
        green = mix((70, 190, 80), (18, 95, 32), t * t)
        if d1 < d2 and (cx + cy) % 16 > 8:
            green = scale_col(green, 0.85)
        return mix(base, green, cov)

    return _per_pixel(px)


def diagonal_slabs():
    """Pale blue-grey stone slabs laid on the diagonal."""
    rng = random.Random(5)
    tones = [[rng.uniform(-14, 14) for _ in range(2)] for _ in range(2)]
    grain = Fbm(51, cell=8, octaves=4)
    speck = Fbm(52, cell=2, octaves=2)

    def px(x, y):
        cx, cy = x + 0.5, y + 0.5
        s = cx + cy
        t = cx - cy
        row = math.floor(s / 16)
        ls = s - row * 16  # 0..16 across the slab
        tt = t + (16 if row % 2 else 0)
        idx = math.floor(tt / 32)
        lt = tt - idx * 32  # 0..32 along the slab
        key = tones[row % 2][(idx - row // 2) % 2]
        g = 178 + key + (grain(x, y) - 0.5) * 40 + (speck(x, y) - 0.5) * 18
        col = (g * 0.93, g * 0.99, g * 1.08)
        # joints and bevels (in s, t units one pixel is about 1.4)
        es = min(ls, 16 - ls)
        et = min(lt, 32 - lt)
        e = min(es, et)
        if e < 1.0:
            return scale_col(col, 0.42)
        if e < 2.4:
            # light catches the top-left facing edges of each slab
            lit = (es == ls and es <= et) or (et == lt and et < es)
            return scale_col(col, 1.16 if lit else 0.74)
        return col

    return _per_pixel(px)


def raised_panel():
    """Dark olive stone with a raised panel in the middle."""
    grain = Fbm(61, cell=8, octaves=4)
    speck = Fbm(62, cell=2, octaves=2)

    def px(x, y):
        n = (grain(x, y) - 0.5) * 34 + (speck(x, y) - 0.5) * 16
        base = (60 + n, 64 + n, 28 + n * 0.5)
        # outer rim of the block
        if x == 0 or y == 0:
            return scale_col(base, 1.25)
        if x == 31 or y == 31:
            return scale_col(base, 0.55)
        lo, hi = 5, 26
        if lo <= x <= hi and lo <= y <= hi:
            dl, dt = x - lo, y - lo
            dr, db = hi - x, hi - y
            m = min(dl, dt, dr, db)
            face = (74 + n, 80 + n, 36 + n * 0.5)
            if m < 2:
                if dl == m or dt == m:
                    if (dl == m and db < dl) or (dt == m and dr < dt):
                        return scale_col(face, 0.6)
                    return scale_col(face, 1.45 if m == 0 else 1.25)
                return scale_col(face, 0.45 if m == 0 else 0.62)
            return face
        # the recess around the panel sits in the panel's shadow
        if (x == hi + 1 and lo <= y <= hi + 1) or (y == hi + 1 and lo <= x <= hi + 1):
            return scale_col(base, 0.7)
        return base

    return _per_pixel(px)


def blocks():
    """Grey-green stone blocks of uneven lengths."""
    rows = [(0, 11, [0, 13]), (11, 21, [6, 24]), (21, 32, [3, 17])]
    rng = random.Random(7)
    tones = {}
    for ri in range(3):
        for bi in range(2):
            tones[(ri, bi)] = (rng.uniform(-16, 16), rng.uniform(-6, 6))
    grain = Fbm(71, cell=8, octaves=4)
    speck = Fbm(72, cell=2, octaves=2)

    def px(x, y):
        for ri, (y0, y1, cuts) in enumerate(rows):
            if y0 <= y < y1:
                break
        # which block, and distance to its joints
        bi = 0
        left = right = None
        for i, c in enumerate(cuts):
            nxt = cuts[(i + 1) % len(cuts)]
            span = (nxt - c) % 32 or 32
            if (x - c) % 32 < span:
                bi = i
                left = (x - c) % 32
                right = span - 1 - left
                break
        top, bottom = y - y0, y1 - 1 - y
        br, hue = tones[(ri, bi)]
        n = (grain(x, y) - 0.5) * 40 + (speck(x, y) - 0.5) * 22
        g = 128 + br + n
        col = (g * 0.88 - hue, g * 1.0, g * 0.86 + hue)
        if left == 0 or top == 0:
            return (48, 54, 48)
        if left == 1 or top == 1:
            col = scale_col(col, 1.2)
        elif right == 0 or bottom == 0:
            col = scale_col(col, 0.68)
        return col

    return _per_pixel(px)


def wall_tiles():
    """The levels' wall tiles side by side, level 1 first; level 3's is the brick."""
    return strip([lattice(), diagonal_slabs(), brick(), raised_panel(), blocks()])


# ---------------------------------------------------------------------------
# Floor tiles
# ---------------------------------------------------------------------------


def blank():
    return Canvas(TILE, TILE).pixels()


# A 6 x 6 white dot with softened corners and a touch of roundness on the lower right.
PELLET_DOT = [
    "o####o",
    "######",
    "######",
    "######",
    "#####~",
    "o###~o",
]
PELLET_COLOURS = {"#": WHITE, "o": (120, 120, 116), "~": (214, 214, 208)}


def pellet():
    """The dot, at x and y 13..18."""
    c = Canvas(TILE, TILE)
    c.put_pixels(13, 13, PELLET_DOT, PELLET_COLOURS)
    return c.pixels()


def power_up():
    """A white disc 20 pixels across (x and y 6..25)."""

    def paint(x, y):
        # faint rounding towards the lower right rim
        d = math.hypot(x - 14.5, y - 14.5) / 11.5
        k = 1.0 - 0.12 * smoothstep(0.6, 1.0, d)
        return (255 * k, 255 * k, 255 * k)

    c = Canvas(TILE, TILE)
    c.fill(circle(16, 16, 10), paint)
    return c.pixels()


# ---------------------------------------------------------------------------
# The third character set's pellet: a green eighth note
# ---------------------------------------------------------------------------


def eighth_note(hx, hy, size):
    """Shapes of an eighth note whose head is centred at (hx, hy)."""
    k = size
    head = ellipse(hx, hy, 3.3 * k, 2.3 * k, math.radians(-24))
    sx = hx + 2.75 * k
    top = hy - 11.0 * k
    stem = capsule(sx, hy - 0.6 * k, sx, top, 1.5 * k)
    flag = stroke(
        bezier(
            (sx, top),
            (sx + 0.6 * k, top + 3.2 * k),
            (sx + 5.6 * k, top + 3.6 * k),
            (sx + 3.8 * k, top + 8.4 * k),
            12,
        ),
        [1.9 * k] * 4 + [1.5 * k] * 5 + [0.9 * k] * 4,
    )
    return head, stem, flag


def note():
    c = Canvas(TILE, TILE)
    head, stem, flag = eighth_note(13.0, 21.0, 1.0)
    shape = union(head, stem, flag)
    c.fill(grow(shape, 1.0), (0, 60, 22), ss=4)
    light = sphere_light(12.0, 19.6, 3.6, lx=-0.5, ly=-0.7, lz=0.5)

    def green(x, y):
        if head(x, y) < 0.5:
            dif, spec, nz = light(x, y)
            col = ramp([(0.0, (16, 130, 48)), (0.6, (56, 224, 100)), (1.0, (170, 255, 180))], dif)
            return mix(col, (220, 255, 220), spec * 0.8)
        e = emboss(shape, x, y, 0.5)
        return mix((60, 226, 104), (170, 255, 180) if e > 0 else (16, 120, 44), abs(e) * 0.8)

    c.fill(shape, green, ss=4)
    return c.pixels()

