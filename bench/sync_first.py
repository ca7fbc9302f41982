#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""The first sync of many events, both ways, beside vdirsyncer, through the test stack's Radicale.

Each round makes fresh calendars and times four whole processes, interleaved:
  kelvory send      kelvory-ctl sync of a folder holding N events into an empty calendar
  kelvory receive   kelvory-ctl sync of an empty folder from that calendar
  vdirsyncer send   vdirsyncer sync of a folder of N .ics files into an empty calendar
  vdirsyncer receive  vdirsyncer sync of an empty folder from that calendar
Prints each round and min / median / max per line.

Needs the desktop test stack (tests/e2e/stack.sh start DIR; KELVORY_STACK_ENV=DIR/env), vdirsyncer (Debian's
package; installed with apt-get when missing) and the binaries (default build/bin)."""

import argparse
import datetime
import os
import shutil
import sqlite3
import statistics
import subprocess
import sys
import time
import uuid

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
os.environ.setdefault("KELVORY_BIN", os.path.join(ROOT, "build", "bin", "kelvory"))
os.environ.setdefault("KELVORY_INIT", os.path.join(ROOT, "build", "bin", "kelvory-init"))
os.environ.setdefault("KELVORY_STACK_ENV", os.path.join(ROOT, "build", "e2e-stack", "env"))

import kelvory_e2e as k  # noqa: E402
import test_sync as s  # noqa: E402
from sync_propagation import Folders  # noqa: E402


def fill(workdir, n):
    """n events tomorrow, in the German texts the machines' locale writes."""
    day = (datetime.date.today() + datetime.timedelta(days=1)).strftime("%d.%m.%Y")
    with sqlite3.connect(os.path.join(workdir, "qrd.mdb")) as db:
        db.executemany("INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT, EVENTPATH, COMPLETE) "
                       "VALUES (?, ?, ?, 'Only Alarm', '', 'FALSE')",
                       [(f"event {i}", day, f"{i // 60 % 24:02d}:{i % 60:02d}") for i in range(n)])


def ics_files(folder, n):
    os.makedirs(folder)
    day = datetime.date.today() + datetime.timedelta(days=1)
    for i in range(n):
        uid = f"{uuid.uuid4()}@bench"
        at = f"{day:%Y%m%d}T{i // 60 % 24:02d}{i % 60:02d}00"
        with open(os.path.join(folder, f"{uid}.ics"), "w") as f:
            f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\nBEGIN:VEVENT\r\n"
                    f"UID:{uid}\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:{at}\r\nSUMMARY:event {i}\r\n"
                    "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:event\r\nTRIGGER:PT0S\r\nEND:VALARM\r\n"
                    "END:VEVENT\r\nEND:VCALENDAR\r\n")


def vdirsyncer_config(base, local, collection):
    e = s.env_of()
    os.makedirs(local, exist_ok=True)
    path = os.path.join(base, "config")
    with open(path, "w") as f:
        f.write(f"""[general]
status_path = "{base}/status/"

[pair bench]
a = "here"
b = "there"
collections = null

[storage here]
type = "filesystem"
path = "{local}/"
fileext = ".ics"

[storage there]
type = "caldav"
url = "{collection}"
username = "alice"
password = "{e['KELVORY_CALDAV_PASSWORD']}"
""")
    return path


def timed(argv, env=None):
    t0 = time.monotonic()
    cp = subprocess.run(argv, env=env, capture_output=True, text=True, timeout=900)
    if cp.returncode != 0:
        raise SystemExit(f"{argv[0]} failed: {cp.stdout}{cp.stderr}")
    return time.monotonic() - t0


def vdirsyncer(config):
    env = dict(os.environ, VDIRSYNCER_CONFIG=config)
    subprocess.run(["vdirsyncer", "discover"], env=env, input="y\n", capture_output=True, text=True, check=True)
    return timed(["vdirsyncer", "sync"], env)


def spread(name, values):
    print(f"{name}: min {min(values):.2f} s / median {statistics.median(values):.2f} s / max {max(values):.2f} s",
          flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--events", type=int, default=500)
    args = parser.parse_args()
    k.check_stack()
    if not shutil.which("vdirsyncer"):
        subprocess.run(["apt-get", "install", "-y", "-q", "vdirsyncer"], check=True, capture_output=True)
    folders = Folders()
    results = {"kelvory send": [], "kelvory receive": [], "vdirsyncer send": [], "vdirsyncer receive": []}
    try:
        for run in range(args.runs):
            base = s.env_of()["KELVORY_CALDAV_URL"]
            mine = f"{base}alice/first-{os.getpid()}-{run}/"
            theirs = f"{base}alice/first-vdir-{os.getpid()}-{run}/"
            s.make_calendar(mine, "alice")
            s.make_calendar(theirs, "alice")
            a, b = s.Machine(folders, f"a{run}", mine), s.Machine(folders, f"b{run}", mine)
            fill(a.workdir, args.events)
            t = {}
            t0 = time.monotonic()
            a.sync(timeout=900)
            t["kelvory send"] = time.monotonic() - t0
            t0 = time.monotonic()
            b.sync(timeout=900)
            t["kelvory receive"] = time.monotonic() - t0
            if len(b.subjects()) != args.events:
                raise SystemExit(f"B has {len(b.subjects())} events, not {args.events}")
            root = os.path.join(folders.tmp, f"vdir-{run}")
            ics_files(os.path.join(root, "send", "local"), args.events)
            t["vdirsyncer send"] = vdirsyncer(
                vdirsyncer_config(os.path.join(root, "send"), os.path.join(root, "send", "local"), theirs))
            received = os.path.join(root, "receive", "local")
            t["vdirsyncer receive"] = vdirsyncer(vdirsyncer_config(os.path.join(root, "receive"), received, theirs))
            if len(os.listdir(received)) != args.events:
                raise SystemExit(f"vdirsyncer received {len(os.listdir(received))} events, not {args.events}")
            print(f"round {run}: " + ", ".join(f"{name} {value:.2f} s" for name, value in t.items()), flush=True)
            for name, value in t.items():
                results[name].append(value)
        for name, values in results.items():
            spread(f"{name} ({args.events} events)", values)
    finally:
        shutil.rmtree(folders.tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
