#!/usr/bin/python3
"""Whole-process alarm latency: from the start of a minute to the due event's alert being shown and its
sound starting, on the real binary under faketime, once per minute for --runs minutes.

Needs the desktop test stack (tests/e2e/stack.sh start DIR; KELVORY_STACK_ENV=DIR/env) and the binaries
(KELVORY_BIN, KELVORY_INIT; default build/bin). Prints each run and the median and worst figures."""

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


def one_run(minute, tmp):
    workdir = k.fresh_workdir(parent=tmp)
    runtime = k.fresh_runtime_dir(parent=tmp)
    due = datetime.datetime(2026, 12, 22, 9, minute, 0)
    k.insert_row(workdir, SUBJECT="latency", COMPLETIONDATE=due.strftime("%d.%m.%Y"),
                 TIME=due.strftime("%H:%M"), EVENT="Only Alarm")
    raw = os.path.join(tmp, f"rec-{minute}.raw")
    parec, first_sample_mono = record(raw)
    env = dict(k.faketime_env(due - datetime.timedelta(seconds=5)), LC_ALL="de_DE.UTF-8", KELVORY_TRACE="1")
    p = k.start_kelvory(workdir, runtime, extra_env=env, home=os.path.join(tmp, f"home-{minute}"))
    try:
        k.wait_until(lambda: "alert-shown" in p.stderr_text(), 15, "the alert")
        time.sleep(1.0)
    finally:
        p.kill()
        parec.terminate()
        parec.wait()
    t = traces(p.stderr_text())
    minute_start = int(due.timestamp() * 1000)
    wall_minus_mono = t[0][1] - t[0][2]
    alert = next(w for e, w, _ in t if e == "alert-shown") - minute_start
    started = next(w for e, w, _ in t if e == "sound-started") - minute_start
    on = onset_ms(raw)
    sound = None if on is None else first_sample_mono + on + wall_minus_mono - minute_start
    return alert, started, sound


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=10)
    args = parser.parse_args()
    k.check_stack()
    rows = []
    with tempfile.TemporaryDirectory(prefix="kelvory-latency-") as tmp:
        for i in range(args.runs):
            alert, started, sound = one_run(5 + i, tmp)
            rows.append((alert, started, sound))
            print(f"minute {i + 1:2}: alert shown {alert:5d} ms, sound call {started:5d} ms, "
                  f"sound heard {'-' if sound is None else f'{sound:7.1f}'} ms")
    for name, col in (("alert shown", 0), ("sound call", 1), ("sound heard", 2)):
        values = [r[col] for r in rows if r[col] is not None]
        print(f"{name:12}: median {statistics.median(values):7.1f} ms, worst {max(values):7.1f} ms "
              f"over {len(values)} minutes")


if __name__ == "__main__":
    main()
