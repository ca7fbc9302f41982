// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace kelvory {

/// How a second start asks the running copy to bring its main window forward: a local socket beside the
/// single-instance lock, in the same folder. It belongs to the same copy the lock does (one per session and
/// lock folder, where a fixed name on the session bus would be shared by every copy on that bus), and the
/// folder is the user's own. A connection is the whole request; nothing is read from it.
class RaiseChannel : public QObject
{
    Q_OBJECT

  public:
    explicit RaiseChannel(QObject* parent = nullptr);
    ~RaiseChannel() override;

    /// The socket's path beside the lock file.
    static QString pathBeside(const QString& lockPath);
    /// The running copy (the lock's holder) listens; a socket left by a copy that died is replaced.
    bool listen(const QString& path);
    /// The second start's request; false when no copy listens there (an older one, or none).
    static bool request(const QString& path, int timeoutMs = 1000);

  signals:
    void raiseRequested();

  private:
    QLocalServer* m_server = nullptr;
    int m_folderFd = -1;
};

} // namespace kelvory
