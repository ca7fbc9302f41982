#include "scheduler/MediaPlayer.h"

#include "core/Exceptions.h"
#include "core/Warnings.h"

#include <QFile>
#include <QFileInfo>

namespace kelvory {

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent) {}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::reportMissingOutput()
{
    if (!hasOutputDevice())
        warn(QStringLiteral("no sound output device is available now; alarms are silent until one appears"));
}

bool MediaPlayer::hasOutputDevice()
{
    // The server's socket, not a connection: the start-up loads no sound library and starts no thread.
    return SoundOutput::serverReachable();
}

void MediaPlayer::Open(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString path = info.absoluteFilePath();
    if (!info.exists())
        throw EMCIDeviceError(QStringLiteral("Cannot open the sound file '%1': the file does not exist").arg(path));
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        throw EMCIDeviceError(QStringLiteral("Cannot open the sound file '%1': %2")
                                  .arg(path, info.isDir() ? "it is a folder" : file.errorString()));
    // Its kind from the first bytes: a file that is no sound stops the start-up. It is decoded when an alarm
    // needs it, so the program starts without the sound libraries.
    if (!looksLikeSound(file.read(12)))
        throw EMCIDeviceError(
            QStringLiteral("Cannot open the sound file '%1': it is no WAV, MP3, OGG or FLAC sound").arg(path));
    m_fileName = path;
}

bool MediaPlayer::looksLikeSound(const QByteArray& head)
{
    return SoundOutput::isSupportedKind(head);
}

void MediaPlayer::prepare(const std::vector<QString>& fileNames)
{
    m_output.prepare(fileNames);
}

void MediaPlayer::PlayAlarmSound(const QString& fileName)
{
    // The output checks the file: a kind other than the four, a file gone or changed since it was decoded.
    const QFileInfo info(fileName);
    if (!m_output.play(info.absoluteFilePath())) {
        m_output.stop();
        warn(QStringLiteral("cannot play %1: no readable WAV, MP3, OGG or FLAC sound").arg(fileName));
        m_fileName.clear();
        return;
    }
    m_fileName = info.absoluteFilePath();
}

} // namespace kelvory
