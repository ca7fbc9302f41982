// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "store/EventReads.h"

#include "store/Connection.h"
#include "store/Sql.h"

namespace kelvory::EventReads {

// Queries the file directly for the sound texts of rows matching both given texts, so no cursor
// snapshot or filter affects the result.
std::vector<QString> soundPathsDue(Connection& connection, const QString& date, const QString& minute)
{
    std::vector<QString> out;
    // Both comparisons are exact text matches: a stored 9:05 does not match 09:05. A NULL
    // SOUNDPATH still adds an entry, an empty one.
    sql::Statement statement(connection.requireHandle(),
                             "SELECT COALESCE(CAST(SOUNDPATH AS TEXT),'') FROM QRD "
                             "WHERE CAST(COMPLETIONDATE AS TEXT) = ? AND CAST(TIME AS TEXT) = ? ORDER BY rowid");
    statement.bind(1, date);
    statement.bind(2, minute);
    while (statement.step())
        out.push_back(statement.text(0));
    return out;
}

} // namespace kelvory::EventReads
