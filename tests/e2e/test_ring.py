#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: the alarm's ring on the real sound server. The sound repeats until the user answers the alert
(for RingMinutes at most) and stops at once when they do; RingMinutes=0 plays it once; alarms due together ring
once, with the event's own sound; RingRise starts it low; the stream names the event."""

import array
import os
import re
import subprocess
import sys
import time
import wave

import kelvory_e2e as k

DAY = "22.12.2026"
MINUTE = "09:05"
# The alert's close button: the rightmost of its caption buttons, 16 px wide, 2 px from the edge.
CLOSE_BUTTON = (300 - 2 - 8, 9)


def write_settings(home, **values):
    folder = os.path.join(home, ".config", "kelvory")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "kelvory.conf"), "w") as f:
        f.write("[General]\n" + "".join(f"{key}={value}\n" for key, value in values.items()))


def samples(path):
    with wave.open(path, "rb") as w:
        rate, channels = w.getframerate(), w.getnchannels()
        data = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder != "little":
        data.byteswap()
    return data, rate, channels


def peak(path, start, end):
    """The largest sample (full scale 1.0) between start and end seconds of the recording."""
    data, rate, channels = samples(path)
    piece = data[int(max(start, 0) * rate) * channels:int(end * rate) * channels]
    return max((abs(s) for s in piece), default=0) / 32768


