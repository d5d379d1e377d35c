#!/usr/bin/env python3
"""Draws the program's own pictures and writes them as GIF files.

    python3 tools/make_symbols.py [source-root]

Writes, below the source root (by default the folder above this script):
    app/Pic/t0.gif .. app/Pic/t31.gif   the 32 cipher symbols, 25 x 36 pixels each
    src/ui/icons/help.gif               the 16 x 16 help button icon
    src/ui/icons.qrc                    the resource list that makes it ":/icons/help.gif"

Only the Python standard library is used, and the output is the same, byte for
byte, on every run: the drawing is pure arithmetic and the GIF writer stores no
time stamp or other varying data.

The symbols are eight outline shapes (circle, square, two triangles, diamond,
plus, saltire, star) in four treatments each: drawn as an outline, solid,
half solid, and as two small solid copies stacked in the tall cell. That makes
any two symbols differ either in their shape or in how much ink they carry,
which the eye picks up at a glance even at the board's small size.
"""

import math
import os
import sys

SYMBOL_WIDTH = 25   # the board sizes a cell box from its picture: 375 x 540 twips
SYMBOL_HEIGHT = 36
SYMBOL_COUNT = 32

# ---------------------------------------------------------------------------
# GIF writer


def _lzw_compress(indices, min_code_size):
    """LZW-codes the pixel indices the way GIF expects (variable-width codes,
    packed least significant bit first) and returns the packed bytes."""
    clear = 1 << min_code_size
    end = clear + 1
    out = bytearray()
    bit_buffer = 0
    bit_count = 0

    def emit(code, width):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += width
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    def fresh_table():
        return {(i,): i for i in range(clear)}

    table = fresh_table()
    next_code = end + 1
    width = min_code_size + 1
    emit(clear, width)

    prefix = ()
    for index in indices:
        candidate = prefix + (index,)
        if candidate in table:
            prefix = candidate
            continue
        emit(table[prefix], width)
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            # The decoder widens its codes one step later than the encoder adds
            # the entry, so widen as soon as the next code would not fit.
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            # The table is full: start over so the codes keep adapting.
            emit(clear, width)
            table = fresh_table()
            next_code = end + 1
            width = min_code_size + 1
        prefix = (index,)
    if prefix:
        emit(table[prefix], width)
    emit(end, width)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def encode_gif(width, height, palette, pixels):
    """A complete single-image GIF89a file.

    palette: list of (r, g, b); it is padded to a power of two, at least 2.
    pixels: palette indices, row by row from the top left, width * height of them.
    """
    if len(pixels) != width * height:
        raise ValueError("pixel count does not match the picture size")
    if not 1 <= len(palette) <= 256:
        raise ValueError("a GIF palette holds 1 to 256 colours")
    if max(pixels) >= len(palette):
        raise ValueError("pixel index outside the palette")

    table_bits = 1
    while (1 << table_bits) < len(palette):
        table_bits += 1
    colours = list(palette) + [(0, 0, 0)] * ((1 << table_bits) - len(palette))
    # Codes below 2 bits are not allowed, even for a two-colour picture.
    min_code_size = max(2, table_bits)

    data = bytearray(b"GIF89a")
    # Logical screen: global colour table present, 8 bits of colour resolution.
    packed = 0x80 | (7 << 4) | (table_bits - 1)
    data += width.to_bytes(2, "little") + height.to_bytes(2, "little")
    data += bytes((packed, 0, 0))
    for r, g, b in colours:
        data += bytes((r, g, b))
    # One image covering the whole screen, no local table, not interlaced.
    data += b"\x2c" + (0).to_bytes(2, "little") * 2
    data += width.to_bytes(2, "little") + height.to_bytes(2, "little") + b"\x00"
    data.append(min_code_size)
    compressed = _lzw_compress(pixels, min_code_size)
    for start in range(0, len(compressed), 255):
        block = compressed[start:start + 255]
        data.append(len(block))
        data += block
    data += b"\x00\x3b"
    return bytes(data)


def _lzw_decompress(data, min_code_size):
    """Reference decoder, used only to prove that what was written reads back."""
    clear = 1 << min_code_size
    end = clear + 1
    pos_bits = 0
    total_bits = len(data) * 8

    def read(width):
        nonlocal pos_bits
        if pos_bits + width > total_bits:
            raise ValueError("code stream ends without an end code")
        value = 0
        for k in range(width):
            byte = data[(pos_bits + k) >> 3]
            value |= ((byte >> ((pos_bits + k) & 7)) & 1) << k
        pos_bits += width
        return value

    out = []
    width = min_code_size + 1
    table = None
    previous = None
    while True:
        code = read(width)
        if code == clear:
            table = [(i,) for i in range(clear)] + [None, None]
            width = min_code_size + 1
            previous = None
            continue
        if code == end:
            return out
        if table is None:
            raise ValueError("code stream does not start with a clear code")
        if code < len(table) and table[code] is not None:
            entry = table[code]
            if previous is not None:
                table.append(previous + (entry[0],))
        elif code == len(table) and previous is not None:
            entry = previous + (previous[0],)
            table.append(entry)
        else:
            raise ValueError("code %d not in the table" % code)
        out.extend(entry)
        previous = entry
        if len(table) == (1 << width) and width < 12:
            width += 1


