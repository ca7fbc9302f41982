// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "events/NeverDue.h"

#include "events/DueTexts.h"
#include "store/Cursor.h"
#include "store/EventRecord.h"

#include <QCoreApplication>

namespace kelvory {

// Collects a note for each visible row whose date or time text can never fall due. Check results
// last for one day, while the told rows are remembered across days. A second call on the same day
// with unchanged rows therefore returns an empty list.
QStringList NeverDueNotes::newOnes(const Cursor& rows, const TimeFormats& formats, const QDate& today)
{
    QStringList out;
    if (today != m_day) {
        m_day = today;
        m_checked.clear();
    }
    for (int row = 0; row < rows.visibleCount(); ++row) {
        const QString date = rows.visibleText(row, int(Column::COMPLETIONDATE));
        const QString time = rows.visibleText(row, int(Column::TIME));
        // The separator keeps pairs apart that would otherwise join to the same text, as "1" with
        // "23" and "12" with "3" would.
        const QString key = date + u'\x1f' + time;
        auto checked = m_checked.find(key);
        if (checked == m_checked.end())
            checked = m_checked.insert(key, DueTexts::check(date, time, formats, today).problem);
        if (checked->isEmpty())
            continue;
        const QString subject = rows.visibleText(row, int(Column::SUBJECT));
        if (m_told.contains(subject + u'\x1f' + key))
            continue;
        m_told.insert(subject + u'\x1f' + key);
        out << QCoreApplication::translate("NeverDueNotes", "\"%1\" (%2 %3): %4").arg(subject, date, time, *checked);
    }
    return out;
}

} // namespace kelvory
