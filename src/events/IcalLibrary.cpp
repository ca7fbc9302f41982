// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// The libical functions Kelvory calls, each opened at its first call: libical (with ICU behind it) is mapped
// only once a row has a calendar rule or an iCalendar text is read, not by every start. The callers include
// <libical/ical.h> as before; these definitions take the place of the library's at link time.

#include "platform/Modules.h"

#include <QString>
#include <QtGlobal>

#include <libical/ical.h>

namespace {

// Stands in for the libical functions the program uses: each definition has the library's own name
// and signature, looks the real function up at its first call and passes the arguments on. The
// template does the lookup and the macro keeps its result in a static local of each function, so
// later calls go straight through. Nothing is converted or checked on the way, so libical's rules
// on ownership and null hold for callers unchanged. A libical function newly used by a caller
// needs a definition here as well.
template <typename Function> Function libical(const char* name)
{
    QString error;
    // The lookup has to give the library's function and not the definition of the same name below,
    // or a call would go round in a circle.
    const QFunctionPointer found = kelvory::librarySymbol(KELVORY_LIBICAL_SONAME, name, &error);
    // libical is one of the package's dependencies: without it nothing with a rule could be read or moved.
    if (!found)
        qFatal("Kelvory needs %s: %s", KELVORY_LIBICAL_SONAME, qPrintable(error));
    // The symbol comes back without its type. The cast is right only because Function is taken
    // from the declaration in the header, so the header and the library loaded must agree on the
    // signature.
    return reinterpret_cast<Function>(found);
}

} // namespace

// The name is used twice, for the type through decltype and as text for the lookup, so the two
// cannot drift apart. The static is set once even when several threads make the first call
// together, and it is not null afterwards, since a failed lookup ends the program. It must stand
// inside the function: at file scope every symbol would be opened at start.
#define KELVORY_LIBICAL(name) static const auto real = libical<decltype(&::name)>(#name)

