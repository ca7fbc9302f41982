// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// The REPEAT reader: a text is a rule or none; a rule's text reads back to it, and its series steps forward.
#include "FuzzSupport.h"

#include "events/Recurrence.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kelvory;
    const auto series = Recurrence::parse(fuzz::text(data, size));
    if (!series)
        return 0;
    if (Recurrence::parse(Recurrence::text(*series)) != series)
        fuzz::broken();
    if (series->rule == Recurrence::Rule::Once)
        return 0;
    QDate day(2028, 1, 31);
    Recurrence::Series at = *series;
    for (int i = 0; i < 30; ++i) {
        const Recurrence::Step step = Recurrence::following(at, day);
        if (!step.date.isValid() || step.date <= day)
            fuzz::broken();
        day = step.date;
        at = step.series;
    }
    return 0;
}
