// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "scheduler/AlarmTexts.h"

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
    QStringList joined = ringing;
    joined << subject;
    if (joined.size() > kRingSubjects) {
        joined.remove(0, joined.size() - kRingSubjects);
        *earlier = true;
    }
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