def check_gif(blob, width, height, pixels):
    """Parses a file written by encode_gif and compares the decoded pixels."""
    assert blob[:6] == b"GIF89a"
    assert int.from_bytes(blob[6:8], "little") == width
    assert int.from_bytes(blob[8:10], "little") == height
    table_size = 2 << (blob[10] & 7)
    at = 13 + 3 * table_size
    assert blob[at] == 0x2C
    at += 10
    min_code_size = blob[at]
    at += 1
    stream = bytearray()
    while blob[at]:
        stream += blob[at + 1:at + 1 + blob[at]]
        at += 1 + blob[at]
    assert blob[at + 1:] == b"\x3b"
    assert _lzw_decompress(bytes(stream), min_code_size) == list(pixels)


# ---------------------------------------------------------------------------
# Drawing: shapes as signed distance fields (negative inside), sampled 4 x 4
# per pixel, so edges get a little grey and the small glyphs look smooth.


def sd_circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def sd_polygon(points):
    """Exact signed distance to a simple polygon (convex or not)."""
    def dist(x, y):
        best = float("inf")
        sign = 1.0
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[i - 1]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
            dx, dy = wx - ex * t, wy - ey * t
            best = min(best, dx * dx + dy * dy)
            c1 = y >= ay
            c2 = y < by
            c3 = ex * wy > ey * wx
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                sign = -sign
        return sign * math.sqrt(best)
    return dist


def sd_box(cx, cy, hx, hy):
    return sd_polygon([(cx - hx, cy - hy), (cx + hx, cy - hy),
                       (cx + hx, cy + hy), (cx - hx, cy + hy)])


def sd_union(*fields):
    return lambda x, y: min(f(x, y) for f in fields)


def sd_ring(field, thickness):
    """The band of the given thickness just inside the shape's edge."""
    return lambda x, y: abs(field(x, y) + thickness / 2) - thickness / 2


def sd_clip(field, keep):
    """The part of the shape where keep(x, y) holds."""
    return lambda x, y: field(x, y) if keep(x, y) else 1.0


def _regular(cx, cy, r, count, start_angle, inner=None):
    points = []
    steps = count * 2 if inner else count
    for k in range(steps):
        angle = start_angle + 2 * math.pi * k / steps
        radius = r if (inner is None or k % 2 == 0) else inner
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


# Each shape is drawn into a square of half-size r around (cx, cy). Sizes are
# tuned so that the shapes carry about the same visual weight.
def shape_circle(cx, cy, r):
    return sd_circle(cx, cy, r)


def shape_square(cx, cy, r):
    return sd_box(cx, cy, r * 0.85, r * 0.85)


def shape_triangle_up(cx, cy, r):
    return sd_polygon([(cx, cy - r), (cx + r, cy + r * 0.8), (cx - r, cy + r * 0.8)])


def shape_triangle_down(cx, cy, r):
    return sd_polygon([(cx - r, cy - r * 0.8), (cx + r, cy - r * 0.8), (cx, cy + r)])


def shape_diamond(cx, cy, r):
    return sd_polygon([(cx, cy - r * 1.08), (cx + r, cy), (cx, cy + r * 1.08), (cx - r, cy)])


def shape_plus(cx, cy, r):
    a = r * 0.35
    r = r * 0.95
    return sd_polygon([(cx - a, cy - r), (cx + a, cy - r), (cx + a, cy - a), (cx + r, cy - a),
                       (cx + r, cy + a), (cx + a, cy + a), (cx + a, cy + r), (cx - a, cy + r),
                       (cx - a, cy + a), (cx - r, cy + a), (cx - r, cy - a), (cx - a, cy - a)])


def shape_saltire(cx, cy, r):
    # The plus turned by 45 degrees, with longer arms so that it fills the same square.
    arm = r * 1.05
    a = r * 0.36
    plus = [(-a, -arm), (a, -arm), (a, -a), (arm, -a), (arm, a), (a, a), (a, arm), (-a, arm),
            (-a, a), (-arm, a), (-arm, -a), (-a, -a)]
    c = math.sqrt(0.5)
    return sd_polygon([(cx + (x - y) * c, cy + (x + y) * c) for x, y in plus])


def shape_star(cx, cy, r):
    return sd_polygon(_regular(cx, cy + r * 0.1, r * 1.08, 5, -math.pi / 2, inner=r * 0.46))


SHAPES = [shape_circle, shape_square, shape_triangle_up, shape_triangle_down,
          shape_diamond, shape_plus, shape_saltire, shape_star]

# Treatments, in symbol order within each shape.
OUTLINE, SOLID, HALF, PAIR = range(4)

