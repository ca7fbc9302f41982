#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: two working folders, standing for two machines, share one calendar on the stack's Radicale
(and on its Xandikos) through kelvory-ctl sync and the running program's own sync."""

import os
import shutil
import signal
import subprocess
import time
import urllib.request
import uuid
import xml.etree.ElementTree as ET

import kelvory_e2e as k

# Each machine's clock starts here where a test needs the moment of a firing; the rest uses real time.
DAY = "2026-12-22"


def ctl_path():
    return os.environ.get("KELVORY_CTL") or os.path.join(os.path.dirname(k.kelvory_bin()), "kelvory-ctl")


def env_of():
    return k.stack_env()


def make_calendar(url, user, context=None):
    """A fresh calendar collection (MKCALENDAR) of user at url; each test syncs through its own."""
    e = env_of()
    request = urllib.request.Request(url, method="MKCALENDAR")
    request.add_header("Authorization", "Basic " + __import__("base64").b64encode(
        f"{user}:{e['KELVORY_CALDAV_PASSWORD']}".encode()).decode())
    with urllib.request.urlopen(request, timeout=10, context=context) as r:
        assert r.status in (200, 201), r.status


def resources(collection, context=None):
    """The .ics names in the collection, from Radicale's storage folder."""
    path = os.path.join(k.stack_dir(), "radicale", "collections", "collection-root",
                        *[p for p in urllib.parse.urlparse(collection).path.split("/") if p])
    return sorted(n for n in os.listdir(path) if n.endswith(".ics"))


def resource_text(collection, name):
    path = os.path.join(k.stack_dir(), "radicale", "collections", "collection-root",
                        *[p for p in urllib.parse.urlparse(collection).path.split("/") if p], name)
    with open(path, encoding="utf-8") as f:
        return f.read()


def dav_members(collection):
    """The .ics hrefs of a collection that asks for no login (Xandikos), from a PROPFIND of depth 1."""
    request = urllib.request.Request(
        collection, method="PROPFIND", headers={"Depth": "1", "Content-Type": "application/xml"},
        data=b'<?xml version="1.0"?><d:propfind xmlns:d="DAV:"><d:prop><d:getetag/></d:prop></d:propfind>')
    with urllib.request.urlopen(request, timeout=10) as r:
        root = ET.fromstring(r.read())
    return sorted(h.text for h in root.iter("{DAV:}href") if h.text and h.text.endswith(".ics"))


def dav_text(collection, href):
    u = urllib.parse.urlparse(collection)
    with urllib.request.urlopen(f"{u.scheme}://{u.netloc}{href}", timeout=10) as r:
        return r.read().decode()


class Machine:
    """A working folder with its own settings, .netrc and machine id."""

    def __init__(self, test, name, url, user="alice", fingerprint=None, netrc=True):
        self.test = test
        self.name = name
        self.workdir = test.new_workdir()
        self.home = os.path.join(test.tmp, f"home-{name}")
        self.config = os.path.join(self.home, ".config")
        os.makedirs(os.path.join(self.config, "kelvory"))
        with open(os.path.join(self.workdir, "sync-machine-id"), "w") as f:
            f.write(f"machine-{name}-{uuid.uuid4().hex}\n")
        lines = ["[Sync]", f"Url={url}", f"User={user}", "Every=1"]
        if fingerprint:
            lines.append(f"Fingerprint={fingerprint}")
        with open(os.path.join(self.config, "kelvory", "kelvory.conf"), "w") as f:
            f.write("\n".join(lines) + "\n")
        self.netrc = os.path.join(self.home, ".netrc")
        if netrc:
            with open(self.netrc, "w") as f:
                f.write(f"machine 127.0.0.1 login {user} password {env_of()['KELVORY_CALDAV_PASSWORD']}\n")
            os.chmod(self.netrc, 0o600)

    def env(self, extra=None):
        env = {"HOME": self.home, "XDG_CONFIG_HOME": self.config, "LC_ALL": "de_DE.UTF-8"}
        env.update(extra or {})
        return env

    def ctl(self, *args, check=True, extra=None, timeout=60):
        cp = k.run_tool([ctl_path(), "-C", self.workdir, *args], check=False, timeout=timeout,
                        env=k.tool_env(self.env(extra)))
        if check and cp.returncode != 0:
            raise AssertionError(f"{self.name}: kelvory-ctl {' '.join(args)} -> {cp.returncode}\n"
                                 f"{cp.stdout}{cp.stderr}")
        return cp

    def sync(self, **kw):
        return self.ctl("sync", **kw)

    def rows(self):
        return k.read_table(self.workdir)

    def id_of(self, subject):
        import json
        listed = json.loads(self.ctl("list", "--all", "--json").stdout)
        return str(next(e["id"] for e in listed if e["subject"] == subject))

    def subjects(self):
        return sorted(r["SUBJECT"] for r in self.rows())


