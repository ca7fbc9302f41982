// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "platform/RegionalFormats.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace kelvory {

class Cursor;

/// The rows that can never fall due (their date or time texts are none the clock writes), each told once: a
/// script, another locale's tool or a sync can write them while the program runs, and the list's mark alone is
/// seen only by whoever looks.
class NeverDueNotes
{
  public:
    /// The visible rows of the cursor that can never fall due and were not told of before, each as a text that
    /// names the row and why. A date and time pair is checked once, so a look costs a lookup per row.
    QStringList newOnes(const Cursor& rows, const TimeFormats& formats, const QDate& today);

  private:
    QDate m_day;                       ///< the day the checks were made on (two-digit years read from it)
    QHash<QString, QString> m_checked; ///< date and time texts -> why they never fall due, empty when they do
    QSet<QString> m_told;              ///< the rows told of, by their subject, date and time
};

} // namespace kelvory
