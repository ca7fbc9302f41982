// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace kelvory {

/// Turns SIGTERM, SIGINT and SIGHUP (logout, systemctl poweroff, pkill, Ctrl+C) into a Qt signal on the
/// event loop, so the program ends in order instead of dying in the middle of its work. The handler only
/// writes the signal's number into a pipe; everything else happens on the user-interface thread.
/// One instance at a time; it restores the previous handlers when destroyed.
class QuitSignals : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(QuitSignals)

  public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

    /// Whether the handlers are in place (the pipe could be made).
    bool installed() const { return m_installed; }

  signals:
    /// One of the signals arrived; emitted from the event loop.
    void received(int signalNumber);

  private:
    void drain();

    int m_fds[2] = {-1, -1};
    bool m_installed = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace kelvory
