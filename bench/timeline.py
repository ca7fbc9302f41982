#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""Timeline simulator: plays scenarios of clock trouble on the real binary under libfaketime and checks every row.

Each scenario runs the program on the desktop test stack with a fast faked wall clock (FAKETIME_TIMESTAMP_FILE,
FAKETIME_NO_CACHE=1, --speed times real time; monotonic time stays real, so the program's timers keep their
pace), freezes it with SIGSTOP/SIGCONT, sets its clock forward or back by rewriting the clock file, ends it with
SIGTERM and starts it again. Before, it writes the rows: a once-row for every minute of the played span (also the
minutes a freeze, a jump or a stop passes over; none in the three minutes before a stop that ends a window, since
no run follows that would fire them) and the scenario's repeating rows, plus rows far in the future that must stay
as they are. Every row runs a program (Run Program) that notes its tag and the monotonic clock; the fake time of
each firing follows from the clock file's segments, calibrated by the program's own trace lines.

Then every row occurrence is checked: fired exactly once, in its minute ("once") or later but within the
dispatcher's grace of 10 minutes ("late", with the worst lateness); or not fired, still in the file and offered
by the missed-events dialog (a once-row) or told in the alert as missed (a repeating row), after its moment
("offered"); anything else is "lost", a second firing "twice". A repeating row must stand at its series' next
occurrence after the end; a far row must be unchanged ("wrong" counts both). Due moments follow the program's
rules: a minute the spring change skips is due at the first minute after the gap, a minute the autumn change
repeats at its first pass.

One line per scenario; exits 1 on any twice, lost or wrong. Needs the stack (tests/e2e/stack.sh start DIR;
KELVORY_STACK_ENV=DIR/env) and the binaries (KELVORY_BIN, KELVORY_INIT; default build/bin).

    bench/timeline.py                 the full table
    bench/timeline.py --list          the scenarios' names
    bench/timeline.py freeze jumps    only these
"""

import argparse
import bisect
import calendar
import datetime
import os
import re
import shlex
import signal
import sys
import tempfile
import time
import zoneinfo

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
os.environ.setdefault("KELVORY_BIN", os.path.join(ROOT, "build", "bin", "kelvory"))
os.environ.setdefault("KELVORY_INIT", os.path.join(ROOT, "build", "bin", "kelvory-init"))
os.environ.setdefault("KELVORY_STACK_ENV", os.path.join(ROOT, "build", "e2e-stack", "env"))

import kelvory_e2e as k  # noqa: E402

GRACE_S = 10 * 60  # Dispatcher::kGraceMinutes
MINUTE = datetime.timedelta(minutes=1)
UTC = datetime.timezone.utc


# ---------------------------------------------------------------- local time as the program reads it

class Zone:
    def __init__(self, name, locale):
        self.name = name
        self.tz = zoneinfo.ZoneInfo(name)
        self.locale = locale

    def epoch(self, wall):
        """The moment a wall-clock minute falls due: the first pass of a repeated one, the first minute after the
        gap for a skipped one."""
        for _ in range(24 * 60):
            aware = wall.replace(tzinfo=self.tz, fold=0)
            back = aware.astimezone(UTC).astimezone(self.tz).replace(tzinfo=None)
            if back == wall:
                return aware.timestamp()
            wall += MINUTE
        raise ValueError(f"no minute after {wall}")

    def wall(self, epoch):
        return datetime.datetime.fromtimestamp(epoch, self.tz).replace(tzinfo=None)

    def date_text(self, d):
        if self.locale.startswith("en_US"):
            return d.strftime("%m/%d/%Y")
        return d.strftime("%d.%m.%Y")

    def time_text(self, t):
        if self.locale.startswith("en_US"):
            return t.strftime("%I:%M %p")
        return t.strftime("%H:%M")


# ---------------------------------------------------------------- the series rules, written anew from the README

def month_days(year, month):
    return calendar.monthrange(year, month)[1]


def next_occurrence(rule, day, kept):
    """The occurrence after `day` and the day of the month the series keeps (0: the stored one)."""
    if rule == "daily":
        return day + datetime.timedelta(days=1), kept
    if rule == "weekdays":
        d = day + datetime.timedelta(days=1)
        while d.weekday() >= 5:
            d += datetime.timedelta(days=1)
        return d, kept
    if rule == "weekly":
        return day + datetime.timedelta(days=7), kept
    want = kept or day.day
    if rule == "monthly":
        y, m = (day.year + 1, 1) if day.month == 12 else (day.year, day.month + 1)
        return datetime.date(y, m, min(want, month_days(y, m))), want
    if rule == "yearly":
        y = day.year + 1
        return datetime.date(y, day.month, min(want, month_days(y, day.month))), want
    raise ValueError(rule)


def occurrences(rule, first, until):
    day, kept, out = first, 0, []
    while day <= until:
        out.append(day)
        day, kept = next_occurrence(rule, day, kept)
    return out + [day]


# ---------------------------------------------------------------- scenarios

class Scenario:
    """Steps: ("start", "YYYY-MM-DD HH:MM:SS"), ("run", minutes), ("freeze", minutes), ("jump", minutes),
    ("stop",) and ("idle", "YYYY-MM-DD HH:MM:SS") (the program stays ended until then; no rows in between; the
    next start starts there). A ("stop",) followed by ("down", "...") leaves rows in the time it is ended, for
    the next start's missed-events check. series: (rule, "YYYY-MM-DD", "HH:MM")."""

    def __init__(self, name, zone, locale, steps, series=(), what=""):
        self.name = name
        self.zone = Zone(zone, locale)
        self.steps = steps
        self.series = series
        self.what = what


