#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""Whole-process alarm latency on the real binary, from the start of a minute.

single     one due event, once per minute for --runs minutes, each on a program started under faketime about 5 s
           before its minute at a random phase of the second: the alert window ("Kelvory alert", this process,
           viewable on the X server, timed by bench's xwatch), the program's own sound call (its KELVORY_TRACE
           line) and the sound first heard on the test stack's null sink (recorded with parec)
crowd      --crowd-rows events due in one minute among --crowd-among rows, --crowd times: the first alert viewable,
           the last one (the alert's title reads "1 of N" once the Nth message is in), the first sound heard;
           and that every row fired exactly once: the whole table is read before and after, the rows the
           program traced as fired are exactly the due ones, each once, they and only they are gone, and every
           other row is unchanged; the same with --big-rows among --big-among, --big times
long       with --long MINUTES: one program on the real clock, started at a random phase of the second, runs
           MINUTES with none due; then another program writes one event due at the next minute but one, --runs
           times, two minutes apart (the alert stays a minute, then fades): alert viewable and sound call as above,
           and the row gone once it fired. The clock is real: a faster faked wall clock would leave the timers,
           which run on the monotonic clock, at their own pace, so a minute would no longer be what is measured.
soak       with --soak: --soak-events events, one a minute from midnight, on a program whose faked wall clock runs
           --soak-speed times real time (its clock ticks once a real second and queues the minutes a tick passes
           over, within its grace): RSS and private dirty once --soak-mark rows fired and once all did; every row
           fired once and is gone. Most rows run a program (/usr/bin/true), every 60th alerts and sounds.

Needs the desktop test stack (tests/e2e/stack.sh start DIR; KELVORY_STACK_ENV=DIR/env) and the binaries
(KELVORY_BIN, KELVORY_INIT, KELVORY_BENCH_BIN; default build/bin). Prints each run, then min / median / max beside
each target."""

import argparse
import array
import datetime
import glob
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
os.environ.setdefault("KELVORY_BIN", os.path.join(ROOT, "build", "bin", "kelvory"))
os.environ.setdefault("KELVORY_INIT", os.path.join(ROOT, "build", "bin", "kelvory-init"))
os.environ.setdefault("KELVORY_STACK_ENV", os.path.join(ROOT, "build", "e2e-stack", "env"))

import kelvory_e2e as k  # noqa: E402
from xwatch import Watch  # noqa: E402
from process import memory  # noqa: E402

# Named, so a file with the optional REPEAT column takes the same rows.
COLUMNS = ", ".join(k.QRD_COLUMNS)

RATE = 44100


def traces(text):
    out = []
    for line in text.splitlines():
        if line.startswith("kelvory-trace "):
            parts = line.split()
            fields = dict(p.split("=", 1) for p in parts[2:])
            out.append((parts[1], int(fields["wall"]), int(fields["mono"]), fields.get("id")))
    return out


def record(raw_path):
    """Starts parec; returns (process, monotonic ms of the first recorded sample)."""
    proc = subprocess.Popen(["parec", "-d", k.null_sink() + ".monitor", "--raw", "--format=s16le",
                             f"--rate={RATE}", "--channels=1", "--latency-msec=10", raw_path],
                            env=k.tool_env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        size = os.path.getsize(raw_path) if os.path.exists(raw_path) else 0
        if size > 0:
            now = time.monotonic() * 1000
            return proc, now - size / 2 / RATE * 1000
        time.sleep(0.002)
    raise RuntimeError("parec recorded nothing")


def onset_ms(raw_path, threshold=0.02):
    with open(raw_path, "rb") as f:
        samples = array.array("h", f.read())
    limit = threshold * 32768
    for i, s in enumerate(samples):
        if abs(s) > limit:
            return i / RATE * 1000
    return None


def measured_run(workdir, tmp, due, names, tag):
    """Starts the program 5 s before `due` while recording the sink and watching for `names`; returns
    (ms after the minute of each name found, ms of the first sound heard, trace lines)."""
    runtime = k.fresh_runtime_dir(parent=tmp)
    raw = os.path.join(tmp, f"rec-{tag}.raw")
    parec, first_sample_mono = record(raw)
    watch = Watch(*names)
    # The faked clock starts about 5 s before the minute at a random phase of the second: an offset to the real
    # clock, so the program's second is not the real one's either.
    env = dict(k.faketime_env(due), LC_ALL="de_DE.UTF-8", KELVORY_TRACE="1")
    starts_at = due.timestamp() - 5 - random.random()
    env["FAKETIME"] = f"{starts_at - time.time():+.3f}"
    p = k.start_kelvory(workdir, runtime, extra_env=env, home=os.path.join(tmp, f"home-{tag}"))
    try:
        watch.follow(p.pid)
        seen = {name: at * 1000 for name, at in watch.results().items()}
        time.sleep(1.0)
    finally:
        p.kill()
        parec.terminate()
        parec.wait()
    t = traces(p.stderr_text())
    minute_start = int(due.timestamp() * 1000)
    wall_minus_mono = t[0][1] - t[0][2]
    at = {name: seen[name] + wall_minus_mono - minute_start if name in seen else None for name in names}
    on = onset_ms(raw)
    sound = None if on is None else first_sample_mono + on + wall_minus_mono - minute_start
    return at, sound, [(e, w - minute_start, i) for e, w, _, i in t]


def one_run(minute, tmp):
    workdir = k.fresh_workdir(parent=tmp)
    due = datetime.datetime(2026, 12, 22, 9, minute, 0)
    k.insert_row(workdir, SUBJECT="latency", COMPLETIONDATE=due.strftime("%d.%m.%Y"),
                 TIME=due.strftime("%H:%M"), EVENT="Only Alarm")
    at, sound, t = measured_run(workdir, tmp, due, ["Kelvory alert*"], f"single-{minute}")
    started = next((w for e, w, _ in t if e == "sound-started"), None)
    return at["Kelvory alert*"], started, sound


def table(workdir):
    """{rowid: the row's texts} of the whole table."""
    out = {}
    text = k.sqlite(workdir, f"SELECT rowid, {COLUMNS} FROM QRD;", timeout=60)
    for line in text.splitlines():
        rowid, rest = line.split("|", 1)
        out[int(rowid)] = rest
    return out


def crowd_run(minute, tmp, due_rows, among, tag="crowd"):
    workdir = k.fresh_workdir(parent=tmp)
    due = datetime.datetime(2026, 12, 22, 10, minute, 0)
    date, hhmm = due.strftime("%d.%m.%Y"), due.strftime("%H:%M")
    step = among // due_rows
    for first in range(0, among, 20000):
        rows = []
        for i in range(first, min(among, first + 20000)):
            if i % step == 0 and i // step < due_rows:
                rows.append(f"('crowd {i}','{date}','{hhmm}','Only Alarm','','','2','','','','')")
            else:
                rows.append(f"('other {i}','{1 + i % 28:02d}.01.2027','{i % 24:02d}:{i % 60:02d}','Only Alarm','','',"
                            f"'2','notes of event {i}','','','')")
        k.sqlite(workdir, f"INSERT INTO QRD ({COLUMNS}) VALUES " + ",".join(rows) + ";", timeout=120)
    before = table(workdir)
    due_ids = {r for r, texts in before.items() if texts.startswith("crowd ")}
    last = f"Kelvory alert 1 of {due_rows}"
    at, sound, t = measured_run(workdir, tmp, due, ["Kelvory alert*", last], f"{tag}-{minute}")
    after = table(workdir)
    fired = [int(i) for e, _, i in t if e == "row-fired" and i is not None]
    calls = sum(1 for e, _, _ in t if e == "sound-started")
    shown = sum(1 for e, _, _ in t if e == "alert-shown")
    problems = []
    if sorted(fired) != sorted(due_ids):
        twice = len(fired) - len(set(fired))
        problems.append(f"fired {len(fired)} ({twice} twice, {len(due_ids - set(fired))} of the due not, "
                        f"{len(set(fired) - due_ids)} not due)")
    if set(after) != set(before) - due_ids:
        problems.append(f"left {len(set(after) & due_ids)} due rows, lost {len(set(before) - due_ids - set(after))} "
                        f"others, {len(set(after) - set(before))} new")
    changed = sum(1 for r in set(after) & set(before) if after[r] != before[r])
    if changed:
        problems.append(f"{changed} other rows changed")
    if calls != due_rows or shown != due_rows:
        problems.append(f"sounds {calls}, shown {shown}")
    if at[last] is None:
        problems.append(f"'{last}' never viewable")
    return at["Kelvory alert*"], at[last], sound, not problems, "; ".join(problems)


def long_runs(tmp, minutes, runs):
    """One program on the real clock for `minutes`, then `runs` events two minutes apart."""
    workdir = k.fresh_workdir(parent=tmp)
    rows = ",".join(f"('other {i}','{1 + i % 28:02d}.01.2027','{i % 24:02d}:{i % 60:02d}','Only Alarm','','','2',"
                    f"'notes of event {i}','','','')" for i in range(1000))
    k.sqlite(workdir, f"INSERT INTO QRD ({COLUMNS}) VALUES {rows};", timeout=60)
    time.sleep(random.random())
    p = k.start_kelvory(workdir, k.fresh_runtime_dir(parent=tmp), extra_env={"LC_ALL": "de_DE.UTF-8", "KELVORY_TRACE": "1"},
                        home=os.path.join(tmp, "home-long"))
    began = time.time()
    out = []
    try:
        time.sleep(minutes * 60)
        for n in range(runs):
            now = datetime.datetime.now()
            due = (now + datetime.timedelta(minutes=2)).replace(second=0, microsecond=0)
            k.insert_row(workdir, SUBJECT=f"long {n}", COMPLETIONDATE=due.strftime("%d.%m.%Y"),
                         TIME=due.strftime("%H:%M"), EVENT="Only Alarm")
            # Watched from 5 s before the minute; the last alert went a minute and its fade ago.
            time.sleep(max(0.0, due.timestamp() - 5 - time.time()))
            watch = Watch("Kelvory alert*", timeout_ms=15000)
            watch.follow(p.pid)
            seen = watch.results()
            wall_minus_mono = time.time() - time.monotonic()
            minute_start = due.timestamp() * 1000
            alert = (seen["Kelvory alert*"] + wall_minus_mono) * 1000 - minute_start if seen else None
            t = traces(p.stderr_text())
            sound = next((w - minute_start for e, w, _, _ in t if e == "sound-started" and w >= minute_start), None)
            gone = k.sqlite(workdir, f"SELECT count(*) FROM QRD WHERE SUBJECT='long {n}';").strip() == "0"
            ran = (due.timestamp() - began) / 60
            out.append((alert, sound, gone))
            print(f"long {n + 1:2} (running {ran:.1f} min): alert viewable {fmt(alert)} ms, sound call {fmt(sound)} ms,"
                  f" {'row gone' if gone else 'ROW LEFT'}", flush=True)
            time.sleep(5)
    finally:
        p.kill()
    return out


def parents():
    """The parent process id of every process."""
    for path in glob.glob("/proc/[0-9]*/stat"):
        try:
            with open(path) as f:
                yield int(f.read().rsplit(")", 1)[1].split()[1])
        except (OSError, IndexError, ValueError):
            pass  # it ended meanwhile


def childless_memory(pid, timeout=2.0):
    """memory() at a moment the program has no child: while a started program shares its pages after the fork,
    they count as shared, and private dirty would drop by most of the heap."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if not any(parent == pid for parent in parents()):
            return memory(pid)
        time.sleep(0.002)
    return memory(pid)


def soak(tmp, events, speed, mark):
    """One faked day: ({fired: count}, (RSS, PSS, dirty, threads) at `mark` fired and at the end, [(fired, RSS)]
    every 60 fired, problems)."""
    workdir = k.fresh_workdir(parent=tmp)
    midnight = datetime.datetime(2027, 3, 10)  # no daylight-saving change near it
    rows = []
    for n in range(events):
        at = midnight + datetime.timedelta(minutes=n)
        kind, path = ("Only Alarm", "") if n % 60 == 59 else ("Run Program", "/usr/bin/true")
        rows.append(f"('soak {n}','{at:%d.%m.%Y}','{at:%H:%M}','{kind}','{path}','','2','','','','')")
    for first in range(0, len(rows), 2000):
        k.sqlite(workdir, f"INSERT INTO QRD ({COLUMNS}) VALUES " + ",".join(rows[first:first + 2000]) + ";", timeout=60)
    due_ids = set(table(workdir))
    # The clock starts before the first row by the start and the start-up check for missed events (2 real s)
    # with room to spare: a check that ran after midnight would offer the rows not yet fired as missed.
    lead = datetime.timedelta(seconds=max(300, 4 * speed))
    env = dict(k.faketime_env(midnight - lead, mt=True), LC_ALL="de_DE.UTF-8", KELVORY_TRACE="1")
    env["FAKETIME"] += f" x{speed:g}"
    p = k.start_kelvory(workdir, k.fresh_runtime_dir(parent=tmp), extra_env=env, home=os.path.join(tmp, "home-soak"))
    at_mark = at_end = None
    trend = []
    deadline = time.monotonic() + (events * 60 + lead.total_seconds()) / speed + 60
    try:
        while time.monotonic() < deadline and p.running():
            fired = sum(1 for e, _, _, _ in traces(p.stderr_text()) if e == "row-fired")
            if fired >= len(trend) * 60 + 60:
                trend.append((fired, childless_memory(p.pid)[0]))
            if at_mark is None and fired >= mark:
                at_mark = childless_memory(p.pid)
            if fired >= events:
                time.sleep(2)  # the last run's writes and the alert's fade are done
                at_end = childless_memory(p.pid)
                break
            time.sleep(0.1)
    finally:
        running = p.running()
        p.kill()
    t = traces(p.stderr_text())
    fired = [int(i) for e, _, _, i in t if e == "row-fired" and i is not None]
    problems = []
    if not running:
        problems.append("the program ended")
    if sorted(fired) != sorted(due_ids):
        problems.append(f"fired {len(fired)} ({len(fired) - len(set(fired))} twice, "
                        f"{len(due_ids - set(fired))} not)")
    left = len(table(workdir))
    if left:
        problems.append(f"{left} rows left")
    offered = sum(1 for e, _, _, _ in t if e == "missed-offered")
    if offered:
        problems.append(f"missed-events dialog {offered} times")
    return at_mark, at_end, trend, problems


def spread(values, digits=1):
    values = [v for v in values if v is not None]
    if not values:
        return "-"
    return (f"min {min(values):7.{digits}f} / median {statistics.median(values):7.{digits}f} / "
            f"max {max(values):7.{digits}f} ms over {len(values)}")


def fmt(v):
    return "      -" if v is None else f"{v:7.1f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=10, help="minutes of the single-event case (and of --long)")
    parser.add_argument("--crowd", type=int, default=10, help="runs of the crowd case")
    parser.add_argument("--crowd-rows", type=int, default=100)
    parser.add_argument("--crowd-among", type=int, default=10000)
    parser.add_argument("--big", type=int, default=3, help="runs of the big crowd case")
    parser.add_argument("--big-rows", type=int, default=2000)
    parser.add_argument("--big-among", type=int, default=100000)
    parser.add_argument("--long", type=float, default=0, help="minutes one program runs before --runs more events")
    parser.add_argument("--soak", action="store_true", help="only the soak: --soak-events at --soak-speed")
    parser.add_argument("--soak-events", type=int, default=1440, help="events of the soak, one a minute")
    parser.add_argument("--soak-speed", type=float, default=240, help="faked seconds a real second in the soak")
    parser.add_argument("--soak-mark", type=int, default=300, help="fired rows at the first memory reading")
    args = parser.parse_args()
    k.check_stack()
    began = time.monotonic()
    load = [os.getloadavg()[0]]
    rows, crowd, big, long = [], [], [], []
    with tempfile.TemporaryDirectory(prefix="kelvory-latency-") as tmp:
        if args.soak:
            soaked = soak(tmp, args.soak_events, args.soak_speed, args.soak_mark)
            load.append(os.getloadavg()[0])
        elif args.long:
            long = long_runs(tmp, args.long, args.runs)
            load.append(os.getloadavg()[0])
        else:
            for i in range(args.runs):
                alert, started, sound = one_run(5 + i, tmp)
                rows.append((alert, started, sound))
                load.append(os.getloadavg()[0])
                print(f"minute {i + 1:2}: alert viewable {fmt(alert)} ms, sound call {fmt(started)} ms, "
                      f"sound heard {fmt(sound)} ms", flush=True)
            for i in range(args.crowd):
                first, last, sound, once, detail = crowd_run(5 + i, tmp, args.crowd_rows, args.crowd_among)
                crowd.append((first, last, sound, once))
                load.append(os.getloadavg()[0])
                print(f"crowd {i + 1:2}: first alert {fmt(first)} ms, last alert {fmt(last)} ms, first sound heard "
                      f"{fmt(sound)} ms, {'each fired once' if once else 'NOT each once: ' + detail}", flush=True)
            for i in range(args.big):
                first, last, sound, once, detail = crowd_run(20 + i, tmp, args.big_rows, args.big_among, "big")
                big.append((first, last, sound, once))
                load.append(os.getloadavg()[0])
                print(f"big {i + 1:2}: first alert {fmt(first)} ms, last alert {fmt(last)} ms, first sound heard "
                      f"{fmt(sound)} ms, {'each fired once' if once else 'NOT each once: ' + detail}", flush=True)
    print(f"load average (1 min) during the run: min {min(load):.1f} / median {statistics.median(load):.1f} / "
          f"max {max(load):.1f}; {os.cpu_count()} processors")
    for name, values, target in (
            ("alert viewable", [r[0] for r in rows], "<= 1015 ms median, <= 1025 ms worst"),
            ("sound call", [r[1] for r in rows], ""), ("sound heard", [r[2] for r in rows], ""),
            (f"long: alert viewable after {args.long:g} min", [r[0] for r in long], "<= 1015 ms median, <= 1025 ms worst"),
            (f"long: sound call after {args.long:g} min", [r[1] for r in long], ""),
            (f"crowd {args.crowd_rows}/{args.crowd_among} first alert", [r[0] for r in crowd], ""),
            (f"crowd {args.crowd_rows}/{args.crowd_among} last alert", [r[1] for r in crowd],
             "<= 1100 ms median, <= 1200 ms worst"),
            (f"crowd {args.crowd_rows}/{args.crowd_among} first sound", [r[2] for r in crowd], ""),
            (f"big {args.big_rows}/{args.big_among} first alert", [r[0] for r in big], ""),
            (f"big {args.big_rows}/{args.big_among} last alert", [r[1] for r in big], "<= 3000 ms"),
    ):
        if values:
            text = f"{name:36}: {spread(values)}"
            print(f"{text:100} {('target ' + target) if target else ''}".rstrip())
    if args.soak:
        at_mark, at_end, trend, problems = soaked
        print(f"soak: {args.soak_events} events, one a faked minute, clock x{args.soak_speed:g}: "
              + ("every row fired once and gone" if not problems else "; ".join(problems)))
        print("soak: RSS (MB) after each 60 fired: " + " ".join(f"{r:.1f}" for _, r in trend))
        if at_mark and at_end:
            for name, i in (("RSS", 0), ("private dirty", 2)):
                growth = at_end[i] - at_mark[i]
                text = (f"soak: {name} after {args.soak_mark} fired {at_mark[i]:.2f} MB, after {args.soak_events} "
                        f"{at_end[i]:.2f} MB: {growth:+.2f} MB")
                print(f"{text:100} {'target <= +0.5 MB' if i == 0 else ''}".rstrip())
            print(f"soak: threads {at_mark[3]} and {at_end[3]}")
        else:
            print("soak: did not reach the memory readings")
    if long:
        print(f"long: rows gone once fired: {sum(1 for r in long if r[2])} of {len(long)}")
    if crowd:
        print(f"crowd runs with every row fired exactly once and the others unchanged: "
              f"{sum(1 for r in crowd if r[3])} of {len(crowd)}")
    if big:
        print(f"big runs with every row fired exactly once and the others unchanged: "
              f"{sum(1 for r in big if r[3])} of {len(big)}")
    print(f"wall time {time.monotonic() - began:.0f} s")


if __name__ == "__main__":
    main()
