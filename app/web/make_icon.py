#!/usr/bin/env python3
"""Draws the web app's icons into the folder given: a circle, a triangle and a square in the game's
pink on a dark ground. icon-192.png and icon-512.png as they are; icon-maskable-512.png for
launchers that cut icons to their own shape, its drawing shrunk into the safe zone (the centred
circle of 40 % of the size's radius that every mask keeps). Standard library only."""
import math
import struct
import sys
import zlib

GROUND = (16, 16, 20)
PINK = (224, 51, 111)
SAMPLES = 3  # per axis, for smooth edges


def inside(x, y):
    """Whether the point (0..1, 0..1, y down) is on one of the three shapes' outlines."""
    stroke = 0.045
    # Circle, upper left.
    d = math.hypot(x - 0.30, y - 0.32)
    if abs(d - 0.15) < stroke:
        return True
    # Triangle, upper right: its three edges.
    a, b, c = (0.70, 0.17), (0.86, 0.46), (0.54, 0.46)
    for (x0, y0), (x1, y1) in ((a, b), (b, c), (c, a)):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        if math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) < stroke:
            return True
    # Square, below, centred.
    half = 0.16
    cx, cy = 0.50, 0.72
    outer = max(abs(x - cx), abs(y - cy)) < half + stroke
    inner = max(abs(x - cx), abs(y - cy)) < half - stroke
    return outer and not inner


# The drawing's farthest point (the square's lower corners) is 0.47 from the centre: at 0.75 it
# stays 0.35 out, inside the safe zone's 0.40.
MASKABLE_SCALE = 0.75


def pixel(size, px, py, scale=1.0):
    hits = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = ((px + (sx + 0.5) / SAMPLES) / size - 0.5) / scale + 0.5
            y = ((py + (sy + 0.5) / SAMPLES) / size - 0.5) / scale + 0.5
            if inside(x, y):
                hits += 1
    t = hits / (SAMPLES * SAMPLES)
    return bytes(round(g + (p - g) * t) for g, p in zip(GROUND, PINK))


def png(size, scale=1.0):
    rows = b"".join(b"\0" + b"".join(pixel(size, x, y, scale) for x in range(size)) for y in range(size))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    for size in (192, 512):
        with open(f"{folder}/icon-{size}.png", "wb") as out:
            out.write(png(size))
    with open(f"{folder}/icon-maskable-512.png", "wb") as out:
        out.write(png(512, MASKABLE_SCALE))
