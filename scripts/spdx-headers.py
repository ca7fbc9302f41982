#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""Gives every tracked source file (*.cpp, *.h, *.py, *.sh, CMakeLists.txt, *.cmake) the two SPDX lines of
Kelvory's licence at its head, after a #! line (and a Python coding line) where there is one. A file that has
them already is left as it is, so running it again changes nothing.
  scripts/spdx-headers.py [-C DIR] [--check] [FILE...]
DIR is the work tree (default: the one holding this script); FILEs limit the run to those tracked files.
--check changes nothing: it prints each file that lacks a line and exits 1 if there is one."""

import argparse
import os
import re
import subprocess
import sys

# Spelt in two parts, so that tools reading this file's own head do not take these texts for its header.
LICENCE = "SPDX-" "License-Identifier: GPL-3.0-or-later"
COPYRIGHT = "SPDX-" "FileCopyrightText: 2026-2027 The Kelvory developers"
COPYRIGHT_TAG = "SPDX-" "FileCopyrightText:"
# How many lines after the #! line the two lines are looked for in.
HEAD_LINES = 5
SUFFIXES = (".cpp", ".h", ".py", ".sh", ".cmake")
CODING = re.compile(r"^[ \t\f]*#.*?coding[:=]")


def is_source(path):
    return os.path.basename(path) == "CMakeLists.txt" or path.endswith(SUFFIXES)


def comment(path):
    return "//" if path.endswith((".cpp", ".h")) else "#"


def tracked_sources(root):
    out = subprocess.run(["git", "-C", root, "ls-files", "-z"], check=True, capture_output=True).stdout
    return [p for p in out.decode().split("\0") if p and is_source(p)]


def head_start(lines):
    """The index of the first line after the #! line and a Python coding line that must stay on top."""
    i = 0
    if lines and lines[0].startswith("#!"):
        i = 1
    if i < len(lines) and i < 2 and CODING.match(lines[i]):
        i += 1
    return i


def missing(path, lines):
    """The header lines the file's head lacks."""
    start = head_start(lines)
    head = [line.strip() for line in lines[start:start + HEAD_LINES]]
    mark = comment(path)
    wanted = []
    if not any(line.startswith(mark) and LICENCE in line for line in head):
        wanted.append(f"{mark} {LICENCE}\n")
    if not any(line.startswith(mark) and COPYRIGHT_TAG in line for line in head):
        wanted.append(f"{mark} {COPYRIGHT}\n")
    return wanted


def with_header(path, text):
    lines = text.splitlines(keepends=True)
    wanted = missing(path, lines)
    if not wanted:
        return text
    start = head_start(lines)
    if start and not lines[start - 1].endswith("\n"):
        lines[start - 1] += "\n"
    rest = lines[start:]
    # A blank line parts the header from what follows, unless that is the other header line already there.
    part = ["\n"] if rest and rest[0].strip() and len(wanted) == 2 else []
    return "".join(lines[:start] + wanted + part + rest)


def main():
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-C", dest="root", default=here, help="the work tree")
    parser.add_argument("--check", action="store_true", help="only print the files that lack a line")
    parser.add_argument("files", nargs="*", help="tracked files to limit the run to")
    args = parser.parse_args()

    sources = tracked_sources(args.root)
    if args.files:
        wanted = {os.path.normpath(f) for f in args.files}
        sources = [p for p in sources if os.path.normpath(p) in wanted]
    lacking = 0
    for path in sources:
        full = os.path.join(args.root, path)
        if os.path.islink(full) or not os.path.isfile(full):
            continue
        with open(full, encoding="utf-8", newline="") as f:
            text = f.read()
        new = with_header(path, text)
        if new == text:
            continue
        lacking += 1
        if args.check:
            names = ", ".join(line.split(": ")[0].lstrip("/# ") for line in missing(path, text.splitlines(True)))
            print(f"{path}: no {names}")
        else:
            with open(full, "w", encoding="utf-8", newline="") as f:
                f.write(new)
            print(f"{path}: header added")
    if args.check and lacking:
        print(f"{lacking} of {len(sources)} files lack the SPDX header", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