def radicale_pid(name="plain"):
    pids = os.path.join(k.stack_dir(), "pids")
    for f in os.listdir(pids):
        if f.endswith(f"-radicale-{name}"):
            with open(os.path.join(pids, f)) as fh:
                return int(fh.read().split()[0])
    raise AssertionError(f"no Radicale {name} recorded in {pids}")


def port_answers(url):
    import socket
    u = urllib.parse.urlparse(url)
    try:
        socket.create_connection((u.hostname, u.port), timeout=1).close()
        return True
    except OSError:
        return False


def travel_both_ways(test, a, b, members, text):
    """Events added, changed and deleted on either machine reach the other through test.collection, whose
    resources members(collection) lists and text(collection, member) reads."""
    a.ctl("add", "from A", "--at", "+30m", "--notes", "notes of A")
    b.ctl("add", "from B", "--at", "+40m", "--priority", "high")
    a.sync()
    b.sync()
    a.sync()
    test.assertEqual(a.subjects(), ["from A", "from B"])
    test.assertEqual(b.subjects(), ["from A", "from B"])
    columns = ("SUBJECT", "COMPLETIONDATE", "TIME", "EVENT", "PRIORITY", "NOTES", "COMPLETE")
    # A column ctl add leaves NULL reads as the empty text, COMPLETE as FALSE.
    pick = lambda rows: sorted(tuple(r[c] or ("FALSE" if c == "COMPLETE" else "") for c in columns)
                               for r in rows)
    test.assertEqual(pick(a.rows()), pick(b.rows()))
    test.assertEqual(len(members(test.collection)), 2)

    # A change here is sent; the other side writes it.
    a.ctl("refuse", a.id_of("from B"))
    a.sync()
    b.sync()
    test.assertEqual({r["SUBJECT"]: r["COMPLETE"] for r in b.rows()}, {"from A": "FALSE", "from B": "TRUE"})
    test.assertTrue(any("X-KELVORY-REFUSED:TRUE" in text(test.collection, m) for m in members(test.collection)))

    # A deletion here deletes there, and on the other machine.
    b.ctl("remove", b.id_of("from A"))
    b.sync()
    test.assertEqual(len(members(test.collection)), 1)
    a.sync()
    test.assertEqual(a.subjects(), ["from B"])
    # Nothing more to do: a further round changes nothing.
    test.assertIn("sent 0, received 0", a.sync().stdout)
    test.assertIn("sent 0, received 0", b.sync().stdout)


