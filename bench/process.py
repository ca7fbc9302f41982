#!/usr/bin/python3
"""Whole-process figures of the real binary on the desktop test stack, side by side with a bare Qt window.

start      exec of the program to its main window ("Main", of this process, viewable on the X server), timed by
           bench's xwatch; the bare Qt Widgets window of the same size (bench's bare_window) is started in turn
           with it, and the ratio is taken pair by pair
memory     5 s after the map: VmRSS, Pss and Private_Dirty (/proc/PID/smaps_rollup) and the thread count
idle CPU   user + system time over a stretch that crosses at least two minute boundaries (the start placed just
           before a minute with faketime), as a share of one core

Needs the stack (tests/e2e/stack.sh start DIR; KELVORY_STACK_ENV=DIR/env) and the binaries (KELVORY_BIN,
KELVORY_INIT, KELVORY_BENCH_BIN; default build/bin). Every figure prints min / median / max."""

import argparse
import datetime
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
os.environ.setdefault("KELVORY_BIN", os.path.join(ROOT, "build", "bin", "kelvory"))
os.environ.setdefault("KELVORY_INIT", os.path.join(ROOT, "build", "bin", "kelvory-init"))
os.environ.setdefault("KELVORY_STACK_ENV", os.path.join(ROOT, "build", "e2e-stack", "env"))
BENCH_BIN = os.environ.get("KELVORY_BENCH_BIN", os.path.join(ROOT, "build", "bin"))

import kelvory_e2e as k  # noqa: E402
from xwatch import Watch  # noqa: E402

# Named, so a file with the optional REPEAT column takes the same rows.
COLUMNS = ", ".join(k.QRD_COLUMNS)


def fill(workdir, rows):
    """Rows due in 2027, so none falls due while measuring."""
    for first in range(0, rows, 20000):
        values = ",".join(f"('Meeting {i}','{1 + i % 28:02d}.01.2027','{i % 24:02d}:{i % 60:02d}','Run Program',"
                          f"'/usr/bin/true','','2','notes of event {i}','','','')"
                          for i in range(first, min(rows, first + 20000)))
        k.sqlite(workdir, f"INSERT INTO QRD ({COLUMNS}) VALUES {values};", timeout=120)


def time_to_main(start):
    """Starts a program through start() -> (pid-bearing object); returns (object, ms to "Main" viewable)."""
    watch = Watch("Main")
    began = time.monotonic()
    p = start()
    watch.follow(p.pid)
    found = watch.results()
    if "Main" not in found:
        raise RuntimeError(f"pid {p.pid}: no viewable main window")
    return p, (found["Main"] - began) * 1000


def memory(pid):
    """(RSS MB, PSS MB, private dirty MB, threads)."""
    fields = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 2 and parts[0].endswith(":"):
                fields[parts[0][:-1]] = int(parts[1])
    threads = 0
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("Threads:"):
                threads = int(line.split()[1])
    return fields["Rss"] / 1024, fields["Pss"] / 1024, fields["Private_Dirty"] / 1024, threads


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class Bare:
    """bare_window on the stack, as a Program-like object."""

    def __init__(self, tmp):
        env = k.program_env(k.fresh_runtime_dir(parent=tmp), home=os.path.join(tmp, "bare-home"))
        self.popen = subprocess.Popen([os.path.join(BENCH_BIN, "bare_window")], env=env, stdin=subprocess.DEVNULL,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.pid = self.popen.pid

    def kill(self):
        self.popen.kill()
        self.popen.wait()


def spread(values, unit, digits=0):
    return (f"min {min(values):.{digits}f} / median {statistics.median(values):.{digits}f} / "
            f"max {max(values):.{digits}f} {unit}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--starts", type=int, default=7, help="starts of each program")
    parser.add_argument("--rows", type=int, default=1000)
    parser.add_argument("--large", type=int, default=100000, help="rows of the large start (0: skip)")
    parser.add_argument("--settle", type=float, default=5.0, help="seconds after the map before memory is read")
    parser.add_argument("--idle", type=float, default=130.0,
                        help="seconds of idle CPU, from 5 s before a minute (two boundaries from 65 s on)")
    args = parser.parse_args()
    k.check_stack()
    with tempfile.TemporaryDirectory(prefix="kelvory-process-") as tmp:
        workdir = k.fresh_workdir(parent=tmp)
        fill(workdir, args.rows)
        count = [0]

        def kelvory(wd=workdir, extra=None):
            count[0] += 1
            # The rows are written in German formats: the program reads them as such, as a user's would be.
            env = dict(extra or {}, LC_ALL="de_DE.UTF-8")
            return k.start_kelvory(wd, k.fresh_runtime_dir(parent=tmp), extra_env=env,
                                   home=os.path.join(tmp, f"home{count[0]}"))

        # Warm the file cache and font caches once; not counted.
        for start in (kelvory, lambda: Bare(tmp)):
            p, _ = time_to_main(start)
            p.kill()

        ours, bare, ratios, mem_ours, mem_bare = [], [], [], [], []
        for _ in range(args.starts):
            p, ms = time_to_main(kelvory)
            time.sleep(args.settle)
            mem_ours.append(memory(p.pid))
            p.kill()
            b, bms = time_to_main(lambda: Bare(tmp))
            time.sleep(args.settle)
            mem_bare.append(memory(b.pid))
            b.kill()
            ours.append(ms)
            bare.append(bms)
            ratios.append(ms / bms)

        large = []
        if args.large:
            big = k.fresh_workdir(parent=tmp)
            fill(big, args.large)
            for _ in range(args.starts):
                p, ms = time_to_main(lambda: kelvory(big))
                large.append(ms)
                p.kill()

        idle = None
        if args.idle > 0:
            # Placed 5 s before a minute, measured from the map + settle over --idle seconds.
            at = datetime.datetime(2026, 12, 22, 9, 0, 0) - datetime.timedelta(seconds=args.settle + 5)
            p, _ = time_to_main(lambda: kelvory(extra=k.faketime_env(at)))
            time.sleep(args.settle)
            before = cpu_seconds(p.pid)
            time.sleep(args.idle)
            idle = (cpu_seconds(p.pid) - before) / args.idle * 100
            p.kill()

    print(f"start to main window viewable, {args.rows} rows: {spread(ours, 'ms')} ({args.starts} starts)")
    print(f"bare Qt window 472x290, same loop:  {spread(bare, 'ms')}")
    print(f"ratio, pair by pair:                {spread(ratios, 'x', 2)}")
    if large:
        print(f"start to main window viewable, {args.large} rows: {spread(large, 'ms')}")
    for who, rows in (("kelvory", mem_ours), ("bare Qt", mem_bare)):
        print(f"{who} {args.settle:.0f} s after the map: RSS {spread([r[0] for r in rows], 'MB', 1)}; "
              f"PSS {spread([r[1] for r in rows], 'MB', 1)}")
        print(f"{'':8}private dirty {spread([r[2] for r in rows], 'MB', 1)}; "
              f"threads {spread([r[3] for r in rows], '')}")
    if idle is not None:
        print(f"idle CPU over {args.idle:.0f} s across {int((args.idle - 5) // 60) + 1} minute boundaries: "
              f"{idle:.3f} % of one core")


if __name__ == "__main__":
    main()
