#pragma once

#include <QObject>
#include <QString>

class QAudioOutput;
class QMediaPlayer;

namespace kelvory {

/// The controller's sound device: holds at most one open sound file and plays it.
class MediaPlayer : public QObject
{
    Q_OBJECT

public:
    explicit MediaPlayer(QObject* parent = nullptr);
    ~MediaPlayer() override;

    /// Opens a sound file as the media source. A file that is missing or cannot be read raises
    /// EMCIDeviceError; the decoding itself happens when it plays.
    void Open(const QString& fileName);
    /// Stops what plays, opens the file and plays it from its start; returns at once. A later call cuts off
    /// the earlier sound. A file that cannot be opened or played gives silence and no error.
    void PlayAlarmSound(const QString& fileName);

    /// The absolute path of the open file, empty when none is open.
    const QString& fileName() const { return m_fileName; }
    /// Whether the first bytes of a file are those of a WAV, MP3, OGG or FLAC sound.
    static bool looksLikeSound(const QByteArray& head);
    /// Whether the system offers a sound output at all.
    static bool hasOutputDevice();

    QMediaPlayer* player() const { return m_player; }

private:
    QMediaPlayer* m_player;
    QAudioOutput* m_output;
    QString m_fileName;
};

} // namespace kelvory
