// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "events/AlertEvent.h"

#include <QString>
#include <QStringList>

namespace kelvory {

/// Notes as a notification shows them: at most kNoteLines lines and kNoteChars characters, the cut marked by an
/// ellipsis; never a character pair split.
QString shortNotes(const QString& notes);
inline constexpr int kNoteLines = 4;
inline constexpr int kNoteChars = 280;

/// A notification's body for a due event: its alert message, then its notes, shortened.
QString notificationBody(const AlertEvent& event);

/// What the ring's sound stream names: the subjects of the events it rings for, each once.
QString ringName(const QStringList& subjects);

} // namespace kelvory
