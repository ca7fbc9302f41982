// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "events/NextEvent.h"

#include "core/Exceptions.h"
#include "events/DueTexts.h"
#include "events/TimeTexts.h"
#include "store/Cursor.h"
#include "store/EventRecord.h"

#include <QCoreApplication>
#include <QHash>

#include <map>
#include <vector>

namespace kelvory {

// Finds the next due row in two passes and words the result for display. The first pass groups row
// numbers by day, reading each distinct date text once; the second runs the full check day by day
// and stops at the first day that yields an event. The text method takes that result, or its
// absence, and words the day relative to today.
std::optional<NextEvent> NextEvent::find(const Cursor& rows, const TimeFormats& formats, const Clock& clock)
{
    const QDateTime now = clock.now();
    const QDate today = now.date();
    const QDateTime thisMinute(today, QTime(now.time().hour(), now.time().minute()));
    // The date texts are few beside the rows: each is read once, and only the rows of the earliest days to come
    // get the whole due check, which reads and renders both texts.
    QHash<QByteArray, QDate> days;
    std::map<QDate, std::vector<int>> byDay;
    for (int row = 0; row < rows.visibleCount(); ++row) {
        const QByteArrayView cell = rows.visibleCell(row, int(Column::COMPLETIONDATE));
        // The lookup key borrows the cell's bytes without copying them, so a repeated date costs
        // no allocation.
        const QByteArray key = QByteArray::fromRawData(cell.data(), cell.size());
        auto found = days.constFind(key);
        if (found == days.constEnd()) {
            QDate day;
            try {
                day = TimeTexts::readDate(QString::fromUtf8(cell), formats, today);
            } catch (const EConvertError&) {
            }
            // The stored key is a deep copy, since the borrowed one is tied to the cell's memory.
            // An unreadable date is stored as an invalid day, so it is not parsed again for later
            // rows.
            found = days.insert(QByteArray(cell.data(), cell.size()), day);
        }
        if (found->isValid() && *found >= today)
            byDay[*found].push_back(row);
    }
    // The map iterates in ascending date order, so later days need no check once one day has a
    // match.
    for (const auto& [day, dayRows] : byDay) {
        std::optional<NextEvent> best;
        for (int row : dayRows) {
            const DueTexts due = DueTexts::check(rows.visibleText(row, int(Column::COMPLETIONDATE)),
                                                 rows.visibleText(row, int(Column::TIME)), formats, today);
            const QDateTime at = due.moment();
            // Seconds are cut from thisMinute, so at 10:28:40 a row due at 10:28 still counts.
            // Comparing with >= keeps the earlier row on a tie.
            if (!due.canFallDue() || !at.isValid() || at < thisMinute || (best && at >= best->at))
                continue;
            best = NextEvent{rows.visibleRowId(row), rows.visibleText(row, int(Column::SUBJECT)), at};
        }
        if (best)
            return best;
    }
    return std::nullopt;
}

QString NextEvent::text(const std::optional<NextEvent>& next, const TimeFormats& formats, const QDate& today)
{
    if (!next)
        return QCoreApplication::translate("NextEvent", "No events");
    const QDate day = next->at.date();
    const QString minute = TimeTexts::minuteText(day, next->at.time(), formats);
    if (day == today)
        return QCoreApplication::translate("NextEvent", "Next: %1, %2 today").arg(next->subject, minute);
    if (day == today.addDays(1))
        return QCoreApplication::translate("NextEvent", "Next: %1, %2 tomorrow").arg(next->subject, minute);
    return QCoreApplication::translate("NextEvent", "Next: %1, %2 %3")
        .arg(next->subject, minute, TimeTexts::dateText(day, formats));
}

} // namespace kelvory
