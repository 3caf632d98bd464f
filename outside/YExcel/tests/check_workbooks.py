"""Reads the workbooks of yexcel_tests with xlrd and compares them with what the test wrote."""
import io
import sys

import xlrd

failures = []


def check(cond, what):
    if not cond:
        failures.append(what)


def open_book(path, **kw):
    log = io.StringIO()
    book = xlrd.open_workbook(path, logfile=log, **kw)
    check("WARNING" not in log.getvalue(), f"{path}: xlrd warns: {log.getvalue().strip()}")
    return book


d = sys.argv[1]

b = open_book(f"{d}/basic.xls", formatting_info=True)
check(b.sheet_names() == ["Přehled", "Legenda"], f"basic.xls sheets {b.sheet_names()}")
s = b.sheet_by_index(0)
T, N, E = xlrd.XL_CELL_TEXT, xlrd.XL_CELL_NUMBER, xlrd.XL_CELL_EMPTY
expect = {
    (0, 0): (T, "Označení"), (0, 1): (T, "Výkon"), (0, 2): (T, "Počet"), (1, 1): (T, "kW"),
    (1, 0): (E, ""), (2, 0): (T, "Žluťoučký kůň"), (2, 1): (N, 1.5), (2, 2): (N, 42.0),
    (3, 0): (T, "Označení"), (3, 1): (N, -0.125), (3, 2): (N, -2000000000.0),
    (4, 0): (T, ""), (5, 0): (E, ""), (6, 1): (N, 1e300), (6, 2): (N, 536870911.0),
    (65535, 255): (T, "roh"),
}
check((s.nrows, s.ncols) == (65536, 256), f"basic.xls size {(s.nrows, s.ncols)}")
for (r, c), (kind, value) in expect.items():
    cell = s.cell(r, c)
    check(cell.ctype == kind and cell.value == value, f"basic.xls ({r},{c}) is {cell!r}, expected {value!r}")
widths = {k: v.width for k, v in s.colinfo_map.items()}
check(widths == {0: 4400, 1: 2560, 2: 65280}, f"basic.xls column widths {widths}")
leg = b.sheet_by_name("Legenda")
check(leg.row_values(0) == ["Výkon", "kW", "Tepelný výkon tělesa"], f"Legenda {leg.row_values(0)}")

b = open_book(f"{d}/empty.xls")
check(b.sheet_names() == ["Sheet1"], f"empty.xls sheets {b.sheet_names()}")
check(b.sheet_by_index(0).nrows == 0, "empty.xls has rows")

s = open_book(f"{d}/strings.xls").sheet_by_index(0)
for r in range(3000):
    want = f"řádek {r} " + "ž" * (r % 37)
    if s.cell_value(r, 0) != want:
        check(False, f"strings.xls row {r}: {s.cell_value(r, 0)!r}")
        break
check(s.cell_value(0, 1) == "".join(chr(ord("a") + i % 26) for i in range(10000)), "strings.xls long text")
check(s.cell_value(1, 1) == "Ř" * 32767, "strings.xls text beyond the limit is not cut at 32767")

s = open_book(f"{d}/big.xls").sheet_by_index(0)
check((s.nrows, s.ncols) == (65536, 7), f"big.xls size {(s.nrows, s.ncols)}")
for r in list(range(0, 65536, 997)) + [65535]:
    row = s.row_values(r)
    if row != [r + c / 8.0 for c in range(7)]:
        check(False, f"big.xls row {r}: {row}")
        break

for f in failures:
    print("FAIL:", f)
print("xlrd:", "failed" if failures else "all workbooks read as written")
sys.exit(1 if failures else 0)
