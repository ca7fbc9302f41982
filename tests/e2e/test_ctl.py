#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: kelvory-ctl on real event files, a row the clock never matches marked in the running
program's list, and a file another program holds locked."""

import datetime
import json
import os
import subprocess

import kelvory_e2e as k

ORANGE = "rgb(255,222,190)"  # EventListModel::neverDueBackground


def kelvory_ctl():
    return os.environ.get("KELVORY_CTL") or os.path.join(os.path.dirname(k.kelvory_bin()), "kelvory-ctl")


def ctl(workdir, *args, lc="de_DE.UTF-8", language="en", timeout=20):
    """kelvory-ctl with lc's date and time formats; its messages in language (English unless told)."""
    env = {key: value for key, value in os.environ.items() if not key.startswith("LC_")}
    env.update({"LANG": "C.UTF-8", "LC_ALL": lc, "LANGUAGE": language})
    return subprocess.run([kelvory_ctl(), "-C", workdir, *args], env=env, capture_output=True, text=True,
                          timeout=timeout)


def orange_pixels(png, geometry):
    """How many pixels of the window's part of the screenshot have the never-due background."""
    g = geometry
    out = k.run_tool(["convert", png, "-crop", f"{g.width}x{g.height}+{g.x}+{g.y}", "+repage",
                      "-fill", "black", "+opaque", ORANGE, "-fill", "white", "-opaque", ORANGE,
                      "-format", "%[fx:mean*w*h]", "info:"]).stdout
    return round(float(out))


