// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "TestSupport.h"

#include "core/Exceptions.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QtGlobal>

#include <ctime>

namespace kelvory::test {

// Gives tests plain values to compare where the code under test throws, starts programs or depends
// on the zone. Errors become text, a marker file is polled every 20 ms and becomes lines, and TZ
// changes for one scope only.
QString raised(const std::function<void()>& op)
{
    try {
        op();
    } catch (const Exception& e) {
        return QString::fromLatin1(e.className()) + QStringLiteral(" | ") + e.message();
    }
    return {};
}

std::optional<QStringList> waitForMarker(const QString& path, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!QFile::exists(path)) {
        if (deadline.hasExpired())
            return std::nullopt;
        QThread::msleep(20);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // A file ending in a newline splits into one empty entry too many: "a\nb\n" gives a, b and "".
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

ZoneScope::ZoneScope(const char* zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_previous(qgetenv("TZ"))
{
    qputenv("TZ", zone);
    tzset();
}

ZoneScope::~ZoneScope()
{
    // An unset TZ and an empty one differ, so the flag decides between restoring and removing.
    if (m_had)
        qputenv("TZ", m_previous);
    else
        qunsetenv("TZ");
    tzset();
}

} // namespace kelvory::test
