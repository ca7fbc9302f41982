// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "BenchTables.h"

#include <QDate>
#include <QFile>
#include <QTime>

#include <sqlite3.h>

namespace kelvory::bench {

// Writes through its own SQLite handle, with one prepared INSERT that is rebound for each row. It
// creates no table, so QRD must exist already, and a second call adds to the rows of the first.
void fillTable(const QString& dbPath, int rows, const char* dueDate, const char* dueTime)
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(dbPath).constData(), &db);
    // One transaction holds the whole batch; otherwise each INSERT would commit on its own, which
    // is far slower.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT, EVENTPATH, SOUNDPATH, PRIORITY, NOTES, "
                       "COMPLETE) VALUES (?, ?, ?, 'Run Program', '/usr/bin/true', '', '2', ?, ?)",
                       -1, &stmt, nullptr);
    const bool due = dueDate && dueTime;
    for (int i = 0; i < rows; ++i) {
        const QByteArray subject = (due ? "Due " : "Meeting ") + QByteArray::number(i);
        // Row 364 gets 31.12.2027 and row 365 starts again at 01.01.2027; the times wrap after
        // 1,440 rows, so row 1441 has 00:01.
        const QByteArray date =
            due ? QByteArray(dueDate) : QDate(2027, 1, 1).addDays(i % 365).toString("dd.MM.yyyy").toUtf8();
        const QByteArray time =
            due ? QByteArray(dueTime) : QTime(0, 0).addSecs(60 * (i % 1440)).toString("HH:mm").toUtf8();
        const QByteArray notes = "Bring the slides and the figures for quarter " + QByteArray::number(i % 4);
        // SQLite copies these texts, since the byte arrays end with each pass while the bindings
        // outlive the reset.
        sqlite3_bind_text(stmt, 1, subject.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 3, time.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 4, notes.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 5, i % 7 ? "" : "TRUE", -1, SQLITE_STATIC);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

OpenStore::OpenStore()
{
    // Both cursors use this connection, so it goes up before they open.
    connection.setConnected(true);
    list.Open();
    controller.Open();
}

} // namespace kelvory::bench
