// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QObject>
#include <QStringList>

#include <deque>

namespace kelvory {

/// The in-memory log of errors that escaped handlers: the line "Memo1", then two lines per error. It keeps the
/// first line and the newest entries, and copies every entry to standard error.
class ExceptionLog : public QObject
{
    Q_OBJECT

  public:
    static constexpr int kDefaultMaxEntries = 1000;

    explicit ExceptionLog(QObject* parent = nullptr);

    /// Adds "Hata : <className>" and "Açıklama : <message>".
    void add(const QString& className, const QString& message);
    QStringList lines() const;
    int lineCount() const { return int(m_lines.size()); }
    void setMaxEntries(int entries) { m_maxEntries = entries; }
    /// Copying to standard error can be switched off for tests that log on purpose.
    void setEchoToStderr(bool on) { m_echo = on; }

  signals:
    void added(const QString& className, const QString& message);

  private:
    std::deque<QString> m_lines;
    int m_maxEntries = kDefaultMaxEntries;
    bool m_echo = true;
};

} // namespace kelvory
