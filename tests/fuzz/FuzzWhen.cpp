// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// kelvory-ctl's WHEN reader: any text is a moment on a whole minute with the clock's texts, or says why not.
// The first byte chooses the locale, the second the time of day it is read at.
#include "FuzzSupport.h"

#include "WhenParser.h"

#include "events/TimeTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kelvory;
    if (size < 2)
        return 0;
    const TimeFormats& formats = fuzz::formatsFor(data[0]);
    const QDateTime now(QDate(2027, 3, 27), QTime(0, 0).addSecs(data[1] * 337));
    const When when = parseWhen(fuzz::text(data + 2, size - 2), now, formats);
    if (!when.ok()) {
        if (when.error.isEmpty())
            fuzz::broken();
        return 0;
    }
    if (!when.moment.isValid() || when.moment.time().second() != 0 ||
        when.date != TimeTexts::dateText(when.moment.date(), formats) ||
        when.minute != TimeTexts::minuteText(when.moment.time(), formats))
        fuzz::broken();
    return 0;
}