def windows(days, start_time, minutes):
    steps = []
    for i, day in enumerate(days):
        at = f"{day} {start_time}"
        steps += [("idle", at)] if i else []
        steps += [("start", at), ("run", minutes), ("stop",)]
    return steps


def week(first_day, count=7):
    d = datetime.date.fromisoformat(first_day)
    return [(d + datetime.timedelta(days=i)).isoformat() for i in range(count)]


SCENARIOS = [
    Scenario("berlin-spring-week", "Europe/Berlin", "de_DE.UTF-8",
             windows(week("2027-03-25"), "01:40:00", 100),
             [("daily", "2027-03-25", "02:30"), ("weekdays", "2027-03-25", "01:50"), ("weekly", "2027-03-28", "02:10"),
              ("monthly", "2027-03-28", "02:45"), ("yearly", "2027-03-28", "02:05"), ("daily", "2027-03-25", "03:00")],
             "the nights of 25 to 31 March 2027, 01:40 to 03:20; 28 March skips 02:00-02:59"),
    Scenario("berlin-autumn-week", "Europe/Berlin", "de_DE.UTF-8",
             windows(week("2027-10-28"), "01:40:00", 100) + [],
             [("daily", "2027-10-28", "02:30"), ("weekdays", "2027-10-28", "01:50"), ("weekly", "2027-10-31", "02:10"),
              ("monthly", "2027-10-31", "02:45"), ("yearly", "2027-10-31", "02:05")],
             "the nights of 28 October to 3 November 2027; 31 October plays 02:00-02:59 twice"),
    Scenario("newyork-spring", "America/New_York", "en_US.UTF-8",
             windows(["2027-03-13", "2027-03-14", "2027-03-15"], "01:20:00", 100),
             [("daily", "2027-03-13", "02:30"), ("weekdays", "2027-03-15", "02:15"), ("weekly", "2027-03-14", "02:00")],
             "the nights of 13 to 15 March 2027, 01:20 to 03:00; 14 March skips 02:00-02:59"),
    Scenario("newyork-autumn", "America/New_York", "en_US.UTF-8",
             windows(["2027-11-06", "2027-11-07", "2027-11-08"], "00:30:00", 130),
             [("daily", "2027-11-06", "01:30"), ("weekdays", "2027-11-08", "01:15"), ("weekly", "2027-11-07", "01:00")],
             "the nights of 6 to 8 November 2027, 00:30 to 02:40; 7 November plays 01:00-01:59 twice"),
    Scenario("freeze", "Europe/Berlin", "de_DE.UTF-8",
             [("start", "2026-12-22 09:00:00"), ("run", 15), ("freeze", 5), ("run", 15), ("freeze", 12), ("run", 15),
              ("stop",)],
             [("daily", "2026-12-22", "09:17"), ("daily", "2026-12-22", "09:40")],
             "SIGSTOP for 5 minutes (fired late) and for 12 (offered)"),
    Scenario("jumps", "Europe/Berlin", "de_DE.UTF-8",
             [("start", "2026-12-22 10:00:00"), ("run", 20), ("jump", 8 * 60), ("run", 30), ("jump", -60), ("run", 80),
              ("stop",)],
             [("daily", "2026-12-22", "12:00"), ("daily", "2026-12-22", "18:40"), ("weekdays", "2026-12-22", "18:05")],
             "+8 h at 10:20, then -1 h at 18:50; the hour passed again fires what the jump left"),
    Scenario("restart-in-gap", "Europe/Berlin", "de_DE.UTF-8",
             [("start", "2027-03-28 01:30:00"), ("run", 29.5), ("stop",), ("down", "2027-03-28 03:00:05"),
              ("start", "2027-03-28 03:00:05"), ("run", 30), ("stop",)],
             [("daily", "2027-03-28", "02:30"), ("daily", "2027-03-28", "03:10")],
             "ended at 01:59:30, started again at 03:00:05: the skipped hour is offered"),
    Scenario("year-end", "Europe/Berlin", "en_US.UTF-8",
             [("start", "2026-12-31 23:30:00"), ("run", 60), ("stop",)],
             [("daily", "2026-12-31", "23:59"), ("daily", "2027-01-01", "00:00"), ("weekdays", "2026-12-31", "23:45"),
              ("yearly", "2026-12-31", "23:50"), ("monthly", "2026-12-31", "00:10")],
             "midnight and the year's end under a 12-hour clock"),
    Scenario("daily-month-end", "Europe/Berlin", "de_DE.UTF-8",
             windows(["2027-01-30", "2027-01-31", "2027-02-01", "2027-02-02"], "11:54:00", 12),
             [("daily", "2027-01-30", "12:00")], "a daily series over the month's end"),
    Scenario("weekdays-weekend", "Europe/Berlin", "de_DE.UTF-8",
             windows(["2027-01-29", "2027-01-30", "2027-01-31", "2027-02-01"], "11:54:00", 12),
             [("weekdays", "2027-01-29", "12:00")], "a weekdays series from Friday over the weekend"),
    Scenario("monthly-31", "Europe/Berlin", "de_DE.UTF-8",
             windows(["2027-01-31", "2027-02-28", "2027-03-31", "2027-04-30", "2027-05-31"], "11:54:00", 12),
             [("monthly", "2027-01-31", "12:00")], "a monthly series on the 31st, over February and April"),
    Scenario("yearly-29-february", "Europe/Berlin", "de_DE.UTF-8",
             windows(["2028-02-29", "2029-02-28", "2030-02-28", "2031-02-28", "2032-02-29"], "11:54:00", 12),
             [("yearly", "2028-02-29", "12:00")], "a yearly series on 29 February over three common years"),
]

