#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""kelvory-ctl against a second iCalendar implementation (python3-icalendar): what it writes is imported at
the right local minutes, and Kelvory's export reads back there with the same events."""

import datetime
import os
import subprocess
import sys
import tempfile
import unittest

import icalendar
import pytz

CTL, INIT = sys.argv[1], sys.argv[2]
ENV = {**{k: v for k, v in os.environ.items() if not k.startswith("LC_")},
       "LANG": "C.UTF-8", "LC_ALL": "de_DE.UTF-8", "LANGUAGE": "en", "TZ": "Europe/Berlin"}


def ctl(folder, *args, data=None):
    return subprocess.run([CTL, "-C", folder, *args], env=ENV, input=data, capture_output=True, timeout=30)


class Independent(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.folder = os.path.join(self.tmp.name, "w")
        subprocess.run([INIT, self.folder], check=True, capture_output=True)

    def tearDown(self):
        self.tmp.cleanup()

    def test_python_written_calendar_imports_at_local_minutes(self):
        year = datetime.datetime.now(pytz.timezone("Europe/Berlin")).year + 1
        cal = icalendar.Calendar()
        cal.add("prodid", "-//independent//EN")
        cal.add("version", "2.0")
        tokyo = pytz.timezone("Asia/Tokyo")
        e = icalendar.Event()
        e.add("uid", "tokyo@example.com")
        e.add("summary", "東京 " + "long text " * 12)
        e.add("dtstart", tokyo.localize(datetime.datetime(year, 7, 1, 18, 0)))
        e.add("dtend", tokyo.localize(datetime.datetime(year, 7, 1, 19, 0)))
        alarm = icalendar.Alarm()
        alarm.add("action", "DISPLAY")
        alarm.add("description", "x")
        alarm.add("trigger", datetime.timedelta(minutes=-10), parameters={"RELATED": "END"})
        e.add_component(alarm)
        cal.add_component(e)
        u = icalendar.Event()
        u.add("uid", "utc@example.com")
        u.add("summary", "UTC")
        u.add("dtstart", datetime.datetime(year, 1, 10, 12, 0, tzinfo=pytz.utc))
        u.add("rrule", {"freq": "monthly", "bymonthday": 10})
        cal.add_component(u)
        cp = ctl(self.folder, "import", "-", data=cal.to_ical())
        self.assertEqual(cp.returncode, 0, cp.stderr.decode())
        listed = ctl(self.folder, "list", "--json")
        import json
        rows = {r["subject"][:2]: r for r in json.loads(listed.stdout)}
        # 18:50 in Tokyo (UTC+9) is 11:50 in Berlin's summer; 12:00 UTC is 13:00 in Berlin's winter.
        self.assertEqual(rows["東京"]["due"], f"{year}-07-01T11:50")
        self.assertEqual(rows["UT"]["due"], f"{year}-01-10T13:00")
        self.assertEqual(rows["UT"]["repeat"], "monthly")
        again = ctl(self.folder, "import", "-", data=cal.to_ical())
        self.assertIn(b"imported 0 new", again.stdout)

    def test_export_reads_back_in_python_icalendar(self):
        for args in (["Tee, ünï", "--at", "tomorrow 21:05", "--notes", "a\nb;c", "--priority", "high"],
                     ["Serie", "--at", "tomorrow 07:30", "--repeat", "weekdays"]):
            self.assertEqual(ctl(self.folder, "add", *args).returncode, 0)
        cp = ctl(self.folder, "export")
        self.assertEqual(cp.returncode, 0, cp.stderr.decode())
        cal = icalendar.Calendar.from_ical(cp.stdout)
        events = {str(e["SUMMARY"]): e for e in cal.walk("VEVENT")}
        # kelvory-ctl's "tomorrow" is Berlin's, which the tools run under: near midnight it is not this process's.
        tomorrow = datetime.datetime.now(pytz.timezone("Europe/Berlin")).date() + datetime.timedelta(days=1)
        tee = events["Tee, ünï"]
        start = tee["DTSTART"].dt
        self.assertEqual((start.date(), start.hour, start.minute), (tomorrow, 21, 5))
        self.assertEqual(str(tee["DTSTART"].params["TZID"]), "Europe/Berlin")
        self.assertEqual(start.utcoffset(), pytz.timezone("Europe/Berlin").localize(
            datetime.datetime.combine(tomorrow, datetime.time(21, 5))).utcoffset())
        self.assertEqual(str(tee["DESCRIPTION"]), "a\nb;c")
        self.assertEqual(int(tee["PRIORITY"]), 3)
        self.assertEqual(tee.walk("VALARM")[0]["TRIGGER"].dt, datetime.timedelta(0))
        rule = events["Serie"]["RRULE"]
        self.assertEqual(rule["FREQ"], ["WEEKLY"])
        self.assertEqual(rule["BYDAY"], ["MO", "TU", "WE", "TH", "FR"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
