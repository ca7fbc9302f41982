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
import rowtexts  # noqa: E402
from xwatch import Watch  # noqa: E402
from process import PROBLEMS, QUIET_LOAD, memory, verdict  # noqa: E402

# Named, so a file with the optional REPEAT column takes the same rows.
COLUMNS = ", ".join(k.QRD_COLUMNS)

RATE = 44100
TEXTS = None


def texts():
    """The date and minute texts of the program's locale (learnt once)."""
    global TEXTS
    if TEXTS is None:
        TEXTS = rowtexts.Texts()
    return TEXTS


def problems_told(text):
    """The lines of a program's standard error that tell of a problem: an unreadable row, an unasked dialog."""
    return [line for line in text.splitlines() if any(p in line for p in PROBLEMS)]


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
    env = dict(k.faketime_env(due), **texts().env(), KELVORY_TRACE="1")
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
    if not t:
        raise SystemExit(f"FAILED: {tag}: the program wrote no trace line; its standard error:\n"
                         + "\n".join(p.stderr_text().splitlines()[-15:]))
    minute_start = int(due.timestamp() * 1000)
    wall_minus_mono = t[0][1] - t[0][2]
    at = {name: seen[name] + wall_minus_mono - minute_start if name in seen else None for name in names}
    on = onset_ms(raw)
    sound = None if on is None else first_sample_mono + on + wall_minus_mono - minute_start
    told = problems_told(p.stderr_text())
    return at, sound, [(e, w - minute_start, i) for e, w, _, i in t], told


def what_happened(t, told):
    """The program's own account of a run, for a sample that is missing."""
    seen = [f"{e} at {w:+d} ms" for e, w, _ in t if e in ("list-painted", "minute-changed", "missed-check",
                                                           "row-fired", "sound-started", "alert-shown")]
    return "; ".join(seen[:12] or ["no trace line at all"]) + ("; told: " + " | ".join(told[:3]) if told else "")


def one_run(minute, tmp):
    """(alert ms, sound call ms, sound heard ms, problems)."""
    workdir = k.fresh_workdir(parent=tmp)
    due = datetime.datetime(2026, 12, 22, 9, minute, 0)
    k.insert_row(workdir, SUBJECT="latency", COMPLETIONDATE=texts().date(due.date()),
                 TIME=texts().minute(due.hour, due.minute), EVENT="Only Alarm")
    at, sound, t, told = measured_run(workdir, tmp, due, ["Kelvory alert*"], f"single-{minute}")
    started = next((w for e, w, _ in t if e == "sound-started"), None)
    missing = [name for name, value in (("no alert viewable", at["Kelvory alert*"]), ("no sound call", started),
                                         ("no sound heard", sound)) if value is None]
    gone = k.sqlite(workdir, "SELECT count(*) FROM QRD;").strip() == "0"
    if not gone:
        missing.append("the row is still in the file")
    problems = ", ".join(missing) + (f" ({what_happened(t, told)})" if missing else "")
    if told and not missing:
        problems = "told: " + " | ".join(told[:3])
    return at["Kelvory alert*"], started, sound, problems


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
    tx = texts()
    date, hhmm = tx.date(due.date()), tx.minute(due.hour, due.minute)
    # The other rows lie in the next months of the faked clock, so none is missed or falls due.
    days = [tx.date(datetime.date(2027, 2, 1) + datetime.timedelta(days=d)) for d in range(28)]
    step = among // due_rows
    for first in range(0, among, 20000):
        rows = []
        for i in range(first, min(among, first + 20000)):
            if i % step == 0 and i // step < due_rows:
                rows.append(f"('crowd {i}','{date}','{hhmm}','Only Alarm','','','2','','','','')")
            else:
                rows.append(f"('other {i}','{days[i % 28]}','{tx.minute(i % 24, i % 60)}','Only Alarm','','',"
                            f"'2','notes of event {i}','','','')")
        k.sqlite(workdir, f"INSERT INTO QRD ({COLUMNS}) VALUES " + ",".join(rows) + ";", timeout=120)
    rowtexts.check_none_never(workdir, tx)
    before = table(workdir)
    due_ids = {r for r, texts in before.items() if texts.startswith("crowd ")}
    last = f"Kelvory alert 1 of {due_rows}"
    at, sound, t, told = measured_run(workdir, tmp, due, ["Kelvory alert*", last], f"{tag}-{minute}")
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
    if at["Kelvory alert*"] is None:
        problems.append("no alert viewable")
    if sound is None:
        problems.append("no sound heard")
    if told:
        problems.append("told: " + " | ".join(told[:3]))
    return at["Kelvory alert*"], at[last], sound, not problems, "; ".join(problems)


