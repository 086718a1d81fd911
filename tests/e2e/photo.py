#!/usr/bin/env python3
"""Photos for the end-to-end play, with nothing but ImageMagick and the standard library.

  photo.py make <folder>
      a camera's photo, "Holiday PHOTO.JPG": drawn upright in portrait (3024 x 4032), stored
      turned a quarter to the left (4032 x 3024) with Exif orientation 6 to turn it back; and
      what the board should show of it: centre.png, the middle square of the upright photo,
      and top.png, its top square, each scaled to 400 x 400
  photo.py exif <in.jpg> <out.jpg> <orientation>
      the JPEG with an Exif segment giving its orientation (1..8), as a camera writes it
  photo.py board <screenshot> <x> <y> <grid> <picture.png>
      which square of the picture each cell of the board at x, y shows, by the nearest in
      colour (a photo square cut and scaled by the game is never pixel-exact to one scaled
      here), one tile number a line; then a last line: the mean difference per colour
      channel (0..255) between the picture and the board with every cell put back where its
      square belongs
"""
import os
import struct
import subprocess
import sys


def exif(src, dst, orientation):
    data = open(src, "rb").read()
    if data[:2] != b"\xff\xd8":
        sys.exit(f"{src}: not a JPEG")
    # Big-endian TIFF header, IFD0 with one entry: Orientation (0x0112), SHORT, 1 value.
    tiff = b"MM\x00\x2a" + struct.pack(">I", 8) + struct.pack(">H", 1)
    tiff += struct.pack(">HHIHH", 0x0112, 3, 1, orientation, 0) + struct.pack(">I", 0)
    body = b"Exif\x00\x00" + tiff
    app1 = b"\xff\xe1" + struct.pack(">H", len(body) + 2) + body
    # After a JFIF segment if there is one, as cameras and editors place it.
    at = 2
    if data[2:4] == b"\xff\xe0":
        at = 4 + struct.unpack(">H", data[4:6])[0]
    open(dst, "wb").write(data[:at] + app1 + data[at:])


def make(folder):
    def at(name):
        return f"{folder}/{name}"

    def run(*args):
        subprocess.run(["convert", *args], check=True)

    run("-size", "2x2", "xc:#E63946", "-fill", "#3A86FF", "-draw", "point 1,0",
        "-fill", "#FFD23F", "-draw", "point 0,1", "-fill", "#3BB273", "-draw", "point 1,1",
        "-filter", "triangle", "-resize", "3024x4032!",
        "-fill", "#2B2B3A", "-draw", "circle 900,1200 900,1700",
        "-fill", "white", "-draw", "rectangle 1700,2500 2700,3500",
        "-fill", "#8338EC", "-draw", "polygon 300,3700 1300,2700 1500,3900", at("upright.png"))
    run(at("upright.png"), "-rotate", "-90", "-strip", "-quality", "92", at("stored.jpg"))
    exif(at("stored.jpg"), at("Holiday PHOTO.JPG"), 6)
    run(at("upright.png"), "-crop", "3024x3024+0+504", "+repage", "-resize", "400x400!",
        at("centre.png"))
    run(at("upright.png"), "-crop", "3024x3024+0+0", "+repage", "-resize", "400x400!",
        at("top.png"))
    os.remove(at("upright.png"))
    os.remove(at("stored.jpg"))


def rgb(path, crop=None):
    args = ["convert", path]
    if crop:
        args += ["-crop", crop, "+repage"]
    args += ["-alpha", "off", "-depth", "8", "rgb:-"]
    return subprocess.run(args, check=True, capture_output=True).stdout


def board(shot, x, y, grid, picture):
    side = 400 // grid
    seen = rgb(shot, f"400x400+{x}+{y}")
    want = rgb(picture, "400x400+0+0")

    def square(pixels, i, step=4):
        r0, c0 = (i // grid) * side, (i % grid) * side
        out = []
        for r in range(r0 + 2, r0 + side - 2, step):
            for c in range(c0 + 2, c0 + side - 2, step):
                p = (r * 400 + c) * 3
                out.append(pixels[p:p + 3])
        return out

    def distance(a, b):
        return sum(abs(u - v) for pa, pb in zip(a, b) for u, v in zip(pa, pb))

    n = grid * grid
    cells = [square(seen, i) for i in range(n)]
    tiles = [square(want, i) for i in range(n)]
    shows = [min(range(n), key=lambda t: distance(cells[i], tiles[t])) for i in range(n)]
    total = sum(distance(cells[i], tiles[shows[i]]) for i in range(n))
    count = sum(len(c) for c in cells) * 3
    for t in shows:
        print(t)
    print(f"{total / count:.2f}")


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2])
    elif sys.argv[1] == "exif":
        exif(sys.argv[2], sys.argv[3], int(sys.argv[4]))
    elif sys.argv[1] == "board":
        board(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]), sys.argv[6])
    else:
        sys.exit(__doc__)
