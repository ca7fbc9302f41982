// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QDate>
#include <QTime>

#include <libical/ical.h>

namespace kelvory {

/// A date and time as libical's time: on the wall clock (floating) unless a zone is given, to the second.
inline icaltimetype icalWallClock(const QDate& date, const QTime& time, const icaltimezone* zone = nullptr)
{
    icaltimetype t = icaltime_null_time();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    t.hour = time.hour();
    t.minute = time.minute();
    t.second = time.second();
    t.zone = zone;
    return t;
}

} // namespace kelvory
