# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""The windows speak the user's language: German under a German desktop, English without a catalogue.

What is on screen is read from the running program's accessibility tree (AT-SPI on the stack's session bus)
and from the X server's window titles; each window is also saved as a picture in the test's folder
(KELVORY_E2E_KEEP=1 keeps it)."""

import json
import os
import subprocess
import sys
import unittest

import kelvory_e2e as k

HERE = os.path.dirname(os.path.abspath(__file__))
DAY = "22.12.2026"
YESTERDAY = "21.12.2026"
TOMORROW = "23.12.2026"


class AccessibilityBus:
    """The AT-SPI bus on the stack's session bus, started here unless the session has one."""

    def __init__(self):
        self.process = None

    def start(self):
        env = dict(os.environ, **k.stack_env())
        has = subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                              "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"],
                             env=env, capture_output=True, timeout=10)
        if has.returncode == 0:
            return
        self.process = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        k.wait_until(lambda: subprocess.run(has.args, env=env, capture_output=True, timeout=10).returncode == 0,
                     10, "the AT-SPI bus")

    def stop(self):
        if self.process:
            self.process.terminate()
            self.process.wait(timeout=10)


def tree(pid):
    """The program's windows as the accessibility tree shows them: [{name, objects: [[role, name, desc]]}]."""
    env = dict(os.environ, **k.stack_env())
    cp = subprocess.run(["/usr/bin/python3", os.path.join(HERE, "atspi_tree.py"), str(pid)], env=env,
                        capture_output=True, text=True, timeout=30)
    return json.loads(cp.stdout) if cp.returncode == 0 and cp.stdout else []


def window_texts(pid, name):
    """Every name and description under the program's window called name, once it is in the tree."""
    def found():
        for w in tree(pid):
            if w["name"] == name:
                texts = {t for _, n, d in w["objects"] for t in (n, d) if t}
                return texts or None
        return None
    return k.wait_until(found, 15, f"the window {name!r} in the accessibility tree")


class TranslationsTest(k.KelvoryTestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.bus = AccessibilityBus()
        cls.bus.start()

    @classmethod
    def tearDownClass(cls):
        cls.bus.stop()
        super().tearDownClass()

    def shoot(self, wid, name):
        path = os.path.join(self.tmp, name + ".png")
        k.run_tool(["import", "-window", str(wid), path], timeout=20)
        return path

    def start_in(self, language_env, at):
        env = dict(k.faketime_env(at), LC_ALL=None, KELVORY_TRACE="1", NO_AT_BRIDGE=None,
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **language_env)
        return self.start(extra_env=env)

    def test_german_windows(self):
        marker = os.path.join(self.tmp, "ran")
        k.insert_row(self.workdir, SUBJECT="Zahnarzt", COMPLETIONDATE=DAY, TIME="09:05", EVENT="Run Program",
                     EVENTPATH=f"touch {marker}")
        k.insert_row(self.workdir, SUBJECT="Sicherung", COMPLETIONDATE=TOMORROW, TIME="10:00", EVENT="Download",
                     EVENTPATH="")
        k.insert_row(self.workdir, SUBJECT="Gestern", COMPLETIONDATE=YESTERDAY, TIME="08:00", EVENT="Only Alarm")
        p = self.start_in({"LANGUAGE": "de", "LANG": "de_DE.UTF-8"}, "2026-12-22 09:04:48")

        main = k.wait_window("Hauptfenster", pid=p.pid, timeout=10)
        shown = window_texts(p.pid, "Hauptfenster")
        for text in ("Neu", "Ändern", "Ablehnen", "Betreff", "Ereignis", "Zeit", "Datum", "Programm starten",
                     "Herunterladen", "Nur Alarm", "Schließen", "Minimieren", "Startseite", "Zahnarzt"):
            self.assertIn(text, shown)
        for english in ("Add", "Edit", "Refuse", "Subject", "Event", "Run Program", "Download", "Close"):
            self.assertNotIn(english, shown)
        self.shoot(main, "main-de")

        missed = k.wait_window("Unerledigte Termine", pid=p.pid, timeout=10)
        shown = window_texts(p.pid, "Unerledigte Termine")
        for text in ("Verpasst oder unerwünscht", "Zeigen", "Alle löschen"):
            self.assertIn(text, shown)
        self.shoot(missed, "missed-de")

        k.activate_window(main)
        k.click(main, *k.MAIN_ADD)
        wizard = k.wait_window("Termin hinzufügen", pid=p.pid, timeout=10)
        shown = window_texts(p.pid, "Termin hinzufügen")
        for text in ("Betreff", "Datum", "Zeit", "Ereignis", "Schritt 1", "Schritt 2", "Schnell", "Abschluss"):
            self.assertIn(text, shown)
        self.shoot(wizard, "wizard-de")

        # At its minute the row fires by its stored kind: the program runs and the alert tells it in German.
        alert = k.wait_window("Kelvory-Erinnerung", pid=p.pid, timeout=20)
        shown = window_texts(p.pid, "Kelvory-Erinnerung")
        self.assertIn(f"Betreff: Zahnarzt Ereignis: Programm starten Zeit: 09:05,{DAY}", shown)
        for text in ("Schlummern", "Löschen", "Schließen"):
            self.assertIn(text, shown)
        self.shoot(alert, "alert-de")
        k.wait_until(lambda: os.path.exists(marker), 10, "the Run Program event to run")
        rows = {r["SUBJECT"]: r for r in k.read_table(self.workdir)}
        self.assertNotIn("Zahnarzt", rows)
        self.assertEqual(rows["Sicherung"]["EVENT"], "Download")

    def test_english_without_a_catalogue(self):
        k.insert_row(self.workdir, SUBJECT="Dentist", COMPLETIONDATE="23-12-2026", TIME="10:00",
                     EVENT="Run Program", EVENTPATH="true")
        p = self.start_in({"LANG": "tr_TR.UTF-8"}, "2026-12-22 09:04:48")
        main = k.wait_window("Main", pid=p.pid, timeout=10)
        shown = window_texts(p.pid, "Main")
        for text in ("Add", "Edit", "Refuse", "Subject", "Event", "Time", "Date", "Run Program", "Close",
                     "Minimise", "Home page", "Dentist"):
            self.assertIn(text, shown)
        self.assertNotIn("Neu", shown)
        self.shoot(main, "main-tr")


if __name__ == "__main__":
    k.main()
