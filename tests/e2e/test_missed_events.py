#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: the missed-events check and its dialog on a real X server: shown about two seconds after start
for an event that passed unseen, "Show" marks, "Delete all" deletes the marked events only and closes it; a
jump of the clock by an hour shows it again for an event of the skipped hour."""

import os
import re

import kelvory_e2e as k

YESTERDAY = "21.12.2026"
TODAY = "22.12.2026"
TOMORROW = "23.12.2026"


def screen_size():
    out = k.run_tool(["xwininfo", "-root"]).stdout
    return (int(re.search(r"Width:\s*(\d+)", out).group(1)), int(re.search(r"Height:\s*(\d+)", out).group(1)))


def traced(p, event):
    return len(re.findall(rf"^kelvory-trace {event} ", p.stderr_text(), re.M))


class MissedEventsTest(k.KelvoryTestCase):

    def row(self, subject, date, time):
        k.insert_row(self.workdir, SUBJECT=subject, COMPLETIONDATE=date, TIME=time, EVENT="Only Alarm",
                     EVENTPATH="", COMPLETE="")

    def dialog_of(self, p):
        return k.wait_window("Incomplete Work", pid=p.pid, timeout=10)

    def test_rows_that_do_not_read_are_passed_over_in_two_locales(self):
        # Another program wrote dates in other formats before, between and after the passed rows.
        for locale, passed, later, minute in (("de_DE.UTF-8", YESTERDAY, TOMORROW, "10:00"),
                                              ("en_US.UTF-8", "12/21/2026", "12/23/2026", "10:00 AM")):
            with self.subTest(locale):
                self.workdir = k.fresh_workdir(self.tmp)
                self.row("iso", "2026-12-20", minute)
                self.row("passed", passed, minute)
                self.row("no date", "", minute)
                self.row("passed too", passed, minute)
                self.row("later", later, minute)
                env = dict(k.faketime_env("2026-12-22 09:04:55"), LC_ALL=locale, KELVORY_TRACE="1")
                p = self.start(extra_env=env)
                k.wait_window("Main", pid=p.pid)
                dialog = self.dialog_of(p)
                k.click(dialog, 22 + 21, k.dialog_buttons_y(dialog) + 8)  # "Show"
                k.wait_until(lambda: [r["COMPLETE"] for r in k.read_table(self.workdir)] ==
                             ["", "TRUE", "", "TRUE", ""], 5, "every readable passed row to be marked")
                k.click(dialog, 72 + 28, k.dialog_buttons_y(dialog) + 8)  # "Delete all"
                k.wait_until(lambda: [r["SUBJECT"] for r in k.read_table(self.workdir)] ==
                             ["iso", "no date", "later"], 5, "the marked rows to be deleted")
                self.assertEqual(len(re.findall(r"is not a valid date", p.stderr_text())), 2, p.stderr_text())
                p.kill()

    def test_yesterdays_event_is_shown_marked_and_deleted(self):
        self.row("yesterday", YESTERDAY, "10:00")
        self.row("tomorrow, earlier in the day", TOMORROW, "08:00")
        env = dict(k.faketime_env("2026-12-22 09:04:55"), LC_ALL="de_DE.UTF-8", KELVORY_TRACE="1")
        p = self.start(extra_env=env)
        k.wait_window("Main", pid=p.pid)
        dialog = self.dialog_of(p)
        self.assertEqual(traced(p, "missed-check"), 1, "shown by the check two seconds after start")

        g = k.window_geometry(dialog)
        # The described 518 x 69, taller where the question takes more lines in the fonts at hand.
        self.assertEqual(g.width, 518)
        self.assertGreaterEqual(g.height, 69)
        width, height = screen_size()
        self.assertLessEqual(abs(g.x + g.width // 2 - width // 2), 1, g)
        self.assertLessEqual(abs(g.y + g.height // 2 - height // 2), 1, g)
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", k.run_tool(["xprop", "-id", str(dialog), "_NET_WM_STATE"]).stdout)

        k.click(dialog, 22 + 21, k.dialog_buttons_y(dialog) + 8)  # "Show"
        k.wait_until(lambda: [r["COMPLETE"] for r in k.read_table(self.workdir)] == ["TRUE", ""], 5,
                     "the missed event to be marked")
        k.click(dialog, 72 + 28, k.dialog_buttons_y(dialog) + 8)  # "Delete all"
        k.wait_until(lambda: [r["SUBJECT"] for r in k.read_table(self.workdir)] == ["tomorrow, earlier in the day"],
                     5, "the marked event to be deleted")
        k.wait_until(lambda: not k.is_mapped(dialog), 5, "the dialog to close")
        self.assertTrue(p.running(), p.stderr_tail())

    def test_a_clock_jump_of_an_hour_shows_the_events_of_the_skipped_hour(self):
        self.row("in the skipped hour", TODAY, "09:40")
        self.row("tomorrow", TOMORROW, "10:00")
        clock = k.MovableClock(self.tmp, "2026-12-22 09:04:55")
        env = dict(clock.env, LC_ALL="de_DE.UTF-8", KELVORY_TRACE="1")
        p = self.start(extra_env=env)
        k.wait_window("Main", pid=p.pid)
        k.wait_until(lambda: traced(p, "missed-check") == 1, 10, "the start-up check")
        self.assertEqual(k.find_windows("Incomplete Work", pid=p.pid), [], "nothing was missed yet")

        clock.set("2026-12-22 10:05:10")
        dialog = self.dialog_of(p)
        self.assertEqual(traced(p, "missed-check"), 2)
        k.click(dialog, 22 + 21, k.dialog_buttons_y(dialog) + 8)  # "Show"
        k.wait_until(lambda: [r["COMPLETE"] for r in k.read_table(self.workdir)] == ["TRUE", ""], 5,
                     "the event of the skipped hour to be marked")
        self.assertEqual(len(k.read_table(self.workdir)), 2, "nothing fired late after a long gap")
        self.assertTrue(p.running(), p.stderr_tail())


if __name__ == "__main__":
    k.main()
