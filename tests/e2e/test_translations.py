# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""The windows speak the user's language: German under a German desktop, every other catalogue's language
under its own, English without a catalogue; so do kelvory-ctl and the three programs' --help.

What is on screen is read from the running program's accessibility tree (AT-SPI on the stack's session bus)
and from the X server's window titles; each window is also saved as a picture in the test's folder
(KELVORY_E2E_KEEP=1 keeps it)."""

import glob
import json
import os
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET

import kelvory_e2e as k

HERE = os.path.dirname(os.path.abspath(__file__))
DAY = "22.12.2026"
YESTERDAY = "21.12.2026"
TOMORROW = "23.12.2026"
SOURCE_DIR = os.path.dirname(os.path.dirname(HERE))
NBSP = "\u00a0"

# The windows of the languages with the longest texts, each as its user sees them: LANGUAGE, LANG, the titles of
# the main window, the wizard, the alert and the missed-events dialog, texts of the main window, and the start
# of the alert's message. The dates stay German (LC_TIME), as their rows are written here.
LONG_LANGUAGES = (
    ("fr", "fr_FR.UTF-8", "Fenêtre principale", "Ajouter un événement", "Alerte Kelvory", "Événements en attente",
     ("Ajouter", "Modifier", "Refuser", "Objet", "Action", "Heure", "Lancer un logiciel", "Télécharger", "Fermer",
      "Réduire", "Site web"),
     "Objet : Zahnarzt Action : Lancer un logiciel Heure : 09:05,"),
    ("nl", "nl_NL.UTF-8", "Hoofdvenster", "Afspraak toevoegen", "Kelvory-melding", "Openstaande afspraken",
     ("Nieuw", "Wijzigen", "Weigeren", "Titel", "Actie", "Tijd", "Programma starten", "Downloaden", "Sluiten",
      "Minimaliseren", "Startpagina"),
     "Titel: Zahnarzt Actie: Programma starten Tijd: 09:05,"),
)


def catalogue(language):
    """{(context, source): translation} of translations/kelvory_<language>.ts."""
    out = {}
    root = ET.parse(os.path.join(SOURCE_DIR, "translations", f"kelvory_{language}.ts")).getroot()
    for context in root.iter("context"):
        for message in context.iter("message"):
            out[(context.findtext("name"), message.findtext("source"))] = message.findtext("translation")
    return out


def built_languages():
    return sorted(os.path.basename(ts)[len("kelvory_"):-len(".ts")]
                  for ts in glob.glob(os.path.join(SOURCE_DIR, "translations", "kelvory_*.ts")))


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

    def test_the_longest_languages_windows(self):
        for language, lang, main_title, wizard_title, alert_title, missed_title, texts, alert_text in LONG_LANGUAGES:
            with self.subTest(language):
                workdir = self.new_workdir()
                marker = os.path.join(self.tmp, f"ran-{language}")
                k.insert_row(workdir, SUBJECT="Zahnarzt", COMPLETIONDATE=DAY, TIME="09:05", EVENT="Run Program",
                             EVENTPATH=f"touch {marker}")
                k.insert_row(workdir, SUBJECT="Sicherung", COMPLETIONDATE=TOMORROW, TIME="10:00", EVENT="Download",
                             EVENTPATH="")
                k.insert_row(workdir, SUBJECT="Gestern", COMPLETIONDATE=YESTERDAY, TIME="08:00", EVENT="Only Alarm")
                env = dict(k.faketime_env("2026-12-22 09:04:30"), LC_ALL=None, LC_TIME="de_DE.UTF-8",
                           KELVORY_TRACE="1", NO_AT_BRIDGE=None, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           LANGUAGE=language, LANG=lang)
                p = self.start(workdir=workdir, runtime_dir=self.new_runtime_dir(), extra_env=env)

                main = k.wait_window(main_title, pid=p.pid, timeout=10)
                shown = {t.replace(NBSP, " ") for t in window_texts(p.pid, main_title)}
                for text in texts:
                    self.assertIn(text, shown)
                self.assertNotIn("Add", shown)
                self.shoot(main, f"main-{language}")

                missed = k.wait_window(missed_title, pid=p.pid, timeout=10)
                self.shoot(missed, f"missed-{language}")

                k.activate_window(main)
                k.click(main, *k.MAIN_ADD)
                wizard = k.wait_window(wizard_title, pid=p.pid, timeout=10)
                for step in range(4):
                    k.wizard_tab(wizard, step)
                    self.shoot(wizard, f"wizard-{language}-{step + 1}")
                k.close_window(wizard)

                alert = k.wait_window(alert_title, pid=p.pid, timeout=30)
                shown = {t.replace(NBSP, " ") for t in window_texts(p.pid, alert_title)}
                self.assertIn(alert_text + DAY, shown)
                self.shoot(alert, f"alert-{language}")
                k.wait_until(lambda: os.path.exists(marker), 10, "the Run Program event to run")
                self.assertEqual({r["SUBJECT"]: r["EVENT"] for r in k.read_table(workdir)}["Sicherung"], "Download")
                p.kill()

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


class CommandLineLanguagesTest(unittest.TestCase):
    """kelvory-ctl's messages and the --help of kelvory, kelvory-init and kelvory-ctl in each built language, as
    its catalogue holds them; English under LANGUAGE=en and without a catalogue."""

    def run_program(self, argv, language, lang):
        env = {key: value for key, value in os.environ.items() if not key.startswith("LC_") and key != "LANGUAGE"}
        env.update({"LANG": lang})
        if language:
            env["LANGUAGE"] = language
        return subprocess.run(argv, env=env, capture_output=True, text=True, timeout=20)

    def programs(self):
        kelvory = k.kelvory_bin()
        return {"kelvory": kelvory, "kelvory-init": k.kelvory_init(),
                "kelvory-ctl": os.path.join(os.path.dirname(kelvory), "kelvory-ctl")}

    def english_help(self, program):
        return self.run_program([program, "--help"], "en", "C.UTF-8").stdout

    def test_each_language_speaks_from_its_catalogue(self):
        programs = self.programs()
        languages = built_languages()
        self.assertIn("de", languages)
        for language in languages:
            texts = catalogue(language)
            lang = "en_US.UTF-8"  # LANGUAGE chooses, as gettext's programs do
            with self.subTest(language):
                for name, program in programs.items():
                    helps = [t for (context, source), t in texts.items()
                             if context == name and source.startswith("Usage: ")]
                    self.assertEqual(len(helps), 1, name)
                    cp = self.run_program([program, "--help"], language, lang)
                    self.assertEqual((cp.returncode, cp.stdout), (0, helps[0]), name)
                cp = self.run_program([programs["kelvory-ctl"], "frobnicate"], language, lang)
                self.assertEqual(cp.returncode, 2)
                unknown = texts[("kelvory-ctl", "unknown command '%1' (add, list, remove, refuse, unrefuse, "
                                                "export, import or sync)")]
                hint = texts[("kelvory-ctl", "try 'kelvory-ctl --help'\n")]
                self.assertEqual(cp.stderr,
                                 "kelvory-ctl: " + unknown.replace("%1", "frobnicate") + "\nkelvory-ctl: " + hint)
                cp = self.run_program([programs["kelvory"], "--frobnicate"], language, lang)
                self.assertEqual(cp.returncode, 2)
                self.assertTrue(cp.stderr.startswith(
                    "kelvory: " + texts[("kelvory", "unknown option %1")].replace("%1", "--frobnicate") + "\n"),
                    cp.stderr[:200])

    def test_english_stays_english(self):
        for name, program in self.programs().items():
            for language, lang in (("en", "de_DE.UTF-8"), (None, "tr_TR.UTF-8"), ("de", "C.UTF-8")):
                with self.subTest(name, language=language, lang=lang):
                    cp = self.run_program([program, "--help"], language, lang)
                    self.assertTrue(cp.stdout.startswith(f"Usage: {name} "), cp.stdout[:100])


if __name__ == "__main__":
    k.main()
