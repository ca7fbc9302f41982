// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QString>

#include <vector>

namespace kelvory {

class Connection;

/// Reads of the file outside the cursors, as it holds the rows now.
namespace EventReads {

/// The SOUNDPATH texts of the rows due at this date and minute text, in row order.
std::vector<QString> soundPathsDue(Connection& connection, const QString& date, const QString& minute);

} // namespace EventReads

} // namespace kelvory
