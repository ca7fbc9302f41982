// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace kelvory {

/// Hands a path or an address to the desktop's opener.
class ShellOpen
{
  public:
    virtual ~ShellOpen() = default;

    /// Why the opener did not open it, called on this thread once it ended.
    using Failed = std::function<void(const QString& reason)>;

    /// True when the opener was started; when it ends without opening, failed is called with why.
    virtual bool open(const QString& text, Failed failed = {}) = 0;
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

    /// Opens `text` resolved against the current folder. The opener runs on after this program ends.
    bool open(const QString& text, Failed failed = {}) override;

    /// What an exit status of xdg-open means, empty for success.
    static QString exitReason(int status);

    /// What a text means to the opener: an address with a scheme as it is; an existing file or folder
    /// (absolute, ~/..., or relative to workingDir) as a file URL; a host name with dots and an optional
    /// port and path as http://; anything else as a file URL relative to workingDir. Invalid when empty.
    static QUrl resolve(const QString& text, const QString& workingDir);

  private:
    std::optional<QProcessEnvironment> m_environment;
};

} // namespace kelvory
