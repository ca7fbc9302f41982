#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: the timeline simulator's short case on the real program under a fast faked clock: an hour of
once-rows, one a minute, and a daily row, with a freeze of five minutes (what it holds up fires late, within the
grace) and a jump of twenty (what it passes over is offered in the missed-events dialog). Nothing fires twice,
nothing is lost, the series moves to tomorrow and no other row changes. The whole table is bench/timeline.py."""

import os
import sys

import kelvory_e2e as k

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))
import timeline  # noqa: E402


class TimelineTest(k.KelvoryTestCase):

    def test_an_hour_with_a_freeze_and_a_jump(self):
        tally, problems, _ = timeline.play(timeline.SHORT)
        self.assertEqual((tally["twice"], tally["lost"], tally["wrong"]), (0, 0, 0), "\n".join(problems))
        # Each way of meeting a row happened: fired, fired late after the freeze, offered after the jump.
        self.assertGreater(tally["once"] + tally["late"], 30, tally)
        self.assertGreater(tally["late"], 0, tally)
        self.assertGreaterEqual(tally["offered"], 15, tally)
        self.assertEqual(tally["expected"],
                         tally["once"] + tally["late"] + tally["offered"], tally)


if __name__ == "__main__":
    k.main()
