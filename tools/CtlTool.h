// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "platform/RegionalFormats.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelvory::ctl {

/// Exit codes of kelvory-ctl.
enum Exit
{
    Done = 0,
    Refused = 1, ///< a request that was understood but not carried out (nothing written for it)
    Usage = 2,   ///< a command line that is not understood
};

/// What a run reads from its surroundings; tests give their own. The time is the program's clock's.
struct Context
{
    TimeFormats formats = TimeFormats::fromEnvironment();
    int busyTimeoutMs = 3000;        ///< as long as the program itself waits for another process's lock
    std::optional<QByteArray> input; ///< what "-" reads; unset: standard input
    QString callerDir;               ///< where file arguments are relative to; empty: the current folder at the start
};

/// What a run prints: out to standard output, err to standard error.
struct Output
{
    QString out;
    QString err;
    QByteArray data; ///< bytes for standard output as they are (an exported calendar), before out
};

/// The whole help text (every command and option, the WHEN forms, the exit codes).
QString helpText();

/// Runs one command line (without the program name). "-C DIR" changes the working directory first.
int run(const QStringList& args, const Context& context, Output* output);

} // namespace kelvory::ctl
