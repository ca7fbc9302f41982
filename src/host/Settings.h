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
///   RingMinutes=N        how long an alarm's sound repeats until the user answers the alert (default 1; 0 plays
///                        it once)
///   RingRise=S           seconds over which a ring rises from a low volume to full (default 0: full at once)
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

    /// A whole number of minutes or seconds from 0 to most; an empty text is fallback, and so is any other
    /// (known is then false).
    static int parseCount(const QString& text, int fallback, int most, bool* known = nullptr);

    static constexpr int kRingMinutes = 1;
    static constexpr int kMostRingMinutes = 60;
    static constexpr int kMostRingRise = 600;

    static Settings load();
    /// The file the settings are read from.
    static QString filePath();

    QString downloadFolder;
    QString homePage;
    Alerts alerts = Alerts::Window;
    int ringMinutes = kRingMinutes;
    int ringRiseSeconds = 0;

    static bool inWindow(Alerts a) { return a != Alerts::Notification; }
    static bool asNotifications(Alerts a) { return a != Alerts::Window; }
};

} // namespace kelvory