def last_sound(path, threshold=0.005):
    """Seconds from the recording's start to its last sample above threshold, or None."""
    data, rate, channels = samples(path)
    limit = threshold * 32768
    for i in range(len(data) - 1, -1, -1):
        if abs(data[i]) > limit:
            return (i // channels) / rate
    return None


def rough_frequency(path, start, end):
    out = subprocess.run(["sox", path, "-n", "remix", "1", "trim", str(start), str(end - start), "stat"], capture_output=True,
                         text=True, timeout=30).stderr
    return float(re.search(r"Rough\s+frequency:\s+(-?\d+)", out).group(1))


def alarm_inputs():
    """The alarm role's sink inputs, each as its block of `pactl list sink-inputs`."""
    text = k.run_tool(["pactl", "list", "sink-inputs"]).stdout
    return [block for block in re.split(r"\n(?=Sink Input #)", text) if 'media.role = "alarm"' in block]


def media_names():
    return [m.group(1) for b in alarm_inputs() for m in [re.search(r'media\.name = "(.*)"', b)] if m]


class RingTest(k.KelvoryTestCase):

    def tone(self, name, frequency, seconds):
        path = os.path.join(self.tmp, name)
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "1", "-b", "16", path, "synth", str(seconds), "sine",
                        str(frequency), "vol", "0.5"], check=True, timeout=30)
        return path

    def start_before_the_minute(self):
        env = dict(k.faketime_env("2026-12-22 09:04:57"), LC_ALL="de_DE.UTF-8", KELVORY_TRACE="1")
        p = self.start(extra_env=env)
        k.wait_window("Main", pid=p.pid, timeout=10)
        return p

    def close_alert(self, alert):
        """Clicks the alert's close button; returns the moment just before the click."""
        at = time.monotonic()
        k.run_tool(["xdotool", "mousemove", "--window", str(alert), str(CLOSE_BUTTON[0]), str(CLOSE_BUTTON[1]),
                    "click", "1"])
        return at

    def test_the_ring_lasts_until_the_alert_is_closed_and_stops_at_once(self):
        k.insert_row(self.workdir, SUBJECT="Call the plumber & ask <price>", COMPLETIONDATE=DAY, TIME=MINUTE,
                     EVENT="Only Alarm")
        with k.SoundRecorder(os.path.join(self.tmp, "ring.wav")) as rec:
            p = self.start_before_the_minute()
            began = k.wait_until(lambda: k.traces(p, "sound-started"), 15, "the ring")[0]
            alert = k.wait_window("Kelvory alert", pid=p.pid, timeout=10)
            self.assertEqual(media_names(), ["Call the plumber & ask <price>"])
            k.wait_until(lambda: time.monotonic() > began + 22, 30, "22 seconds of ringing")
            closed = self.close_alert(alert)
            k.wait_until(lambda: k.traces(p, "ring-stopped"), 5, "the ring to stop")
            time.sleep(2)
        offset = began - rec.started_at
        self.assertGreater(peak(rec.path, offset + 19, offset + 22), 0.02, "still ringing after 20 s")
        end = last_sound(rec.path)
        stopped_after = end - (closed - rec.started_at)
        print(f"ring stopped {stopped_after:.3f} s after the click on Close", file=sys.stderr)
        self.assertLess(stopped_after, 0.5)
        self.assertEqual(p.terminate(), 0, p.stderr_tail())

    def test_ring_minutes_zero_plays_the_sound_once(self):
        k.insert_row(self.workdir, SUBJECT="once", COMPLETIONDATE=DAY, TIME=MINUTE, EVENT="Only Alarm")
        write_settings(self.home, RingMinutes=0)
        with k.SoundRecorder(os.path.join(self.tmp, "once.wav")) as rec:
            p = self.start_before_the_minute()
            began = k.wait_until(lambda: k.traces(p, "sound-started"), 15, "the sound")[0]
            k.wait_until(lambda: time.monotonic() > began + 8, 15, "8 seconds")
        offset = began - rec.started_at
        self.assertGreater(peak(rec.path, offset, offset + 1), 0.02)
        # The chime is about two and a half seconds long, and it is not heard again.
        self.assertLess(last_sound(rec.path) - offset, 3.5)
        self.assertEqual(p.terminate(), 0, p.stderr_tail())

    def test_alarms_due_together_ring_once_with_the_events_own_sound_rising(self):
        own = self.tone("own.wav", 880, 0.7)
        k.insert_row(self.workdir, SUBJECT="first", COMPLETIONDATE=DAY, TIME=MINUTE, EVENT="Only Alarm")
        k.insert_row(self.workdir, SUBJECT="second", COMPLETIONDATE=DAY, TIME=MINUTE, EVENT="Only Alarm",
                     SOUNDPATH=own)
        write_settings(self.home, RingRise=6)
        with k.SoundRecorder(os.path.join(self.tmp, "two.wav")) as rec:
            p = self.start_before_the_minute()
            began = k.wait_until(lambda: len(k.traces(p, "sound-started")) == 2 and k.traces(p, "sound-started"),
                                 15, "both alarms' sounds")[-1]
            alert = k.wait_window("Kelvory alert 1 of 2", pid=p.pid, timeout=10)
            # One stream, named by both events.
            k.wait_until(lambda: time.monotonic() > began + 8, 15, "8 seconds")
            self.assertEqual(media_names(), ["first, second"])
            self.close_alert(alert)
            k.wait_until(lambda: k.traces(p, "ring-stopped"), 5, "the ring to stop")
            time.sleep(1)
        offset = began - rec.started_at
        # The second event's own sound repeats, low at first and full once the rise is over.
        self.assertAlmostEqual(rough_frequency(rec.path, offset + 6.5, offset + 7.5), 880, delta=30)
        low, full = peak(rec.path, offset, offset + 0.5), peak(rec.path, offset + 6.5, offset + 7.5)
        print(f"rise: {low:.3f} in the first half second, {full:.3f} after it", file=sys.stderr)
        self.assertGreater(full, 0.4)
        self.assertLess(low, full / 5)
        # Nothing rings on after the one Close.
        self.assertEqual(len(k.traces(p, "ring-stopped")), 1)
        self.assertEqual(p.terminate(), 0, p.stderr_tail())

    def test_an_answer_in_the_notification_stops_the_ring(self):
        # The daemon's own menu picks an action (as a user does), or its close takes the note away.
        cases = (("Snooze 10 minutes", [("09:15",)]), ("Dismiss", []), ("close", []))
        for answer, rows in cases:
            with self.subTest(answer=answer):
                k.run_tool(["dunstctl", "close-all"])
                workdir = self.new_workdir()
                k.insert_row(workdir, SUBJECT="tea", COMPLETIONDATE=DAY, TIME=MINUTE, EVENT="Only Alarm", PRIORITY="4")
                write_settings(self.home, Alerts="notification")
                env = dict(k.faketime_env("2026-12-22 09:04:57"), LC_ALL="de_DE.UTF-8", KELVORY_TRACE="1")
                with k.SoundRecorder(os.path.join(self.tmp, f"answer-{answer}.wav")) as rec:
                    p = self.start(workdir=workdir, runtime_dir=self.new_runtime_dir(), extra_env=env)
                    began = k.wait_until(lambda: k.traces(p, "sound-started"), 15, "the ring")[0]
                    k.wait_until(lambda: k.run_tool(["dunstctl", "count", "displayed"]).stdout.strip() == "1", 10,
                                 "the notification")
                    k.wait_until(lambda: time.monotonic() > began + 4, 10, "4 seconds of ringing")
                    answered = time.monotonic()
                    if answer == "close":
                        k.run_tool(["dunstctl", "close"])
                    else:
                        with open(k.stack_env()["KELVORY_DUNST_CHOICE"], "w") as f:
                            f.write(answer)
                        k.run_tool(["dunstctl", "context"])
                    k.wait_until(lambda: k.traces(p, "ring-stopped"), 5, "the ring to stop")
                    time.sleep(1.5)
                offset = began - rec.started_at
                self.assertGreater(peak(rec.path, offset + 1, offset + 4), 0.02)
                stopped_after = last_sound(rec.path) - (answered - rec.started_at)
                print(f"{answer}: the ring stopped {stopped_after:.3f} s after it", file=sys.stderr)
                self.assertLess(stopped_after, 0.5)
                self.assertEqual([(r["TIME"],) for r in k.read_table(workdir)], rows)
                self.assertEqual(p.terminate(), 0, p.stderr_tail())


if __name__ == "__main__":
    k.main()