def long_runs(tmp, minutes, runs):
    """One program on the real clock for `minutes`, then `runs` events two minutes apart."""
    workdir = k.fresh_workdir(parent=tmp)
    tx = texts()
    # A year and more ahead of the real clock: none falls due or is missed while the program runs.
    rows = ",".join(f"('other {i}','{tx.date(rowtexts.far_day(i))}','{tx.minute(i % 24, i % 60)}','Only Alarm',"
                    f"'','','2','notes of event {i}','','','')" for i in range(1000))
    k.sqlite(workdir, f"INSERT INTO QRD ({COLUMNS}) VALUES {rows};", timeout=60)
    rowtexts.check_none_never(workdir, tx)
    time.sleep(random.random())
    p = k.start_kelvory(workdir, k.fresh_runtime_dir(parent=tmp), extra_env=dict(tx.env(), KELVORY_TRACE="1"),
                        home=os.path.join(tmp, "home-long"))
    began = time.time()
    out = []
    try:
        time.sleep(minutes * 60)
        for n in range(runs):
            now = datetime.datetime.now()
            due = (now + datetime.timedelta(minutes=2)).replace(second=0, microsecond=0)
            k.insert_row(workdir, SUBJECT=f"long {n}", COMPLETIONDATE=tx.date(due.date()),
                         TIME=tx.minute(due.hour, due.minute), EVENT="Only Alarm")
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


def soak(tmp, events, speed, mark, lead_s):
    """One faked day: ({fired: count}, (RSS, PSS, dirty, threads) at `mark` fired and at the end, [(fired, RSS)]
    every 60 fired, problems)."""
    workdir = k.fresh_workdir(parent=tmp)
    midnight = datetime.datetime(2027, 3, 10)  # no daylight-saving change near it
    rows = []
    tx = texts()
    for n in range(events):
        at = midnight + datetime.timedelta(minutes=n)
        kind, path = ("Only Alarm", "") if n % 60 == 59 else ("Run Program", "/usr/bin/true")
        rows.append(f"('soak {n}','{tx.date(at.date())}','{tx.minute(at.hour, at.minute)}','{kind}','{path}','','2',"
                    f"'','','','')")
    for first in range(0, len(rows), 2000):
        k.sqlite(workdir, f"INSERT INTO QRD ({COLUMNS}) VALUES " + ",".join(rows[first:first + 2000]) + ";", timeout=60)
    rowtexts.check_none_never(workdir, tx)
    due_ids = set(table(workdir))
    # The clock starts before the first row by the start and the start-up check for missed events (2 real s)
    # with room to spare: a check that ran after midnight would offer the rows not yet fired as missed.
    lead = datetime.timedelta(seconds=max(300, lead_s * speed))
    env = dict(k.faketime_env(midnight - lead, mt=True), **tx.env(), KELVORY_TRACE="1")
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
    # Why a row did not fire, in the program's own words: the start-up check ran after the first row was due
    # (the lead was too short for the start), a tick came more than the grace after the last (the clock
    # "jumped": the program was stalled), or a queued minute waited past the grace (the thread was busy) and
    # went to the missed-events check instead of firing late, as it does after a suspend.
    midnight_ms = int(midnight.timestamp() * 1000)
    check = next((w for e, w, _, _ in t if e == "missed-check"), None)
    if check is not None and check >= midnight_ms:
        problems.append(f"the start-up check ran {(check - midnight_ms) / 1000:.0f} faked s after the first row "
                        f"was due: the lead of {lead_s:g} real s was too short for this start")
    for event, why in (("clock-gap", "ticks more than the grace apart"),
                       ("minute-past-grace", "queued minutes past the grace")):
        n = sum(1 for e, _, _, _ in t if e == event)
        if n:
            problems.append(f"{n} {why} (the grace of 10 faked minutes is {600 / speed:.1f} real s at "
                            f"x{speed:g}: the program was held up that long)")
    return at_mark, at_end, trend, problems