# The e2e suite's short case: an hour with a freeze and a jump.
SHORT = Scenario("hour", "Europe/Berlin", "de_DE.UTF-8",
                 [("start", "2026-12-22 09:00:00"), ("run", 15), ("freeze", 5), ("run", 15), ("jump", 20), ("run", 12),
                  ("stop",)],
                 [("daily", "2026-12-22", "09:25")],
                 "an hour: a freeze of 5 minutes and a jump of 20")


# ---------------------------------------------------------------- the plan: what fake time each step covers

def plan(scenario):
    """[(kind, from_epoch, to_epoch)] of the fake timeline: run, freeze, jump (a forward one: what it passes
    over), down, idle, and stop (from = to)."""
    z = scenario.zone
    spans, now = [], None
    for step in scenario.steps:
        kind = step[0]
        if kind == "start":
            now = z.epoch(datetime.datetime.fromisoformat(step[1]))
        elif kind in ("run", "freeze"):
            spans.append((kind, now, now + 60 * step[1]))
            now += 60 * step[1]
        elif kind == "jump":
            if step[1] > 0:
                spans.append(("jump", now, now + 60 * step[1]))
            now += 60 * step[1]
        elif kind in ("down", "idle"):
            to = z.epoch(datetime.datetime.fromisoformat(step[1]))
            spans.append((kind, now, to))
            now = to
        elif kind == "stop":
            spans.append(("stop", now, now))
    return spans


