// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "store/EventRecord.h"

namespace kelvory {

// Maps column positions to names and back, and reads truth texts.
const std::array<QString, kColumnCount>& columnNames()
{
    // The order must follow the Column enum, because callers index by its values: COMPLETE is 8,
    // and names[8] is "COMPLETE".
    static const std::array<QString, kColumnCount> names = {
        QStringLiteral("SUBJECT"),  QStringLiteral("COMPLETIONDATE"), QStringLiteral("TIME"),
        QStringLiteral("EVENT"),    QStringLiteral("EVENTPATH"),      QStringLiteral("SOUNDPATH"),
        QStringLiteral("PRIORITY"), QStringLiteral("NOTES"),          QStringLiteral("COMPLETE"),
        QStringLiteral("DATE"),     QStringLiteral("RESOURCE"),       QStringLiteral("REPEAT"),
        QStringLiteral("ADVANCE"),
    };
    return names;
}

int columnIndex(const QString& name)
{
    const auto& names = columnNames();
    for (int i = 0; i < kColumnCount; ++i) {
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool readsTrue(const QString& text)
{
    if (text.isEmpty())
        return false;
    // Only the first character decides: "True" and "yes" read as true, while "1" and " true" with
    // its leading blank read as false.
    const QChar c = text.front();
    return c == u'T' || c == u't' || c == u'Y' || c == u'y';
}

} // namespace kelvory
