// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "events/AlertEvent.h"

#include "events/TimeTexts.h"

#include "events/EventKinds.h"
#include "store/EventRecord.h"

#include <QCoreApplication>

namespace kelvory {

// Carries an event between its stored row, the text shown for it and a new draft.
// alertEventFromRow() copies the stored texts unparsed, message() words them, and snoozeDraft()
// makes a draft with the same content at another moment.
QString AlertEvent::message() const
{
    // All three values go into one arg() call, so a "%2" inside a subject is not taken for a
    // placeholder.
    return QCoreApplication::translate("AlertEvent", "Subject: %1 Event: %2 Time: %3")
        .arg(subject, kindLabel(kind), time + QLatin1Char(',') + date);
}

AlertEvent alertEventFromRow(const RowTexts& row)
{
    auto text = [&row](Column c) { return row[int(c)]; };
    // Matched by position: the order here must follow AlertEvent's.
    return {text(Column::SUBJECT),   text(Column::EVENT),     text(Column::TIME),     text(Column::COMPLETIONDATE),
            text(Column::EVENTPATH), text(Column::SOUNDPATH), text(Column::PRIORITY), text(Column::NOTES)};
}

EventDraft snoozeDraft(const AlertEvent& event, const QDateTime& at, const TimeFormats& formats)
{
    EventDraft draft = EventDraft::forNew();
    draft.set(Column::SUBJECT, event.subject);
    // Date and time come from the new moment, not from the event. ADVANCE is not among the columns
    // copied.
    draft.set(Column::COMPLETIONDATE, TimeTexts::dateText(at.date(), formats));
    draft.set(Column::TIME, TimeTexts::minuteText(at.date(), at.time(), formats));
    draft.set(Column::EVENT, event.kind);
    draft.set(Column::EVENTPATH, event.path);
    draft.set(Column::SOUNDPATH, event.sound);
    draft.set(Column::PRIORITY, event.priority);
    draft.set(Column::NOTES, event.notes);
    return draft;
}

} // namespace kelvory
