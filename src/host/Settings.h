#pragma once

#include "sync/SyncConfig.h"

#include <QString>

namespace kelvory {

/// The user's settings, read from $XDG_CONFIG_HOME/kelvory/kelvory.conf (default ~/.config/kelvory/kelvory.conf),
/// an INI file with a [General] section:
///   DownloadFolder=...   where downloads are saved (default: the XDG download folder, as `xdg-user-dir DOWNLOAD`)
///   HomePage=...         the address the main window's web button opens
/// and a [Sync] section for the calendar sync (sync::Config).
class Settings
{
  public:
    static Settings load();
    /// The file the settings are read from.
    static QString filePath();

    QString downloadFolder;
    QString homePage;
    sync::Config sync;
    QString syncProblem; ///< a [Sync] value that does not read
};

} // namespace kelvory
