// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "platform/RegionalFormats.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace kelvory::fuzz {

/// The locales the readers are driven in: a day-first, a month-first 12-hour, a Korean one with its own words
/// for hours and minutes, and the C library's own.
const TimeFormats& formatsFor(std::uint8_t selector);

/// The input as UTF-8 text (invalid sequences become replacement characters, as QString reads files).
inline QString text(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

/// A broken promise of a reader: the fuzzer reports it as a crash, with the input that led to it.
[[noreturn]] inline void broken()
{
    std::abort();
}

} // namespace kelvory::fuzz
