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
        throw EMCIDeviceError(
            QStringLiteral("Cannot open the sound file '%1': %2").arg(path, info.isDir() ? "it is a folder" : file.errorString()));
    // Its kind from the first bytes, then its start decoded: a sound that cannot be played stops the start-up.
    if (!looksLikeSound(file.read(12)) || !SoundOutput::decode(path))
        throw EMCIDeviceError(
            QStringLiteral("Cannot open the sound file '%1': it is no WAV, MP3, OGG or FLAC sound").arg(path));
    m_fileName = path;
}

bool MediaPlayer::looksLikeSound(const QByteArray& head)
{
    if (head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE")
        return true;
    if (head.startsWith("ID3") || head.startsWith("OggS") || head.startsWith("fLaC"))
        return true;
    // An MPEG audio frame begins with eleven set bits.
    return head.size() >= 2 && quint8(head[0]) == 0xFF && (quint8(head[1]) & 0xE0) == 0xE0;
}

bool MediaPlayer::isPlayable(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && looksLikeSound(file.read(12));
}

void MediaPlayer::prepare(const std::vector<QString>& fileNames)
{
    std::vector<QString> sounds;
    for (const QString& name : fileNames) {
        if (isPlayable(name))
            sounds.push_back(name);
    }
    m_output.prepare(sounds);
}

void MediaPlayer::PlayAlarmSound(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile() || !isPlayable(info.absoluteFilePath()) || !m_output.play(info.absoluteFilePath())) {
        m_output.stop();
        std::fprintf(stderr, "kelvory: cannot play %s: no readable WAV, MP3, OGG or FLAC sound\n",
                     qPrintable(fileName));
        m_fileName.clear();
        return;
    }
    m_fileName = info.absoluteFilePath();
}

} // namespace kelvory
