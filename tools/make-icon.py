#!/usr/bin/env python3
"""Draws the calculator's application icon at every size a desktop asks for, from one drawing.

A grey calculator face holding the three kinds of figure it computes: a red circle, a green
triangle and a blue square, with an equals sign. The drawing is a handful of shapes in the
units of the 32-pixel icon; from it come

  qt/shell/orvanta.png               32 x 32
  qt/shell/icons/orvanta-N.png       N x N for N in 16, 22, 24, 48, 64, 128, 256
  qt/shell/icons/orvanta.svg         the same shapes as a scalable picture
  qt/shell/window_icon_pixels.inc    the 16, 32, 48 and 64 pixel images, pixel for pixel the PNGs,
                                     built into the program as its window icon: a palette and one
                                     key per pixel, which the program reads with no image decoder,
                                     so none runs at start-up
  windows/resources/orvanta.ico      the Windows program's icon: the 32-pixel image in 16 colours
                                     with a transparency mask first, then the 16, 32 and 48 pixel
                                     images in true colour with alpha, and the 256-pixel one as a
                                     PNG, each pixel for pixel the PNG of its size

The 32-pixel icon is drawn on its own grid, each pixel taking the colour found at its centre:
crisp pixels in a few plain colours. Every other size averages 4 x 4 samples per pixel, so the
circle and the triangle stay round and straight when scaled. Box edges snap to whole pixels
and the face's border stays at least one pixel wide at every size.

  tools/make-icon.py [ROOT]            rewrites the files (ROOT, the repository, defaults to the
                                       one holding this script)
  tools/make-icon.py --check [ROOT]    fails when the committed files differ from the drawing

Standard library only; the output is committed.
"""
import math
import os
import struct
import sys
import zlib

PNG_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
WINDOW_ICON_SIZES = (16, 32, 48, 64)  # the sizes window managers and taskbars ask for
WINDOWS_ICON_SIZES = (16, 32, 48, 256)  # the sizes Windows shows: lists, the desktop, Explorer
SHELL = "qt/shell/"
WINDOWS_ICON = "windows/resources/orvanta.ico"
UNITS = 32  # the drawing's coordinates are those of the 32-pixel icon

CLEAR = (0, 0, 0, 0)
EDGE = (40, 40, 64, 255)
FACE = (208, 208, 216, 255)
SCREEN = (255, 255, 255, 255)
RED = (220, 0, 0, 255)
GREEN = (0, 140, 0, 255)
BLUE = (0, 64, 200, 255)
INK = (40, 40, 64, 255)


def snap_box(box, scale):
    """A box's edges on whole pixels: halves round inwards, and no box vanishes."""
    x0, y0, x1, y1 = (v * scale for v in box)
    left, top = math.floor(x0 + 0.5), math.floor(y0 + 0.5)
    return left, top, max(left + 1, math.ceil(x1 - 0.5)), max(top + 1, math.ceil(y1 - 0.5))


