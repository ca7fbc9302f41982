// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "events/Repeats.h"

#include "core/Exceptions.h"
#include "events/TimeTexts.h"
#include "store/Cursor.h"
#include "store/EventRecord.h"
#include "store/EventWrites.h"

namespace kelvory {

// Works out where a repeating row stands after occurrences passed unseen, and writes that move to
// the row. missedOccurrences only computes, through Recurrence::catchUp, and adds an alert text
// when occurrences passed. The two moveToOccurrence overloads then write the move, one as a draft
// through EventWrites, the other through a cursor already on the row.
std::optional<MissedOccurrences> missedOccurrences(const RowTexts& row, const QDateTime& now,
                                                   const TimeFormats& formats, Recurrence::MissedWhile why)
{
    const auto move = Recurrence::catchUp(row[int(Column::REPEAT)], row[int(Column::COMPLETIONDATE)],
                                          row[int(Column::TIME)], now, formats);
    // No move means there is nothing to catch up with, so the caller leaves the row alone.
    if (!move)
        return std::nullopt;
    // A rule whose one occurrence left passed stays as a once-row for the missed-events dialog: nothing else to tell.
    if (move->passedCount == 0)
        return MissedOccurrences{*move, {}};
    return MissedOccurrences{*move,
                             Recurrence::missedText(row[int(Column::SUBJECT)], row[int(Column::EVENT)], *move, why)};
}

void moveToOccurrence(Connection& connection, qint64 rowid, const RowTexts& row, const Recurrence::TextMove& move)
{
    EventDraft draft = EventDraft::forRow(rowid, row);
    draft.set(Column::COMPLETIONDATE, move.date);
    // An empty time in the move means the row keeps its own; an equal one is not set again.
    if (!move.time.isEmpty() && move.time != row[int(Column::TIME)])
        draft.set(Column::TIME, move.time);
    if (Recurrence::repeatChanges(row[int(Column::REPEAT)], move.repeat))
        draft.set(Column::REPEAT, move.repeat);
    const EventWrites::Update update = EventWrites::update(connection, draft);
    // Both failures are raised, so a caller never takes a move that was not written for one that
    // was.
    if (update.result == EventWrites::Update::Result::Deleted)
        throw EOleException(
            QStringLiteral("\"%1\" was deleted by another program meanwhile.").arg(row[int(Column::SUBJECT)]));
    if (update.result == EventWrites::Update::Result::Conflict)
        throw EOleException(
            QStringLiteral("\"%1\" was changed by another program meanwhile; it stays as written there.")
                .arg(row[int(Column::SUBJECT)]));
}

void moveToOccurrence(Cursor& cursor, const RowTexts& row, const Recurrence::TextMove& move)
{
    const QString& repeat = row[int(Column::REPEAT)];
    // Edit has to come before the fields are set, and Post then writes them together.
    cursor.Edit();
    cursor.setFieldText(int(Column::COMPLETIONDATE), move.date);
    if (!move.time.isEmpty() && move.time != row[int(Column::TIME)])
        cursor.setFieldText(int(Column::TIME), move.time);
    if (Recurrence::repeatChanges(repeat, move.repeat))
        cursor.setFieldText(int(Column::REPEAT), move.repeat);
    cursor.Post();
}

} // namespace kelvory
