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
    QString play(const QString& path);
    /// Cuts off what plays.
    void stop();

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
    std::shared_ptr<const SoundClip> m_ready; ///< what the worker opens the stream for
    std::uint64_t m_generation = 0;           ///< counts play and stop requests
    std::uint64_t m_started = 0;
    int m_releaseDelayMs = 60000;
    std::map<QString, std::shared_ptr<const SoundClip>> m_clips; ///< decoded heads, kept until the release
};

} // namespace kelvory
