// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QString>

#include <functional>

namespace kelvory {

/// What the application-wide handler receives: the error's class name and its message.
struct ErrorReport
{
    QString className;
    QString message;
};

using ErrorHandler = std::function<void(const ErrorReport&)>;

/// Installs the application-wide handler; an empty handler restores the default one.
void setErrorHandler(ErrorHandler handler);

/// Hands an error to the application-wide handler (the default one writes it to standard error).
void reportError(const ErrorReport& report);

/// Runs one event handler. An error that escapes it ends the handler and goes to the application-wide
/// handler; EAbort is dropped silently. Returns false when the handler did not finish.
bool guarded(const std::function<void()>& handler);

/// Turns the exception being handled into a report; the class name is empty for EAbort.
ErrorReport reportFromCurrentException();

/// Hands the exception being handled to the application-wide handler; EAbort is dropped.
void reportCurrentException();

} // namespace kelvory
