// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "core/Warnings.h"

#include <cstdio>

namespace kelvory {

namespace {

std::function<void(const QString&)>& listener()
{
    static std::function<void(const QString&)> installed;
    return installed;
}

} // namespace

void writeDiagnosticLine(const QByteArray& line)
{
    // One write per line, so lines of the program and of the programs it starts do not interleave.
    const QByteArray whole = line.endsWith('\n') ? line : line + '\n';
    std::fwrite(whole.constData(), 1, size_t(whole.size()), stderr);
    std::fflush(stderr);
}

void warn(const QString& text)
{
    writeDiagnosticLine("kelvory: " + text.toUtf8());
    if (listener())
        listener()(text);
}

void setWarningListener(std::function<void(const QString&)> installed)
{
    listener() = std::move(installed);
}

} // namespace kelvory
