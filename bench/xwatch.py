# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""The whole-process benchmarks' eye on the X server: bench/XWatch.cpp, which reports when a window of a
followed process, with a given name, becomes viewable."""

import os
import subprocess

import kelvory_e2e as k

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BENCH_BIN = os.environ.get("KELVORY_BENCH_BIN", os.path.join(ROOT, "build", "bin"))


class Watch:
    """xwatch, connected to the X server before the program starts."""

    def __init__(self, *names, timeout_ms=20000):
        self.proc = subprocess.Popen([os.path.join(BENCH_BIN, "xwatch"), str(timeout_ms), *names],
                                     env=k.tool_env(), stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        if self.proc.stdout.readline().strip() != "ready":
            raise RuntimeError("xwatch did not connect to the X server")

    def follow(self, pid):
        self.proc.stdin.write(f"{pid}\n")
        self.proc.stdin.flush()

    def results(self):
        """{name: CLOCK_MONOTONIC seconds} of what was found before the watcher ended."""
        out = {}
        for line in self.proc.stdout:
            name, at = line.rsplit(" ", 1)
            out[name] = float(at)
        self.proc.wait()
        return out
