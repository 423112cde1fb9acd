#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a 32 x 32, 4-bit ICO over the standard 16-colour palette: opaque where the alpha map
is at least half opaque, transparent elsewhere. Black, or with an RGB map (3 bytes a pixel)
each pixel's nearest palette colour.

    make_ico.py ALPHA ICO [RGB]"""
import struct
import sys

SIZE = 32
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def nearest(rgb):
    return min(range(len(PALETTE)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(PALETTE[i], rgb)))


def main(alpha_path, ico_path, rgb_path=None):
    alpha = open(alpha_path, "rb").read()
    rgb = open(rgb_path, "rb").read() if rgb_path else bytes(SIZE * SIZE * 3)
    assert len(rgb) == SIZE * SIZE * 3, "expected a 32 x 32 RGB map"
    assert len(alpha) == SIZE * SIZE, "expected a 32 x 32 alpha map"
    opaque = [[alpha[y * SIZE + x] >= 128 for x in range(SIZE)] for y in range(SIZE)]

    xor_rows, and_rows = [], []
    for y in reversed(range(SIZE)):  # bitmaps are stored bottom-up
        # transparent pixels are colour 0 (black) under a set mask bit
        colours = [nearest(rgb[(y * SIZE + x) * 3:(y * SIZE + x) * 3 + 3]) if opaque[y][x] else 0
                   for x in range(SIZE)]
        xor_rows.append(bytes((colours[x] << 4) | colours[x + 1] for x in range(0, SIZE, 2)))
        bits = 0
        for x in range(SIZE):
            bits = (bits << 1) | (0 if opaque[y][x] else 1)
        and_rows.append(struct.pack(">I", bits))
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0,
                         len(b"".join(xor_rows)) + len(b"".join(and_rows)), 0, 0, 16, 0)
    image = header + palette + b"".join(xor_rows) + b"".join(and_rows)
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack(
        "<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    with open(ico_path, "wb") as out:
        out.write(directory + image)


if __name__ == "__main__":
    main(*sys.argv[1:])
