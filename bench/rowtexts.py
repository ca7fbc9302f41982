# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""Rows in the date and time texts of the locale the program runs under, and the check that none is never due.

The texts are learnt from kelvory-ctl (the program's own writer) under that locale: one event at a day and a
minute whose fields all differ (23.11.2027 14:05) is written, read back and turned into strftime patterns, which
Python's strftime then renders under the same LC_TIME. After a fill, `kelvory-ctl list --all --json` under that
locale must call no row "never": a benchmark whose rows can never fall due would pay nothing of the due check.
Rows lie a year and more ahead of today, so none falls due while a benchmark measures and no start-up check
finds one missed."""

import datetime
import json
import locale
import os
import shutil
import subprocess
import tempfile

# The locale every benchmark runs the program under unless told otherwise.
LOCALE = os.environ.get("KELVORY_BENCH_LOCALE", "de_DE.UTF-8")
_PROBE = datetime.datetime(2027, 11, 23, 14, 5)


def ctl_bin():
    return os.environ.get("KELVORY_CTL", os.path.join(os.path.dirname(os.environ["KELVORY_BIN"]), "kelvory-ctl"))


def _ctl_env(name):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE")}
    env.update(LC_ALL=name, LANG=name)
    return env


class Texts:
    """The date and minute texts kelvory-ctl writes under the locale `name`."""

    def __init__(self, name=LOCALE):
        self.name = name
        folder = tempfile.mkdtemp(prefix="kelvory-texts-")
        try:
            init = os.environ["KELVORY_INIT"]
            subprocess.run([init, folder], check=True, capture_output=True, timeout=60)
            cp = subprocess.run([ctl_bin(), "-C", folder, "--own-formats", "add", "probe", "--at",
                                 _PROBE.strftime("%Y-%m-%d %H:%M")], env=_ctl_env(name), capture_output=True,
                                text=True, timeout=60)
            if cp.returncode != 0:
                raise RuntimeError(f"kelvory-ctl add under {name} failed: {cp.stderr.strip()}")
            listed = json.loads(subprocess.run([ctl_bin(), "-C", folder, "--own-formats", "list", "--all", "--json"],
                                               env=_ctl_env(name), capture_output=True, text=True, timeout=60,
                                               check=True).stdout)
        finally:
            shutil.rmtree(folder, ignore_errors=True)
        row = listed[0] if isinstance(listed, list) else listed["events"][0]
        self.date_sample, self.time_sample = row["date"], row["time"]
        self.date_pattern = self._pattern(self.date_sample, (("2027", "%Y"), ("27", "%y"), ("23", "%d"),
                                                             ("11", "%m")))
        self.time_pattern = self._pattern(self.time_sample, (("14", "%H"), ("02", "%I"), ("05", "%M")))
        locale.setlocale(locale.LC_TIME, name)
        pm = locale.nl_langinfo(locale.PM_STR)
        if pm and pm in self.time_pattern:
            self.time_pattern = self.time_pattern.replace(pm, "%p")
        for sample, pattern in ((self.date_sample, self.date_pattern), (self.time_sample, self.time_pattern)):
            if _PROBE.strftime(pattern) != sample:
                raise RuntimeError(f"under {name} kelvory-ctl writes {sample!r}, which no pattern here renders "
                                   f"(tried {pattern!r})")

    @staticmethod
    def _pattern(sample, fields):
        out = sample
        for text, code in fields:
            out = out.replace(text, code, 1)
        return out

    def date(self, day):
        return day.strftime(self.date_pattern)

    def minute(self, hour, minute):
        return datetime.time(hour, minute).strftime(self.time_pattern)

    def env(self):
        """The environment entries that run the program under this locale."""
        return {"LC_ALL": self.name}


def far_day(i):
    """A day a year and more ahead of today (28 of them, by i)."""
    return datetime.date.today().replace(day=1) + datetime.timedelta(days=400 + i % 28)


def check_none_never(workdir, texts):
    """Fails loudly when kelvory-ctl, under the program's locale, calls any row of workdir never due."""
    cp = subprocess.run([ctl_bin(), "-C", workdir, "--own-formats", "list", "--all", "--json"],
                        env=_ctl_env(texts.name), capture_output=True, text=True, timeout=300)
    if cp.returncode != 0:
        raise RuntimeError(f"kelvory-ctl list in {workdir} failed: {cp.stderr.strip()[:500]}")
    listed = json.loads(cp.stdout)
    events = listed if isinstance(listed, list) else listed["events"]
    never = [e for e in events if e.get("state") == "never"]
    if never:
        raise RuntimeError(f"{len(never)} of {len(events)} rows can never fall due under {texts.name}, e.g. "
                           f"{never[0].get('date')!r} {never[0].get('time')!r}: {never[0].get('problem')}")
    return len(events)
