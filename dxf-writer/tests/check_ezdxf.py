#!/usr/bin/env python3
"""Reads the sample drawing of Skevor.dll with ezdxf and checks every entity.

The file is the one dxfwriter_tests writes (WritesTheSampleDrawingForTheReaderCheck);
the drawing calls there and the entities expected here describe the same picture.
The writer's files have no HEADER, so they carry no $DWGCODEPAGE: a reader falls back
to ANSI_1252. The texts are code page 1250, so the reader is told so.
"""
import math
import sys

import ezdxf
import ezdxf.audit
from ezdxf import recover

# (type, layer, line type or style, colour, values); y of lines, circles and arcs is
# negated by the writer, y of texts is not. Colour 256 is ezdxf's "by layer" default.
EXPECTED = [
    ("LINE", "Stěny", "CONTINUOUS", 256, {"start": (0, -0.0), "end": (4000, -0.0)}),
    ("LINE", "Stěny", "CONTINUOUS", 1, {"start": (4000, -0.0), "end": (4000, -3000)}),
    ("LINE", "Osy potrubí", "DASHED", 3, {"start": (-1250.5, -3000), "end": (0, 12.2)}),
    ("CIRCLE", "Tělesa", "CONTINUOUS", 5, {"center": (2000, -1500), "radius": 250.5}),
    ("ARC", "Dveře", "CONTINUOUS", 256,
     {"center": (1000, -1000), "radius": 500, "start_angle": 0, "end_angle": 90}),
    ("ARC", "Dveře", "CONTINUOUS", 2,
     {"center": (-300, -200), "radius": 75.2, "start_angle": 270, "end_angle": 45}),
    ("TEXT", "Popisy místností", "STANDARD", 256,
     {"text": "Obývací pokoj 1.01", "insert": (200, 300), "align_point": (200, 300), "height": 2.5,
      "width": 1.0, "rotation": 0, "halign": 0, "valign": 0}),
    ("TEXT", "Popisy těles", "STANDARD", 7,
     {"text": "Těleso 22/600×1000 – Ťuk, ďábel, kůň, Řež, Žďár", "insert": (-50.5, 1200.2),
      "align_point": (-50.5, 1200.2), "height": 3.5, "width": 0.8, "rotation": 90, "halign": 1, "valign": 2}),
]

failures = []


def check(what, ok):
    if not ok:
        failures.append(what)


def same_number(a, b):
    return math.isclose(a, b, rel_tol=0, abs_tol=1e-9)


def check_entity(index, entity, expected):
    kind, layer, style, colour, values = expected
    where = f"entity {index} ({kind})"
    check(f"{where}: type {entity.dxftype()}", entity.dxftype() == kind)
    if entity.dxftype() != kind:
        return
    check(f"{where}: layer {entity.dxf.layer!r}", entity.dxf.layer == layer)
    if kind == "TEXT":
        check(f"{where}: style {entity.dxf.style!r}", entity.dxf.style == style)
    else:
        check(f"{where}: line type {entity.dxf.linetype!r}", entity.dxf.linetype == style)
    check(f"{where}: colour {entity.dxf.color}", entity.dxf.color == colour)
    for name, want in values.items():
        got = entity.dxf.get(name)
        if isinstance(want, tuple):
            ok = got is not None and same_number(got.x, want[0]) and same_number(got.y, want[1]) \
                and same_number(got.z, 0)
        elif isinstance(want, str):
            ok = got == want
        else:
            ok = got is not None and same_number(got, want)
        check(f"{where}: {name} is {got!r}, expected {want!r}", ok)


def main(path):
    # Strict reading: the structure must be right as written, no repairs.
    doc = ezdxf.readfile(path, encoding="cp1250")
    entities = list(doc.modelspace())
    check(f"{len(entities)} entities, expected {len(EXPECTED)}", len(entities) == len(EXPECTED))
    for i, (entity, expected) in enumerate(zip(entities, EXPECTED)):
        check_entity(i, entity, expected)

    # The auditor may add the layers and line types that are only named (the file has no
    # tables); what it must not find is an error.
    auditor = doc.audit()
    for error in auditor.errors:
        failures.append(f"audit: {error.message}")

    # The recovering reader as well, which cannot be told the code page: it decodes the
    # texts as ANSI_1252 and reports the bytes that code page lacks (Ť is 0x8D) as fixed
    # decoding errors. Anything else it finds, or a failure to read, is a fault of the file.
    rdoc, rauditor = recover.readfile(path)
    for error in rauditor.errors:
        if error.code != ezdxf.audit.AuditError.DECODING_ERROR:
            failures.append(f"recover: {error.message}")
    kinds = [e.dxftype() for e in rdoc.modelspace()]
    check(f"recover read {kinds}", kinds == [e[0] for e in EXPECTED])

    print(f"ezdxf {ezdxf.__version__}: {len(entities)} entities read from {path}; "
          f"audit fixes {len(auditor.fixes)}, recover fixes {len(rauditor.fixes)}")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
