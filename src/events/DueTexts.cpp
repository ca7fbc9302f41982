// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "events/DueTexts.h"

#include "core/Exceptions.h"
#include "events/LegacyTexts.h"
#include "events/TimeTexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace kelvory {

// Tells whether a row's date and time texts are ones the clock will produce, and turns them into a
// moment. The check reads each text, renders it again and compares; it collects its objections in
// problem but keeps whatever day and minute it could read. This function joins those two fields
// without looking at problem, so a row whose texts read but are written in another form still has
// a moment. Texts in the earlier forms come from the two small list functions and are accepted
// beside the clock's own.
QDateTime DueTexts::moment() const
{
    if (!day.isValid() || !minute.isValid())
        return {};
    QDateTime at(day, minute);
    // A minute the clock skips in spring falls due with the first minute the clock shows after the change, as
    // the dispatcher fires it.
    const QDateTime wall(day, minute, Qt::UTC);
    // The wall time is stepped in UTC, which has no gaps, and each step is tried again as local
    // time. If 02:30 is invalid because the clock jumps from 02:00 to 03:00, steps 1 to 29 stay
    // invalid and step 30 gives 03:00. The limit of one day ends the search when nothing becomes
    // valid.
    for (int m = 1; !at.isValid() && m <= 24 * 60; ++m) {
        const QDateTime next = wall.addSecs(60 * m);
        at = QDateTime(next.date(), next.time());
    }
    return at;
}

QStringList DueTexts::earlierDates(const QDate& day, const TimeFormats& formats)
{
    return {LegacyTexts::dateText(day, formats)};
}

QStringList DueTexts::earlierMinutes(const QDate& day, const QTime& time, const TimeFormats& formats)
{
    // The first form can lack its AM or PM mark: "10:05 PM" cut to five characters is "10:05".
    return {LegacyTexts::fiveCharacterMinute(time, formats), LegacyTexts::minuteText(day, time, formats)};
}

DueTexts DueTexts::check(const QString& date, const QString& time, const TimeFormats& formats, const QDate& today)
{
    DueTexts out;
    QStringList reasons;

    if (date.isEmpty()) {
        reasons << QCoreApplication::translate("DueTexts", "it has no due day");
    } else {
        try {
            // A text that does not read throws and leaves the day invalid, which the test after
            // the catch reports. The exception must not leave here, or the minute would go
            // unchecked.
            out.day = TimeTexts::readDate(date, formats, today);
        } catch (const EConvertError&) {
        }
        if (!out.day.isValid()) {
            reasons << QCoreApplication::translate(
                           "DueTexts", "the day \"%1\" does not read as a date (the clock writes days like \"%2\")")
                           .arg(date, TimeTexts::dateText(today, formats));
        } else if (const QString clock = TimeTexts::dateText(out.day, formats);
                   clock != date && !earlierDates(out.day, formats).contains(date)) {
            reasons << QCoreApplication::translate("DueTexts",
                                                   "the day \"%1\" is not written as the clock writes it (\"%2\")")
                           .arg(date, clock);
        }
    }

    if (time.isEmpty()) {
        reasons << QCoreApplication::translate("DueTexts", "it has no due minute");
    } else {
        try {
            out.minute = TimeTexts::readTime(time, formats);
        } catch (const EConvertError&) {
        }
        if (!out.minute.isValid()) {
            reasons << QCoreApplication::translate(
                           "DueTexts",
                           "the minute \"%1\" does not read as a time (the clock writes minutes like \"%2\")")
                           .arg(time, TimeTexts::minuteText(QTime(9, 5), formats));
        } else {
            // Seconds are dropped before the comparison and for moment(), so a time read as
            // 08:39:20 is kept as 08:39.
            out.minute = QTime(out.minute.hour(), out.minute.minute());
            // A zone name in the minute text is the one of the due day, as the clock will write it then; rows
            // written with today's name are still taken as before.
            const QDate day = out.day.isValid() ? out.day : today;
            // The text is refused only when it equals none of the accepted renderings: the due
            // day's, today's, or an earlier form.
            if (const QString clock = TimeTexts::minuteText(day, out.minute, formats);
                clock != time && TimeTexts::minuteText(today, out.minute, formats) != time &&
                !earlierMinutes(today, out.minute, formats).contains(time))
                reasons << QCoreApplication::translate(
                               "DueTexts", "the minute \"%1\" is not written as the clock writes it (\"%2\")")
                               .arg(time, clock);
        }
    }

    // Both texts are checked before this point, so one message can name a bad day and a bad minute
    // together.
    if (!reasons.isEmpty())
        out.problem =
            QCoreApplication::translate("DueTexts", "Never falls due: %1.").arg(reasons.join(QStringLiteral("; ")));
    return out;
}

} // namespace kelvory
