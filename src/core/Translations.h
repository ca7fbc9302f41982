// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QCoreApplication;

namespace kelvory {

/// The user's languages for messages, most wanted first, chosen as gettext chooses: LANGUAGE's colon list
/// (only where the message locale is not C or POSIX), then the first set of LC_ALL, LC_MESSAGES and LANG.
/// Each entry comes as "de_DE" followed by "de"; codeset and modifier are dropped.
QStringList userLanguages(const std::function<QString(const char*)>& env);
/// The same, from the process environment.
QStringList userLanguages();

/// Installs Kelvory's catalogue and Qt's own (its dialog buttons) for the first of the user's languages that
/// has a Kelvory catalogue; English, the texts' own language, stops the search. Returns that language, or an
/// empty text when the English texts stay.
QString installTranslations(QCoreApplication& app);

/// The folders searched for kelvory_<language>.qm: beside the program (the build tree), then the installed
/// share/kelvory/translations next to the program's bin folder, then the one compiled in.
QStringList translationFolders();

} // namespace kelvory
