// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// A REPEAT text in words: every text reads as words; a text the custom editor opens on gives a choice whose rule
// opens on the same choice again; a rule's first day is never before the day asked from.
#include "FuzzSupport.h"

#include "events/RepeatWords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kelvory;
    const QString text = fuzz::text(data, size);
    if (RepeatWords::words(text).isEmpty())
        fuzz::broken();
    const QDate start(2026, 12, 22);
    if (const auto choice = RepeatWords::choiceOf(text, start)) {
        const QString rule = RepeatWords::ruleText(*choice);
        const auto again = RepeatWords::choiceOf(rule, start);
        if (!again || RepeatWords::ruleText(*again) != rule)
            fuzz::broken();
    }
    if (const auto first = RepeatWords::firstDay(text, start, QTime(9, 0)); first && *first < start)
        fuzz::broken();
    return 0;
}