def spread(values, digits=1):
    values = [v for v in values if v is not None]
    if not values:
        return "-"
    return (f"min {min(values):7.{digits}f} / median {statistics.median(values):7.{digits}f} / "
            f"max {max(values):7.{digits}f} ms over {len(values)}")


def fmt(v):
    return "      -" if v is None else f"{v:7.1f}"


def judged(name, values, load, target="", median_at_most=None, worst_at_most=None, any_load=False):
    """One figure with its load and, where it has a target, the verdict."""
    if not values:
        return
    text = f"{name:36}: {spread(values)}"
    shown = [v for v in values if v is not None]
    if load:
        text = f"{text:92} load {min(load):.1f}-{max(load):.1f}"
    if target and shown:
        ok = ((median_at_most is None or statistics.median(shown) <= median_at_most)
              and (worst_at_most is None or max(shown) <= worst_at_most))
        text = f"{text:107} target {target}: " + (("met" if ok else "NOT MET") if any_load else verdict(ok, load))
    print(text.rstrip())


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
    parser.add_argument("--soak-lead", type=float, default=15, help="real seconds the soak's clock starts before "
                        "the first row (the start and its start-up check come before it)")
    args = parser.parse_args()
    if args.soak and args.soak_speed / 60 >= 10:
        parser.error(f"at x{args.soak_speed:g} the program's ticks, a real second apart, lie "
                     f"{args.soak_speed / 60:g} faked minutes apart: past the grace of 10, so no minute would fire")
    k.check_stack()
    began = time.monotonic()
    load = [os.getloadavg()[0]]
    rows, crowd, big, long = [], [], [], []
    rows_load, crowd_load, big_load, long_load = [], [], [], []
    failures = []
    with tempfile.TemporaryDirectory(prefix="kelvory-latency-") as tmp:
        if args.soak:
            soaked = soak(tmp, args.soak_events, args.soak_speed, args.soak_mark, args.soak_lead)
            load.append(os.getloadavg()[0])
        elif args.long:
            long = long_runs(tmp, args.long, args.runs)
            long_load.append(os.getloadavg()[0])
            for n, (alert, sound, gone) in enumerate(long):
                if alert is None or sound is None or not gone:
                    failures.append(f"long {n + 1}: " + ", ".join(
                        w for w, bad in (("no alert viewable", alert is None), ("no sound call", sound is None),
                                         ("the row is still in the file", not gone)) if bad))
        else:
            for i in range(args.runs):
                alert, started, sound, problems = one_run(5 + i, tmp)
                rows.append((alert, started, sound))
                rows_load.append(os.getloadavg()[0])
                print(f"minute {i + 1:2}: alert viewable {fmt(alert)} ms, sound call {fmt(started)} ms, "
                      f"sound heard {fmt(sound)} ms" + (f"  FAILED: {problems}" if problems else ""), flush=True)
                if problems:
                    failures.append(f"minute {i + 1}: {problems}")
            for i in range(args.crowd):
                first, last, sound, once, detail = crowd_run(5 + i, tmp, args.crowd_rows, args.crowd_among)
                crowd.append((first, last, sound, once))
                crowd_load.append(os.getloadavg()[0])
                print(f"crowd {i + 1:2}: first alert {fmt(first)} ms, last alert {fmt(last)} ms, first sound heard "
                      f"{fmt(sound)} ms, {'each fired once' if once else 'FAILED: ' + detail}", flush=True)
                if not once:
                    failures.append(f"crowd {i + 1}: {detail}")
            for i in range(args.big):
                first, last, sound, once, detail = crowd_run(20 + i, tmp, args.big_rows, args.big_among, "big")
                big.append((first, last, sound, once))
                big_load.append(os.getloadavg()[0])
                print(f"big {i + 1:2}: first alert {fmt(first)} ms, last alert {fmt(last)} ms, first sound heard "
                      f"{fmt(sound)} ms, {'each fired once' if once else 'FAILED: ' + detail}", flush=True)
                if not once:
                    failures.append(f"big {i + 1}: {detail}")
    load += rows_load + crowd_load + big_load + long_load
    print(f"load average (1 min) during the run: min {min(load):.1f} / median {statistics.median(load):.1f} / "
          f"max {max(load):.1f}; {os.cpu_count()} processors; rows written in the texts of {texts().name} "
          f"({texts().date_sample!r} {texts().time_sample!r}), none never due")
    print(f"targets hold at a load below {QUIET_LOAD:g}; the big crowd's at any load")
    judged("alert viewable", [r[0] for r in rows], rows_load, "<= 1015 ms median, <= 1025 ms worst", 1015, 1025)
    judged("sound call", [r[1] for r in rows], rows_load)
    judged("sound heard", [r[2] for r in rows], rows_load)
    judged(f"long: alert viewable after {args.long:g} min", [r[0] for r in long], long_load,
           "<= 1015 ms median, <= 1025 ms worst", 1015, 1025)
    judged(f"long: sound call after {args.long:g} min", [r[1] for r in long], long_load)
    judged(f"crowd {args.crowd_rows}/{args.crowd_among} first alert", [r[0] for r in crowd], crowd_load)
    judged(f"crowd {args.crowd_rows}/{args.crowd_among} last alert", [r[1] for r in crowd], crowd_load,
           "<= 1100 ms median, <= 1200 ms worst", 1100, 1200)
    judged(f"crowd {args.crowd_rows}/{args.crowd_among} first sound", [r[2] for r in crowd], crowd_load)
    judged(f"big {args.big_rows}/{args.big_among} first alert", [r[0] for r in big], big_load)
    judged(f"big {args.big_rows}/{args.big_among} last alert", [r[1] for r in big], big_load,
           "<= 3000 ms, every row fired", None, 3000 if all(r[3] for r in big) else -1, any_load=True)
    if args.soak:
        at_mark, at_end, trend, problems = soaked
        print(f"soak: {args.soak_events} events, one a faked minute, clock x{args.soak_speed:g}, load "
              f"{min(load):.1f}-{max(load):.1f}: "
              + ("every row fired once and gone, no dialog" if not problems else "FAILED: " + "; ".join(problems)))
        failures += [f"soak: {p}" for p in problems]
        print("soak: RSS (MB) after each 60 fired: " + " ".join(f"{r:.1f}" for _, r in trend))
        if at_mark and at_end:
            for name, i in (("RSS", 0), ("private dirty", 2)):
                growth = at_end[i] - at_mark[i]
                text = (f"soak: {name} after {args.soak_mark} fired {at_mark[i]:.2f} MB, after {args.soak_events} "
                        f"{at_end[i]:.2f} MB: {growth:+.2f} MB")
                if i == 0:
                    text = f"{text:100} target <= +0.5 MB: {verdict(growth <= 0.5, load)}"
                print(text)
            print(f"soak: threads {at_mark[3]} and {at_end[3]}")
        else:
            print("soak: did not reach the memory readings")
            failures.append("soak: the memory readings were not reached")
    if long:
        print(f"long: rows gone once fired: {sum(1 for r in long if r[2])} of {len(long)}")
    if crowd:
        print(f"crowd runs with every row fired exactly once and the others unchanged: "
              f"{sum(1 for r in crowd if r[3])} of {len(crowd)}")
    if big:
        print(f"big runs with every row fired exactly once and the others unchanged: "
              f"{sum(1 for r in big if r[3])} of {len(big)}")
    print(f"wall time {time.monotonic() - began:.0f} s")
    if failures:
        print(f"FAILED: {len(failures)} samples not accounted for:\n  " + "\n  ".join(failures))
        sys.exit(1)


if __name__ == "__main__":
    main()
