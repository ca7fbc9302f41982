// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "sync/SyncTimer.h"

#include "core/Trace.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <algorithm>

namespace kelvory::sync {

// Runs calendar syncs one at a time, each on a worker thread, and reports their outcome on the
// thread this object lives on. start() or the timer enters runNow(), whose worker fetches the
// password, calls runOnce() and queues the result to finished(). There the thread is freed,
// messages go out as signals and the timer is set for the next run. The worker shares only m_stop
// and the clock with this object; its other inputs are copies.
SyncTimer::SyncTimer(Config config, QString folder, const Clock& clock, QObject* parent)
    : QObject(parent), m_config(std::move(config)), m_folder(std::move(folder)), m_clock(clock)
{
    // Each finished() starts the timer again, so the period counts from the end of a run and not
    // from its start.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SyncTimer::runNow);
}

SyncTimer::~SyncTimer()
{
    // A run under way stops at its request, cut short, before the program goes.
    *m_stop = true;
    // The worker's function holds this object and the clock by address, so it must have ended
    // before the members go.
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void SyncTimer::start()
{
    if (!m_config.enabled())
        return;
    runNow();
}

int SyncTimer::pauseMs(int failures, int everyMinutes)
{
    // With everyMinutes 15 the cap is 900000 ms: one failure gives 30000, three give 120000, and
    // six would give 960000 but are cut to 900000. The result is never below 30 s, even for a
    // period of 0.
    const qint64 most = qint64(std::min(everyMinutes, 30)) * 60000;
    qint64 pause = 30000;
    for (int i = 1; i < failures && pause < most; ++i)
        pause *= 2;
    return int(std::min(pause, std::max(most, qint64(30000))));
}

void SyncTimer::runNow()
{
    // m_thread stays set until finished() has cleaned up, so two runs never overlap.
    if (m_thread)
        return;
    RunInput input;
    input.config = m_config;
    input.filePath = QDir(m_folder).filePath(QStringLiteral("qrd.mdb"));
    input.requestTimeoutMs = 20000;
    input.stop = m_stop;
    input.clock = &m_clock;
    const QString folder = m_folder;
    m_thread = QThread::create([this, input, folder]() mutable {
        RunResult result;
        const Password password = passwordFor(input.config.url, input.config.user);
        if (!password.found()) {
            result.error = password.problem;
        } else {
            input.password = password.secret;
            input.machine = machineId(folder);
            input.ownIds = ownMachineIds(folder);
            result = runOnce(input);
        }
        // The queued call hands the result to this object's own thread, where members and timer
        // may be touched.
        QMetaObject::invokeMethod(
            this, [this, result] { finished(result); }, Qt::QueuedConnection);
    });
    m_thread->start();
}

void SyncTimer::finished(const RunResult& result)
{
    // The result is queued just before the worker's function returns, so the thread may still be
    // ending; a running QThread must not be deleted.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    trace(result.ok ? "sync-done" : "sync-failed");
    for (const QString& text : result.notices) {
        emit logLine(QStringLiteral("ESyncConflict"), text);
        emit notice(text);
    }
    for (const QString& text : result.skipped) {
        const QString line = tr("Not brought in from the calendar: %1").arg(text);
        emit logLine(QStringLiteral("ESyncSkipped"), line);
        emit notice(line);
    }
    if (result.ok) {
        if (m_failures > 0 && !m_told.isEmpty())
            emit logLine(QStringLiteral("ESyncResumed"), tr("Calendar sync works again: %1").arg(result.summary()));
        m_failures = 0;
        m_told.clear();
        m_timer.start(m_config.everyMinutes * 60000);
    } else {
        ++m_failures;
        const QString text =
            tr("Calendar sync failed: %1. Alarms fire as before; the sync is tried again by itself.").arg(result.error);
        // Once one failure has been told, later ones stay silent, even with a different error,
        // until a success clears m_told.
        if (m_told.isEmpty()) {
            m_told = result.error;
            emit logLine(QStringLiteral("ESyncError"), text);
            emit notice(text);
        }
        m_timer.start(pauseMs(m_failures, m_config.everyMinutes));
    }
    emit runFinished(result.ok);
}

} // namespace kelvory::sync
