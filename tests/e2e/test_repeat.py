#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: repeating events and snooze on the real program under a faked clock. A daily row fires at its
minute and stands at the next day's afterwards, once, also across a restart within that minute; a weekly row
found after two weeks away moves on to its next occurrence and the alert tells the missed ones without running
the action; the alert's snooze writes a once-row five minutes on, which fires then; a file made before REPEAT
fires and deletes its rows as before and stays without the column."""

import os
import re
import stat
import textwrap

import kelvory_e2e as k

DAY = "22.12.2026"
NEXT_DAY = "23.12.2026"
MINUTE = "09:05"

# The alert is 300 px wide with its caption buttons at the right, 16 px each with 1 px between them, from the
# close button inwards: close, delete, snooze.
SNOOZE_BUTTON = (300 - 2 - 3 * 16 - 2 + 8, 9)


def traced(p, event):
    return len(re.findall(rf"^kelvory-trace {event} ", p.stderr_text(), re.M))


def has_repeat_column(workdir):
    out = k.sqlite(workdir, "SELECT count(*) FROM pragma_table_info('QRD') WHERE name = 'REPEAT';")
    return out.strip() == "1"


class RepeatTest(k.KelvoryTestCase):

    def counter(self, name):
        """A program that adds a line to a file each time it runs; returns (command line, file)."""
        marker = os.path.join(self.tmp, name)
        script = os.path.join(self.tmp, name + ".sh")
        with open(script, "w") as f:
            f.write("#!/bin/sh\n" + textwrap.dedent('echo ran >> "$1"\n'))
        os.chmod(script, os.stat(script).st_mode | stat.S_IXUSR)
        return f"{script} {marker}", marker

    def runs(self, marker):
        if not os.path.exists(marker):
            return 0
        with open(marker) as f:
            return len(f.read().splitlines())

    def start_at(self, moment, **more):
        env = dict(k.faketime_env(moment), LC_ALL="de_DE.UTF-8", KELVORY_TRACE="1", **more)
        p = self.start(extra_env=env)
        k.wait_window("Main", pid=p.pid, timeout=10)
        return p

    def test_a_daily_row_fires_and_stands_at_tomorrow_once_also_across_a_restart(self):
        command, marker = self.counter("daily-ran")
        k.insert_row(self.workdir, SUBJECT="stand-up", COMPLETIONDATE=DAY, TIME=MINUTE, EVENT="Run Program",
                     EVENTPATH=command, REPEAT="daily")
        p = self.start_at("2026-12-22 09:04:55")
        k.wait_window("Kelvory alert", pid=p.pid, timeout=15)
        k.wait_until(lambda: self.runs(marker) == 1, 5, "the action to run")
        rows = k.read_table(self.workdir)
        self.assertEqual([(r["SUBJECT"], r["COMPLETIONDATE"], r["TIME"], r["REPEAT"]) for r in rows],
                         [("stand-up", NEXT_DAY, MINUTE, "daily")])
        # The rest of the minute fires nothing again.
        k.wait_until(lambda: traced(p, "missed-check") == 1, 10, "the start-up check")
        self.assertEqual(traced(p, "alert-shown"), 1)
        self.assertEqual(p.terminate(), 0, p.stderr_tail())

        # Started again within the same minute: the row stands at tomorrow and is neither fired nor missed.
        again = self.start_at("2026-12-22 09:05:30")
        k.wait_until(lambda: traced(again, "missed-check") == 1, 10, "the start-up check")
        k.wait_until(lambda: traced(again, "minute-changed") >= 1, 5, "the first minute")
        self.assertEqual(traced(again, "alert-shown"), 0)
        self.assertEqual(k.find_windows("Kelvory alert", pid=again.pid), [])
        self.assertEqual(k.find_windows("Incomplete Work", pid=again.pid), [])
        self.assertEqual(self.runs(marker), 1, "fired once")
        self.assertEqual([(r["COMPLETIONDATE"], r["TIME"]) for r in k.read_table(self.workdir)], [(NEXT_DAY, MINUTE)])
        self.assertTrue(again.running(), again.stderr_tail())

    def test_a_weekly_row_after_two_weeks_moves_on_and_the_alert_tells_without_the_action(self):
        command, marker = self.counter("weekly-ran")
        k.insert_row(self.workdir, SUBJECT="backup", COMPLETIONDATE="08.12.2026", TIME=MINUTE, EVENT="Run Program",
                     EVENTPATH=command, REPEAT="weekly")
        k.insert_row(self.workdir, SUBJECT="next week", COMPLETIONDATE="29.12.2026", TIME="08:00",
                     EVENT="Only Alarm", REPEAT="weekly")
        p = self.start_at("2026-12-22 10:00:00")
        alert = k.wait_window("Kelvory alert", pid=p.pid, timeout=10)
        self.assertEqual(traced(p, "missed-check"), 1)
        rows = k.read_table(self.workdir)
        self.assertEqual([(r["SUBJECT"], r["COMPLETIONDATE"], r["TIME"], r["REPEAT"]) for r in rows],
                         [("backup", "29.12.2026", MINUTE, "weekly"), ("next week", "29.12.2026", "08:00", "weekly")])
        self.assertEqual(k.find_windows("Incomplete Work", pid=p.pid), [], "a series is never offered for deletion")
        self.assertNotEqual(k.input_focus(), alert, "the alert takes no focus")
        # Told, not fired: no action, and no dispatch run showed the alert.
        self.assertEqual(self.runs(marker), 0, "a missed occurrence runs no action")
        self.assertEqual(traced(p, "alert-shown"), 0)
        self.assertTrue(p.running(), p.stderr_tail())

    def test_snooze_from_the_alert_writes_a_once_row_five_minutes_on_which_fires_then(self):
        command, marker = self.counter("snoozed-ran")
        k.insert_row(self.workdir, SUBJECT="tea", COMPLETIONDATE=DAY, TIME=MINUTE, EVENT="Run Program",
                     EVENTPATH=command, PRIORITY="3", NOTES="green")
        clock = k.MovableClock(self.tmp, "2026-12-22 09:04:55")
        env = dict(clock.env, LC_ALL="de_DE.UTF-8", KELVORY_TRACE="1")
        p = self.start(extra_env=env)
        k.wait_window("Main", pid=p.pid, timeout=10)
        alert = k.wait_window("Kelvory alert", pid=p.pid, timeout=15)
        k.wait_until(lambda: k.read_table(self.workdir) == [], 5, "the once-row to be deleted")
        self.assertEqual(self.runs(marker), 1)

        # The alert never takes the focus, so the click goes straight to its button.
        k.run_tool(["xdotool", "mousemove", "--window", str(alert), str(SNOOZE_BUTTON[0]), str(SNOOZE_BUTTON[1]),
                    "click", "1"])
        k.wait_until(lambda: traced(p, "snoozed") == 1, 5, "the snooze")
        rows = k.read_table(self.workdir)
        self.assertEqual([(r["SUBJECT"], r["COMPLETIONDATE"], r["TIME"], r["EVENT"], r["EVENTPATH"], r["PRIORITY"],
                           r["NOTES"], r["REPEAT"] or "") for r in rows],
                         [("tea", DAY, "09:10", "Run Program", command, "3", "green", "")])
        k.wait_window_gone(alert, timeout=5)

        # Five minutes on, in one step of the clock; the snoozed row fires at its minute, once.
        clock.set("2026-12-22 09:09:52")
        k.wait_window("Kelvory alert", pid=p.pid, timeout=20)
        k.wait_until(lambda: k.read_table(self.workdir) == [], 5, "the snoozed row to fire and be deleted")
        k.wait_until(lambda: self.runs(marker) == 2, 5, "its action to run again")
        self.assertEqual(traced(p, "alert-shown"), 2)
        self.assertTrue(p.running(), p.stderr_tail())

    def test_a_file_without_repeat_fires_once_rows_and_deletes_them_as_before(self):
        k.sqlite(self.workdir, "ALTER TABLE QRD DROP COLUMN REPEAT;")
        self.assertFalse(has_repeat_column(self.workdir))
        k.insert_row(self.workdir, SUBJECT="old file", COMPLETIONDATE=DAY, TIME=MINUTE, EVENT="Only Alarm")
        k.insert_row(self.workdir, SUBJECT="tomorrow", COMPLETIONDATE=NEXT_DAY, TIME=MINUTE, EVENT="Only Alarm")
        p = self.start_at("2026-12-22 09:04:55")
        k.wait_window("Kelvory alert", pid=p.pid, timeout=15)
        k.wait_until(lambda: [r["SUBJECT"] for r in k.read_table(self.workdir)] == ["tomorrow"], 5,
                     "the due row to be deleted")
        self.assertFalse(has_repeat_column(self.workdir), "the file stays as it was")
        self.assertEqual(k.find_windows("Incomplete Work", pid=p.pid), [])
        self.assertTrue(p.running(), p.stderr_tail())


if __name__ == "__main__":
    k.main()
