// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// The date and time readers, as the clock texts, the missed-events check and kelvory-ctl use them on cells of
// the table, in several locales. The first byte chooses the locale.
#include "FuzzSupport.h"

#include "core/Exceptions.h"
#include "events/TimeTexts.h"

#include <QDate>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kelvory;
    if (size == 0)
        return 0;
    const TimeFormats& formats = fuzz::formatsFor(data[0]);
    const QString input = fuzz::text(data + 1, size - 1);
    const QDate today(2026, 12, 22);
    try {
        const QDate day = TimeTexts::readDate(input, formats, today);
        // A day read back from the clock's own text is that day, where the text names it alone: a two-digit
        // year stands for the century around today, and years before 1000 come out in fewer digits.
        if (day.isValid() && std::abs(day.year() - today.year()) < 50 &&
            TimeTexts::readDate(TimeTexts::dateText(day, formats), formats, today) != day)
            fuzz::broken();
    } catch (const EConvertError&) {
    }
    try {
        const QTime time = TimeTexts::readTime(input, formats);
        if (time.isValid()) {
            const QTime minute(time.hour(), time.minute());
            if (TimeTexts::readTime(TimeTexts::minuteText(minute, formats), formats) != minute)
                fuzz::broken();
        }
    } catch (const EConvertError&) {
    }
    try {
        TimeTexts::readDateTime(input, formats, today);
    } catch (const EConvertError&) {
    }
    return 0;
}
