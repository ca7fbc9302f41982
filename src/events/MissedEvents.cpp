// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "events/MissedEvents.h"

#include "events/Recurrence.h"
#include "events/Repeats.h"
#include "events/TimeTexts.h"
#include "store/Connection.h"
#include "store/Cursor.h"
#include "store/EventRecord.h"
#include "store/EventWrites.h"

namespace kelvory::MissedEvents {

namespace {

const QString kTrue = QStringLiteral("TRUE");

bool repeating(const Cursor& cursor, int row)
{
    return Recurrence::repeats(cursor.visibleText(row, int(Column::REPEAT)));
}

} // namespace

QDate dueDay(const QString& date, const TimeFormats& formats, const QDate& today)
{
    return TimeTexts::readDate(date, formats, today);
}

bool passedInFirstPass(const QDate& day, const QTime& minute, const QDateTime& now)
{
    if (!now.isValid())
        return false;
    // Qt takes a wall-clock time of the repeated hour as its second pass; the first lies the change before.
    const QDateTime second(day, minute);
    if (!second.isValid())
        return false;
    const int change = second.addSecs(-4 * 3600).offsetFromUtc() - second.offsetFromUtc();
    if (change <= 0)
        return false;
    const QDateTime first = second.addSecs(-change);
    return first.date() == day && first.time() == minute && first < now;
}

bool earlierToday(const QDate& day, const QString& time, const QString& minute, const TimeFormats& formats,
                  const QDate& today, const QDateTime& now)
{
    const QTime current = TimeTexts::readTime(minute, formats);
    const QTime due = TimeTexts::readTime(time, formats);
    return day == today && (due < current || passedInFirstPass(day, QTime(due.hour(), due.minute()), now));
}

bool anyMissed(const Cursor& list, const QString& minute, const QDate& today, const TimeFormats& formats,
               const std::function<void(const Exception&)>& report, const QDateTime& now)
{
    list.CheckActive();
    bool missed = false;
    for (int row = 0; row < list.visibleCount(); ++row) {
        if (repeating(list, row))
            continue;
        try {
            const QDate day = dueDay(list.visibleText(row, int(Column::COMPLETIONDATE)), formats, today);
            if (day < today || earlierToday(day, list.visibleText(row, int(Column::TIME)), minute, formats, today, now))
                missed = true;
        } catch (const EConvertError& e) {
            // One unreadable record is told of once and does not hide the records after it.
            report(e);
        }
    }
    return missed;
}

int markMissed(Connection& connection, const QString& minute, const QDate& today, const TimeFormats& formats,
               const std::function<void()>& marked, const std::function<void(const Exception&)>& report,
               const QDateTime& now)
{
    const Snapshot rows = connection.snapshot();
    int count = 0;
    for (int row = 0; row < rows.size(); ++row) {
        if (Recurrence::repeats(rows.text(row, int(Column::REPEAT))))
            continue;
        const RowTexts texts = rows.texts(row);
        try {
            const QDate day = dueDay(texts[int(Column::COMPLETIONDATE)], formats, today);
            if (!(day < today || earlierToday(day, texts[int(Column::TIME)], minute, formats, today, now)))
                continue;
        } catch (const EConvertError& e) {
            // An unreadable record is told of and does not keep the records after it from their marks.
            report(e);
            continue;
        }
        if (texts[int(Column::COMPLETE)] != kTrue) {
            RowTexts markedTexts = texts;
            markedTexts[int(Column::COMPLETE)] = kTrue;
            std::array<bool, kColumnCount> changed{};
            changed[int(Column::COMPLETE)] = true;
            // A row deleted or marked by another program meanwhile is left as that program left it.
            if (EventWrites::update(connection, rows.rowid(row), texts, markedTexts, changed).result !=
                EventWrites::Update::Result::Saved)
                continue;
        }
        ++count;
        marked();
    }
    return count;
}

int moveMissedRepeats(Connection& connection, const QDateTime& now, const TimeFormats& formats,
                      const std::function<void(const QString&)>& told,
                      const std::function<void(const Exception&)>& report, Recurrence::MissedWhile why)
{
    const Snapshot rows = connection.snapshot();
    int moved = 0;
    for (int row = 0; row < rows.size(); ++row) {
        if (!Recurrence::repeats(rows.text(row, int(Column::REPEAT))))
            continue;
        const RowTexts texts = rows.texts(row);
        try {
            const auto missed = missedOccurrences(texts, now, formats, why);
            if (!missed)
                continue;
            moveToOccurrence(connection, rows.rowid(row), texts, missed->move);
            ++moved;
            if (!missed->alertText.isEmpty())
                told(missed->alertText);
        } catch (const Exception& e) {
            // A row changed elsewhere keeps what the other program wrote; nothing is told of it.
            report(e);
        }
    }
    return moved;
}

DeleteOutcome deleteMarked(Connection& connection, const std::function<void()>& step)
{
    const Snapshot rows = connection.snapshot();
    DeleteOutcome out;
    // The step runs before each search: once for a table with rows, and again after each deletion.
    if (rows.size() > 0)
        step();
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.text(row, int(Column::COMPLETE)) != kTrue)
            continue;
        // The first marked row uses the step already run above. Three marked rows give three
        // steps; a table with rows but no marked one gives a single step.
        if (out.marked > 0)
            step();
        ++out.marked;
        // A row that is not removed stays in marked only, so the two counts differ by the rows
        // left behind.
        if (EventWrites::remove(connection, rows.rowid(row), rows.texts(row)))
            ++out.deleted;
    }
    return out;
}

} // namespace kelvory::MissedEvents
