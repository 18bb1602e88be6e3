"""The musician's electric guitar: small as the third character set's power-up tile, big on
both pictures of the options panel.

Its parts are drawn in the guitar's own coordinates (the body around x 7..20 and y 16, the
neck along +x) and placed on the picture: moved, scaled and turned.
"""

import math

from .draw import (
    TILE,
    Canvas,
    circle,
    clamp,
    diagonal,
    ellipse,
    emboss,
    grow,
    inter,
    mix,
    moved,
    polygon,
    ramp,
    rect,
    rotated,
    scaled,
    smin,
    sphere_light,
    sub,
    union,
)

PICKGUARD = [(3.0, 17.0), (6.0, 23.0), (13.0, 23.0), (17.4, 19.6), (17.4, 17.0)]
PICKUPS = (9.0, 12.6)  # along the body
BRIDGE = rect(4.2, 14.0, 5.6, 18.0, 0.3)
KNOBS = ((5.0, 21.6), (8.4, 22.4))
FRETS = (17.6, 20.0, 22.2, 24.2, 26.0, 27.6)


def body():
    """The body: two round bouts, two horns and the cutaway between the horns."""
    lower = ellipse(7.0, 16.0, 7.2, 7.4)
    upper = ellipse(14.0, 16.0, 5.0, 5.9)
    horns = union(
        ellipse(17.4, 10.8, 3.6, 1.9, math.radians(-20)), ellipse(16.6, 21.4, 3.0, 1.8, math.radians(16))
    )
    return sub(smin(smin(lower, upper, 2.5), horns, 1.6), ellipse(19.8, 16.0, 2.6, 2.5))


def pickguard(body_shape):
    return inter(grow(body_shape, -1.5), polygon(PICKGUARD))


def placing(dx, dy, ox, oy, k, ang):
    """Puts guitar shapes on the picture: moved by (dx, dy), then scaled by k and turned by
    ang about (ox, oy)."""
    return lambda s: rotated(scaled(moved(s, dx, dy), ox, oy, k), ox, oy, ang)


def tile():
    """The power-up tile: the guitar lying on the diagonal, body lower left."""
    c = Canvas(TILE, TILE)
    g = placing(-1.4, 0.0, 16.0, 16.0, 0.92, math.radians(-45))
    shape = body()
    neck = rect(14.0, 14.8, 28.6, 17.2)
    head = polygon([(28.0, 14.2), (33.8, 13.2), (34.6, 15.4), (33.2, 18.2), (28.0, 17.8)])

    body_g, neck_g, head_g = g(shape), g(neck), g(head)
    c.fill(grow(union(body_g, neck_g, head_g), 0.8), (40, 6, 8), ss=4)
    light = sphere_light(9.0, 9.0, 20.0, lx=-0.5, ly=-0.7, lz=0.5)

    def lacquer(x, y):
        dif, spec, nz = light(x, y)
        e = emboss(body_g, x, y, 0.8)
        col = ramp([(0.0, (120, 0, 10)), (0.5, (214, 20, 28)), (1.0, (255, 96, 84))], dif + e * 0.35)
        return mix(col, (255, 230, 220), spec * 0.7)

    c.fill(body_g, lacquer, ss=4)
    c.fill(g(pickguard(shape)), diagonal((248, 244, 234), (206, 200, 190), 28, 10), ss=4)
    # neck, frets and headstock
    c.fill(neck_g, lambda x, y: mix((204, 146, 80), (134, 84, 38), clamp((y - x + 6) / 10)), ss=4)
    for fu in FRETS:
        c.fill(g(rect(fu, 14.9, fu + 0.35, 17.1)), (236, 230, 216), ss=4, opacity=0.6)
    c.fill(head_g, lambda x, y: mix((206, 146, 80), (136, 84, 38), clamp((y - x + 26) / 10)), ss=4)
    for pu, pv in ((29.6, 13.4), (32.2, 12.9), (29.6, 18.6), (32.2, 19.0)):
        c.fill(g(circle(pu, pv, 0.85)), (226, 228, 234), ss=4)
    # pickups, bridge, knobs
    for pu in PICKUPS:
        c.fill(g(rect(pu - 1.0, 13.4, pu + 1.0, 18.6, 0.5)), (24, 22, 22), ss=4)
        c.fill(g(rect(pu - 0.3, 14.0, pu + 0.3, 18.0)), (170, 170, 176), ss=4, opacity=0.5)
    c.fill(g(BRIDGE), (200, 202, 208), ss=4)
    for ku, kv in KNOBS:
        c.fill(g(circle(ku, kv, 0.95)), (240, 210, 110), ss=4)
    # strings
    for sv in (15.5, 16.5):
        c.fill(g(rect(4.8, sv - 0.15, 29.0, sv + 0.15)), (240, 240, 232), ss=4, opacity=0.5)
    return c.pixels()


