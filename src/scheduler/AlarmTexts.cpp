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

QString ringName(const QStringList& subjects)
{
    QStringList once;
    for (const QString& subject : subjects) {
        if (!subject.isEmpty() && !once.contains(subject))
            once << subject;
    }
    return once.join(QStringLiteral(", "));
}

} // namespace kelvory
