// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/Autostart.h"

#include "AutostartEntry.h"
#include "core/SaveWhole.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace kelvory::Autostart {

namespace {

constexpr qint64 kMostRead = 64 * 1024;

/// The value of key in the [Desktop Entry] group of an entry's text, or null when the key is not there.
QString mainGroupValue(const QString& text, const QString& key)
{
    bool inMain = false;
    QString value;
    for (const QString& raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            inMain = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        if (!inMain || line.startsWith(u'#'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && line.left(equals).trimmed() == key)
            value = line.mid(equals + 1).trimmed(); // the last one counts, as in a key file
    }
    return value;
}

} // namespace

QString execArgument(const QString& argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$')
            quoted += QStringLiteral("\\\\") + c; // the quoting's backslash, itself escaped in the value
        else if (c == u'\\')
            quoted += QStringLiteral("\\\\\\\\");
        else if (c == u'%')
            quoted += QStringLiteral("%%");
        else
            quoted += c;
    }
    return quoted + u'"';
}

QString execLine(const QString& folder)
{
    return QStringLiteral("kelvory -C ") + execArgument(folder);
}

QString unnameable(const QString& folder)
{
    for (const QChar c : folder) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::ReplacementCharacter || c.isSurrogate())
            return QStringLiteral("the folder's name holds a character a desktop entry cannot hold");
    }
    return {};
}

QString entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/" KELVORY_APP_ID ".desktop");
}

QByteArray entry(const QString& folder)
{
    QStringList lines = QString::fromUtf8(kAutostartEntry).split(u'\n');
    for (QString& line : lines) {
        if (line.startsWith(QStringLiteral("Exec="))) {
            line = QStringLiteral("Exec=") + execLine(folder);
            break; // the entry's one group is [Desktop Entry]
        }
    }
    return lines.join(u'\n').toUtf8();
}

State state(const QString& folder)
{
    const QString path = entryPath();
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return State::Absent;
    // Only a plain file of an entry's size is read: a pipe or a device put there would hold the program up.
    if (!info.isFile() || info.size() > kMostRead)
        return State::Other;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return State::Other;
    const QString text = QString::fromUtf8(file.read(kMostRead));
    if (!unnameable(folder).isEmpty() || mainGroupValue(text, QStringLiteral("Exec")) != execLine(folder))
        return State::Other;
    if (mainGroupValue(text, QStringLiteral("Hidden")) == QStringLiteral("true") ||
        mainGroupValue(text, QStringLiteral("X-GNOME-Autostart-enabled")) == QStringLiteral("false"))
        return State::Other;
    return State::ThisFolder;
}

QString start(const QString& folder)
{
    if (const QString why = unnameable(folder); !why.isEmpty())
        return why;
    const QString path = entryPath();
    const QString dir = QFileInfo(path).path();
    if (!QDir().mkpath(dir))
        return QStringLiteral("%1 cannot be made").arg(dir);
    return saveWhole(path, entry(folder));
}

QString stop(const QString& folder)
{
    if (state(folder) != State::ThisFolder)
        return {};
    QFile file(entryPath());
    if (!file.remove())
        return file.errorString();
    return {};
}

} // namespace kelvory::Autostart
