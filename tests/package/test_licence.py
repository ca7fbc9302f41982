#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""Kelvory is GPL-3.0-or-later throughout: every tracked source file says so at its head, LICENSE holds the
GPL-3 text, and the Debian copyright file and the AppStream metainfo name the same licence."""

import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

SOURCE_DIR = os.environ.get("KELVORY_SOURCE_DIR",
                            os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
SCRIPT = os.path.join(SOURCE_DIR, "scripts", "spdx-headers.py")
GPL3 = "/usr/share/common-licenses/GPL-3"
# Spelt in two parts, so that tools reading this file's own head do not take these texts for its header.
LICENCE = "SPDX-" "License-Identifier: GPL-3.0-or-later"
COPYRIGHT_TAG = "SPDX-" "FileCopyrightText:"
HEAD_LINES = 5


def read(path):
    with open(os.path.join(SOURCE_DIR, path), encoding="utf-8") as f:
        return f.read()


def sources():
    out = subprocess.run(["git", "-C", SOURCE_DIR, "ls-files", "-z"], check=True, capture_output=True).stdout
    return [p for p in out.decode().split("\0")
            if os.path.basename(p) == "CMakeLists.txt" or p.endswith((".cpp", ".h", ".py", ".sh", ".cmake"))]


def head(text):
    """The first lines after a #! line and a Python coding line."""
    lines = text.splitlines()
    if lines and lines[0].startswith("#!"):
        lines = lines[1:]
    if lines and re.match(r"^[ \t\f]*#.*?coding[:=]", lines[0]):
        lines = lines[1:]
    return [line.strip() for line in lines[:HEAD_LINES]]


class LicenceTest(unittest.TestCase):

    def test_every_source_file_carries_the_spdx_header(self):
        lacking = []
        files = [p for p in sources() if os.path.isfile(os.path.join(SOURCE_DIR, p))]
        self.assertGreater(len(files), 100)
        for path in files:
            mark = "//" if path.endswith((".cpp", ".h")) else "#"
            lines = head(read(path))
            has = [any(line.startswith(mark) and tag in line for line in lines) for tag in (LICENCE, COPYRIGHT_TAG)]
            if not all(has):
                lacking.append(path)
        if lacking:
            self.fail(f"{len(lacking)} of {len(files)} files lack '{LICENCE}' or '{COPYRIGHT_TAG}' at their head "
                      "(scripts/spdx-headers.py adds them):\n  " + "\n  ".join(lacking))

    def test_licence_file_is_the_gpl3(self):
        text = read("LICENSE")
        self.assertTrue(text.lstrip().startswith("GNU GENERAL PUBLIC LICENSE\n"), text[:80])
        self.assertIn("Version 3, 29 June 2007", text[:200])
        if os.path.exists(GPL3):
            with open(GPL3, encoding="utf-8") as f:
                self.assertEqual(text, f.read(), f"LICENSE differs from {GPL3}")

    def test_debian_copyright_names_gpl3_or_later(self):
        text = read("debian/copyright")
        paragraphs = [p for p in text.split("\n\n") if p.strip()]
        self.assertTrue(paragraphs[0].startswith("Format: https://www.debian.org/doc/packaging-manuals/"
                                                 "copyright-format/1.0/\n"))
        files = [p for p in paragraphs if p.startswith("Files: *\n")]
        self.assertEqual(len(files), 1, text)
        self.assertRegex(files[0], r"(?m)^Copyright: 2026-2027 The Kelvory developers$")
        self.assertRegex(files[0], r"(?m)^License: GPL-3\+$")
        licence = [p for p in paragraphs if p.startswith("License: GPL-3+\n")]
        self.assertEqual(len(licence), 1, "no stand-alone License: GPL-3+ paragraph with its text")
        self.assertIn("either version 3 of the License, or", licence[0])
        self.assertIn(GPL3, licence[0])
        self.assertNotIn("All rights reserved", text)

    def test_metainfo_names_gpl3_or_later(self):
        root = ET.fromstring(read("data/kelvory.metainfo.xml.in"))
        self.assertEqual(root.findtext("project_license"), "GPL-3.0-or-later")
        self.assertEqual(root.findtext("metadata_license"), "FSFAP")


