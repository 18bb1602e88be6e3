"""The drawing kit of the game's pictures: shapes, paint, a canvas and frame tools.

Shapes are signed distance functions (x, y) -> distance in pixels, negative inside; edges are
anti-aliased from the distance, finer detail by supersampling. A canvas holds RGB over black
plus coverage; its finishing methods turn it into a picture, a flat list of (r, g, b) row by
row where None is a transparent pixel. Everything is plain floating point in a fixed order, so
a picture comes out the same, to the bit, on every run.
"""

import math
import random

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
RED = (255, 0, 0)
YELLOW = (255, 255, 0)

TILE = 32  # a maze cell, and a frame of an actor strip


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


def ramp(stops, t):
    """Colour from a list of (position, colour) stops."""
    t = clamp(t)
    for i in range(1, len(stops)):
        if t <= stops[i][0]:
            p0, c0 = stops[i - 1]
            p1, c1 = stops[i]
            return mix(c0, c1, 0 if p1 == p0 else (t - p0) / (p1 - p0))
    return stops[-1][1]


def diagonal(c0, c1, offset, length):
    """Paint blending from c0 at the upper left to c1 at the lower right: the blend runs
    along x + y, from x + y = offset over `length`."""
    return lambda x, y: mix(c0, c1, clamp((x + y - offset) / length))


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


def star(cx, cy, r_out, r_in, points=5, rot=-90.0):
    """A star with `points` tips, the first pointing at angle rot (degrees, 90 = down)."""
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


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


def smin(a, b, k):
    """Smooth union of two shapes (k = blend width in pixels)."""

    def f(x, y):
        da, db = a(x, y), b(x, y)
        h = clamp(0.5 + 0.5 * (db - da) / k)
        return db + (da - db) * h - k * h * (1 - h)

    return f


def grow(s, k):
    return lambda x, y: s(x, y) - k


def band(s, w):
    """Outline of a shape: a band of width w centred on its edge."""
    return lambda x, y: abs(s(x, y)) - w / 2


def inner_band(s, w):
    """Band of width w just inside a shape's edge."""
    return lambda x, y: max(s(x, y), -s(x, y) - w)


def soft(s, width):
    """Shape used as a soft brush: full inside, fading over width outside."""
    return lambda x, y: s(x, y) / width


def halfplane(ax, ay, bx, by):
    """Everything to the right of the direction a -> b (y down) is inside."""
    ex, ey = bx - ax, by - ay
    ll = math.hypot(ex, ey)
    return lambda x, y: ((x - ax) * ey - (y - ay) * ex) / -ll


def wedge(ax, ay, half_angle_deg, direction_deg=0.0):
    """Infinite wedge opening from apex (ax, ay) towards direction."""
    a0 = math.radians(direction_deg - half_angle_deg)
    a1 = math.radians(direction_deg + half_angle_deg)
    upper = halfplane(ax, ay, ax + math.cos(a0), ay + math.sin(a0))
    lower = halfplane(ax + math.cos(a1), ay + math.sin(a1), ax, ay)
    return lambda x, y: max(-upper(x, y), -lower(x, y))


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
# Light on raised and round things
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


def emboss(s, x, y, k=0.7):
    """Bevel term of a raised shape at (x, y): > 0 on edges facing the upper
    left (lit), < 0 on edges facing the lower right (shaded)."""
    return clamp((s(x - k, y - k) - s(x + k, y + k)) / (2 * k), -1.0, 1.0)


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

    def put_pixels(self, x0, y0, rows, palette):
        """Pixel art: rows of characters from (x0, y0) on; palette maps a character to its
        colour, and a character not in it leaves its pixel alone."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch in palette:
                    self.put(x0 + i, y0 + j, palette[ch])

    def draw(self, layers):
        """Draw layers (Fill, PixelArt) one over the other."""
        for layer in layers:
            layer.draw_on(self)

    # --- finishing: the canvas as a picture --------------------------------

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

    def transparent(self, threshold=0.5, halo=None):
        """Picture on a transparent background (None): pixels covered less than threshold.
        Edge pixels are blended towards `halo`, the colour the picture usually sits on."""
        out = []
        for p, a in zip(self.px, self.a):
            if a < threshold:
                out.append(None)
                continue
            col = [v / a for v in p]  # un-premultiply
            if halo is not None and a < 0.999:
                col = [v * a + h * (1 - a) for v, h in zip(col, halo)]
            out.append(tuple(int(round(clamp(v, 0, 255))) for v in col))
        return out


# ---------------------------------------------------------------------------
# Layers: a picture described as data is a list of them, drawn in order
# ---------------------------------------------------------------------------


class Fill:
    """A shape filled with a colour or paint; options as for Canvas.fill."""

    def __init__(self, shape, paint, **options):
        self.shape, self.paint, self.options = shape, paint, options

    def draw_on(self, c):
        c.fill(self.shape, self.paint, **self.options)


class PixelArt:
    """Rows of characters put from (x, y) on; palette maps each character to its colour."""

    def __init__(self, x, y, rows, palette):
        self.x, self.y, self.rows, self.palette = x, y, rows, palette

    def draw_on(self, c):
        c.put_pixels(self.x, self.y, self.rows, self.palette)


# ---------------------------------------------------------------------------
# Frames and strips of frames
# ---------------------------------------------------------------------------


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


def strip(frames, w=TILE, h=TILE):
    """Put equally sized frames side by side: the pixels of a picture len(frames) * w wide."""
    out = []
    for y in range(h):
        for f in frames:
            out.extend(f[y * w : (y + 1) * w])
    return out


def direction_frames(frame, size=TILE):
    """Right, down, left, up: frame turned the way the game turns players."""
    return [
        frame,
        rotate_frame(frame, size, size, 1),
        mirror_frame(frame, size, size),
        rotate_frame(frame, size, size, 3),
    ]
