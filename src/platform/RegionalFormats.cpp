#include "platform/RegionalFormats.h"

#include <langinfo.h>
#include <locale.h>

namespace kelvory {

namespace {

QString item(locale_t locale, nl_item what)
{
    return QString::fromUtf8(nl_langinfo_l(what, locale));
}

TimeFormats read(locale_t locale)
{
    TimeFormats f;
    f.dateFormat = item(locale, D_FMT);
    f.timeFormat = item(locale, T_FMT);
    f.am = item(locale, AM_STR);
    f.pm = item(locale, PM_STR);
    static const nl_item months[] = {MON_1, MON_2, MON_3, MON_4,  MON_5,  MON_6,
                                     MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};
    static const nl_item abMonths[] = {ABMON_1, ABMON_2, ABMON_3, ABMON_4,  ABMON_5,  ABMON_6,
                                       ABMON_7, ABMON_8, ABMON_9, ABMON_10, ABMON_11, ABMON_12};
    static const nl_item days[] = {DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7};
    static const nl_item abDays[] = {ABDAY_1, ABDAY_2, ABDAY_3, ABDAY_4, ABDAY_5, ABDAY_6, ABDAY_7};
    for (nl_item m : months)
        f.monthNames << item(locale, m);
    for (nl_item m : abMonths)
        f.monthAbbrevs << item(locale, m);
    for (nl_item d : days)
        f.dayNames << item(locale, d);
    for (nl_item d : abDays)
        f.dayAbbrevs << item(locale, d);
    return f;
}

locale_t open(const char* name)
{
    return newlocale(LC_TIME_MASK, name, nullptr);
}

} // namespace

TimeFormats TimeFormats::fromEnvironment()
{
    locale_t locale = open("");
    if (!locale)
        locale = open("C");
    if (!locale)
        return TimeFormats{};
    TimeFormats f = read(locale);
    freelocale(locale);
    return f;
}

bool TimeFormats::fromLocale(const QByteArray& name, TimeFormats* out)
{
    locale_t locale = open(name.constData());
    if (!locale)
        return false;
    *out = read(locale);
    freelocale(locale);
    return true;
}

} // namespace kelvory
