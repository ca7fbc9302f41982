// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "scheduler/Dispatcher.h"

#include <QString>

#include <deque>
#include <vector>

namespace kelvory {

class Connection;

/// The sound files of the rows due in these minutes, in the order the rows come, each once: SOUNDPATH, or the
/// default sound for an empty one. Read from the file as it is now; a failure to read gives none.
std::vector<QString> dueSoundFiles(Connection& connection, const std::deque<DueMinute>& minutes,
                                   const QString& defaultSoundFile);

} // namespace kelvory
