// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "events/AdvanceWarnings.h"

#include "core/SaveWhole.h"
#include "events/DueTexts.h"
#include "store/EventDraft.h"
#include "store/EventRecord.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTimeZone>

#include <algorithm>

namespace kelvory::AdvanceWarnings {

namespace {

// Finds the events whose advance warning is due, words the warnings and remembers which were
// given. due() scans a snapshot and compares minutes, using real elapsed time where the local
// times are valid. It does not consult the Ledger: the key in each result is what given() and
// record() take. The Ledger keeps hashes of those keys in memory and rewrites its file at each
// record().
qint64 minuteKey(const QDate& date, const QTime& time)
{
    // Minutes on one unbroken scale, so differences work across midnight: from 23:50 to 10:00 the
    // next day is 600 + 1440 - 1430 = 610.
    return date.toJulianDay() * 1440 + time.hour() * 60 + time.minute();
}

QByteArray hashOf(const QString& key)
{
    // The hash keeps a line free of the spaces and line breaks a subject may hold, which load()
    // splits on. Changing its form or length would make entries already on file match nothing.
    return QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
}

const QString kStamp = QStringLiteral("yyyyMMdd'T'HHmm");

} // namespace

QString occurrenceKey(qint64 rowid, const RowTexts& row)
{
    // The control character between the parts keeps them apart, so text cannot shift from one
    // field to the next and give the same key.
    return QString::number(rowid) + u'\x1f' + row[int(Column::SUBJECT)] + u'\x1f' + row[int(Column::COMPLETIONDATE)] +
           u'\x1f' + row[int(Column::TIME)];
}

std::vector<Due> due(const Snapshot& rows, const QDateTime& now, const TimeFormats& formats)
{
    std::vector<Due> out;
    const qint64 current = minuteKey(now.date(), now.time());
    // Seconds are cut off so that a warning is due from the start of its minute.
    const QDateTime nowMinute(now.date(), QTime(now.time().hour(), now.time().minute()));
    for (int row = 0; row < rows.size(); ++row) {
        const QByteArrayView advanceCell = rows.cell(row, int(Column::ADVANCE));
        if (advanceCell.isEmpty())
            continue;
        const int advance = advanceMinutes(QString::fromUtf8(advanceCell));
        if (advance <= 0)
            continue;
        const RowTexts texts = rows.texts(row);
        // Only a row that can fall due is warned of: the list tells of the others.
        const DueTexts dueTexts =
            DueTexts::check(texts[int(Column::COMPLETIONDATE)], texts[int(Column::TIME)], formats, now.date());
        if (!dueTexts.canFallDue())
            continue;
        const QDate day = dueTexts.day;
        const QTime time = dueTexts.minute;
        // The event fires by the wall clock's minute; its warning lies so many minutes before as the clocks count
        // them, which differs from the wall clock's across a change of the clocks.
        const qint64 event = minuteKey(day, time);
        // An event in the current minute is no longer ahead, so it gets no warning.
        if (event <= current)
            continue;
        const QDateTime local(day, QTime(time.hour(), time.minute()));
        int ahead = int(event - current);
        if (local.isValid() && nowMinute.isValid()) {
            // With 15 minutes' advance and an event at 10:00, 9:44 is skipped and 9:45 to 9:59
            // pass. If clocks jump from 2:00 to 3:00, 120 minutes before 4:00 is 1:00, and the
            // text says 2 hours where the wall clock's difference is 3.
            if (local.addSecs(-60 * qint64(advance)) > nowMinute)
                continue;
            // When an hour repeats, the event can be later by the wall clock yet not by elapsed
            // time; the floor keeps the count at 1 or more.
            ahead = std::max(1, int(nowMinute.secsTo(local) / 60));
        } else if (event - advance > current) {
            // Without two valid local times, plain wall-clock minutes decide.
            continue;
        }
        Due warning;
        warning.rowid = rows.rowid(row);
        warning.key = occurrenceKey(warning.rowid, texts);
        warning.eventAt = QDateTime(day, QTime(time.hour(), time.minute()), Qt::UTC);
        warning.minutesAhead = ahead;
        warning.text = warningText(texts[int(Column::SUBJECT)], ahead, texts[int(Column::TIME)],
                                   texts[int(Column::COMPLETIONDATE)], day != now.date());
        warning.sound = texts[int(Column::SOUNDPATH)];
        out.push_back(warning);
    }
    return out;
}

QString durationText(int minutes)
{
    const auto days = [](int n) {
        return n == 1 ? QCoreApplication::translate("AdvanceWarnings", "1 day")
                      : QCoreApplication::translate("AdvanceWarnings", "%1 days").arg(n);
    };
    const auto hours = [](int n) {
        return n == 1 ? QCoreApplication::translate("AdvanceWarnings", "1 hour")
                      : QCoreApplication::translate("AdvanceWarnings", "%1 hours").arg(n);
    };
    const auto mins = [](int n) {
        return n == 1 ? QCoreApplication::translate("AdvanceWarnings", "1 minute")
                      : QCoreApplication::translate("AdvanceWarnings", "%1 minutes").arg(n);
    };
    const auto both = [](const QString& a, const QString& b) {
        //: A duration of two parts: "1 hour 30 minutes", "2 days 3 hours".
        return QCoreApplication::translate("AdvanceWarnings", "%1 %2").arg(a, b);
    };
    // Only the two largest units are told: 1530 minutes give "1 day 1 hour", and the remaining 30
    // are dropped. A zero second part is left out.
    if (minutes >= 1440) {
        const int rest = (minutes % 1440) / 60;
        return rest ? both(days(minutes / 1440), hours(rest)) : days(minutes / 1440);
    }
    if (minutes >= 60) {
        const int rest = minutes % 60;
        return rest ? both(hours(minutes / 60), mins(rest)) : hours(minutes / 60);
    }
    return mins(minutes);
}

QString warningText(const QString& subject, int minutesAhead, const QString& time, const QString& date, bool otherDay)
{
    if (otherDay)
        //: A warning before an event of another day: "in 1 day: Dentist at 10:00, 05.01.2027".
        return QCoreApplication::translate("AdvanceWarnings", "in %1: %2 at %3, %4")
            .arg(durationText(minutesAhead), subject, time, date);
    //: A warning before an event: "in 15 minutes: Dentist at 10:00".
    return QCoreApplication::translate("AdvanceWarnings", "in %1: %2 at %3")
        .arg(durationText(minutesAhead), subject, time);
}

QString Ledger::pathFor(const QString& eventFile)
{
    return eventFile + QStringLiteral(".warned");
}

void Ledger::load()
{
    if (m_loaded)
        return;
    // Set before the file is opened, so a failed read is not tried again and cannot later
    // overwrite what record() added.
    m_loaded = true;
    QFile file(m_path);
    if (m_path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    // A file of a few lines; one grown beyond reason is not ours to trust whole.
    const QByteArray data = file.read(1 << 20);
    for (const QByteArray& line : data.split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        // Also skips the empty piece after the last line break.
        if (parts.size() != 2)
            continue;
        QDateTime at = QDateTime::fromString(QString::fromLatin1(parts[0]), kStamp);
        if (!at.isValid())
            continue;
        // fromString() reads the stamp as local time; this keeps its date and time and relabels
        // them UTC, as in Due::eventAt.
        at.setTimeZone(QTimeZone::utc());
        m_given.insert(parts[1], at);
    }
}

bool Ledger::given(const QString& key) const
{
    // Looks only in memory, so load() must have run for warnings of an earlier run to be found.
    return m_given.contains(hashOf(key));
}

QString Ledger::record(const QString& key, const QDateTime& eventAt, const QDateTime& now)
{
    load();
    // Entered before the write, so the warning counts as given even if saving fails.
    m_given.insert(hashOf(key), eventAt);
    // The local wall time is labelled UTC to compare with the stored minutes, which are held the
    // same way.
    const QDateTime oldest = QDateTime(now.date(), now.time(), Qt::UTC).addDays(-1);
    QByteArray data;
    for (auto it = m_given.begin(); it != m_given.end();) {
        if (it.value() < oldest) {
            it = m_given.erase(it);
            continue;
        }
        data += it.value().toString(kStamp).toLatin1() + ' ' + it.key() + '\n';
        ++it;
    }
    if (m_path.isEmpty())
        return {};
    return saveWhole(m_path, data);
}

} // namespace kelvory::AdvanceWarnings
