#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: a person makes calendar rules in the wizard's custom repeat editor and a warning before the
event, and skips the next occurrence of a series from the list's row menu, on the real binary."""

import os
import time

import kelvory_e2e as k

DAY = "22.12.2026"  # a Tuesday

# The custom repeat editor covers Step 2's page, whose corner stands at (62, 25) in the English wizard (the
# tab strip is as wide as its captions); the places below are the centres of its controls in the wizard.
PAGE = (62, 25)


def at(x, y):
    return (PAGE[0] + x, PAGE[1] + y)


REPEAT_LIST = at(307, 22)
WARNING_LIST = at(126, 104)
EVERY = at(90, 40)
UNIT = at(177, 40)
DAYS = [at(85 + d * 41, 68) for d in range(7)]  # Monday to Sunday
ORDINAL = at(220, 94)
WEEKDAY = at(310, 94)
ENDS = at(121, 124)
UNTIL = at(215, 124)
COUNT = at(205, 124)
OK = at(251, 210)


class WizardRulesTest(k.KelvoryTestCase):

    def pick(self, wizard, place, downs):
        """Opens a list at place and moves its choice down by downs entries (up for fewer than 0)."""
        k.click(wizard, *place)
        time.sleep(0.3)
        keys = ["Down"] * downs if downs >= 0 else ["Up"] * -downs
        k.press_key(wizard, *keys, "Return")
        time.sleep(0.2)

    def number(self, wizard, place, value):
        k.click(wizard, *place)
        k.press_key(wizard, "ctrl+a")
        k.type_text(wizard, str(value))

    def add(self, p, main, subject, custom=None, warning_downs=0):
        k.click(main, *k.MAIN_ADD)
        wizard = k.wait_window("Add Event", pid=p.pid)
        k.click(wizard, *k.WIZARD_SUBJECT)
        k.type_text(wizard, subject)
        k.press_key(wizard, "Tab")
        k.type_text(wizard, DAY)
        k.press_key(wizard, "Tab", "Tab", "Tab")  # past the time and the clock face to the kind
        k.type_text(wizard, "Only Alarm")
        k.wizard_tab(wizard, 1)
        if custom:
            k.click(wizard, *REPEAT_LIST)
            time.sleep(0.3)
            k.press_key(wizard, "End", "Return")  # "Custom…", the last entry
            time.sleep(0.3)
            custom(wizard)
            k.click(wizard, *OK)
        if warning_downs:
            self.pick(wizard, WARNING_LIST, warning_downs)
        k.wizard_tab(wizard, k.WIZARD_FINISH)
        k.wait_until(lambda: not k.is_mapped(wizard), 5, f"the wizard to save {subject}")

    def every_other_monday_and_wednesday_until_march(self, wizard):
        self.number(wizard, EVERY, 2)
        for day in (0, 1, 2):  # Monday on, the event's Tuesday off, Wednesday on
            k.click(wizard, *DAYS[day])
        self.pick(wizard, ENDS, 1)  # on
        k.click(wizard, *UNTIL)
        k.press_key(wizard, "ctrl+a")
        k.type_text(wizard, "31.03.2027")

    def the_last_friday_of_each_month(self, wizard):
        self.pick(wizard, UNIT, 1)  # months
        self.pick(wizard, ORDINAL, 1)  # the 22nd is in the fourth week: one on is the last
        self.pick(wizard, WEEKDAY, 3)  # Tuesday to Friday

    def ten_times_daily(self, wizard):
        self.pick(wizard, UNIT, -1)  # days
        self.pick(wizard, ENDS, 2)  # after
        self.number(wizard, COUNT, 10)

    def test_rules_and_a_warning_made_in_the_wizard_and_a_skip_from_the_menu(self):
        env = dict(k.faketime_env("2026-12-21 09:04:20"), LC_ALL="de_DE.UTF-8", KELVORY_TRACE="1")
        p = self.start(extra_env=env)
        main = k.wait_main_window(p)
        cases = [
            ("Dentist", self.every_other_monday_and_wednesday_until_march, 0,
             ("23.12.2026", "FREQ=WEEKLY;UNTIL=20270331T235959;INTERVAL=2;BYDAY=MO,WE", "")),
            ("Review", self.the_last_friday_of_each_month, 0, ("25.12.2026", "FREQ=MONTHLY;BYDAY=-1FR", "")),
            ("Pills", self.ten_times_daily, 0, (DAY, "FREQ=DAILY;COUNT=10", "")),
            ("Call", None, 3, (DAY, "", "15")),  # None, 5, 10, 15 minutes
        ]
        for subject, custom, warning, (date, repeat, advance) in cases:
            with self.subTest(subject):
                self.add(p, main, subject, custom, warning)
                rows = {r["SUBJECT"]: r for r in k.read_table(self.workdir)}
                self.assertIn(subject, rows)
                row = rows[subject]
                self.assertEqual((row["COMPLETIONDATE"], row["REPEAT"] or "", row["ADVANCE"] or ""),
                                 (date, repeat, advance))
                self.assertEqual((row["TIME"], row["EVENT"]), ("09:04", "Only Alarm"))

        # The list's row menu by the keyboard: Shift+F10 on the pills' row (the third), then Skip next, its
        # last entry; the series moves to the occurrence after, one fewer to come.
        k.activate_window(main)
        k.click_list_row(main, 2)
        k.press_key(main, "shift+F10")
        time.sleep(0.5)
        k.press_key(main, "Up", "Return")  # up from the first entry is the last: Skip next
        k.wait_until(lambda: {r["SUBJECT"]: r["COMPLETIONDATE"] for r in k.read_table(self.workdir)}.get("Pills")
                     == "23.12.2026", 5, "Skip next to move the pills on a day")
        pills = next(r for r in k.read_table(self.workdir) if r["SUBJECT"] == "Pills")
        self.assertEqual(pills["REPEAT"], "FREQ=DAILY;COUNT=9")
        self.assertIn(pills["COMPLETE"], (None, "", "FALSE"))
        shot = k.screenshot(os.path.join(self.tmp, "skipped.png"))
        self.assertTrue(os.path.exists(shot))
        self.assertTrue(p.running(), p.stderr_tail())


if __name__ == "__main__":
    k.main()