extern "C" {
// The caller holds one reference and gives it up with icalattach_unref, also after a property made
// by icalproperty_new_attach has taken its own.
icalattach* icalattach_new_from_url(const char* url)
{
    KELVORY_LIBICAL(icalattach_new_from_url);
    return real(url);
}

void icalattach_unref(icalattach* attach)
{
    KELVORY_LIBICAL(icalattach_unref);
    real(attach);
}

// The parent owns the child from here on and frees it with itself; the caller must not free it
// separately.
void icalcomponent_add_component(icalcomponent* parent, icalcomponent* child)
{
    KELVORY_LIBICAL(icalcomponent_add_component);
    real(parent, child);
}

void icalcomponent_add_property(icalcomponent* component, icalproperty* property)
{
    KELVORY_LIBICAL(icalcomponent_add_property);
    real(component, property);
}

// The text lies in a buffer libical manages and reuses, so callers copy it soon and do not free
// it.
char* icalcomponent_as_ical_string(icalcomponent* component)
{
    KELVORY_LIBICAL(icalcomponent_as_ical_string);
    return real(component);
}

void icalcomponent_free(icalcomponent* component)
{
    KELVORY_LIBICAL(icalcomponent_free);
    real(component);
}

// The position of the walk is kept inside the component. A second walk over the children of the
// same component, started within the first, moves the first one too.
icalcomponent* icalcomponent_get_first_component(icalcomponent* component, icalcomponent_kind kind)
{
    KELVORY_LIBICAL(icalcomponent_get_first_component);
    return real(component, kind);
}

// Properties have a walk position of their own in the component, and
// icalcomponent_get_next_property goes on from it, so this call has to come first.
icalproperty* icalcomponent_get_first_property(icalcomponent* component, icalproperty_kind kind)
{
    KELVORY_LIBICAL(icalcomponent_get_first_property);
    return real(component, kind);
}

icalcomponent* icalcomponent_get_next_component(icalcomponent* component, icalcomponent_kind kind)
{
    KELVORY_LIBICAL(icalcomponent_get_next_component);
    return real(component, kind);
}

icalproperty* icalcomponent_get_next_property(icalcomponent* component, icalproperty_kind kind)
{
    KELVORY_LIBICAL(icalcomponent_get_next_property);
    return real(component, kind);
}

enum icalproperty_status icalcomponent_get_status(icalcomponent* comp)
{
    KELVORY_LIBICAL(icalcomponent_get_status);
    return real(comp);
}

const char* icalcomponent_get_summary(icalcomponent* comp)
{
    KELVORY_LIBICAL(icalcomponent_get_summary);
    return real(comp);
}

const char* icalcomponent_get_uid(icalcomponent* comp)
{
    KELVORY_LIBICAL(icalcomponent_get_uid);
    return real(comp);
}

icalcomponent_kind icalcomponent_isa(const icalcomponent* component)
{
    KELVORY_LIBICAL(icalcomponent_isa);
    return real(component);
}

icalcomponent* icalcomponent_new(icalcomponent_kind kind)
{
    KELVORY_LIBICAL(icalcomponent_new);
    return real(kind);
}

// The copy is deep and belongs to the caller, who can change it without touching the source.
icalcomponent* icalcomponent_new_clone(icalcomponent* component)
{
    KELVORY_LIBICAL(icalcomponent_new_clone);
    return real(component);
}

int icaldurationtype_as_int(struct icaldurationtype duration)
{
    KELVORY_LIBICAL(icaldurationtype_as_int);
    return real(duration);
}

// The sign is kept apart from the parts: -900 becomes 15 minutes with the negative flag set, and
// icaldurationtype_as_int gives -900 back.
struct icaldurationtype icaldurationtype_from_int(int t)
{
    KELVORY_LIBICAL(icaldurationtype_from_int);
    return real(t);
}

struct icaldurationtype icaldurationtype_null_duration()
{
    KELVORY_LIBICAL(icaldurationtype_null_duration);
    return real();
}

// The header's icalerrno is a macro that calls this function, so code that only reads icalerrno
// needs this definition too.
icalerrorenum* icalerrno_return()
{
    KELVORY_LIBICAL(icalerrno_return);
    return real();
}

void icalerror_clear_errno()
{
    KELVORY_LIBICAL(icalerror_clear_errno);
    real();
}

// Frees strings handed over to the caller, such as the one from icalrecurrencetype_as_string_r.
// Strings from functions that return libical's own buffers must not come here.
void icalmemory_free_buffer(void* buf)
{
    KELVORY_LIBICAL(icalmemory_free_buffer);
    real(buf);
}

icalparameter_related icalparameter_get_related(const icalparameter* value)
{
    KELVORY_LIBICAL(icalparameter_get_related);
    return real(value);
}

const char* icalparameter_get_tzid(const icalparameter* value)
{
    KELVORY_LIBICAL(icalparameter_get_tzid);
    return real(value);
}

icalparameter* icalparameter_new_tzid(const char* v)
{
    KELVORY_LIBICAL(icalparameter_new_tzid);
    return real(v);
}

// The component returned is the caller's to free with icalcomponent_free.
icalcomponent* icalparser_parse_string(const char* str)
{
    KELVORY_LIBICAL(icalparser_parse_string);
    return real(str);
}

// The property takes over the parameter and frees it with itself.
void icalproperty_add_parameter(icalproperty* prop, icalparameter* parameter)
{
    KELVORY_LIBICAL(icalproperty_add_parameter);
    real(prop, parameter);
}

// Meant for a property that no component holds; one that was added to a component goes with that
// component.
void icalproperty_free(icalproperty* prop)
{
    KELVORY_LIBICAL(icalproperty_free);
    real(prop);
}

struct icaltimetype icalproperty_get_acknowledged(const icalproperty* prop)
{
    KELVORY_LIBICAL(icalproperty_get_acknowledged);
    return real(prop);
}

// The component is passed so that a TZID on the property can be resolved against the time zones it
// carries.
struct icaltimetype icalproperty_get_datetime_with_component(icalproperty* prop, icalcomponent* comp)
{
    KELVORY_LIBICAL(icalproperty_get_datetime_with_component);
    return real(prop, comp);
}

const char* icalproperty_get_description(const icalproperty* prop)
{
    KELVORY_LIBICAL(icalproperty_get_description);
    return real(prop);
}

struct icaldurationtype icalproperty_get_duration(const icalproperty* prop)
{
    KELVORY_LIBICAL(icalproperty_get_duration);
    return real(prop);
}

icalparameter* icalproperty_get_first_parameter(icalproperty* prop, icalparameter_kind kind)
{
    KELVORY_LIBICAL(icalproperty_get_first_parameter);
    return real(prop, kind);
}

int icalproperty_get_priority(const icalproperty* prop)
{
    KELVORY_LIBICAL(icalproperty_get_priority);
    return real(prop);
}

struct icalrecurrencetype icalproperty_get_rrule(const icalproperty* prop)
{
    KELVORY_LIBICAL(icalproperty_get_rrule);
    return real(prop);
}

const char* icalproperty_get_summary(const icalproperty* prop)
{
    KELVORY_LIBICAL(icalproperty_get_summary);
    return real(prop);
}

struct icaltriggertype icalproperty_get_trigger(const icalproperty* prop)
{
    KELVORY_LIBICAL(icalproperty_get_trigger);
    return real(prop);
}

// As with the component's text, the result is in a buffer libical reuses and has to be copied to
// be kept.
const char* icalproperty_get_value_as_string(const icalproperty* prop)
{
    KELVORY_LIBICAL(icalproperty_get_value_as_string);
    return real(prop);
}

const char* icalproperty_get_x(const icalproperty* prop)
{
    KELVORY_LIBICAL(icalproperty_get_x);
    return real(prop);
}

const char* icalproperty_get_x_name(icalproperty* prop)
{
    KELVORY_LIBICAL(icalproperty_get_x_name);
    return real(prop);
}

const char* icalproperty_get_xlicerror(const icalproperty* prop)
{
    KELVORY_LIBICAL(icalproperty_get_xlicerror);
    return real(prop);
}

icalvalue_kind icalproperty_kind_to_value_kind(icalproperty_kind kind)
{
    KELVORY_LIBICAL(icalproperty_kind_to_value_kind);
    return real(kind);
}

icalproperty* icalproperty_new_action(enum icalproperty_action v)
{
    KELVORY_LIBICAL(icalproperty_new_action);
    return real(v);
}

icalproperty* icalproperty_new_attach(icalattach* v)
{
    KELVORY_LIBICAL(icalproperty_new_attach);
    return real(v);
}

icalproperty* icalproperty_new_calscale(const char* v)
{
    KELVORY_LIBICAL(icalproperty_new_calscale);
    return real(v);
}

icalproperty* icalproperty_new_description(const char* v)
{
    KELVORY_LIBICAL(icalproperty_new_description);
    return real(v);
}

icalproperty* icalproperty_new_dtstamp(struct icaltimetype v)
{
    KELVORY_LIBICAL(icalproperty_new_dtstamp);
    return real(v);
}

icalproperty* icalproperty_new_dtstart(struct icaltimetype v)
{
    KELVORY_LIBICAL(icalproperty_new_dtstart);
    return real(v);
}

icalproperty* icalproperty_new_exdate(struct icaltimetype v)
{
    KELVORY_LIBICAL(icalproperty_new_exdate);
    return real(v);
}

// Takes a whole content line, name and value together, unlike the other constructors here, which
// take the value alone.
icalproperty* icalproperty_new_from_string(const char* str)
{
    KELVORY_LIBICAL(icalproperty_new_from_string);
    return real(str);
}

icalproperty* icalproperty_new_priority(int v)
{
    KELVORY_LIBICAL(icalproperty_new_priority);
    return real(v);
}

icalproperty* icalproperty_new_prodid(const char* v)
{
    KELVORY_LIBICAL(icalproperty_new_prodid);
    return real(v);
}

icalproperty* icalproperty_new_rrule(struct icalrecurrencetype v)
{
    KELVORY_LIBICAL(icalproperty_new_rrule);
    return real(v);
}

icalproperty* icalproperty_new_summary(const char* v)
{
    KELVORY_LIBICAL(icalproperty_new_summary);
    return real(v);
}

icalproperty* icalproperty_new_trigger(struct icaltriggertype v)
{
    KELVORY_LIBICAL(icalproperty_new_trigger);
    return real(v);
}

icalproperty* icalproperty_new_uid(const char* v)
{
    KELVORY_LIBICAL(icalproperty_new_uid);
    return real(v);
}

icalproperty* icalproperty_new_version(const char* v)
{
    KELVORY_LIBICAL(icalproperty_new_version);
    return real(v);
}

// Sets the value only; the property has no name of its own until icalproperty_set_x_name gives it
// one.
icalproperty* icalproperty_new_x(const char* v)
{
    KELVORY_LIBICAL(icalproperty_new_x);
    return real(v);
}

void icalproperty_set_tzid(icalproperty* prop, const char* v)
{
    KELVORY_LIBICAL(icalproperty_set_tzid);
    real(prop, v);
}

void icalproperty_set_x_name(icalproperty* prop, const char* name)
{
    KELVORY_LIBICAL(icalproperty_set_x_name);
    real(prop, name);
}

icalproperty_kind icalproperty_string_to_kind(const char* string)
{
    KELVORY_LIBICAL(icalproperty_string_to_kind);
    return real(string);
}

void icalrecur_iterator_free(icalrecur_iterator* a0)
{
    KELVORY_LIBICAL(icalrecur_iterator_free);
    real(a0);
}

// The rule is passed by value, so the caller's copy stays as it was. The iterator must be released
// with icalrecur_iterator_free.
icalrecur_iterator* icalrecur_iterator_new(struct icalrecurrencetype rule, struct icaltimetype dtstart)
{
    KELVORY_LIBICAL(icalrecur_iterator_new);
    return real(rule, dtstart);
}

// The end of the series is a null time, so loops test each result with icaltime_is_null_time.
struct icaltimetype icalrecur_iterator_next(icalrecur_iterator* a0)
{
    KELVORY_LIBICAL(icalrecur_iterator_next);
    return real(a0);
}

char* icalrecurrencetype_as_string(struct icalrecurrencetype* recur)
{
    KELVORY_LIBICAL(icalrecurrencetype_as_string);
    return real(recur);
}

// Unlike the function without _r, this one gives the caller a string to release with
// icalmemory_free_buffer.
char* icalrecurrencetype_as_string_r(struct icalrecurrencetype* recur)
{
    KELVORY_LIBICAL(icalrecurrencetype_as_string_r);
    return real(recur);
}

// A rule filled in by hand has to be cleared first: its lists end at a marker value that plain
// zeroing does not set.
void icalrecurrencetype_clear(struct icalrecurrencetype* r)
{
    KELVORY_LIBICAL(icalrecurrencetype_clear);
    real(r);
}

// A BYDAY entry packs weekday and position into one number, eight per position: with Monday as 2,
// the second Monday is 18, and 18 % 8 gives 2 again.
enum icalrecurrencetype_weekday icalrecurrencetype_day_day_of_week(short day)
{
    KELVORY_LIBICAL(icalrecurrencetype_day_day_of_week);
    return real(day);
}

// The other half of the packed entry: 18 gives position 2, and -14, the last Friday, gives -1.
// Zero means every such weekday.
int icalrecurrencetype_day_position(short day)
{
    KELVORY_LIBICAL(icalrecurrencetype_day_position);
    return real(day);
}

struct icalrecurrencetype icalrecurrencetype_from_string(const char* str)
{
    KELVORY_LIBICAL(icalrecurrencetype_from_string);
    return real(str);
}

int icalrecurrencetype_month_is_leap(short month)
{
    KELVORY_LIBICAL(icalrecurrencetype_month_is_leap);
    return real(month);
}

// Takes the leap mark off the month, so a BYMONTH entry has to pass through here before it is used
// as a plain month number.
int icalrecurrencetype_month_month(short month)
{
    KELVORY_LIBICAL(icalrecurrencetype_month_month);
    return real(month);
}

time_t icaltime_as_timet_with_zone(const struct icaltimetype tt, const icaltimezone* zone)
{
    KELVORY_LIBICAL(icaltime_as_timet_with_zone);
    return real(tt, zone);
}

struct icaltimetype icaltime_from_timet_with_zone(const time_t tm, const int is_date, const icaltimezone* zone)
{
    KELVORY_LIBICAL(icaltime_from_timet_with_zone);
    return real(tm, is_date, zone);
}

int icaltime_is_null_time(const struct icaltimetype t)
{
    KELVORY_LIBICAL(icaltime_is_null_time);
    return real(t);
}

int icaltime_is_utc(const struct icaltimetype t)
{
    KELVORY_LIBICAL(icaltime_is_utc);
    return real(t);
}

struct icaltimetype icaltime_null_time()
{
    KELVORY_LIBICAL(icaltime_null_time);
    return real();
}

// The zone belongs to libical and is shared, so callers do not free it.
icaltimezone* icaltimezone_get_builtin_timezone(const char* location)
{
    KELVORY_LIBICAL(icaltimezone_get_builtin_timezone);
    return real(location);
}

// The component still belongs to the zone. It has to be cloned before it is added to a calendar or
// shortened.
icalcomponent* icaltimezone_get_component(icaltimezone* zone)
{
    KELVORY_LIBICAL(icaltimezone_get_component);
    return real(zone);
}

icaltimezone* icaltimezone_get_utc_timezone()
{
    KELVORY_LIBICAL(icaltimezone_get_utc_timezone);
    return real();
}

// Changes the component in place, so it should be given a clone and not a zone's own component.
void icaltimezone_truncate_vtimezone(icalcomponent* vtz, icaltimetype start, icaltimetype end, int ms_compatible)
{
    KELVORY_LIBICAL(icaltimezone_truncate_vtimezone);
    real(vtz, start, end, ms_compatible);
}

} // extern "C"
