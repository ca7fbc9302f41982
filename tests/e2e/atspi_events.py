#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""Listens on the accessibility bus as a screen reader does and prints, one JSON object a line, each event of
the given types that comes from one process: its type, detail1, and its source's role, name, description and
the names of the objects under it (what a screen reader reads out of a notification). Prints "ready" once it
listens; stops after SECONDS.

usage: atspi_events.py PID SECONDS EVENT_TYPE...   (e.g. object:state-changed:showing window:activate)
"""

import json
import sys

import pyatspi
from gi.repository import GLib


def names_under(node, depth=0, out=None):
    out = [] if out is None else out
    if depth > 4:
        return out
    try:
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is None:
                continue
            if child.name:
                out.append(child.name)
            names_under(child, depth + 1, out)
    except Exception:  # an object that went away while it was read
        pass
    return out


def main():
    pid, seconds, types = int(sys.argv[1]), float(sys.argv[2]), sys.argv[3:]

    def heard(event):
        try:
            source = event.source
            # Read what the object holds now: this listener takes no property-change events, so the library's
            # cache would keep a text read before (a label read while it was empty and hidden).
            source.clear_cache()
            if source.get_application().get_process_id() != pid:
                return
            line = {"type": event.type, "detail1": event.detail1, "role": source.getRoleName(),
                    "name": source.name or "", "description": source.description or "",
                    "under": names_under(source)}
        except Exception as e:  # the source left before it was read
            line = {"type": event.type, "error": str(e)}
        print(json.dumps(line, ensure_ascii=False), flush=True)

    for t in types:
        pyatspi.Registry.registerEventListener(heard, t)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    GLib.idle_add(lambda: print("ready", flush=True) and False)
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    sys.exit(main())
