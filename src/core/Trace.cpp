// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "core/Trace.h"

#include "core/Clock.h"
#include "core/Warnings.h"

#include <QElapsedTimer>
#include <QtGlobal>

namespace kelvory {

namespace {

// Prints trace lines stamped with both clocks; each trace() overload asks tracing() first, so
// nothing is formatted while tracing is off.
bool tracing()
{
    // Read once, at the first call; later changes to the environment have no effect.
    static const bool on = qEnvironmentVariableIntValue("KELVORY_TRACE") == 1;
    return on;
}

QByteArray traceLine(const char* event)
{
    // Started only to capture the current monotonic reading, which msecsSinceReference() returns.
    QElapsedTimer mono;
    mono.start();
    return QByteArray("kelvory-trace ") + event + " wall=" + QByteArray::number(programClock().msecsSinceEpoch()) +
           " mono=" + QByteArray::number(mono.msecsSinceReference());
}

} // namespace

void trace(const char* event)
{
    if (tracing())
        writeDiagnosticLine(traceLine(event));
}

void trace(const char* event, long long id)
{
    if (tracing())
        writeDiagnosticLine(traceLine(event) + " id=" + QByteArray::number(id));
}

} // namespace kelvory
