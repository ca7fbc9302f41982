// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QByteArray>

namespace kelvory {

/// The built-in alarm: a two-note soft bell chime, about two seconds long, as a complete 16-bit mono WAV file.
QByteArray synthesiseChime(int sampleRate = 44100);

} // namespace kelvory
