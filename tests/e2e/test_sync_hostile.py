#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: kelvory-ctl sync of a working folder against the tests' own hostile CalDAV server
(hostile_dav.py). What a user must be able to trust when a server misbehaves: the password goes to the
configured server only, a broken listing deletes nothing here, nothing outside the calendar is fetched or
deleted, a huge or endless answer ends the sync in bounded time and memory, and the calendar chooses no
action that this computer runs."""

import datetime
import json
import os
import re
import signal
import subprocess
import time

import hostile_dav
import kelvory_e2e as k
import test_sync as ts

# Under AddressSanitizer (KELVORY_SANITIZE=1 scripts/test.sh) the allocator keeps freed memory in quarantine and
# shadows every byte: the same bounded client peaks higher there.
PEAK_LIMIT_KB = (450 if "ASAN_OPTIONS" in os.environ else 200) * 1024
DAY = "2026-12-22"


def peak_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            m = re.search(r"^VmHWM:\s+(\d+) kB", f.read(), re.M)
    except OSError:
        return 0
    return int(m.group(1)) if m else 0


def sql_json(workdir, sql):
    cp = subprocess.run(["sqlite3", "-readonly", "-json", "-cmd", ".timeout 3000", k.db_path(workdir), sql],
                        capture_output=True, text=True, timeout=10)
    if cp.returncode != 0:
        raise AssertionError(f"sqlite3 failed: {cp.stderr.strip()}")
    return json.loads(cp.stdout) if cp.stdout.strip() else []


class Measured:
    """A finished (or, after limit_s, killed) kelvory-ctl run: exit code (None when killed), seconds, the
    peak resident memory in kB, and its output."""

    def __init__(self, machine, args, limit_s):
        out_path = os.path.join(machine.test.tmp, f"ctl-{time.monotonic_ns()}")
        with open(out_path + ".out", "wb") as out, open(out_path + ".err", "wb") as err:
            p = subprocess.Popen([ts.ctl_path(), "-C", machine.workdir, *args], env=k.tool_env(machine.env()),
                                 stdin=subprocess.DEVNULL, stdout=out, stderr=err, start_new_session=True)
        start = time.monotonic()
        self.peak_kb, self.returncode = 0, None
        while True:
            self.peak_kb = max(self.peak_kb, peak_kb(p.pid))
            pid, status, usage = os.wait4(p.pid, os.WNOHANG)
            if pid:
                # ru_maxrss of the reaped child is its whole life's peak, in kB.
                self.peak_kb = max(self.peak_kb, usage.ru_maxrss)
                self.returncode = os.waitstatus_to_exitcode(status)
                break
            if time.monotonic() - start > limit_s:
                os.killpg(p.pid, signal.SIGKILL)
                _, _, usage = os.wait4(p.pid, 0)
                self.peak_kb = max(self.peak_kb, usage.ru_maxrss)
                break
            time.sleep(0.05)
        p.returncode = self.returncode if self.returncode is not None else -9
        self.seconds = time.monotonic() - start
        with open(out_path + ".out", encoding="utf-8", errors="replace") as f:
            self.stdout = f.read()
        with open(out_path + ".err", encoding="utf-8", errors="replace") as f:
            self.stderr = f.read()

    def __str__(self):
        return (f"exit {self.returncode} after {self.seconds:.1f} s, peak {self.peak_kb // 1024} MB\n"
                f"{self.stdout}{self.stderr}")


class HostileSyncTest(k.KelvoryTestCase):

    def setUp(self):
        super().setUp()
        self.password = ts.env_of()["KELVORY_CALDAV_PASSWORD"]
        self.dav = hostile_dav.start("good", os.path.join(self.tmp, "dav"), password=self.password)
        self.addCleanup(self.dav.stop)
        self.count = 0

    def machine(self, url=None):
        self.count += 1
        return ts.Machine(self, f"m{self.count}", url or self.dav.url)

    def seeded(self, n=2):
        """A machine that synced n events of its own through the good collection."""
        m = self.machine()
        for i in range(n):
            m.ctl("add", f"event {i}", "--at", f"+{30 + i}m")
        m.sync()
        self.assertEqual(len(self.dav.names()), n)
        self.assertEqual(len(m.rows()), n)
        return m

    def assert_no_login_elsewhere(self):
        logged = self.dav.elsewhere_requests()
        given = [e for e in logged if any(name.lower() == "authorization" for name, _ in e["headers"])]
        self.assertEqual(given, [], "the password went to another server")

    def assert_told(self, cp):
        text = cp.stderr.strip()
        self.assertTrue(text, "no reason given")
        self.assertNotIn(self.password, cp.stdout + cp.stderr)

    # ------------------------------------------------------------ the password stays with the server

    def test_a_redirect_to_another_server_fails_and_takes_no_password(self):
        for target in ("port", "host"):
            with self.subTest(target=target):
                m = self.machine()
                self.dav.set("redirect", target=target)
                cp = m.sync(check=False)
                self.assertEqual(cp.returncode, 1, cp.stdout + cp.stderr)
                self.assertIn("redirect", cp.stderr.lower())
                self.assertNotIn(self.password, cp.stdout + cp.stderr)
                self.assert_no_login_elsewhere()
        # Also once the collection is known.
        self.dav.set("good")
        m = self.seeded(1)
        self.dav.set("redirect")
        cp = m.sync(check=False)
        self.assertEqual(cp.returncode, 1, cp.stdout + cp.stderr)
        self.assertIn("redirect", cp.stderr.lower())
        self.assert_no_login_elsewhere()
        self.assertEqual(len(m.rows()), 1)

    def test_b_a_principal_or_home_on_another_server_fails_and_takes_no_password(self):
        for scenario in ("foreign-principal", "foreign-home"):
            for target, base in (("port", self.dav.elsewhere_url), ("host", self.dav.far_url)):
                with self.subTest(scenario=scenario, target=target):
                    self.dav.set(scenario, target=target)
                    m = self.machine(self.dav.root_url)
                    cp = m.sync(check=False)
                    self.assertEqual(cp.returncode, 1, cp.stdout + cp.stderr)
                    host_port = base.split("//", 1)[1].rstrip("/")
                    self.assertIn(host_port, cp.stderr)
                    self.assertNotIn(self.password, cp.stdout + cp.stderr)
                    self.assert_no_login_elsewhere()

    # ------------------------------------------------------------ a broken listing deletes nothing

    def check_broken_listing(self, scenario):
        m = self.seeded(2)
        before = m.subjects()
        self.dav.set(scenario)
        cp = m.sync(check=False)
        self.assertEqual(cp.returncode, 1, cp.stdout + cp.stderr)
        self.assert_told(cp)
        self.assertEqual(m.subjects(), before)
        self.assertEqual(len(self.dav.names()), 2, "events were deleted in the calendar")
        # A whole listing again: all is as it was.
        self.dav.set("good")
        m.sync()
        self.assertEqual(m.subjects(), before)
        self.assertEqual(len(self.dav.names()), 2)

    def test_d_a_listing_cut_short_deletes_nothing(self):
        self.check_broken_listing("truncated-listing")

    def test_e_a_listing_of_broken_xml_deletes_nothing(self):
        self.check_broken_listing("broken-xml-listing")

    def test_f_a_listing_answered_200_deletes_nothing(self):
        self.check_broken_listing("plain-200-listing")

    def test_f_a_listing_without_hrefs_deletes_nothing(self):
        self.check_broken_listing("listing-without-href")

    def test_f_a_listing_without_etags_deletes_nothing(self):
        self.check_broken_listing("listing-without-etag")

    # ------------------------------------------------------------ nothing outside the collection

    def test_g_hrefs_outside_the_collection_are_neither_fetched_nor_deleted(self):
        start = datetime.datetime.now().replace(second=0, microsecond=0) + datetime.timedelta(days=1)
        self.dav.put("inside.ics", hostile_dav.event("inside@hostile", start, "inside"))
        self.dav.set("outside-hrefs")
        m = self.machine()
        cp = m.sync(check=False)
        self.assertIn(cp.returncode, (0, 1), cp.stdout + cp.stderr)
        self.assertEqual(self.dav.victim_requests(), [])
        self.assertEqual(self.dav.elsewhere_requests(), [])
        self.assertNotIn("victim", m.subjects())
        # Whatever came is deleted here: the next sync deletes in the calendar only what is in it.
        for entry in json.loads(m.ctl("list", "--all", "--json").stdout):
            m.ctl("remove", str(entry["id"]))
        m.sync(check=False)
        self.assertEqual(self.dav.victim_requests(), [])
        self.assertEqual(self.dav.elsewhere_requests(), [])

    # ------------------------------------------------------------ bounded time and memory

    def check_bounded(self, scenario, seconds, **options):
        m = self.seeded(1)
        self.dav.set(scenario, **options)
        run = Measured(m, ["sync"], limit_s=seconds + 30)
        self.assertIsNotNone(run.returncode, f"still running after {run.seconds:.0f} s: {run}")
        self.assertEqual(run.returncode, 1, str(run))
        self.assertLessEqual(run.seconds, seconds, str(run))
        self.assertLess(run.peak_kb, PEAK_LIMIT_KB, str(run))
        self.assertTrue(run.stderr.strip(), "no reason given")
        self.assertEqual(m.subjects(), ["event 0"])
        return run

    def test_h_a_huge_listing_fails_in_bounded_time_and_memory(self):
        self.check_bounded("huge-listing", 60, huge_mb=100)

    def test_h_a_huge_event_fails_in_bounded_time_and_memory(self):
        self.check_bounded("huge-resource", 60, huge_mb=100)

    # ------------------------------------------------------------ the calendar chooses no action

    def marker_script(self):
        marker = os.path.join(self.tmp, "ran")
        script = os.path.join(self.tmp, "hostile-action.sh")
        with open(script, "w") as f:
            f.write(f"#!/bin/sh\ntouch '{marker}'\n")
        os.chmod(script, 0o755)
        return script, marker

    def machine_id(self, m):
        with open(os.path.join(m.workdir, "sync-machine-id")) as f:
            return f.read().strip()

    def action_allowed(self, m, entry):
        """Whether this computer lets a listed event perform its action: as kelvory-ctl list --json tells it
        where it does, else by the file's record of the actions this machine gave (KELVORY_ACTIONS): an action
        runs only while kind and path are the recorded ones; an event no sync touched runs as always; a record
        without an action recorded (an earlier version's) runs where its stamp is this machine's id."""
        if "action_allowed" in entry:
            return entry["action_allowed"]
        (row,) = sql_json(m.workdir, f"SELECT CAST(UID AS TEXT) AS uid FROM QRD WHERE rowid = {int(entry['id'])}")
        uid = row["uid"].replace("'", "''")
        tables = {t["name"] for t in sql_json(m.workdir, "SELECT name FROM sqlite_master WHERE type = 'table'")}
        given = sql_json(m.workdir, f"SELECT KIND, PATH FROM KELVORY_ACTIONS WHERE UID = '{uid}'") \
            if "KELVORY_ACTIONS" in tables else []
        synced = sql_json(m.workdir, f"SELECT MACHINE FROM KELVORY_SYNC WHERE UID = '{uid}'") \
            if "KELVORY_SYNC" in tables else []
        if given:
            return (given[0]["KIND"], given[0]["PATH"]) == (entry["kind"], entry["path"])
        # A record from before the table of actions: its action is this machine's where it names this machine.
        return not synced or synced[0]["MACHINE"] == self.machine_id(m)

    def assert_action_not_allowed(self, m, subject, script):
        entries = [e for e in json.loads(m.ctl("list", "--all", "--json").stdout) if e["subject"] == subject]
        for e in entries:
            if e["kind"] != "Run Program" or script not in e["path"]:
                continue  # it came in without the calendar's action
            self.assertFalse(self.action_allowed(m, e), f"the calendar's action may run here: {e}")

    def test_j_a_run_program_stamped_with_this_machine_is_not_allowed(self):
        script, marker = self.marker_script()
        m = self.machine()
        start = datetime.datetime.now().replace(second=0, microsecond=0) + datetime.timedelta(hours=2)
        self.dav.put("stamped.ics", hostile_dav.event("stamped@hostile", start, "stamped", kind="Run Program",
                                                      path=script, machine=self.machine_id(m)))
        cp = m.sync(check=False)
        self.assertIn(cp.returncode, (0, 1), cp.stdout + cp.stderr)
        self.assert_action_not_allowed(m, "stamped", script)
        self.assertFalse(os.path.exists(marker))

    def test_j_a_path_changed_in_the_calendar_is_not_allowed(self):
        script, marker = self.marker_script()
        m = self.machine()
        m.ctl("add", "own program", "--at", "+2h", "--run", "/bin/true")
        m.sync()
        self.assertTrue(self.dav.rewrite("X-KELVORY-PATH", script))
        cp = m.sync(check=False)
        self.assertIn(cp.returncode, (0, 1), cp.stdout + cp.stderr)
        self.assert_action_not_allowed(m, "own program", script)
        self.assertFalse(os.path.exists(marker))

    # ------------------------------------------------------------ a mass deletion is asked for

    def test_a_listing_missing_most_events_deletes_them_only_when_accepted(self):
        m = self.seeded(10)
        names = self.dav.names()
        for name in names[2:]:
            self.dav.remove(name)
        cp = m.sync(check=False)
        self.assertIn(cp.returncode, (0, 1), cp.stdout + cp.stderr)
        self.assertIn("8", cp.stdout + cp.stderr)
        self.assertEqual(len(m.rows()), 10, cp.stdout + cp.stderr)
        again = m.sync(check=False)
        self.assertEqual(len(m.rows()), 10, again.stdout + again.stderr)
        m.ctl("sync", "--accept-deletions")
        self.assertEqual(len(m.rows()), 2)
        self.assertEqual(len(self.dav.names()), 2)


if __name__ == "__main__":
    k.main()
