// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/RegionalFormats.h"

#include <langinfo.h>

#include <vector>

namespace kelvory {

namespace {

// Takes date and time conventions from an LC_TIME locale handle of the C library and renders
// strftime patterns with it. Opening a locale by name gives a shared handle or null; the read step
// copies its patterns and names into a TimeFormats, which also keeps the handle so that later
// rendering uses the same locale. The environment lookup falls back to the C locale, while a
// lookup by name reports failure instead.
TimeFormats read(const std::shared_ptr<const TimeLocale>& locale)
{
    TimeFormats f;
    f.locale = locale;
    f.dateFormat = locale->item(D_FMT);
    f.timeFormat = locale->item(T_FMT);
    f.am = locale->item(AM_STR);
    f.pm = locale->item(PM_STR);
    static const nl_item months[] = {MON_1, MON_2, MON_3, MON_4,  MON_5,  MON_6,
                                     MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};
    static const nl_item abMonths[] = {ABMON_1, ABMON_2, ABMON_3, ABMON_4,  ABMON_5,  ABMON_6,
                                       ABMON_7, ABMON_8, ABMON_9, ABMON_10, ABMON_11, ABMON_12};
    // DAY_1 is Sunday, so index 0 matches tm_wday, as January at index 0 matches tm_mon.
    static const nl_item days[] = {DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7};
    static const nl_item abDays[] = {ABDAY_1, ABDAY_2, ABDAY_3, ABDAY_4, ABDAY_5, ABDAY_6, ABDAY_7};
    for (nl_item m : months)
        f.monthNames << locale->item(m);
    for (nl_item m : abMonths)
        f.monthAbbrevs << locale->item(m);
    for (nl_item d : days)
        f.dayNames << locale->item(d);
    for (nl_item d : abDays)
        f.dayAbbrevs << locale->item(d);
    return f;
}

} // namespace

std::shared_ptr<const TimeLocale> TimeLocale::open(const char* name)
{
    locale_t handle = newlocale(LC_TIME_MASK, name, nullptr);
    if (!handle)
        return nullptr;
    // The constructor is private, which rules out std::make_shared here.
    return std::shared_ptr<const TimeLocale>(new TimeLocale(handle));
}

const TimeLocale& TimeLocale::c()
{
    static const std::shared_ptr<const TimeLocale> locale = open("C");
    return *locale;
}

TimeLocale::~TimeLocale()
{
    freelocale(m_handle);
}

QString TimeLocale::format(const QByteArray& pattern, const std::tm& moment) const
{
    // A leading blank tells an empty text from a buffer too small, which both return 0.
    const QByteArray marked = ' ' + pattern;
    std::vector<char> buffer(256);
    // The buffer grows 256, 1024, 4096, 16384, 65536 bytes; a text that does not fit the last size
    // comes back empty. An empty pattern renders as the blank alone, n is 1, and the result is
    // empty at the first try.
    for (;;) {
        const size_t n = strftime_l(buffer.data(), buffer.size(), marked.constData(), &moment, m_handle);
        if (n > 0)
            return QString::fromUtf8(buffer.data() + 1, qsizetype(n) - 1);
        if (buffer.size() >= 65536)
            return {};
        buffer.resize(buffer.size() * 4);
    }
}

QString TimeLocale::item(nl_item what) const
{
    return QString::fromUtf8(nl_langinfo_l(what, m_handle));
}

std::shared_ptr<const void> TimeLocale::cached(const QString& key,
                                               const std::function<std::shared_ptr<const void>()>& make) const
{
    // The lock is held while make runs, so make must not call cached() on this same locale: the
    // mutex is not recursive. A null result is stored too and not made again.
    const std::lock_guard<std::mutex> lock(m_cacheLock);
    auto it = m_cache.find(key);
    if (it == m_cache.end())
        it = m_cache.emplace(key, make()).first;
    return it->second;
}

TimeFormats TimeFormats::fromEnvironment()
{
    std::shared_ptr<const TimeLocale> locale = TimeLocale::open("");
    if (!locale)
        locale = TimeLocale::open("C");
    if (!locale)
        return TimeFormats{};
    return read(locale);
}

QByteArray TimeFormats::environmentName()
{
    // The first variable that is not empty decides: if LC_ALL names a locale that cannot be
    // opened, the answer is "C" even when LANG names a usable one.
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const QByteArray name = qgetenv(variable);
        if (!name.isEmpty())
            return TimeLocale::open(name.constData()) ? name : QByteArrayLiteral("C");
    }
    return QByteArrayLiteral("C");
}

bool TimeFormats::fromLocale(const QByteArray& name, TimeFormats* out)
{
    const std::shared_ptr<const TimeLocale> locale = TimeLocale::open(name.constData());
    // On failure *out keeps its former contents.
    if (!locale)
        return false;
    *out = read(locale);
    return true;
}

} // namespace kelvory
