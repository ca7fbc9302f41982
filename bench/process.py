#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""Whole-process figures of the real binary on the desktop test stack, side by side with a bare Qt window.

start      exec to the main window ("Main", of this process, viewable on the X server, timed by bench's xwatch)
           and to the first row painted (the later of that and the program's "list-painted" trace line); each
           round starts the program with --rows rows, the bare Qt Widgets window of the same size (bench's
           bare_window, whose own trace says when its first paint is done) and the program with --large rows,
           one after the other, each with a fresh HOME of its own; ratios are taken within the round
memory     --settle s after the map: VmRSS, Pss and Private_Dirty (/proc/PID/smaps_rollup) and the thread count
idle CPU   on the real clock, --windows windows of --window s each, for --rows and for --large rows: the
           program's on-CPU time (every thread, /proc/PID/task/*/schedstat, in ns) and its X server's beside
           it, as a share of one core
wizard     with --wizard N: the main window shown with --rows rows, N clicks on Add, each from the click's xdotool
           call until the wizard ("Add Event", this process) is viewable; and with --large rows, the list's
           --edit-row-th row chosen by the keyboard (a unique subject typed into the list), N presses of F2 (the
           list's Edit key) until the wizard is viewable, its subject field then copied to the clipboard and
           compared with the row's; the wizard is closed with Escape between samples
font cache a start during which fontconfig rewrote its system caches (/var/cache/fontconfig changed) is
           counted: another program on the machine running under a faked stat() makes the caches stale

Needs the stack (tests/e2e/stack.sh start DIR; KELVORY_STACK_ENV=DIR/env) and the binaries (KELVORY_BIN,
KELVORY_INIT, KELVORY_BENCH_BIN; default build/bin). Every figure prints min / median / max beside its target."""

import argparse
import glob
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
FONT_CACHE = "/var/cache/fontconfig"


def fill(workdir, rows):
    """Rows due in 2027, so none falls due while measuring."""
    for first in range(0, rows, 20000):
        values = ",".join(f"('Meeting {i}','{1 + i % 28:02d}.01.2027','{i % 24:02d}:{i % 60:02d}','Run Program',"
                          f"'/usr/bin/true','','2','notes of event {i}','','','')"
                          for i in range(first, min(rows, first + 20000)))
        k.sqlite(workdir, f"INSERT INTO QRD ({COLUMNS}) VALUES {values};", timeout=120)


def traced(text, event):
    """CLOCK_MONOTONIC ms of the first trace line of `event`, or None."""
    for line in text.splitlines():
        parts = line.split()
        if len(parts) >= 4 and parts[0] == "kelvory-trace" and parts[1] == event:
            return float(parts[3].split("=", 1)[1])
    return None


def font_cache_stamp():
    try:
        return os.stat(FONT_CACHE).st_mtime_ns
    except OSError:
        return None


class Start:
    """One start: the program (a Program-like object), ms to "Main" viewable, ms to its first paint done."""

    def __init__(self, start, painted_event, wait_painted=3.0):
        cache_before = font_cache_stamp()
        watch = Watch("Main")
        began = time.monotonic()
        self.program = start()
        watch.follow(self.program.pid)
        found = watch.results()
        if "Main" not in found:
            raise RuntimeError(f"pid {self.program.pid}: no viewable main window")
        self.viewable = (found["Main"] - began) * 1000
        deadline = time.monotonic() + wait_painted
        painted = None
        while painted is None and time.monotonic() < deadline:
            painted = traced(self.program.stderr_text(), painted_event)
            if painted is None:
                time.sleep(0.01)
        # A program that does not trace its first paint (an older build) counts from its map alone.
        self.traced = painted is not None
        self.painted = max(self.viewable, painted - began * 1000) if self.traced else self.viewable
        self.font_cache_rebuilt = font_cache_stamp() != cache_before


class Bare:
    """bare_window on the stack, as a Program-like object."""

    def __init__(self, tmp, home):
        env = k.program_env(k.fresh_runtime_dir(parent=tmp), home=home, extra_env={"KELVORY_TRACE": "1"})
        self.stderr_path = os.path.join(tmp, f"bare-{os.path.basename(home)}.stderr")
        with open(self.stderr_path, "wb") as err:
            self.popen = subprocess.Popen([os.path.join(BENCH_BIN, "bare_window")], env=env,
                                          stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=err)
        self.pid = self.popen.pid

    def stderr_text(self):
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def kill(self):
        self.popen.kill()
        self.popen.wait()


def memory(pid):
    """(RSS MB, PSS MB, private dirty MB, threads)."""
    fields = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 2 and parts[0].endswith(":"):
                fields[parts[0][:-1]] = int(parts[1])
    threads = len(os.listdir(f"/proc/{pid}/task"))
    return fields["Rss"] / 1024, fields["Pss"] / 1024, fields["Private_Dirty"] / 1024, threads


def cpu_ns(pid):
    """On-CPU nanoseconds of every thread of pid so far (schedstat counts in ns, not in clock ticks)."""
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(path) as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass  # a thread that ended meanwhile
    return total


def x_server_pid():
    for path in glob.glob(os.path.join(k.stack_dir(), "pids", "*-xvfb")):
        with open(path) as f:
            return int(f.read().split()[0])
    raise RuntimeError("the stack records no Xvfb")


def idle_windows(pid, windows, seconds):
    """[(program %, X server %)] of one core, one pair a window."""
    xpid = x_server_pid()
    out = []
    for _ in range(windows):
        p0, x0, t0 = cpu_ns(pid), cpu_ns(xpid), time.monotonic()
        time.sleep(seconds)
        p1, x1, t1 = cpu_ns(pid), cpu_ns(xpid), time.monotonic()
        whole = (t1 - t0) * 1e9
        out.append(((p1 - p0) / whole * 100, (x1 - x0) / whole * 100))
    return out


def spread(values, unit, digits=0):
    return (f"min {min(values):.{digits}f} / median {statistics.median(values):.{digits}f} / "
            f"max {max(values):.{digits}f} {unit}")


def line(label, values, unit, digits, target=""):
    text = f"{label:44} {spread(values, unit, digits)}"
    print(f"{text:92} {('target ' + target) if target else ''}".rstrip())


def timed_wizard(program, act):
    """ms from just before `act` (one xdotool call) until the wizard of `program` is viewable; its window id."""
    watch = Watch("Add Event", timeout_ms=10000)
    watch.follow(program.pid)
    began = time.monotonic()
    act()
    found = watch.results()
    if "Add Event" not in found:
        raise RuntimeError(f"pid {program.pid}: no viewable wizard")
    return (found["Add Event"] - began) * 1000, k.wait_window("Add Event", pid=program.pid)


def close_wizard(wizard):
    k.press_key(wizard, "Escape")
    k.wait_window_gone(wizard)


def copied(wizard):
    """What Ctrl+A, Ctrl+C copy from the wizard's focused field; an earlier copy does not count."""
    k.run_tool([os.path.join(BENCH_BIN, "xselection"), "clear"])
    k.press_key(wizard, "ctrl+a", "ctrl+c")
    return k.run_tool([os.path.join(BENCH_BIN, "xselection")], check=False).stdout


def add_samples(program, samples):
    main = k.wait_main_window(program)
    out = []
    for _ in range(samples):
        k.activate_window(main)
        k.run_tool(["xdotool", "mousemove", "--window", str(main), *map(str, k.MAIN_ADD)])
        ms, wizard = timed_wizard(program, lambda: k.run_tool(["xdotool", "click", "1"]))
        out.append(ms)
        close_wizard(wizard)
    return out


def edit_samples(program, samples, subject):
    """F2 on the row whose subject is `subject`, which the list's keyboard search finds by its first letter."""
    main = k.wait_main_window(program, timeout=30)
    k.click_list_row(main, 0)  # the subject column becomes the current one, which the search reads
    k.type_text(main, subject[0])
    out, texts_right = [], 0
    for _ in range(samples):
        k.activate_window(main)
        ms, wizard = timed_wizard(program, lambda: k.run_tool(["xdotool", "key", "F2"]))
        out.append(ms)
        texts_right += copied(wizard) == subject  # the subject field has the focus as the wizard opens
        close_wizard(wizard)
    return out, texts_right


def xdotool_start(samples=9):
    """ms of an xdotool call that only asks the server one thing: its own start, which the wizard times hold."""
    out = []
    for _ in range(samples):
        began = time.monotonic()
        k.run_tool(["xdotool", "getmouselocation"])
        out.append((time.monotonic() - began) * 1000)
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--starts", type=int, default=9, help="rounds: each starts the program with --rows, "
                        "the bare window and the program with --large")
    parser.add_argument("--rows", type=int, default=1000)
    parser.add_argument("--large", type=int, default=100000, help="rows of the large start")
    parser.add_argument("--settle", type=float, default=5.0, help="seconds after the map before memory is read")
    parser.add_argument("--windows", type=int, default=3, help="idle windows of each size (0: no idle figure)")
    parser.add_argument("--window", type=float, default=30.0, help="seconds of one idle window")
    parser.add_argument("--wizard", type=int, default=9, help="samples of Add and of Edit (0: none)")
    parser.add_argument("--edit-row", type=int, default=50000, help="the row of --large that Edit opens")
    args = parser.parse_args()
    k.check_stack()
    began = time.monotonic()
    load = [os.getloadavg()[0]]
    with tempfile.TemporaryDirectory(prefix="kelvory-process-") as tmp:
        small = k.fresh_workdir(parent=tmp)
        fill(small, args.rows)
        big = k.fresh_workdir(parent=tmp)
        fill(big, args.large)
        target = f"Zeile {args.edit_row} von {args.large}"
        if args.wizard > 0:
            # The list shows the rows in the file's order; a subject no other row begins with lets the list's
            # keyboard search stand on this one.
            k.sqlite(big, f"UPDATE QRD SET SUBJECT='{target}' WHERE rowid = "
                          f"(SELECT rowid FROM QRD ORDER BY rowid LIMIT 1 OFFSET {args.edit_row - 1});")
        count = [0]

        def home():
            count[0] += 1
            return os.path.join(tmp, f"home{count[0]}")

        def kelvory(wd, extra=None):
            # The rows are written in German formats: the program reads them as such, as a user's would be.
            env = dict(extra or {}, LC_ALL="de_DE.UTF-8", KELVORY_TRACE="1")
            return k.start_kelvory(wd, k.fresh_runtime_dir(parent=tmp), extra_env=env, home=home())

        # Warms the file cache once; not counted.
        for start, event in ((lambda: kelvory(small), "list-painted"), (lambda: kelvory(big), "list-painted"),
                             (lambda: Bare(tmp, home()), "painted")):
            Start(start, event).program.kill()

        rounds, mem_ours, mem_large, mem_bare = [], [], [], []
        for _ in range(args.starts):
            ours = Start(lambda: kelvory(small), "list-painted")
            time.sleep(args.settle)
            mem_ours.append(memory(ours.program.pid))
            ours.program.kill()
            bare = Start(lambda: Bare(tmp, home()), "painted")
            time.sleep(args.settle)
            mem_bare.append(memory(bare.program.pid))
            bare.program.kill()
            large = Start(lambda: kelvory(big), "list-painted")
            time.sleep(args.settle)
            mem_large.append(memory(large.program.pid))
            large.program.kill()
            rounds.append((ours, bare, large))
            load.append(os.getloadavg()[0])

        idle = {}
        if args.windows > 0:
            for rows, wd in ((args.rows, small), (args.large, big)):
                p = Start(lambda: kelvory(wd), "list-painted").program
                time.sleep(args.settle)
                idle[rows] = idle_windows(p.pid, args.windows, args.window)
                p.kill()
                load.append(os.getloadavg()[0])

        add, edit, texts_right, xdo = [], [], 0, []
        if args.wizard > 0:
            p = Start(lambda: kelvory(small), "list-painted").program
            add = add_samples(p, args.wizard)
            p.kill()
            load.append(os.getloadavg()[0])
            p = Start(lambda: kelvory(big), "list-painted").program
            edit, texts_right = edit_samples(p, args.wizard, target)
            p.kill()
            load.append(os.getloadavg()[0])
            xdo = xdotool_start()

    n = args.starts
    print(f"{n} rounds; load average (1 min) during the run: {spread(load, '', 1)}; {os.cpu_count()} processors")
    if rounds:
        ours = [r[0] for r in rounds]
        bare = [r[1] for r in rounds]
        large = [r[2] for r in rounds]
        line(f"start, {args.rows} rows, first row painted", [s.painted for s in ours], "ms", 0)
        line(f"start, {args.rows} rows, main window viewable", [s.viewable for s in ours], "ms", 0)
        line("bare Qt window 472x290, first paint done", [s.painted for s in bare], "ms", 0)
        line("bare Qt window 472x290, viewable", [s.viewable for s in bare], "ms", 0)
        painted_ratio = [o.painted / b.painted for o, b in zip(ours, bare)]
        line(f"ratio {args.rows} rows painted / bare painted", painted_ratio, "x", 2)
        print(f"{'':44} median {statistics.median([o.painted for o in ours]) / statistics.median([b.painted for b in bare]):.2f} x"
              f" of the medians (target <= 1.8 x); worst {max(o.painted for o in ours) / statistics.median([b.painted for b in bare]):.2f} x"
              f" of the bare median (target <= 2.5 x)")
        line(f"ratio {args.rows} rows painted / bare viewable", [o.painted / b.viewable for o, b in zip(ours, bare)],
             "x", 2)
        line(f"start, {args.large} rows, first row painted", [s.painted for s in large], "ms", 0)
        line(f"ratio {args.large} rows painted / bare painted", [g.painted / b.painted for g, b in zip(large, bare)],
             "x", 2)
        line(f"ratio {args.large} / {args.rows} rows, painted", [g.painted / o.painted for g, o in zip(large, ours)],
             "x", 2, "<= 1.3 x (median)")
        untraced = sum(1 for s in ours + bare + large if not s.traced)
        if untraced:
            print(f"starts without a first-paint trace line, counted as viewable: {untraced} of {3 * n}")
        rebuilt = sum(1 for s in ours + bare + large if s.font_cache_rebuilt)
        print(f"starts during which fontconfig rewrote {FONT_CACHE}: {rebuilt} of {3 * n}"
              f" (program {sum(1 for s in ours + large if s.font_cache_rebuilt)}, bare {sum(1 for s in bare if s.font_cache_rebuilt)})")
        if rebuilt:
            bare_median = statistics.median([x.painted for x in bare])
            for rows_, starts in ((args.rows, ours), (args.large, large)):
                clean = [x.painted for x in starts if not x.font_cache_rebuilt]
                if clean:
                    line(f"  {rows_} rows, starts without a rebuild ({len(clean)})", clean, "ms", 0)
                    print(f"{'':44} median {statistics.median(clean) / bare_median:.2f} x, worst "
                          f"{max(clean) / bare_median:.2f} x of the bare median")
        for who, rows, rss, dirty in (("kelvory", mem_ours, "<= 32 MB", "<= 4 MB"), ("kelvory large", mem_large, "", ""),
                                      ("bare Qt", mem_bare, "", "")):
            line(f"{who} {args.settle:.0f} s after the map: RSS", [r[0] for r in rows], "MB", 1, rss)
            line(f"{who}: PSS", [r[1] for r in rows], "MB", 1)
            line(f"{who}: private dirty", [r[2] for r in rows], "MB", 1, dirty)
            line(f"{who}: threads", [r[3] for r in rows], "", 0)
    for rows, windows in idle.items():
        prog, xs = [w[0] for w in windows], [w[1] for w in windows]
        print(f"idle CPU on the real clock, {rows} rows, {len(windows)} windows of {args.window:.0f} s, "
              f"% of one core:")
        line("  program", prog, "%", 4)
        line("  its X server", xs, "%", 4)
        line("  program + X server", [a + b for a, b in windows], "%", 4, "<= 0.05 % (median)")
    if add:
        line(f"Add -> wizard viewable, {args.rows} rows", add, "ms", 1, "<= 40 ms")
        line(f"Edit (F2), row {args.edit_row} of {args.large} -> viewable", edit, "ms", 1, "<= 60 ms")
        print(f"{'':44} the wizard showed that row's subject: {texts_right} of {len(edit)}")
        line("  of which xdotool's own start (one call)", xdo, "ms", 1)
    print(f"wall time {time.monotonic() - began:.0f} s")


if __name__ == "__main__":
    main()
