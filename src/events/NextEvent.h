// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "core/Clock.h"
#include "platform/RegionalFormats.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace kelvory {

class Cursor;

/// The event that fires next: the row whose due moment comes first from the clock's current minute on.
struct NextEvent
{
    qint64 rowid = -1;
    QString subject;
    QDateTime at; ///< the due moment, local time

    /// Among the visible rows of the cursor, as the dispatcher fires them: refused rows too, never-due rows and
    /// rows whose minute passed not at all; a repeating row by its stored date and minute. Of rows due in the
    /// same minute, the first in the list.
    static std::optional<NextEvent> find(const Cursor& rows, const TimeFormats& formats, const Clock& clock);

    /// "Next: Dentist, 10:00 tomorrow": the subject, the minute as the clock writes it, and "today", "tomorrow"
    /// or the date as the clock writes it; "No events" without one.
    static QString text(const std::optional<NextEvent>& next, const TimeFormats& formats, const QDate& today);
};

} // namespace kelvory
