// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "WhenParser.h"

#include "events/TimeTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace kelvory {

namespace {

QString iso(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// For text that names no time: empty input, an unknown form, a zero count, a day not in the
// calendar or an hour or minute out of range. Only outcome and error are set, so moment, date and
// minute keep their defaults.
When malformed(const QString& message)
{
    When out;
    out.outcome = When::Outcome::Malformed;
    out.error = message;
    return out;
}

// For text that reads well but names a minute that can't be used, because the clock skips it or it
// has passed.
When refused(const QString& message)
{
    When out;
    out.outcome = When::Outcome::Refused;
    out.error = message;
    return out;
}

// Rebuilds the moment from its local date, hour and minute, which drops seconds and milliseconds.
QDateTime wholeMinute(const QDateTime& moment)
{
    const QTime t = moment.time();
    return QDateTime(moment.date(), QTime(t.hour(), t.minute()));
}

// A local minute that the clock shows: one that a daylight-saving change skips has no such moment.
bool localMinute(const QDate& day, const QTime& time, QDateTime* out)
{
    // Qt may call a skipped minute invalid or move it past the gap, so validity and an unchanged
    // date and time are both checked. *out is written only on success.
    const QDateTime moment(day, time);
    if (!moment.isValid() || moment.date() != day || moment.time() != time)
        return false;
    *out = moment;
    return true;
}

When accepted(const QDateTime& moment, const TimeFormats& formats)
{
    When out;
    out.outcome = When::Outcome::Ok;
    out.moment = moment;
    out.date = TimeTexts::dateText(moment.date(), formats);
    out.minute = TimeTexts::minuteText(moment.date(), moment.time(), formats);
    return out;
}

} // namespace

// Quoted in the messages for empty and unknown input. The patterns in parseWhen also take "today
// HH:MM", "+5 min" and one-digit hours; a new form needs a change in both places.
QString whenForms()
{
    return QCoreApplication::translate(
        "kelvory-ctl", "'YYYY-MM-DD HH:MM', 'YYYY-MM-DDTHH:MM', 'HH:MM', 'tomorrow HH:MM', '+Nm' or '+Nh'");
}

// Tries the relative form first, then a full date, then a time of day. The last two share the
// range, skipped-minute and past checks below; the relative form returns before them.
When parseWhen(const QString& input, const QDateTime& now, const TimeFormats& formats)
{
    // Runs of whitespace become single spaces, so the patterns need to allow for just one.
    // Messages still quote the input as typed.
    const QString text = input.simplified();
    if (text.isEmpty())
        return malformed(QCoreApplication::translate("kelvory-ctl", "no time given: use %1").arg(whenForms()));

    // Seven digits keep count * unit far inside qint64: 9999999 hours is about 3.6e10 seconds. An
    // eighth digit matches no pattern.
    static const QRegularExpression relative(QStringLiteral("^\\+(\\d{1,7}) ?(m|min|h)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dated(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})[ T](\\d{1,2}):(\\d{2})$"));
    static const QRegularExpression daily(QStringLiteral("^(?:(today|tomorrow) )?(\\d{1,2}):(\\d{2})$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QDateTime nowMinute = wholeMinute(now);

    if (const auto m = relative.match(text); m.hasMatch()) {
        const qint64 count = m.captured(1).toLongLong();
        if (count < 1)
            return malformed(
                QCoreApplication::translate("kelvory-ctl", "'%1': the count must be at least 1").arg(input));
        const qint64 unit = m.captured(2).compare(QLatin1String("h"), Qt::CaseInsensitive) == 0 ? 3600 : 60;
        // addSecs counts elapsed time, not wall-clock time: where 02:00 jumps to 03:00, "+1h" at
        // 01:30 gives 03:30.
        const QDateTime moment = wholeMinute(now.addSecs(count * unit));
        if (!moment.isValid() || moment.date().year() > 9999)
            return malformed(QCoreApplication::translate("kelvory-ctl", "'%1' is too far ahead").arg(input));
        return accepted(moment, formats);
    }

    QDate day;
    int hour = 0;
    int minute = 0;
    bool explicitDay = true;
    if (const auto m = dated.match(text); m.hasMatch()) {
        day = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        hour = m.captured(4).toInt();
        minute = m.captured(5).toInt();
        if (!day.isValid())
            return malformed(QCoreApplication::translate("kelvory-ctl", "'%1': there is no day %2-%3-%4")
                                 .arg(input, m.captured(1), m.captured(2), m.captured(3)));
    } else if (const auto d = daily.match(text); d.hasMatch()) {
        const QString word = d.captured(1).toLower();
        // The group is empty for a bare "08:00", and only then may the day move on to tomorrow.
        explicitDay = !word.isEmpty();
        day = word == QLatin1String("tomorrow") ? now.date().addDays(1) : now.date();
        hour = d.captured(2).toInt();
        minute = d.captured(3).toInt();
    } else {
        return malformed(
            QCoreApplication::translate("kelvory-ctl", "'%1' is not a time: use %2").arg(input, whenForms()));
    }
    // The patterns let 24:00 or 12:75 through. Such a QTime is invalid and would fail in
    // localMinute, wrongly reported as a skipped minute.
    if (hour > 23)
        return malformed(QCoreApplication::translate("kelvory-ctl", "'%1': the hour must be 00 to 23").arg(input));
    if (minute > 59)
        return malformed(QCoreApplication::translate("kelvory-ctl", "'%1': the minute must be 00 to 59").arg(input));
    const QTime time(hour, minute);

    QDateTime moment;
    if (!localMinute(day, time, &moment))
        return refused(QCoreApplication::translate("kelvory-ctl", "'%1': %2 does not occur on %3 (the clock skips it)")
                           .arg(input, time.toString(QStringLiteral("HH:mm")), day.toString(Qt::ISODate)));
    // Compared with nowMinute, so "14:30" at 14:30:45 still means today. At 09:15, "08:00" moves
    // to tomorrow while "today 08:00" is refused below.
    if (moment < nowMinute && !explicitDay) {
        // A bare time of day that has passed today means the same minute tomorrow.
        day = day.addDays(1);
        // Tomorrow may be the day the clock changes, so the new day needs its own check.
        if (!localMinute(day, time, &moment))
            return refused(
                QCoreApplication::translate("kelvory-ctl", "'%1': %2 does not occur on %3 (the clock skips it)")
                    .arg(input, time.toString(QStringLiteral("HH:mm")), day.toString(Qt::ISODate)));
    }
    if (moment < nowMinute)
        return refused(QCoreApplication::translate("kelvory-ctl", "'%1' has passed: %2 is before now (%3)")
                           .arg(input, iso(moment), iso(nowMinute)));
    return accepted(moment, formats);
}

} // namespace kelvory
