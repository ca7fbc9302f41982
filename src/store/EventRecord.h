// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace kelvory {

/// The columns of the table QRD, in the order the program keeps them: the eleven every file has, then REPEAT,
/// which a file made before repeating events lacks until the first repeating event is saved, and ADVANCE, which
/// a file made before warnings lacks until the first warning is saved.
enum class Column
{
    SUBJECT,
    COMPLETIONDATE,
    TIME,
    EVENT,
    EVENTPATH,
    SOUNDPATH,
    PRIORITY,
    NOTES,
    COMPLETE,
    DATE,
    RESOURCE,
    REPEAT,  ///< "" (once), "daily", "weekdays", "weekly", "monthly", "yearly", or an RFC 5545 rule
    ADVANCE, ///< the warning before the event in minutes, as decimal text; empty or 0: none
};

inline constexpr int kColumnCount = 13;
/// The columns every file has; a file without REPEAT reads it as empty everywhere.
inline constexpr int kRequiredColumnCount = 11;
/// The columns of a file made before warnings: ADVANCE reads as empty everywhere.
inline constexpr int kRepeatColumnCount = 12;

/// Column names as they stand in the table.
const std::array<QString, kColumnCount>& columnNames();

/// The column of that name (case-insensitive, as the engine treats names), or -1.
int columnIndex(const QString& name);

/// COMPLETE read as a truth value: true when the text begins with T, t, Y or y.
bool readsTrue(const QString& text);

} // namespace kelvory
