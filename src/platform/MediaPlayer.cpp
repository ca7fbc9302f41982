// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/MediaPlayer.h"

#include "core/Exceptions.h"
#include "core/Warnings.h"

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
    const QString path = QFileInfo(fileName).absoluteFilePath();
    // Its kind and first bytes: a file that is no sound stops the start-up. It is decoded when an alarm needs
    // it, so the program starts without the sound libraries.
    if (const QString problem = SoundOutput::fileProblem(path); !problem.isEmpty())
        throw EMCIDeviceError(QStringLiteral("Cannot open the sound file '%1': %2").arg(path, problem));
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

QString MediaPlayer::PlayAlarmSound(const QString& fileName, const Ring& ring)
{
    // The output checks the file: its kind, a file gone or changed since it was decoded, a sound that decodes.
    const QFileInfo info(fileName);
    const QString problem = m_output.play(info.absoluteFilePath(), ring);
    if (!problem.isEmpty()) {
        m_output.stop();
        m_fileName.clear();
        return problem;
    }
    m_fileName = info.absoluteFilePath();
    return {};
}

} // namespace kelvory
