// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace kelvory {

/// How a second start asks the running copy to bring its main window forward: a local socket beside the
/// single-instance lock, in the same folder. It belongs to the same copy the lock does (one per session and
/// lock folder, where a fixed name on the session bus would be shared by every copy on that bus), and the
/// folder is the user's own. A connection that says nothing asks for the window; one that says "add" asks for
/// the wizard of a new event as well, and is answered "ok". Anything else is taken as the plain request.
class RaiseChannel : public QObject
{
    Q_OBJECT

  public:
    enum class Request
    {
        Raise,    ///< the main window comes forward
        AddEvent, ///< the main window comes forward and the wizard opens for a new event
    };

    explicit RaiseChannel(QObject* parent = nullptr);
    ~RaiseChannel() override;

    /// The socket's path beside the lock file.
    static QString pathBeside(const QString& lockPath);
    /// The running copy (the lock's holder) listens; a socket left by a copy that died is replaced.
    bool listen(const QString& path);
    /// The second start's request. Raise: false when no copy listens there (an older one, or none). AddEvent:
    /// false unless the copy answered that it opens the wizard (an older copy only raises its window).
    static bool request(const QString& path, Request what = Request::Raise, int timeoutMs = 1000);

  signals:
    void requested(kelvory::RaiseChannel::Request what);

  private:
    void close();

    int m_listenFd = -1;
    QSocketNotifier* m_notifier = nullptr;
    QString m_path; ///< the socket file this copy made, removed when it stops listening
    int m_folderFd = -1;
};

} // namespace kelvory
