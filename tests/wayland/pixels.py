#!/usr/bin/env python3
"""The window on Wayland beside the window on X11, pixel for pixel.

    pixels.py diff FILE WINDOW   how many pixels of the X window (on $DISPLAY)
                                 differ from the PNG screenshot FILE (grim's, of
                                 the window's client area), and the first one

Needs nothing beyond python3 and libX11.
"""
import ctypes
import struct
import sys
import zlib


def read_png(path):
    """(width, height, rows of RGB bytes) of an 8-bit RGB or RGBA PNG."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack_from(">I4s", data, pos)
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, "unsupported PNG"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        previous = line
        if channels == 4:
            line = bytearray(b for j, b in enumerate(line) if j % 4 != 3)
        rows.append(bytes(line))
    return width, height, rows


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


def read_x11(window, x, y, w, h):
    """Rows of RGB bytes of a rectangle of an X window (a 24-bit TrueColor screen)."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XGetImage.restype = ctypes.POINTER(XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    display = x11.XOpenDisplay(None)
    if not display:
        raise SystemExit("cannot open the X display")
    image = x11.XGetImage(display, window, x, y, w, h, ctypes.c_ulong(-1).value, 2)  # ZPixmap
    if not image:
        raise SystemExit("XGetImage failed")
    img = image.contents
    assert img.bits_per_pixel == 32, "unsupported X visual"
    raw = ctypes.string_at(img.data, img.bytes_per_line * h)
    rows = []
    for row in range(h):
        line = raw[row * img.bytes_per_line:row * img.bytes_per_line + 4 * w]
        rows.append(bytes(b for j in range(w) for b in (line[4 * j + 2], line[4 * j + 1], line[4 * j])))
    return rows


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "diff":
        width, height, png = read_png(sys.argv[2])
        xrows = read_x11(int(sys.argv[3]), 0, 0, width, height)
        differ, first = 0, None
        for y in range(height):
            for x in range(width):
                if png[y][3 * x:3 * x + 3] != xrows[y][3 * x:3 * x + 3]:
                    differ += 1
                    first = first or (x, y, png[y][3 * x:3 * x + 3].hex(), xrows[y][3 * x:3 * x + 3].hex())
        print(differ, "" if first is None else "first at %d,%d: Wayland %s, X11 %s" % first)
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main()
