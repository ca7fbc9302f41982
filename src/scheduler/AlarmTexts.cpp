// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "scheduler/AlarmTexts.h"

#include <algorithm>

namespace kelvory {

QString shortNotes(const QString& notes)
{
    QString text = notes.trimmed();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    bool cut = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > kNoteLines) {
        text = lines.mid(0, kNoteLines).join(QLatin1Char('\n'));
        cut = true;
    }
    if (text.size() > kNoteChars) {
        int end = kNoteChars;
        if (text.at(end - 1).isHighSurrogate())
            --end;
        text.truncate(end);
        cut = true;
    }
    if (cut)
        text = text.trimmed() + QChar(0x2026);
    return text;
}

QString notificationBody(const AlertEvent& event)
{
    const QString notes = shortNotes(event.notes);
    return notes.isEmpty() ? event.message() : event.message() + QLatin1Char('\n') + notes;
}

QStringList ringJoined(const QStringList& ringing, const QString& subject, bool* earlier)
{
    if (ringing.contains(subject))
        return ringing;
    const qsizetype keep = std::min<qsizetype>(ringing.size(), kRingSubjects - 1);
    if (keep < ringing.size())
        *earlier = true;
    // A fresh list: a copy appended to takes over the capacity of the one it came from and adds to it, so the
    // list of a ring taken over all day would still grow by a slot an alarm.
    QStringList joined;
    joined.reserve(keep + 1);
    for (qsizetype i = ringing.size() - keep; i < ringing.size(); ++i)
        joined << ringing.at(i);
    joined << subject;
    return joined;
}

QString ringName(const QStringList& subjects, bool earlier)
{
    QStringList once;
    if (earlier)
        once << QString(QChar(0x2026));
    for (const QString& subject : subjects) {
        if (!subject.isEmpty() && !once.contains(subject))
            once << subject;
    }
    return once.join(QStringLiteral(", "));
}

} // namespace kelvory
