// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "platform/RegionalFormats.h"
#include "store/EventDraft.h"
#include "store/Snapshot.h"

#include <QDateTime>

#include <QMetaType>
#include <QString>

namespace kelvory {

/// A due event as the alert keeps it: the texts of its message, and what a snooze writes again.
struct AlertEvent
{
    QString subject;
    QString kind; ///< EVENT
    QString time;
    QString date; ///< COMPLETIONDATE
    QString path; ///< EVENTPATH
    QString sound;
    QString priority;
    QString notes;

    /// "Subject: <subject> Event: <kind> Time: <time>,<date>".
    QString message() const;
    bool operator==(const AlertEvent&) const = default;
};

/// The alert's event of a row of the table.
AlertEvent alertEventFromRow(const RowTexts& row);

/// The once-row a snooze writes (EventWrites::insert): the event's subject, kind, path, sound, priority and
/// notes, due at the minute of `at`.
EventDraft snoozeDraft(const AlertEvent& event, const QDateTime& at, const TimeFormats& formats);

} // namespace kelvory

Q_DECLARE_METATYPE(kelvory::AlertEvent)
