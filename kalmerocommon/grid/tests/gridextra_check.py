"""Reads the workbooks that kalmerocommon_gridextra_tests exported, with xlrd."""
import io
import sys

import xlrd

failures = []


def check(cond, what):
    if not cond:
        failures.append(what)


def book(name):
    log = io.StringIO()
    b = xlrd.open_workbook(f"{sys.argv[1]}/{name}", logfile=log, formatting_info=True)
    check("WARNING" not in log.getvalue(), f"{name}: xlrd warns: {log.getvalue().strip()}")
    return b


def rows(sheet):
    return [sheet.row_values(r) for r in range(sheet.nrows)]


def same(name, got, want):
    check(got == want, f"{name}:\n   got  {got}\n   want {want}")


captions = ["Název", "Délka", "Počet", "Hotovo", "Plocha Sp"]
# Rows of the test's items as the sheet holds them: lengths in mm (factor 1000), areas in
# mm2 (factor 1e6), integers as numbers, yes/no as "Ano"/"Ne", a cell without value empty.
items = [
    ["Abcdefghij", 1.5, 3.0, "Ano", 2.5],
    ["Úsek Ř", 250.0, -7.0, "Ne", ""],
    ["B", 2000.0, 1234567.0, "Ano", 1.0],
    ["C", 1000.0, 0.0, "Ne", 0.0],
]
legend_units = [
    ["Název", "", "Název úseku"],
    ["Délka", "mm", "Délka úseku"],
    ["Počet", "", "Počet kusů"],
    ["Hotovo", "", "Úsek je hotov"],
    ["Plocha Sp", "mm2", "Průřez"],
]


def approx(got, want):
    return [[round(v, 9) if isinstance(v, float) else v for v in r] for r in got] == want


b = book("units.xls")
same("units.xls sheets", b.sheet_names(), ["Přehled", "Legenda"])
s = b.sheet_by_index(0)
got = rows(s)
check(got[:2] == [captions, ["", "mm", "", "", "mm2"]], f"units.xls header rows {got[:2]}")
check(approx(got[2:], items), f"units.xls values {got[2:]}")
widths = {k: v.width for k, v in s.colinfo_map.items()}
check(widths.get(0) == 4400, f"units.xls: the column whose longest text has 10 characters is {widths.get(0)} wide")
check(widths.get(3) == 2600, f"units.xls: 'Hotovo' column is {widths.get(3)} wide")
check(s.cell_type(3, 4) == xlrd.XL_CELL_EMPTY, "units.xls: a cell without value is not empty")
check(s.cell_type(2, 2) == xlrd.XL_CELL_NUMBER, "units.xls: integers are not numbers")
same("units.xls Legenda", rows(b.sheet_by_name("Legenda")), legend_units)

b = book("plain.xls")
same("plain.xls sheets", b.sheet_names(), ["List1", "Legenda"])
got = rows(b.sheet_by_index(0))
check(got[0] == captions and approx(got[1:], items), f"plain.xls rows {got}")
same("plain.xls Legenda", rows(b.sheet_by_name("Legenda")), [[r[0], r[2]] for r in legend_units])

b = book("empty.xls")
same("empty.xls sheets", b.sheet_names(), ["Přehled", "Legenda"])
same("empty.xls rows", rows(b.sheet_by_index(0)), [captions, ["", "mm", "", "", "mm2"]])
same("empty.xls Legenda", rows(b.sheet_by_name("Legenda")), legend_units)

b = book("legenda.xls")
same("legenda.xls sheets", b.sheet_names(), ["Legenda"])
got = rows(b.sheet_by_index(0))
check(got[0] == captions and approx(got[1:], items[:2]), f"legenda.xls rows {got}")

for f in failures:
    print("FAIL:", f)
print("xlrd:", "failed" if failures else "every export reads as the grid showed it")
sys.exit(1 if failures else 0)
