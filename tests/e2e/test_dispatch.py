#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: the real program, started a few seconds before a minute boundary,
fires every row due in that minute and leaves the others alone."""

import os
import shutil
import stat
import subprocess
import textwrap
import time

from unittest import mock

import kelvory_e2e as k

DAY = "22.12.2026"
NEXT_DAY = "23.12.2026"
MINUTE = "09:05"


def due(subject, event, path="", **more):
    return dict(SUBJECT=subject, COMPLETIONDATE=DAY, TIME=MINUTE, EVENT=event, EVENTPATH=path, **more)


class DispatchTest(k.KelvoryTestCase):

    def setUp(self):
        super().setUp()
        self.victims = []

    def tearDown(self):
        for v in self.victims:
            if v.poll() is None:
                v.kill()
                v.wait()
        super().tearDown()

    def script(self, name, body):
        path = os.path.join(self.tmp, name)
        with open(path, "w") as f:
            f.write("#!/bin/sh\n" + textwrap.dedent(body))
        os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
        return path

    def test_due_rows_fire_once_at_their_minute(self):
        marker = os.path.join(self.tmp, "ran")
        blank_marker = os.path.join(self.tmp, "ran-with-blank")
        runner = self.script("record.sh", 'printf "%s\\n" "$@" > "$1.tmp" && mv "$1.tmp" "$1"\n')

        victim_exe = os.path.join(self.tmp, "kelvory-victim")
        shutil.copy("/bin/sleep", victim_exe)
        for _ in range(2):
            self.victims.append(subprocess.Popen([victim_exe, "120"]))

        body = b"downloaded by a due event\n"
        download_url = k.http_put("e2e-dispatch.txt", body)
        downloads = os.path.join(self.tmp, "downloads", "nested")
        config = os.path.join(self.home, ".config", "kelvory")
        os.makedirs(config)
        with open(os.path.join(config, "kelvory.conf"), "w") as f:
            f.write(f"[General]\nDownloadFolder={downloads}\n")

        rows = [
            due("alarm only", "Only Alarm"),
            due("run it", "Run Program", f'{runner} {marker} "a b"'),
            due("end the victims", "Kill Program", "KELVORY-VICTIM"),
            due("fetch", "Download", download_url),
            due("power off", "Shutdown"),
            due("restart", "Restart"),
            due("refused but due", "Only Alarm", COMPLETE="TRUE"),
            due("kind with a blank", "Run Program ", f"{runner} {blank_marker}"),
            dict(SUBJECT="tomorrow", COMPLETIONDATE=NEXT_DAY, TIME=MINUTE, EVENT="Only Alarm", EVENTPATH=""),
        ]
        for row in rows:
            k.insert_row(self.workdir, **row)
        k.clear_logind_calls()

        env = dict(k.faketime_env("2026-12-22 09:04:55"), LC_ALL="de_DE.UTF-8")
        with k.SoundRecorder(os.path.join(self.tmp, "sound.wav")) as recorder:
            p = self.start(extra_env=env)
            k.wait_window("Main", pid=p.pid, timeout=10)
            k.wait_until(lambda: [r["SUBJECT"] for r in k.read_table(self.workdir)] == ["tomorrow"],
                         25, "the due rows to be deleted")
            alert = k.wait_window("Kelvory alert 1 of 8", pid=p.pid, timeout=10)
            time.sleep(1.0)
        self.assertTrue(p.running(), p.stderr_tail())

        # Every action happened, exactly the intended ones.
        k.wait_until(lambda: os.path.exists(marker), 5, "the program to run")
        with open(marker) as f:
            self.assertEqual(f.read().splitlines(), [marker, "a b"])
        self.assertFalse(os.path.exists(blank_marker), "a kind with a trailing blank must not act")
        for v in self.victims:
            self.assertEqual(v.wait(timeout=5), -15, "ended by SIGTERM")
        with open(os.path.join(downloads, "e2e-dispatch.txt"), "rb") as f:
            self.assertEqual(f.read(), body)
        self.assertEqual([c.args for c in k.logind_calls("PowerOff")], [[False]])
        self.assertEqual([c.args for c in k.logind_calls("Reboot")], [[False]])

        # The alarm sounded, and the alert stands at the work area's corner, above, without the focus.
        self.assertTrue(k.played(recorder.path, 0.02), k.sound_stats(recorder.path))
        g = k.window_geometry(alert)
        area = [int(v) for v in k.run_tool(["xprop", "-root", "_NET_WORKAREA"]).stdout.split("=")[1]
                .split(",")[:4]]
        self.assertEqual((g.width, g.height), (300, 100))
        self.assertEqual((g.x + g.width, g.y + g.height), (area[0] + area[2], area[1] + area[3]))
        state = k.run_tool(["xprop", "-id", str(alert), "_NET_WM_STATE"]).stdout
        self.assertIn("_NET_WM_STATE_ABOVE", state)
        self.assertNotEqual(k.input_focus(), alert)

        self.assertEqual(k.read_table(self.workdir)[0]["COMPLETIONDATE"], NEXT_DAY)


    # ---------------------------------------------------------------- faults

    def start_before_the_minute(self, **kwargs):
        env = dict(k.faketime_env("2026-12-22 09:04:55"), LC_ALL="de_DE.UTF-8")
        p = self.start(extra_env=env, **kwargs)
        started = time.monotonic()
        k.wait_window("Main", pid=p.pid, timeout=10)
        return p, started

    def log_lines(self, p, text):
        return [line for line in p.stderr_text().splitlines() if text in line]

    def test_a_stalled_download_holds_up_no_other_alarm(self):
        stall = k.http_url("stall/e2e-stalled.bin?size=100000&after=100")
        k.insert_row(self.workdir, **due("stalled fetch", "Download", stall))
        k.insert_row(self.workdir, **due("after the stall", "Only Alarm"))
        p, started = self.start_before_the_minute()
        k.wait_until(lambda: k.read_table(self.workdir) == [], 12, "both rows to fire")
        # On time: the minute begins 5 s after the start; the transfer waits 60 s for data.
        self.assertLess(time.monotonic() - started, 12)
        k.wait_window("Kelvory alert 1 of 2", pid=p.pid, timeout=5)
        download = k.wait_window("Downloading", pid=p.pid, timeout=5)
        time.sleep(2)
        self.assertTrue(k.is_mapped(download), "the stalled transfer keeps its window")
        self.assertTrue(p.running(), p.stderr_tail())
        # Ending the program cancels it; nothing half-written is left.
        k.close_window(k.wait_window("Main", pid=p.pid))
        self.assertEqual(p.wait(timeout=10), 0, p.stderr_tail())
        downloads = os.path.join(self.home, "Downloads")
        leftovers = os.listdir(downloads) if os.path.isdir(downloads) else []
        self.assertEqual(leftovers, [])

    def test_a_404_and_a_missing_program_are_logged_once_and_told(self):
        missing = os.path.join(self.tmp, "no-such-program")
        k.insert_row(self.workdir, **due("fetch a 404", "Download", k.http_url("status/404")))
        k.insert_row(self.workdir, **due("run nothing", "Run Program", f"{missing} --flag"))
        p, _ = self.start_before_the_minute()
        k.wait_until(lambda: k.read_table(self.workdir) == [], 12, "both rows to be deleted")
        # The download's window stays with the reason; the program's failure is a message in the alert.
        failed = k.wait_window("Download failed", pid=p.pid, timeout=10)
        alert = k.wait_window("Kelvory alert 1 of 3", pid=p.pid, timeout=5)
        self.assertNotIn(k.input_focus(), [failed, alert], "nothing took the focus")
        time.sleep(1)
        http = self.log_lines(p, "EActionError: Download of")
        self.assertEqual(len(http), 1, p.stderr_text())
        self.assertIn("HTTP 404", http[0])
        run = self.log_lines(p, "EActionError: \"run nothing\"")
        self.assertEqual(len(run), 1, p.stderr_text())
        self.assertIn(missing, run[0])

    def test_without_the_network_module_a_download_fails_and_says_why(self):
        # A copy of the program in a folder without kelvory-net.so (and none installed): the module is not found.
        lone = os.path.join(self.tmp, "lone-bin")
        os.makedirs(lone)
        copy = os.path.join(lone, "kelvory-nonet")
        shutil.copy2(k.kelvory_bin(), copy)
        k.insert_row(self.workdir, **due("fetch without the module", "Download", k.http_url("status/404")))
        with mock.patch.dict(os.environ, {"KELVORY_BIN": copy}):
            p, _ = self.start_before_the_minute()
        k.wait_until(lambda: k.read_table(self.workdir) == [], 12, "the row to be deleted")
        k.wait_window("Download failed", pid=p.pid, timeout=10)
        k.wait_until(lambda: self.log_lines(p, "EActionError: Download of"), 5, "the failure to be logged")
        told = self.log_lines(p, "EActionError: Download of")
        self.assertEqual(len(told), 1, p.stderr_text())
        self.assertIn("kelvory-net", told[0])
        self.assertIsNone(p.poll(), "the program runs on")

    def test_a_lock_across_the_minute_delays_the_alarm_and_loses_nothing(self):
        k.insert_row(self.workdir, **due("behind the lock", "Only Alarm"))
        db = k.db_path(self.workdir)
        p, started = self.start_before_the_minute()
        # Another process holds the file from 0.5 s to 5.5 s into the minute; the run starts about 1 s into it
        # and gives up after the 3 s busy timeout.
        time.sleep(max(0, started + 5.5 - time.monotonic()))
        holder = subprocess.Popen(["sqlite3", "-bail", db], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, text=True)
        holder.stdin.write("BEGIN EXCLUSIVE;\nUPDATE QRD SET NOTES = NOTES;\n.shell sleep 5\nCOMMIT;\n")
        holder.stdin.close()
        self.assertEqual(holder.wait(timeout=20), 0)
        holder.stderr.close()
        released = time.monotonic()
        k.wait_window("Kelvory alert", pid=p.pid, timeout=5)
        self.assertLess(time.monotonic() - released, 4, "the alarm comes back by itself")
        k.wait_until(lambda: k.read_table(self.workdir) == [], 5, "the row to be deleted")
        time.sleep(2)
        self.assertEqual(k.find_windows("Kelvory alert 1 of 2", pid=p.pid), [], "fired once")
        outage = self.log_lines(p, "alarms resume when the event file can be read again")
        self.assertEqual(len(outage), 1, p.stderr_text())
        self.assertTrue(p.running(), p.stderr_tail())

    def test_a_row_written_into_its_own_minute_fires_in_it_once(self):
        k.insert_row(self.workdir, **dict(due("later", "Only Alarm"), TIME="09:07"))
        p, started = self.start_before_the_minute()
        time.sleep(max(0, started + 25 - time.monotonic()))  # 20 s into 09:05
        k.insert_row(self.workdir, **due("written at 09:05:20", "Only Alarm"))
        k.wait_window("Kelvory alert", pid=p.pid, timeout=5)
        k.wait_until(lambda: [r["SUBJECT"] for r in k.read_table(self.workdir)] == ["later"], 5,
                     "the row to fire")
        self.assertLess(time.monotonic() - started, 60 + 5, "within its own minute")
        time.sleep(3)
        self.assertEqual(k.find_windows("Kelvory alert 1 of 2", pid=p.pid), [], "fired once")

    def test_a_read_only_store_still_alerts_and_warns_once(self):
        # Tests run as root, who may write any file: the program runs as nobody, who may not write this one.
        nobody = 65534
        for path in (self.tmp, self.workdir):
            os.chmod(path, 0o755)
        for path in (os.path.join(self.workdir, name) for name in os.listdir(self.workdir)):
            os.chmod(path, 0o644)
        for root, dirs, files in os.walk(self.home):
            for name in dirs + files:
                os.chown(os.path.join(root, name), nobody, nobody)
        os.chown(self.home, nobody, nobody)
        os.chown(self.runtime_dir, nobody, nobody)
        k.insert_row(self.workdir, **due("read-only", "Only Alarm"))
        k.insert_row(self.workdir, **due("read-only too", "Only Alarm"))
        faked = k.faketime_env("2026-12-22 09:04:55")
        preload = faked.pop("LD_PRELOAD")
        env = k.program_env(self.runtime_dir, home=self.home, extra_env=dict(faked, LC_ALL="de_DE.UTF-8"))
        # The faked clock is loaded only after the change of user: what libfaketime sets up as root, nobody
        # could not open.
        argv = ["setpriv", f"--reuid={nobody}", f"--regid={nobody}", "--clear-groups", "--",
                "env", f"LD_PRELOAD={preload}", k.kelvory_bin(), "-C", self.workdir]
        p = k.Program(argv, env, self.tmp, self.tmp)
        self.programs.append(p)
        k.wait_window("Main", timeout=10)
        # The warning is on screen at the start, in the alert; the two alarms join it at their minute.
        k.wait_window("Kelvory alert", timeout=5)
        k.wait_window("Kelvory alert 1 of 3", timeout=12)
        time.sleep(3)
        self.assertTrue(p.running(), p.stderr_tail())
        self.assertEqual(len(k.read_table(self.workdir)), 2, "nothing could be deleted")
        self.assertEqual(k.find_windows("Kelvory alert 1 of 4"), [], "no second firing, no second warning")
        warnings = self.log_lines(p, "fired events cannot be removed")
        self.assertEqual(len(warnings), 1, p.stderr_text())
        self.assertEqual(len(self.log_lines(p, "kelvory: E")), 1, p.stderr_text())


if __name__ == "__main__":
    k.main()
