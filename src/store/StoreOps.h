// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QString>

namespace kelvory {

class Connection;
class Cursor;

/// Reopens both cursors so each holds the rows now in the file: close list, close controller, open list,
/// open controller. A failing step leaves the later cursors closed; a pending row of
/// either cursor is dropped, as closing drops it.
void RefreshCursors(Cursor& listCursor, Cursor& controllerCursor);

/// Closes and reopens the connection, then opens the list cursor and the controller cursor.
void ReconnectStore(Connection& connection, Cursor& listCursor, Cursor& controllerCursor);

/// Why rows cannot be deleted from the connected file (a read-only file or folder), or an empty text.
QString storeWriteProblem(const Connection& connection);

} // namespace kelvory
