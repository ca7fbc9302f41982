// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <mutex>

namespace kelvory {

/// Where the time of day is read. Durations (timeouts, gaps between ticks) use the monotonic clocks instead.
class Clock
{
  public:
    virtual ~Clock() = default;
    /// The local date and time.
    virtual QDateTime now() const = 0;
    /// The same moment in milliseconds since the epoch; the system's answers without a look at the time zone.
    virtual qint64 msecsSinceEpoch() const { return now().toMSecsSinceEpoch(); }
    QDate today() const { return now().date(); }
    QTime time() const { return now().time(); }
};

/// The program's clock: the system's, or a test's while a ScopedClock lives. The composition root hands it to
/// what it makes; it lives as long as the program and may be read from any thread.
const Clock& programClock();

/// The one seam for tests: while it lives, the program's clock stands where the test puts it, for every reader
/// at once. Of several that live, the newest is read.
class ScopedClock final : public Clock
{
  public:
    /// Stands at the moment the program's clock read when it was made.
    ScopedClock();
    explicit ScopedClock(const QDateTime& at);
    ~ScopedClock() override;
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

    void set(const QDateTime& at);
    void advance(qint64 seconds);
    QDateTime now() const override;

  private:
    mutable std::mutex m_mutex; // the sync reads from its own thread
    QDateTime m_at;
};

} // namespace kelvory
