// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/Chime.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kelvory {

namespace {

struct Partial
{
    double ratio;     ///< frequency relative to the note
    double amplitude; ///< relative to the fundamental
    double decay;     ///< seconds to fall to 1/e
};

// Mostly harmonic partials with a faint inharmonic one: warm like a tubular chime, not a bare beep.
constexpr Partial kPartials[] = {
    {1.0, 1.0, 0.50}, {2.0, 0.32, 0.32}, {3.0, 0.12, 0.25}, {4.16, 0.06, 0.15}, {5.43, 0.03, 0.10},
};

void addBell(std::vector<double>& out, int sampleRate, double start, double frequency, double gain)
{
    const double attack = 0.006;
    const auto first = size_t(start * sampleRate);
    for (size_t i = first; i < out.size(); ++i) {
        const double t = double(i - first) / sampleRate;
        const double envelope = std::min(1.0, t / attack);
        double sample = 0;
        for (const Partial& p : kPartials)
            sample += p.amplitude * std::exp(-t / p.decay) * std::sin(2 * std::numbers::pi * frequency * p.ratio * t);
        out[i] += gain * envelope * sample;
    }
}

void put16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

} // namespace

QByteArray synthesiseChime(int sampleRate)
{
    const double seconds = 2.4;
    std::vector<double> samples(size_t(seconds * sampleRate), 0.0);
    addBell(samples, sampleRate, 0.00, 659.25, 1.0); // E5
    addBell(samples, sampleRate, 0.42, 523.25, 0.9); // C5
    addBell(samples, sampleRate, 0.84, 783.99, 0.6); // G5, softer

    double peak = 0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    const double scale = peak > 0 ? 0.7 * 32767 / peak : 0;
    // A short fade at the end avoids a click when the last tail is cut.
    const size_t fade = size_t(0.05 * sampleRate);

    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray wav;
    wav.reserve(int(44 + dataBytes));
    wav.append("RIFF", 4);
    put32(wav, 36 + dataBytes);
    wav.append("WAVEfmt ", 8);
    put32(wav, 16);
    put16(wav, 1); // PCM
    put16(wav, 1); // mono
    put32(wav, quint32(sampleRate));
    put32(wav, quint32(sampleRate) * 2);
    put16(wav, 2);
    put16(wav, 16);
    wav.append("data", 4);
    put32(wav, dataBytes);
    for (size_t i = 0; i < samples.size(); ++i) {
        double v = samples[i] * scale;
        const size_t left = samples.size() - i;
        if (left < fade)
            v *= double(left) / fade;
        put16(wav, quint16(qint16(std::lround(std::clamp(v, -32768.0, 32767.0)))));
    }
    return wav;
}

} // namespace kelvory
