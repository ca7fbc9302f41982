#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""The built menu entry, autostart entry and metainfo carry each catalogue's translation of each of their texts,
as the catalogue holds it, and a text no catalogue holds fails the build's step.

usage: check_desktop_texts.py SOURCE_DIR DATA_BUILD_DIR APP_ID
"""

import glob
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

SOURCE_DIR, DATA_DIR, APP_ID = sys.argv[1:4]
del sys.argv[1:4]
SCRIPT = os.path.join(SOURCE_DIR, "scripts", "translate_desktop.py")
CATALOGUES = sorted(glob.glob(os.path.join(SOURCE_DIR, "translations", "kelvory_*.ts")))
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def translations(context):
    """{language: {source: translation}} of the context in every catalogue."""
    out = {}
    for ts in CATALOGUES:
        language = os.path.basename(ts)[len("kelvory_"):-len(".ts")]
        out[language] = {}
        for ctx in ET.parse(ts).getroot().iter("context"):
            if ctx.findtext("name") == context:
                for m in ctx.iter("message"):
                    out[language][m.findtext("source")] = m.findtext("translation")
    return out


def entry_keys(path):
    """{(group, key): value} of a desktop entry."""
    out, group = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line.startswith("["):
                group = line
            elif "=" in line:
                key, value = line.split("=", 1)
                out[(group, key)] = value
    return out


class DesktopTexts(unittest.TestCase):

    def test_the_entries_carry_every_language(self):
        texts = translations("DesktopEntry")
        self.assertTrue(texts)
        header = open(os.path.join(DATA_DIR, "include", "AutostartEntry.h"), encoding="utf-8").read()
        for entry in (f"{APP_ID}.desktop", f"autostart/{APP_ID}.desktop"):
            keys = entry_keys(os.path.join(DATA_DIR, entry))
            translated = [(g, k) for (g, k) in keys if "[" not in k and
                          (k in ("GenericName", "Comment", "Keywords") or (k == "Name" and g != "[Desktop Entry]"))]
            self.assertIn(("[Desktop Entry]", "Comment"), translated)
            for (group, key) in translated:
                for language, held in texts.items():
                    with self.subTest(entry, key=key, language=language):
                        source = keys[(group, key)]
                        self.assertIn(source, held)
                        wanted = held[source] if held[source] != source else None
                        self.assertEqual(keys.get((group, f"{key}[{language}]")), wanted)
                        if wanted and entry.startswith("autostart/"):
                            self.assertIn(f"{key}[{language}]={wanted}\n", header)

    def test_the_metainfo_carries_every_language(self):
        texts = translations("Metainfo")
        root = ET.parse(os.path.join(DATA_DIR, f"{APP_ID}.metainfo.xml")).getroot()
        elements = [root.find("summary")] + list(root.find("description").iter())
        english = [e for e in elements if e.tag in ("summary", "p", "li") and XML_LANG not in e.attrib]
        self.assertGreater(len(english), 2)
        for e in english:
            source = " ".join(e.text.split())
            # Its translations are the elements of its kind with xml:lang right after it.
            parent = next(p for p in root.iter() if e in list(p))
            siblings = list(parent)
            found = {}
            for s in siblings[siblings.index(e) + 1:]:
                if s.tag != e.tag or not s.get(XML_LANG):
                    break
                found[s.get(XML_LANG)] = s.text
            for language, held in texts.items():
                with self.subTest(source[:40], language=language):
                    self.assertIn(source, held)
                    self.assertEqual(found.get(language), held[source] if held[source] != source else None)

    def test_a_text_no_catalogue_holds_fails_the_step(self):
        with tempfile.TemporaryDirectory() as tmp:
            for mode, text in (("desktop", "[Desktop Entry]\nName=Kelvory\nComment=Something new\n"),
                               ("metainfo", "<component><summary>Something new</summary></component>\n")):
                with self.subTest(mode):
                    source = os.path.join(tmp, "in")
                    with open(source, "w", encoding="utf-8") as f:
                        f.write(text)
                    cp = subprocess.run([sys.executable, SCRIPT, mode, source, os.path.join(tmp, "out"),
                                         *CATALOGUES], capture_output=True, text=True)
                    self.assertEqual(cp.returncode, 1)
                    self.assertIn("Something new", cp.stderr)
                    self.assertFalse(os.path.exists(os.path.join(tmp, "out")))


if __name__ == "__main__":
    unittest.main()
