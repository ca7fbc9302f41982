// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "store/Connection.h"
#include "store/Cursor.h"

#include <QString>

namespace kelvory::bench {

/// Appends rows shaped like real events to qrd.mdb: spread over a year and the minutes of a day, or, with
/// dueDate and dueTime, all due in that one minute. Every seventh row is refused.
void fillTable(const QString& dbPath, int rows, const char* dueDate = nullptr, const char* dueTime = nullptr);

/// The connection to qrd.mdb of the working directory and both cursors, open, as the program holds them.
struct OpenStore
{
    OpenStore();
    Connection connection;
    Cursor list{connection};
    Cursor controller{connection};
};

} // namespace kelvory::bench
