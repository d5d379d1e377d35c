#!/usr/bin/env python3
"""Draws the program's menu icon and writes it as SVG and as PNG files.

    python3 tools/make_icon.py [source-root]

Writes, below the source root (by default the folder above this script):
    packaging/icons/scalable/titkosiras.svg
    packaging/icons/<N>x<N>/titkosiras.png   for N in SIZES

The icon is a sheet of cipher symbols, like the board, under a red magnifying
glass. Both outputs come from the one list of shapes below: the SVG spells the
shapes out, the PNGs are rendered here from their distance functions with 4 x 4
samples a pixel. Only the standard library is used, and the output is the same,
byte for byte, on every run.
"""

import math
import os
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 64, 128, 256)
CANVAS = 256.0   # the shapes' own coordinates

PAPER = (0xF6, 0xEF, 0xDC)
EDGE = (0x5A, 0x46, 0x30)
INK = (0x1F, 0x3A, 0x5F)
RED = (0xC0, 0x23, 0x23)
GLASS = (0xDD, 0xEE, 0xF8)

# Each shape: (kind, parameters, colour, opacity). Kinds and their parameters:
#   rrect (x0, y0, x1, y1, radius)         filled rounded rectangle
#   rrect_ring (x0, y0, x1, y1, r, width)  its outline
#   disc (cx, cy, r), ring (cx, cy, r, width)
#   poly ((x, y), ...)                     filled convex polygon
#   line (x0, y0, x1, y1, width)           with round caps
SHAPES = [
    ("rrect", (18, 18, 238, 238, 30), PAPER, 1.0),
    ("rrect_ring", (18, 18, 238, 238, 30, 9), EDGE, 1.0),
    # The first row of symbols: an outlined circle, a solid triangle, an outlined square.
    ("ring", (72, 74, 22, 9), INK, 1.0),
    ("poly", ((128, 50), (152, 96), (104, 96)), INK, 1.0),
    ("rrect_ring", (162, 52, 206, 96, 3, 9), INK, 1.0),
    # The second row: a solid diamond and a plus.
    ("poly", ((72, 118), (96, 142), (72, 166), (48, 142)), INK, 1.0),
    ("line", (128, 120, 128, 164, 10), INK, 1.0),
    ("line", (106, 142, 150, 142, 10), INK, 1.0),
    # The third row: a saltire and a short word gap mark.
    ("line", (54, 188, 90, 224, 10), INK, 1.0),
    ("line", (90, 188, 54, 224, 10), INK, 1.0),
    # The magnifying glass over the lower right.
    ("disc", (176, 172, 40), GLASS, 0.75),
    ("ring", (176, 172, 40, 14), RED, 1.0),
    ("line", (206, 202, 230, 226, 20), RED, 1.0),
]


# ---------------------------------------------------------------------------
# Distance functions: negative inside, in canvas units.

def _d_rrect(x, y, p):
    x0, y0, x1, y1, r = p
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - r


def _d_rrect_ring(x, y, p):
    *box, width = p
    return abs(_d_rrect(x, y, box)) - width / 2


def _d_disc(x, y, p):
    cx, cy, r = p
    return math.hypot(x - cx, y - cy) - r


def _d_ring(x, y, p):
    cx, cy, r, width = p
    return abs(math.hypot(x - cx, y - cy) - r) - width / 2


def _d_poly(x, y, p):
    # Convex and clockwise on screen: inside is the right of every edge.
    worst = -1e9
    n = len(p)
    for i in range(n):
        (ax, ay), (bx, by) = p[i], p[(i + 1) % n]
        ex, ey = bx - ax, by - ay
        length = math.hypot(ex, ey)
        worst = max(worst, ((x - ax) * ey - (y - ay) * ex) / length)
    return worst


def _d_line(x, y, p):
    x0, y0, x1, y1, width = p
    ex, ey = x1 - x0, y1 - y0
    t = max(0.0, min(1.0, ((x - x0) * ex + (y - y0) * ey) / (ex * ex + ey * ey)))
    return math.hypot(x - x0 - t * ex, y - y0 - t * ey) - width / 2


