// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "events/DueTexts.h"
#include "events/Recurrence.h"
#include "platform/RegionalFormats.h"
#include "store/EventRecord.h"
#include "store/Snapshot.h"

#include <QDate>

namespace kelvory {

/// A row as the file holds it beside what its texts mean, read once: the texts travel on unchanged (the file
/// and its peers keep them as written) while the due day and minute and the repetition are asked of the value.
struct StoredEvent
{
    qint64 rowid = -1;
    RowTexts texts{};
    DueTexts due;              ///< the due day and minute, or why the row never falls due
    Recurrence::Series series; ///< once for a row without REPEAT or one whose REPEAT does not read
    bool repeats = false;      ///< REPEAT names a series

    static StoredEvent read(qint64 rowid, const RowTexts& texts, const TimeFormats& formats, const QDate& today)
    {
        StoredEvent e;
        e.rowid = rowid;
        e.texts = texts;
        e.due = DueTexts::check(texts[int(Column::COMPLETIONDATE)], texts[int(Column::TIME)], formats, today);
        e.repeats = Recurrence::repeats(texts[int(Column::REPEAT)]);
        e.series = Recurrence::parse(texts[int(Column::REPEAT)]).value_or(Recurrence::Series{});
        return e;
    }
    const QString& text(Column column) const { return texts[int(column)]; }
};

} // namespace kelvory
