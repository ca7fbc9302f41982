#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: what a calendar can make the running program do at an event's minute. An action runs only as
this computer gave it: an event stamped with this machine's id by somebody else, or one whose path was changed
in the calendar, only alerts, and the alert says so."""

import base64
import os
import re
import time
import urllib.request
import uuid

import kelvory_e2e as k
import test_sync as s

DAY = "2026-12-22"


def put(url, body):
    e = s.env_of()
    request = urllib.request.Request(url, data=body.encode(), method="PUT")
    request.add_header("Authorization", "Basic " + base64.b64encode(
        f"alice:{e['KELVORY_CALDAV_PASSWORD']}".encode()).decode())
    request.add_header("Content-Type", "text/calendar; charset=utf-8")
    with urllib.request.urlopen(request, timeout=10) as r:
        assert r.status in (200, 201, 204), r.status


class SyncActionsTest(k.KelvoryTestCase):

    def setUp(self):
        super().setUp()
        self.collection = f"{s.env_of()['KELVORY_CALDAV_URL']}alice/{uuid.uuid4().hex}/"
        s.make_calendar(self.collection, "alice")
        # A program of the test's own that leaves a mark, so that "it ran" is seen, not assumed.
        self.script = k.marking_program(self.tmp)

    def mark(self, name):
        return os.path.join(self.tmp, f"mark-{name}")

    def fires(self, a, lang):
        # kelvory-ctl writes in the texts of the locale the program runs under.
        at = dict(k.faketime_env(f"{DAY} 09:04:00"), LC_ALL=lang)
        a.ctl("add", "own", "--at", f"{DAY} 09:05", "--run", f"{self.script} {self.mark('own')}", extra=at)
        a.ctl("add", "changed", "--at", f"{DAY} 09:05", "--run", f"{self.script} {self.mark('before')}", extra=at)
        a.sync(extra=at)
        # Another client of the calendar changes the path of A's event and stamps a new one with A's id.
        (name,) = [n for n in s.resources(self.collection) if "changed" in s.resource_text(self.collection, n)]
        text = re.sub(r"\r?\n[ \t]", "", s.resource_text(self.collection, name))  # unfolded
        self.assertIn(self.mark("before"), text)
        put(self.collection + name, text.replace(self.mark("before"), self.mark("changed")))
        with open(os.path.join(a.workdir, "sync-machine-id")) as f:
            machine = f.read().strip()
        put(self.collection + "forged.ics",
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//y//EN\r\nBEGIN:VEVENT\r\nUID:forged-1\r\n"
            "DTSTAMP:20261222T080000Z\r\nDTSTART:20261222T090500\r\nSUMMARY:forged\r\n"
            f"X-KELVORY-KIND:Run Program\r\nX-KELVORY-PATH:{self.script} {self.mark('forged')}\r\n"
            f"X-KELVORY-MACHINE:{machine}\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
        a.sync(extra=at)
        self.assertEqual(a.subjects(), ["changed", "forged", "own"])
        # The windows speak the locale's language (LANGUAGE unset).
        env = dict(k.faketime_env(f"{DAY} 09:04:50", mt=True), LC_ALL=lang, LANGUAGE=None, XDG_CONFIG_HOME=a.config,
                   NETRC=a.netrc)
        p = self.start(workdir=a.workdir, extra_env=env)
        k.wait_until(lambda: a.rows() == [], 30, "the three events to fire")
        k.wait_until(lambda: os.path.exists(self.mark("own")), 10, "the action A gave its own event to run")
        k.wait_until(lambda: any(w.title.startswith(("Kelvory alert", "Kelvory-Erinnerung")) and w.pid == p.pid
                                 for w in k.list_windows()),
                     10, "the alert")
        time.sleep(1.5)
        shots = os.environ.get("KELVORY_SCREENSHOTS")
        if shots:
            # Every page of the alert, for a reader to look at: the next button is the right-pointing arrow.
            (alert,) = [w for w in k.list_windows()
                        if w.title.startswith(("Kelvory alert", "Kelvory-Erinnerung")) and w.pid == p.pid]
            x, y, width, height = k.window_geometry(alert.wid)
            for page in range(5):
                k.screenshot(os.path.join(shots, f"alert-{lang.split('.')[0]}-{page + 1}.png"))
                k.run_tool(["xdotool", "mousemove", str(x + width - 62), str(y + 8), "click", "1"])
                time.sleep(0.5)
        self.assertTrue(p.running(), p.stderr_tail())
        self.assertFalse(os.path.exists(self.mark("changed")), "a path changed in the calendar ran")
        self.assertFalse(os.path.exists(self.mark("before")), "the old path is no longer the event's")
        self.assertFalse(os.path.exists(self.mark("forged")), "an event stamped with this machine's id ran")

    def test_an_action_from_the_calendar_only_alerts(self):
        self.fires(s.Machine(self, "a", self.collection), "en_US.UTF-8")

    def test_the_same_under_german(self):
        self.fires(s.Machine(self, "a", self.collection), "de_DE.UTF-8")


if __name__ == "__main__":
    k.main()
