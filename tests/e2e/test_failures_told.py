#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: what goes wrong with a due event is told once, where the Alerts setting shows alerts: an Open
Website that no program on the desktop opens (the stack has no browser: xdg-open finds no method), and each of
two fired rows that could not be deleted while another program held the file."""

import os
import re
import subprocess
import time

import kelvory_e2e as k
from test_desktop import BusMonitor, write_settings

DAY = "22.12.2026"
MINUTE = "09:05"


def notify_bodies(monitor):
    bodies = []
    for call in monitor.calls("Notify"):
        strings = re.findall(r'^\s*string "(.*?)"$', call, re.M | re.S)
        bodies.append(strings[3])
    return bodies


class FailuresToldTest(k.KelvoryTestCase):

    def setUp(self):
        super().setUp()
        k.run_tool(["dunstctl", "close-all"])
        self.monitor = BusMonitor(os.path.join(self.tmp, "bus.log"))
        self.addCleanup(self.monitor.stop)

    def start_before_the_minute(self):
        env = dict(k.faketime_env("2026-12-22 09:04:57"), LC_ALL="de_DE.UTF-8", KELVORY_TRACE="1")
        p = self.start(extra_env=env)
        k.wait_window("Main", pid=p.pid, timeout=10)
        return p

    def test_an_open_website_without_a_handler_is_told_in_the_window(self):
        k.insert_row(self.workdir, SUBJECT="docs", COMPLETIONDATE=DAY, TIME=MINUTE, EVENT="Open Website",
                     EVENTPATH="http://127.0.0.1:9/manual")
        p = self.start_before_the_minute()
        k.wait_window("Kelvory alert", pid=p.pid, timeout=15)
        # The alarm's message, then why the address was not opened.
        k.wait_window("Kelvory alert 1 of 2", pid=p.pid, timeout=10)
        told = [line for line in p.stderr_text().splitlines() if "was not opened" in line]
        self.assertEqual(told, ["kelvory: EActionError: \"docs\": 'http://127.0.0.1:9/manual' was not opened: "
                                "no program here opens it (xdg-open found no method)"], p.stderr_text())
        time.sleep(2)
        self.assertEqual(k.find_windows("Kelvory alert 1 of 3", pid=p.pid), [], "told once")
        self.assertEqual(p.terminate(), 0, p.stderr_tail())

    def test_an_open_website_without_a_handler_is_told_in_a_notification(self):
        k.insert_row(self.workdir, SUBJECT="docs", COMPLETIONDATE=DAY, TIME=MINUTE, EVENT="Open Website",
                     EVENTPATH="http://127.0.0.1:9/manual")
        write_settings(self.home, "notification")
        p = self.start_before_the_minute()
        k.wait_until(lambda: len(self.monitor.calls("Notify")) == 2, 15, "the alarm's and the failure's notes")
        bodies = notify_bodies(self.monitor)
        self.assertEqual(bodies[1], "\"docs\": 'http://127.0.0.1:9/manual' was not opened: no program here opens "
                                    "it (xdg-open found no method)")
        time.sleep(2)
        self.assertEqual(len(self.monitor.calls("Notify")), 2, "told once")
        self.assertEqual(k.find_windows("Kelvory alert", pid=p.pid), [])
        self.assertEqual(p.terminate(), 0, p.stderr_tail())

    def test_each_fired_row_that_stays_in_the_file_is_told(self):
        for subject in ("first", "second"):
            k.insert_row(self.workdir, SUBJECT=subject, COMPLETIONDATE=DAY, TIME=MINUTE, EVENT="Only Alarm")
        write_settings(self.home, "notification")
        p = self.start_before_the_minute()
        # Another program holds the file's write lock across the minute: the rows can be read, and fire, but not
        # be deleted.
        holder = subprocess.Popen(["sqlite3", "-bail", k.db_path(self.workdir)], stdin=subprocess.PIPE,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        holder.stdin.write("BEGIN IMMEDIATE;\nUPDATE QRD SET NOTES = NOTES;\n.shell sleep 14\nCOMMIT;\n")
        holder.stdin.close()
        self.addCleanup(holder.wait, 30)
        self.addCleanup(holder.stderr.close)
        k.wait_until(lambda: sum("stays in the table" in b for b in notify_bodies(self.monitor)) >= 2, 25,
                     "both rows told")
        told = [b for b in notify_bodies(self.monitor) if "stays in the table" in b]
        self.assertEqual(len(told), 2, told)
        self.assertIn('"first"', told[0])
        self.assertIn('"second"', told[1])
        self.assertEqual(holder.wait(timeout=30), 0)
        time.sleep(2)
        self.assertEqual(len([b for b in notify_bodies(self.monitor) if "stays in the table" in b]), 2, "told once")
        self.assertEqual(p.terminate(), 0, p.stderr_tail())

    def test_the_finish_page_shows_why_nothing_was_saved_first(self):
        for language, locale in (("en", "en_US.UTF-8"), ("de", "de_DE.UTF-8")):
            with self.subTest(language=language):
                workdir = self.new_workdir()
                env = dict(k.faketime_env("2026-12-22 09:04:20"), LC_ALL=locale, LANGUAGE=language,
                           KELVORY_TRACE="1")
                p = self.start(workdir=workdir, runtime_dir=self.new_runtime_dir(), extra_env=env)
                main = k.wait_window("Main" if language == "en" else "Hauptfenster", pid=p.pid, timeout=10)
                k.wait_until(lambda: k.traces(p, "minute-changed"), 10, "the main window's first clock tick")
                k.click(main, *k.MAIN_ADD)
                wizard = k.wait_window("Add Event" if language == "en" else "Termin hinzufügen", pid=p.pid,
                                       timeout=10)
                k.click(wizard, *k.WIZARD_SUBJECT)
                k.type_text(wizard, "Behind the lock")
                k.press_key(wizard, "Tab")
                k.type_text(wizard, DAY if language == "de" else "12/22/2026")
                k.press_key(wizard, "Tab", "Tab", "Up", "Tab")
                k.type_text(wizard, "Only Alarm")
                # Another program holds the file's write lock while Finish saves.
                holder = subprocess.Popen(["sqlite3", "-bail", k.db_path(workdir)], stdin=subprocess.PIPE,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
                holder.stdin.write("BEGIN IMMEDIATE;\nUPDATE QRD SET NOTES = NOTES;\n.shell sleep 8\nCOMMIT;\n")
                holder.stdin.close()
                time.sleep(0.5)
                k.wizard_tab(wizard, k.WIZARD_FINISH)
                k.wait_until(lambda: "kelvory: E" in p.stderr_text(), 10, "the failed save")
                time.sleep(0.5)
                self.assertTrue(k.is_mapped(wizard), "the wizard stays with the draft")
                shot = k.screenshot(os.path.join(self.tmp, f"finish-not-saved-{locale}.png"))
                if os.environ.get("KELVORY_E2E_SHOTS"):
                    os.replace(shot, os.path.join(os.environ["KELVORY_E2E_SHOTS"], os.path.basename(shot)))
                self.assertEqual(holder.wait(timeout=20), 0)
                holder.stderr.close()
                self.assertEqual(k.read_table(workdir), [])
                self.assertEqual(p.terminate(), 0, p.stderr_tail())


if __name__ == "__main__":
    k.main()