def in_rounded_box(x, y, x0, y0, x1, y1, radius):
    if not (x0 <= x < x1 and y0 <= y < y1):
        return False
    cx = min(max(x, x0 + radius), x1 - radius)
    cy = min(max(y, y0 + radius), y1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


# Each shape's raster(scale) gives its bounds in pixels and a function that tells its colour at
# a point within them, or None where it leaves the point uncovered.


class Body:
    """A rounded box with a border: the calculator's outline and its face."""

    def __init__(self, x0, y0, x1, y1, radius, border, edge, face):
        self.box, self.radius, self.border = (x0, y0, x1, y1), radius, border
        self.edge, self.face = edge, face

    def raster(self, scale):
        x0, y0, x1, y1 = snap_box(self.box, scale)
        r = self.radius * scale
        b = max(1, round(self.border * scale))

        def colour(x, y):
            if not in_rounded_box(x, y, x0, y0, x1, y1, r):
                return None
            inner = in_rounded_box(x, y, x0 + b, y0 + b, x1 - b, y1 - b, max(0.0, r - b))
            return self.face if inner else self.edge
        return (x0, y0, x1, y1), colour

    def svg(self):
        x0, y0, x1, y1 = self.box
        b, r = self.border, self.radius
        return (rect_svg(x0, y0, x1, y1, self.edge, r) + "\n" +
                rect_svg(x0 + b, y0 + b, x1 - b, y1 - b, self.face, r - b))


class Box:
    def __init__(self, x0, y0, x1, y1, colour):
        self.box, self.colour = (x0, y0, x1, y1), colour

    def raster(self, scale):
        bounds = snap_box(self.box, scale)
        return bounds, lambda x, y: self.colour

    def svg(self):
        return rect_svg(*self.box, self.colour)


class Disc:
    def __init__(self, cx, cy, r, colour):
        self.cx, self.cy, self.r, self.colour = cx, cy, r, colour

    def raster(self, scale):
        cx, cy, r = self.cx * scale, self.cy * scale, self.r * scale
        bounds = (cx - r, cy - r, cx + r + 1e-9, cy + r + 1e-9)
        return bounds, lambda x, y: self.colour if (x - cx) ** 2 + (y - cy) ** 2 <= r * r else None

    def svg(self):
        return (f'<circle cx="{num(self.cx)}" cy="{num(self.cy)}" r="{num(self.r)}" '
                f'fill="{hex_colour(self.colour)}"/>')


class Triangle:
    def __init__(self, a, b, c, colour):
        self.points, self.colour = (a, b, c), colour

    def raster(self, scale):
        p = [(x * scale, y * scale) for x, y in self.points]

        def side(i, x, y):
            (ax, ay), (bx, by) = p[i], p[(i + 1) % 3]
            return (bx - ax) * (y - ay) - (by - ay) * (x - ax)

        def colour(x, y):
            sides = [side(i, x, y) for i in range(3)]
            inside = all(s >= 0 for s in sides) or all(s <= 0 for s in sides)
            return self.colour if inside else None
        xs, ys = [x for x, _ in p], [y for _, y in p]
        return (min(xs), min(ys), max(xs) + 1e-9, max(ys) + 1e-9), colour

    def svg(self):
        points = " ".join(f"{num(x)},{num(y)}" for x, y in self.points)
        return f'<polygon points="{points}" fill="{hex_colour(self.colour)}"/>'


# The drawing, back to front.
DRAWING = (
    Body(2, 1, 30, 31, radius=2, border=1, edge=EDGE, face=FACE),
    Box(4, 4, 28, 17, SCREEN),
    Disc(10.5, 10.5, 5.5, RED),
    Triangle((22.5, 5), (28, 16), (17, 16), GREEN),
    Box(5, 19, 15, 29, BLUE),
    Box(18, 21, 27, 23, INK),   # equals sign
    Box(18, 25, 27, 27, INK),
)


def num(value):
    return f"{value:g}"


def hex_colour(colour):
    return "#{:02x}{:02x}{:02x}".format(*colour[:3])


def rect_svg(x0, y0, x1, y1, colour, radius=0):
    corner = f' rx="{num(radius)}"' if radius else ""
    return (f'<rect x="{num(x0)}" y="{num(y0)}" width="{num(x1 - x0)}" height="{num(y1 - y0)}"'
            f'{corner} fill="{hex_colour(colour)}"/>')


def render(size):
    """The drawing as rows of RGBA tuples, size x size."""
    scale = size / UNITS
    shapes = [shape.raster(scale) for shape in DRAWING]
    n = 1 if size == UNITS else 4
    offsets = [(i + 0.5) / n for i in range(n)]
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            samples = []
            for dy in offsets:
                for dx in offsets:
                    x, y, colour = px + dx, py + dy, CLEAR
                    for (x0, y0, x1, y1), shape in shapes:
                        if x0 <= x < x1 and y0 <= y < y1:
                            colour = shape(x, y) or colour
                    samples.append(colour)
            row.append(average(samples))
        rows.append(row)
    return rows


def average(samples):
    alpha = sum(s[3] for s in samples)
    if alpha == 0:
        return CLEAR
    rgb = tuple(round(sum(s[c] * s[3] for s in samples) / alpha) for c in range(3))
    return rgb + (round(alpha / len(samples)),)


def png(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    size = len(rows)
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


KEYS = " .#abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-*/=%&@$?!<>()[]{}"


def argb(colour):
    r, g, b, a = colour
    return (a << 24) | (r << 16) | (g << 8) | b


def window_icon(images):
    """The images as C++ constants: per size a palette of ARGB colours (not premultiplied) and
    one key per pixel, whose place in kWindowIconKeys indexes the palette; clear is a space."""
    parts = [
        "// The window icon at the sizes window managers ask for, pixel for pixel the installed\n"
        "// PNGs of those sizes. Written by tools/make-icon.py from the icon's drawing: do not edit.\n"
        "// Each image is a palette of ARGB colours (not premultiplied) and one key per pixel, the\n"
        "// key's place in kWindowIconKeys indexing the palette; a space is clear.\n"
        "#pragma once\n\n#include <cstdint>\n\n"
        f"inline constexpr char kWindowIconKeys[] = \"{KEYS}\";\n\n"
        "struct WindowIconImage {\n    int size;\n    const std::uint32_t* palette;\n"
        "    const char* const* rows;\n};\n"]
    for size, rows in images:
        palette = {CLEAR: 0}
        for row in rows:
            for pixel in row:
                palette.setdefault(pixel, len(palette))
        if len(palette) > len(KEYS):
            raise ValueError(f"{size} px: more colours than keys")
        colours = ", ".join(f"0x{argb(colour):08x}" for colour in palette)
        lines = ",\n".join(f'    "{"".join(KEYS[palette[p]] for p in row)}"' for row in rows)
        parts.append(f"\ninline constexpr std::uint32_t kWindowIcon{size}Palette[] = {{{colours}}};\n"
                     f"inline constexpr const char* kWindowIcon{size}Rows[] = {{\n{lines}}};\n")
    listed = ", ".join(f"{{{size}, kWindowIcon{size}Palette, kWindowIcon{size}Rows}}"
                       for size, _ in images)
    parts.append(f"\ninline constexpr WindowIconImage kWindowIconImages[] = {{{listed}}};\n")
    return "".join(parts).encode()


def bitmap_rows(rows, row_bytes):
    """Rows of pixels as a DIB stores them: bottom row first, each padded to 4 bytes."""
    return b"".join(row_bytes(row).ljust((len(row_bytes(row)) + 3) // 4 * 4, b"\0")
                    for row in reversed(rows))


def mask_row(row):
    """The transparency mask: a set bit where the pixel is clear."""
    bits = bytearray((len(row) + 7) // 8)
    for x, pixel in enumerate(row):
        if pixel[3] == 0:
            bits[x // 8] |= 0x80 >> (x % 8)
    return bytes(bits)


def dib(rows, bit_count, palette=b"", xor_row=None):
    """An icon image in the DIB form: a header of twice the height (colours, then mask)."""
    size = len(rows)
    image = bitmap_rows(rows, xor_row) + bitmap_rows(rows, mask_row)
    colours = len(palette) // 4
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bit_count, 0, len(image),
                         0, 0, colours, 0)
    return header + palette + image


def sixteen_colour_dib(rows):
    """The 32-pixel image in 16 colours: the drawing's own colours (it has fewer than 16; at 32
    pixels every pixel is one of them), black for the clear pixels, which the mask hides."""
    colours = [(0, 0, 0)]
    for row in rows:
        for pixel in row:
            if pixel[3] not in (0, 255):
                raise ValueError("a 16-colour pixel must be clear or opaque")
            if pixel[3] and pixel[:3] not in colours:
                colours.append(pixel[:3])
    if len(colours) > 16:
        raise ValueError("more than 16 colours")
    colours += [(0, 0, 0)] * (16 - len(colours))
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in colours)

    def index(pixel):
        return colours.index(pixel[:3]) if pixel[3] else 0

    def nibbles(row):
        return bytes(index(row[x]) << 4 | index(row[x + 1]) for x in range(0, len(row), 2))
    return dib(rows, 4, palette, nibbles)


def true_colour_dib(rows):
    """Blue, green, red and alpha (not premultiplied) per pixel, and the mask."""
    return dib(rows, 32, xor_row=lambda row: bytes(c for r, g, b, a in row for c in (b, g, r, a)))


def ico(images):
    """An ICO file of (size, colour count, bits per pixel, data) images, in that order."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    data = b""
    for size, colours, bits, image in images:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits,
                                 len(image), offset + len(data))
        data += image
    return directory + data


def windows_icon(rendered):
    images = [(UNITS, 16, 4, sixteen_colour_dib(rendered[UNITS]))]
    for size in WINDOWS_ICON_SIZES:
        if size == 256:
            images.append((size, 0, 32, png(rendered[size])))
        else:
            images.append((size, 0, 32, true_colour_dib(rendered[size])))
    return ico(images)


def ico_images(data):
    """An ICO file's directory and images; PNG images as their pixels, as png_image gives them."""
    if len(data) < 6 or struct.unpack("<HH", data[:4]) != (0, 1):
        return None
    count = struct.unpack("<H", data[4:6])[0]
    images = []
    for i in range(count):
        entry = data[6 + 16 * i:22 + 16 * i]
        if len(entry) < 16:
            return None
        *fields, length, offset = struct.unpack("<BBBBHHII", entry)
        image = data[offset:offset + length]
        images.append((tuple(fields), png_image(image) if image[:4] == b"\x89PNG" else image))
    return images


def svg():
    shapes = "\n".join("  " + line for shape in DRAWING for line in shape.svg().split("\n"))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{UNITS}" height="{UNITS}" '
            f'viewBox="0 0 {UNITS} {UNITS}">\n{shapes}\n</svg>\n').encode()


def outputs():
    """Each file's path in the repository and its contents."""
    files = {}
    rendered = {size: render(size) for size in PNG_SIZES}
    for size, rows in rendered.items():
        if size == UNITS:
            files[SHELL + "orvanta.png"] = png(rows)
        else:
            files[SHELL + f"icons/orvanta-{size}.png"] = png(rows)
    files[SHELL + "window_icon_pixels.inc"] = window_icon(
        [(size, rendered[size]) for size in WINDOW_ICON_SIZES])
    files[SHELL + "icons/orvanta.svg"] = svg()
    files[WINDOWS_ICON] = windows_icon(rendered)
    return files


def png_image(data):
    """A PNG's width, height and pixel data, which do not depend on how zlib packed them."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    chunks, at = {}, 8
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks[kind] = chunks.get(kind, b"") + data[at + 8:at + 8 + length]
        at += 12 + length
    if b"IHDR" not in chunks or b"IDAT" not in chunks:
        return None
    width, height = struct.unpack(">II", chunks[b"IHDR"][:8])
    return width, height, chunks[b"IHDR"], zlib.decompress(chunks[b"IDAT"])


def check(folder):
    problems = []
    for path, made in outputs().items():
        full = os.path.join(folder, path)
        try:
            with open(full, "rb") as f:
                committed = f.read()
        except OSError as error:
            problems.append(f"{path}: {error.strerror}")
            continue
        if path.endswith(".ico"):
            if ico_images(committed) is None:
                problems.append(f"{path}: not an icon file")
            elif ico_images(committed) != ico_images(made):
                problems.append(f"{path}: images differ from the drawing")
        elif path.endswith(".png"):
            image = png_image(committed)
            size = int(path.removesuffix(".png").rpartition("-")[2]) if "-" in path else UNITS
            if image is None:
                problems.append(f"{path}: not a PNG file")
            elif image[:2] != (size, size):
                problems.append(f"{path}: {image[0]}x{image[1]}, not {size}x{size}")
            elif image != png_image(made):
                problems.append(f"{path}: pixels differ from the drawing")
        elif committed != made:
            problems.append(f"{path}: differs from the drawing")
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print("regenerate with tools/make-icon.py", file=sys.stderr)
    return not problems


def main(argv):
    checking = "--check" in argv
    rest = [a for a in argv if a != "--check"]
    folder = rest[0] if rest else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    if checking:
        return 0 if check(folder) else 1
    for path, data in outputs().items():
        full = os.path.join(folder, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
