#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end tests of Kelvory's start-up: the main window, the single
instance guard and refusing a broken work folder."""

import os
import signal

import kelvory_e2e as k

WINDOW_S = 10
EXIT_S = 10


class StartupTest(k.KelvoryTestCase):

    def test_normal_start_shows_main_window_and_closing_it_exits_cleanly(self):
        p = self.start()
        wid = k.wait_window("Main", pid=p.pid, timeout=WINDOW_S)
        k.close_window(wid)
        self.assertEqual(p.wait(EXIT_S), 0, p.stderr_tail())

    def test_second_start_reports_running_instance_and_leaves_first_alone(self):
        first = self.start()
        main = k.wait_window("Main", pid=first.pid, timeout=WINDOW_S)

        second = self.start()
        box = k.wait_window("Kelvory", pid=second.pid, timeout=WINDOW_S)
        self.assertFalse(k.window_exists("Main", pid=second.pid),
                         "the second instance must not open its own main window")
        k.press_ok(box)
        self.assertEqual(second.wait(EXIT_S), 0, second.stderr_tail())

        self.assertTrue(first.running(), "the first instance must keep running")
        self.assertTrue(k.is_mapped(main), "the first instance's main window must stay")
        self.assertFalse(k.window_exists("Main", pid=second.pid))
        k.close_window(main)
        self.assertEqual(first.wait(EXIT_S), 0, first.stderr_tail())

    def test_termination_signals_end_the_program_in_order(self):
        # Logout, systemctl poweroff and pkill send these; the program ends as its close button ends it.
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(sig.name):
                p = self.start(workdir=self.new_workdir(), runtime_dir=self.new_runtime_dir(),
                               extra_env={"KELVORY_TRACE": "1"})
                main = k.wait_window("Main", pid=p.pid, timeout=WINDOW_S)
                os.kill(p.pid, sig)
                self.assertEqual(p.wait(EXIT_S), 0, p.stderr_tail())
                self.assertFalse(k.is_mapped(main), "the main window is gone")
                self.assertFalse(k.window_exists("Main", pid=p.pid))
                # The windows' destructors ran and the store was closed.
                events = [line.split()[1] for line in p.stderr_text().splitlines()
                          if line.startswith("kelvory-trace ")]
                self.assertIn("main-window-destroyed", events, p.stderr_tail())
                self.assertIn("store-closed", events, p.stderr_tail())

    def assert_refuses_workdir(self, workdir, runtime_dir):
        p = self.start(workdir=workdir, runtime_dir=runtime_dir)
        box = k.wait_window("Application Error", pid=p.pid, timeout=WINDOW_S)
        self.assertFalse(k.window_exists("Main", pid=p.pid),
                         "no main window may open for a broken work folder")
        k.press_ok(box)
        self.assertEqual(p.wait(EXIT_S), 1, p.stderr_tail())
        self.assertFalse(os.path.exists(os.path.join(workdir, "FORM.INI")),
                         "a start that failed writes no placement")

    def test_a_default_folder_that_cannot_be_made_is_an_application_error(self):
        # Started from the menu, nobody reads standard error: the box tells why there is no window.
        env = k.program_env(self.runtime_dir, extra_env={"HOME": "/proc/kelvory-no-home", "XDG_DATA_HOME": None})
        p = k.Program([k.kelvory_bin(), "--default-folder"], env, self.tmp, self.tmp)
        self.programs.append(p)
        box = k.wait_window("Application Error", pid=p.pid, timeout=WINDOW_S)
        self.assertFalse(k.window_exists("Main", pid=p.pid))
        self.assertIn("cannot create the folder /proc/kelvory-no-home/", p.stderr_text())
        k.press_ok(box)
        self.assertEqual(p.wait(EXIT_S), 1, p.stderr_tail())

    def test_missing_database_is_an_application_error(self):
        os.unlink(k.db_path(self.workdir))
        self.assert_refuses_workdir(self.workdir, self.runtime_dir)

    def test_missing_alarm_sound_is_an_application_error(self):
        os.unlink(k.sound_path(self.workdir))
        self.assert_refuses_workdir(self.workdir, self.runtime_dir)

    def test_unusable_database_is_an_application_error(self):
        def garbage(workdir):
            with open(k.db_path(workdir), "w") as f:
                f.write("this is not an SQLite database\n" * 64)

        def without_notes(workdir):
            os.unlink(k.db_path(workdir))
            columns = ", ".join(f"{c} TEXT" for c in k.QRD_COLUMNS if c != "NOTES")
            k.sqlite(workdir, f"CREATE TABLE QRD ({columns});")

        for name, damage in (("not a database", garbage),
                             ("QRD without NOTES", without_notes)):
            with self.subTest(name):
                workdir = self.new_workdir()
                damage(workdir)
                try:
                    self.assert_refuses_workdir(workdir, self.new_runtime_dir())
                finally:
                    self.kill_all()


if __name__ == "__main__":
    k.main()
