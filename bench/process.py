#!/usr/bin/python3
"""Whole-process figures of the real binary on the desktop test stack: time from start to the main window
being mapped, resident memory with 10,000 rows, and CPU used while idle.

Needs the stack (tests/e2e/stack.sh start DIR; KELVORY_STACK_ENV=DIR/env) and the binaries (KELVORY_BIN,
KELVORY_INIT; default build/bin)."""

import argparse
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

import kelvory_e2e as k  # noqa: E402


def fill(workdir, rows):
    values = ",".join(f"('Meeting {i}','{1 + i % 28:02d}.01.2027','{i % 24:02d}:{i % 60:02d}','Run Program',"
                      f"'/usr/bin/true','','2','notes of event {i}','','','')" for i in range(rows))
    k.sqlite(workdir, f"INSERT INTO QRD VALUES {values};", timeout=60)


def mapped_main(pid):
    cp = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "^Main$"],
                        env=k.tool_env(), capture_output=True, text=True)
    return cp.returncode == 0 and cp.stdout.strip() != ""


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--starts", type=int, default=5)
    parser.add_argument("--rows", type=int, default=10000)
    parser.add_argument("--idle", type=float, default=10.0, help="seconds of idle CPU measurement")
    args = parser.parse_args()
    k.check_stack()
    with tempfile.TemporaryDirectory(prefix="kelvory-process-") as tmp:
        workdir = k.fresh_workdir(parent=tmp)
        fill(workdir, args.rows)
        starts = []
        for i in range(args.starts):
            runtime = k.fresh_runtime_dir(parent=tmp)
            began = time.monotonic()
            p = k.start_kelvory(workdir, runtime, home=os.path.join(tmp, f"home{i}"))
            k.wait_until(lambda: mapped_main(p.pid), 10, "the main window", interval=0.002)
            starts.append((time.monotonic() - began) * 1000)
            if i < args.starts - 1:
                p.kill()
        time.sleep(3)
        rss = rss_mb(p.pid)
        before = cpu_seconds(p.pid)
        time.sleep(args.idle)
        idle = (cpu_seconds(p.pid) - before) / args.idle * 100
        p.kill()
    print(f"start to main window: median {statistics.median(starts):.0f} ms, worst {max(starts):.0f} ms "
          f"over {len(starts)} starts ({args.rows} rows)")
    print(f"resident memory with {args.rows} rows: {rss:.1f} MB")
    print(f"idle CPU: {idle:.2f} % of one core over {args.idle:.0f} s")


if __name__ == "__main__":
    main()
