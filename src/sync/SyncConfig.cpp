// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "sync/SyncConfig.h"

#include "core/SaveWhole.h"
#include "core/WorkFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

#include <sys/stat.h>
#include <unistd.h>

namespace kelvory::sync {

// Turns the Sync section of the settings into a Config, looks up the password for an account and
// gives the machine an id for the events it sends. The password is sought in the Secret Service
// first and then in a netrc file; a failed lookup leaves its reason in problem, so the final
// result can explain both. The id comes from a stored file, a keyed hash or a fresh UUID, in that
// order. Nothing is cached here: a later call consults its sources again.
QString Config::defaultFile()
{
    return settingsFile();
}

QByteArray parseFingerprint(const QString& text)
{
    QString hex = text;
    hex.remove(u':').remove(u' ');
    const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    // fromHex() skips characters that are no hex digits and pads an odd count, so the size alone
    // proves little: 63 digits also give 32 bytes. Comparing the bytes, written as hex again, with
    // the text refuses such input, while 32 colon-separated pairs pass in upper or lower case.
    return bytes.size() == 32 && bytes.toHex() == hex.toLower().toLatin1() ? bytes : QByteArray();
}

Config Config::read(QSettings& file, QString* problem)
{
    Config c;
    file.beginGroup(QStringLiteral("Sync"));
    c.url = file.value(QStringLiteral("Url")).toString().trimmed();
    c.user = file.value(QStringLiteral("User")).toString();
    bool ok = true;
    // A missing key yields 5 without a problem; 0, -3 or "abc" leaves everyMinutes at its default
    // of 5 and is reported.
    const int every = file.value(QStringLiteral("Every"), 5).toInt(&ok);
    if (ok && every >= 1)
        c.everyMinutes = every;
    else if (problem)
        *problem = QStringLiteral("Every=%1 is no number of minutes; syncing every 5")
                       .arg(file.value(QStringLiteral("Every")).toString());
    const QString pin = file.value(QStringLiteral("Fingerprint")).toString().trimmed();
    if (!pin.isEmpty()) {
        c.fingerprint = parseFingerprint(pin);
        if (c.fingerprint.isEmpty() && problem)
            *problem = QStringLiteral("Fingerprint=%1 is no SHA-256 fingerprint").arg(pin);
    }
    file.endGroup();
    return c;
}

Password fromNetrc(const QString& path, const QString& host, const QString& user)
{
    Password out;
    out.source = path;
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        out.problem = QStringLiteral("no %1").arg(path);
        return out;
    }
    // Anyone else who can read the file can read the password: such a file is not used at all.
    if ((st.st_mode & 077) != 0 || st.st_uid != ::getuid()) {
        // The mode is printed in base 8, as chmod takes it: 0644 shows as 644.
        out.problem =
            QStringLiteral("%1 is readable by others (mode %2); chmod 600 it").arg(path).arg(st.st_mode & 0777, 3, 8);
        return out;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.problem = QStringLiteral("cannot read %1").arg(path);
        return out;
    }
    const QStringList words =
        QString::fromUtf8(file.readAll()).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QString machine, login, password;
    bool any = false;
    // A null password marks an entry that has named none so far, and an empty user accepts any
    // login.
    const auto matches = [&] {
        return (machine == host || machine == QLatin1String("*default*")) && (user.isEmpty() || login == user) &&
               !password.isNull();
    };
    // Line breaks carry no meaning, and login and password may come in either order. An entry can
    // therefore be judged only once it has ended: at the next machine or default, or after the
    // loop for the last one.
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& w = words[i];
        const QString next = i + 1 < words.size() ? words[i + 1] : QString();
        if (w == QLatin1String("machine") || w == QLatin1String("default")) {
            // Breaking before the reset keeps the finished entry in the variables for the test
            // after the loop. The first match wins, so a matching default hides the entries behind
            // it.
            if (any && matches())
                break;
            any = true;
            machine = w == QLatin1String("default") ? QStringLiteral("*default*") : next;
            login.clear();
            password = QString();
            // No name follows default; skipping a word there would swallow its login keyword.
            if (w == QLatin1String("machine"))
                ++i;
        } else if (w == QLatin1String("login")) {
            login = next;
            ++i;
        } else if (w == QLatin1String("password")) {
            password = next;
            ++i;
        }
    }
    if (any && matches()) {
        out.secret = password;
        return out;
    }
    out.problem = QStringLiteral("%1 has no entry for machine %2 login %3").arg(path, host, user);
    return out;
}

Password passwordFor(const QString& url, const QString& user, const QString& netrcPath)
{
    // This can block for about a minute while the keyring waits to be unlocked.
    Password keyring = fromSecretService(url, user);
    if (keyring.found())
        return keyring;
    QString path = netrcPath;
    if (path.isEmpty())
        path = qEnvironmentVariable("NETRC");
    if (path.isEmpty())
        path = QDir::homePath() + QStringLiteral("/.netrc");
    // Only the host of url picks the entry; its port and path play no part.
    Password netrc = fromNetrc(path, QUrl(url).host(), user);
    if (netrc.found())
        return netrc;
    netrc.problem = QStringLiteral("no password: %1; %2").arg(keyring.problem, netrc.problem);
    return netrc;
}

namespace {

// An unreadable file and a blank first line both give an empty text, which the callers take as no
// id.
QString firstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readLine(256)).trimmed();
}

} // namespace

QString machineId(const QString& folder)
{
    const QString own = QDir(folder).filePath(QStringLiteral("sync-machine-id"));
    if (const QString id = firstLine(own); !id.isEmpty())
        return id;
    // machine-id(5) must not leave the machine: an application-specific HMAC of it stands in its place.
    if (const QString system = firstLine(QStringLiteral("/etc/machine-id")); !system.isEmpty()) {
        // The machine id is the key and the fixed text the message, so the same machine gets the
        // same result each time and nothing needs storing. Half of the 32-byte hash is kept: 16
        // bytes, or 32 hex digits.
        const QByteArray mac = QMessageAuthenticationCode::hash(QByteArrayLiteral("app.kelvory.Kelvory sync"),
                                                                system.toLatin1(), QCryptographicHash::Sha256);
        return QString::fromLatin1(mac.left(16).toHex());
    }
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    saveWhole(own, id.toLatin1() + '\n'); // not kept, it is made anew next time
    return id;
}

QStringList ownMachineIds(const QString& folder)
{
    // The current id comes first. The raw id is added only if it differs, as sync-machine-id may
    // hold the same text.
    QStringList ids{machineId(folder)};
    // Earlier versions stamped events with /etc/machine-id itself.
    if (const QString system = firstLine(QStringLiteral("/etc/machine-id")); !system.isEmpty() && !ids.contains(system))
        ids << system;
    return ids;
}

} // namespace kelvory::sync