def big(c, ox, oy, length, ang_deg, colour_dark, colour_mid, colour_light):
    """A bold guitar on a panel picture: body centre (ox, oy), neck pointing at ang_deg, the
    body lacquered from colour_dark through colour_mid to colour_light. Returns a function
    that gives the picture position of a point in guitar coordinates."""
    k = length / 36.0
    ang = math.radians(ang_deg)
    g = placing(ox - 10.0, oy - 16.0, ox, oy, k, ang)

    shape = body()
    neck = rect(14.0, 14.9, 30.6, 17.1)
    head = polygon([(30.0, 14.3), (35.4, 13.3), (36.2, 15.4), (34.8, 18.2), (30.0, 17.7)])
    body_g = g(shape)
    c.fill(grow(union(body_g, g(neck), g(head)), 2.0), (16, 10, 20))
    light = sphere_light(ox - 10 * k, oy - 10 * k, 26 * k, lx=-0.5, ly=-0.7, lz=0.5)

    def lacquer(x, y):
        dif, spec, nz = light(x, y)
        e = emboss(body_g, x, y, 1.5)
        col = ramp([(0.0, colour_dark), (0.5, colour_mid), (1.0, colour_light)], dif + e * 0.3)
        return mix(col, (255, 250, 240), spec * 0.7)

    c.fill(body_g, lacquer)
    c.fill(g(pickguard(shape)), (244, 240, 230))
    c.fill(g(neck), (214, 156, 88))
    c.fill(g(rect(14.0, 14.9, 30.6, 15.5)), (240, 196, 130))
    for fu in FRETS + (29.1,):
        c.fill(g(rect(fu, 14.9, fu + 0.3, 17.1)), (236, 232, 220))
    c.fill(g(head), (200, 140, 74))
    for pu, pv in ((31.4, 13.6), (33.8, 13.1), (31.4, 18.4), (33.8, 18.8)):
        c.fill(g(circle(pu, pv, 0.8)), (230, 232, 238))
    for pu in PICKUPS:
        c.fill(g(rect(pu - 1.0, 13.4, pu + 1.0, 18.6, 0.5)), (24, 22, 24))
        for pv in (14.2, 15.2, 16.2, 17.2, 18.0):
            c.fill(g(circle(pu, pv, 0.28)), (200, 200, 208))
    c.fill(g(BRIDGE), (210, 212, 218))
    for ku, kv in KNOBS:
        c.fill(g(circle(ku, kv, 0.95)), (246, 214, 110))
    for sv in (15.3, 15.8, 16.3, 16.8):
        c.fill(g(rect(4.8, sv - 0.06, 31.0, sv + 0.06)), (250, 248, 240), opacity=0.7)

    def at(u, v):
        """Picture position of a point given in guitar coordinates."""
        qx, qy = (u + ox - 10.0 - ox) * k, (v + oy - 16.0 - oy) * k
        ca, sa = math.cos(ang), math.sin(ang)
        return ox + qx * ca - qy * sa, oy + qx * sa + qy * ca

    return at
