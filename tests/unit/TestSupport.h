// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kelvory::test {

/// Runs op and returns "<class> | <message>" of the error it raised, or "" when it raised none.
QString raised(const std::function<void()>& op);

/// The lines of a marker file that a started program writes, once it appears (within ms), else nullopt.
std::optional<QStringList> waitForMarker(const QString& path, int ms = 5000);

/// The process's local zone is `zone` (a TZ value such as "Europe/Berlin") while this lives; the zone before it
/// comes back afterwards, also when TZ was unset.
class ZoneScope
{
  public:
    explicit ZoneScope(const char* zone);
    ~ZoneScope();
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

  private:
    bool m_had;
    QByteArray m_previous;
};

} // namespace kelvory::test
