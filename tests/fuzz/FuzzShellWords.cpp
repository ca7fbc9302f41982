// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// The command-line splitter of Run Program: words or an unclosed quote, never a word made up.
#include "FuzzSupport.h"

#include "platform/ProgramStart.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kelvory;
    const QString line = fuzz::text(data, size);
    const auto words = LinuxProgramStart::splitCommandLine(line);
    if (!words)
        return 0;
    qsizetype letters = 0;
    for (const QString& word : *words)
        letters += word.size();
    // Quotes and backslashes only take characters away.
    if (letters > line.size())
        fuzz::broken();
    return 0;
}
