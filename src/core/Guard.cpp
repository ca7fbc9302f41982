// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "core/Guard.h"

#include "core/Exceptions.h"
#include "core/Warnings.h"

#include <QDebug>

#include <typeinfo>

namespace kelvory {

namespace {

// Catches what escapes a callback and brings it to one process-wide handler. guarded() runs the
// callback, reportCurrentException() names the exception in flight, and reportError() delivers the
// result to the installed handler or, when that is empty, to warn(). An empty class name travels
// through these steps as the sign for "say nothing".
ErrorHandler& installedHandler()
{
    static ErrorHandler handler;
    return handler;
}

} // namespace

void setErrorHandler(ErrorHandler handler)
{
    installedHandler() = std::move(handler);
}

void reportError(const ErrorReport& report)
{
    if (installedHandler()) {
        installedHandler()(report);
        return;
    }
    warn(report.className + QStringLiteral(": ") + report.message);
}

ErrorReport reportFromCurrentException()
{
    try {
        // A bare throw raises the exception in flight again so the clauses can sort it by type;
        // with none in flight it ends the program. EAbort stands before its base Exception, which
        // would otherwise take it.
        throw;
    } catch (const EAbort&) {
        return {};
    } catch (const Exception& e) {
        return {QString::fromLatin1(e.className()), e.message()};
    } catch (const std::bad_alloc&) {
        return {QStringLiteral("EOutOfMemory"), QStringLiteral("Out of memory")};
    } catch (const std::exception& e) {
        return {QStringLiteral("Exception"), QString::fromUtf8(e.what())};
    } catch (...) {
        return {QStringLiteral("Exception"), QStringLiteral("Unknown error")};
    }
}

void reportCurrentException()
{
    const ErrorReport report = reportFromCurrentException();
    if (!report.className.isEmpty())
        reportError(report);
}

bool guarded(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (...) {
        reportCurrentException();
        return false;
    }
}

} // namespace kelvory
