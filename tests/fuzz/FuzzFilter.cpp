// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// The filter parser: a filter text parses, or says why not; the text of a parsed filter parses back to it.
#include "FuzzSupport.h"

#include "store/Filter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kelvory;
    Filter filter;
    QString error;
    if (!Filter::parse(fuzz::text(data, size), &filter, &error)) {
        if (error.isEmpty())
            fuzz::broken();
        return 0;
    }
    Filter again;
    if (!Filter::parse(filter.text(), &again, &error) || again.conditions.size() != filter.conditions.size())
        fuzz::broken();
    for (std::size_t i = 0; i < filter.conditions.size(); ++i) {
        if (again.conditions[i].column != filter.conditions[i].column ||
            again.conditions[i].value != filter.conditions[i].value)
            fuzz::broken();
    }
    return 0;
}
