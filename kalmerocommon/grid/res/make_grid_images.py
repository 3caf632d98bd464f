#!/usr/bin/env python3
"""Draws the grid control's images and cursors from the character pictures below: the
header's sort marks, the yes/no check boxes, the edit-button glyphs, the themed header's
separator pixel and the column resize and removal cursors. Run it in this folder after
changing a picture; the files it writes are kept in the sources."""
import struct

PALETTE = {
    '.': (255, 0, 255),     # image-list mask colour (transparent)
    'k': (0, 0, 0), 'd': (64, 64, 64), 'g': (128, 128, 128), 'w': (255, 255, 255),
}

# Sort marks: an image list of 8 x 8 images, ascending then descending.
SORT = [
    ["........", "........", "...gg...", "..gggg..", ".gggggg.", "gggggggg", "........", "........"],
    ["........", "........", "gggggggg", ".gggggg.", "..gggg..", "...gg...", "........", "........"],
]

# Check boxes: an image list of 11 x 11 images, unchecked then checked.
CHECK_BOX = ["ddddddddddd", "dwwwwwwwwwd", "dwwwwwwwwwd", "dwwwwwwwwwd", "dwwwwwwwwwd",
             "dwwwwwwwwwd", "dwwwwwwwwwd", "dwwwwwwwwwd", "dwwwwwwwwwd", "dwwwwwwwwwd",
             "ddddddddddd"]
CHECK_MARK = ["......k", ".....kk", "k...kkk", "kk.kkk.", "kkkkk..", ".kkk...", "..k...."]

# Edit-button glyphs, 7 x 9 each, black on white (black takes the button-text colour when
# drawn): up, down, left and right triangle, three dots.
GLYPHS = [
    [".......", ".......", "...k...", "..kkk..", ".kkkkk.", "kkkkkkk", ".......", ".......", "......."],
    [".......", ".......", ".......", "kkkkkkk", ".kkkkk.", "..kkk..", "...k...", ".......", "......."],
    [".......", "....k..", "...kk..", "..kkk..", ".kkkk..", "..kkk..", "...kk..", "....k..", "......."],
    [".......", "..k....", "..kk...", "..kkk..", "..kkkk.", "..kkk..", "..kk...", "..k....", "......."],
    [".......", ".......", ".......", ".......", ".......", ".......", "k..k..k", ".......", "......."],
]

# Cursors, 32 x 32: 'k' black, 'w' white, '.' transparent. Hot spot given with each.

def outlined(rows):
    """Gives every black shape a white outline, so it shows on dark backgrounds too."""
    out = [r[:] for r in rows]
    for y in range(32):
        for x in range(32):
            if rows[y][x] == '.' and any(rows[j][i] == 'k' for j in range(max(y - 1, 0), min(y + 2, 32))
                                         for i in range(max(x - 1, 0), min(x + 2, 32))):
                out[y][x] = 'w'
    return [''.join(r) for r in out]


def resize_cursor():
    """Two vertical bars with arrows to the left and right: a column border to drag."""
    rows = [['.'] * 32 for _ in range(32)]
    for y in range(7, 24):
        rows[y][14] = rows[y][17] = 'k'
        rows[y][15] = rows[y][16] = 'w'
    for x in range(6, 26):
        rows[15][x] = 'k'
    for i in range(5):
        for y in range(15 - i, 16 + i):
            rows[y][6 + i] = rows[y][25 - i] = 'k'
    return 15, 15, outlined(rows)


def remove_cursor():
    """The arrow pointer with a cross beside it: releasing drops the column from the view."""
    arrow = ["k", "kk", "kwk", "kwwk", "kwwwk", "kwwwwk", "kwwwwwk", "kwwwwwwk", "kwwwwwwwk",
             "kwwwwwwwwk", "kwwwwwkkkkk", "kwwkwwk", "kwk.kwwk", "kk..kwwk", "k....kwwk",
             ".....kwwk", "......kk"]
    rows = [['.'] * 32 for _ in range(32)]
    # a 9 x 9 cross, 2 pixels thick, lower right of the arrow's tip
    x0, y0 = 14, 15
    for i in range(9):
        for x in (x0 + i, x0 + i + 1, x0 + 8 - i, x0 + 9 - i):
            rows[y0 + i][x] = 'k'
    rows = [list(r) for r in outlined(rows)]
    for y, line in enumerate(arrow):
        for x, ch in enumerate(line):
            if ch != '.':
                rows[y][x] = ch
    return 0, 0, [''.join(r) for r in rows]


def bmp_file(info, data):
    header = struct.pack('<2sIHHI', b'BM', 14 + len(info) + len(data), 0, 0, 14 + len(info))
    return header + info + data


def write_bmp24(path, pixels):
    height, width = len(pixels), len(pixels[0])
    stride = (width * 3 + 3) & ~3
    data = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = PALETTE[pixels[y][x]]
            row += bytes((b, g, r))
        data += row + b'\0' * (stride - len(row))
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    open(path, 'wb').write(bmp_file(info, data))


def mono_rows(pixels, is_one):
    """1-bit rows, bottom-up, each padded to 4 bytes; bit set where is_one(ch)."""
    height, width = len(pixels), len(pixels[0])
    stride = ((width + 31) // 32) * 4
    data = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray(stride)
        for x in range(width):
            if is_one(pixels[y][x]):
                row[x // 8] |= 0x80 >> (x % 8)
        data += row
    return data


def write_bmp1(path, pixels):
    height, width = len(pixels), len(pixels[0])
    data = mono_rows(pixels, lambda ch: ch != 'k')      # 0 = black, 1 = white
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 1, 0, len(data), 2835, 2835, 2, 0)
    open(path, 'wb').write(bmp_file(info + palette, data))


def write_cur(path, hotspot_x, hotspot_y, pixels):
    size = 32
    assert len(pixels) == size and all(len(r) == size for r in pixels)
    xor = mono_rows(pixels, lambda ch: ch == 'w')       # colour 1 = white
    mask = mono_rows(pixels, lambda ch: ch == '.')      # screen kept where transparent
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    info = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 1, 0, len(xor) + len(mask), 0, 0, 2, 0)
    image = info + palette + xor + mask
    header = struct.pack('<HHH', 0, 2, 1)
    entry = struct.pack('<BBBBHHII', size, size, 2, 0, hotspot_x, hotspot_y, len(image), 6 + 16)
    open(path, 'wb').write(header + entry + image)


def strip(images):
    return [''.join(img[y] for img in images) for y in range(len(images[0]))]


def main():
    checked = [row[:] for row in CHECK_BOX]
    for y, line in enumerate(CHECK_MARK):
        checked[2 + y] = ''.join('k' if 2 <= x < 9 and line[x - 2] == 'k' else ch
                                 for x, ch in enumerate(checked[2 + y]))
    write_bmp24('grid_sort.bmp', strip(SORT))
    write_bmp24('grid_check.bmp', strip([CHECK_BOX, checked]))
    write_bmp1('grid_glyphs.bmp', strip(GLYPHS))
    write_bmp24('grid_separator.bmp', ['k'])
    write_cur('grid_resize.cur', *resize_cursor())
    write_cur('grid_remove.cur', *remove_cursor())


if __name__ == '__main__':
    main()
