// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QDateTime>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kelvory {

/// A sound file decoded as far as its first seconds, ready to be written to the output.
struct SoundClip
{
    QString path;
    qint64 size = 0;
    QDateTime modified;
    int rate = 0;
    int channels = 0;
    std::vector<qint16> head; ///< interleaved samples of the first frames
    bool complete = false;    ///< the head is the whole sound
};

/// How a sound plays: once, or over and over as a ring.
struct Ring
{
    int lastsMs = 0; ///< the sound repeats until this long after its start (and is cut off there); 0 plays it once
    int riseMs = 0;  ///< the volume rises from low to full over this long; 0 is full at once
    QString name;    ///< what the stream names (PulseAudio's media.name); empty is "alarm"
};

/// The PCM output: one PulseAudio playback stream, written by one thread of its own while a sound plays or is
/// about to. Nothing of it exists until a sound is prepared or played, and it is released again a while after
/// the last sound ended, so an idle program holds no sound server connection and no thread.
class SoundOutput
{
  public:
    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    /// Decodes the first seconds of each file and opens the output stream for the first, so a later play()
    /// starts at once. Files that cannot be read are passed over silently.
    void prepare(const std::vector<QString>& paths);
    /// Cuts off what plays and starts the file from its start. Returns why the file cannot be played (and
    /// gives silence) when it cannot be read or decoded, an empty text when it plays. The output opens now when
    /// it is not open yet; no output gives silence.
    QString play(const QString& path, const Ring& ring = {});
    /// Cuts off what plays.
    void stop();
    /// Whether a sound is to play or plays now.
    bool sounding() const;
    /// The gain of a ring that rises over riseMs, at atMs after its start: from kLowGain to 1, evenly in
    /// decibels, as the ear hears a rise as even.
    static double riseGain(qint64 atMs, int riseMs);
    static constexpr double kLowGain = 0.05;

    /// How long the output stays open after the last sound ended (or a prepared one was not played).
    void setReleaseDelay(int milliseconds);
    /// Whether the output stream or its thread exists now.
    bool active() const;
    /// How many sounds began to be written to the output (for tests).
    std::uint64_t started() const;

    /// Whether the first bytes of a file are those of a WAV, MP3, OGG or FLAC sound.
    static bool isSupportedKind(const QByteArray& head);
    /// Why a file cannot be a sound: it is no regular file one may read (a folder, a device or a pipe is
    /// refused by its kind before anything opens it), or its first bytes are none of the four kinds; empty when
    /// it may be one. Reads only those bytes and loads no sound library.
    static QString fileProblem(const QString& path);
    /// Decodes the start of a WAV, MP3, OGG or FLAC file; nullptr when it is none or does not decode, with the
    /// reason in problem when given.
    static std::shared_ptr<const SoundClip> decode(const QString& path, QString* problem = nullptr);
    /// Whether a playback stream can be opened on the sound server now (a short connection).
    static bool canOpenOutput();
    /// Whether a sound server's socket is there to connect to; cheap, and loads no sound library.
    static bool serverReachable();

  private:
    std::shared_ptr<const SoundClip> clipFor(const QString& path);
    void ensureWorker();
    void work();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_worker;
    bool m_workerEnded = true;
    bool m_quit = false;
    std::shared_ptr<const SoundClip> m_next;  ///< what the worker is to play next
    Ring m_nextRing;                          ///< how it plays
    bool m_writing = false;                   ///< the worker writes a sound now
    std::shared_ptr<const SoundClip> m_ready; ///< what the worker opens the stream for
    std::uint64_t m_generation = 0;           ///< counts play and stop requests
    std::uint64_t m_started = 0;
    int m_releaseDelayMs = 60000;
    std::map<QString, std::shared_ptr<const SoundClip>> m_clips; ///< decoded heads, kept until the release
};

} // namespace kelvory
