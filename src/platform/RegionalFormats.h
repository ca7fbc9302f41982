#pragma once

#include <QString>
#include <QStringList>

namespace kelvory {

/// The user's date and time conventions, as the C library's LC_TIME locale gives them.
struct TimeFormats
{
    QString dateFormat = QStringLiteral("%m/%d/%y"); ///< strftime pattern of the short date (D_FMT, as date +%x)
    QString timeFormat = QStringLiteral("%H:%M:%S"); ///< strftime pattern of the long time (T_FMT, as date +%X)
    QString am = QStringLiteral("AM");
    QString pm = QStringLiteral("PM");
    QStringList monthNames;   ///< 12 full names, January first
    QStringList monthAbbrevs; ///< 12 short names
    QStringList dayNames;     ///< 7 full names, Sunday first
    QStringList dayAbbrevs;   ///< 7 short names

    /// The formats of the locale the environment selects for LC_TIME (LC_ALL, then LC_TIME, then LANG).
    static TimeFormats fromEnvironment();
    /// The formats of a named locale, e.g. "de_DE.UTF-8"; false when the locale is not installed.
    static bool fromLocale(const QByteArray& name, TimeFormats* out);
};

} // namespace kelvory
