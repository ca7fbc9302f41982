#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""Prints, as JSON, what the accessibility tree of one process shows: each top-level window's name and every
object under it as [role, name, description].

usage: atspi_tree.py PID

Runs on the session bus of the environment; the AT-SPI bus must be running there (at-spi-bus-launcher) and the
program started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1. Exits 1 when the process has no application there.
"""

import json
import sys

import pyatspi


def objects(node, out, depth=0):
    if depth > 40:
        return
    try:
        out.append([node.getRoleName(), node.name or "", node.description or ""])
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                objects(child, out, depth + 1)
    except Exception:  # an object that went away while it was read
        pass


def main():
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except Exception:
            continue
        windows = []
        for j in range(app.childCount):
            top = app.getChildAtIndex(j)
            found = []
            objects(top, found)
            windows.append({"name": top.name or "", "objects": found})
        json.dump(windows, sys.stdout, ensure_ascii=False)
        return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
