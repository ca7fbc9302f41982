// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// The REPEAT reader: a text is a word, an RFC 5545 rule or none; a word's or rule's text reads back to it, and
// its series steps forward, bounded however the rule is made.
#include "FuzzSupport.h"

#include "events/Recurrence.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kelvory;
    const QString input = fuzz::text(data, size);
    if (const auto rule = Recurrence::parseRule(input)) {
        if (Recurrence::parseRule(Recurrence::text(*rule)) != rule)
            fuzz::broken();
        QDateTime at(QDate(2027, 1, 4), QTime(9, 0), Qt::UTC);
        QString repeat = Recurrence::text(*rule);
        for (int i = 0; i < 30; ++i) {
            const auto next = Recurrence::occurrenceAfter(repeat, at, at);
            if (!next)
                break;
            if (next->at <= at)
                fuzz::broken();
            at = next->at;
            repeat = next->repeat;
        }
        return 0;
    }
    const auto series = Recurrence::parse(input);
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
