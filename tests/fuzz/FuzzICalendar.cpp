// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// The iCalendar import: any stream reads, or is refused with a line; every event read has a moment or a problem.
#include "FuzzSupport.h"

#include "sync/ICalendar.h"

#include <QByteArray>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Times are converted into the local zone; one with clock changes.
    setenv("TZ", "Europe/Berlin", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kelvory;
    const ical::Reading reading = ical::read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!reading.ok())
        return 0;
    for (const ical::InEvent& event : reading.events) {
        if (event.problem.isEmpty() && !event.minute.isValid())
            kelvory::fuzz::broken();
    }
    return 0;
}
