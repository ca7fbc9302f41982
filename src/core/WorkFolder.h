// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QDir>
#include <QStandardPaths>
#include <QString>

namespace kelvory {

/// The user's settings file, one for every working folder: $XDG_CONFIG_HOME/kelvory/kelvory.conf.
inline QString settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kelvory/kelvory.conf");
}

/// The folder the program works in, and the files it keeps there: the events, the alarm sound and the
/// windows' places. Made once at start; the process also changes into it, because the programs events start
/// and the relative paths events name mean this folder.
class WorkFolder
{
  public:
    explicit WorkFolder(const QString& path) : m_path(QDir(path).absolutePath()) {}
    /// The process's working directory.
    static WorkFolder current() { return WorkFolder(QDir::currentPath()); }

    const QString& path() const { return m_path; }
    QString eventFile() const { return file(QStringLiteral("qrd.mdb")); }
    QString alarmSound() const { return file(QStringLiteral("alarm.wav")); }
    /// The LC_TIME locale whose texts the running program compares rows with, for other writers to follow.
    QString clockFormatsFile() const { return file(QStringLiteral("clock-formats")); }
    QString placementFile() const { return file(QStringLiteral("FORM.INI")); }

  private:
    QString file(const QString& name) const { return QDir(m_path).filePath(name); }

    QString m_path;
};

} // namespace kelvory
