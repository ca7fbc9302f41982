// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "core/Clock.h"
#include "sync/SyncConfig.h"
#include "sync/SyncRun.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>

class QThread;

namespace kelvory::sync {

/// The running program's syncs: one at start and then every Config::everyMinutes, each in a thread of its own,
/// so no window and no alarm ever waits for the server. A failing server is retried after growing pauses
/// (30 s, 1, 2, 4 ... minutes, at most the period or 30 minutes); the trouble is told once, and so is the end of it.
class SyncTimer : public QObject
{
    Q_OBJECT

  public:
    /// folder: the working folder, whose qrd.mdb is synced; clock: what each run reads the time from.
    SyncTimer(Config config, QString folder, const Clock& clock, QObject* parent = nullptr);
    ~SyncTimer() override;

    /// The first sync now; nothing when the settings name no calendar.
    void start();
    /// The pause before the next try after that many failures in a row.
    static int pauseMs(int failures, int everyMinutes);

  signals:
    /// Something the user is told on screen, once.
    void notice(const QString& text);
    /// A line for the program's log.
    void logLine(const QString& className, const QString& text);
    void runFinished(bool ok);

  private:
    void runNow();
    void finished(const RunResult& result);

    Config m_config;
    QString m_folder;
    const Clock& m_clock;
    QTimer m_timer;
    QThread* m_thread = nullptr;
    std::shared_ptr<std::atomic_bool> m_stop = std::make_shared<std::atomic_bool>(false);
    int m_failures = 0;
    QString m_told; ///< the trouble told last, so the same one is not told again
};

} // namespace kelvory::sync
