#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: the alert and the keyboard focus on the real desktop (Xvfb, openbox, trayer, the accessibility
bus). The main window has the X input focus after start and after the wizard and the alert close; an alert that
appears takes none (WM_HINTS input True, user time 0) but F6 and the tray's Show alerts give it the focus, and
the keyboard alone answers it; its appearance and the wizard's refusal reach a listener of the test's own on the
accessibility bus as a screen reader hears them; a key in the list acts only on the highlighted row."""

import json
import os
import subprocess
import sys
import time

import kelvory_e2e as k

NOW = "2026-12-22 09:04:55"
ACCESSIBLE = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "NO_AT_BRIDGE": None}
HERE = os.path.dirname(os.path.abspath(__file__))
REFUSAL = "If you want to finish wizard, you should fill Step-1."


class Listener:
    """atspi_events.py on the stack's buses: the events of one process, as they come."""

    def __init__(self, pid, seconds, *types):
        env = dict(os.environ, **{key: k.stack_env()[key] for key in ("DBUS_SESSION_BUS_ADDRESS", "DISPLAY")})
        self.proc = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "atspi_events.py"), str(pid),
                                      str(seconds), *types], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     env=env, text=True, bufsize=1)
        os.set_blocking(self.proc.stdout.fileno(), False)
        self.lines = []
        k.wait_until(lambda: self._read() or "ready" in self.lines, 10, "the listener to listen")

    def _read(self):
        while True:
            line = self.proc.stdout.readline()
            if not line:
                return False
            line = line.strip()
            self.lines.append(line if line == "ready" else json.loads(line))

    def events(self):
        self._read()
        return [e for e in self.lines if isinstance(e, dict)]

    def wait(self, predicate, timeout, what):
        return k.wait_until(lambda: next((e for e in self.events() if predicate(e)), None), timeout, what)

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.wait()
        self.proc.stdout.close()


def key(*keys):
    """Types keys where the X focus is, without activating any window first."""
    k.run_tool(["xdotool", "key", *keys])


def wm_hints_input(wid):
    out = k.run_tool(["xprop", "-id", str(wid), "WM_HINTS", "_NET_WM_USER_TIME"]).stdout
    return "accepts input or input focus: True" in out, out