DISTANCE = {"rrect": _d_rrect, "rrect_ring": _d_rrect_ring, "disc": _d_disc,
            "ring": _d_ring, "poly": _d_poly, "line": _d_line}


def _bounds(kind, p):
    """A box around the shape, so each pixel tests only the shapes near it."""
    if kind in ("rrect", "rrect_ring"):
        pad = p[5] / 2 if kind == "rrect_ring" else 0
        return p[0] - pad, p[1] - pad, p[2] + pad, p[3] + pad
    if kind in ("disc", "ring"):
        r = p[2] + (p[3] / 2 if kind == "ring" else 0)
        return p[0] - r, p[1] - r, p[0] + r, p[1] + r
    if kind == "poly":
        xs, ys = [q[0] for q in p], [q[1] for q in p]
        return min(xs), min(ys), max(xs), max(ys)
    w = p[4] / 2
    return min(p[0], p[2]) - w, min(p[1], p[3]) - w, max(p[0], p[2]) + w, max(p[1], p[3]) + w


def render(size):
    """RGBA rows of the icon at size x size pixels."""
    scale = CANVAS / size
    samples = 4
    offsets = [(i + 0.5) / samples for i in range(samples)]
    shapes = [(DISTANCE[k], p, c, a, _bounds(k, p)) for k, p, c, a in SHAPES]
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]   # premultiplied, summed over the samples
            for oy in offsets:
                for ox in offsets:
                    x, y = (px + ox) * scale, (py + oy) * scale
                    r = g = b = a = 0.0
                    for dist, p, colour, alpha, (bx0, by0, bx1, by1) in shapes:
                        if x < bx0 or x > bx1 or y < by0 or y > by1 or dist(x, y, p) > 0:
                            continue
                        # "Over" compositing, premultiplied.
                        r = colour[0] * alpha + r * (1 - alpha)
                        g = colour[1] * alpha + g * (1 - alpha)
                        b = colour[2] * alpha + b * (1 - alpha)
                        a = alpha + a * (1 - alpha)
                    acc[0] += r
                    acc[1] += g
                    acc[2] += b
                    acc[3] += a
            n = samples * samples
            alpha = acc[3] / n
            if alpha > 0:
                row += bytes(int(round(acc[i] / n / alpha)) for i in range(3))
            else:
                row += b"\0\0\0"
            row.append(int(round(alpha * 255)))
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def svg():
    def colour(c):
        return "#%02x%02x%02x" % c
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">']
    for kind, p, c, a in SHAPES:
        opacity = "" if a == 1.0 else ' opacity="%g"' % a
        if kind == "rrect":
            x0, y0, x1, y1, r = p
            out.append('  <rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s/>'
                       % (x0, y0, x1 - x0, y1 - y0, r, colour(c), opacity))
        elif kind == "rrect_ring":
            x0, y0, x1, y1, r, w = p
            out.append('  <rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="none" '
                       'stroke="%s" stroke-width="%g"%s/>'
                       % (x0, y0, x1 - x0, y1 - y0, r, colour(c), w, opacity))
        elif kind == "disc":
            out.append('  <circle cx="%g" cy="%g" r="%g" fill="%s"%s/>' % (*p, colour(c), opacity))
        elif kind == "ring":
            cx, cy, r, w = p
            out.append('  <circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g"%s/>'
                       % (cx, cy, r, colour(c), w, opacity))
        elif kind == "poly":
            points = " ".join("%g,%g" % q for q in p)
            out.append('  <polygon points="%s" fill="%s"%s/>' % (points, colour(c), opacity))
        elif kind == "line":
            x0, y0, x1, y1, w = p
            out.append('  <line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" '
                       'stroke-linecap="round"%s/>' % (x0, y0, x1, y1, colour(c), w, opacity))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    icons = os.path.join(root, "packaging", "icons")
    os.makedirs(os.path.join(icons, "scalable"), exist_ok=True)
    with open(os.path.join(icons, "scalable", "titkosiras.svg"), "w", encoding="utf-8") as f:
        f.write(svg())
    for size in SIZES:
        folder = os.path.join(icons, "%dx%d" % (size, size))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "titkosiras.png"), "wb") as f:
            f.write(png(size, render(size)))


if __name__ == "__main__":
    main()
