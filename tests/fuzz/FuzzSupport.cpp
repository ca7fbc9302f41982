// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "FuzzSupport.h"

#include <array>

namespace kelvory::fuzz {

const TimeFormats& formatsFor(std::uint8_t selector)
{
    static const std::array<TimeFormats, 4> all = [] {
        std::array<TimeFormats, 4> out;
        const char* names[] = {"de_DE.UTF-8", "en_US.UTF-8", "ko_KR.UTF-8", "C.UTF-8"};
        for (std::size_t i = 0; i < out.size(); ++i) {
            // A locale that is missing keeps the defaults, which are the C library's own formats.
            TimeFormats::fromLocale(names[i], &out[i]);
        }
        return out;
    }();
    return all[selector % all.size()];
}

} // namespace kelvory::fuzz
