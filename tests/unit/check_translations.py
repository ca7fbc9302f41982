#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""The translation catalogues are whole and current.

Each translations/kelvory_*.ts is built (named in KELVORY_LANGUAGES) and has every message translated (none
unfinished, vanished or obsolete), with the same %N places as its English text, the same spaces and line breaks
at its ends, the same number of keyboard accelerators (&) and none twice in a window, and a menu entry's search
words ending in ";"; lupdate run over src/, tools/ and data/ (as the translations_update target runs it) into a copy finds no text that the catalogue lacks
and none it holds in vain; lrelease reports nothing unfinished.

usage: check_translations.py SOURCE_DIR LUPDATE LRELEASE
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACE = re.compile(r"%(\d+|n)")
# A single & marks the accelerator's letter; && is a plain ampersand.
ACCELERATOR = re.compile(r"(?<!&)&([^&\s])")
SOURCES = ("src", "tools", "data")


def messages(path):
    """{(context, source): (translation, type)} of a .ts file."""
    out = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            out[(name, message.findtext("source"))] = (translation.text or "", translation.get("type", ""))
    return out


def ends(text):
    """The spaces and line breaks a text begins and ends with."""
    return text[:len(text) - len(text.lstrip())], text[len(text.rstrip()):]


def built_languages(source_dir):
    """The languages translations/CMakeLists.txt builds."""
    with open(os.path.join(source_dir, "translations", "CMakeLists.txt"), encoding="utf-8") as f:
        match = re.search(r"set\(KELVORY_LANGUAGES([^)]*)\)", f.read())
    return set(match.group(1).split()) if match else set()


def main():
    source_dir, lupdate, lrelease = sys.argv[1:4]
    catalogues = sorted(glob.glob(os.path.join(source_dir, "translations", "kelvory_*.ts")))
    if not catalogues:
        print("no translations/kelvory_*.ts")
        return 1
    problems = []
    built = built_languages(source_dir)
    present = {os.path.basename(ts)[len("kelvory_"):-len(".ts")] for ts in catalogues}
    for language in sorted(present - built):
        problems.append(f"kelvory_{language}.ts is not built: add {language} to KELVORY_LANGUAGES")
    for language in sorted(built - present):
        problems.append(f"KELVORY_LANGUAGES names {language}, which has no kelvory_{language}.ts")
    for ts in catalogues:
        name = os.path.basename(ts)
        held = messages(ts)
        keys = {}
        for (context, source), (text, kind) in sorted(held.items()):
            where = f"{name}: {context}: {source!r}"
            if kind:
                problems.append(f"{where} is {kind}")
            elif not text.strip():
                problems.append(f"{where} has no translation")
            elif sorted(PLACE.findall(source)) != sorted(PLACE.findall(text)):
                problems.append(f"{where}: the translation {text!r} has other % places")
            elif ends(source) != ends(text):
                problems.append(f"{where}: the translation {text!r} begins or ends with other spaces or lines")
            elif len(ACCELERATOR.findall(source)) != len(ACCELERATOR.findall(text)):
                problems.append(f"{where}: the translation {text!r} has another number of accelerators (&)")
            elif context == "DesktopEntry" and source.endswith(";") and not text.endswith(";"):
                problems.append(f"{where}: the search words {text!r} do not end in ';'")
            for key in ACCELERATOR.findall(text):
                keys.setdefault((context, key.lower()), []).append(text)
        for (context, key), texts in sorted(keys.items()):
            if len(texts) > 1:
                problems.append(f"{name}: {context}: the accelerator &{key} is in {texts}")
        with tempfile.TemporaryDirectory() as tmp:
            copy = os.path.join(tmp, name)
            shutil.copy(ts, copy)
            subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete",
                            *SOURCES, "-ts", copy], cwd=source_dir, check=True)
            current = messages(copy)
            for key in sorted(set(current) - set(held)):
                problems.append(f"{name}: {key[0]}: {key[1]!r} is in the sources but not in the catalogue "
                                "(cmake --build build --target translations_update, then translate it)")
            for key in sorted(set(held) - set(current)):
                problems.append(f"{name}: {key[0]}: {key[1]!r} is no longer in the sources")
            report = subprocess.run([lrelease, copy, "-qm", os.path.join(tmp, "out.qm")],
                                    capture_output=True, text=True, check=True).stdout
            if not re.search(r"\b0 unfinished\b", report):
                problems.append(f"{name}: lrelease says: {report.strip()}")
        print(f"{name}: {len(held)} messages")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
