#!/usr/bin/env python3
"""Tests of tools/check-layering.py: a small tree that keeps the layering passes, and each
violation planted in a copy of it fails the check with a line that names the including file."""
import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'check-layering.py')
# The check as a module as well, so that the many planted cases need no process each.
_spec = importlib.util.spec_from_file_location('check_layering', CHECK)
layering = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(layering)

# A tree in the suite's shape that keeps every rule, including the cases the rules allow.
CLEAN = {
    'classlib/afxwnd.h': '#pragma once\n',
    'classlib/afxseams.h': '#pragma once\n',
    'kalmerocommon/core/str.h': '#pragma once\n',
    'kalmerocommon/dialogs/pdialog.h': '#pragma once\n',
    'kalmerocommon/grid/grid.h': '#pragma once\n',
    'kalmerocommon/katalog/XZaznam.h': '#pragma once\n#include "afxwnd.h"\n#include "str.h"\n',
    'kalmerocommon/katalog/XTeleso.h': '#pragma once\n#include "XZaznam.h"\n',
    'kalmerocommon/katalog/KatalogTrubek.h': '#pragma once\n',
    'outside/Sobrak/Sobrak.h': '#pragma once\n#include <windows.h>\n',
    # A stand-in takes its own header, the framework and the record it exchanges.
    'outside/Sobrak/Sobrak.cpp': '#include "Sobrak.h"\n#include "XTeleso.h"\n#include "afxseams.h"\n',
    # Its test drives it as a test program does.
    'outside/Sobrak/tests/sobrak_test.cpp': '#include "Sobrak.h"\n#include "str.h"\n#include "KatalogTrubek.h"\n',
    # The model uses the framework's seams, the foundation and the catalogue records.
    'Zorva/model/Uloha.h': '#pragma once\n#include "afxwnd.h"\n#include "str.h"\n#include "XTeleso.h"\n',
    'Zorva/model/Uloha.cpp': '#include "Uloha.h"\n#include <stdio.h>\n#include "KatalogTrubek.h"\n',
    # A model test may open windows.
    'Zorva/model/tests/uloha_test.cpp': '#include "Uloha.h"\n#include "pdialog.h"\n#include "MainFrm.h"\n',
    'Zorva/app/MainFrm.h': '#pragma once\n#include "pdialog.h"\n#include "Uloha.h"\n',
    'Zorva/app/MainFrm.cpp': '#include "MainFrm.h"\n#include "grid.h"\n',
    # Names that two programs carry each mean the includer's own.
    'Vamu/model/Uloha.h': '#pragma once\n',
    'Vamu/app/MainFrm.h': '#pragma once\n#include "Uloha.h"\n',
    'Vamu/app/MainFrm.cpp': '#include "MainFrm.h"\n#include "pdialog.h"\n#include "XTeleso.h"\n',
    'ENB/calc/Zona.cpp': '#include "afxwnd.h"\n',
    # Build folders are not looked at.
    'build/gen/Zorva/model/x.cpp': '#include "pdialog.h"\n',
}

# Each planted violation: file, the text added to it, the words its report line holds.
PLANTED = [
    ('model includes a dialog header', 'Zorva/model/Uloha.cpp', '#include "pdialog.h"\n',
     'headless code includes the window header kalmerocommon/dialogs/pdialog.h'),
    ('model header includes the grid', 'Zorva/model/Uloha.h', '#include "grid.h"\n',
     'window header kalmerocommon/grid/grid.h'),
    ('model includes its program\'s app', 'Zorva/model/Uloha.cpp', '#include "MainFrm.h"\n',
     'window header Zorva/app/MainFrm.h'),
    ('calculation includes a page', 'ENB/calc/Zona.cpp', '#include "../pages/Strana.h"\n',
     'window header ENB/pages/Strana.h'),
    ('records include a dialog header', 'kalmerocommon/katalog/XTeleso.h', '#include "pdialog.h"\n',
     'window header kalmerocommon/dialogs/pdialog.h'),
    ('program includes another program', 'Vamu/app/MainFrm.cpp', '#include "../../Zorva/model/Uloha.h"\n',
     'the deliverable Vamu includes a header of Zorva: Zorva/model/Uloha.h'),
    ('program includes another program by name', 'Vamu/model/Uloha.h', '#include "Podlahovka.h"\n',
     'the deliverable Vamu includes a header of Zorva: Zorva/model/Podlahovka.h'),
    ('stand-in includes the common library', 'outside/Sobrak/Sobrak.cpp', '#include "str.h"\n',
     'the stand-in includes suite code: kalmerocommon/core/str.h'),
    ('stand-in includes a bridge', 'outside/Sobrak/Sobrak.h', '#include <KatalogTrubek.h>\n',
     'the stand-in includes suite code: kalmerocommon/katalog/KatalogTrubek.h'),
    ('stand-in includes a program', 'outside/Sobrak/Sobrak.cpp', '#include "Uloha.h"\n',
     'the stand-in includes suite code'),
]

EXTRA = {
    'ENB/pages/Strana.h': '#pragma once\n',
    'Zorva/model/Podlahovka.h': '#pragma once\n',
}


def write(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w') as f:
            f.write(text)


def run(root):
    return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True, timeout=60)


class CheckLayering(unittest.TestCase):
    def test_clean_tree_passes(self):
        with tempfile.TemporaryDirectory() as root:
            write(root, dict(CLEAN, **EXTRA))
            r = run(root)
            self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
            self.assertIn('no include crosses it', r.stdout)

    def test_each_planted_violation_fails(self):
        for what, path, line, words in PLANTED:
            with self.subTest(what):
                with tempfile.TemporaryDirectory() as root:
                    files = dict(CLEAN, **EXTRA)
                    files[path] = files[path] + line
                    write(root, files)
                    found = layering.check(root)
                    self.assertEqual(len(found), 1, found)
                    self.assertTrue(found[0].startswith(path + ':'), found)
                    self.assertIn(words, found[0])

    def test_every_violation_is_listed_with_its_line(self):
        with tempfile.TemporaryDirectory() as root:
            files = dict(CLEAN, **EXTRA)
            files['Zorva/model/Uloha.cpp'] += '#include "pdialog.h"\n'
            files['outside/Sobrak/Sobrak.cpp'] += '#include "str.h"\n'
            write(root, files)
            r = run(root)
            self.assertEqual(r.returncode, 1)
            self.assertIn('Zorva/model/Uloha.cpp:4: ', r.stdout)
            self.assertIn('outside/Sobrak/Sobrak.cpp:4: ', r.stdout)
            self.assertIn('2 include(s) cross the layering', r.stdout)


if __name__ == '__main__':
    unittest.main()
