#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: a warning before an event on the real program. At the warning's minute the alert window and a
notification say "in 15 minutes: Dentist at 09:05" with the sound and without the action; at the event's minute
it fires as every event does: two alerts, one action. A warning whose minute passed while the program was not
running comes at the start while the event is still ahead, once, and not again after a restart."""

import os
import re
import stat

import kelvory_e2e as k
from test_desktop import BusMonitor, write_settings

DAY = "22.12.2026"


def traced(p, event):
    return len(re.findall(rf"^kelvory-trace {event}\b", p.stderr_text(), re.M))


class WarningTest(k.KelvoryTestCase):

    def setUp(self):
        super().setUp()
        k.run_tool(["dunstctl", "close-all"])
        k.run_tool(["dunstctl", "history-clear"], check=False)
        self.monitor = BusMonitor(os.path.join(self.tmp, "bus.log"))
        self.addCleanup(self.monitor.stop)

    def counter(self):
        marker = os.path.join(self.tmp, "ran")
        script = os.path.join(self.tmp, "count.sh")
        with open(script, "w") as f:
            f.write(f'#!/bin/sh\necho ran >> "{marker}"\n')
        os.chmod(script, os.stat(script).st_mode | stat.S_IXUSR)
        return script, marker

    def runs(self, marker):
        if not os.path.exists(marker):
            return 0
        with open(marker) as f:
            return len(f.read().splitlines())

    def bodies(self):
        return [re.findall(r'^\s*string "(.*)"$', call, re.M) for call in self.monitor.calls("Notify")]

    def test_two_alerts_one_action(self):
        for locale, language, main, alert, date, minute, warning in (
                ("de_DE.UTF-8", "de", "Hauptfenster", "Kelvory-Erinnerung", DAY, "09:05",
                 "in 15 Minuten: Dentist um 09:05"),
                ("en_US.UTF-8", "en", "Main", "Kelvory alert", "12/22/2026", "09:05 AM",
                 "in 15 minutes: Dentist at 09:05 AM")):
            with self.subTest(locale=locale):
                self.kill_all()  # a failed subtest leaves its copy running
                workdir = self.new_workdir()
                command, marker = self.counter()
                if os.path.exists(marker):
                    os.remove(marker)
                k.insert_row(workdir, SUBJECT="Dentist", COMPLETIONDATE=date, TIME=minute, EVENT="Run Program",
                             EVENTPATH=command, ADVANCE="15")
                write_settings(self.home, "both")
                calls_before = len(self.monitor.calls("Notify"))
                clock = k.MovableClock(self.tmp, "2026-12-22 08:49:57")
                p = self.start(workdir=workdir, extra_env=dict(clock.env, LC_ALL=locale, LANGUAGE=language,
                                                               KELVORY_TRACE="1"))
                k.wait_window(main, pid=p.pid, timeout=10)

                # The warning: the alert window and a notification with its text, the sound, no action.
                k.wait_window(alert, pid=p.pid, timeout=15)
                k.wait_until(lambda: traced(p, "warning-given") == 1, 10, "the warning")
                k.wait_until(lambda: traced(p, "sound-started") == 1, 5, "the warning's sound")
                k.wait_until(lambda: len(self.monitor.calls("Notify")) == calls_before + 1, 10,
                             "the warning's notification")
                note = self.bodies()[calls_before]
                self.assertEqual(note[3], warning)
                self.assertNotIn("snooze", note, "a warning has nothing to put off")
                if os.environ.get("KELVORY_E2E_SHOTS"):
                    k.screenshot(os.path.join(os.environ["KELVORY_E2E_SHOTS"], f"warning-{locale[:5]}.png"))
                k.screenshot(os.path.join(self.tmp, f"warning-{locale[:5]}.png"))
                self.assertEqual(self.runs(marker), 0)
                self.assertEqual([r["SUBJECT"] for r in k.read_table(workdir)], ["Dentist"])

                # The event's own minute: it fires as any event does.
                clock.set("2026-12-22 09:04:57")
                k.wait_until(lambda: self.runs(marker) == 1, 15, "the event's action")
                k.wait_until(lambda: len(self.monitor.calls("Notify")) == calls_before + 2, 10,
                             "the event's notification")
                alarm = self.bodies()[calls_before + 1]
                self.assertIn("Dentist", alarm[3])
                self.assertIn("snooze", alarm)
                k.wait_until(lambda: traced(p, "sound-started") == 2, 5, "the event's sound")
                self.assertEqual(k.read_table(workdir), [])
                clock.set("2026-12-22 09:06:30")
                k.wait_until(lambda: traced(p, "minute-changed") >= 3, 10, "a later minute")
                self.assertEqual(self.runs(marker), 1)
                self.assertEqual(traced(p, "warning-given"), 1)
                self.assertEqual(p.terminate(), 0, p.stderr_tail())

    def test_a_warning_passed_unseen_comes_at_the_start_once(self):
        k.insert_row(self.workdir, SUBJECT="Dentist", COMPLETIONDATE=DAY, TIME="09:05", EVENT="Only Alarm",
                     ADVANCE="15")
        write_settings(self.home, "window")
        env = dict(k.faketime_env("2026-12-22 08:55:30"), LC_ALL="de_DE.UTF-8", KELVORY_TRACE="1")
        p = self.start(extra_env=env)
        k.wait_window("Main", pid=p.pid, timeout=10)
        k.wait_window("Kelvory alert", pid=p.pid, timeout=15)
        k.wait_until(lambda: traced(p, "warning-given") == 1, 10, "the warning at the start")
        k.wait_until(lambda: traced(p, "missed-check") == 1, 10, "the start-up check")
        # Not a missed event: the event is still ahead.
        self.assertEqual(k.find_windows("Incomplete Work", pid=p.pid), [])
        self.assertEqual(p.terminate(), 0, p.stderr_tail())
        self.assertTrue(os.path.exists(os.path.join(self.workdir, "qrd.mdb.warned")))

        # A restart before the event: the warning was given.
        again = self.start(extra_env=dict(k.faketime_env("2026-12-22 08:57:30"), LC_ALL="de_DE.UTF-8",
                                          KELVORY_TRACE="1"))
        k.wait_window("Main", pid=again.pid, timeout=10)
        k.wait_until(lambda: traced(again, "missed-check") == 1, 10, "the start-up check")
        k.wait_until(lambda: traced(again, "minute-changed") >= 1, 5, "the first minute")
        self.assertEqual(traced(again, "warning-given"), 0)
        self.assertEqual(k.find_windows("Kelvory alert", pid=again.pid), [])
        self.assertEqual(again.terminate(), 0, again.stderr_tail())


if __name__ == "__main__":
    k.main()
