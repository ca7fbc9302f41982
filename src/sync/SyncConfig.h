// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QSettings;

namespace kelvory::sync {

/// The [Sync] section of the settings file:
///   Url=...          the calendar collection, a principal or the server's address (discovery finds the rest)
///   User=...         the login name
///   Every=5          minutes between syncs of the running program
///   Fingerprint=...  SHA-256 of a self-signed server's certificate (hex, colons allowed); empty: the system's
///                    certificate store decides
/// The password never stands here: see passwordFor().
struct Config
{
    QString url;
    QString user;
    int everyMinutes = 5;
    QByteArray fingerprint; ///< 32 bytes, or empty

    bool enabled() const { return !url.isEmpty(); }
    /// Reads the section; a malformed Fingerprint or Every is said in problem.
    static Config read(QSettings& file, QString* problem = nullptr);
    /// $XDG_CONFIG_HOME/kelvory/kelvory.conf, the file the program's settings are read from.
    static QString defaultFile();
};

/// The fingerprint text as 32 bytes; empty when it is none.
QByteArray parseFingerprint(const QString& text);

/// Where a password came from, or why there is none.
struct Password
{
    QString secret;
    QString source;  ///< "Secret Service" or the .netrc file
    QString problem; ///< empty when found
    bool found() const { return problem.isEmpty(); }
};

/// The password of user at url: from the Secret Service (attributes service=kelvory, url, user; or
/// service=kelvory, user), else from ~/.netrc ("machine HOST login USER password PASS"), which is refused
/// unless only its owner can read it (mode 0600). netrcPath empty: $NETRC, else ~/.netrc.
Password passwordFor(const QString& url, const QString& user, const QString& netrcPath = {});

/// The .netrc lookup alone.
Password fromNetrc(const QString& path, const QString& host, const QString& user);

/// The Secret Service lookup alone; empty problem and empty secret never both.
Password fromSecretService(const QString& url, const QString& user);

/// The id this machine stamps the events it sends with (information only: no action depends on it):
/// <folder>/sync-machine-id when present, else an application-specific hash of /etc/machine-id (which itself
/// never leaves the machine), else a generated id written into <folder>/sync-machine-id.
QString machineId(const QString& folder);
/// machineId() and the ids earlier versions stamped with (the raw /etc/machine-id).
QStringList ownMachineIds(const QString& folder);

} // namespace kelvory::sync
