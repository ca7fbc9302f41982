// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "host/Settings.h"

#include "core/Warnings.h"
#include "core/WorkFolder.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace kelvory {

// Reads the user's settings from an INI file into a plain value object. The folder and the address
// are taken as they stand; the other keys go as text through parseAlerts() or parseCount(). Both
// return a usable value whatever the text, and report through known whether they understood it.
// load() turns a false known into a warning and carries on.
QString Settings::filePath()
{
    return settingsFile();
}

Settings Settings::load()
{
    QSettings file(filePath(), QSettings::IniFormat);
    Settings s;
    QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (downloads.isEmpty())
        downloads = QDir::homePath() + QStringLiteral("/Downloads");
    s.downloadFolder = file.value(QStringLiteral("DownloadFolder"), downloads).toString();
    s.homePage = file.value(QStringLiteral("HomePage"), QStringLiteral("https://kelvory.app/")).toString();
    const QString alerts = file.value(QStringLiteral("Alerts")).toString();
    bool known = true;
    s.alerts = parseAlerts(alerts, &known);
    if (!known)
        warn(QStringLiteral("%1: Alerts=%2 is none of window, notification, both; alerts show in the window")
                 .arg(filePath(), alerts));
    // Reading the value as text lets a missing key arrive empty and take the fallback quietly,
    // while a word such as "abc" is warned about.
    auto count = [&](const QString& key, int fallback, int most) {
        const QString text = file.value(key).toString();
        bool read = true;
        const int value = parseCount(text, fallback, most, &read);
        if (!read)
            warn(QStringLiteral("%1: %2=%3 is no whole number from 0 to %4; %5 it is")
                     .arg(filePath(), key, text)
                     .arg(most)
                     .arg(fallback));
        return value;
    };
    s.ringMinutes = count(QStringLiteral("RingMinutes"), kRingMinutes, kMostRingMinutes);
    s.ringRiseSeconds = count(QStringLiteral("RingRise"), 0, kMostRingRise);
    return s;
}

int Settings::parseCount(const QString& text, int fallback, int most, bool* known)
{
    if (known)
        *known = true;
    const QString word = text.trimmed();
    if (word.isEmpty())
        return fallback;
    bool number = false;
    const int value = word.toInt(&number);
    // A number out of range is refused, not clamped: RingMinutes=90 exceeds 60 and gives the
    // fallback 1. toInt() clears number on overflow too.
    if (!number || value < 0 || value > most) {
        if (known)
            *known = false;
        return fallback;
    }
    return value;
}

Settings::Alerts Settings::parseAlerts(const QString& text, bool* known)
{
    const QString word = text.trimmed().toLower();
    if (known)
        *known = true;
    if (word == QLatin1String("notification"))
        return Alerts::Notification;
    if (word == QLatin1String("both"))
        return Alerts::Both;
    // An empty word is the plain default and stays known; a misspelt "windw" gives the same result
    // but clears known.
    if (!word.isEmpty() && word != QLatin1String("window") && known)
        *known = false;
    return Alerts::Window;
}

} // namespace kelvory
