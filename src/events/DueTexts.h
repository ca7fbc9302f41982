// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "platform/RegionalFormats.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

namespace kelvory {

/// Whether a row's COMPLETIONDATE and TIME are exactly the texts the clock writes. Due rows are found by text
/// equality, so a text in any other form ("8:39" where the clock writes "08:39") never falls due.
struct DueTexts
{
    QDate day;       ///< the date text read back, invalid when it does not read
    QTime minute;    ///< the time text read back, invalid when it does not read
    QString problem; ///< empty when the row can fall due; otherwise why it never does

    bool canFallDue() const { return problem.isEmpty(); }
    /// The due moment in local time; invalid unless both texts read. A minute the clock skips (the spring
    /// change) is due at the first minute after the gap.
    QDateTime moment() const;

    /// The texts earlier versions wrote for a row due on day at time where they differ from the clock's (era
    /// years, native digits, the five characters of a 12-hour time): the one place that knows them. A row
    /// holding any mix of these and the clock's texts is due at that minute.
    static QStringList earlierDates(const QDate& day, const TimeFormats& formats);
    static QStringList earlierMinutes(const QDate& day, const QTime& time, const TimeFormats& formats);

    /// Reads both texts and renders them again: only a text that comes back unchanged is one the clock writes.
    static DueTexts check(const QString& date, const QString& time, const TimeFormats& formats, const QDate& today);
};

} // namespace kelvory
