#!/usr/bin/env python3
"""Draws every picture of Zibo the Brolk Man and writes them as XPM files.

Pure Python 3 standard library. Shapes are described by signed distance
functions (negative inside, distances in pixels); edges are anti-aliased from
the distance, finer detail by supersampling. Every picture is drawn from
scratch, so the output is fully reproducible.

    python3 tools/make_art.py            # write assets/*.xpm
    python3 tools/make_art.py --check    # verify the written files
    python3 tools/make_art.py --out DIR  # write somewhere else
"""

import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(os.path.dirname(HERE), "assets")

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
RED = (255, 0, 0)
YELLOW = (255, 255, 0)


# ---------------------------------------------------------------------------
# Small maths helpers
# ---------------------------------------------------------------------------


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, t):
    """Linear blend of two colours (t = 0 gives a, t = 1 gives b)."""
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)


def scale_col(c, k):
    return (c[0] * k, c[1] * k, c[2] * k)


def add_col(c, k):
    return (c[0] + k, c[1] + k, c[2] + k)


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3 - 2 * t)


def hexcol(s):
    s = s.lstrip("#")
    return (int(s[0:2], 16), int(s[2:4], 16), int(s[4:6], 16))


def ramp(stops, t):
    """Colour from a list of (position, colour) stops."""
    t = clamp(t)
    for i in range(1, len(stops)):
        if t <= stops[i][0]:
            p0, c0 = stops[i - 1]
            p1, c1 = stops[i]
            return mix(c0, c1, 0 if p1 == p0 else (t - p0) / (p1 - p0))
    return stops[-1][1]


# ---------------------------------------------------------------------------
# Signed distance shapes. Each shape is a function (x, y) -> distance.
# ---------------------------------------------------------------------------


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry, ang=0.0):
    ca, sa = math.cos(ang), math.sin(ang)

    def f(x, y):
        dx, dy = x - cx, y - cy
        u = dx * ca + dy * sa
        v = -dx * sa + dy * ca
        k0 = math.hypot(u / rx, v / ry)
        k1 = math.hypot(u / (rx * rx), v / (ry * ry))
        if k1 == 0:
            return -min(rx, ry)
        return k0 * (k0 - 1.0) / k1

    return f


def box(cx, cy, hw, hh, r=0.0, ang=0.0):
    """Rectangle with half sizes hw, hh, corner radius r, turned by ang."""
    ca, sa = math.cos(ang), math.sin(ang)

    def f(x, y):
        dx, dy = x - cx, y - cy
        u = abs(dx * ca + dy * sa) - hw + r
        v = abs(-dx * sa + dy * ca) - hh + r
        return math.hypot(max(u, 0), max(v, 0)) + min(max(u, v), 0) - r

    return f


