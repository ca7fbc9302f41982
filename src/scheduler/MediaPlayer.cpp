#include "scheduler/MediaPlayer.h"

#include "core/Exceptions.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include <cstdio>

namespace kelvory {

MediaPlayer::MediaPlayer(QObject* parent)
    : QObject(parent), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
        std::fprintf(stderr, "kelvory: sound %s: %s\n", qPrintable(m_fileName), qPrintable(text));
    });
    // A sound server that starts after the program brings its device later; follow the default output.
    connect(new QMediaDevices(this), &QMediaDevices::audioOutputsChanged, this,
            [this] { m_output->setDevice(QMediaDevices::defaultAudioOutput()); });
}

MediaPlayer::~MediaPlayer() = default;

bool MediaPlayer::hasOutputDevice()
{
    return !QMediaDevices::audioOutputs().isEmpty();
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
    // The decoding happens when it plays; its kind is known from the first bytes already.
    if (!looksLikeSound(file.read(12)))
        throw EMCIDeviceError(
            QStringLiteral("Cannot open the sound file '%1': it is no WAV, MP3, OGG or FLAC sound").arg(path));
    file.close();
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(path));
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

void MediaPlayer::PlayAlarmSound(const QString& fileName)
{
    m_player->stop();
    const QFileInfo info(fileName);
    if (!info.isFile() || !info.isReadable()) {
        std::fprintf(stderr, "kelvory: cannot play %s: no such readable file\n", qPrintable(fileName));
        m_player->setSource(QUrl());
        m_fileName.clear();
        return;
    }
    // Close and open again, as a reused pipeline may stay silent after stop(); a fresh source plays from its start.
    m_player->setSource(QUrl());
    m_player->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    m_player->play();
    m_fileName = info.absoluteFilePath();
}

} // namespace kelvory
