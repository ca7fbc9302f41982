// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QByteArray>
#include <QString>

namespace kelvory::Autostart {

/// One argument of a desktop entry's Exec value, as freedesktop.org's desktop entry format quotes it: in double
/// quotes, with `"`, `` ` ``, `$` and `\` behind a backslash and `%` doubled, then the backslashes doubled again
/// for the value's own escapes. A launcher's split gives the argument back unchanged.
QString execArgument(const QString& argument);
/// The command that starts the program in folder: kelvory -C "folder".
QString execLine(const QString& folder);
/// Why folder cannot be named in a desktop entry (a control character, a name that is no text), or "".
QString unnameable(const QString& folder);

/// $XDG_CONFIG_HOME/autostart/app.kelvory.Kelvory.desktop (by default under ~/.config).
QString entryPath();
/// The package's autostart entry with the Exec that starts folder.
QByteArray entry(const QString& folder);

enum class State
{
    Absent,     ///< no entry there
    ThisFolder, ///< an entry that starts this folder at login
    Other,      ///< an entry for another folder or command, or one switched off (Hidden, disabled)
};
/// What stands at entryPath(). The file is only compared with the Exec this folder's entry holds, never run.
State state(const QString& folder);

/// Writes the entry whole, replacing whatever stood there; "" when done, else why not.
QString start(const QString& folder);
/// Removes the entry when it starts this folder and leaves any other; "" when done, else why not.
QString stop(const QString& folder);

} // namespace kelvory::Autostart