def rect(x0, y0, x1, y1, r=0.0):
    """Rectangle covering pixel columns x0..x1-1 and rows y0..y1-1 exactly."""
    return box((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2, r)


def _seg_dist(x, y, ax, ay, bx, by):
    px, py = x - ax, y - ay
    ex, ey = bx - ax, by - ay
    ll = ex * ex + ey * ey
    h = 0.0 if ll == 0 else clamp((px * ex + py * ey) / ll)
    return math.hypot(px - ex * h, py - ey * h)


def capsule(ax, ay, bx, by, w):
    """Thick line from a to b, width w, round ends."""
    return lambda x, y: _seg_dist(x, y, ax, ay, bx, by) - w / 2


def stroke(points, w, closed=False):
    """Thick polyline through points, width w (a number or a per-point list)."""
    pts = list(points)
    if closed:
        pts.append(pts[0])
    segs = list(zip(pts[:-1], pts[1:]))
    widths = w if isinstance(w, (list, tuple)) else None

    def f(x, y):
        best = 1e9
        for i, ((ax, ay), (bx, by)) in enumerate(segs):
            px, py = x - ax, y - ay
            ex, ey = bx - ax, by - ay
            ll = ex * ex + ey * ey
            h = 0.0 if ll == 0 else clamp((px * ex + py * ey) / ll)
            d = math.hypot(px - ex * h, py - ey * h)
            if widths:
                d -= (widths[i] + (widths[i + 1] - widths[i]) * h) / 2
            else:
                d -= w / 2
            if d < best:
                best = d
        return best

    return f


def polygon(points):
    """Filled polygon (exact signed distance)."""
    pts = list(points)
    n = len(pts)

    def f(x, y):
        d = 1e18
        s = 1.0
        j = n - 1
        for i in range(n):
            vx, vy = pts[i]
            wx, wy = pts[j]
            ex, ey = wx - vx, wy - vy
            px, py = x - vx, y - vy
            ll = ex * ex + ey * ey
            h = 0.0 if ll == 0 else clamp((px * ex + py * ey) / ll)
            bx, by = px - ex * h, py - ey * h
            d = min(d, bx * bx + by * by)
            c1 = y >= vy
            c2 = y < wy
            c3 = ex * py > ey * px
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                s = -s
            j = i
        return s * math.sqrt(d)

    return f


def arc_points(cx, cy, rx, ry, a0, a1, n=24):
    """Points along an elliptic arc, angles in degrees (0 = right, 90 = down)."""
    out = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


def bezier(p0, p1, p2, p3, n=16):
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        out.append(
            (
                u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1],
            )
        )
    return out


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def inter(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


def sub(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def grow(s, k):
    return lambda x, y: s(x, y) - k


def band(s, w):
    """Outline of a shape: a band of width w centred on its edge."""
    return lambda x, y: abs(s(x, y)) - w / 2


def inner_band(s, w):
    """Band of width w just inside a shape's edge."""
    return lambda x, y: max(s(x, y), -s(x, y) - w)


def halfplane(ax, ay, bx, by):
    """Everything to the right of the direction a -> b (y down) is inside."""
    ex, ey = bx - ax, by - ay
    ll = math.hypot(ex, ey)
    return lambda x, y: ((x - ax) * ey - (y - ay) * ex) / -ll


def rotated(s, cx, cy, ang):
    ca, sa = math.cos(ang), math.sin(ang)

    def f(x, y):
        dx, dy = x - cx, y - cy
        return s(cx + dx * ca + dy * sa, cy - dx * sa + dy * ca)

    return f


def moved(s, dx, dy):
    return lambda x, y: s(x - dx, y - dy)


def scaled(s, cx, cy, k):
    return lambda x, y: s(cx + (x - cx) / k, cy + (y - cy) / k) * k


# ---------------------------------------------------------------------------
# Tileable value noise
# ---------------------------------------------------------------------------


class Noise:
    """Smooth value noise that repeats every `period` lattice cells."""

    def __init__(self, seed, period=8):
        rng = random.Random(seed)
        self.p = period
        self.v = [[rng.random() for _ in range(period)] for _ in range(period)]

    def __call__(self, x, y):
        p = self.p
        x0, y0 = math.floor(x), math.floor(y)
        fx, fy = x - x0, y - y0
        fx = fx * fx * (3 - 2 * fx)
        fy = fy * fy * (3 - 2 * fy)
        x0 %= p
        y0 %= p
        x1, y1 = (x0 + 1) % p, (y0 + 1) % p
        v = self.v
        a = v[y0][x0] + (v[y0][x1] - v[y0][x0]) * fx
        b = v[y1][x0] + (v[y1][x1] - v[y1][x0]) * fx
        return a + (b - a) * fy


class Fbm:
    """Sum of noise octaves, tiling over `size` pixels; value about 0..1."""

    def __init__(self, seed, size=32, cell=8, octaves=3, gain=0.5):
        self.layers = []
        amp, total = 1.0, 0.0
        for i in range(octaves):
            c = cell / (2**i)
            period = max(1, round(size / c))
            self.layers.append((Noise(seed * 31 + i, period), size / period, amp))
            total += amp
            amp *= gain
        self.total = total

    def __call__(self, x, y):
        s = 0.0
        for n, c, a in self.layers:
            s += n(x / c, y / c) * a
        return s / self.total


# ---------------------------------------------------------------------------
# Canvas: RGB over black plus coverage (alpha); colours are premultiplied.
# ---------------------------------------------------------------------------


class Canvas:
    def __init__(self, w, h, bg=BLACK, alpha=0.0):
        self.w, self.h = w, h
        self.px = [[float(bg[0]), float(bg[1]), float(bg[2])] for _ in range(w * h)]
        self.a = [alpha] * (w * h)

    def get(self, x, y):
        return tuple(self.px[y * self.w + x])

    def put(self, x, y, col, a=1.0):
        i = y * self.w + x
        self.px[i] = [float(col[0]), float(col[1]), float(col[2])]
        self.a[i] = a

    def fill(self, shape, paint, hard=False, ss=1, opacity=1.0, bbox=None, clip=None):
        """Paint a shape. paint is a colour or a function (x, y) -> colour.

        hard: a pixel is in or out by its centre (no blending at all).
        ss: supersampling factor (edges from samples instead of the distance).
        clip: another shape that limits where paint goes (hard edged).
        """
        x0, y0, x1, y1 = bbox if bbox else (0, 0, self.w, self.h)
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.w, int(math.ceil(x1))), min(self.h, int(math.ceil(y1)))
        fn = paint if callable(paint) else None
        offs = [((i + 0.5) / ss, (j + 0.5) / ss) for j in range(ss) for i in range(ss)]
        for y in range(y0, y1):
            for x in range(x0, x1):
                cx, cy = x + 0.5, y + 0.5
                if hard:
                    cov = 1.0 if shape(cx, cy) < 0 else 0.0
                elif ss > 1:
                    d = shape(cx, cy)
                    if d > 1.0:
                        continue
                    if d < -1.0:
                        cov = 1.0
                    else:
                        cov = sum(1 for ox, oy in offs if shape(x + ox, y + oy) < 0) / len(offs)
                else:
                    cov = clamp(0.5 - shape(cx, cy))
                if cov <= 0:
                    continue
                if clip is not None and clip(cx, cy) >= 0:
                    continue
                cov *= opacity
                col = fn(cx, cy) if fn else paint
                i = y * self.w + x
                p = self.px[i]
                p[0] += (col[0] - p[0]) * cov
                p[1] += (col[1] - p[1]) * cov
                p[2] += (col[2] - p[2]) * cov
                self.a[i] += (1.0 - self.a[i]) * cov

    def pixels(self):
        """Plain picture: integer colours, coverage ignored."""
        return [tuple(int(round(clamp(c, 0, 255))) for c in p) for p in self.px]

    def keyed(self, key, threshold=0.5, avoid=None, see_through=None):
        """Sprite picture: pixels covered less than threshold get the key
        colour; all others keep their colour, nudged off the key (and off any
        colour in avoid) so that only background has the key colour, except
        inside the shape see_through, whose key-coloured pixels stay see-through."""
        bad = {tuple(key)}
        if avoid:
            bad |= {tuple(c) for c in avoid}
        out = []
        for i, (p, a) in enumerate(zip(self.px, self.a)):
            if a < threshold:
                out.append(tuple(key))
                continue
            c = tuple(int(round(clamp(v, 0, 255))) for v in p)
            if see_through is not None and c == tuple(key):
                x, y = i % self.w, i // self.w
                if see_through(x + 0.5, y + 0.5) < 0:
                    out.append(c)
                    continue
            while c in bad:
                c = tuple(v - 1 if v > 127 else v + 1 for v in c)
            out.append(c)
        return out


def rotate_frame(pix, w, h, turns):
    """Turn a square w x w frame clockwise by quarter turns."""
    assert w == h
    out = list(pix)
    for _ in range(turns % 4):
        src = out
        out = [None] * (w * w)
        for y in range(w):
            for x in range(w):
                # (x, y) -> (w-1-y, x): clockwise on screen (y down)
                out[x * w + (w - 1 - y)] = src[y * w + x]
    return out


def mirror_frame(pix, w, h):
    return [pix[y * w + (w - 1 - x)] for y in range(h) for x in range(w)]


def strip(frames, w, h):
    """Put equally sized frames side by side."""
    n = len(frames)
    out = []
    for y in range(h):
        for f in frames:
            out.extend(f[y * w : (y + 1) * w])
    return out, w * n, h


def direction_frames(frame, size=32):
    """Right, down, left, up: frame turned the way the game turns players."""
    return [
        frame,
        rotate_frame(frame, size, size, 1),
        mirror_frame(frame, size, size),
        rotate_frame(frame, size, size, 3),
    ]


# ---------------------------------------------------------------------------
# XPM output
# ---------------------------------------------------------------------------

# Printable characters except the quote and backslash (which C strings would
# need escaped) and the question mark (so no "??" trigraph can appear).
PIXEL_CHARS = [chr(c) for c in range(33, 127) if chr(c) not in '"\\?']
MAX_COLOURS_2 = len(PIXEL_CHARS) ** 2


def quantise(pix, limit):
    """Reduce colour depth until the picture fits in `limit` colours."""
    step = 1
    out = pix
    while len(set(out)) > limit:
        step += 1
        out = [
            tuple(min(255, int(round(v / step)) * step) if v is not None else None for v in c)
            if c is not None
            else None
            for c in pix
        ]
    return out


def xpm_text(name, w, h, pix):
    """XPM3 source for a picture; a pixel of None is transparent."""
    assert len(pix) == w * h, name
    if len(set(pix)) > MAX_COLOURS_2:
        pix = quantise(pix, MAX_COLOURS_2)
    # Most used colours first, ties by value, so the file is stable.
    counts = {}
    for c in pix:
        counts[c] = counts.get(c, 0) + 1
    order = sorted(counts, key=lambda c: (-counts[c], (-1, -1, -1) if c is None else c))
    cpp = 1 if len(order) <= len(PIXEL_CHARS) else 2
    codes = {}
    for i, c in enumerate(order):
        if cpp == 1:
            codes[c] = PIXEL_CHARS[i]
        else:
            n = len(PIXEL_CHARS)
            codes[c] = PIXEL_CHARS[i // n] + PIXEL_CHARS[i % n]
    lines = ["/* XPM */", "static const char* const %s_xpm[] = {" % name]
    lines.append('"%d %d %d %d",' % (w, h, len(order), cpp))
    for c in order:
        spec = "None" if c is None else "#%02X%02X%02X" % c
        lines.append('"%s c %s",' % (codes[c], spec))
    for y in range(h):
        row = "".join(codes[c] for c in pix[y * w : (y + 1) * w])
        lines.append('"%s"%s' % (row, "," if y < h - 1 else ""))
    lines.append("};")
    return "\n".join(lines) + "\n"


def read_xpm(path):
    """Parse one of our XPM files: (name, w, h, pixels), None = transparent."""
    with open(path) as f:
        text = f.read()
    assert text.startswith("/* XPM */\n"), path
    head = text.split("\n")[1]
    assert head.startswith("static const char* const ") and head.endswith("_xpm[] = {"), path
    name = head[len("static const char* const ") : -len("_xpm[] = {")]
    strings = []
    for line in text.split("\n")[2:]:
        line = line.strip()
        if line.startswith('"'):
            end = line.rindex('"')
            strings.append(line[1:end])
    w, h, n, cpp = (int(v) for v in strings[0].split())
    assert cpp in (1, 2), path
    colours = {}
    for s in strings[1 : 1 + n]:
        code, rest = s[:cpp], s[cpp:].split()
        assert rest[0] == "c" and len(rest) == 2, (path, s)
        if rest[1] == "None":
            colours[code] = None
        else:
            spec = rest[1]
            assert len(spec) == 7 and spec[0] == "#" and spec[1:] == spec[1:].upper(), (path, s)
            colours[code] = hexcol(spec)
        assert all(ch in PIXEL_CHARS for ch in code), (path, s)
    rows = strings[1 + n :]
    assert len(rows) == h, path
    pix = []
    for r in rows:
        assert len(r) == w * cpp, (path, r)
        pix.extend(colours[r[i : i + cpp]] for i in range(0, len(r), cpp))
    return name, w, h, pix


# ---------------------------------------------------------------------------
# Wall tiles (32 x 32, seamless when repeated)
# ---------------------------------------------------------------------------

TILE = 32


def _tile_from(fn):
    c = Canvas(TILE, TILE)
    for y in range(TILE):
        for x in range(TILE):
            c.put(x, y, fn(x, y))
    return c.pixels()


def tile_brick():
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

    return _tile_from(px)


def tile_lattice():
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

    return _tile_from(px)


def tile_diagonal():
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

    return _tile_from(px)


def tile_panel():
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

    return _tile_from(px)


def tile_blocks():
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

    return _tile_from(px)


def wall_tiles():
    tiles = [tile_lattice(), tile_diagonal(), tile_brick(), tile_panel(), tile_blocks()]
    return strip(tiles, TILE, TILE)


# ---------------------------------------------------------------------------
# Floor tiles
# ---------------------------------------------------------------------------


def floor_blank():
    return Canvas(TILE, TILE).pixels()


def floor_pellet():
    """A 6 x 6 white dot with softened corners, x and y 13..18."""
    c = Canvas(TILE, TILE)
    for y in range(13, 19):
        for x in range(13, 19):
            corner = x in (13, 18) and y in (13, 18)
            c.put(x, y, (120, 120, 116) if corner else (255, 255, 255))
    # a touch of roundness on the lower right
    for x, y in ((17, 18), (18, 17)):
        c.put(x, y, (214, 214, 208))
    return c.pixels()


def floor_powerup():
    """A white disc 20 pixels across (x and y 6..25)."""
    c = Canvas(TILE, TILE)

    def paint(x, y):
        # faint rounding towards the lower right rim
        d = math.hypot(x - 14.5, y - 14.5) / 11.5
        k = 1.0 - 0.12 * smoothstep(0.6, 1.0, d)
        return (255 * k, 255 * k, 255 * k)

    c.fill(circle(16, 16, 10), paint)
    return c.pixels()


# ---------------------------------------------------------------------------
# Lighting helpers for round things
# ---------------------------------------------------------------------------


def sphere_light(cx, cy, r, lx=-0.55, ly=-0.65, lz=0.55):
    """Lambert and specular terms for a sphere seen from the front."""
    ll = math.sqrt(lx * lx + ly * ly + lz * lz)
    lx, ly, lz = lx / ll, ly / ll, lz / ll

    def f(x, y):
        nx, ny = (x - cx) / r, (y - cy) / r
        q = nx * nx + ny * ny
        nz = math.sqrt(max(0.0, 1.0 - q)) if q < 1 else 0.0
        if q > 1:
            k = 1 / math.sqrt(q)
            nx, ny = nx * k, ny * k
        dif = max(0.0, nx * lx + ny * ly + nz * lz)
        # reflection of the light about the normal, viewer along +z
        rz = 2 * (nx * lx + ny * ly + nz * lz) * nz - lz
        spec = max(0.0, rz) ** 18
        return dif, spec, nz

    return f


# ---------------------------------------------------------------------------
# The player: a yellow chomper
# ---------------------------------------------------------------------------


def wedge(ax, ay, half_angle_deg, direction_deg=0.0):
    """Infinite wedge opening from apex (ax, ay) towards direction."""
    a0 = math.radians(direction_deg - half_angle_deg)
    a1 = math.radians(direction_deg + half_angle_deg)
    upper = halfplane(ax, ay, ax + math.cos(a0), ay + math.sin(a0))
    lower = halfplane(ax + math.cos(a1), ay + math.sin(a1), ax, ay)
    return lambda x, y: max(-upper(x, y), -lower(x, y))


def gob(open_deg):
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
# The ghost: flat body colour (it is recoloured by flood), crisp pixel edges
# ---------------------------------------------------------------------------


def ghost_silhouette():
    dome = circle(16, 15, 14)
    skirt = rect(2, 15, 30, 27)
    feet = union(*[circle(2 + 3.5 + i * 7.0, 26.6, 3.5) for i in range(4)])
    shape = union(dome, skirt, feet)
    inside = [[shape(x + 0.5, y + 0.5) < 0 for x in range(TILE)] for y in range(TILE)]
    return inside


def ghost_frame(look, scared):
    inside = ghost_silhouette()
    body = (40, 56, 235) if scared else RED
    pix = [YELLOW] * (TILE * TILE)

    def setp(x, y, col):
        if 0 <= x < TILE and 0 <= y < TILE and inside[y][x]:
            pix[y * TILE + x] = col

    def is_in(x, y):
        return 0 <= x < TILE and 0 <= y < TILE and inside[y][x]

    for y in range(TILE):
        for x in range(TILE):
            if not inside[y][x]:
                continue
            edge = not all(is_in(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            setp(x, y, BLACK if edge else body)

    if scared:
        # a little shine on the scared ghost (it is never recoloured)
        for x, y in ((6, 10), (6, 9), (7, 8), (7, 7), (8, 6), (9, 5), (10, 5), (12, 4)):
            setp(x, y, (150, 165, 255))

    # eyes: white ovals with pupils that look the frame's way
    dx, dy = [(1, 0), (0, 1), (-1, 0), (0, -1)][look]
    pupil = (255, 0, 255) if scared else (0, 0, 255)
    for ex in (10.5, 21.5):
        ey = 12.0
        eye = ellipse(ex, ey, 3.6, 4.3)
        for y in range(TILE):
            for x in range(TILE):
                if eye(x + 0.5, y + 0.5) < 0:
                    setp(x, y, WHITE)
        px0 = int(math.floor(ex - 1 + dx * 1.6))
        py0 = int(math.floor(ey - 1 + dy * 2.0))
        for y in range(py0, py0 + 2 + (0 if scared else 1)):
            for x in range(px0, px0 + 2 + (0 if scared else 1)):
                if pix[y * TILE + x] == WHITE:
                    setp(x, y, pupil)

    if scared:
        # wobbly zigzag mouth
        pts = [(7 + i * 3, 22 if i % 2 == 0 else 19) for i in range(7)]
        zig = stroke(pts, 1.6)
        for y in range(TILE):
            for x in range(TILE):
                if zig(x + 0.5, y + 0.5) < 0:
                    setp(x, y, BLACK)
    else:
        # grille mouth: a white plate with black bars
        for y in range(19, 25):
            for x in range(8, 24):
                edge = y in (19, 24) or x in (8, 23)
                bar = (x - 8) % 3 == 0
                setp(x, y, BLACK if edge or bar else WHITE)
        for x in (8, 23):
            for y in (19, 24):
                setp(x, y, body)
    return pix


def ghost_strip(scared):
    return strip([ghost_frame(d, scared) for d in range(4)], TILE, TILE)


# ---------------------------------------------------------------------------
# The penguin (second character set): a head in profile facing right
# ---------------------------------------------------------------------------

INK = (10, 10, 14)


def penguin(open_beak):
    c = Canvas(42, TILE)
    hx, hy = 13.5, 15.0
    head = union(ellipse(hx, hy, 12.2, 13.2), ellipse(10.5, 27.0, 9.5, 6.0))
    if open_beak:
        upper = polygon([(21.5, 13.2), (27.0, 11.6), (30.4, 12.2), (26.0, 16.4), (21.5, 17.2)])
        lower = polygon([(21.5, 18.6), (25.5, 19.2), (29.4, 22.6), (26.0, 23.4), (21.0, 22.2)])
        gape = polygon([(21.0, 15.8), (27.5, 15.0), (29.6, 21.5), (21.0, 20.6)])
    else:
        upper = polygon([(21.5, 13.6), (27.0, 13.4), (30.4, 16.4), (26.5, 17.4), (21.5, 17.6)])
        lower = polygon([(21.5, 17.4), (26.5, 17.2), (29.8, 17.0), (26.0, 20.6), (21.0, 20.4)])
        gape = None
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
# Third character set: a lifelike face, money, a coin, a sign, an insect
# ---------------------------------------------------------------------------


def smin(a, b, k):
    """Smooth union of two shapes (k = blend width in pixels)."""

    def f(x, y):
        da, db = a(x, y), b(x, y)
        h = clamp(0.5 + 0.5 * (db - da) / k)
        return db + (da - db) * h - k * h * (1 - h)

    return f


def soft(s, width):
    """Shape used as a soft brush: full inside, fading over width outside."""
    return lambda x, y: s(x, y) / width


def face(mouth_open):
    """A young man's face, turned a little to the right, lit from the upper left."""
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


def emboss(s, x, y, k=0.7):
    """Bevel term of a raised shape at (x, y): > 0 on edges facing the upper
    left (lit), < 0 on edges facing the lower right (shaded)."""
    return clamp((s(x - k, y - k) - s(x + k, y + k)) / (2 * k), -1.0, 1.0)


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
    c.fill(edge, lambda x, y: mix((40, 200, 90), (0, 96, 40), clamp((x + y - 14) / 26)), ss=4)
    c.fill(band(edge, 0.7), (0, 60, 24), ss=4, opacity=0.8)

    def paint(x, y):
        e = emboss(shape, x, y)
        base = mix((250, 250, 248), (206, 222, 210), clamp((x + y - 18) / 22))
        if e < 0:
            base = mix(base, (150, 186, 160), -e * 0.8)
        g = abs((x - y) * 0.7071 - glint)
        return mix(base, (250, 250, 250), clamp(1.6 - g) * 0.8)

    c.fill(shape, paint, ss=4)
    return c.keyed(BLACK, threshold=0.4, avoid=[WHITE])


def dollar_strip():
    # leans the way it moves; upright frames differ by a moving glint
    frames = [dollar_frame(9, -3.0), dollar_frame(0, 2.0), dollar_frame(-9, -3.0), dollar_frame(0, -7.0)]
    return strip(frames, TILE, TILE)


def star_shape(cx, cy, r_out, r_in, points=5, rot=-90.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def coin_frame():
    c = Canvas(TILE, TILE)
    cx = cy = 16.0
    disc = circle(cx, cy, 13.6)
    light = sphere_light(cx, cy, 22.0, lx=-0.6, ly=-0.7, lz=0.5)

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
    star = star_shape(cx, cy + 0.3, 7.4, 3.2)
    beads = union(
        *[
            circle(cx + 9.3 * math.cos(a), cy + 9.3 * math.sin(a), 0.9)
            for a in [i * math.pi / 8 for i in range(16)]
        ]
    )
    for s in (star, beads):

        def paint(x, y, s=s):
            e = emboss(s, x, y)
            t = 0.8 + e * 0.45 - 0.12 * ((x - cx) + (y - cy)) / 15.0
            return metal(clamp(t))

        c.fill(s, paint, ss=4)
    c.fill(circle(cx - 6.5, cy - 7.5, 1.2), (246, 248, 250), ss=4, opacity=0.6)
    return c.keyed(BLACK, threshold=0.4, avoid=[WHITE])


def coin_strip():
    f = coin_frame()
    return strip([f, f, f, f], TILE, TILE)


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
    return c.keyed(BLACK, threshold=0.4, avoid=[WHITE])


def noentry_strip():
    return strip([noentry_frame(a) for a in (-140, -120, -100, -150)], TILE, TILE)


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
    return c.keyed(BLACK, threshold=0.4, avoid=[WHITE])


def insect_strip():
    return strip(direction_frames(insect_frame()), TILE, TILE)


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


def pellet_note():
    c = Canvas(TILE, TILE)
    head, stem, flag = eighth_note(13.0, 21.0, 1.0)
    note = union(head, stem, flag)
    c.fill(grow(note, 1.0), (0, 60, 22), ss=4)
    light = sphere_light(12.0, 19.6, 3.6, lx=-0.5, ly=-0.7, lz=0.5)

    def green(x, y):
        if head(x, y) < 0.5:
            dif, spec, nz = light(x, y)
            col = ramp([(0.0, (16, 130, 48)), (0.6, (56, 224, 100)), (1.0, (170, 255, 180))], dif)
            return mix(col, (220, 255, 220), spec * 0.8)
        e = emboss(note, x, y, 0.5)
        return mix((60, 226, 104), (170, 255, 180) if e > 0 else (16, 120, 44), abs(e) * 0.8)

    c.fill(note, green, ss=4)
    return c.pixels()


def guitar():
    """An electric guitar lying on the diagonal, body lower left."""
    c = Canvas(TILE, TILE)
    ang = math.radians(-45)
    ox, oy = 16.0, 16.0

    def g(s):
        # local frame: u along the neck (towards upper right), v across
        return rotated(scaled(moved(s, -1.4, 0.0), ox, oy, 0.92), ox, oy, ang)

    lower = ellipse(7.0, 16.0, 7.2, 7.4)
    upper = ellipse(14.0, 16.0, 5.0, 5.9)
    horn_a = ellipse(17.4, 10.8, 3.6, 1.9, math.radians(-20))
    horn_b = ellipse(16.6, 21.4, 3.0, 1.8, math.radians(16))
    body = smin(smin(lower, upper, 2.5), union(horn_a, horn_b), 1.6)
    body = sub(body, ellipse(19.8, 16.0, 2.6, 2.5))
    neck = rect(14.0, 14.8, 28.6, 17.2)
    head = polygon([(28.0, 14.2), (33.8, 13.2), (34.6, 15.4), (33.2, 18.2), (28.0, 17.8)])

    body_g, neck_g, head_g = g(body), g(neck), g(head)
    c.fill(grow(union(body_g, neck_g, head_g), 0.8), (40, 6, 8), ss=4)
    light = sphere_light(9.0, 9.0, 20.0, lx=-0.5, ly=-0.7, lz=0.5)

    def lacquer(x, y):
        dif, spec, nz = light(x, y)
        e = emboss(body_g, x, y, 0.8)
        col = ramp([(0.0, (120, 0, 10)), (0.5, (214, 20, 28)), (1.0, (255, 96, 84))], dif + e * 0.35)
        return mix(col, (255, 230, 220), spec * 0.7)

    c.fill(body_g, lacquer, ss=4)
    guard = g(
        inter(grow(body, -1.5), polygon([(3.0, 17.0), (6.0, 23.0), (13.0, 23.0), (17.4, 19.6), (17.4, 17.0)]))
    )
    c.fill(guard, lambda x, y: mix((248, 244, 234), (206, 200, 190), clamp((x + y - 28) / 10)), ss=4)
    # neck, frets and headstock
    c.fill(neck_g, lambda x, y: mix((204, 146, 80), (134, 84, 38), clamp((y - x + 6) / 10)), ss=4)
    for fu in (17.6, 20.0, 22.2, 24.2, 26.0, 27.6):
        c.fill(g(rect(fu, 14.9, fu + 0.35, 17.1)), (236, 230, 216), ss=4, opacity=0.6)
    c.fill(head_g, lambda x, y: mix((206, 146, 80), (136, 84, 38), clamp((y - x + 26) / 10)), ss=4)
    for pu, pv in ((29.6, 13.4), (32.2, 12.9), (29.6, 18.6), (32.2, 19.0)):
        c.fill(g(circle(pu, pv, 0.85)), (226, 228, 234), ss=4)
    # pickups, bridge, knobs
    for pu in (9.0, 12.6):
        c.fill(g(rect(pu - 1.0, 13.4, pu + 1.0, 18.6, 0.5)), (24, 22, 22), ss=4)
        c.fill(g(rect(pu - 0.3, 14.0, pu + 0.3, 18.0)), (170, 170, 176), ss=4, opacity=0.5)
    c.fill(g(rect(4.2, 14.0, 5.6, 18.0, 0.3)), (200, 202, 208), ss=4)
    for ku, kv in ((5.0, 21.6), (8.4, 22.4)):
        c.fill(g(circle(ku, kv, 0.95)), (240, 210, 110), ss=4)
    # strings
    for sv in (15.5, 16.5):
        c.fill(g(rect(4.8, sv - 0.15, 29.0, sv + 0.15)), (240, 240, 232), ss=4, opacity=0.5)
    return c.pixels()


# ---------------------------------------------------------------------------
# Small pictures for the window and the music panel (16 x 16, transparent)
# ---------------------------------------------------------------------------


def icon_pixels(c, threshold=0.5, halo=None):
    """16 x 16 picture with a transparent background. Edge pixels are blended
    towards `halo` (the colour the picture usually sits on)."""
    out = []
    for p, a in zip(c.px, c.a):
        if a < threshold:
            out.append(None)
            continue
        col = [v / a for v in p]  # un-premultiply
        if halo is not None and a < 0.999:
            col = [v * a + h * (1 - a) for v, h in zip(col, halo)]
        out.append(tuple(int(round(clamp(v, 0, 255))) for v in col))
    return out


def app_icon():
    """Two beamed eighth notes in red."""
    c = Canvas(16, 16)
    red = lambda x, y: mix((255, 70, 60), (170, 0, 10), clamp((x + y - 8) / 20))
    heads = union(
        ellipse(4.2, 12.4, 2.7, 2.0, math.radians(-22)), ellipse(11.8, 10.6, 2.7, 2.0, math.radians(-22))
    )
    stems = union(rect(5.6, 2.6, 7.0, 12.2), rect(13.2, 1.0, 14.6, 10.4))
    beam = polygon([(5.6, 2.4), (14.6, 0.6), (14.6, 3.6), (5.6, 5.4)])
    note = union(heads, stems, beam)
    c.fill(grow(note, 0.7), (90, 0, 0), ss=4)
    c.fill(note, red, ss=4)
    return icon_pixels(c, threshold=0.45)


def play_icon():
    c = Canvas(16, 16)
    c.fill(polygon([(4.0, 2.5), (13.5, 8.0), (4.0, 13.5)]), (0, 0, 0), ss=4)
    return icon_pixels(c, halo=(224, 224, 224))


def stop_icon():
    c = Canvas(16, 16)
    c.fill(rect(4, 4, 12, 12), (0, 0, 0), hard=True)
    return icon_pixels(c)


def help_icon():
    c = Canvas(16, 16)
    c.fill(circle(8, 8, 7.6), lambda x, y: mix((70, 130, 255), (0, 40, 170), clamp((x + y - 4) / 20)), ss=4)
    glyph = [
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
    for j, row in enumerate(glyph):
        for i, ch in enumerate(row):
            if ch == "#":
                c.put(4 + i, 3 + j, (255, 255, 255))
    return icon_pixels(c, halo=(224, 224, 224))


# ---------------------------------------------------------------------------
# A small stroke font (capitals) for the promotional pictures
# ---------------------------------------------------------------------------


def _glyphs():
    a = arc_points
    return {
        "A": (0.72, [[(0, 1), (0.36, 0), (0.72, 1)], [(0.15, 0.64), (0.57, 0.64)]]),
        "D": (0.66, [[(0.3, 0), (0, 0), (0, 1), (0.3, 1)], a(0.3, 0.5, 0.36, 0.5, -90, 90, 16)]),
        "E": (0.56, [[(0.56, 0), (0, 0), (0, 1), (0.56, 1)], [(0, 0.5), (0.46, 0.5)]]),
        "G": (0.7, [a(0.36, 0.5, 0.36, 0.5, -38, -360, 24) + [(0.36, 0.5)]]),
        "I": (0.0, [[(0, 0), (0, 1)]]),
        "L": (0.52, [[(0, 0), (0, 1), (0.52, 1)]]),
        "N": (0.66, [[(0, 1), (0, 0), (0.66, 1), (0.66, 0)]]),
        "O": (0.74, [a(0.37, 0.5, 0.37, 0.5, 0, 360, 28)]),
        "R": (
            0.62,
            [
                [(0, 1), (0, 0), (0.3, 0)] + a(0.3, 0.26, 0.28, 0.26, -90, 90, 12) + [(0, 0.52)],
                [(0.26, 0.52), (0.62, 1)],
            ],
        ),
        "T": (0.68, [[(0, 0), (0.68, 0)], [(0.34, 0), (0.34, 1)]]),
        "V": (0.7, [[(0, 0), (0.35, 1), (0.7, 0)]]),
        "X": (0.66, [[(0, 0), (0.66, 1)], [(0.66, 0), (0, 1)]]),
        " ": (0.3, []),
    }


GLYPHS = _glyphs()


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


# ---------------------------------------------------------------------------
# Promotional pictures for the options panel (162 x 146)
# ---------------------------------------------------------------------------

PW, PH = 162, 146


def big_guitar(c, ox, oy, length, ang_deg, colour_dark, colour_mid, colour_light, bbox=None):
    """A bold electric guitar: body centre (ox, oy), neck pointing at ang_deg."""
    k = length / 36.0
    ang = math.radians(ang_deg)

    def g(s):
        # local guitar coordinates: body around (7..20, 16), neck to +u
        return rotated(scaled(moved(s, ox - 10.0, oy - 16.0), ox, oy, k), ox, oy, ang)

    lower = ellipse(7.0, 16.0, 7.2, 7.4)
    upper = ellipse(14.0, 16.0, 5.0, 5.9)
    horns = union(
        ellipse(17.4, 10.8, 3.6, 1.9, math.radians(-20)), ellipse(16.6, 21.4, 3.0, 1.8, math.radians(16))
    )
    body = sub(smin(smin(lower, upper, 2.5), horns, 1.6), ellipse(19.8, 16.0, 2.6, 2.5))
    neck = rect(14.0, 14.9, 30.6, 17.1)
    head = polygon([(30.0, 14.3), (35.4, 13.3), (36.2, 15.4), (34.8, 18.2), (30.0, 17.7)])
    body_g = g(body)
    c.fill(grow(union(body_g, g(neck), g(head)), 2.0), (16, 10, 20), bbox=bbox)
    light = sphere_light(ox - 10 * k, oy - 10 * k, 26 * k, lx=-0.5, ly=-0.7, lz=0.5)

    def lacquer(x, y):
        dif, spec, nz = light(x, y)
        e = emboss(body_g, x, y, 1.5)
        col = ramp([(0.0, colour_dark), (0.5, colour_mid), (1.0, colour_light)], dif + e * 0.3)
        return mix(col, (255, 250, 240), spec * 0.7)

    c.fill(body_g, lacquer, bbox=bbox)
    guard = g(
        inter(grow(body, -1.5), polygon([(3.0, 17.0), (6.0, 23.0), (13.0, 23.0), (17.4, 19.6), (17.4, 17.0)]))
    )
    c.fill(guard, (244, 240, 230), bbox=bbox)
    c.fill(g(neck), (214, 156, 88), bbox=bbox)
    c.fill(g(rect(14.0, 14.9, 30.6, 15.5)), (240, 196, 130), bbox=bbox)
    for fu in (17.6, 20.0, 22.2, 24.2, 26.0, 27.6, 29.1):
        c.fill(g(rect(fu, 14.9, fu + 0.3, 17.1)), (236, 232, 220), bbox=bbox)
    c.fill(g(head), (200, 140, 74), bbox=bbox)
    for pu, pv in ((31.4, 13.6), (33.8, 13.1), (31.4, 18.4), (33.8, 18.8)):
        c.fill(g(circle(pu, pv, 0.8)), (230, 232, 238), bbox=bbox)
    for pu in (9.0, 12.6):
        c.fill(g(rect(pu - 1.0, 13.4, pu + 1.0, 18.6, 0.5)), (24, 22, 24), bbox=bbox)
        for pv in (14.2, 15.2, 16.2, 17.2, 18.0):
            c.fill(g(circle(pu, pv, 0.28)), (200, 200, 208), bbox=bbox)
    c.fill(g(rect(4.2, 14.0, 5.6, 18.0, 0.3)), (210, 212, 218), bbox=bbox)
    for ku, kv in ((5.0, 21.6), (8.4, 22.4)):
        c.fill(g(circle(ku, kv, 0.95)), (246, 214, 110), bbox=bbox)
    for sv in (15.3, 15.8, 16.3, 16.8):
        c.fill(g(rect(4.8, sv - 0.06, 31.0, sv + 0.06)), (250, 248, 240), bbox=bbox, opacity=0.7)

    def at(u, v):
        """Picture position of a point given in guitar coordinates."""
        qx, qy = (u + ox - 10.0 - ox) * k, (v + oy - 16.0 - oy) * k
        ca, sa = math.cos(ang), math.sin(ang)
        return ox + qx * ca - qy * sa, oy + qx * sa + qy * ca

    return at


def promo_poster():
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
    big_guitar(c, 44.0, 118.0, 118.0, -52, (120, 0, 20), (30, 110, 210), (140, 220, 255))
    # the name
    fill_text(
        c,
        "DEX",
        81,
        6,
        33,
        (255, 236, 80),
        outline=(40, 10, 40),
        outline_w=2.6,
        shadow=(3, 3, (40, 0, 40), 0.5),
        weight=0.2,
    )
    fill_text(
        c,
        "RATTIGAN",
        81,
        46,
        19,
        (255, 255, 240),
        outline=(40, 10, 40),
        outline_w=2.2,
        shadow=(2, 2, (40, 0, 40), 0.5),
        weight=0.2,
        spacing=0.16,
    )
    return c.pixels()


def promo_stage():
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
    at = big_guitar(c, 100.0, 120.0, 124.0, -160, (110, 10, 10), (232, 80, 20), (255, 214, 90))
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


# ---------------------------------------------------------------------------
# The picture list, writing and checking
# ---------------------------------------------------------------------------

TRANSPARENT_OK = {"icon", "play", "stop", "help"}


def pictures():
    """Every picture of the game as (name, width, height, pixels)."""
    tiles, tw, th = wall_tiles()
    out = [
        ("pWall", TILE, TILE, tile_brick()),
        ("pWallTiles", tw, th, tiles),
        ("pPellet", TILE, TILE, floor_pellet()),
        ("pBlank", TILE, TILE, floor_blank()),
        ("pPowerUp", TILE, TILE, floor_powerup()),
        ("pGob0", TILE, TILE, gob(9)),
        ("pGob1", TILE, TILE, gob(42)),
    ]
    for name, scared in (("pGhost0", False), ("pGhostScared", True)):
        pix, w, h = ghost_strip(scared)
        out.append((name, w, h, pix))
    out += [
        ("pFang0", 42, TILE, penguin(False)),
        ("pFang1", 42, TILE, penguin(True)),
        ("pGobSub0", TILE, TILE, face(False)),
        ("pGobSub1", TILE, TILE, face(True)),
    ]
    for i, maker in enumerate((dollar_strip, coin_strip, noentry_strip, insect_strip)):
        pix, w, h = maker()
        out.append(("pGhostSub%d" % i, w, h, pix))
    out += [
        ("pPelletSub", TILE, TILE, pellet_note()),
        ("pPowerUpSub", TILE, TILE, guitar()),
        ("icon", 16, 16, app_icon()),
        ("play", 16, 16, play_icon()),
        ("stop", 16, 16, stop_icon()),
        ("help", 16, 16, help_icon()),
        ("Image1", PW, PH, promo_poster()),
        ("Image2", PW, PH, promo_stage()),
    ]
    return out


EXPECTED_SIZES = {
    "pWall": (32, 32),
    "pWallTiles": (160, 32),
    "pPellet": (32, 32),
    "pBlank": (32, 32),
    "pPowerUp": (32, 32),
    "pGob0": (32, 32),
    "pGob1": (32, 32),
    "pGhost0": (128, 32),
    "pGhostScared": (128, 32),
    "pFang0": (42, 32),
    "pFang1": (42, 32),
    "pGobSub0": (32, 32),
    "pGobSub1": (32, 32),
    "pGhostSub0": (128, 32),
    "pGhostSub1": (128, 32),
    "pGhostSub2": (128, 32),
    "pGhostSub3": (128, 32),
    "pPelletSub": (32, 32),
    "pPowerUpSub": (32, 32),
    "icon": (16, 16),
    "play": (16, 16),
    "stop": (16, 16),
    "help": (16, 16),
    "Image1": (162, 146),
    "Image2": (162, 146),
}


def write_all(folder):
    os.makedirs(folder, exist_ok=True)
    for name, w, h, pix in pictures():
        assert (w, h) == EXPECTED_SIZES[name], name
        if name not in TRANSPARENT_OK:
            assert None not in pix, name
        with open(os.path.join(folder, name + ".xpm"), "w") as f:
            f.write(xpm_text(name, w, h, pix))
        print("wrote %s (%d x %d)" % (name, w, h))


def _frame(pix, w, i, size=32):
    return [pix[y * w + i * size + x] for y in range(size) for x in range(size)]


def _reachable(pix, w, h, colour):
    """Pixels of `colour` connected (4-way) to the picture's border."""
    seen = set()
    todo = [(x, y) for x in range(w) for y in (0, h - 1)] + [(x, y) for y in range(h) for x in (0, w - 1)]
    while todo:
        x, y = todo.pop()
        if (x, y) in seen or not (0 <= x < w and 0 <= y < h) or pix[y * w + x] != colour:
            continue
        seen.add((x, y))
        todo += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    return seen


def _near(c, key, d=3):
    return c != key and all(abs(a - b) <= d for a, b in zip(c, key))


def check_all(folder):
    problems = []

    def expect(cond, msg):
        if not cond:
            problems.append(msg)

    pics = {}
    for name, (w, h) in EXPECTED_SIZES.items():
        path = os.path.join(folder, name + ".xpm")
        if not os.path.exists(path):
            problems.append("%s is missing" % path)
            continue
        pname, pw, ph, pix = read_xpm(path)
        expect(pname == name, "%s: array is named %s_xpm" % (name, pname))
        expect((pw, ph) == (w, h), "%s: size %dx%d, want %dx%d" % (name, pw, ph, w, h))
        if name in TRANSPARENT_OK:
            expect(pix[0] is None, "%s: pixel (0, 0) should be transparent" % name)
        else:
            expect(None not in pix, "%s: has transparent pixels" % name)
        pics[name] = (pw, ph, pix)
    if problems:
        return problems

    def px(name, x, y):
        w, h, pix = pics[name]
        return pix[y * w + x]

    # cell tiles
    w, h, wall = pics["pWall"]
    expect(wall == _frame(pics["pWallTiles"][2], 160, 2), "pWall differs from the third wall tile")
    for name, lo, hi in (("pPellet", 13, 18), ("pPowerUp", 6, 25)):
        w, h, pix = pics[name]
        lit = [(i % w, i // w) for i, c in enumerate(pix) if c != BLACK]
        xs = [p[0] for p in lit]
        ys = [p[1] for p in lit]
        expect(
            lit and (min(xs), max(xs), min(ys), max(ys)) == (lo, hi, lo, hi),
            "%s: dot extent %s" % (name, (min(xs), max(xs), min(ys), max(ys))),
        )
        mid = (lo + hi) // 2
        expect(px(name, mid, mid) == WHITE, "%s: middle is not white" % name)
    expect(set(pics["pBlank"][2]) == {BLACK}, "pBlank is not all black")

    # actor pictures: key colour at (0, 0), background clean
    keys = {
        "pGob0": WHITE,
        "pGob1": WHITE,
        "pFang0": WHITE,
        "pFang1": WHITE,
        "pGhost0": YELLOW,
        "pGhostScared": YELLOW,
    }
    for n in ("pGobSub0", "pGobSub1", "pGhostSub0", "pGhostSub1", "pGhostSub2", "pGhostSub3"):
        keys[n] = BLACK
    for name, key in keys.items():
        w, h, pix = pics[name]
        expect(pix[0] == key, "%s: pixel (0, 0) is %s, want %s" % (name, pix[0], key))
        if name not in ("pFang0", "pFang1"):  # the penguin's white patch has soft edges
            expect(not any(_near(c, key) for c in pix), "%s: colours within a hair of the key colour" % name)
        frames = [_frame(pix, w, i) for i in range(w // 32)] if w == 128 else [pix]
        for i, f in enumerate(frames):
            fw = 32 if w == 128 else w
            inner = [
                j for j, c in enumerate(f) if c == key and (j % fw, j // fw) not in _reachable(f, fw, h, key)
            ]
            if name == "pGobSub1":
                xs = [j % fw for j in inner]
                ys = [j // fw for j in inner]
                expect(
                    inner and max(xs) - min(xs) <= 8 and max(ys) - min(ys) <= 5,
                    "pGobSub1: open mouth missing or too large",
                )
            elif name in ("pFang0", "pFang1"):
                pass  # the white face patch is meant to be see-through
            else:
                expect(
                    not inner, "%s frame %d: %d key-coloured pixels inside the figure" % (name, i, len(inner))
                )
    for name in ("pGhostSub0", "pGhostSub1", "pGhostSub2", "pGhostSub3"):
        expect(WHITE not in pics[name][2], "%s: pure white inside (it would turn black when scared)" % name)
    for name in ("pFang0", "pFang1"):
        w, h, pix = pics[name]
        expect(
            all(pix[y * w + x] == WHITE for y in range(h) for x in range(32, w)),
            "%s: drawing beyond column 31" % name,
        )
    w, h, sub1 = pics["pGhostSub1"]
    f = [_frame(sub1, w, i) for i in range(4)]
    expect(f[0] == f[1] == f[2] == f[3], "pGhostSub1: frames differ")

    # the ghost: flat red body, no colour that the recolouring would confuse
    w, h, g = pics["pGhost0"]
    expect(px("pGhost0", 6, 6) == RED, "pGhost0: pixel (6, 6) is %s, not body red" % (px("pGhost0", 6, 6),))
    for bad in ((0, 255, 0), (0, 255, 255), (255, 0, 255)):
        expect(bad not in g, "pGhost0: contains %s" % (bad,))
    expect(
        not any(c != RED and c[0] > 150 and c[1] < 100 and c[2] < 100 for c in g),
        "pGhost0: shaded body pixels",
    )
    masks = []
    for name in ("pGhost0", "pGhostScared"):
        w, h, pix = pics[name]
        for i in range(4):
            masks.append([c != YELLOW for c in _frame(pix, w, i)])
    expect(
        all(m == masks[0] for m in masks), "ghost silhouettes differ between frames or from the scared ghost"
    )
    return problems


def main(argv):
    folder = ASSETS
    if "--out" in argv:
        folder = argv[argv.index("--out") + 1]
    if "--check" in argv:
        problems = check_all(folder)
        for p in problems:
            print("FAIL:", p)
        if problems:
            return 1
        print("all %d pictures look right" % len(EXPECTED_SIZES))
        return 0
    write_all(folder)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
