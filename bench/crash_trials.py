#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""Crash trials: SIGKILL at random moments, a restart, and a check of the file and the firings after each.

Kinds of trial (--trials N of each, random moments from --seed):
  ctl-burst   the program runs while kelvory-ctl adds 40 events one after the other; the program is killed at a
              random moment of the burst, and one kelvory-ctl in it too
  dispatch    150 once-rows fall due in one minute (each runs a program that notes it); killed at a random moment
              of the dispatch run, started again on the clock it had
  repeat      the same with 150 daily rows, which move on to tomorrow as they fire
  catch-up    150 daily rows whose occurrence passed while the program was not running; killed at a random moment
              around the start-up check that moves them on
  wizard      an event entered in the wizard; killed at a random moment around the click on Finish

After each restart: `pragma integrity_check` is ok; every add kelvory-ctl reported is in the file once, nothing is
in it twice; every due row fired once (a once-row is gone, a series stands at tomorrow) or is offered (a once-row
still in the file and the missed-events dialog shown; a series told as missed); at most the one action that ran
at the kill runs again; rows far in the future are unchanged. Prints each trial and the tally ("done": rows fired,
events added, series moved before the kill); exits 1 on a failed check. Needs the test stack (KELVORY_STACK_ENV) and the binaries (KELVORY_BIN, KELVORY_INIT, KELVORY_CTL;
default build/bin).
"""

import argparse
import os
import random
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
os.environ.setdefault("KELVORY_BIN", os.path.join(ROOT, "build", "bin", "kelvory"))
os.environ.setdefault("KELVORY_INIT", os.path.join(ROOT, "build", "bin", "kelvory-init"))
os.environ.setdefault("KELVORY_CTL", os.path.join(ROOT, "build", "bin", "kelvory-ctl"))
os.environ.setdefault("KELVORY_STACK_ENV", os.path.join(ROOT, "build", "e2e-stack", "env"))

import kelvory_e2e as k  # noqa: E402

DAY, TOMORROW = "22.12.2026", "23.12.2026"
DUE = "09:05"
COUNT = 150
TRACE = re.compile(r"^kelvory-trace (\S+) wall=(-?\d+) mono=(\d+)$", re.M)


class Trial:
    def __init__(self, kind, tmp):
        self.kind = kind
        self.tmp = tempfile.mkdtemp(prefix=f"{kind}-", dir=tmp)
        self.workdir = k.fresh_workdir(parent=self.tmp)
        self.runtime = k.fresh_runtime_dir(parent=self.tmp)
        self.home = os.path.join(self.tmp, "home")
        self.programs = []
        self.problems = []
        self.repeated = 0
        self.at_kill = 0  # rows whose action ran at the kill and whose deletion did not: offered now
        self.offered = 0
        self.fired = 0

    def start(self, extra=None):
        env = dict(LC_ALL="de_DE.UTF-8", KELVORY_TRACE="1", **(extra or {}))
        if "LD_PRELOAD" in env:
            # The MT library: the program reads the clock from several threads (the sound output's among them),
            # and the plain library keeps its state unlocked.
            env["LD_PRELOAD"] = k.libfaketime_path(mt=True)
        p = k.start_kelvory(self.workdir, self.runtime, extra_env=env, home=self.home)
        self.programs.append(p)
        return p

    def traced(self, p, event):
        return [m for m in TRACE.finditer(p.stderr_text()) if m.group(1) == event]

    def integrity(self):
        out = k.sqlite(self.workdir, "PRAGMA integrity_check;").strip()
        if out != "ok":
            self.problems.append(f"integrity_check: {out}")

    def far_rows(self):
        for i in range(5):
            k.insert_row(self.workdir, SUBJECT=f"far {i}", COMPLETIONDATE="01.06.2035", TIME=f"09:0{i}",
                         EVENT="Only Alarm", REPEAT="weekly" if i % 2 else "")

    def check_far(self, rows):
        far = [r for r in rows if r["SUBJECT"].startswith("far ")]
        got = sorted((r["SUBJECT"], r["COMPLETIONDATE"], r["TIME"]) for r in far)
        want = [(f"far {i}", "01.06.2035", f"09:0{i}") for i in range(5)]
        if got != want:
            self.problems.append(f"far rows changed: {got}")

    def end(self):
        for p in self.programs:
            if p.running():
                p.kill()


def recorder(tmp):
    log = os.path.join(tmp, "fired.log")
    open(log, "w").close()

    def command(tag):
        return f"/bin/sh -c {shlex.quote(f'echo {tag} >>{shlex.quote(log)}')}"

    def counts():
        out = {}
        with open(log) as f:
            for line in f:
                out[line.strip()] = out.get(line.strip(), 0) + 1
        return out
    return command, counts


# ---------------------------------------------------------------- kelvory-ctl burst

def ctl_burst(t, rng):
    t.far_rows()
    p = t.start()
    k.wait_main_window(p)
    ctl = os.environ["KELVORY_CTL"]
    # German dates; the messages English, as the reports are read below.
    env = dict(os.environ, LC_ALL="de_DE.UTF-8", LANGUAGE="en")
    reported, current, done = {}, [None], threading.Event()
    victim = rng.randrange(40)

    def burst():
        for i in range(40):
            argv = [ctl, "-C", t.workdir, "add", f"burst {i}", "--at", f"2027-06-01 10:{i:02d}"]
            proc = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            current[0] = (i, proc)
            if i == victim:
                # This one dies at a random moment of its own run.
                time.sleep(rng.uniform(0, 0.008))
                proc.kill()
            out, _ = proc.communicate()
            m = re.match(r"added (\d+):", out)
            if proc.returncode == 0 and m:
                reported[i] = int(m.group(1))
        done.set()

    thread = threading.Thread(target=burst)
    thread.start()
    time.sleep(rng.uniform(0.05, 1.5))
    p.kill()
    thread.join(60)
    t.integrity()
    p = t.start()
    k.wait_main_window(p)
    rows = k.read_table(t.workdir)
    subjects = [r["SUBJECT"] for r in rows]
    for i in range(40):
        n = subjects.count(f"burst {i}")
        if n > 1:
            t.problems.append(f"burst {i} is in the file {n} times")
        if i in reported and n != 1:
            t.problems.append(f"burst {i} was reported added but is not in the file")
        if i not in reported and i != victim and n == 0:
            t.problems.append(f"burst {i} was not added and kelvory-ctl did not say why")
    t.fired = len(reported)
    t.check_far(rows)
    p.kill()


# ---------------------------------------------------------------- a dispatch run

def dispatch(t, rng, repeat):
    command, counts = recorder(t.tmp)
    cols = ", ".join(k.QRD_COLUMNS + ("REPEAT",))
    values = ",".join(f"('due {i}','{DAY}','{DUE}','Run Program',{k._sql_literal(command(i))},'','2','','','','',"
                      f"'{'daily' if repeat else ''}')" for i in range(COUNT))
    k.sqlite(t.workdir, f"INSERT INTO QRD ({cols}) VALUES {values};")
    t.far_rows()
    clock = k.MovableClock(t.tmp, "2026-12-22 09:04:57")
    p = t.start(dict(clock.env))
    k.wait_until(lambda: sum(counts().values()) > 0 or not p.running(), 15, "the first firing")
    time.sleep(rng.uniform(0, 1.6))
    p.kill()
    before = counts()
    # The clock the killed program had, read from its last trace line, plus the time it was dead.
    last = list(TRACE.finditer(p.stderr_text()))[-1]
    wall = int(last.group(2)) / 1000 + (time.monotonic() - int(last.group(3)) / 1000)
    t.integrity()
    clock.set(time.strftime("%Y-%m-%d %H:%M:%S", time.localtime(wall + 0.3)))
    p = t.start(dict(clock.env))

    def settled():
        rows = k.read_table(t.workdir)
        due = [r for r in rows if r["SUBJECT"].startswith("due ")]
        left = [r for r in due if r["COMPLETIONDATE"] == DAY]
        return (not left or t.traced(p, "missed-offered") or t.traced(p, "missed-told")) and rows
    rows = k.wait_until(settled, 30, "every due row to fire or be offered")
    time.sleep(1.0)  # a firing under way ends
    rows = k.read_table(t.workdir)
    t.integrity()
    fired = counts()
    by = {r["SUBJECT"]: r for r in rows}
    offered = bool(t.traced(p, "missed-offered"))
    told = bool(t.traced(p, "missed-told"))
    for i in range(COUNT):
        n = fired.get(str(i), 0)
        row = by.get(f"due {i}")
        if n > 1:
            t.repeated += n - 1
        if repeat:
            if not row:
                t.problems.append(f"series {i} is gone")
            elif row["COMPLETIONDATE"] != TOMORROW:
                t.problems.append(f"series {i} stands at {row['COMPLETIONDATE']}")
            elif n == 0:
                if told:
                    t.offered += 1
                else:
                    t.problems.append(f"series {i} moved on without firing or being told")
        else:
            if row and n == 0:
                if offered:
                    t.offered += 1
                else:
                    t.problems.append(f"row {i} neither fired nor offered")
            elif row and n >= 1:
                # Its action ran at the kill, its deletion did not: offered now (it fired once, as it should).
                if offered and before.get(str(i), 0) == n:
                    t.at_kill += 1
                else:
                    t.problems.append(f"row {i} fired and stays in the file")
            elif not row and n == 0:
                t.problems.append(f"row {i} is gone without firing")
    t.fired = sum(1 for i in range(COUNT) if fired.get(str(i)))
    if t.repeated + t.at_kill > 1:
        t.problems.append(f"{t.repeated} actions ran twice and {t.at_kill} fired rows stay; only the one "
                          "running at the kill may")
    t.check_far(rows)
    p.kill()


# ---------------------------------------------------------------- the start-up catch-up of series

def catch_up(t, rng):
    cols = ", ".join(k.QRD_COLUMNS + ("REPEAT",))
    values = ",".join(f"('series {i}','21.12.2026','{DUE}','Only Alarm','','','2','','','','','daily')"
                      for i in range(COUNT))
    k.sqlite(t.workdir, f"INSERT INTO QRD ({cols}) VALUES {values};")
    t.far_rows()
    p = t.start(k.faketime_env("2026-12-22 09:10:00"))
    k.wait_main_window(p)
    time.sleep(rng.uniform(0.8, 2.5))  # the check comes two seconds after the start
    p.kill()
    t.integrity()
    t.fired = sum(1 for r in k.read_table(t.workdir) if r["COMPLETIONDATE"] == TOMORROW)  # moved before the kill
    p = t.start(k.faketime_env("2026-12-22 09:10:20"))
    k.wait_main_window(p)
    k.wait_until(lambda: t.traced(p, "missed-check"), 15, "the start-up check")
    rows = k.read_table(t.workdir)
    t.integrity()
    series = [r for r in rows if r["SUBJECT"].startswith("series ")]
    names = [r["SUBJECT"] for r in series]
    if sorted(names) != sorted(f"series {i}" for i in range(COUNT)):
        t.problems.append(f"{COUNT} series went in, {len(names)} ({len(set(names))} different) came out")
    wrong = [r for r in series if r["COMPLETIONDATE"] != TOMORROW]
    if wrong:
        t.problems.append(f"{len(wrong)} series do not stand at tomorrow, e.g. {wrong[0]['COMPLETIONDATE']}")
    t.offered = len(series) - len(wrong)
    t.check_far(rows)
    p.kill()


# ---------------------------------------------------------------- the wizard

def wizard(t, rng):
    t.far_rows()
    p = t.start(k.faketime_env("2026-12-22 09:04:20"))
    main = k.wait_main_window(p)
    k.click(main, *k.MAIN_ADD)
    w = k.wait_window("Add Event", pid=p.pid, timeout=10)
    k.click(w, *k.WIZARD_SUBJECT)
    k.type_text(w, "Wizard event")
    k.press_key(w, "Tab")
    k.type_text(w, TOMORROW)
    k.press_key(w, "Tab", "Tab", "Tab")
    k.type_text(w, "Only Alarm")
    # The kill comes from beside the click, at a random moment before, during or after the save.
    killer = threading.Timer(rng.uniform(0, 0.08), p.kill)
    killer.start()
    try:
        k.wizard_tab(w, k.WIZARD_FINISH)
    except AssertionError:
        pass  # killed before the click was done
    killer.join()
    t.integrity()
    p = t.start(k.faketime_env("2026-12-22 09:04:40"))
    k.wait_main_window(p)
    rows = k.read_table(t.workdir)
    mine = [r for r in rows if r["SUBJECT"] == "Wizard event"]
    if len(mine) > 1:
        t.problems.append(f"the wizard's event is in the file {len(mine)} times")
    if mine and (mine[0]["COMPLETIONDATE"], mine[0]["EVENT"]) != (TOMORROW, "Only Alarm"):
        t.problems.append(f"the wizard's event is half written: {mine[0]}")
    t.fired = len(mine)
    t.check_far(rows)
    p.kill()


KINDS = {
    "ctl-burst": ctl_burst,
    "dispatch": lambda t, rng: dispatch(t, rng, False),
    "repeat": lambda t, rng: dispatch(t, rng, True),
    "catch-up": catch_up,
    "wizard": wizard,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("kinds", nargs="*", help=f"kinds of trial: {', '.join(KINDS)} (default: all)")
    parser.add_argument("--trials", type=int, default=10, help="trials of each kind (default 10)")
    parser.add_argument("--seed", type=int, default=None, help="seed of the random moments")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    unknown = set(args.kinds) - set(KINDS)
    if unknown:
        parser.error(f"no such kind: {', '.join(sorted(unknown))}")
    k.check_stack()
    kinds = args.kinds or list(KINDS)
    tally = {kind: dict(trials=0, failed=0, integrity=0, repeated=0, offered=0, fired=0) for kind in kinds}
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="kelvory-crash-") as tmp:
        for kind in kinds:
            for n in range(args.trials):
                t = Trial(kind, tmp)
                try:
                    KINDS[kind](t, rng)
                except AssertionError as e:
                    t.problems.append(f"trial broke off: {e}")
                finally:
                    t.end()
                s = tally[kind]
                s["trials"] += 1
                s["failed"] += bool(t.problems)
                s["integrity"] += not any(p.startswith("integrity") for p in t.problems)
                s["repeated"] += t.repeated
                s["offered"] += t.offered
                s["fired"] += t.fired
                print(f"{kind:9} {n + 1:3}: {'ok' if not t.problems else 'FAILED'}  repeated {t.repeated}  "
                      f"offered {t.offered}  done {t.fired}", flush=True)
                for p in t.problems[:10]:
                    print(f"      {p}")
                if t.problems:
                    kept = os.path.join(tempfile.gettempdir(), f"kelvory-crash-kept-{seed}-{kind}-{n + 1}")
                    shutil.copytree(t.tmp, kept, symlinks=True)
                    print(f"      kept {kept}")
    print(f"seed {seed}; {time.monotonic() - started:.0f} s")
    for kind, s in tally.items():
        print(f"{kind:9}: {s['trials']} kills, {s['trials'] - s['failed']} passed, integrity ok {s['integrity']}, "
              f"actions repeated {s['repeated']}, offered {s['offered']}, done {s['fired']}")
    return 1 if any(s["failed"] for s in tally.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
