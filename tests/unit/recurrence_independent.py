#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""The occurrences of a table of rules, as the program moves a row from one to the next, against libical's own
expansion and against python-dateutil's rrule (a second implementation), for two years in two zones across
both changes of the clocks."""

import datetime
import os
import subprocess
import sys
import unittest

from dateutil import rrule

WALK = sys.argv[1]
START = datetime.datetime(2027, 1, 4, 9, 0)
LAST = datetime.datetime(2028, 12, 31, 23, 59)
STAMP = "%Y%m%dT%H%M"

# Each: what the user means, the REPEAT text, the first occurrence.
RULES = [
    ("every other Monday and Wednesday until March", "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331T235959",
     START),
    ("the last Friday of each month", "FREQ=MONTHLY;BYDAY=-1FR", datetime.datetime(2027, 1, 29, 10, 0)),
    ("ten times daily", "FREQ=DAILY;COUNT=10", START),
    ("every third day", "FREQ=DAILY;INTERVAL=3", START),
    ("Tuesday and Thursday, 15 times", "FREQ=WEEKLY;BYDAY=TU,TH;COUNT=15", datetime.datetime(2027, 1, 5, 18, 30)),
    ("the second-to-last weekday of the month", "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-2",
     datetime.datetime(2027, 1, 28, 9, 0)),
    ("the first Monday of each quarter", "FREQ=MONTHLY;INTERVAL=3;BYDAY=1MO", START),
    ("the 15th and the last day of the month", "FREQ=MONTHLY;BYMONTHDAY=15,-1", datetime.datetime(2027, 1, 15, 8, 0)),
    ("yearly on February's last day", "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1", datetime.datetime(2027, 2, 28, 7, 0)),
    ("every year in March and October, last Sunday at 02:30 (the nights the clocks change)",
     "FREQ=YEARLY;BYMONTH=3,10;BYDAY=-1SU", datetime.datetime(2027, 3, 28, 2, 30)),
    ("daily at 02:30 through both changes", "FREQ=DAILY;UNTIL=20271201T000000", datetime.datetime(2027, 1, 4, 2, 30)),
    ("twice a day", "FREQ=DAILY;BYHOUR=9,17;BYMINUTE=0;COUNT=40", START),
    ("every 90 minutes, 20 times", "FREQ=MINUTELY;INTERVAL=90;COUNT=20", START),
    ("every 8 hours until a day", "FREQ=HOURLY;INTERVAL=8;UNTIL=20270120T000000", START),
    ("weekdays with two exceptions", "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR;COUNT=30\\nEXDATE:20270106T090000,20270112T090000",
     START),
    ("week 1 and 27 on Mondays", "FREQ=YEARLY;BYWEEKNO=1,27;BYDAY=MO", START),
    ("the 100th day of the year", "FREQ=YEARLY;BYYEARDAY=100", datetime.datetime(2027, 4, 10, 12, 0)),
    ("every other month on the 31st (months without it skipped)", "FREQ=MONTHLY;INTERVAL=2;BYMONTHDAY=31",
     datetime.datetime(2027, 1, 31, 9, 0)),
]


def dateutil_occurrences(rule, start):
    line, _, exdates = rule.partition("\\n")
    rules = rrule.rruleset()
    rules.rrule(rrule.rrulestr(line, dtstart=start))
    if exdates:
        for text in exdates[len("EXDATE:"):].split(","):
            rules.exdate(datetime.datetime.strptime(text, "%Y%m%dT%H%M%S"))
    return [t.strftime(STAMP) for t in rules.between(start, LAST, inc=True)]


class Independent(unittest.TestCase):
    def walk(self, zone):
        lines = "".join("%s|%s|%s\n" % (rule, start.strftime(STAMP), LAST.strftime(STAMP))
                        for _, rule, start in RULES)
        env = {**os.environ, "TZ": zone, "LC_ALL": "C.UTF-8"}
        out = subprocess.run([WALK], input=lines, capture_output=True, text=True, env=env, timeout=120, check=True)
        rows = out.stdout.splitlines()
        self.assertEqual(len(rows), 2 * len(RULES), out.stderr)
        return [(rows[2 * i][len("ical "):].split(), rows[2 * i + 1][len("walk "):].split()) for i in range(len(RULES))]

    def test_the_rules_in_two_zones(self):
        for zone in ("Europe/Berlin", "America/New_York"):
            for (meaning, rule, start), (libical, walked) in zip(RULES, self.walk(zone)):
                with self.subTest(zone=zone, rule=meaning):
                    expected = dateutil_occurrences(rule, start)
                    self.assertGreater(len(expected), 1)
                    self.assertEqual(walked, expected)
                    if "EXDATE" not in rule:
                        self.assertEqual(libical, expected)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