class CtlTest(k.KelvoryTestCase):

    def test_list_json_gives_back_what_add_wrote(self):
        tomorrow = datetime.date.today() + datetime.timedelta(days=1)
        for lc, date, minute in (("de_DE.UTF-8", tomorrow.strftime("%d.%m.%Y"), "21:05"),
                                 ("en_US.UTF-8", tomorrow.strftime("%m/%d/%Y"), "09:05 PM"),
                                 ("ko_KR.UTF-8", tomorrow.strftime("%Y년 %m월 %d일"), "21시 05분")):
            with self.subTest(lc):
                workdir = self.new_workdir()
                sound = os.path.join(workdir, "bell.wav")
                with open(sound, "wb"):
                    pass
                adds = [
                    ["Tea 'n' \"biscuits\"", "--at", "tomorrow 21:05", "--sound", sound, "--notes", "a\nb"],
                    ["Backup", "--at", tomorrow.isoformat() + "T21:05", "--run", "tar czf /tmp/x.tgz 'a b'",
                     "--priority", "high"],
                    ["Stop", "--at", tomorrow.isoformat() + " 21:05", "--kill", "/usr/bin/xeyes"],
                ]
                for number, args in enumerate(adds, 1):
                    cp = ctl(workdir, "add", *args, lc=lc)
                    self.assertEqual(cp.returncode, 0, cp.stderr)
                    self.assertTrue(cp.stdout.startswith(f"added {number}: fires {date} {minute} ("), cp.stdout)

                cp = ctl(workdir, "list", "--json", lc=lc)
                self.assertEqual(cp.returncode, 0, cp.stderr)
                listed = json.loads(cp.stdout)
                table = k.read_table(workdir)
                self.assertEqual([r["id"] for r in listed], [1, 2, 3])
                for row, entry in zip(table, listed):
                    self.assertEqual((entry["subject"], entry["date"], entry["time"], entry["kind"],
                                      entry["path"], entry["sound"], entry["priority"], entry["notes"]),
                                     (row["SUBJECT"], row["COMPLETIONDATE"], row["TIME"], row["EVENT"],
                                      row["EVENTPATH"], row["SOUNDPATH"], row["PRIORITY"] or "",
                                      row["NOTES"] or ""))
                    self.assertEqual((entry["date"], entry["time"]), (date, minute))
                    self.assertEqual(entry["due"], tomorrow.isoformat() + "T21:05")
                    self.assertEqual(entry["state"], "upcoming")
                self.assertEqual([r["SUBJECT"] for r in table], [a[0] for a in adds])
                self.assertEqual([r["EVENT"] for r in table], ["Only Alarm", "Run Program", "Kill Program"])
                self.assertEqual(table[1]["EVENTPATH"], "tar czf /tmp/x.tgz 'a b'")
                self.assertEqual(table[1]["PRIORITY"], "3")
                self.assertEqual(table[2]["EVENTPATH"], "xeyes")
                self.assertEqual(table[0]["SOUNDPATH"], sound)

    def test_a_row_the_clock_never_matches_is_marked_in_the_list(self):
        day = (datetime.date.today() + datetime.timedelta(days=2)).strftime("%d.%m.%Y")
        de = {"LC_ALL": "de_DE.UTF-8"}
        k.insert_row(self.workdir, SUBJECT="fine", COMPLETIONDATE=day, TIME="08:39", EVENT="Only Alarm")
        k.insert_row(self.workdir, SUBJECT="one-digit hour", COMPLETIONDATE=day, TIME="8:39", EVENT="Only Alarm")

        cp = ctl(self.workdir, "list")
        self.assertEqual(cp.returncode, 0, cp.stderr)
        self.assertRegex(cp.stdout, r"\n2 +\S+ 8:39 +Only Alarm +never due +one-digit hour\n")
        self.assertIn('event 2: Never falls due: the minute "8:39" is not written as the clock writes it '
                      '("08:39").', cp.stderr)

        p = self.start(extra_env=de)
        main = k.wait_window("Main", pid=p.pid)
        g = k.wait_until(lambda: orange_pixels(k.screenshot(os.path.join(self.tmp, "marked.png")),
                                               k.window_geometry(main)) > 1000 and k.window_geometry(main),
                         10, "the never-due row drawn in orange")
        p.terminate()

        # The same rows written as the clock writes them are drawn plainly.
        k.sqlite(self.workdir, "UPDATE QRD SET TIME = '08:39';")
        p = self.start(extra_env=de)
        main = k.wait_window("Main", pid=p.pid)
        k.wait_until(lambda: k.window_geometry(main).width == g.width, 10, "the main window")
        shot = k.screenshot(os.path.join(self.tmp, "plain.png"))
        self.assertEqual(orange_pixels(shot, k.window_geometry(main)), 0)

    def test_a_locked_file_is_busy_and_nothing_is_written(self):
        k.insert_row(self.workdir, SUBJECT="kept", COMPLETIONDATE="01.01.2030", TIME="08:00", EVENT="Only Alarm")
        holder = subprocess.Popen(["sqlite3", "-batch", k.db_path(self.workdir)], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, text=True)
        try:
            holder.stdin.write("BEGIN EXCLUSIVE;\nSELECT 'locked';\n")
            holder.stdin.flush()
            self.assertEqual(holder.stdout.readline().strip(), "locked")
            for args in (["add", "New", "--at", "+5m"], ["remove", "1"], ["refuse", "1"], ["list"]):
                with self.subTest(args[0]):
                    cp = ctl(self.workdir, *args)
                    self.assertEqual(cp.returncode, 1, cp.stdout + cp.stderr)
                    self.assertEqual(cp.stderr, f"kelvory-ctl: {k.db_path(self.workdir)} is busy: gave up after "
                                                "waiting 3000 ms for another program's lock; not done\n")
                    self.assertEqual(cp.stdout, "")
        finally:
            holder.stdin.write("COMMIT;\n.quit\n")
            holder.stdin.close()
            holder.wait(10)
        table = k.read_table(self.workdir)
        self.assertEqual([(r["SUBJECT"], r["COMPLETE"]) for r in table], [("kept", "")])
        cp = ctl(self.workdir, "add", "New", "--at", "+5m")
        self.assertEqual(cp.returncode, 0, cp.stderr)
        self.assertEqual([r["SUBJECT"] for r in k.read_table(self.workdir)], ["kept", "New"])


if __name__ == "__main__":
    k.main()