class SyncTest(k.KelvoryTestCase):

    def setUp(self):
        super().setUp()
        e = env_of()
        self.collection = f"{e['KELVORY_CALDAV_URL']}alice/{uuid.uuid4().hex}/"
        make_calendar(self.collection, "alice")

    def machines(self):
        return Machine(self, "a", self.collection), Machine(self, "b", self.collection)

    def test_added_deleted_and_changed_events_travel_both_ways(self):
        travel_both_ways(self, *self.machines(), resources, resource_text)

    def test_an_event_changed_on_both_machines_keeps_both(self):
        a, b = self.machines()
        a.ctl("add", "meeting", "--at", "+30m")
        a.sync()
        b.sync()
        k.sqlite(a.workdir, "UPDATE QRD SET SUBJECT = 'meeting, room 2'")
        k.sqlite(b.workdir, "UPDATE QRD SET NOTES = 'bring the slides'")
        a.sync()
        cp = b.sync()
        self.assertEqual(cp.stderr.count("meeting"), 1, cp.stderr)
        rows = {r["SUBJECT"]: r for r in b.rows()}
        self.assertEqual(sorted(rows), ["meeting", "meeting, room 2"])
        self.assertEqual(rows["meeting, room 2"]["COMPLETE"], "FALSE")
        self.assertEqual(rows["meeting"]["COMPLETE"], "TRUE")
        self.assertIn("changed here and in the calendar", rows["meeting"]["NOTES"])
        self.assertIn("bring the slides", rows["meeting"]["NOTES"])
        # The copy kept goes to the calendar as an event of its own; nothing is told twice.
        self.assertNotIn("meeting", b.sync().stderr)
        a.sync()
        self.assertEqual(a.subjects(), ["meeting", "meeting, room 2"])
        self.assertEqual(len(resources(self.collection)), 2)

    def test_a_deletion_on_the_server_is_not_followed_over_a_change_here(self):
        a, b = self.machines()
        a.ctl("add", "kept", "--at", "+30m")
        a.ctl("add", "gone", "--at", "+31m")
        a.sync()
        b.sync()
        for name in resources(self.collection):
            os.remove(os.path.join(k.stack_dir(), "radicale", "collections", "collection-root", "alice",
                                   self.collection.rstrip("/").rsplit("/", 1)[1], name))
        k.sqlite(b.workdir, "UPDATE QRD SET NOTES = 'changed here' WHERE SUBJECT = 'kept'")
        cp = b.sync()
        self.assertEqual(b.subjects(), ["kept"])
        self.assertIn('"kept" was deleted in the calendar', cp.stderr)
        self.assertEqual(len(resources(self.collection)), 1)

    def test_a_stopped_server_loses_nothing(self):
        a, b = self.machines()
        a.ctl("add", "before", "--at", "+30m")
        a.sync()
        pid = radicale_pid()
        os.kill(pid, signal.SIGTERM)
        k.wait_until(lambda: not port_answers(self.collection), 10, "Radicale to stop")
        try:
            a.ctl("add", "while it was off", "--at", "+31m")
            cp = a.sync(check=False)
            self.assertEqual(cp.returncode, 1, cp.stdout + cp.stderr)
            self.assertIn("sync with", cp.stderr)
            self.assertNotIn(env_of()["KELVORY_CALDAV_PASSWORD"], cp.stderr)
        finally:
            k.run_tool([env_of()["KELVORY_RADICALE"], "plain"])
            k.wait_until(lambda: port_answers(self.collection), 20, "Radicale to start again")
        a.sync()
        b.sync()
        self.assertEqual(b.subjects(), ["before", "while it was off"])

    def test_without_the_network_module_the_sync_fails_and_says_why(self):
        # A copy of kelvory-ctl in a folder without kelvory-net.so (and none installed): the module is not found.
        a, _ = self.machines()
        a.ctl("add", "stays here", "--at", "+30m")
        lone = os.path.join(self.tmp, "lone-bin")
        os.makedirs(lone)
        copy = os.path.join(lone, "kelvory-ctl-nonet")
        shutil.copy2(ctl_path(), copy)
        cp = k.run_tool([copy, "-C", a.workdir, "sync"], check=False, timeout=60, env=k.tool_env(a.env()))
        self.assertEqual(cp.returncode, 1, cp.stdout + cp.stderr)
        self.assertIn("kelvory-net", cp.stderr)
        self.assertEqual(resources(self.collection), [])
        self.assertEqual(a.subjects(), ["stays here"])
        # The same folder syncs with the module.
        a.sync()
        self.assertEqual(len(resources(self.collection)), 1)

    def test_a_once_event_shown_here_is_acknowledged_not_deleted(self):
        a, b = self.machines()
        at = k.faketime_env(f"{DAY} 09:00:00")
        a.ctl("add", "dentist", "--at", f"{DAY} 09:30", extra=at)
        a.sync(extra=at)
        b.sync(extra=at)
        # A fired it (the program deletes a fired once-event), and syncs after its minute.
        k.sqlite(a.workdir, "DELETE FROM QRD")
        later = k.faketime_env(f"{DAY} 09:31:00")
        self.assertIn("1 marked shown", a.sync(extra=later).stdout)
        (name,) = resources(self.collection)
        self.assertIn("ACKNOWLEDGED:", resource_text(self.collection, name))
        # B, which had not synced since, does not fire it after the moment; the calendar keeps the appointment.
        b.sync(extra=later)
        self.assertEqual(b.rows(), [])
        self.assertEqual(len(resources(self.collection)), 1)
        self.assertIn("sent 0, received 0", a.sync(extra=later).stdout)

    def test_rules_exceptions_and_warnings_travel_and_go_out_unchanged(self):
        a, b = self.machines()
        # Both machines' clocks in the phone's zone: the rows hold its wall-clock minutes.
        here = {"TZ": "Europe/Berlin"}
        # As a phone writes it: every other Monday and Wednesday until September, one exception, a warning
        # 15 minutes before, and one occurrence moved.
        phone = "\r\n".join([
            "BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Example//Phone//EN",
            "BEGIN:VEVENT", "UID:course-phone", "DTSTAMP:20261201T120000Z",
            "DTSTART;TZID=Europe/Berlin:20270607T180000", "DTEND;TZID=Europe/Berlin:20270607T193000",
            "RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270930T215959Z",
            "EXDATE;TZID=Europe/Berlin:20270609T180000", "SUMMARY:Course",
            "BEGIN:VALARM", "ACTION:DISPLAY", "DESCRIPTION:Course", "TRIGGER:-PT15M", "END:VALARM",
            "END:VEVENT",
            "BEGIN:VEVENT", "UID:course-phone", "DTSTAMP:20261201T120000Z",
            "RECURRENCE-ID;TZID=Europe/Berlin:20270621T180000", "DTSTART;TZID=Europe/Berlin:20270621T190000",
            "SUMMARY:Course", "END:VEVENT",
            "END:VCALENDAR", ""])
        e = env_of()
        request = urllib.request.Request(self.collection + "course-phone.ics", data=phone.encode(), method="PUT",
                                         headers={"Content-Type": "text/calendar"})
        request.add_header("Authorization", "Basic " + __import__("base64").b64encode(
            f"alice:{e['KELVORY_CALDAV_PASSWORD']}".encode()).decode())
        with urllib.request.urlopen(request, timeout=10) as r:
            self.assertIn(r.status, (200, 201))
        cp = a.sync(extra=here)
        # The moved occurrence is named: the series leaves it out.
        self.assertIn('"Course"', cp.stderr)
        self.assertIn("2027-06-21 19:00", cp.stderr)
        a.ctl("add", "Pills", "--at", "2027-06-07 08:00", "--repeat", "FREQ=DAILY;COUNT=10", "--advance", "5",
              extra=here)
        a.sync(extra=here)
        b.sync(extra=here)
        columns = ("SUBJECT", "COMPLETIONDATE", "TIME", "REPEAT", "ADVANCE")
        pick = lambda rows: sorted(tuple(r[c] or "" for c in columns) for r in rows)
        self.assertEqual(pick(b.rows()), pick(a.rows()))
        self.assertEqual(pick(a.rows()), [
            ("Course", "07.06.2027", "18:00",
             "FREQ=WEEKLY;UNTIL=20270930T235959;INTERVAL=2;BYDAY=MO,WE\nEXDATE:20270609T180000,20270621T180000",
             "15"),
            ("Pills", "07.06.2027", "08:00", "FREQ=DAILY;COUNT=10", "5")])
        texts = [resource_text(self.collection, n) for n in resources(self.collection)]
        # The phone's own event stays as it came (the server writes it in its own order): Kelvory sent nothing over
        # it, and its rule, exception, moved occurrence and alarm are all there.
        course = next(t for t in texts if "UID:course-phone" in t)
        for line in phone.split("\r\n")[3:-2]:
            self.assertIn(line, course)
        self.assertNotIn("X-KELVORY", course)
        pills = next(t for t in texts if "SUMMARY:Pills" in t)
        self.assertIn("RRULE:FREQ=DAILY;COUNT=10", pills)
        self.assertIn("TRIGGER:-PT5M", pills)
        self.assertIn("sent 0, received 0", a.sync(extra=here).stdout)
        self.assertIn("sent 0, received 0", b.sync(extra=here).stdout)

    def test_password_sources(self):
        a = Machine(self, "a", self.collection, netrc=False)
        password = env_of()["KELVORY_CALDAV_PASSWORD"]
        with open(a.netrc, "w") as f:
            f.write(f"machine 127.0.0.1 login alice password {password}\n")
        os.chmod(a.netrc, 0o644)
        cp = a.sync(check=False)
        self.assertEqual(cp.returncode, 1)
        self.assertIn("readable by others", cp.stderr)
        self.assertNotIn(password, cp.stderr + cp.stdout)
        os.chmod(a.netrc, 0o600)
        a.sync()
        with open(a.netrc, "w") as f:
            f.write("machine 127.0.0.1 login alice password wrong\n")
        cp = a.sync(check=False)
        self.assertEqual(cp.returncode, 1)
        self.assertIn("refuses the login (401)", cp.stderr)
        os.remove(a.netrc)

        # The Secret Service: gnome-keyring on the stack's session bus, the password stored with secret-tool.
        keyring_home = a.home
        env = k.tool_env(a.env({"XDG_DATA_HOME": os.path.join(keyring_home, ".local", "share"),
                                "XDG_RUNTIME_DIR": self.runtime_dir}))
        daemon = subprocess.Popen(["gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"],
                                  env=env, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            daemon.stdin.write(b"keyring-password\n")
            daemon.stdin.close()
            store = lambda: subprocess.run(
                ["secret-tool", "store", "--label=Kelvory calendar", "service", "kelvory", "url",
                 self.collection, "user", "alice"], input=password.encode(), env=env, capture_output=True,
                timeout=10).returncode == 0
            k.wait_until(store, 20, "the keyring to take the password")
            cp = a.ctl("sync", extra={"XDG_RUNTIME_DIR": self.runtime_dir})
            self.assertIn("synced with", cp.stdout)

            # The running program's own sync finds it too, through its helper process: neither libsecret nor
            # GIO is loaded into the program, nor are GLib's threads left in it after the sync.
            p = self.start(workdir=a.workdir, extra_env={"XDG_CONFIG_HOME": a.config, "NETRC": a.netrc,
                                                         "KELVORY_TRACE": "1", "LC_ALL": "de_DE.UTF-8"})
            k.wait_until(lambda: "kelvory-trace sync-" in p.stderr_text(), 30, "the program's first sync")
            self.assertIn("kelvory-trace sync-done", p.stderr_text(), p.stderr_tail())
            with open(f"/proc/{p.pid}/maps") as f:
                loaded = {line.split()[-1] for line in f if "libsecret-1.so" in line or "libgio-2.0.so" in line}
            self.assertEqual(loaded, set())
            threads = []
            for task in os.listdir(f"/proc/{p.pid}/task"):
                with open(f"/proc/{p.pid}/task/{task}/comm") as f:
                    threads.append(f.read().strip())
            self.assertEqual([t for t in threads if t in ("gmain", "gdbus") or t.startswith("pool")], [], threads)
            self.assertNotIn(password, p.stderr_text())
        finally:
            os.killpg(daemon.pid, signal.SIGTERM)
            daemon.wait(timeout=10)

    def test_tls_with_a_pinned_certificate_and_discovery(self):
        e = env_of()
        root = e["KELVORY_CALDAV_TLS_URL"]
        pin = e["KELVORY_CALDAV_FINGERPRINT"]
        # bob's home is empty: the first sync finds no calendar and makes one.
        shutil.rmtree(os.path.join(k.stack_dir(), "radicale", "collections", "collection-root", "bob"),
                      ignore_errors=True)
        a = Machine(self, "a", root, user="bob", fingerprint=pin)
        unpinned = Machine(self, "u", root, user="bob")
        wrong = Machine(self, "w", root, user="bob", fingerprint="00" * 32)
        for m in (unpinned, wrong):
            cp = m.sync(check=False)
            self.assertEqual(cp.returncode, 1, cp.stdout)
            self.assertIn("certificate", cp.stderr.lower())
        a.ctl("add", "over tls", "--at", "+30m")
        a.sync()
        b = Machine(self, "b", root, user="bob", fingerprint=pin)
        b.sync()
        self.assertEqual(b.subjects(), ["over tls"])

    def test_the_program_on_b_fires_what_a_made_and_runs_no_action_of_it(self):
        a, b = self.machines()
        # A few seconds before the minute on both machines' clocks.
        a.ctl("add", "stand up", "--at", f"{DAY} 09:05", extra=k.faketime_env(f"{DAY} 09:04:00"))
        a.ctl("add", "power off", "--at", f"{DAY} 09:05", "--shutdown", extra=k.faketime_env(f"{DAY} 09:04:00"))
        a.sync(extra=k.faketime_env(f"{DAY} 09:04:00"))
        k.clear_logind_calls()
        env = dict(k.faketime_env(f"{DAY} 09:04:45", mt=True), LC_ALL="de_DE.UTF-8",
                   XDG_CONFIG_HOME=b.config, NETRC=b.netrc)
        p = self.start(workdir=b.workdir, extra_env=env)
        k.wait_until(lambda: b.subjects() == ["power off", "stand up"], 15, "B's own sync to bring both events")
        k.wait_until(lambda: b.rows() == [], 30, "both events to fire on B")
        alert = k.wait_window("Kelvory alert 1 of 3", pid=p.pid, timeout=10)
        self.assertTrue(alert)
        time.sleep(1.0)
        self.assertTrue(p.running(), p.stderr_tail())
        self.assertEqual(k.logind_calls("PowerOff"), [])
        self.assertEqual(k.logind_calls("Reboot"), [])

    def test_an_unreachable_server_holds_up_no_alarm_and_is_told_once(self):
        import socket
        closed = socket.socket()
        closed.bind(("127.0.0.1", 0))
        port = closed.getsockname()[1]
        closed.close()
        b = Machine(self, "b", f"http://127.0.0.1:{port}/alice/calendar/")
        k.insert_row(b.workdir, SUBJECT="on time", COMPLETIONDATE="22.12.2026", TIME="09:05", EVENT="Only Alarm",
                     EVENTPATH="")
        env = dict(k.faketime_env(f"{DAY} 09:04:50", mt=True), LC_ALL="de_DE.UTF-8",
                   XDG_CONFIG_HOME=b.config, NETRC=b.netrc)
        p = self.start(workdir=b.workdir, extra_env=env)
        k.wait_window("Kelvory alert", pid=p.pid, timeout=15)
        k.wait_until(lambda: b.rows() == [], 30, "the event to fire while the server is away")
        k.wait_window("Kelvory alert 1 of 2", pid=p.pid, timeout=10)
        self.assertTrue(p.running(), p.stderr_tail())
        told = [line for line in p.stderr_text().splitlines() if "ESyncError" in line]
        self.assertEqual(len(told), 1, p.stderr_text())
        self.assertIn("Connection refused", told[0])
        self.assertNotIn(env_of()["KELVORY_CALDAV_PASSWORD"], p.stderr_text())


class XandikosSyncTest(k.KelvoryTestCase):
    """The same calendar sync through Xandikos, whose answers differ from Radicale's in form (each propstat's
    status before its properties, its own ETags and sync tokens)."""

    def setUp(self):
        super().setUp()
        self.root = env_of()["KELVORY_XANDIKOS_URL"]
        self.collection = f"{self.root}alice/calendars/{uuid.uuid4().hex}/"
        make_calendar(self.collection, "alice")

    def test_added_deleted_and_changed_events_travel_both_ways(self):
        travel_both_ways(self, Machine(self, "a", self.collection), Machine(self, "b", self.collection), dav_members,
                         dav_text)

    def test_discovery_from_the_server_address(self):
        # From the server's address: the principal, its calendar home, and a calendar there.
        a, b = Machine(self, "a", self.root), Machine(self, "b", self.root)
        subject = f"found {uuid.uuid4().hex[:8]}"
        a.ctl("add", subject, "--at", "+30m")
        self.assertIn("synced with", a.sync().stdout)
        b.sync()
        self.assertIn(subject, b.subjects())


if __name__ == "__main__":
    k.main()
