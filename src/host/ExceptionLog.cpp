// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "host/ExceptionLog.h"

#include "core/Warnings.h"

namespace kelvory {

// Keeps a bounded list of text lines, a fixed first line and then a pair for each error, which
// add() also echoes and signals.
ExceptionLog::ExceptionLog(QObject* parent) : QObject(parent)
{
    m_lines.push_back(QStringLiteral("Memo1"));
}

void ExceptionLog::add(const QString& className, const QString& message)
{
    m_lines.push_back(QStringLiteral("Hata : ") + className);
    m_lines.push_back(QStringLiteral("Açıklama : ") + message);
    while (int(m_lines.size()) > 1 + 2 * m_maxEntries) {
        // Index 0 stays and the oldest pair goes: with a limit of 2, a third entry makes 7 lines
        // and this leaves 5.
        m_lines.erase(m_lines.begin() + 1, m_lines.begin() + 3);
    }
    if (m_echo)
        warn(className + QStringLiteral(": ") + message);
    emit added(className, message);
}

QStringList ExceptionLog::lines() const
{
    return QStringList(m_lines.begin(), m_lines.end());
}

} // namespace kelvory