class SpdxScriptTest(unittest.TestCase):
    """scripts/spdx-headers.py on a small work tree of its own."""

    FILES = {
        "a.cpp": "// The first comment.\n#include <a>\n",
        "inc/b.h": "#pragma once\n",
        "run.sh": "#!/usr/bin/env bash\n# Runs.\nset -e\n",
        "tool.py": "#!/usr/bin/python3\n# -*- coding: utf-8 -*-\n\"\"\"Doc.\"\"\"\n",
        "sub/CMakeLists.txt": "add_library(x x.cpp)\n",
        "x.cmake": "",
        "done.h": "// " + LICENCE + "\n// " + COPYRIGHT_TAG + " someone\n\n#pragma once\n",
        "README.md": "# Not a source file\n",
    }
    EXPECTED = {
        "a.cpp": "// {L}\n// {C}\n\n// The first comment.\n#include <a>\n",
        "inc/b.h": "// {L}\n// {C}\n\n#pragma once\n",
        "run.sh": "#!/usr/bin/env bash\n# {L}\n# {C}\n\n# Runs.\nset -e\n",
        "tool.py": "#!/usr/bin/python3\n# -*- coding: utf-8 -*-\n# {L}\n# {C}\n\n\"\"\"Doc.\"\"\"\n",
        "sub/CMakeLists.txt": "# {L}\n# {C}\n\nadd_library(x x.cpp)\n",
        "x.cmake": "# {L}\n# {C}\n",
    }

    def run_script(self, tree, *args):
        return subprocess.run([sys.executable, SCRIPT, "-C", tree, *args], capture_output=True, text=True,
                              timeout=60)

    def test_adds_the_header_once_and_checks(self):
        with tempfile.TemporaryDirectory() as tree:
            for name, text in self.FILES.items():
                os.makedirs(os.path.dirname(os.path.join(tree, name)), exist_ok=True)
                with open(os.path.join(tree, name), "w", encoding="utf-8") as f:
                    f.write(text)
            with open(os.path.join(tree, "untracked.cpp"), "w", encoding="utf-8") as f:
                f.write("int x;\n")
            subprocess.run(["git", "-C", tree, "init", "-q"], check=True)
            subprocess.run(["git", "-C", tree, "add", *self.FILES], check=True)

            cp = self.run_script(tree, "--check")
            self.assertEqual(cp.returncode, 1, cp.stderr)
            self.assertEqual(sorted(line.split(":")[0] for line in cp.stdout.splitlines()), sorted(self.EXPECTED))
            for name, text in self.FILES.items():
                with open(os.path.join(tree, name), encoding="utf-8") as f:
                    self.assertEqual(f.read(), text, "--check changes nothing")

            cp = self.run_script(tree)
            self.assertEqual(cp.returncode, 0, cp.stderr)
            copyright_line = "SPDX-" "FileCopyrightText: 2026-2027 The Kelvory developers"
            for name, text in self.FILES.items():
                with open(os.path.join(tree, name), encoding="utf-8") as f:
                    want = self.EXPECTED.get(name, text).replace("{L}", LICENCE).replace("{C}", copyright_line)
                    self.assertEqual(f.read(), want, name)
            with open(os.path.join(tree, "untracked.cpp"), encoding="utf-8") as f:
                self.assertEqual(f.read(), "int x;\n", "an untracked file is left alone")

            cp = self.run_script(tree)
            self.assertEqual((cp.returncode, cp.stdout), (0, ""), "a second run changes nothing")
            cp = self.run_script(tree, "--check")
            self.assertEqual((cp.returncode, cp.stdout), (0, ""), cp.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=2)
