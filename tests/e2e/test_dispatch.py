#!/usr/bin/python3
"""End-to-end: the real program, started a few seconds before a minute boundary,
fires every row due in that minute and leaves the others alone."""

import os
import shutil
import stat
import subprocess
import textwrap
import time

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
        self.assertNotEqual(k.active_window(), alert)

        self.assertEqual(k.read_table(self.workdir)[0]["COMPLETIONDATE"], NEXT_DAY)


if __name__ == "__main__":
    k.main()
