/*
 * Turns snoozes and missed repeats into row changes. A snooze becomes a new row, while catching up
 * takes two steps: missedOccurrences only computes the move and its alert text, and
 * moveToOccurrence later writes that move through the caller's cursor.
 */
#include "scheduler/Repeats.h"

#include "platform/TimeTexts.h"
#include "store/Cursor.h"
#include "store/EventRecord.h"

namespace kelvory {

qint64 insertSnoozed(Connection& connection, const AlertEvent& event, const QDateTime& at, const TimeFormats& formats)
{
    // A cursor of its own: the ListCursor may hold the wizard's pending row, and the ControllerCursor a run.
    Cursor cursor(connection, QStringLiteral("SnoozeCursor"));
    cursor.Open();
    cursor.Insert();
    cursor.setFieldText(int(Column::SUBJECT), event.subject);
    // Date and time are stored as text, so rows must be read back with matching formats, as
    // missedOccurrences does through catchUp.
    cursor.setFieldText(int(Column::COMPLETIONDATE), TimeTexts::dateText(at.date(), formats));
    cursor.setFieldText(int(Column::TIME), TimeTexts::minuteText(at.time(), formats));
    cursor.setFieldText(int(Column::EVENT), event.kind);
    cursor.setFieldText(int(Column::EVENTPATH), event.path);
    cursor.setFieldText(int(Column::SOUNDPATH), event.sound);
    cursor.setFieldText(int(Column::PRIORITY), event.priority);
    cursor.setFieldText(int(Column::NOTES), event.notes);
    // REPEAT has not been set, so the snoozed copy does not recur.
    cursor.Post();
    // Read after Post, while the local cursor still exists.
    return cursor.currentRowId();
}

std::optional<MissedOccurrences> missedOccurrences(const RowTexts& row, const QDateTime& now,
                                                   const TimeFormats& formats)
{
    const auto move = Recurrence::catchUp(row[int(Column::REPEAT)], row[int(Column::COMPLETIONDATE)],
                                          row[int(Column::TIME)], now, formats);
    if (!move)
        return std::nullopt;
    return MissedOccurrences{*move, Recurrence::missedText(row[int(Column::SUBJECT)], row[int(Column::EVENT)], *move)};
}

void moveToOccurrence(Cursor& cursor, const RowTexts& row, const Recurrence::TextMove& move)
{
    const QString& repeat = row[int(Column::REPEAT)];
    cursor.Edit();
    cursor.setFieldText(int(Column::COMPLETIONDATE), move.date);
    // Compares the parsed rules, not their texts, so a mere difference in spelling leaves the
    // stored REPEAT alone. TIME is not written either.
    if (Recurrence::parse(move.repeat) != Recurrence::parse(repeat))
        cursor.setFieldText(int(Column::REPEAT), move.repeat);
    cursor.Post();
}

} // namespace kelvory
