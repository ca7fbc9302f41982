// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "core/Clock.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace kelvory {

namespace {

/// The test clocks that live, the newest last; the newest is read.
std::mutex g_scopesMutex;
std::vector<const Clock*> g_scopes;
std::atomic<const Clock*> g_set{nullptr};

class ProgramClock final : public Clock
{
  public:
    QDateTime now() const override
    {
        const Clock* set = g_set.load();
        return set ? set->now() : QDateTime::currentDateTime();
    }
    qint64 msecsSinceEpoch() const override
    {
        const Clock* set = g_set.load();
        return set ? set->msecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
    }
};

} // namespace

const Clock& programClock()
{
    static const ProgramClock clock;
    return clock;
}

ScopedClock::ScopedClock() : ScopedClock(programClock().now()) {}

ScopedClock::ScopedClock(const QDateTime& at) : m_at(at)
{
    const std::lock_guard lock(g_scopesMutex);
    g_scopes.push_back(this);
    g_set.store(this);
}

ScopedClock::~ScopedClock()
{
    // Scopes held by shared pointers may end out of order: the newest that still lives is read.
    const std::lock_guard lock(g_scopesMutex);
    g_scopes.erase(std::find(g_scopes.begin(), g_scopes.end(), this));
    g_set.store(g_scopes.empty() ? nullptr : g_scopes.back());
}

void ScopedClock::set(const QDateTime& at)
{
    const std::lock_guard lock(m_mutex);
    m_at = at;
}

void ScopedClock::advance(qint64 seconds)
{
    const std::lock_guard lock(m_mutex);
    m_at = m_at.addSecs(seconds);
}

QDateTime ScopedClock::now() const
{
    const std::lock_guard lock(m_mutex);
    return m_at;
}

} // namespace kelvory
