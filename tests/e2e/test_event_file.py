#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: the event file replaced or gone while the program runs. A file moved into its place (as rsync,
a restore or a sync tool write one) is followed within seconds: its events fire, the old file's do not; a
file gone is told at once."""

import os
import shutil
import time

import kelvory_e2e as k

DAY = "2026-12-22"


class EventFileTest(k.KelvoryTestCase):

    def setUp(self):
        super().setUp()
        self.script = k.marking_program(self.tmp)

    def mark(self, name):
        return os.path.join(self.tmp, f"mark-{name}")

    def row(self, folder, name):
        k.insert_row(folder, SUBJECT=name, COMPLETIONDATE="22.12.2026", TIME="09:05", EVENT="Run Program",
                     EVENTPATH=f"{self.script} {self.mark(name)}")

    def start_before_the_minute(self):
        env = dict(k.faketime_env(f"{DAY} 09:04:45", mt=True), LC_ALL="de_DE.UTF-8")
        p = self.start(extra_env=env)
        k.wait_window("Main", pid=p.pid, timeout=10)
        return p

    def test_a_file_moved_into_its_place_is_the_one_that_fires(self):
        self.row(self.workdir, "old")
        p = self.start_before_the_minute()
        # Another program writes a new file beside it and renames it into place.
        other = self.new_workdir()
        self.row(other, "new")
        shutil.copy(k.db_path(other), k.db_path(self.workdir) + ".new")
        os.rename(k.db_path(self.workdir) + ".new", k.db_path(self.workdir))
        k.wait_until(lambda: "EStoreReplaced" in p.stderr_text(), 5, "the program to follow the new file")
        k.wait_until(lambda: os.path.exists(self.mark("new")), 30, "the new file's event to fire")
        time.sleep(1.0)
        if os.environ.get("KELVORY_SCREENSHOTS"):
            k.screenshot(os.path.join(os.environ["KELVORY_SCREENSHOTS"], f"replaced-{os.environ.get('LANGUAGE')}.png"))
        self.assertFalse(os.path.exists(self.mark("old")), "the replaced file's event fired")
        self.assertEqual(k.read_table(self.workdir), [], "the fired row is gone from the new file")
        self.assertNotIn("readonly", p.stderr_text())
        self.assertTrue(p.running(), p.stderr_tail())

    def test_a_folder_moved_away_is_told_at_once(self):
        self.row(self.workdir, "later")
        p = self.start_before_the_minute()
        moved = self.workdir + "-moved"
        os.rename(self.workdir, moved)
        # The program's output files moved with the folder.
        log = p.stderr_path.replace(self.workdir, moved, 1)

        def told():
            with open(log, encoding="utf-8", errors="replace") as f:
                return f.read().count("EStoreGone")
        try:
            k.wait_until(lambda: told() == 1, 5, "the program to tell the file is gone")
            alert = [w for w in k.list_windows() if w.pid == p.pid and w.title.startswith("Kelvory alert")]
            self.assertTrue(alert, k.describe_windows())
            time.sleep(2.0)
            self.assertEqual(told(), 1, "told once")
        finally:
            os.rename(moved, self.workdir)
        self.assertTrue(p.running(), p.stderr_tail())

    def test_a_row_from_another_locale_fires_and_one_no_clock_writes_is_told(self):
        env = dict(k.faketime_env(f"{DAY} 09:04:40", mt=True), LC_ALL="en_US.UTF-8")
        p = self.start(extra_env=env)
        k.wait_window("Main", pid=p.pid, timeout=10)
        recorded = os.path.join(self.workdir, "clock-formats")
        k.wait_until(lambda: os.path.exists(recorded), 5, "the program to record its formats")
        with open(recorded) as f:
            self.assertEqual(f.read(), "en_US.UTF-8\n")
        # A script run by cron under LANG=C adds one: it is written in the program's texts.
        ctl = os.path.join(os.path.dirname(k.kelvory_bin()), "kelvory-ctl")
        cron = dict(k.faketime_env(f"{DAY} 09:04:45"), LC_ALL="C", LANG="C")
        k.run_tool([ctl, "-C", self.workdir, "add", "from cron", "--at", f"{DAY} 09:05", "--run",
                    f"{self.script} {self.mark('cron')}"], env=k.tool_env(cron))
        # Another program writes a row in texts no clock writes: the user is told at once, not only in the list.
        k.insert_row(self.workdir, SUBJECT="unreadable", COMPLETIONDATE="22.12.2026", TIME="soon", EVENT="Only Alarm")
        k.wait_until(lambda: "ENeverDue" in p.stderr_text(), 5, "the never-due row to be told")
        self.assertIn('"unreadable"', p.stderr_text())
        k.wait_until(lambda: os.path.exists(self.mark("cron")), 30, "the row cron added to fire")
        time.sleep(2.5)
        self.assertEqual(p.stderr_text().count("ENeverDue"), 1, "told once")
        self.assertTrue(p.running(), p.stderr_tail())


if __name__ == "__main__":
    k.main()
