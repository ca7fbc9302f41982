// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "platform/SoundOutput.h"

#include <QObject>
#include <QString>

#include <vector>

namespace kelvory {

/// The controller's sound device: holds at most one open sound file and plays it. Playback machinery (the
/// sound server connection, the output thread) exists only around the sounds: prepared ahead of a minute's
/// alarms or made at the first play, and released a while after the last sound.
///
/// Not QMediaPlayer: under Qt 6.4's GStreamer backend a source set early prerolls to PAUSED, the audio sink's
/// clock starts running then, and at play() the samples of all the time spent paused count as late and are
/// dropped, so an alarm opened minutes ahead is never heard.
class MediaPlayer : public QObject
{
    Q_OBJECT

  public:
    explicit MediaPlayer(QObject* parent = nullptr);
    ~MediaPlayer() override;

    /// Opens a sound file: it must be a regular file that begins as a WAV, MP3, OGG or FLAC sound, else
    /// EMCIDeviceError with the reason. Nothing is played and no output is opened.
    void Open(const QString& fileName);
    /// Stops what plays, opens the file and plays it from its start; returns at once. A later call cuts off
    /// the earlier sound. A file that cannot be opened or played gives silence and returns why; an empty text
    /// when it plays.
    QString PlayAlarmSound(const QString& fileName, const Ring& ring = {});
    /// Cuts off what plays (a ring the user answered).
    void stop() { m_output.stop(); }
    /// Whether a sound is to play or plays now.
    bool sounding() const { return m_output.sounding(); }
    /// Decodes the start of these files and opens the output, so that their PlayAlarmSound starts at once.
    void prepare(const std::vector<QString>& fileNames);

    /// The absolute path of the open file, empty when none is open.
    const QString& fileName() const { return m_fileName; }
    /// Whether the first bytes of a file are those of a WAV, MP3, OGG or FLAC sound.
    static bool looksLikeSound(const QByteArray& head);
    /// Whether a sound server is there to take a playback stream.
    static bool hasOutputDevice();
    /// Says on standard error when there is no sound server now; alarms stay silent until one appears.
    void reportMissingOutput();

    /// How long the output stays open after the last sound (tests shorten it).
    void setReleaseDelay(int milliseconds) { m_output.setReleaseDelay(milliseconds); }
    /// Whether the output (its stream or thread) exists now.
    bool outputActive() const { return m_output.active(); }

  private:
    SoundOutput m_output;
    QString m_fileName;
};

} // namespace kelvory
