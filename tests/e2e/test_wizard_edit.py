#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: an edit begun with the main window's Edit keeps its row while the program and others write the
file: a firing deletes another row and another program adds one, or the missed-events dialog marks the edited
row; Finish then writes what was typed into that row and leaves every other text as it is."""

import time

import kelvory_e2e as k

YESTERDAY = "21.12.2026"
TODAY = "22.12.2026"
TOMORROW = "23.12.2026"


def event(subject, date, minute, **more):
    row = dict(SUBJECT=subject, COMPLETIONDATE=date, TIME=minute, EVENT="Only Alarm", EVENTPATH="", SOUNDPATH="",
               PRIORITY="", NOTES="", COMPLETE="", REPEAT="")
    row.update(more)
    return row


def stored(row):
    """The row as read_table gives it: the unused columns are empty, a warning nobody set is NULL."""
    return dict({"ADVANCE": None}, **dict(row, DATE="", RESOURCE=""))


def subjects(workdir):
    return [r["SUBJECT"] for r in k.read_table(workdir)]


class WizardEditTest(k.KelvoryTestCase):

    maxDiff = None

    def start_at(self, moment):
        p = self.start(extra_env=dict(k.faketime_env(moment), LC_ALL="de_DE.UTF-8", KELVORY_TRACE="1"))
        return p, k.wait_main_window(p)

    def open_edit(self, p, main, index):
        k.click_list_row(main, index)
        k.click(main, *k.MAIN_EDIT)
        return k.wait_window("Add Event", pid=p.pid, timeout=10)

    def type_subject(self, wizard, text):
        k.click(wizard, *k.WIZARD_SUBJECT)
        k.press_key(wizard, "ctrl+a")
        k.type_text(wizard, text)

    def finish(self, p, wizard, expected):
        k.wizard_tab(wizard, k.WIZARD_FINISH)
        try:
            k.wait_until(lambda: k.read_table(self.workdir) == expected, 5, "Finish to write the edit")
            written = True
        except AssertionError:
            written = False
        if not written:
            self.assertEqual(k.read_table(self.workdir), expected, "the file 5 s after Finish")
        k.wait_until(lambda: not k.is_mapped(wizard), 5, "the wizard to close")
        self.assertTrue(p.running(), p.stderr_tail())

    def test_an_edit_survives_a_firing_and_another_programs_write(self):
        # The list falls back to its first row when it is read again, so the edited row stands behind another:
        # a wizard that follows the list's row would land on that one.
        first = event("first in the list", TOMORROW, "08:00")
        due = event("due at 09:05", TODAY, "09:05")
        edited = event("dentist", TOMORROW, "10:00", PRIORITY="3", NOTES="bring the card",
                       SOUNDPATH="/usr/share/sounds/bell.wav")
        for row in (first, due, edited):
            k.insert_row(self.workdir, **row)
        p, main = self.start_at("2026-12-22 09:04:30")

        wizard = self.open_edit(p, main, 2)
        self.assertEqual(subjects(self.workdir), ["first in the list", "due at 09:05", "dentist"],
                         "the wizard is open before the firing")

        k.wait_until(lambda: subjects(self.workdir) == ["first in the list", "dentist"], 45,
                     "the row due at 09:05 to fire and be deleted")
        # The firing reads the file again right after its deletion; the script writes after that, so the next
        # reading is the one that brings the script's row.
        k.wait_traced_after(p, "store-reread", time.monotonic() - 1, 5, "the firing to read the file again")
        added = event("written by a script", TOMORROW, "12:00")
        writing = time.monotonic()
        k.insert_row(self.workdir, **added)
        k.wait_traced_after(p, "store-reread", writing, 5, "the program to read the script's row")
        self.assertTrue(k.is_mapped(wizard), "the wizard stays open through both")
        self.assertEqual(k.read_table(self.workdir), [stored(first), stored(edited), stored(added)],
                         "nothing is written before Finish")

        self.type_subject(wizard, "dentist at ten")
        self.finish(p, wizard, [stored(first), stored(dict(edited, SUBJECT="dentist at ten")), stored(added)])

    def test_show_marks_the_row_under_an_edit_and_finish_keeps_both(self):
        # The subject is typed after the mark is written or before it: they are different columns, so Finish
        # keeps both either way. Without "Show" the same steps are a plain edit.
        cases = [("typed after Show", "after"), ("typed before Show", "before"), ("no Show", None)]
        for name, show in cases:
            with self.subTest(name):
                self.workdir = self.new_workdir()
                self.runtime_dir = self.new_runtime_dir()
                # The missed row stands second, behind the row the list falls back to when it is read again.
                future = event("tomorrow", TOMORROW, "08:00")
                missed = event("yesterday's call", YESTERDAY, "10:00", PRIORITY="1", NOTES="ask for the offer")
                for row in (future, missed):
                    k.insert_row(self.workdir, **row)
                p, main = self.start_at("2026-12-22 09:30:20")
                try:
                    self.edit_under_the_dialog(p, main, show, future, missed)
                finally:
                    p.kill()

    def edit_under_the_dialog(self, p, main, show, future, missed):
        dialog = k.wait_window("Incomplete Work", pid=p.pid, timeout=10)
        wizard = self.open_edit(p, main, 1)
        if show == "before":
            self.type_subject(wizard, "call back")
        if show:
            pressed = time.monotonic()
            k.click(dialog, 22 + 21, k.dialog_buttons_y(dialog) + 8)  # "Show"
            k.wait_until(lambda: [r["COMPLETE"] for r in k.read_table(self.workdir)] == ["", "TRUE"], 5,
                         "the missed row to be marked")
            # The dialog then shows the marks in the list by reading the file again.
            k.wait_traced_after(p, "store-reread", pressed, 5, "the list to read the marks")
            self.assertEqual(k.read_table(self.workdir), [stored(future), stored(dict(missed, COMPLETE="TRUE"))],
                             "only the mark is written before Finish")
        if show != "before":
            self.type_subject(wizard, "call back")
        marked = "TRUE" if show else ""
        self.finish(p, wizard, [stored(future), stored(dict(missed, SUBJECT="call back", COMPLETE=marked))])


if __name__ == "__main__":
    k.main()
