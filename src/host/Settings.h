// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QString>

namespace kelvory {

/// The user's settings, read from $XDG_CONFIG_HOME/kelvory/kelvory.conf (default ~/.config/kelvory/kelvory.conf),
/// an INI file with a [General] section:
///   DownloadFolder=...   where downloads are saved (default: the XDG download folder, as `xdg-user-dir DOWNLOAD`)
///   HomePage=...         the address the main window's web button opens
///   Alerts=window|notification|both   where alerts show: Kelvory's own window (default), the desktop's
///                        notifications, or both
/// A [Sync] section in the same file is the calendar sync's (sync::Config).
class Settings
{
  public:
    enum class Alerts
    {
        Window,
        Notification,
        Both,
    };

    /// The Alerts text; an empty one is the window, and so is an unknown one (known is then false).
    static Alerts parseAlerts(const QString& text, bool* known = nullptr);

    static Settings load();
    /// The file the settings are read from.
    static QString filePath();

    QString downloadFolder;
    QString homePage;
    Alerts alerts = Alerts::Window;

    static bool inWindow(Alerts a) { return a != Alerts::Notification; }
    static bool asNotifications(Alerts a) { return a != Alerts::Window; }
};

} // namespace kelvory
