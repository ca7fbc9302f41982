#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: the program as keyboard and screen reader users meet it, on a real X server with the
accessibility bus: every control that can be focused or acted on has a name in the AT-SPI tree of each
window; the list's keys edit, refuse and delete (after a confirmation) through the real file; Escape closes the
wizard and the missed-events dialog; keys typed into a text field stay there; and every text keeps a contrast
of at least 4.5:1 under the default palette and a dark desktop palette (qt6ct, the Qt desktop's own way to
give one)."""

import os
import sys
import time

import kelvory_e2e as k

pyatspi = None  # imported once the stack's session bus is known: it finds the accessibility bus there

NOW = "2026-12-22 09:04:55"
PASSED = "12/21/2026"
LATER = "12/23/2026"
ACCESSIBLE = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "NO_AT_BRIDGE": None}
# Pictures, not texts: their contrast is no text contrast.
ICON_CELLS = {"Once", "Repeats", "Refused", "Not refused", "Einmal", "Wiederholt", "Abgelehnt", "Nicht abgelehnt"}
ICON_WIDTH = 24
TEXT_ROLES = {"label", "push button", "table column header", "table cell", "page tab", "notification"}
DARK_CONFIG = """[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
"""


def application(pid):
    """The program's accessible application on the accessibility bus."""
    def found():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:  # an application that left meanwhile
                continue
        return None
    return k.wait_until(found, 15, f"pid {pid} on the accessibility bus")


def window(app, title):
    def found():
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        return None
    return k.wait_until(found, 10, f"the accessible window {title!r}")


def showing(node):
    """The nodes under node that are on screen, node first."""
    out = []
    state = node.getState()
    if not state.contains(pyatspi.STATE_SHOWING):
        return out
    out.append(node)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            out += showing(child)
    return out


def actionable(node):
    if node.getState().contains(pyatspi.STATE_FOCUSABLE):
        return True
    try:
        return node.queryAction().nActions > 0
    except NotImplementedError:
        return False


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


# ---------------------------------------------------------------- contrast (WCAG 2)

LINEAR = [c / 255 / 12.92 if c / 255 <= 0.04045 else ((c / 255 + 0.055) / 1.055) ** 2.4 for c in range(256)]


def ratio(a, b):
    return (max(a, b) + 0.05) / (min(a, b) + 0.05)


class Screen:
    """One screenshot as raw RGB, read by region."""

    def __init__(self, path):
        k.run_tool(["import", "-window", "root", "-depth", "8", f"rgb:{path}"], timeout=20)
        out = k.run_tool(["xwininfo", "-root"]).stdout
        self.width = int(out.split("Width:")[1].split()[0])
        with open(path, "rb") as f:
            self.data = f.read()

    def luminances(self, x, y, w, h):
        out = []
        for row in range(y, y + h):
            at = 3 * (row * self.width + x)
            for px in range(w):
                r, g, b = self.data[at + 3 * px:at + 3 * px + 3]
                out.append(0.2126 * LINEAR[r] + 0.7152 * LINEAR[g] + 0.0722 * LINEAR[b])
        return sorted(out)

    def contrast(self, box):
        """The text's contrast in a region: its ground (the median) against its ink (the darkest or lightest
        few pixels, whichever lie farther). A border of two pixels is left out: frames and focus marks are no
        text."""
        x, y, w, h = box
        lum = self.luminances(x + 2, y + 2, w - 4, h - 4)
        ground = lum[len(lum) // 2]
        dark, light = lum[min(3, len(lum) - 1)], lum[max(0, len(lum) - 4)]
        return max(ratio(ground, dark), ratio(ground, light)), ground


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


class AccessTest(k.KelvoryTestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        global pyatspi
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = k.stack_env()["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["DISPLAY"] = k.stack_env()["DISPLAY"]
        import pyatspi as imported
        pyatspi = imported

    def row(self, subject, date, time="10:00 AM", **more):
        k.insert_row(self.workdir, SUBJECT=subject, COMPLETIONDATE=date, TIME=time, EVENT="Only Alarm",
                     COMPLETE="FALSE", **more)

    def start_accessible(self, locale="en_US.UTF-8", dark=False):
        env = dict(k.faketime_env(NOW), LC_ALL=locale, KELVORY_TRACE="1", **ACCESSIBLE)
        if dark:
            config = os.path.join(self.home, ".config", "qt6ct")
            os.makedirs(config, exist_ok=True)
            with open(os.path.join(config, "qt6ct.conf"), "w", encoding="utf-8") as f:
                f.write(DARK_CONFIG)
            env["QT_QPA_PLATFORMTHEME"] = "qt6ct"
        p = self.start(extra_env=env)
        return p, k.wait_main_window(p), application(p.pid)

    def nameless(self, win):
        return [f"{n.getRoleName()} at {extents(n)}" for n in showing(win) if actionable(n) and not n.name.strip()]

    def test_every_control_has_a_name(self):
        self.row("Tea", LATER)
        self.row("Missed", PASSED)
        self.row("Daily", PASSED, REPEAT="daily")  # moved on at start, told in the alert
        p, main, app = self.start_accessible()
        found, counted = {}, {}
        for title in ("Incomplete Work", "Kelvory alert", "Main"):
            win = window(app, title)
            found[title] = self.nameless(win)
            counted[title] = len([n for n in showing(win) if actionable(n)])
        self.assertEqual({title: [] for title in found}, found)
        self.assertTrue(all(n > 1 for n in counted.values()), counted)
        dialog = k.wait_window("Incomplete Work", pid=p.pid)
        k.press_key(dialog, "Escape")  # closes as its close button does
        k.wait_window_gone(dialog)
        # The list's header names its icon columns too.
        headers = [n.name for n in showing(window(app, "Main")) if n.getRoleName() == "table column header"]
        self.assertEqual(headers, ["Repeats", "Subject", "Event", "Time", "Date", "Refused"])

        k.press_key(main, "Insert")
        wizard = k.wait_window("Add Event", pid=p.pid)
        win = window(app, "Add Event")
        pages = {}
        for page in ("Step 1", "Step 2", "Quick"):
            pages[page] = self.nameless(win)
            k.press_key(wizard, "ctrl+Tab")
        self.assertEqual({page: [] for page in pages}, pages)

    def test_the_keyboard_alone_edits_refuses_and_deletes(self):
        for subject in ("First", "Second", "Third"):
            self.row(subject, LATER)
        p, main, app = self.start_accessible()
        subjects = lambda: [r["SUBJECT"] for r in k.read_table(self.workdir)]
        main_win = window(app, "Main")
        # The window's own controls (a focused list also has its current cell focused).
        focused = lambda: [n.name for n in main_win if n.getState().contains(pyatspi.STATE_FOCUSED)]

        # Tab goes from the list along the buttons that can act (Edit and Refuse wait for a row) and round.
        k.activate_window(main)
        k.wait_until(lambda: focused() == ["Events"], 5, "the list to have the focus")
        for name in ("Add", "Home page", "Minimise", "Close", "Events"):
            k.press_key(main, "Tab")
            k.wait_until(lambda: focused() == [name], 5, f"Tab to reach {name}")

        # The list has the focus at start. With no row selected, an arrow key selects the row the list stands on
        # (the first one, at start); the next one moves.
        k.press_key(main, "Down", "Down", "space")
        k.wait_until(lambda: [r["COMPLETE"] for r in k.read_table(self.workdir)] == ["FALSE", "TRUE", "FALSE"], 5,
                     "Space to refuse the second row")

        # Delete asks, naming the event; No keeps it, Yes deletes exactly that row from the file.
        k.press_key(main, "Down", "Down", "Delete")
        box = k.wait_window("Kelvory", pid=p.pid)
        texts = [n.name for n in showing(window(app, "Kelvory")) if n.getRoleName() == "label"]
        self.assertTrue(any('"Third"' in t for t in texts), texts)
        k.press_key(box, "Return")  # the default answer is No
        k.wait_window_gone(box)
        self.assertEqual(subjects(), ["First", "Second", "Third"])
        k.press_key(main, "Delete")
        box = k.wait_window("Kelvory", pid=p.pid)
        k.press_key(box, "alt+y")
        k.wait_until(lambda: subjects() == ["First", "Second"], 5, "Delete to remove the third row")

        # Return edits the selected row: the wizard opens on it, and its Finish saves the change.
        k.press_key(main, "Up", "Up", "Return")
        wizard = k.wait_window("Add Event", pid=p.pid)
        # Keys typed into a text field are text there, never a list shortcut.
        k.press_key(wizard, "ctrl+a")
        k.type_text(wizard, "First later ")
        k.press_key(wizard, "Delete", "Insert", "space")
        k.press_key(wizard, "ctrl+Tab", "ctrl+Tab")  # Step 2, then Finish (Quick is off for an edit)
        k.wait_window_gone(wizard)
        k.wait_until(lambda: subjects() == ["First later  ", "Second"], 5, "the edit to be saved")
        self.assertEqual(k.find_windows("Add Event", pid=p.pid), [])

        # Escape closes the wizard as its close button does: nothing is saved.
        k.press_key(k.wait_window("Main", pid=p.pid), "ctrl+n")
        wizard = k.wait_window("Add Event", pid=p.pid)
        k.type_text(wizard, "Never saved")
        k.press_key(wizard, "Tab")
        k.type_text(wizard, LATER)
        # In the date field the first Escape takes back what was typed there, the second closes.
        date = next(n for n in showing(window(app, "Add Event")) if n.getRoleName() == "text" and n.name == "Date")
        self.assertEqual(date.queryText().getText(0, -1), LATER)
        k.press_key(wizard, "Escape")
        k.wait_until(lambda: date.queryText().getText(0, -1) == "", 5, "Escape to take the typed date back")
        self.assertTrue(k.is_mapped(wizard))
        k.press_key(wizard, "Escape")
        k.wait_window_gone(wizard)
        k.wait_window("Main", pid=p.pid)
        self.assertEqual(subjects(), ["First later  ", "Second"])
        self.assertTrue(p.running(), p.stderr_tail())

    def measure(self, screen, win, skip=()):
        """[(what, contrast)] of the window's texts on screen; regions under another window are skipped."""
        out = []
        for n in showing(win)[1:]:  # the window itself is no text
            role = n.getRoleName()
            if role not in TEXT_ROLES or not n.name.strip() or not n.getState().contains(pyatspi.STATE_SENSITIVE):
                continue
            box = extents(n)
            if box[2] <= ICON_WIDTH and role == "push button" or min(box[2:]) < 8 or n.name in ICON_CELLS:
                continue  # a picture button, a picture cell or its header
            if any(overlaps(box, s) for s in skip):
                continue
            out.append((f"{role} {n.name!r} at {box}", screen.contrast(box)[0]))
        return out

    def test_texts_keep_their_contrast_under_a_light_and_a_dark_palette(self):
        for dark, locale in ((False, "en_US.UTF-8"), (True, "de_DE.UTF-8")):
            with self.subTest(dark=dark):
                self.workdir = k.fresh_workdir(self.tmp)
                passed, later = ("21.12.2026", "23.12.2026") if dark else (PASSED, LATER)
                minute = "10:00" if dark else "10:00 AM"
                self.row("Tea", later, minute)
                self.row("Declined", later, minute)
                k.sqlite(self.workdir, "UPDATE QRD SET COMPLETE='TRUE' WHERE SUBJECT='Declined';")
                self.row("Missed", passed, minute)
                self.row("Daily", passed, minute, REPEAT="daily")
                self.row("Weekly", passed, minute, REPEAT="weekly")  # two notices: the alert's "1 of 2"
                p, main, app = self.start_accessible(locale, dark)
                try:
                    alert_title = "Kelvory alert 1 of 2"  # the test environment keeps the texts English (LANGUAGE=en)
                    if os.environ.get("KELVORY_E2E_SHOTS"):
                        k.wait_window(alert_title, pid=p.pid)
                        k.screenshot(os.path.join(os.environ["KELVORY_E2E_SHOTS"],
                                                  f"start-{'dark-' if dark else 'default-'}{locale[:5]}.png"))
                    dialog_win, alert_win = window(app, "Incomplete Work"), window(app, alert_title)
                    shot = Screen(os.path.join(self.tmp, "shot.rgb"))
                    alert = extents(alert_win)
                    found = self.measure(shot, dialog_win) + self.measure(shot, alert_win)
                    self.assertTrue(any("label '1 " in what for what, _ in found), found)
                    dialog = k.wait_window("Incomplete Work", pid=p.pid)
                    k.click(dialog, 497 + 9, 4 + 9)  # its close button
                    k.wait_window_gone(dialog)
                    shot = Screen(os.path.join(self.tmp, "shot.rgb"))
                    found += self.measure(shot, window(app, "Main"), skip=[alert])
                    k.click(main, *k.MAIN_ADD)
                    k.wait_window("Add Event", pid=p.pid)
                    wizard = window(app, "Add Event")
                    shot = Screen(os.path.join(self.tmp, "shot.rgb"))
                    found += self.measure(shot, wizard, skip=[alert])
                    # The desktop palette reached the program: the subject field has its base colour.
                    field = min((n for n in showing(wizard) if n.getRoleName() == "text"), key=lambda n: extents(n)[1])
                    ground = shot.contrast(extents(field))[1]
                    self.assertLess(ground, 0.2) if dark else self.assertGreater(ground, 0.8)
                    # The refusal at the wizard's foot, and the calendar's weekday names and days.
                    k.press_key(k.wait_window("Add Event", pid=p.pid), "ctrl+Tab", "ctrl+Tab", "ctrl+Tab")
                    k.wait_until(lambda: [n for n in showing(wizard) if n.getRoleName() == "notification"],
                                           5, "the refusal")
                    shot = Screen(os.path.join(self.tmp, "shot.rgb"))
                    measured = self.measure(shot, wizard, skip=[alert])
                    self.assertTrue(any(what.startswith("notification") for what, _ in measured), measured)
                    found += measured
                    # The calendar pop-up is no window on the accessibility bus (Qt leaves pop-ups out); its
                    # colours are checked in the ui suite's ContrastTest.
                    if os.environ.get("KELVORY_E2E_SHOTS"):
                        opener = next(n for n in showing(wizard) if n.getRoleName() == "push button" and
                                      n.name in ("Open the calendar", "Kalender öffnen"))
                        opener.queryAction().doAction(0)
                        time.sleep(1)
                        k.screenshot(os.path.join(os.environ["KELVORY_E2E_SHOTS"],
                                                  f"calendar-{'dark-' if dark else 'default-'}{locale[:5]}.png"))
                finally:
                    p.kill()
                self.assertGreater(len(found), 15, found)
                lowest = min(found, key=lambda f: f[1])
                print(f"\n{'dark' if dark else 'default'} palette: {len(found)} texts, lowest {lowest[1]:.2f}:1 "
                      f"({lowest[0]})", file=sys.stderr)
                for what, c in found:
                    if what.startswith(("label '1 of 2'", "notification")):
                        print(f"  {what}: {c:.2f}:1", file=sys.stderr)
                low = [f"{what}: {c:.2f}" for what, c in found if c < 4.5]
                self.assertEqual(low, [], f"texts below 4.5:1 ({'dark' if dark else 'default'} palette)")


if __name__ == "__main__":
    k.main()
