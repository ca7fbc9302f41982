// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "platform/RegionalFormats.h"

#include <QDateTime>
#include <QString>

namespace kelvory {

/// A moment given in plain words, with the COMPLETIONDATE and TIME texts the clock shows at that minute.
struct When
{
    enum class Outcome
    {
        Ok,
        Malformed, ///< not one of the accepted forms, or no such hour, minute or day
        Refused,   ///< a real moment, but one the clock will never show again
    };

    Outcome outcome = Outcome::Malformed;
    QDateTime moment; ///< local time, on a whole minute
    QString date;     ///< the short-date text of the day
    QString minute;   ///< the minute text of the time
    QString error;    ///< why it is not Ok

    bool ok() const { return outcome == Outcome::Ok; }
};

/// The accepted forms, for help texts and messages.
QString whenForms();

/// Reads WHEN: "YYYY-MM-DD HH:MM", "YYYY-MM-DDTHH:MM", "HH:MM" (today, or tomorrow once that minute has
/// passed), "today HH:MM", "tomorrow HH:MM", "+Nm" and "+Nh" (N minutes or hours from now). The current minute
/// counts as not yet passed; a minute before it is refused, as is a minute the clock skips (a daylight-saving
/// change).
When parseWhen(const QString& text, const QDateTime& now, const TimeFormats& formats);

} // namespace kelvory
