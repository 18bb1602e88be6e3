#!/usr/bin/env python3
"""Draws every picture of Zibo the Brolk Man and writes them as XPM files.

Pure Python 3 standard library. Every picture is drawn from scratch and comes out the same to
the byte on every run; the committed assets/ are this script's output, which the test
tests/tools/test_art.py checks. The pictures are listed in art/catalogue.py, drawn with the kit
in art/draw.py and written by xpm.py.

    python3 tools/pictures/make_art.py              # write assets/*.xpm
    python3 tools/pictures/make_art.py --out DIR    # write somewhere else
    python3 tools/pictures/make_art.py pGob0 icon   # only these pictures
"""

import argparse
import os
import sys
from concurrent.futures import ProcessPoolExecutor

import xpm
from art.catalogue import PICTURES

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, os.pardir, os.pardir, "assets"))
BY_NAME = {entry[0]: entry for entry in PICTURES}


def draw(name):
    """The picture's rows of (r, g, b, a)."""
    _, w, h, recipe = BY_NAME[name]
    pixels = recipe()
    if len(pixels) != w * h:
        raise ValueError("%s: %d pixels, not %d x %d" % (name, len(pixels), w, h))
    rgba = [xpm.TRANSPARENT if p is None else p + (255,) for p in pixels]
    return [rgba[y * w : (y + 1) * w] for y in range(h)]


def write(folder, names, pictures):
    for name, rows in zip(names, pictures):
        xpm.write_xpm(os.path.join(folder, name + ".xpm"), name, rows)
        print("wrote %s (%d x %d)" % (name, len(rows[0]), len(rows)))


def main(argv):
    parser = argparse.ArgumentParser(description="Draw the game's pictures as XPM files.")
    parser.add_argument("names", nargs="*", metavar="NAME", help="only these pictures (default: all)")
    parser.add_argument("--out", default=ASSETS, metavar="DIR", help="where to write (default: assets/)")
    parser.add_argument(
        "--jobs", type=int, default=os.cpu_count(), help="pictures drawn at once (default: one per processor)"
    )
    args = parser.parse_args(argv)
    unknown = [n for n in args.names if n not in BY_NAME]
    if unknown:
        parser.error("no such picture: %s" % ", ".join(unknown))
    names = args.names or list(BY_NAME)
    os.makedirs(args.out, exist_ok=True)
    if args.jobs > 1:
        with ProcessPoolExecutor(args.jobs) as pool:
            write(args.out, names, pool.map(draw, names))
    else:
        write(args.out, names, map(draw, names))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