class AlertAccessTest(k.KelvoryTestCase):

    def start_accessible(self, locale="en_US.UTF-8"):
        p = self.start(extra_env=dict(k.faketime_env(NOW), LC_ALL=locale, KELVORY_TRACE="1", **ACCESSIBLE))
        return p, k.wait_main_window(p)

    def focus_is(self, wid, what):
        k.wait_until(lambda: k.input_focus() == wid, 5,
                     f"{what} to hold the input focus (it is 0x{k.input_focus() or 0:x})")

    def focus_stays(self, wid, what, seconds=1.0):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.assertEqual(k.input_focus(), wid, what)
            time.sleep(0.1)

    def shot(self, name):
        folder = os.environ.get("KELVORY_E2E_SHOTS")
        if folder:
            k.screenshot(os.path.join(folder, name))

    def test_the_alert_is_reached_and_answered_by_keyboard_alone_and_announced(self):
        for subject in ("Tea", "Call the plumber"):
            k.insert_row(self.workdir, SUBJECT=subject, COMPLETIONDATE="12/22/2026", TIME="09:05 AM",
                         EVENT="Only Alarm", COMPLETE="FALSE", NOTES="Ask for the price first.")
        p, main = self.start_accessible()
        listener = Listener(p.pid, 120, "object:state-changed:showing", "window:activate")
        self.addCleanup(listener.stop)
        # The main window has the keyboard after start, without a click.
        self.focus_is(main, "the main window after start")

        alert = k.wait_window("Kelvory alert 1 of 2", pid=p.pid, timeout=20)
        accepts, hints = wm_hints_input(alert)
        self.assertTrue(accepts, hints)
        self.assertIn("_NET_WM_USER_TIME(CARDINAL) = 0", hints)
        # Its appearance takes no focus, and is announced: a notification that carries its text.
        self.focus_stays(main, "the input focus after the alert appeared")
        told = listener.wait(lambda e: e.get("role") == "notification" and e["detail1"] == 1 and
                             e["type"].startswith("object:state-changed:showing"), 10, "the alert's announcement")
        self.assertIn("Subject: Tea Event: Only Alarm Time: 09:05 AM,12/22/2026", told["description"])
        self.assertIn("Ask for the price first.", told["description"])
        self.assertTrue(any("Subject: Tea" in n for n in told["under"]), told)
        self.shot("alert-en_US.png")

        # F6 in the main window: the alert has the keyboard, on Snooze.
        key("F6")
        self.focus_is(alert, "the alert after F6")
        self.shot("alert-focused-en_US.png")
        key("Return")  # Snooze 5 minutes
        k.wait_until(lambda: [(r["SUBJECT"], r["TIME"]) for r in k.read_table(self.workdir)] ==
                     [("Tea", "09:10 AM")], 10, "Return to snooze the first message")
        # The second message is shown, the keyboard still in the alert; Escape closes it and the main window
        # has the keyboard again.
        k.wait_window("Kelvory alert", pid=p.pid)
        self.focus_is(alert, "the alert after a snooze left a message")
        key("Escape")
        k.wait_window_gone(alert)
        self.focus_is(main, "the main window after the alert closed")

        # The tray's Show alerts opens the closed alert with the keyboard in it; Right, Space deletes.
        icon = k.wait_until(lambda: k.tray_icons(p.pid), 10, "the tray icon")[0]
        for _ in range(3):
            k.run_tool(["xdotool", "mousemove", "--window", str(icon), "8", "8", "click", "3"])
            try:
                popup = k.wait_until(lambda: k.menu_popup(p.pid), 2, "the tray menu")
                break
            except AssertionError:
                continue
        else:
            self.fail("no tray menu after three right clicks")
        self.shot("tray-menu-en_US.png")
        key("Down", "Down", "Return")  # Show, Show alerts
        k.wait_until(lambda: not k.is_mapped(popup), 5, "the menu to close")
        alert = k.wait_window("Kelvory alert", pid=p.pid)
        self.focus_is(alert, "the alert after Show alerts")
        key("Right", "space")
        k.wait_window_gone(alert)
        self.assertEqual([r["SUBJECT"] for r in k.read_table(self.workdir)], ["Tea"])
        self.focus_is(main, "the main window after the last message was deleted")
        self.assertTrue(p.running(), p.stderr_tail())

    def test_the_wizards_refusal_is_announced_and_the_main_window_gets_the_keyboard_back(self):
        p, main = self.start_accessible()
        listener = Listener(p.pid, 60, "object:state-changed:showing")
        self.addCleanup(listener.stop)
        self.focus_is(main, "the main window after start")
        key("Insert")
        wizard = k.wait_window("Add Event", pid=p.pid)
        self.focus_is(wizard, "the wizard")
        key("ctrl+Tab", "ctrl+Tab", "ctrl+Tab")  # to Finish with Step 1 empty
        told = listener.wait(lambda e: e.get("role") == "notification" and e["detail1"] == 1, 10,
                             "the refusal's announcement")
        self.assertEqual(told["name"], REFUSAL)
        self.shot("wizard-refusal-en_US.png")
        key("Escape")
        k.wait_window_gone(wizard)
        self.focus_is(main, "the main window after the wizard closed")

    def test_a_key_acts_only_on_the_highlighted_row(self):
        for subject in ("First", "Second"):
            k.insert_row(self.workdir, SUBJECT=subject, COMPLETIONDATE="12/23/2026", TIME="10:00 AM",
                         EVENT="Only Alarm", COMPLETE="FALSE")
        p, main = self.start_accessible()
        complete = lambda: [r["COMPLETE"] for r in k.read_table(self.workdir)]
        self.focus_is(main, "the main window after start")
        # Nothing is highlighted at start: Space highlights the row the list stands on and refuses nothing.
        key("space")
        time.sleep(0.5)
        self.assertEqual(complete(), ["FALSE", "FALSE"])
        key("space")
        k.wait_until(lambda: complete() == ["TRUE", "FALSE"], 5, "the second Space to refuse the highlighted row")
        # After a refusal nothing is highlighted again: Return highlights, the next Return edits.
        key("Return")
        time.sleep(0.5)
        self.assertEqual(k.find_windows("Add Event", pid=p.pid), [])
        key("Return")
        wizard = k.wait_window("Add Event", pid=p.pid)
        key("Escape")
        k.wait_window_gone(wizard)
        self.focus_is(main, "the main window after the wizard closed")
        # Edit left nothing highlighted: Space highlights the edited row first, then unrefuses it.
        key("space")
        time.sleep(0.5)
        self.assertEqual(complete(), ["TRUE", "FALSE"])
        key("space")
        k.wait_until(lambda: complete() == ["FALSE", "FALSE"], 5, "Space to unrefuse the row highlighted")


if __name__ == "__main__":
    k.main()
