#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""How long an event added on one machine takes to reach another through the test stack's Radicale.

ctl        A: kelvory-ctl add + kelvory-ctl sync; B: kelvory-ctl sync. Times each sync and the whole way.
program    the real kelvory runs on B with Every=1 (its own timer); A adds and syncs at a moment not tied to
           B's period; the time from A's sync returning to the row standing in B's file. Its spread is B's
           period: the median is about half of it.

Needs the desktop test stack (tests/e2e/stack.sh start DIR; KELVORY_STACK_ENV=DIR/env) and the binaries
(KELVORY_BIN, KELVORY_INIT; default build/bin). Prints each run and min / median / max."""

import argparse
import os
import random
import shutil
import statistics
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
os.environ.setdefault("KELVORY_BIN", os.path.join(ROOT, "build", "bin", "kelvory"))
os.environ.setdefault("KELVORY_INIT", os.path.join(ROOT, "build", "bin", "kelvory-init"))
os.environ.setdefault("KELVORY_STACK_ENV", os.path.join(ROOT, "build", "e2e-stack", "env"))

import kelvory_e2e as k  # noqa: E402
import test_sync as s  # noqa: E402


class Folders:
    """What test_sync.Machine asks of a test: a folder of its own and fresh working folders in it."""

    def __init__(self):
        self.tmp = tempfile.mkdtemp(prefix="kelvory-sync-bench-")

    def new_workdir(self):
        return k.fresh_workdir(parent=self.tmp)


def spread(name, values):
    print(f"{name}: min {min(values):.2f} s / median {statistics.median(values):.2f} s / max {max(values):.2f} s")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--program-runs", type=int, default=4)
    args = parser.parse_args()
    k.check_stack()
    folders = Folders()
    collection = f"{s.env_of()['KELVORY_CALDAV_URL']}alice/bench-{os.getpid()}/"
    s.make_calendar(collection, "alice")
    a, b = s.Machine(folders, "a", collection), s.Machine(folders, "b", collection)
    a.sync()
    b.sync()
    sends, receives, whole = [], [], []
    for i in range(args.runs):
        a.ctl("add", f"ctl {i}", "--at", "+30m")
        t0 = time.monotonic()
        a.sync()
        t1 = time.monotonic()
        b.sync()
        t2 = time.monotonic()
        assert f"ctl {i}" in b.subjects()
        sends.append(t1 - t0)
        receives.append(t2 - t1)
        whole.append(t2 - t0)
        print(f"ctl run {i}: A's sync {t1 - t0:.2f} s, B's sync {t2 - t1:.2f} s")
    spread("ctl: A's sync (sends one)", sends)
    spread("ctl: B's sync (receives one)", receives)
    spread("ctl: A's sync + B's sync", whole)

    runtime = k.fresh_runtime_dir(parent=folders.tmp)
    p = k.start_kelvory(b.workdir, runtime, home=b.home,
                        extra_env={"XDG_CONFIG_HOME": b.config, "NETRC": b.netrc, "LC_ALL": "de_DE.UTF-8"})
    try:
        k.wait_window("Main", pid=p.pid, timeout=15)
        waits = []
        for i in range(args.program_runs):
            time.sleep(random.uniform(5, 40))
            a.ctl("add", f"program {i}", "--at", "+30m")
            a.sync()
            t0 = time.monotonic()
            k.wait_until(lambda: f"program {i}" in b.subjects(), 90, "the running B to sync")
            waits.append(time.monotonic() - t0)
            print(f"program run {i}: in B's file {waits[-1]:.2f} s after A's sync")
        spread("program (Every=1): A's sync to B's file", waits)
    finally:
        p.kill()
        shutil.rmtree(folders.tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
