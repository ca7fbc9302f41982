// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

#include <optional>

namespace kelvory {

/// Hands a path or an address to the desktop's opener.
class ShellOpen
{
  public:
    virtual ~ShellOpen() = default;

    /// True when the opener was started; the opener reports its own errors.
    virtual bool open(const QString& text) = 0;
};

/// Runs xdg-open. Not QDesktopServices: that needs a GUI application object, and on X11 it runs
/// xdg-open itself anyway.
class XdgShellOpen : public ShellOpen
{
  public:
    /// The opener inherits this process's environment.
    XdgShellOpen() = default;
    /// The opener runs with the given environment instead.
    explicit XdgShellOpen(QProcessEnvironment environment);

    /// Opens `text` resolved against the current folder.
    bool open(const QString& text) override;

    /// What a text means to the opener: an address with a scheme as it is; an existing file or folder
    /// (absolute, ~/..., or relative to workingDir) as a file URL; a host name with dots and an optional
    /// port and path as http://; anything else as a file URL relative to workingDir. Invalid when empty.
    static QUrl resolve(const QString& text, const QString& workingDir);

  private:
    std::optional<QProcessEnvironment> m_environment;
};

} // namespace kelvory
