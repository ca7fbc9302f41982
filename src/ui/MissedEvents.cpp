/*
 * Finds events whose time has passed and deals with them through the cursor's visible rows. Rows
 * that do not repeat are looked for by anyMissed, set to complete by markMissed and removed by
 * deleteMarked, with the COMPLETE field carrying the result from one to the other. Repeating rows
 * are left to moveMissedRepeats, which moves them to another occurrence instead.
 */
#include "ui/MissedEvents.h"

#include "platform/Recurrence.h"
#include "platform/TimeTexts.h"
#include "scheduler/ClockTexts.h"
#include "scheduler/Repeats.h"
#include "store/Cursor.h"
#include "store/EventRecord.h"

namespace kelvory::MissedEvents {

namespace {

// The text markMissed writes and deleteMarked searches for, so both must use the same one.
const QString kTrue = QStringLiteral("TRUE");

bool repeating(const Cursor& cursor, int row)
{
    return Recurrence::repeats(cursor.visibleText(row, int(Column::REPEAT)));
}

} // namespace

QDate today(const ClockTexts& clock)
{
    // Before the clock has a valid tick, its source is asked for the date directly.
    return clock.lastTick().isValid() ? clock.lastTick().date() : clock.source().now().date();
}

QDate dueDay(const QString& date, const TimeFormats& formats, const QDate& today)
{
    return TimeTexts::readDate(date, formats, today);
}

bool earlierToday(const QDate& day, const QString& time, const QString& minute, const TimeFormats& formats,
                  const QDate& today)
{
    const QTime now = TimeTexts::readTime(minute, formats);
    const QTime due = TimeTexts::readTime(time, formats);
    // The comparison is strict: an event due at 08:30 is not yet missed while the minute is 08:30.
    return day == today && due < now;
}

bool anyMissed(const Cursor& list, const QString& minute, const QDate& today, const TimeFormats& formats,
               const std::function<void(const Exception&)>& report)
{
    list.CheckActive();
    bool missed = false;
    for (int row = 0; row < list.visibleCount(); ++row) {
        if (repeating(list, row))
            continue;
        try {
            const QDate day = dueDay(list.visibleText(row, int(Column::COMPLETIONDATE)), formats, today);
            // The loop does not stop at the first missed row, so unreadable records further down
            // are still reported.
            if (day < today)
                missed = true;
            else if (day == today && TimeTexts::readTime(list.visibleText(row, int(Column::TIME)), formats) <
                                         TimeTexts::readTime(minute, formats))
                missed = true;
        } catch (const EConvertError& e) {
            // One unreadable record is told of once and does not hide the records after it.
            report(e);
        }
    }
    return missed;
}

void markMissed(Cursor& cursor, const QString& minute, const QDate& today, const TimeFormats& formats,
                const std::function<void()>& marked)
{
    const int count = cursor.RecordCount();
    auto mark = [&](int row) {
        // Visible rows count from 0 and record numbers from 1.
        cursor.setRecNo(row + 1);
        // A row that is already complete is not written again, but marked is still called for it.
        if (cursor.fieldText(int(Column::COMPLETE)) != kTrue) {
            cursor.Edit();
            cursor.setFieldText(int(Column::COMPLETE), kTrue);
            cursor.Post();
        }
        marked();
    };
    // The record count is taken once while visibleCount is asked on each pass, so the loop also
    // ends if the list gets shorter.
    for (int row = 0; row < count && row < cursor.visibleCount(); ++row) {
        if (repeating(cursor, row))
            continue;
        const QDate day = dueDay(cursor.visibleText(row, int(Column::COMPLETIONDATE)), formats, today);
        if (day < today)
            mark(row);
        // True only when day equals today, so a row marked by the test above is not marked twice.
        if (earlierToday(day, cursor.visibleText(row, int(Column::TIME)), minute, formats, today))
            mark(row);
    }
}

int moveMissedRepeats(Cursor& cursor, const QDateTime& now, const TimeFormats& formats,
                      const std::function<void(const QString&)>& told,
                      const std::function<void(const Exception&)>& report)
{
    cursor.CheckActive();
    int moved = 0;
    for (int row = 0; row < cursor.visibleCount(); ++row) {
        if (!repeating(cursor, row))
            continue;
        RowTexts texts;
        for (int c = 0; c < kColumnCount; ++c)
            texts[c] = cursor.visibleText(row, c);
        try {
            const auto missed = missedOccurrences(texts, now, formats);
            if (!missed)
                continue;
            // moveToOccurrence is given no row number, so the cursor must stand on the record
            // first.
            cursor.setRecNo(row + 1);
            moveToOccurrence(cursor, texts, missed->move);
            ++moved;
            // Told only after the move has succeeded, since an exception from it skips this line.
            told(missed->alertText);
        } catch (const Exception& e) {
            // A row changed elsewhere keeps what the other program wrote; nothing is told of it.
            if (cursor.pending())
                cursor.Cancel();
            report(e);
        }
    }
    return moved;
}

void deleteMarked(Cursor& cursor, const std::function<void()>& step)
{
    // Each pass searches again because the deletion changed the rows, and the starting count
    // bounds the passes. With five records and two marked, step runs three times: twice before a
    // deletion and once before the search that finds nothing.
    const int count = cursor.RecordCount();
    for (int i = 0; i < count; ++i) {
        step();
        if (!cursor.Locate(QStringLiteral("COMPLETE"), kTrue))
            return;
        cursor.Delete();
    }
}

} // namespace kelvory::MissedEvents
