// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "store/EventRecord.h"
#include "store/Snapshot.h"

#include <QString>

#include <array>

namespace kelvory {

/// A warning lies at most four weeks before its event.
inline constexpr int kMaxAdvance = 28 * 24 * 60;

/// An ADVANCE text read: whole minutes from 1 to kMaxAdvance, blanks around it allowed; 0 for anything else.
inline int advanceMinutes(const QString& text)
{
    bool ok = false;
    const int minutes = text.trimmed().toInt(&ok);
    return ok && minutes > 0 && minutes <= kMaxAdvance ? minutes : 0;
}

/// An event as the user enters it: its texts, the row it edits (none for a new event) and that row's texts as
/// they were read when the edit began. Only the columns set since then are written when it is saved.
struct EventDraft
{
    qint64 rowid = -1; ///< the edited row, -1 for a new event
    RowTexts asRead{};
    RowTexts texts{};
    std::array<bool, kColumnCount> changed{};

    static EventDraft forNew() { return {}; }
    static EventDraft forRow(qint64 rowid, const RowTexts& row) { return {rowid, row, row, {}}; }
    /// A new event of these texts, every column set; an empty REPEAT or ADVANCE is left out, so a file made
    /// before the column keeps its shape for the programs that read it.
    static EventDraft fromTexts(const RowTexts& texts)
    {
        EventDraft draft;
        for (int c = 0; c < kColumnCount; ++c) {
            if (c < kRequiredColumnCount || !texts[c].isEmpty())
                draft.set(Column(c), texts[c]);
        }
        return draft;
    }

    /// The warning before the event, in minutes; 0 for none (empty, 0, or a text that is no whole number of
    /// minutes from 1 to kMaxAdvance).
    int advance() const { return advanceMinutes(text(Column::ADVANCE)); }
    /// Sets the warning; 0 clears it (an empty text, as a file without the column reads).
    void setAdvance(int minutes) { set(Column::ADVANCE, minutes > 0 ? QString::number(minutes) : QString()); }

    bool isNew() const { return rowid < 0; }
    const QString& text(Column column) const { return texts[int(column)]; }
    /// Sets a column's text and marks it changed, also when the text is the one it had.
    void set(Column column, const QString& text)
    {
        texts[int(column)] = text;
        changed[int(column)] = true;
    }
    bool isChanged(Column column) const { return changed[int(column)]; }
    bool anyChanged() const
    {
        for (bool c : changed) {
            if (c)
                return true;
        }
        return false;
    }
};

} // namespace kelvory
