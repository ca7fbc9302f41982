// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "store/StoreOps.h"

#include "core/Trace.h"
#include "store/Connection.h"
#include "store/Cursor.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

namespace kelvory {

void RefreshCursors(Cursor& listCursor, Cursor& controllerCursor)
{
    // Traced before the reading, so the trace's time tells which writes of other programs the list has seen.
    trace("store-reread");
    listCursor.Close();
    controllerCursor.Close();
    listCursor.Open();
    controllerCursor.Open();
}

void ReconnectStore(Connection& connection, Cursor& listCursor, Cursor& controllerCursor)
{
    trace("store-reread");
    connection.setConnected(false);
    connection.setConnected(true);
    listCursor.Open();
    controllerCursor.Open();
}

QString storeWriteProblem(const Connection& connection)
{
    sqlite3* db = connection.handle();
    if (!db)
        return {};
    // The engine opens a file the process may not write read-only, without an error.
    if (sqlite3_db_readonly(db, "main") == 1)
        return QStringLiteral("the file is read-only");
    const QByteArray file = QFile::encodeName(connection.path());
    if (::access(file.constData(), W_OK) != 0)
        return QStringLiteral("the file cannot be written (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    // Every write makes a journal beside the file.
    const QByteArray folder = QFile::encodeName(QFileInfo(connection.path()).absolutePath());
    if (::access(folder.constData(), W_OK) != 0)
        return QStringLiteral("its folder cannot be written (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}

} // namespace kelvory
