// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kelvory {

/// Starts the program of an event's command line.
class ProgramStart
{
  public:
    virtual ~ProgramStart() = default;

    /// True when a process was started.
    virtual bool start(const QString& commandLine) = 0;
};

/// Splits the command line by shell word rules and starts the program detached, never through a shell.
class LinuxProgramStart : public ProgramStart
{
  public:
    /// What a command line starts: the program's absolute path, its arguments and its working folder.
    struct Invocation
    {
        QString program;
        QStringList arguments;
        QString workingDirectory;
    };

    bool start(const QString& commandLine) override;

    /// POSIX shell word splitting without any expansion: blanks separate words, quotes and backslashes
    /// work as in sh, and operators such as ; | && > are ordinary characters. Nothing for an unterminated
    /// quote; an empty list for a text of blanks only.
    static std::optional<QStringList> splitCommandLine(const QString& commandLine);

    /// Finds the program of a command line; nothing when the text does not split or names no executable
    /// file. A bare name is looked up in PATH, a relative path is taken from the current folder, and the
    /// program works in the current folder (this program's working folder) either way.
    static std::optional<Invocation> resolve(const QString& commandLine);
};

} // namespace kelvory
