// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// For recurrence_independent.py: a series' occurrences as the program meets them, one per line, read as
// "<REPEAT text with \n for line feeds>|<start yyyyMMddTHHmm>|<last yyyyMMddTHHmm>" from standard input.
// "walk" lines follow the row as the dispatcher moves it (fired at each occurrence's minute in the process's
// time zone, the stored texts written back each time); "ical" lines are libical's own expansion of the rule.

#include "events/Recurrence.h"
#include "events/TimeTexts.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimeZone>

#include <libical/ical.h>

using namespace kelvory;

namespace {

const QString kStamp = QStringLiteral("yyyyMMdd'T'HHmm");

QString stamp(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, Qt::UTC).toString(kStamp);
}

void libicalExpansion(const QString& rule, const QDateTime& start, const QDateTime& last, QTextStream& out)
{
    const QByteArray text = rule.section(u'\n', 0, 0).toUtf8();
    const icalrecurrencetype r = icalrecurrencetype_from_string(text.constData());
    icaltimetype t = icaltime_null_time();
    t.year = start.date().year();
    t.month = start.date().month();
    t.day = start.date().day();
    t.hour = start.time().hour();
    t.minute = start.time().minute();
    icalrecur_iterator* it = icalrecur_iterator_new(r, t);
    QStringList all;
    for (int i = 0; it && i < 5000; ++i) {
        const icaltimetype next = icalrecur_iterator_next(it);
        if (icaltime_is_null_time(next))
            break;
        const QDateTime at(QDate(next.year, next.month, next.day), QTime(next.hour, next.minute), Qt::UTC);
        if (at > last)
            break;
        all << at.toString(kStamp);
    }
    if (it)
        icalrecur_iterator_free(it);
    out << "ical " << all.join(u' ') << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TimeFormats formats;
    formats.dateFormat = QStringLiteral("%d.%m.%Y");
    formats.timeFormat = QStringLiteral("%H:%M:%S");
    QTextStream in(stdin);
    QTextStream out(stdout);
    while (!in.atEnd()) {
        const QStringList parts = in.readLine().split(u'|');
        if (parts.size() != 3)
            continue;
        QString repeat = parts[0];
        repeat.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        QDateTime start = QDateTime::fromString(parts[1], kStamp);
        QDateTime last = QDateTime::fromString(parts[2], kStamp);
        start.setTimeZone(QTimeZone::utc());
        last.setTimeZone(QTimeZone::utc());
        libicalExpansion(repeat, start, last, out);

        QString date = TimeTexts::dateText(start.date(), formats);
        QString time = TimeTexts::minuteText(start.date(), start.time(), formats);
        QStringList walked{stamp(start.date(), start.time())};
        for (int i = 0; i < 5000; ++i) {
            const QDate day = TimeTexts::readDate(date, formats, start.date());
            const QTime minute = TimeTexts::readTime(time, formats);
            // It fires in its minute as the clock of this zone shows it, a second in.
            const QDateTime now = QDateTime(day, minute).addSecs(1);
            const auto move = Recurrence::afterFiring(repeat, date, time, now, formats);
            if (!move)
                break;
            const QDate next = TimeTexts::readDate(move->date, formats, day);
            const QTime nextMinute = TimeTexts::readTime(move->time, formats);
            if (QDateTime(next, nextMinute, Qt::UTC) > last)
                break;
            walked << stamp(next, nextMinute);
            date = move->date;
            time = move->time;
            repeat = move->repeat;
        }
        out << "walk " << walked.join(u' ') << '\n';
        out.flush();
    }
    return 0;
}
