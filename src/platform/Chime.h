#pragma once

#include <QByteArray>

namespace kelvory {

/// The built-in alarm: a two-note soft bell chime, about two seconds long, as a complete 16-bit mono WAV file.
QByteArray synthesiseChime(int sampleRate = 44100);

} // namespace kelvory
