#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""Whole-process figures of the real binary on the desktop test stack, beside the floor and a bare Qt window.

start      exec to the main window ("Main", of this process, viewable on the X server, timed by bench's xwatch)
           and to the first row painted (the later of that and the program's "list-painted" trace line); each
           round starts the program with --rows rows, the floor (bench's floor_window: the five windows at the
           program's sizes, the same rows read with SQLite into a text table, a tray icon, nothing else), the
           bare Qt Widgets window of the same size (bench's bare_window) and the program with --large rows, one
           after the other, each with a fresh HOME of its own; ratios are taken within the round
memory     --settle s after the map: VmRSS, Pss and Private_Dirty (/proc/PID/smaps_rollup) and the thread count;
           which of the libraries loaded at first use (QtNetwork and its eight, libical, kelvory-net) the
           --rows start maps (/proc/PID/maps; none is expected);
           with --sync N, N more starts with a [Sync] section (the stack's Radicale) read after the first sync
idle CPU   on the real clock, --windows windows of --window s each, for --rows and for --large rows: the
           program's on-CPU time (every thread, /proc/PID/task/*/schedstat, in ns) and its X server's beside
           it, as a share of one core
wizard     with --wizard N: the main window shown with --rows rows, N clicks on Add, each from the click's xdotool
           call until the wizard ("Add Event", this process) is viewable; and with --large rows, the list's
           --edit-row-th row highlighted by the keyboard (a unique subject typed into the list) before each of
           N clicks on Edit, each until the wizard is viewable, its subject field then copied to the clipboard and
           compared with the row's; the wizard is closed with Escape between samples
font cache a start during which fontconfig rewrote its system caches (/var/cache/fontconfig changed) is
           counted: another program on the machine running under a faked stat() makes the caches stale

Needs the stack (tests/e2e/stack.sh start DIR; KELVORY_STACK_ENV=DIR/env) and the binaries (KELVORY_BIN,
KELVORY_INIT, KELVORY_BENCH_BIN; default build/bin). The rows are written in the texts of the locale the
program runs under (KELVORY_BENCH_LOCALE, default de_DE.UTF-8) and checked: none may be never due. Every
figure prints min / median / max, the 1-minute load while it was taken and its target with a verdict
(targets hold at a load below 4); a start whose program reports a problem (an unreadable row, the
missed-events dialog, no window) ends the run with what happened."""

import argparse
import base64
import glob
import os
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.request

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
os.environ.setdefault("KELVORY_BIN", os.path.join(ROOT, "build", "bin", "kelvory"))
os.environ.setdefault("KELVORY_INIT", os.path.join(ROOT, "build", "bin", "kelvory-init"))
os.environ.setdefault("KELVORY_STACK_ENV", os.path.join(ROOT, "build", "e2e-stack", "env"))
BENCH_BIN = os.environ.get("KELVORY_BENCH_BIN", os.path.join(ROOT, "build", "bin"))

import kelvory_e2e as k  # noqa: E402
import rowtexts  # noqa: E402
from xwatch import Watch  # noqa: E402

# Named, so a file with the optional REPEAT column takes the same rows.
COLUMNS = ", ".join(k.QRD_COLUMNS)
FONT_CACHE = "/var/cache/fontconfig"


# Load at or above which a figure is printed but not judged against its target.
QUIET_LOAD = 4.0


def fill(workdir, rows, texts=None):
    """Rows a year and more ahead, in the texts of the program's locale, so none falls due while measuring and
    each pays the due check; none may be never due."""
    texts = texts or rowtexts.Texts()
    days = [texts.date(rowtexts.far_day(d)) for d in range(28)]
    for first in range(0, rows, 20000):
        values = ",".join(f"('Meeting {i}','{days[i % 28]}','{texts.minute(i % 24, i % 60)}','Run Program',"
                          f"'/usr/bin/true','','2','notes of event {i}','','','')"
                          for i in range(first, min(rows, first + 20000)))
        k.sqlite(workdir, f"INSERT INTO QRD ({COLUMNS}) VALUES {values};", timeout=120)
    rowtexts.check_none_never(workdir, texts)


# What a start of the program must not report: a row it cannot read, a dialog nobody asked for.
PROBLEMS = ("EConvertError", "ENeverDue", "kelvory-trace missed-offered", "kelvory-trace missed-told",
            "Application Error", "not a valid date", "not a valid time")


def check_clean(program, what):
    """Fails the run loudly with the lines of `program`'s standard error that tell of a problem."""
    bad = [line for line in program.stderr_text().splitlines() if any(p in line for p in PROBLEMS)]
    if bad:
        raise SystemExit(f"FAILED: {what} (pid {program.pid}) reported {len(bad)} problem lines, e.g.:\n  "
                         + "\n  ".join(bad[:5]))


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


# Every program started, so a run that fails leaves none behind on the stack.
STARTED = []


def end_all():
    for program in STARTED:
        if program.poll() is None:
            program.kill()


class Start:
    """One start: the program (a Program-like object), ms to "Main" viewable, ms to its first paint done."""

    def __init__(self, start, painted_event, wait_painted=3.0):
        cache_before = font_cache_stamp()
        watch = Watch("Main")
        began = time.monotonic()
        self.program = start()
        STARTED.append(self.program)
        watch.follow(self.program.pid)
        found = watch.results()
        if "Main" not in found:
            ended = self.program.poll()
            self.program.kill()
            raise SystemExit(f"FAILED: pid {self.program.pid}: no viewable main window"
                             + (f" (it ended with {ended})" if ended is not None else "") + "; its standard error:\n"
                             + "\n".join(self.program.stderr_text().splitlines()[-15:]))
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
    """bare_window (or another bench program, in `cwd`) on the stack, as a Program-like object."""

    def __init__(self, tmp, home, program="bare_window", cwd=None, extra_env=None):
        env = k.program_env(k.fresh_runtime_dir(parent=tmp), home=home,
                            extra_env=dict(extra_env or {}, KELVORY_TRACE="1"))
        self.stderr_path = os.path.join(tmp, f"{program}-{os.path.basename(home)}.stderr")
        with open(self.stderr_path, "wb") as err:
            self.popen = subprocess.Popen([os.path.join(BENCH_BIN, program)], env=env, cwd=cwd,
                                          stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=err)
        self.pid = self.popen.pid

    def stderr_text(self):
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def poll(self):
        return self.popen.poll()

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


# The libraries a start without a download, a sync or a calendar rule leaves unmapped (loaded at first use).
FIRST_USE_LIBRARIES = ("libQt6Network", "libgssapi_krb5", "libkrb5.", "libk5crypto", "libkrb5support",
                       "libcom_err", "libkeyutils", "libresolv", "libproxy", "libical.", "kelvory-net")


def first_use_mapped(pid):
    """The names of FIRST_USE_LIBRARIES that pid maps."""
    with open(f"/proc/{pid}/maps") as f:
        maps = f.read()
    return [name.rstrip(".") for name in FIRST_USE_LIBRARIES if name in maps]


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


def verdict(ok, load):
    """'met', 'NOT MET', or that the load was too high to judge."""
    if max(load) >= QUIET_LOAD:
        return f"{'met' if ok else 'not met'}, not judged (load >= {QUIET_LOAD:g})"
    return "met" if ok else "NOT MET"


def line(label, values, unit, digits, target="", load=None, ok=None):
    """One figure: min / median / max, the load while it was taken, its target and the verdict."""
    text = f"{label:46} {spread(values, unit, digits)}"
    if load:
        text = f"{text:86} load {min(load):.1f}-{max(load):.1f}"
    if target:
        text = f"{text:101} target {target}"
        if ok is not None and load:
            text += f": {verdict(ok, load)}"
    print(text.rstrip())


def timed_wizard(program, act):
    """ms from just before `act` (one xdotool call) until the wizard of `program` is viewable; its window id."""
    watch = Watch("Add Event", timeout_ms=10000)
    watch.follow(program.pid)
    began = time.monotonic()
    act()
    found = watch.results()
    if "Add Event" not in found:
        raise SystemExit(f"FAILED: pid {program.pid}: no viewable wizard after the action")
    return (found["Add Event"] - began) * 1000, k.wait_window("Add Event", pid=program.pid)


def close_wizard(wizard):
    k.press_key(wizard, "Escape")
    k.wait_window_gone(wizard)


def copied(wizard):
    """What Ctrl+A, Ctrl+C copy from the wizard's focused field; an earlier copy does not count."""
    k.run_tool([os.path.join(BENCH_BIN, "xselection"), "clear"])
    k.press_key(wizard, "ctrl+a", "ctrl+c")
    return k.run_tool([os.path.join(BENCH_BIN, "xselection")], check=False).stdout


class Samples:
    """Timed samples and those rejected: a figure below `floor` (xdotool's own quickest start and round trip)
    cannot have been caused by the action and is counted apart, then taken again."""

    def __init__(self, floor):
        self.floor = floor
        self.kept, self.rejected = [], []

    def take(self, ms):
        (self.kept if ms >= self.floor else self.rejected).append(ms)
        return ms >= self.floor


def add_samples(program, samples, floor):
    main = k.wait_main_window(program)
    out = Samples(floor)
    while len(out.kept) < samples and len(out.rejected) <= samples:
        k.activate_window(main)
        k.run_tool(["xdotool", "mousemove", "--window", str(main), *map(str, k.MAIN_ADD)])
        ms, wizard = timed_wizard(program, lambda: k.run_tool(["xdotool", "click", "1"]))
        out.take(ms)
        close_wizard(wizard)
    return out


def edit_samples(program, samples, subject, floor):
    """The Edit button on the row whose subject is `subject`, which the list's keyboard search finds by its first
    letter and highlights before each sample (Edit leaves no row highlighted)."""
    main = k.wait_main_window(program, timeout=30)
    k.click_list_row(main, 0)  # the subject column becomes the current one, which the search reads
    out, texts_right = Samples(floor), 0
    while len(out.kept) < samples and len(out.rejected) <= samples:
        k.type_text(main, subject[0])
        time.sleep(0.5)  # past the search's typing interval, so the next letter starts a new search
        k.run_tool(["xdotool", "mousemove", "--window", str(main), *map(str, k.MAIN_EDIT)])
        ms, wizard = timed_wizard(program, lambda: k.run_tool(["xdotool", "click", "1"]))
        if out.take(ms):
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


def sync_config(home, calendar):
    """A [Sync] section on `calendar` of the stack's Radicale (plain http to this machine), the password in
    ~/.netrc."""
    env = k.stack_env()
    user, password = env["KELVORY_CALDAV_USER"], env["KELVORY_CALDAV_PASSWORD"]
    os.makedirs(os.path.join(home, ".config", "kelvory"), exist_ok=True)
    with open(os.path.join(home, ".config", "kelvory", "kelvory.conf"), "w") as f:
        f.write(f"[Sync]\nUrl={calendar}\nUser={user}\nEvery=5\n")
    netrc = os.path.join(home, ".netrc")
    with open(netrc, "w") as f:
        f.write(f"machine 127.0.0.1 login {user} password {password}\n")
    os.chmod(netrc, 0o600)


def synced_folder(tmp, rows, texts, home):
    """A folder of `rows` rows already synced (by kelvory-ctl) into a calendar of its own: the program's first
    sync then finds nothing to do, and what it holds after it is what it holds between syncs."""
    env = k.stack_env()
    user, password = env["KELVORY_CALDAV_USER"], env["KELVORY_CALDAV_PASSWORD"]
    calendar = f"{env['KELVORY_CALDAV_URL']}{user}/bench-{os.getpid()}-{int(time.time())}/"
    request = urllib.request.Request(calendar, method="MKCALENDAR")
    request.add_header("Authorization", "Basic " + base64.b64encode(f"{user}:{password}".encode()).decode())
    with urllib.request.urlopen(request, timeout=10) as r:
        if r.status not in (200, 201):
            raise SystemExit(f"FAILED: MKCALENDAR {calendar}: {r.status}")
    workdir = k.fresh_workdir(parent=tmp)
    fill(workdir, rows, texts)
    sync_config(home, calendar)
    ctl_env = k.program_env(k.fresh_runtime_dir(parent=tmp), home=home, extra_env=texts.env())
    cp = subprocess.run([rowtexts.ctl_bin(), "-C", workdir, "sync"], env=ctl_env, capture_output=True, text=True,
                        timeout=900)
    if cp.returncode != 0:
        raise SystemExit(f"FAILED: kelvory-ctl sync of the [Sync] folder: {cp.stderr.strip()[:500]}")
    return workdir


def sync_done(program, timeout=30):
    """Waits until the first sync has ended (its trace line); fails the run when it failed."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        text = program.stderr_text()
        if "kelvory-trace sync-failed" in text:
            raise SystemExit(f"FAILED: the first sync of pid {program.pid} failed:\n{program.stderr_tail()}")
        if "kelvory-trace sync-done" in text:
            return True
        time.sleep(0.05)
    return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--starts", type=int, default=9, help="rounds: each starts the program with --rows, "
                        "the floor, the bare window and the program with --large")
    parser.add_argument("--rows", type=int, default=1000)
    parser.add_argument("--large", type=int, default=100000, help="rows of the large start")
    parser.add_argument("--settle", type=float, default=5.0, help="seconds after the map before memory is read")
    parser.add_argument("--sync", type=int, default=3, help="starts with a [Sync] section (0: none)")
    parser.add_argument("--windows", type=int, default=3, help="idle windows of each size (0: no idle figure)")
    parser.add_argument("--window", type=float, default=30.0, help="seconds of one idle window")
    parser.add_argument("--wizard", type=int, default=9, help="samples of Add and of Edit (0: none)")
    parser.add_argument("--edit-row", type=int, default=50000, help="the row of --large that Edit opens")
    args = parser.parse_args()
    k.check_stack()
    # A binary just linked is dirty in the page cache until written back, and smaps counts what the program
    # maps of it as the program's own private dirty.
    os.sync()
    began = time.monotonic()
    load = [os.getloadavg()[0]]
    texts = rowtexts.Texts()
    with tempfile.TemporaryDirectory(prefix="kelvory-process-") as tmp:
        small = k.fresh_workdir(parent=tmp)
        fill(small, args.rows, texts)
        big = k.fresh_workdir(parent=tmp)
        fill(big, args.large, texts)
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

        def kelvory(wd, extra=None, at_home=None):
            env = dict(extra or {}, **texts.env(), KELVORY_TRACE="1")
            return k.start_kelvory(wd, k.fresh_runtime_dir(parent=tmp), extra_env=env, home=at_home or home())

        def floor():
            return Bare(tmp, home(), "floor_window", cwd=small, extra_env=texts.env())

        def settled(start, what):
            time.sleep(args.settle)
            check_clean(start.program, what)
            if start.program.poll() is not None:
                raise SystemExit(f"FAILED: {what} (pid {start.program.pid}) ended during the settle")
            return memory(start.program.pid)

        # Warms the file cache once; not counted.
        for start, event in ((lambda: kelvory(small), "list-painted"), (lambda: kelvory(big), "list-painted"),
                             (floor, "list-painted"), (lambda: Bare(tmp, home()), "painted")):
            Start(start, event).program.kill()

        rounds, mem_ours, mem_large, mem_bare, mem_floor, round_load = [], [], [], [], [], []
        mapped_ours = set()
        for _ in range(args.starts):
            ours = Start(lambda: kelvory(small), "list-painted")
            mem_ours.append(settled(ours, f"the program with {args.rows} rows"))
            mapped_ours.update(first_use_mapped(ours.program.pid))
            ours.program.kill()
            low = Start(floor, "list-painted")
            mem_floor.append(settled(low, "the floor"))
            low.program.kill()
            bare = Start(lambda: Bare(tmp, home()), "painted")
            mem_bare.append(settled(bare, "the bare window"))
            bare.program.kill()
            large = Start(lambda: kelvory(big), "list-painted")
            mem_large.append(settled(large, f"the program with {args.large} rows"))
            large.program.kill()
            rounds.append((ours, low, bare, large))
            round_load.append(os.getloadavg()[0])
        load += round_load

        mem_sync, sync_load, sync_missing = [], [], 0
        if args.sync > 0:
            sync_home = home()
            synced = synced_folder(tmp, args.rows, texts, sync_home)
        for _ in range(args.sync):
            p = Start(lambda: kelvory(synced, at_home=sync_home), "list-painted").program
            if not sync_done(p):
                sync_missing += 1
            time.sleep(args.settle)
            check_clean(p, "the program with [Sync]")
            mem_sync.append(memory(p.pid))
            sync_load.append(os.getloadavg()[0])
            p.kill()
        load += sync_load

        idle, idle_load = {}, {}
        if args.windows > 0:
            for rows, wd in ((args.rows, small), (args.large, big)):
                start = Start(lambda: kelvory(wd), "list-painted")
                time.sleep(args.settle)
                idle_load[rows] = [os.getloadavg()[0]]
                idle[rows] = idle_windows(start.program.pid, args.windows, args.window)
                idle_load[rows].append(os.getloadavg()[0])
                check_clean(start.program, f"the idle program with {rows} rows")
                start.program.kill()
                load += idle_load[rows]

        add = edit = None
        texts_right, xdo, wizard_load = 0, [], []
        if args.wizard > 0:
            xdo = xdotool_start()
            wizard_load.append(os.getloadavg()[0])
            p = Start(lambda: kelvory(small), "list-painted").program
            add = add_samples(p, args.wizard, min(xdo))
            check_clean(p, "the program of the Add samples")
            p.kill()
            wizard_load.append(os.getloadavg()[0])
            p = Start(lambda: kelvory(big), "list-painted").program
            edit, texts_right = edit_samples(p, args.wizard, target, min(xdo))
            check_clean(p, "the program of the Edit samples")
            p.kill()
            wizard_load.append(os.getloadavg()[0])
            load += wizard_load

    n = args.starts
    print(f"{n} rounds under {texts.name} (rows written as {texts.date_sample!r} {texts.time_sample!r}, none never "
          f"due); load average (1 min) during the run: {spread(load, '', 1)}; {os.cpu_count()} processors")
    print(f"targets hold for medians at a load below {QUIET_LOAD:g}; 'worst' is the slowest sample against the "
          f"median of the yardstick")
    if rounds:
        ours = [r[0] for r in rounds]
        low = [r[1] for r in rounds]
        bare = [r[2] for r in rounds]
        large = [r[3] for r in rounds]
        rl = round_load
        med = statistics.median
        line(f"start, {args.rows} rows, first row painted", [s.painted for s in ours], "ms", 0, load=rl)
        line(f"start, {args.rows} rows, main window viewable", [s.viewable for s in ours], "ms", 0, load=rl)
        line("floor (5 windows, rows, tray), rows painted", [s.painted for s in low], "ms", 0, load=rl)
        line("bare Qt window 472x290, first paint done", [s.painted for s in bare], "ms", 0, load=rl)
        floor_ratio = [o.painted / f.painted for o, f in zip(ours, low)]
        line(f"ratio {args.rows} rows / floor, within rounds", floor_ratio, "x", 2, load=rl)
        median_ratio = med([o.painted for o in ours]) / med([f.painted for f in low])
        worst_ratio = max(o.painted for o in ours) / med([f.painted for f in low])
        line("  median / floor median", [median_ratio], "x", 2, "<= 1.1 x", rl, median_ratio <= 1.1)
        line("  worst / floor median", [worst_ratio], "x", 2, "<= 1.3 x", rl, worst_ratio <= 1.3)
        line(f"ratio {args.rows} rows / bare, within rounds", [o.painted / b.painted for o, b in zip(ours, bare)],
             "x", 2, load=rl)
        line("ratio floor / bare, within rounds", [f.painted / b.painted for f, b in zip(low, bare)], "x", 2, load=rl)
        line(f"start, {args.large} rows, first row painted", [s.painted for s in large], "ms", 0, load=rl)
        big_ratio = [g.painted / o.painted for g, o in zip(large, ours)]
        line(f"ratio {args.large} / {args.rows} rows, painted", big_ratio, "x", 2, "<= 1.3 x (median)", rl,
             med(big_ratio) <= 1.3)
        untraced = sum(1 for s in ours + large if not s.traced)
        if untraced:
            print(f"starts without a first-paint trace line, counted as viewable: {untraced} of {2 * n}")
        rebuilt = sum(1 for s in ours + low + bare + large if s.font_cache_rebuilt)
        print(f"starts during which fontconfig rewrote {FONT_CACHE}: {rebuilt} of {4 * n}"
              + (" (another program under a faked stat() made the caches stale: those starts paid a rescan)"
                 if rebuilt else ""))
        for who, rows, rss, dirty in (("kelvory", mem_ours, 36, 5), ("floor", mem_floor, None, None),
                                      ("kelvory large", mem_large, None, None), ("bare Qt", mem_bare, None, None)):
            rss_values, dirty_values = [r[0] for r in rows], [r[2] for r in rows]
            line(f"{who} {args.settle:.0f} s after the map: RSS", rss_values, "MB", 1,
                 f"<= {rss} MB" if rss else "", rl, med(rss_values) <= rss if rss else None)
            line(f"{who}: PSS", [r[1] for r in rows], "MB", 1, load=rl)
            line(f"{who}: private dirty", dirty_values, "MB", 1, f"<= {dirty} MB" if dirty else "", rl,
                 med(dirty_values) <= dirty if dirty else None)
            line(f"{who}: threads", [r[3] for r in rows], "", 0, load=rl)
        if args.starts:
            print(f"kelvory: libraries for first use mapped by the {args.rows}-row start: "
                  + (", ".join(sorted(mapped_ours)) or "none"))
        if mem_sync:
            base_rss, base_threads = med([r[0] for r in mem_ours]), med([r[3] for r in mem_ours])
            grown = [r[0] - base_rss for r in mem_sync]
            more = [r[3] - base_threads for r in mem_sync]
            line("with [Sync], after its first sync: RSS", [r[0] for r in mem_sync], "MB", 1, load=sync_load)
            line("  RSS beyond the median without", grown, "MB", 1, "<= +3 MB", sync_load, med(grown) <= 3)
            line("  private dirty", [r[2] for r in mem_sync], "MB", 1, load=sync_load)
            line("  threads beyond the median without", more, "", 0, "<= +1", sync_load, med(more) <= 1)
            if sync_missing:
                print(f"  starts whose first sync did not end within 30 s: {sync_missing} of {len(mem_sync)}")
    for rows, windows in idle.items():
        prog, xs = [w[0] for w in windows], [w[1] for w in windows]
        both = [a + b for a, b in windows]
        print(f"idle CPU on the real clock, {rows} rows, {len(windows)} windows of {args.window:.0f} s, "
              f"% of one core:")
        line("  program", prog, "%", 4, load=idle_load[rows])
        line("  its X server", xs, "%", 4, load=idle_load[rows])
        line("  program + X server", both, "%", 4, "<= 0.05 % (median)", idle_load[rows],
             statistics.median(both) <= 0.05)
    if add:
        floor_ms = min(xdo)
        line("xdotool's own start and round trip (one call)", xdo, "ms", 1, load=wizard_load)
        line(f"Add -> wizard viewable, {args.rows} rows", add.kept, "ms", 1, "<= 40 ms (median)", wizard_load,
             statistics.median(add.kept) <= 40)
        line(f"Edit, row {args.edit_row} of {args.large} -> viewable", edit.kept, "ms", 1,
             "<= 60 ms (median)", wizard_load, statistics.median(edit.kept) <= 60)
        print(f"{'':46} the wizard showed that row's subject: {texts_right} of {len(edit.kept)}")
        for name, s in (("Add", add), ("Edit", edit)):
            if s.rejected:
                print(f"{'':46} {name}: {len(s.rejected)} samples below xdotool's own {floor_ms:.1f} ms rejected "
                      f"and taken again ({', '.join(f'{v:.1f}' for v in s.rejected)} ms)")
        if texts_right != len(edit.kept):
            raise SystemExit(f"FAILED: the wizard showed another row's subject in {len(edit.kept) - texts_right} "
                             f"of {len(edit.kept)} Edit samples")
        if len(add.kept) < args.wizard or len(edit.kept) < args.wizard:
            raise SystemExit("FAILED: too many samples below xdotool's own start: the watcher saw an earlier wizard")
    print(f"wall time {time.monotonic() - began:.0f} s")


if __name__ == "__main__":
    try:
        main()
    finally:
        end_all()
