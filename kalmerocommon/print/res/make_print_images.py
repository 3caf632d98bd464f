#!/usr/bin/env python3
"""Draws the print preview's toolbar and contents images and the page setup's orientation
icons from the character pictures below, as 24-bit BMP files and 32-bit ICO files. Run
it in this folder after changing a picture; the files it writes are kept in the sources."""
import struct

PALETTE = {
    '.': None,              # background: button grey in bitmaps, transparent in icons
    'k': (0, 0, 0), 'g': (128, 128, 128), 'l': (224, 224, 224), 'w': (255, 255, 255),
    'b': (0, 64, 160), 'c': (96, 160, 224), 'r': (192, 32, 32), 'y': (240, 200, 64),
    'n': (32, 128, 48),
}

TOOLBAR = [
    # 57607 print
    ["................", "....kkkkkkkk....", "....kwwwwwwk....", "....kwkkkkwk....",
     "....kwwwwwwk....", "..kkkkkkkkkkkk..", ".kllllllllllllk.", ".kllllllllllnlk.",
     ".kggggggggggggk.", ".kggggggggggggk.", ".kkkkkkkkkkkkkk.", "...kwwwwwwwwk...",
     "...kwkkkkkkwk...", "...kwwwwwwwwk...", "...kkkkkkkkkk...", "................"],
    # 45262 save as
    ["................", ".kkkkkkkkkkkkkk.", ".kbkwwwwwwwwkbk.", ".kbkwwwwwwwwkbk.",
     ".kbkwwwwwwwwkbk.", ".kbkwwwwwwwwkbk.", ".kbkkkkkkkkkkbk.", ".kbbbbbbbbbbbbk.",
     ".kbbkkkkkkkkbbk.", ".kbbklllkllkbbk.", ".kbbklllkllkbbk.", ".kbbklllkllkbbk.",
     ".kbbklllllllbbk.", "..kkkkkkkkkkkkk.", "................", "................"],
    # 57605 page setup
    ["................", "..kkkkkkkkkk....", "..kwwwwwwwwkk...", "..kwgggggwwkwk..",
     "..kwwwwwwwwkkkk.", "..kwggggggggwk..", "..kwwwwwwwwwwk..", "..kwggggggggwk..",
     "..kwwwwwwwwwwk..", "..kwggggggggwk..", "..kwwwwwwwwwwk..", "..kwgggggwwwwk..",
     "..kwwwwwwwwwwk..", "..kkkkkkkkkkkk..", "................", "................"],
    # 45261 close preview
    ["................", "................", "..rr........rr..", "..rrr......rrr..",
     "...rrr....rrr...", "....rrr..rrr....", ".....rrrrrr.....", "......rrrr......",
     "......rrrr......", ".....rrrrrr.....", "....rrr..rrr....", "...rrr....rrr...",
     "..rrr......rrr..", "..rr........rr..", "................", "................"],
    # 45250 pan
    ["................", ".......kk.......", "......kkkk......", ".....k.kk.k.....",
     ".......kk.......", "...k...kk...k...", "..kk...kk...kk..", ".kkkkkkkkkkkkkk.",
     ".kkkkkkkkkkkkkk.", "..kk...kk...kk..", "...k...kk...k...", ".......kk.......",
     ".....k.kk.k.....", "......kkkk......", ".......kk.......", "................"],
    # 45251 magnifier
    ["................", "....kkkkk.......", "...kcccccck.....", "..kcwwccccck....",
     "..kcwccccccck...", "..kccccccccck...", "..kccccccccck...", "..kccccccccck...",
     "...kcccccccck...", "....kkkkkkkkk...", "..........kkk...", "...........kkk..",
     "............kkk.", ".............kk.", "................", "................"],
    # 45265 selection
    ["................", "................", ".kk.kk.kk.kk.kk.", ".k..............",
     "...............k", ".k..............", ".k.............k", "...............k",
     ".k..............", ".k.............k", "...............k", ".k..............",
     ".kk.kk.kk.kk.kk.", "................", "................", "................"],
    # 45266 snapshot
    ["................", "................", ".....kkkkk......", "....kgggggk.....",
     ".kkkkkkkkkkkkkk.", ".kllllllllllllk.", ".klllkkkkkllllk.", ".kllkcccccklllk.",
     ".kllkcwcccklllk.", ".kllkcccccklllk.", ".kllkcccccklllk.", ".klllkkkkkllllk.",
     ".kllllllllllllk.", ".kkkkkkkkkkkkkk.", "................", "................"],
    # 45263 copy
    ["................", ".kkkkkkk........", ".kwwwwwkk.......", ".kwgggwkwk......",
     ".kwwwkkkkkkk....", ".kwggkwwwwwkk...", ".kwwwkwgggwkwk..", ".kwggkwwwwwkkkk.",
     ".kwwwkwggggggwk.", ".kkkkkwwwwwwwwk.", ".....kwggggggwk.", ".....kwwwwwwwwk.",
     ".....kwggggggwk.", ".....kwwwwwwwwk.", ".....kkkkkkkkkk.", "................"],
    # 45254 whole page
    ["................", "...kkkkkkkkk....", "...kwwwwwwwkk...", "...kwgggggwkwk..",
     "...kwwwwwwwkkkk.", "...kwgggggggwk..", "...kwwwwwwwwwk..", "...kwgggggggwk..",
     "...kwwwwwwwwwk..", "...kwgggggggwk..", "...kwwwwwwwwwk..", "...kwgggggggwk..",
     "...kwwwwwwwwwk..", "...kkkkkkkkkkk..", "................", "................"],
    # 45255 page width
    ["................", "..kkkkkkkkkkkk..", "..kwwwwwwwwwwk..", "..kwggggggggwk..",
     "..kwwwwwwwwwwk..", "..kwk......kwk..", "..kkk......kkk..", ".kkkkkkkkkkkkkk.",
     "..kkk......kkk..", "..kwk......kwk..", "..kwwwwwwwwwwk..", "..kwggggggggwk..",
     "..kwwwwwwwwwwk..", "..kkkkkkkkkkkk..", "................", "................"],
    # 45252 zoom in
    ["................", "....kkkkk.......", "...kwwwwwk......", "..kwwwkwwwk.....",
     "..kwwwkwwwk.....", "..kwkkkkkwk.....", "..kwwwkwwwk.....", "..kwwwkwwwk.....",
     "...kwwwwwk......", "....kkkkkk......", ".........kkk....", "..........kkk...",
     "...........kkk..", "............kk..", "................", "................"],
    # 45253 zoom out
    ["................", "....kkkkk.......", "...kwwwwwk......", "..kwwwwwwwk.....",
     "..kwwwwwwwk.....", "..kwkkkkkwk.....", "..kwwwwwwwk.....", "..kwwwwwwwk.....",
     "...kwwwwwk......", "....kkkkkk......", ".........kkk....", "..........kkk...",
     "...........kkk..", "............kk..", "................", "................"],
    # 45260 first page
    ["................", "................", "...kk......k....", "...kk.....kk....",
     "...kk....kbk....", "...kk...kbbk....", "...kk..kbbbk....", "...kk.kbbbbk....",
     "...kk..kbbbk....", "...kk...kbbk....", "...kk....kbk....", "...kk.....kk....",
     "...kk......k....", "................", "................", "................"],
    # 45256 previous page
    ["................", "................", "..........k.....", ".........kk.....",
     "........kbk.....", ".......kbbk.....", "......kbbbk.....", ".....kbbbbk.....",
     "......kbbbk.....", ".......kbbk.....", "........kbk.....", ".........kk.....",
     "..........k.....", "................", "................", "................"],
    # 45257 next page
    ["................", "................", ".....k..........", ".....kk.........",
     ".....kbk........", ".....kbbk.......", ".....kbbbk......", ".....kbbbbk.....",
     ".....kbbbk......", ".....kbbk.......", ".....kbk........", ".....kk.........",
     ".....k..........", "................", "................", "................"],
    # 45259 last page
    ["................", "................", "....k......kk...", "....kk.....kk...",
     "....kbk....kk...", "....kbbk...kk...", "....kbbbk..kk...", "....kbbbbk.kk...",
     "....kbbbk..kk...", "....kbbk...kk...", "....kbk....kk...", "....kk.....kk...",
     "....k......kk...", "................", "................", "................"],
    # 57664 about
    ["................", ".....kkkkkk.....", "....kbbbbbbk....", "...kbbk..kbbk...",
     "...kbbk..kbbk...", "........kbbk....", ".......kbbk.....", "......kbbk......",
     "......kbbk......", "......kbbk......", "................", "......kbbk......",
     "......kbbk......", "................", "................", "................"],
]

