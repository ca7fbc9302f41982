#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: window placement on a real X server with a panel that reserves a strut: the magnet pulls the
main window onto the work area's edges, FORM.INI brings it back where it was left, hand-written hexadecimal
values are read, a read-only FORM.INI does not stop the program's end, and a panel that comes after the start
moves the window out from under it."""

import configparser
import os
import stat
import subprocess
import sys

import kelvory_e2e as k

WIDTH, HEIGHT = 472, 290
INI = "FORM.INI"


def work_area():
    """(left, top, right, bottom) of the desktop's work area."""
    values = k.run_tool(["xprop", "-root", "_NET_WORKAREA"]).stdout.split("=")[1].split(",")[:4]
    x, y, w, h = (int(v) for v in values)
    return x, y, x + w, y + h


def read_ini(path):
    ini = configparser.ConfigParser(interpolation=None)
    ini.optionxform = str
    ini.read(path, encoding="utf-8")
    return {s: dict(ini[s]) for s in ini.sections()}


def drag(start, end, steps=12):
    """Presses at start, moves in steps to end and lets go."""
    k.run_tool(["xdotool", "mousemove", str(start[0]), str(start[1]), "mousedown", "1"])
    for i in range(1, steps + 1):
        x = start[0] + (end[0] - start[0]) * i // steps
        y = start[1] + (end[1] - start[1]) * i // steps
        k.run_tool(["xdotool", "mousemove", str(x), str(y)])
    k.run_tool(["xdotool", "mouseup", "1"])


def start_panel(test, edge, size):
    """A panel that reserves size pixels along edge until the test ends; the work area is back after it."""
    before = work_area()
    panel = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__), "strut_panel.py"), edge,
                              str(size)], env=k.tool_env(), stdout=subprocess.PIPE, text=True)

    def stop():
        panel.terminate()
        panel.wait(10)
        panel.stdout.close()
        k.wait_until(lambda: work_area() == before, 10, f"the work area back at {before}")

    test.addCleanup(stop)
    test.assertEqual(panel.stdout.readline().strip(), "ready")
    return panel


class PlacementTest(k.KelvoryTestCase):

    def setUp(self):
        super().setUp()
        # The panel reserves its strut: the work area ends above it.
        screen_h = int(k.run_tool(["xdotool", "getdisplaygeometry"]).stdout.split()[1])
        k.wait_until(lambda: work_area()[3] < screen_h, 10, "the panel's strut in the work area")
        self.ini = os.path.join(self.workdir, INI)

    def open_main(self):
        p = self.start()
        main = k.wait_window("Main", pid=p.pid)
        return p, main

    def close_main(self, p, main):
        g = k.window_geometry(main)
        k.run_tool(["xdotool", "mousemove", str(g.x + 455), str(g.y + 17), "click", "1"])
        self.assertEqual(p.wait(10), 0, p.stderr_tail())

    def test_snaps_to_the_edges_and_reopens_where_it_was_left(self):
        left, top, right, bottom = work_area()
        p, main = self.open_main()
        # First run: no file, so the window stands at the top-left corner of the work area.
        self.assertFalse(os.path.exists(self.ini))
        k.wait_until(lambda: k.window_geometry(main)[:2] == (left, top), 5, "the window at the top-left corner")

        # Dragged to 20 px from the left edge and 20 px above the panel: both edges snap on.
        g = k.window_geometry(main)
        grab = (g.x + 250, g.y + 20)
        wanted = (left + 20, bottom - 20 - HEIGHT)
        drag(grab, (wanted[0] + 250, wanted[1] + 20))
        snapped = (left, bottom - HEIGHT)
        k.wait_until(lambda: k.window_geometry(main)[:2] == snapped, 5,
                     f"the window to snap to {snapped}, it is at {k.window_geometry(main)[:2]}")
        self.close_main(p, main)

        # Both windows wrote their place, position only; the wizard too, although it was never shown.
        sections = read_ini(self.ini)
        self.assertEqual(set(sections), {"Form4", "Form2"})
        self.assertEqual(sections["Form4"], {"Left": str(snapped[0]), "Top": str(snapped[1])})
        self.assertEqual(set(sections["Form2"]), {"Left", "Top"})

        p, main = self.open_main()
        k.wait_until(lambda: k.window_geometry(main)[:2] == snapped, 5,
                     f"the window back at {snapped}, it is at {k.window_geometry(main)[:2]}")
        self.close_main(p, main)

    def test_a_panel_that_comes_after_the_start_moves_the_window_inside(self):
        left, top, right, bottom = work_area()
        p, main = self.open_main()
        k.wait_until(lambda: k.window_geometry(main)[:2] == (left, top), 5, "the window at the top-left corner")

        # A panel along the top reserves its strip: the window, which stood where it now is, moves below it.
        start_panel(self, "top", 60)
        k.wait_until(lambda: work_area()[1] == 60, 10, f"the top panel in the work area, it is {work_area()}")
        k.wait_until(lambda: k.window_geometry(main)[:2] == (left, 60), 5,
                     f"the window below the panel, it is at {k.window_geometry(main)[:2]}")
        self.close_main(p, main)
        self.assertEqual(read_ini(self.ini)["Form4"], {"Left": str(left), "Top": "60"})

    def test_hand_written_hexadecimal_place_and_foreign_content(self):
        with open(self.ini, "w", encoding="utf-8") as f:
            f.write("; written by hand\n[Mine]\nKeep=this \\ value\n\n[Form4]\nLeft=0x64\nTop=$96\n")
        p, main = self.open_main()
        k.wait_until(lambda: k.window_geometry(main)[:2] == (100, 150), 5,
                     f"the window at 100,150, it is at {k.window_geometry(main)[:2]}")
        self.close_main(p, main)
        with open(self.ini, encoding="utf-8") as f:
            text = f.read()
        self.assertTrue(text.startswith("; written by hand\n[Mine]\nKeep=this \\ value\n\n[Form4]\n"), text)
        sections = read_ini(self.ini)
        self.assertEqual(sections["Form4"], {"Left": "100", "Top": "150"})

    def test_a_read_only_file_at_the_end(self):
        content = "[Form4]\nLeft=300\nTop=200\n"
        with open(self.ini, "w", encoding="utf-8") as f:
            f.write(content)
        os.chmod(self.ini, stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)
        p, main = self.open_main()
        k.wait_until(lambda: k.window_geometry(main)[:2] == (300, 200), 5, "the window at 300,200")
        g = k.window_geometry(main)
        drag((g.x + 250, g.y + 20), (g.x + 250 + 100, g.y + 20 + 50))
        k.wait_until(lambda: k.window_geometry(main)[:2] == (400, 250), 5, "the window to move")
        self.close_main(p, main)
        with open(self.ini, encoding="utf-8") as f:
            self.assertEqual(f.read(), content)
        self.assertIn(INI, p.stderr_text())
        self.assertIn("read-only", p.stderr_text())


if __name__ == "__main__":
    k.main()
