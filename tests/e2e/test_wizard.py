#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: a person enters events with the wizard, by mouse and keyboard, and
they fire at their minute."""

import os
import stat
import time

import kelvory_e2e as k

DAY = "22.12.2026"


class WizardTest(k.KelvoryTestCase):

    def test_an_event_and_a_quick_alarm_entered_in_the_wizard_fire(self):
        marker = os.path.join(self.tmp, "ran")
        runner = os.path.join(self.tmp, "touch.sh")
        with open(runner, "w") as f:
            f.write(f"#!/bin/sh\ntouch {marker}\n")
        os.chmod(runner, os.stat(runner).st_mode | stat.S_IXUSR)

        env = dict(k.faketime_env("2026-12-22 09:04:20"), LC_ALL="de_DE.UTF-8", KELVORY_TRACE="1")
        p = self.start(extra_env=env)
        main = k.wait_main_window(p)

        # Add, a subject, a day from the calendar, 09:05 on the clock face, "Run Program" and its path.
        k.click(main, *k.MAIN_ADD)
        wizard = k.wait_window("Add Event", pid=p.pid, timeout=10)
        k.click(wizard, *k.WIZARD_SUBJECT)
        k.type_text(wizard, "Wizard event")
        k.press_key(wizard, "Tab", "F4")  # the date field drops its calendar, which opens on today
        k.press_key(wizard, "Return")
        k.press_key(wizard, "Tab", "Tab", "Up")  # past the spin edit to the clock face: one minute on
        k.press_key(wizard, "Tab")
        k.type_text(wizard, "Run Program")
        k.press_key(wizard, "Tab")
        k.type_text(wizard, runner)
        k.wizard_tab(wizard, k.WIZARD_FINISH)
        k.wait_until(lambda: [r["SUBJECT"] for r in k.read_table(self.workdir)] == ["Wizard event"],
                     5, "the wizard to save the row")
        row = k.read_table(self.workdir)[0]
        self.assertEqual((row["COMPLETIONDATE"], row["TIME"], row["EVENT"], row["EVENTPATH"]),
                         (DAY, "09:05", "Run Program", runner))
        k.wait_until(lambda: not k.is_mapped(wizard), 5, "the wizard to close")

        k.wait_until(lambda: os.path.exists(marker), 60, "the event to run its program at 09:05")
        k.wait_until(lambda: k.read_table(self.workdir) == [], 5, "the fired row to be deleted")

        # A quick alarm: the Quick clock starts at the current minute, 09:05; one minute on, then "Done".
        k.click(main, *k.MAIN_ADD)
        wizard = k.wait_window("Add Event", pid=p.pid, timeout=10)
        k.wizard_tab(wizard, 2)
        k.click(wizard, 150, 47)  # the Quick date field
        k.press_key(wizard, "Tab", "Tab", "Up", "Tab", "Return")
        k.wait_until(lambda: len(k.read_table(self.workdir)) == 1, 5, "the quick alarm to be saved")
        row = k.read_table(self.workdir)[0]
        self.assertEqual((row["COMPLETIONDATE"], row["TIME"]), (DAY, "09:06"))
        self.assertTrue(row["SUBJECT"].startswith(f"Quick - {DAY},09:0"), row["SUBJECT"])
        k.wait_until(lambda: k.read_table(self.workdir) == [], 75, "the quick alarm to fire at 09:06")
        self.assertTrue(p.running(), p.stderr_tail())

    def add_at_the_shown_day(self, p, main, face_keys):
        """Add, a subject, today typed as the date, the clock face moved by these keys, "Only Alarm", Finish."""
        k.click(main, *k.MAIN_ADD)
        wizard = k.wait_window("Add Event", pid=p.pid, timeout=10)
        k.click(wizard, 200, 47)
        k.type_text(wizard, "As shown")
        k.press_key(wizard, "Tab")
        k.type_text(wizard, DAY)
        k.press_key(wizard, "Tab", "Tab", *face_keys)  # past the time field to the clock face
        k.press_key(wizard, "Tab")
        k.type_text(wizard, "Only Alarm")
        k.wizard_tab(wizard, 3)  # "Finish"
        return wizard

    # Each case starts its own program at the beginning of the fake minute 09:04, so the minute shown when
    # the wizard opens is still the current one at Finish, also on a slow machine.
    def start_at_09_04(self):
        env = dict(k.faketime_env("2026-12-22 09:04:02"), LC_ALL="de_DE.UTF-8", KELVORY_TRACE="1")
        p = self.start(extra_env=env)
        return p, k.wait_main_window(p)

    def test_a_passed_moment_is_not_saved(self):
        p, main = self.start_at_09_04()
        wizard = self.add_at_the_shown_day(p, main, ["Down", "Down"])  # two minutes back: passed
        k.wizard_tab(wizard, 0)
        self.assertEqual(k.read_table(self.workdir), [], "a passed moment is not saved")
        self.assertTrue(k.is_mapped(wizard))
        k.close_window(wizard)
        k.wait_until(lambda: not k.is_mapped(wizard), 5, "the wizard to close")

    def test_the_time_shown_is_saved(self):
        # Add starts at the current minute; left as shown, that minute is what Finish saves.
        p, main = self.start_at_09_04()
        since = time.monotonic()
        wizard = self.add_at_the_shown_day(p, main, [])
        saved = lambda: [(r["SUBJECT"], r["COMPLETIONDATE"], r["TIME"]) for r in k.read_table(self.workdir)]
        # A row written into the current minute fires at the clock's next tick: gone and alerted in 09:04 is
        # saved as 09:04 today too, as a row fires only when its texts equal the clock's.
        fired = lambda: saved() == [] and [t for t in k.traces(p, "alert-shown") if t >= since]
        try:
            k.wait_until(lambda: saved() == [("As shown", DAY, "09:04")] or fired(), 5, "the time shown to be saved")
        except AssertionError:
            self.assertEqual(saved(), [("As shown", DAY, "09:04")], "the file 5 s after Finish")
        k.wait_until(lambda: not k.is_mapped(wizard), 5, "the wizard to close")

if __name__ == "__main__":
    k.main()
