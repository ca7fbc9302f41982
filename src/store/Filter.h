// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace kelvory {

/// A parsed filter: every condition must hold. The one form understood is
///   (COLUMN='text') and (COLUMN='text') ...
/// with a quote inside a text written twice. An empty text is a filter that every row passes.
struct Filter
{
    struct Condition
    {
        int column;       ///< index into columnNames()
        QByteArray value; ///< UTF-8, compared byte for byte with the cell
    };
    std::vector<Condition> conditions;

    /// Whether the cells of a snapshot's slot meet every condition.
    template <typename Rows> bool holdsFor(const Rows& rows, int slot) const
    {
        for (const Condition& condition : conditions) {
            if (rows.slotCell(slot, condition.column) != QByteArrayView(condition.value))
                return false;
        }
        return true;
    }
    /// The text of the one form that parses back to these conditions.
    QString text() const;
    /// Parses text; on failure returns false and a reason in *error.
    static bool parse(const QString& text, Filter* out, QString* error);
};

} // namespace kelvory
