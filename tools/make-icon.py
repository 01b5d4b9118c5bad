#!/usr/bin/env python3
"""Draws the calculator's 32x32 application icon, shell/orvanta.png.

A grey calculator face holding the three kinds of figure it computes: a red circle, a green
triangle and a blue square, with an equals sign. Crisp pixels in a few plain colours and a
transparent surround, so it reads at menu size. Standard library only; the output is committed.
"""
import struct
import sys
import zlib

SIZE = 32
CLEAR = (0, 0, 0, 0)
EDGE = (40, 40, 64, 255)
FACE = (208, 208, 216, 255)
SCREEN = (255, 255, 255, 255)
RED = (220, 0, 0, 255)
GREEN = (0, 140, 0, 255)
BLUE = (0, 64, 200, 255)
INK = (40, 40, 64, 255)


def draw():
    px = [[CLEAR] * SIZE for _ in range(SIZE)]

    def fill(x0, y0, x1, y1, colour):  # inclusive corners
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                px[y][x] = colour

    # The body: a rounded rectangle with a one-pixel edge.
    fill(2, 1, 29, 30, EDGE)
    for x, y in ((2, 1), (29, 1), (2, 30), (29, 30)):
        px[y][x] = CLEAR
    fill(3, 2, 28, 29, FACE)
    # Circle, centre (10, 10), radius 5.5.
    fill(4, 4, 27, 16, SCREEN)
    for y in range(4, 17):
        for x in range(4, 17):
            if (x - 10) ** 2 + (y - 10) ** 2 <= 5.5 ** 2:
                px[y][x] = RED
    # Triangle with its apex up, base on row 15.
    for y in range(5, 16):
        half = (y - 5) * 5 // 10
        fill(22 - half, y, 22 + half, y, GREEN)
    # Square.
    fill(5, 19, 14, 28, BLUE)
    # Equals sign.
    fill(18, 21, 26, 22, INK)
    fill(18, 25, 26, 26, INK)
    return px


def png(px):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in px)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "shell/orvanta.png"
    with open(out, "wb") as f:
        f.write(png(draw()))
