// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QString>
#include <QStringList>

namespace kelvory {

/// Prepares a working folder: creates it, an empty event file qrd.mdb (mode 0600) and the built-in
/// alarm.wav. Existing files are never overwritten. Returns 0 on success; every step is described in *report.
int initWorkingFolder(const QString& folder, QStringList* report);

} // namespace kelvory
