// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ctime>
#include <functional>
#include <langinfo.h>
#include <locale.h>
#include <map>
#include <memory>
#include <mutex>

namespace kelvory {

/// An LC_TIME locale of the C library: it renders strftime patterns exactly as `date` does.
class TimeLocale
{
  public:
    /// The named locale ("" for the one the environment selects), or null when it is not installed.
    static std::shared_ptr<const TimeLocale> open(const char* name);
    /// The C locale, always there.
    static const TimeLocale& c();

    ~TimeLocale();
    TimeLocale(const TimeLocale&) = delete;
    TimeLocale& operator=(const TimeLocale&) = delete;

    /// strftime_l of a UTF-8 pattern.
    QString format(const QByteArray& pattern, const std::tm& moment) const;
    /// nl_langinfo_l of an item.
    QString item(nl_item what) const;
    /// What a reader worked out from this locale once (tables of rendered texts), made on first use.
    std::shared_ptr<const void> cached(const QString& key,
                                       const std::function<std::shared_ptr<const void>()>& make) const;

  private:
    explicit TimeLocale(locale_t handle) : m_handle(handle) {}
    locale_t m_handle;
    mutable std::mutex m_cacheLock;
    mutable std::map<QString, std::shared_ptr<const void>> m_cache;
};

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
    /// The locale that renders the patterns; null: the C locale.
    std::shared_ptr<const TimeLocale> locale;

    const TimeLocale& renderer() const { return locale ? *locale : TimeLocale::c(); }

    /// The formats of the locale the environment selects for LC_TIME (LC_ALL, then LC_TIME, then LANG).
    static TimeFormats fromEnvironment();
    /// The name of that locale as the environment gives it ("en_US.UTF-8"), "C" when none is given or it is not
    /// installed.
    static QByteArray environmentName();
    /// The formats of a named locale, e.g. "de_DE.UTF-8"; false when the locale is not installed.
    static bool fromLocale(const QByteArray& name, TimeFormats* out);
};

} // namespace kelvory
