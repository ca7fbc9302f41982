#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""The translation catalogues are whole and current.

Each translations/kelvory_*.ts has every message translated (none unfinished, vanished or obsolete), with the
same %N places as its English text; lupdate run over src/, tools/ and data/ (as the translations_update target runs it) into a copy finds no text that the catalogue lacks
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


def main():
    source_dir, lupdate, lrelease = sys.argv[1:4]
    catalogues = sorted(glob.glob(os.path.join(source_dir, "translations", "kelvory_*.ts")))
    if not catalogues:
        print("no translations/kelvory_*.ts")
        return 1
    problems = []
    for ts in catalogues:
        name = os.path.basename(ts)
        held = messages(ts)
        for (context, source), (text, kind) in sorted(held.items()):
            where = f"{name}: {context}: {source!r}"
            if kind:
                problems.append(f"{where} is {kind}")
            elif not text.strip():
                problems.append(f"{where} has no translation")
            elif sorted(PLACE.findall(source)) != sorted(PLACE.findall(text)):
                problems.append(f"{where}: the translation {text!r} has other % places")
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
