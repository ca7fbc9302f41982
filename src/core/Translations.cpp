// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "core/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace kelvory {

namespace {

// Picks the language of the program's texts and installs the matching catalogues. userLanguages()
// turns the locale variables into an ordered list without duplicates, and installTranslations()
// tries each language in each folder until one loads. The environment is read through a function,
// so the choice can be made from other values than the process's own.
bool isPlainLocale(const QString& name)
{
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX") ||
           name.startsWith(QLatin1String("C."));
}

// "de_DE.UTF-8@euro" as "de_DE" and "de".
void addEntry(QStringList& out, QString entry)
{
    // The modifier goes first, then the codeset, so "C.UTF-8" becomes "C" here and is dropped by
    // the next check.
    entry = entry.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    if (entry.isEmpty() || isPlainLocale(entry))
        return;
    const QString language = entry.section(QLatin1Char('_'), 0, 0);
    // The full name precedes the bare language, so a regional catalogue is tried before the
    // general one.
    for (const QString& name : {entry, language}) {
        if (!name.isEmpty() && !out.contains(name))
            out << name;
    }
}

} // namespace

QStringList userLanguages(const std::function<QString(const char*)>& env)
{
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = env(name);
        // A variable set to an empty text counts as unset, and the next one is asked.
        if (!locale.isEmpty())
            break;
    }
    QStringList out;
    // gettext reads LANGUAGE only when messages are localised at all.
    if (isPlainLocale(locale))
        return out;
    // LANGUAGE "de:fr" with LANG "de_AT.UTF-8" gives de, fr, de_AT; the second "de" is already
    // there.
    for (const QString& entry : env("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        addEntry(out, entry);
    addEntry(out, locale);
    return out;
}

QStringList userLanguages()
{
    return userLanguages([](const char* name) { return qEnvironmentVariable(name); });
}

QStringList translationFolders()
{
    const QString bin = QCoreApplication::applicationDirPath();
    return {bin + QStringLiteral("/translations"),
            QDir::cleanPath(bin + QStringLiteral("/../share/kelvory/translations")),
            QStringLiteral(KELVORY_TRANSLATIONS_DIR)};
}

QString installTranslations(QCoreApplication& app)
{
    const QStringList folders = translationFolders();
    for (const QString& language : userLanguages()) {
        // English ends the search even when a later language has a catalogue: "en:de" stays
        // English.
        if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_")))
            return QString();
        auto own = new QTranslator(&app);
        bool loaded = false;
        for (const QString& folder : folders) {
            if (own->load(QStringLiteral("kelvory_") + language, folder)) {
                loaded = true;
                break;
            }
        }
        if (!loaded) {
            delete own;
            continue;
        }
        app.installTranslator(own);
        // Qt's own texts (dialog buttons, context menus) in the same language, where they are installed.
        auto qt = new QTranslator(&app);
        // Qt's catalogue is optional: without it the language still counts as installed.
        if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            app.installTranslator(qt);
        else
            delete qt;
        return language;
    }
    return QString();
}

} // namespace kelvory
