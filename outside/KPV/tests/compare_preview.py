#!/usr/bin/env python3
"""Lays a captured preview over pdftoppm's rendering of the same PDF page.

usage: compare_preview.py preview.pgm placement.txt pdf.pgm
placement.txt: x y width height of the page inside the capture, pixels;
pdf.pgm is the PDF page rendered at exactly width x height pixels.

Both pictures are reduced to what a reader sees of a table page: the rows and
columns that hold the table's rules
(a dark run over more than a third of the page's shown part) and the ink of
every millimetre of height. The rules must lie at the same places (within two
pixels), and the ink profiles must agree closely.
"""
import sys


def read_pgm(path):
    with open(path, "rb") as f:
        data = f.read()
    parts = []
    pos = 0
    while len(parts) < 4:  # magic, width, height, maxval; comments are not written by our tools
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        parts.append(data[pos:end])
        pos = end
    pos += 1
    assert parts[0] == b"P5", path
    w, h = int(parts[1]), int(parts[2])
    return w, h, data[pos:pos + w * h]


def main():
    cw, ch, cap = read_pgm(sys.argv[1])
    x0, y0, pw, ph = map(int, open(sys.argv[2]).read().split())
    w, h, pdf = read_pgm(sys.argv[3])
    if (w, h) != (pw, ph):
        print(f"PDF rendering is {w}x{h}, the preview's page {pw}x{ph}")
        return 1
    # the part of the page that the capture shows
    xs = range(max(0, -x0), min(pw, cw - x0))
    ys = range(max(0, -y0), min(ph, ch - y0))
    if len(xs) < 100 or len(ys) < 100:
        print("the capture shows too little of the page")
        return 1

    def dark_preview(x, y):
        return cap[(y + y0) * cw + x + x0] < 128

    def dark_pdf(x, y):
        return pdf[y * w + x] < 128

    def profiles(dark):
        """ink of every row, and the longest dark run along every row and column"""
        ink, row_run, col_run = [], [], []
        run_in_col = [0] * len(xs)
        best_in_col = [0] * len(xs)
        for y in ys:
            n = run = best = 0
            for i, x in enumerate(xs):
                if dark(x, y):
                    n += 1
                    run += 1
                    best = max(best, run)
                    run_in_col[i] += 1
                    best_in_col[i] = max(best_in_col[i], run_in_col[i])
                else:
                    run = 0
                    run_in_col[i] = 0
            ink.append(n)
            row_run.append(best)
        return ink, row_run, best_in_col

    pink, prow, pcol = profiles(dark_preview)
    dink, drow, dcol = profiles(dark_pdf)

    def rules(profile, length):
        return [i for i, n in enumerate(profile) if n > length / 3]

    def near(a, b):
        return all(any(abs(i - j) <= 2 for j in b) for i in a)

    fails = []
    for name, p, d, length in (("rows", prow, drow, len(xs)), ("columns", pcol, dcol, len(ys))):
        rp, rd = rules(p, length), rules(d, length)
        if not rd:
            fails.append(f"the PDF page shows no rules across its {name}")
        elif not (near(rp, rd) and near(rd, rp)):
            fails.append(f"rules across the {name} differ: preview {rp[:40]} PDF {rd[:40]}")
        else:
            print(f"{len(rd)} rule {name} at the same places")

    # ink of the rows, a millimetre at a time (glyph shapes differ with the rasteriser)
    step = max(1, round(pw / 210))
    a = [sum(pink[i:i + step]) for i in range(0, len(pink), step)]
    b = [sum(dink[i:i + step]) for i in range(0, len(dink), step)]
    n = len(a)
    ma, mb = sum(a) / n, sum(b) / n
    cov = sum((x - ma) * (y - mb) for x, y in zip(a, b))
    va = sum((x - ma) ** 2 for x in a) ** 0.5
    vb = sum((y - mb) ** 2 for y in b) ** 0.5
    corr = cov / (va * vb) if va and vb else 0
    print(f"row ink correlation {corr:.3f} (rows of {step} px)")
    if corr < 0.95:
        fails.append(f"row ink correlation {corr:.3f} below 0.95")
    for f in fails:
        print("FAIL:", f)
    return 1 if fails else 0


sys.exit(main())
