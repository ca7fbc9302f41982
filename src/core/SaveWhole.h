// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace kelvory {

/// Whether everything written to a save file reached the file: its buffer flushed without an error. Qt 6.4's
/// QSaveFile takes every write and commits even after the flush failed (a full disk), which would put an empty
/// or cut file in the place of the earlier one; check this before commit().
bool reachedFile(QSaveFile& file);

/// Writes data to path through a file beside it, renamed into place only when all of it reached the file.
/// Empty when done; else why not, and the earlier file at path stays as it was.
QString saveWhole(const QString& path, const QByteArray& data);

} // namespace kelvory
