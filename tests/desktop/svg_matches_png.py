#!/usr/bin/env python3
"""The scalable icon shows the same picture as the PNG icons: rsvg-convert renders the SVG at
SIZE pixels and each pixel is compared with the generator's PNG of that size. The two smooth
edges differently, so edge pixels may differ a little; a shape missing, moved by a fraction of
a unit, resized or recoloured in the SVG changes many pixels a lot.

  svg_matches_png.py ICON.svg ICON.png SIZE
"""
import struct
import subprocess
import sys
import tempfile
import zlib

CLOSE = 40          # the largest channel difference of a pixel that counts as the same
MOST = 0.999        # the share of pixels that must be the same
CLEAR = (0, 0, 0, 0)


def decode_png(data):
    """Rows of premultiplied RGBA tuples of an 8-bit RGBA PNG, any row filters."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG file"
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert (depth, colour, interlace) == (8, 6, 0), "only 8-bit RGBA, not interlaced"
    raw, stride, rows, previous = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = previous[i]
            c = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([premultiplied(line[x:x + 4]) for x in range(0, stride, 4)])
        previous = line
    return width, height, rows


def premultiplied(pixel):
    r, g, b, a = pixel
    return (r * a // 255, g * a // 255, b * a // 255, a)


def main(svg, png, size):
    with tempfile.NamedTemporaryFile(suffix=".png") as rendered:
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), svg, "-o", rendered.name],
                       check=True)
        w1, h1, from_svg = decode_png(open(rendered.name, "rb").read())
    w2, h2, from_png = decode_png(open(png, "rb").read())
    if (w1, h1) != (size, size) or (w2, h2) != (size, size):
        print(f"sizes: SVG rendered {w1}x{h1}, PNG {w2}x{h2}, expected {size}x{size}")
        return 1
    same = sum(max(abs(p - q) for p, q in zip(a, b)) <= CLOSE
               for row1, row2 in zip(from_svg, from_png) for a, b in zip(row1, row2))
    share = same / (size * size)
    print(f"{share:.4f} of the pixels match (at least {MOST} needed)")
    return 0 if share >= MOST else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], int(sys.argv[3])))