CONTENT = ["...............", "..kkkkkkkk.....", "..kwwwwwwkk....", "..kwggggwkwk...",
           "..kwwwwwwkkkk..", "..kwgggggggk...", "..kwwwwwwwwk...", "..kwgggggggk...",
           "..kwwwwwwwwk...", "..kwgggggggk...", "..kwwwwwwwwk...", "..kwggggwwwk...",
           "..kwwwwwwwwk...", "..kkkkkkkkkk...", "...............", "..............."]


def page_icon(landscape):
    rows = [['.'] * 32 for _ in range(32)]
    w, h = (26, 18) if landscape else (18, 26)
    x0, y0 = (32 - w) // 2, (32 - h) // 2
    for y in range(h):
        for x in range(w):
            edge = x in (0, w - 1) or y in (0, h - 1)
            rows[y0 + y][x0 + x] = 'k' if edge else 'w'
    for y in range(y0 + 3, y0 + h - 3, 3):
        for x in range(x0 + 3, x0 + w - 3):
            rows[y][x] = 'g'
    return [''.join(r) for r in rows]


def rgb(ch, background):
    c = PALETTE[ch]
    return background if c is None else c


def write_bmp(path, pixels, width, height, background):
    stride = (width * 3 + 3) & ~3
    data = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = rgb(pixels[y][x], background)
            row += bytes((b, g, r))
        row += b'\0' * (stride - len(row))
        data += row
    header = struct.pack('<2sIHHI', b'BM', 14 + 40 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    open(path, 'wb').write(header + info + data)


def write_ico(path, pixels):
    size = 32
    xor = bytearray()
    for y in range(size - 1, -1, -1):
        for x in range(size):
            c = PALETTE[pixels[y][x]]
            xor += bytes((0, 0, 0, 0)) if c is None else bytes((c[2], c[1], c[0], 255))
    mask = bytearray()
    for y in range(size - 1, -1, -1):
        bits = 0
        for x in range(size):
            if PALETTE[pixels[y][x]] is None:
                bits |= 1 << (31 - x)
        mask += struct.pack('>I', bits)
    info = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = info + xor + mask
    header = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', size, size, 0, 0, 1, 32, len(image), 6 + 16)
    open(path, 'wb').write(header + entry + image)


def main():
    width = 17 * len(TOOLBAR)
    strip = [''.join(img[y] + '.' for img in TOOLBAR) for y in range(16)]
    assert all(len(r) == width for r in strip)
    write_bmp('preview_toolbar.bmp', strip, width, 16, (192, 192, 192))
    write_bmp('preview_content.bmp', CONTENT, 15, 16, (255, 0, 255))
    write_ico('pagesetup_portrait.ico', page_icon(False))
    write_ico('pagesetup_landscape.ico', page_icon(True))


if __name__ == '__main__':
    main()
