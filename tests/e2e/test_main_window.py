#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: the main window on a real X server: its shape, dragging, minimising to the tray and back,
and closing."""

import os
import re
import subprocess

import kelvory_e2e as k


def pixel(png, x, y):
    out = k.run_tool(["convert", png, "-format", f"%[pixel:p{{{x},{y}}}]", "info:"]).stdout.strip()
    nums = [float(n) for n in re.findall(r"[\d.]+", out)]
    if "%" in out:
        nums = [n * 2.55 for n in nums]
    return tuple(round(n) for n in nums[:3])


def window_under_pointer(x, y):
    out = k.run_tool(["xdotool", "mousemove", str(x), str(y), "getmouselocation", "--shell"]).stdout
    return int(re.search(r"WINDOW=(\d+)", out).group(1))


def tray_icons(pid):
    """Small windows of the program that are not its top-level windows: the tray icon the tray embeds."""
    cp = k.run_tool(["xdotool", "search", "--all", "--pid", str(pid), "--class", "kelvory"], check=False)
    icons = []
    for line in cp.stdout.split():
        wid = int(line)
        g = k.window_geometry(wid)
        if g.width <= 64 and g.height <= 64 and k.is_mapped(wid):
            icons.append(wid)
    return icons


class MainWindowTest(k.KelvoryTestCase):

    def test_shape_drag_tray_and_close(self):
        p = self.start()
        main = k.wait_window("Main", pid=p.pid)
        k.wait_until(lambda: tray_icons(p.pid), 10, "the tray icon")
        g = k.window_geometry(main)
        self.assertEqual((g.width, g.height), (472, 290))

        # The corners are cut away: what lies beneath shows, and the pointer reaches the window beneath.
        shot = k.screenshot(os.path.join(self.tmp, "main.png"))
        inside = pixel(shot, g.x + 236, g.y + 275)
        corner = pixel(shot, g.x + 1, g.y + 1)
        self.assertNotEqual(corner, (255, 0, 255), "no fuchsia on screen")
        self.assertNotEqual(corner, inside)
        self.assertGreater(sum(inside), 3 * 150, f"the panel is light: {inside}")
        root = int(re.search(r"Window id: (0x[0-9a-f]+)", k.run_tool(["xwininfo", "-root"]).stdout).group(1), 16)
        self.assertEqual(window_under_pointer(g.x + 1, g.y + 1), root)
        self.assertNotEqual(window_under_pointer(g.x + 236, g.y + 20), root)
        state = k.run_tool(["xprop", "-id", str(main), "_NET_WM_STATE"]).stdout
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", state)

        # Dragging by the background moves the window by the pointer's way.
        k.run_tool(["xdotool", "mousemove", str(g.x + 250), str(g.y + 20), "mousedown", "1"])
        for step in range(1, 11):
            k.run_tool(["xdotool", "mousemove", str(g.x + 250 + 12 * step), str(g.y + 20 + 6 * step)])
        k.run_tool(["xdotool", "mouseup", "1"])
        k.wait_until(lambda: k.window_geometry(main)[:2] == (g.x + 120, g.y + 60), 5, "the window to move")
        moved = k.window_geometry(main)

        # Minimise: the window vanishes; a double-click on the tray icon brings it back where it was.
        k.run_tool(["xdotool", "mousemove", str(moved.x + 438), str(moved.y + 17), "click", "1"])
        k.wait_until(lambda: not k.is_mapped(main), 5, "the window to vanish")
        icon = tray_icons(p.pid)[0]
        k.run_tool(["xdotool", "mousemove", "--window", str(icon), "8", "8", "click", "--repeat", "2",
                    "--delay", "80", "1"])
        k.wait_until(lambda: k.is_mapped(main), 5, "the window to come back")
        self.assertEqual(k.window_geometry(main)[:2], moved[:2])

        # The close button ends the program, and the tray icon goes with it.
        k.run_tool(["xdotool", "mousemove", str(moved.x + 455), str(moved.y + 17), "click", "1"])
        self.assertEqual(p.wait(10), 0, p.stderr_tail())
        self.assertEqual(k.run_tool(["xdotool", "search", "--pid", str(p.pid)], check=False).stdout.strip(), "")

    def test_the_wizard_drags_by_its_frame_has_no_taskbar_entry_and_closes_to_the_main_window_in_front(self):
        p = self.start()
        main = k.wait_window("Main", pid=p.pid)
        k.wait_until(lambda: tray_icons(p.pid), 10, "the tray icon")
        k.click(main, 39, 273)  # Add
        wizard = k.wait_window("Add Event", pid=p.pid)
        k.wait_until(lambda: "_NET_WM_STATE_SKIP_TASKBAR" in
                     k.run_tool(["xprop", "-id", str(wizard), "_NET_WM_STATE"]).stdout, 5,
                     "the wizard to leave the taskbar to the tray")

        def drag(x, y):
            g = k.window_geometry(wizard)
            k.run_tool(["xdotool", "mousemove", str(g.x + x), str(g.y + y), "mousedown", "1"])
            # Far enough that the magnet, 32 pixels, lets go of an edge the wizard may start at.
            for step in range(1, 6):
                k.run_tool(["xdotool", "mousemove", str(g.x + x + 18 * step), str(g.y + y + 12 * step)])
            k.run_tool(["xdotool", "mouseup", "1"])
            return g

        # The tabs stand on the left edge of the page control at (8, 24), 26 pixels each; the strip goes on below.
        before = drag(34, 24 + 26 * 4 + 40)
        k.wait_until(lambda: k.window_geometry(wizard)[:2] == (before.x + 90, before.y + 60), 5,
                     "a drag on the tab strip to move the wizard")
        k.click(wizard, 34, 24 + 26 * 1 + 13)  # "Step 2"
        before = drag(300, 240)  # below the notes, on the page itself
        drag(130, 235)  # on the page's foot note
        # A drag on the strip, handled after those two: the wizard ends one drag's way from where they left it.
        drag(34, 24 + 26 * 4 + 40)
        k.wait_until(lambda: k.window_geometry(wizard)[:2] == (before.x + 90, before.y + 60), 5,
                     "presses on Step 2 to leave the wizard where it was")

        # Another program's window covers the main window; closing the wizard brings the main window forward.
        other = subprocess.Popen(["xmessage", "-geometry", "600x400+0+0", "another program"],
                                 env=k.tool_env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            cover = k.wait_window("xmessage")  # it names no process of its own
            k.activate_window(cover)
            k.click(wizard, 452, 13)  # its close button
            k.wait_until(lambda: not k.is_mapped(wizard), 5, "the wizard to close")
            k.wait_until(lambda: k.active_window() == main, 5, "the main window to come to the front")
        finally:
            other.kill()
            other.wait()


if __name__ == "__main__":
    k.main()