def once_minutes(scenario, speed=1):
    """The wall minutes that get a once-row: every minute the fake clock passes while the program runs, is frozen,
    jumps or is ended for a while; none in the three minutes before a stop that ends a window, as no run follows
    that would fire or offer them, and none in the fake time of the program's own reaction before it: its clock
    ticks each real second and its dispatch timer waits one more, which at speed xN are 2 N fake seconds."""
    margin = max(180, 2.5 * speed)
    z = scenario.zone
    spans = plan(scenario)
    window_ends = [a for n, (kind, a, _) in enumerate(spans)
                   if kind == "stop" and (n + 1 == len(spans) or spans[n + 1][0] == "idle")]
    minutes = set()
    for kind, a, b in spans:
        if kind in ("idle", "stop"):
            continue
        t = a + (-a) % 60  # the first whole minute from a on
        while t < b:
            end = next((e for e in window_ends if e >= t), None)
            if end is None or t < end - margin:
                wall = z.wall(t)
                minutes.add(wall)
                # The minutes the spring change skips have rows too: they fall due with this one.
                skipped = z.wall(t - 60) + MINUTE
                while skipped < wall:
                    minutes.add(skipped)
                    skipped += MINUTE
            t += 60
    return sorted(minutes)


# ---------------------------------------------------------------- running it

class Recorder:
    """The rows' program: a shell line that appends its tag and the boot clock to a file."""

    def __init__(self, folder):
        self.path = os.path.join(folder, "fired.log")
        open(self.path, "w").close()
        # /proc/uptime is the boot clock; the trace lines and this script use the monotonic one.
        self.boot_minus_mono = time.clock_gettime(time.CLOCK_BOOTTIME) - time.monotonic()

    def command(self, tag):
        script = f'read up rest </proc/uptime; echo "{tag} $up" >>{shlex.quote(self.path)}'
        return f"/bin/sh -c {shlex.quote(script)}"

    def firings(self):
        out = []
        with open(self.path) as f:
            for line in f:
                parts = line.split()
                if len(parts) == 2:
                    out.append((parts[0], float(parts[1]) - self.boot_minus_mono))
        return out


