// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <utility>
#include <vector>

namespace kelvory {

/// Ends the running processes of a program, named by its file name or by its full path.
class ProcessTable
{
  public:
    virtual ~ProcessTable() = default;

    /// Asks every process of the named program to end. True when the last attempt succeeded;
    /// false when nothing matched or the name is empty.
    virtual bool killMatching(const QString& name) = 0;
    /// After a grace: ends for good what killMatching asked to end and is still running (the very processes,
    /// not others that took their ids since). The ending described is unconditional.
    virtual void endThoseLeft() {}
};

/// Reads /proc and sends SIGTERM to the processes whose real user is the one running this program (also when
/// that user is root).
class LinuxProcessTable : public ProcessTable
{
  public:
    bool killMatching(const QString& name) override;
    void endThoseLeft() override;

    /// When the process started (/proc/PID/stat), which tells it from a later one of the same id; empty when
    /// it is gone.
    static QByteArray startTime(pid_t pid);

    /// Upper-cases the letters a-z only, whatever the locale.
    static QString asciiUpper(const QString& text);

    /// Whether a program text (an executable path or argv[0]) names the program `name`: its file name
    /// part or, for a name given as a path, the whole text, compared without ASCII case.
    static bool matches(const QString& programText, const QString& name);

    /// The texts a process is known by: the target of /proc/PID/exe (when readable) and argv[0]
    /// (when not empty). Empty for kernel threads, zombies and processes that are gone.
    static QStringList programTexts(pid_t pid);

  private:
    std::vector<std::pair<pid_t, QByteArray>> m_asked; ///< the processes sent SIGTERM, with their start times
};

} // namespace kelvory