# White ground, four steps of grey for the smoothed edges, the ink.
SYMBOL_PALETTE = [(255, 255, 255), (204, 204, 204), (153, 153, 153),
                  (102, 102, 102), (51, 51, 51), (0, 0, 0),
                  (0, 0, 0), (0, 0, 0)]
INK_LEVELS = 5   # palette entries 1..5 are coverage 1/5 .. 5/5

BIG_RADIUS = 10.0     # the large shape fills x 2..23, clear of the 2-pixel border
SMALL_RADIUS = 6.6    # two small shapes stacked, one above the other
STROKE = 2.4


def symbol_field(number):
    shape = SHAPES[number // 4]
    treatment = number % 4
    # Half a pixel above the middle, so that straight edges fall on pixel
    # boundaries in both directions (the cell is odd in width, even in height).
    cx = SYMBOL_WIDTH / 2
    cy = SYMBOL_HEIGHT / 2 - 0.5
    if treatment == PAIR:
        gap = SMALL_RADIUS * 1.18
        return sd_union(shape(cx, cy - gap, SMALL_RADIUS), shape(cx, cy + gap, SMALL_RADIUS))
    big = shape(cx, cy, BIG_RADIUS)
    if treatment == SOLID:
        return big
    ring = sd_ring(big, STROKE)
    if treatment == OUTLINE:
        return ring
    # Half solid: the left half filled in, the right half left as an outline.
    return sd_union(ring, sd_clip(big, lambda x, y: x < cx))


def render(field, width, height, samples=4):
    pixels = []
    for py in range(height):
        for px in range(width):
            hits = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = px + (sx + 0.5) / samples
                    y = py + (sy + 0.5) / samples
                    if field(x, y) < 0:
                        hits += 1
            pixels.append(round(hits * INK_LEVELS / (samples * samples)))
    return pixels


def keep_border_free(pixels, width, height, border):
    for y in range(height):
        for x in range(width):
            if x < border or y < border or x >= width - border or y >= height - border:
                assert pixels[y * width + x] == 0, "ink in the free border at %d,%d" % (x, y)


# ---------------------------------------------------------------------------
# Help icon: a question mark drawn pixel by pixel; the outline and the shading
# are derived from the glyph so that they stay consistent.

HELP_GLYPH = [
    "................",
    "................",
    "......YYYY......",
    ".....YYYYYY.....",
    "....YYY..YYY....",
    "....YYY..YYY....",
    ".........YYY....",
    "........YYY.....",
    ".......YYY......",
    ".......YYY......",
    ".......YYY......",
    "................",
    ".......YYY......",
    ".......YYY......",
    "................",
    "................",
]

# The sixteen colours of the classic VGA palette; the icon uses five of them.
VGA16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
         (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
         (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
         (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, OLIVE, SILVER, YELLOW, WHITE = 0, 3, 7, 11, 15


def help_icon_pixels():
    size = 16
    glyph = [[HELP_GLYPH[y][x] == "Y" for x in range(size)] for y in range(size)]

    def on(x, y):
        return 0 <= x < size and 0 <= y < size and glyph[y][x]

    pixels = []
    for y in range(size):
        for x in range(size):
            if on(x, y):
                # Light falls from the top left: the lower right edge of each
                # stroke is in shadow, and a single glint sits at its top left.
                if not on(x + 1, y) or not on(x, y + 1) or not on(x + 1, y + 1):
                    colour = OLIVE
                else:
                    colour = YELLOW
            elif any(on(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                colour = BLACK
            else:
                colour = SILVER
            pixels.append(colour)
    return pixels


QRC_TEXT = """<!DOCTYPE RCC>
<RCC version="1.0">
    <qresource prefix="/">
        <file>icons/help.gif</file>
    </qresource>
</RCC>
"""


def write_file(path, blob):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(blob)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

    seen = {}
    for number in range(SYMBOL_COUNT):
        pixels = render(symbol_field(number), SYMBOL_WIDTH, SYMBOL_HEIGHT)
        keep_border_free(pixels, SYMBOL_WIDTH, SYMBOL_HEIGHT, 2)
        key = tuple(pixels)
        assert key not in seen, "symbols %d and %d are the same picture" % (seen[key], number)
        seen[key] = number
        blob = encode_gif(SYMBOL_WIDTH, SYMBOL_HEIGHT, SYMBOL_PALETTE, pixels)
        check_gif(blob, SYMBOL_WIDTH, SYMBOL_HEIGHT, pixels)
        write_file(os.path.join(root, "app", "Pic", "t%d.gif" % number), blob)

    pixels = help_icon_pixels()
    blob = encode_gif(16, 16, VGA16, pixels)
    check_gif(blob, 16, 16, pixels)
    write_file(os.path.join(root, "src", "ui", "icons", "help.gif"), blob)
    write_file(os.path.join(root, "src", "ui", "icons.qrc"), QRC_TEXT.encode("ascii"))
    print("wrote %d symbols, the help icon and its resource list below %s" % (SYMBOL_COUNT, root))


if __name__ == "__main__":
    main(sys.argv)
