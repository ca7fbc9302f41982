#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kelvory::test {

/// Runs op and returns "<class> | <message>" of the error it raised, or "" when it raised none.
QString raised(const std::function<void()>& op);

/// The lines of a marker file that a started program writes, once it appears (within ms), else nullopt.
std::optional<QStringList> waitForMarker(const QString& path, int ms = 5000);

} // namespace kelvory::test
