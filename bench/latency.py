#!/usr/bin/python3
"""Whole-process alarm latency on the real binary under faketime, from the start of a minute.

single     one due event, once per minute for --runs minutes: the alert window ("Kelvory alert", this process,
           viewable on the X server, timed by bench's xwatch), the program's own sound call (its KELVORY_TRACE
           line) and the sound first heard on the test stack's null sink (recorded with parec)
crowd      100 events due in one minute among 10,000 rows, --crowd times: the first alert viewable, the last one
           (the alert's title reads "1 of 100" once the hundredth message is in), the first sound heard; and
           that every row fired exactly once (100 messages, 100 sound calls, none of the rows left)

Needs the desktop test stack (tests/e2e/stack.sh start DIR; KELVORY_STACK_ENV=DIR/env) and the binaries
(KELVORY_BIN, KELVORY_INIT, KELVORY_BENCH_BIN; default build/bin). Prints each run and min / median / max."""

import argparse
import array
import datetime
import os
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

# Named, so a file with the optional REPEAT column takes the same rows.
COLUMNS = ", ".join(k.QRD_COLUMNS)

RATE = 44100


def traces(text):
    out = []
    for line in text.splitlines():
        if line.startswith("kelvory-trace "):
            parts = line.split()
            fields = dict(p.split("=", 1) for p in parts[2:])
            out.append((parts[1], int(fields["wall"]), int(fields["mono"])))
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
    env = dict(k.faketime_env(due - datetime.timedelta(seconds=5)), LC_ALL="de_DE.UTF-8", KELVORY_TRACE="1")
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
    return at, sound, [(e, w - minute_start) for e, w, _ in t]


def one_run(minute, tmp):
    workdir = k.fresh_workdir(parent=tmp)
    due = datetime.datetime(2026, 12, 22, 9, minute, 0)
    k.insert_row(workdir, SUBJECT="latency", COMPLETIONDATE=due.strftime("%d.%m.%Y"),
                 TIME=due.strftime("%H:%M"), EVENT="Only Alarm")
    at, sound, t = measured_run(workdir, tmp, due, ["Kelvory alert*"], f"single-{minute}")
    started = next((w for e, w in t if e == "sound-started"), None)
    return at["Kelvory alert*"], started, sound


CROWD = 100
AMONG = 10000


def crowd_run(minute, tmp):
    workdir = k.fresh_workdir(parent=tmp)
    due = datetime.datetime(2026, 12, 22, 10, minute, 0)
    date, hhmm = due.strftime("%d.%m.%Y"), due.strftime("%H:%M")
    rows = []
    for i in range(AMONG):
        if i % (AMONG // CROWD) == 0:
            rows.append(f"('crowd {i}','{date}','{hhmm}','Only Alarm','','','2','','','','')")
        else:
            rows.append(f"('other {i}','{1 + i % 28:02d}.01.2027','{i % 24:02d}:{i % 60:02d}','Only Alarm','','',"
                        f"'2','notes of event {i}','','','')")
    k.sqlite(workdir, f"INSERT INTO QRD ({COLUMNS}) VALUES " + ",".join(rows) + ";", timeout=60)
    last = f"Kelvory alert 1 of {CROWD}"
    at, sound, t = measured_run(workdir, tmp, due, ["Kelvory alert*", last], f"crowd-{minute}")
    left = k.sqlite(workdir, f"SELECT count(*) FROM QRD WHERE TIME='{hhmm}' AND COMPLETIONDATE='{date}';").strip()
    total = k.sqlite(workdir, "SELECT count(*) FROM QRD;").strip()
    calls = sum(1 for e, _ in t if e == "sound-started")
    shown = sum(1 for e, _ in t if e == "alert-shown")
    once = left == "0" and total == str(AMONG - CROWD) and calls == CROWD and shown == CROWD and at[last] is not None
    return at["Kelvory alert*"], at[last], sound, once, f"left {left}, rows {total}, sounds {calls}, shown {shown}"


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
    parser.add_argument("--runs", type=int, default=10, help="minutes of the single-event case")
    parser.add_argument("--crowd", type=int, default=3, help="runs of the 100-among-10,000 case")
    args = parser.parse_args()
    k.check_stack()
    rows, crowd = [], []
    with tempfile.TemporaryDirectory(prefix="kelvory-latency-") as tmp:
        for i in range(args.runs):
            alert, started, sound = one_run(5 + i, tmp)
            rows.append((alert, started, sound))
            print(f"minute {i + 1:2}: alert viewable {fmt(alert)} ms, sound call {fmt(started)} ms, "
                  f"sound heard {fmt(sound)} ms")
        for i in range(args.crowd):
            first, last, sound, once, detail = crowd_run(5 + i, tmp)
            crowd.append((first, last, sound, once))
            print(f"crowd {i + 1:2}: first alert {fmt(first)} ms, last alert {fmt(last)} ms, first sound heard "
                  f"{fmt(sound)} ms, {'each fired once' if once else 'NOT each once: ' + detail}")
    if rows:
        for name, col in (("alert viewable", 0), ("sound call", 1), ("sound heard", 2)):
            print(f"{name:20}: {spread([r[col] for r in rows])}")
    if crowd:
        for name, col in (("crowd first alert", 0), ("crowd last alert", 1), ("crowd first sound", 2)):
            print(f"{name:20}: {spread([r[col] for r in crowd])}")
        print(f"crowd runs with every row fired once: {sum(1 for r in crowd if r[3])} of {len(crowd)}")


if __name__ == "__main__":
    main()
