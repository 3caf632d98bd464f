#!/usr/bin/env python3
"""Keeps the layering of the suite visible: lists every include that crosses it and fails.

    tools/check-layering.py [root]        (root: the source tree, default the one above tools/)

The rules, each checked on the quoted and angled includes of the C and C++ sources, headers
and resource scripts (an include is found by its path from the including file's folder, else
by its name among the tree's headers, the including deliverable's own headers first, as the
flat include folders of the build find it):

1. Headless code includes no window header. Headless: the models (<deliverable>/model/,
   ENB/calc/, ENB/common/), the shared model code (orsikcommon/) and the catalogue records
   and bridges (kalmerocommon/katalog/). Window headers: the common library's dialog framework, grid and
   shell (kalmerocommon/dialogs/, grid/, shell/) and every deliverable's app/, pages/ and
   dialogs/ folders. The class library (classlib/) is the framework everything is written on,
   seams included, and is allowed everywhere.
2. No deliverable includes another's headers. Deliverables: every top-level folder but the
   shared ones (classlib/, kalmerocommon/, orsikcommon/, testkit/, outside/ and the build
   folders cmake/, tools/, Spolecne/); the entry-point headers of outside components
   (outside/<name>/) are shared.
3. A stand-in of an outside component (outside/<name>/) includes its own headers, the class
   library (what a real component takes from its framework) and the catalogue exchange records
   it exchanges (kalmerocommon/katalog/X*.h), nothing else of the suite.

Tests (any tests/ folder) are left out of rules 1 and 3: they are test programs that drive
windows and stand-ins from outside. Prints one line per crossing include and exits 1, or
exits 0 when there is none.
"""
import os
import re
import sys

SOURCES = ('.c', '.cpp', '.h', '.hpp', '.inc', '.rc')
HEADERS = ('.h', '.hpp', '.inc')
SHARED = {'classlib', 'kalmerocommon', 'orsikcommon', 'testkit', 'outside', 'cmake', 'tools', 'Spolecne'}
HEADLESS = re.compile(r'^([^/]+/(model|calc)/|ENB/common/|orsikcommon/|kalmerocommon/katalog/)')
WINDOWS = re.compile(r'^(kalmerocommon/(dialogs|grid|shell)/|[^/]+/(.+/)?(app|pages|dialogs)/)')
RECORD = re.compile(r'^kalmerocommon/katalog/X[^/]*\.h$')
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def walk(root):
    """Relative paths of the tree's sources, without hidden and build folders."""
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith('.') and not d.startswith('build'))
        for name in sorted(files):
            if name.endswith(SOURCES):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/')


def top(path):
    return path.split('/')[0]


def stand_in(path):
    """The stand-in folder outside/<name>/ a path lies in, or None."""
    parts = path.split('/')
    return '/'.join(parts[:2]) + '/' if len(parts) > 2 and parts[0] == 'outside' else None


def in_tests(path):
    return '/tests/' in '/' + path


def resolve(root, path, name, headers):
    """The tree's headers an include of `path` may mean; empty for system headers."""
    folder = os.path.dirname(path)
    direct = os.path.normpath(os.path.join(folder, name)).replace(os.sep, '/')
    if not direct.startswith('..') and os.path.isfile(os.path.join(root, direct)):
        return [direct]
    suffix = '/' + name.replace('\\', '/').lstrip('./')
    found = [h for h in headers.get(os.path.basename(suffix).lower(), []) if ('/' + h).endswith(suffix)]
    for near in (lambda h: os.path.dirname(h) == folder,
                 lambda h: stand_in(path) is not None and h.startswith(stand_in(path)),
                 lambda h: top(h) == top(path)):
        own = [h for h in found if near(h)]
        if own:
            return own
    return found


def crossing(path, header):
    """Why an include of `header` by `path` crosses the layering, or None."""
    if header == path:
        return None
    if HEADLESS.match(path) and not in_tests(path) and WINDOWS.match(header):
        return 'headless code includes the window header ' + header
    where = stand_in(path)
    if where and not in_tests(path):
        if header.startswith(where) or top(header) == 'classlib' or RECORD.match(header):
            return None
        return 'the stand-in includes suite code: ' + header
    if top(path) not in SHARED and top(header) not in SHARED and top(header) != top(path):
        return 'the deliverable %s includes a header of %s: %s' % (top(path), top(header), header)
    return None


def check(root):
    files = list(walk(root))
    headers = {}
    for f in files:
        if f.endswith(HEADERS):
            headers.setdefault(os.path.basename(f).lower(), []).append(f)
    found = []
    for f in files:
        try:
            with open(os.path.join(root, f), encoding='latin-1') as text:
                lines = text.readlines()
        except OSError:
            continue
        for number, line in enumerate(lines, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            targets = resolve(root, f, m.group(1), headers)
            reasons = [crossing(f, h) for h in targets]
            # A name that several headers carry crosses only when every one of them would.
            if targets and all(reasons):
                found.append('%s:%d: %s' % (f, number, reasons[0]))
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    found = check(os.path.abspath(root))
    for line in found:
        print(line)
    if found:
        print('%d include(s) cross the layering' % len(found))
        return 1
    print('layering: no include crosses it')
    return 0


if __name__ == '__main__':
    sys.exit(main())
