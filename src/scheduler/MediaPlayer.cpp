#include "scheduler/MediaPlayer.h"

#include "core/Exceptions.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace kelvory {

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent) {}

MediaPlayer::~MediaPlayer()
{
    if (m_check.joinable())
        m_check.join();
}

void MediaPlayer::reportMissingOutput()
{
    if (m_check.joinable())
        return;
    m_check = std::thread([] {
        if (!hasOutputDevice())
            std::fprintf(stderr, "kelvory: no sound output device is available now; alarms are silent until one "
                                 "appears\n");
    });
}

bool MediaPlayer::hasOutputDevice()
{
    return SoundOutput::canOpenOutput();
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
    // Its kind from the first bytes, then its start decoded: a sound that cannot be played stops the start-up.
    if (!looksLikeSound(file.read(12)) || !SoundOutput::decode(path))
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
        std::fprintf(stderr, "kelvory: cannot play %s: no readable WAV, MP3, OGG or FLAC sound\n",
                     qPrintable(fileName));
        m_fileName.clear();
        return;
    }
    m_fileName = info.absoluteFilePath();
}

} // namespace kelvory
