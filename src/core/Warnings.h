// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace kelvory {

/// The one place where the program's own diagnostics leave the process: every layer warns through here.
/// Each line goes to standard error as "kelvory: <text>" and to the listener, when one is installed.
void warn(const QString& text);

/// Writes one finished line to standard error unchanged (tracing uses its own prefix).
void writeDiagnosticLine(const QByteArray& line);

/// Receives every warning besides standard error; an empty function removes the listener.
void setWarningListener(std::function<void(const QString&)> listener);

} // namespace kelvory
