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

/// The subjects a ring goes on for once an alarm with `subject` takes it over: each once, in the order they came.
/// Alarms that keep taking a ring over for hours would make the list endless: it keeps the newest
/// kRingSubjects, and sets `*earlier` when it leaves older ones out.
QStringList ringJoined(const QStringList& ringing, const QString& subject, bool* earlier);
inline constexpr int kRingSubjects = 8;

/// What the ring's sound stream names: the subjects of the events it rings for, each once; an ellipsis first
/// when earlier ones were left out.
QString ringName(const QStringList& subjects, bool earlier = false);

} // namespace kelvory
