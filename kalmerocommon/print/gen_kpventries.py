#!/usr/bin/env python3
"""Writes kpventries.inc, the binding's forwarders of the print engine's entry points.

Every function that kpv.h declares and KPV.def exports under its own name at an ordinal
from 2 to 249 (bound by ordinal) or from 250 to 292 (the 43 named exports, bound by name
in that order) gets one forwarder through the binding tables; the others (the version
entry, the engine's own extras, the shared stubs) are not bound and get none.

    gen_kpventries.py KPV_H KPV_DEF OUT          writes OUT
    gen_kpventries.py --check KPV_H KPV_DEF OUT  exits 1 when OUT differs from what it would write
"""
import re
import sys

HEADER = """// Entry points of the print engine routed through the binding tables (kpvbind.cpp).
// Written by gen_kpventries.py from the engine's header and export list; each definition
// calls the bound entry and answers the type's zero value while nothing is bound.
"""

NAMED_FIRST, NAMED_COUNT = 250, 43


def split_params(text):
    parts, depth, cur = [], 0, ""
    for ch in text:
        if ch == "," and depth == 0:
            parts.append(cur.strip())
            cur = ""
            continue
        depth += ch == "("
        depth -= ch == ")"
        cur += ch
    if cur.strip():
        parts.append(cur.strip())
    return parts


def param_name(param):
    m = re.match(r".*\(\s*\w*\s*\*\s*(\w+)\s*\)\s*\(", param)  # function pointer
    if m:
        return m.group(1)
    return re.findall(r"\w+", param)[-1]


def declarations(header):
    text = re.sub(r"/\*.*?\*/", " ", header, flags=re.S)
    for m in re.finditer(r"KPVAPI\s+(.+?)\s+KPVCALL\s+(\w+)\s*\((.*?)\)\s*;", text, re.S):
        ret, name, params = m.group(1), m.group(2), m.group(3)
        # a parameter list may hold a function pointer type with its own parentheses
        if params.count("(") != params.count(")"):
            rest = text[m.end(3):]
            extra = re.match(r"(.*?\))\s*;", rest, re.S)
            params += extra.group(1)[:-1] if extra else ""
        params = re.sub(r"\s+", " ", params).strip()
        ret = re.sub(r"\s+", " ", ret).strip()
        yield ret, name, params


def exports(definition):
    result = {}
    for m in re.finditer(r"^\s+(\w+)\s+@(\d+)\s*$", definition, re.M):
        result[m.group(1)] = int(m.group(2))
    return result


def generate(header, definition):
    ordinals = exports(definition)
    out = [HEADER]
    for ret, name, params in declarations(header):
        ordinal = ordinals.get(name)
        if ordinal is None:
            continue
        if 2 <= ordinal <= 249:
            entry = "KPVOrdinalEntry(%d)" % ordinal
        elif NAMED_FIRST <= ordinal < NAMED_FIRST + NAMED_COUNT:
            entry = "KPVNamedEntry(%d)" % (ordinal - NAMED_FIRST)
        else:
            continue
        plist = [] if params in ("", "void") else split_params(params)
        args = ", ".join(param_name(p) for p in plist)
        out.append("\n%s KPVCALL %s(%s)\n{\n" % (ret, name, params))
        out.append("    auto f = reinterpret_cast<decltype(&::%s)>(%s);\n" % (name, entry))
        out.append("    return f ? f(%s) : 0;\n}\n" % args)
    return "".join(out)


def main(argv):
    check = argv[1:2] == ["--check"]
    args = argv[2:] if check else argv[1:]
    if len(args) != 3:
        sys.stderr.write(__doc__)
        return 2
    with open(args[0], encoding="utf-8") as f:
        header = f.read()
    with open(args[1], encoding="utf-8") as f:
        definition = f.read()
    text = generate(header, definition)
    if check:
        try:
            with open(args[2], encoding="utf-8", newline="") as f:
                current = f.read()
        except OSError:
            current = None
        if current != text:
            sys.stderr.write("%s is not what gen_kpventries.py writes from %s and %s: run it again\n"
                             % (args[2], args[0], args[1]))
            return 1
        return 0
    with open(args[2], "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