class Clock:
    """The clock file and the segments of fake time it was given: (monotonic start, fake epoch, speed)."""

    def __init__(self, folder, zone, speed):
        self.path = os.path.join(folder, "faketime")
        self.zone = zone
        self.speed = speed
        self.segments = []

    def set(self, epoch):
        wall = self.zone.wall(epoch)
        # Whole or not at all: a reader that met an empty file would start the clock again when it next reads.
        with open(self.path + ".new", "w") as f:
            f.write(f"@{wall:%Y-%m-%d %H:%M:%S} x{self.speed:g}\n")
        os.replace(self.path + ".new", self.path)
        self.segments.append([time.monotonic(), epoch, None])

    def now(self):
        mono, epoch, _ = self.segments[-1]
        return epoch + self.speed * (time.monotonic() - mono)

    def env(self):
        # The MT library: the program reads the clock from several threads, and the plain one, reading the file
        # unlocked, can see a half-read file and start the clock again from its start.
        env = k.faketime_env("2000-01-01 00:00:00", mt=True)
        del env["FAKETIME"]
        env["FAKETIME_TIMESTAMP_FILE"] = self.path
        return env

    def calibrate(self, traces):
        """Each segment's offset from the program's own readings (wall, mono) taken in it; returns the largest
        spread of the readings around it in fake seconds (a few: the clock ran as it was set)."""
        spread = 0.0
        for n, seg in enumerate(self.segments):
            end = self.segments[n + 1][0] if n + 1 < len(self.segments) else float("inf")
            diffs = sorted(w - (seg[1] + self.speed * (m - seg[0])) for w, m in traces if seg[0] + 0.05 < m < end)
            seg[2] = diffs[len(diffs) // 2] if diffs else 0.0
            if diffs:
                spread = max(spread, diffs[-1] - diffs[0])
        return spread

    def fake_at(self, mono, traces=()):
        """The program's own clock at a monotonic moment: from its last reading before it (it reads the clock at
        every tick, alert and sound), else from the segments."""
        i = bisect.bisect_right(traces, (mono, float("inf"))) - 1
        if i >= 0 and mono - traces[i][0] < 3:
            return traces[i][1] + self.speed * (mono - traces[i][0])
        for n in range(len(self.segments) - 1, -1, -1):
            seg = self.segments[n]
            if seg[0] <= mono:
                return seg[1] + self.speed * (mono - seg[0]) + (seg[2] or 0.0)
        return None


TRACE = re.compile(r"^kelvory-trace (\S+) wall=(-?\d+) mono=(\d+)$", re.M)
# The program's own clock when it took a row: the firing's moment, whatever the recorder's latency.
ROW_FIRED = re.compile(r"^kelvory-trace row-fired wall=(-?\d+) mono=\d+ id=(\d+)$", re.M)


class Player:
    def __init__(self, scenario, speed, tmp):
        self.s = scenario
        self.speed = speed
        self.tmp = tmp
        self.workdir = k.fresh_workdir(parent=tmp)
        self.runtime = k.fresh_runtime_dir(parent=tmp)
        self.home = os.path.join(tmp, "home")
        self.clock = Clock(tmp, scenario.zone, speed)
        self.recorder = Recorder(tmp)
        self.programs = []
        self.p = None

    # -- rows

    def write_rows(self):
        z = self.s.zone
        self.rows = {}
        self.rowids = {}
        values = []

        def add(tag, wall, repeat="", subject=None):
            self.rows[tag] = dict(wall=wall, repeat=repeat, date=z.date_text(wall.date()), time=z.time_text(wall.time()))
            self.rowids[tag] = len(values) + 1  # the table is empty: rows take the ids 1, 2, ... in this order
            cols = [subject or tag, self.rows[tag]["date"], self.rows[tag]["time"], "Run Program",
                    self.recorder.command(tag), "", "2", "", "", "", "", repeat]
            values.append("(" + ", ".join("'" + c.replace("'", "''") + "'" for c in cols) + ")")

        for i, wall in enumerate(once_minutes(self.s, self.speed)):
            add(f"o{i}", wall)
        for i, (rule, day, hhmm) in enumerate(self.s.series):
            add(f"r{i}", datetime.datetime.fromisoformat(f"{day} {hhmm}"), rule)
        # Far rows, which nothing may touch.
        far = datetime.datetime(2035, 6, 1, 9, 0)
        for i, rule in enumerate(("", "daily", "weekly")):
            add(f"f{i}", far + i * MINUTE, rule)
        cols = ", ".join(k.QRD_COLUMNS + ("REPEAT",))
        for n in range(0, len(values), 500):
            k.sqlite(self.workdir, f"INSERT INTO QRD ({cols}) VALUES " + ",\n".join(values[n:n + 500]) + ";",
                     timeout=60)

    # -- the program

    def start(self, epoch):
        self.clock.set(epoch)
        env = dict(self.clock.env(), TZ=self.s.zone.name, LC_ALL=self.s.zone.locale, KELVORY_TRACE="1")
        self.p = k.start_kelvory(self.workdir, self.runtime, extra_env=env, home=self.home)
        self.programs.append(self.p)
        k.wait_until(lambda: TRACE.search(self.p.stderr_text()) or not self.p.running(), 20,
                     "the program's first trace line")
        if not self.p.running():
            raise AssertionError(f"the program ended at its start:\n{self.p.stderr_tail()}")

    def run_to(self, epoch):
        while True:
            left = (epoch - self.clock.now()) / self.speed
            if left <= 0:
                return
            if self.p is not None and not self.p.running():
                raise AssertionError(f"the program ended unasked:\n{self.p.stderr_tail()}")
            time.sleep(min(left, 0.2))

    def play(self):
        z = self.s.zone
        now = None
        for step in self.s.steps:
            kind = step[0]
            if kind == "start":
                now = z.epoch(datetime.datetime.fromisoformat(step[1]))
                self.start(now)
            elif kind == "run":
                now += 60 * step[1]
                self.run_to(now)
            elif kind == "freeze":
                os.kill(self.p.pid, signal.SIGSTOP)
                now += 60 * step[1]
                try:
                    self.run_to(now)
                finally:
                    os.kill(self.p.pid, signal.SIGCONT)
            elif kind == "jump":
                now = self.clock.now() + 60 * step[1]
                self.clock.set(now)
            elif kind == "stop":
                code = self.p.terminate(timeout=10)
                if code != 0:
                    raise AssertionError(f"SIGTERM ended the program with {code}:\n{self.p.stderr_tail()}")
                self.p = None
            elif kind in ("down", "idle"):
                now = z.epoch(datetime.datetime.fromisoformat(step[1]))
        self.end = now

    def cleanup(self):
        for p in self.programs:
            if p.running():
                p.kill()

    # -- the check

    def traces(self):
        out = []
        for p in self.programs:
            for m in TRACE.finditer(p.stderr_text()):
                out.append((m.group(1), int(m.group(2)) / 1000, int(m.group(3)) / 1000))
        return out

    def check(self):
        z = self.s.zone
        traces = self.traces()
        spread = self.clock.calibrate([(w, m) for _, w, m in traces])
        readings = sorted((m, w) for _, w, m in traces)
        # The end is where the program's clock stood when it was ended last.
        if readings:
            self.end = min(self.end, readings[-1][1])
        offered_at = [w for e, w, _ in traces if e == "missed-offered"]
        told_at = [w for e, w, _ in traces if e == "missed-told"]
        # Each firing at the moment the program took its row, where it traced it; else from its nearest reading.
        taken = {}
        for p in self.programs:
            for m in ROW_FIRED.finditer(p.stderr_text()):
                taken.setdefault(int(m.group(2)), []).append(int(m.group(1)) / 1000)
        fired = {}
        for tag, mono in self.recorder.firings():
            n = len(fired.get(tag, []))
            own = taken.get(self.rowids.get(tag), [])
            at = own[n] if n < len(own) else self.clock.fake_at(mono, readings)
            fired.setdefault(tag, []).append((at, mono))
        table = {r["SUBJECT"]: r for r in k.read_table(self.workdir)}
        t = dict(expected=0, once=0, twice=0, late=0, worst=0.0, offered=0, lost=0, wrong=0)
        problems = []
        if spread > 30:
            # libfaketime started the clock again on its own: firings are still judged by the program's clock.
            problems.append(f"note: the faked clock strayed {spread:.0f} s from what it was set to")

        def lateness(due, shot):
            """Fake seconds from the moment the program's clock reached `due` to the firing; None when it had not."""
            fake, mono = shot
            if fake >= due - 5:
                return fake - due
            # The clock was set back after the minute came and before its run: count from the first reading at
            # or past it.
            reached = next((m for m, w in readings if w >= due and m <= mono), None)
            return None if reached is None else (mono - reached) * self.speed

        def judge(tag, due, shots, left, offers):
            t["expected"] += 1
            if len(shots) > 1:
                t["twice"] += 1
                problems.append(f"{tag} due {z.wall(due)} fired {len(shots)} times")
                return
            if shots:
                late = lateness(due, shots[0])
                if late is None:
                    t["wrong"] += 1
                    problems.append(f"{tag} due {z.wall(due)} fired early at {z.wall(shots[0][0])}")
                elif late < 60:
                    t["once"] += 1
                elif late <= GRACE_S + 60:
                    t["late"] += 1
                    t["worst"] = max(t["worst"], late / 60)
                else:
                    t["lost"] += 1
                    problems.append(f"{tag} due {z.wall(due)} fired {late / 60:.1f} min late")
                return
            if left and any(w >= due for w in offers):
                t["offered"] += 1
                return
            t["lost"] += 1
            problems.append(f"{tag} due {z.wall(due)} neither fired nor offered (in the file: {bool(left)})")

        for tag, row in self.rows.items():
            shots = sorted(fired.get(tag, []))
            if tag.startswith("f"):
                kept = table.get(tag)
                if shots or not kept or (kept["COMPLETIONDATE"], kept["TIME"]) != (row["date"], row["time"]):
                    t["wrong"] += 1
                    problems.append(f"far row {tag} changed or fired")
                continue
            if not row["repeat"]:
                due = z.epoch(row["wall"])
                if due >= self.end:
                    continue
                left = table.get(tag)
                if shots and left:
                    t["wrong"] += 1
                    problems.append(f"{tag} fired and is still in the file")
                judge(tag, due, shots, left, offered_at)
                continue
            # A series: each occurrence up to the end, then where the row stands.
            days = occurrences(row["repeat"], row["wall"].date(), z.wall(self.end).date())
            dues = [z.epoch(datetime.datetime.combine(d, row["wall"].time())) for d in days]
            per = {i: [] for i in range(len(days))}
            for shot in shots:
                cands = [i for i, due in enumerate(dues) if lateness(due, shot) is not None]
                if not cands or lateness(dues[cands[-1]], shot) > GRACE_S + 60:
                    t["wrong"] += 1
                    problems.append(f"{tag} ({row['repeat']}) fired at {z.wall(shot[0])}, no occurrence of it")
                    continue
                per[cands[-1]].append(shot)
            nxt = None
            for i, due in enumerate(dues):
                if due >= self.end:
                    nxt = days[i]
                    break
                judge(f"{tag}@{days[i]}", due, per[i], True, told_at)
            stands = table.get(tag)
            want = z.date_text(nxt)
            if not stands or stands["COMPLETIONDATE"] != want or not stands["REPEAT"].startswith(row["repeat"]):
                t["wrong"] += 1
                got = (stands["COMPLETIONDATE"], stands["REPEAT"]) if stands else "gone"
                problems.append(f"{tag} ({row['repeat']}) stands at {got}, not at {want}")
        return t, problems


def line(name, t, wall_s):
    late = f"late {t['late']:4} (worst {t['worst']:4.1f} min)"
    return (f"{name:20} expected {t['expected']:5}  once {t['once']:4}  twice {t['twice']}  {late}  "
            f"offered {t['offered']:4}  lost {t['lost']}  wrong {t['wrong']}  ({wall_s:.0f} s)")


def play(scenario, speed=120, keep=False):
    """Plays one scenario; returns (tally, problems, wall seconds)."""
    started = time.monotonic()
    tmp = tempfile.mkdtemp(prefix=f"kelvory-timeline-{scenario.name}-")
    player = Player(scenario, speed, tmp)
    try:
        player.write_rows()
        player.play()
        tally, problems = player.check()
    finally:
        player.cleanup()
    if not keep and not problems:
        import shutil
        shutil.rmtree(tmp, ignore_errors=True)
    else:
        problems.append(f"kept {tmp}")
    return tally, problems, time.monotonic() - started


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("names", nargs="*", help="scenarios to play (default: all)")
    parser.add_argument("--speed", type=float, default=120,
                        help="fake seconds per real second (default 120: the program ticks once a real second, "
                             "so a tick spans two fake minutes and a run comes two later, well within the grace)")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--keep", action="store_true", help="keep the folders")
    args = parser.parse_args()
    table = SCENARIOS + [SHORT]
    if args.list:
        for s in table:
            print(f"{s.name:20} {s.zone.name:17} {s.what}")
        return 0
    chosen = [s for s in table if s.name in args.names] if args.names else SCENARIOS
    if args.names and len(chosen) != len(args.names):
        parser.error("unknown scenario; --list names them")
    k.check_stack()
    failed = False
    total = time.monotonic()
    for s in chosen:
        tally, problems, wall_s = play(s, args.speed, args.keep)
        print(line(s.name, tally, wall_s), flush=True)
        for p in problems[:20]:
            print("    " + p)
        failed |= bool(tally["twice"] or tally["lost"] or tally["wrong"])
    print(f"total wall time {time.monotonic() - total:.0f} s at x{args.speed:g}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
