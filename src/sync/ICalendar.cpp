// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "sync/ICalendar.h"

#include "events/EventKinds.h"
#include "events/IcalTime.h"
#include "events/TimeTexts.h"
#include "store/EventDraft.h"
#include "store/EventRecord.h"

#include <QStringDecoder>
#include <QTimeZone>
#include <QUrl>

#include <libical/ical.h>

#include <algorithm>
#include <memory>
#include <set>

namespace kelvory::ical {

namespace {

const char* const kProductId = "-//Kelvory//kelvory-ctl//EN";

// Freeing a component also frees the properties and components added to it. Hence a Component
// holds the root of a tree, and a part that joins another tree has to be released from its owner
// first.
struct ComponentFree
{
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

// Several libical getters return null for a missing property, icalcomponent_get_uid() among them;
// that becomes an empty string. The text is copied, so the result outlives the component.
QString fromUtf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// The event owns the property once it is added, so nothing is freed here.
void addX(icalcomponent* event, const char* name, const QString& value)
{
    icalproperty* p = icalproperty_new_x(utf8(value).constData());
    icalproperty_set_x_name(p, name);
    icalcomponent_add_property(event, p);
}

// The minute in a zone: the file's times carry no seconds.
icaltimetype wallClock(const QDate& date, const QTime& time, const icaltimezone* zone)
{
    return icalWallClock(date, QTime(time.hour(), time.minute()), zone);
}

/// UTC by any of the system's names for it (the zone database's aliases), as TZ or /etc/localtime give it.
bool namesUtc(const QByteArray& zoneId)
{
    const QByteArrayView name = zoneId.startsWith("Etc/") ? QByteArrayView(zoneId).sliced(4) : QByteArrayView(zoneId);
    for (const char* utc : {"UTC", "UCT", "Universal", "Zulu", "GMT", "GMT0", "GMT+0", "GMT-0", "Greenwich"}) {
        if (name == utc)
            return true;
    }
    return false;
}

/// The user's zone as libical knows it, with the plain name as its TZID, limited to the years exported.
Component zoneComponent(const QByteArray& zoneId, int firstYear, const icaltimezone** zone)
{
    *zone = nullptr;
    // Under UTC a floating time is the same wall clock, and needs no VTIMEZONE.
    if (zoneId.isEmpty() || namesUtc(zoneId))
        return {};
    icaltimezone* builtin = icaltimezone_get_builtin_timezone(zoneId.constData());
    if (!builtin)
        return {};
    Component vtimezone(icalcomponent_new_clone(icaltimezone_get_component(builtin)));
    if (!vtimezone)
        return {};
    icaltimetype start = icaltime_null_time();
    start.year = firstYear - 1;
    start.month = 1;
    start.day = 1;
    start.zone = icaltimezone_get_utc_timezone();
    icaltimezone_truncate_vtimezone(vtimezone.get(), start, icaltime_null_time(), 0);
    if (icalproperty* tzid = icalcomponent_get_first_property(vtimezone.get(), ICAL_TZID_PROPERTY))
        icalproperty_set_tzid(tzid, zoneId.constData());
    *zone = builtin;
    return vtimezone;
}

/// The RRULE and EXDATEs of a row's REPEAT: UNTIL and the exceptions are local wall-clock times, written in the
/// zone of DTSTART (UNTIL in UTC, as RFC 5545 asks of a zoned start).
void addRule(icalcomponent* event, const OutEvent& e, const icaltimezone* zone, const QByteArray& zoneId)
{
    const auto rule = Recurrence::asRule(e.texts[int(Column::REPEAT)], e.date);
    if (!rule)
        return;
    const QByteArray text = rule->rule.toUtf8();
    icalrecurrencetype r = icalrecurrencetype_from_string(text.constData());
    icalerrno = ICAL_NO_ERROR;
    if (r.freq == ICAL_NO_RECURRENCE)
        return;
    if (!icaltime_is_null_time(r.until) && zone) {
        const QDateTime local(QDate(r.until.year, r.until.month, r.until.day),
                              QTime(r.until.hour, r.until.minute, r.until.second));
        r.until = icaltime_from_timet_with_zone(local.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
    }
    icalcomponent_add_property(event, icalproperty_new_rrule(r));
    for (const QDateTime& at : rule->exdates) {
        icalproperty* ex = icalproperty_new_exdate(wallClock(at.date(), at.time(), zone));
        if (zone)
            icalproperty_add_parameter(ex, icalparameter_new_tzid(zoneId.constData()));
        icalcomponent_add_property(event, ex);
    }
}

} // namespace

// Kelvory's priority is one digit that rises from 0 to 4, while iCalendar's runs from 9, the
// lowest, to 1, the highest. Any other text gives 0, which write() takes as no PRIORITY.
int toIcalPriority(const QString& priority)
{
    static const int map[] = {9, 7, 5, 3, 1};
    if (priority.size() == 1 && priority[0] >= u'0' && priority[0] <= u'4')
        return map[priority[0].unicode() - u'0'];
    return 0;
}

// The way back folds nine levels into five: 1 and 2 give 4, 3 and 4 give 3, 5 gives 2, 6 and 7
// give 1, 8 and 9 give 0. Each value toIcalPriority() writes returns to its origin, for example 3
// to 3 and 1 to 7 to 1. Outside 1 to 9 the text is empty.
QString fromIcalPriority(int priority)
{
    if (priority < 1 || priority > 9)
        return {};
    static const int map[] = {4, 4, 3, 3, 2, 1, 1, 0, 0};
    return QString::number(map[priority - 1]);
}

QByteArray write(const std::vector<OutEvent>& events, const QByteArray& zoneId, const QDateTime& stamp)
{
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(kProductId));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));

    int firstYear = stamp.date().year();
    for (const OutEvent& e : events)
        firstYear = std::min(firstYear, e.date.year());
    const icaltimezone* zone = nullptr;
    if (Component vtimezone = zoneComponent(zoneId, firstYear, &zone))
        icalcomponent_add_component(calendar.get(), vtimezone.release());

    const icaltimetype stampTime =
        icaltime_from_timet_with_zone(stamp.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
    for (const OutEvent& e : events) {
        const auto text = [&](Column c) { return e.texts[int(c)]; };
        icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        icalcomponent_add_property(event, icalproperty_new_uid(utf8(e.uid).constData()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stampTime));
        icalproperty* start = icalproperty_new_dtstart(wallClock(e.date, e.minute, zone));
        if (zone)
            icalproperty_add_parameter(start, icalparameter_new_tzid(zoneId.constData()));
        icalcomponent_add_property(event, start);
        icalcomponent_add_property(event, icalproperty_new_summary(utf8(text(Column::SUBJECT)).constData()));
        if (!text(Column::NOTES).isEmpty())
            icalcomponent_add_property(event, icalproperty_new_description(utf8(text(Column::NOTES)).constData()));
        if (const int priority = toIcalPriority(text(Column::PRIORITY)))
            icalcomponent_add_property(event, icalproperty_new_priority(priority));
        addRule(event, e, zone, zoneId);
        addX(event, "X-KELVORY-KIND", text(Column::EVENT));
        if (!text(Column::EVENTPATH).isEmpty())
            addX(event, "X-KELVORY-PATH", text(Column::EVENTPATH));
        if (!text(Column::SOUNDPATH).isEmpty())
            addX(event, "X-KELVORY-SOUND", text(Column::SOUNDPATH));
        if (!e.machine.isEmpty())
            addX(event, "X-KELVORY-MACHINE", e.machine);
        addX(event, "X-KELVORY-REFUSED",
             readsTrue(text(Column::COMPLETE)) ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));

        // The alarm at the event's own minute: a chosen sound is an AUDIO alarm naming it, else a DISPLAY.
        icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
        icaltriggertype trigger;
        trigger.time = icaltime_null_time();
        trigger.duration = icaldurationtype_null_duration();
        // A warning before the event is its alarm's trigger before DTSTART; the event keeps its own time.
        if (const int advance = advanceMinutes(text(Column::ADVANCE)))
            trigger.duration = icaldurationtype_from_int(-60 * advance);
        if (!text(Column::SOUNDPATH).isEmpty()) {
            icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_AUDIO));
            icalattach* attach =
                icalattach_new_from_url(QUrl::fromLocalFile(text(Column::SOUNDPATH)).toEncoded().constData());
            icalcomponent_add_property(alarm, icalproperty_new_attach(attach));
            icalattach_unref(attach);
        } else {
            icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
            icalcomponent_add_property(alarm, icalproperty_new_description(utf8(text(Column::SUBJECT)).constData()));
        }
        icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
        icalcomponent_add_component(event, alarm);
        icalcomponent_add_component(calendar.get(), event);
    }
    return QByteArray(icalcomponent_as_ical_string(calendar.get()));
}

// ---------------------------------------------------------------------------------------------------------
// Reading

namespace {

// A content line after unfolding: a physical line with its continuation lines joined on. Errors
// name the physical line where it begins.
struct LogicalLine
{
    int line = 0; ///< where it begins
    QByteArray text;
};

// Shortens a line for an error message. Texts up to 60 characters stay whole; a longer one becomes
// 59 characters and the ellipsis.
QString shown(const QByteArray& text)
{
    QString out = QString::fromUtf8(text);
    if (out.size() > 60)
        out = out.left(59) + u'…';
    return out;
}

/// Where a content line's parts lie (RFC 5545 3.1).
struct ContentLine
{
    QByteArray name;         ///< upper case
    qsizetype valueAt = 0;   ///< the first octet after the colon
    qsizetype typeFrom = -1; ///< the ";VALUE=..." parameter, when there is one: its first octet
    qsizetype typeTo = -1;   ///< and the one after it
};

bool nameOctet(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

/// The parts of a property line: a name, parameters with a value each (quoted or not), a colon. Nothing when it
/// has none of that shape. Checked here, as libical's reader would drop the line with an error only.
std::optional<ContentLine> contentLine(const QByteArray& text)
{
    const qsizetype n = text.size();
    const auto tokenEnd = [&](qsizetype at) {
        while (at < n && nameOctet(text[at]))
            ++at;
        return at;
    };
    ContentLine out;
    qsizetype at = tokenEnd(0);
    if (at == 0)
        return std::nullopt;
    out.name = text.left(at).toUpper();
    while (at < n && text[at] == ';') {
        const qsizetype from = at;
        const qsizetype nameEnd = tokenEnd(at + 1);
        if (nameEnd == at + 1 || nameEnd == n || text[nameEnd] != '=')
            return std::nullopt;
        at = nameEnd;
        do {
            ++at; // past the '=' or ','
            if (at < n && text[at] == '"') {
                const qsizetype close = text.indexOf('"', at + 1);
                if (close < 0)
                    return std::nullopt;
                at = close + 1;
            } else {
                while (at < n && text[at] != ';' && text[at] != ':' && text[at] != ',')
                    ++at;
            }
        } while (at < n && text[at] == ',');
        if (QByteArrayView(text).sliced(from + 1, nameEnd - from - 1).compare("VALUE", Qt::CaseInsensitive) == 0) {
            out.typeFrom = from;
            out.typeTo = at;
        }
    }
    if (at == n || text[at] != ':')
        return std::nullopt;
    out.valueAt = at + 1;
    return out;
}

/// The line folded after 75 octets (RFC 5545 3.1), never inside a UTF-8 sequence, without the final CRLF.
/// libical's reader takes a long physical line in pieces of its buffer and searches the whole rest of the
/// line for each piece, which is quadratic; short physical lines read in linear time.
QByteArray folded(const QByteArray& line)
{
    QByteArray out;
    out.reserve(line.size() + line.size() / 74 * 3 + 3);
    qsizetype at = 0;
    qsizetype width = 75;
    while (line.size() - at > width) {
        qsizetype cut = at + width;
        while (cut > at + 1 && (uchar(line[cut]) & 0xC0) == 0x80)
            --cut;
        out.append(line.constData() + at, cut - at);
        out.append("\r\n ");
        at = cut;
        width = 74; // the leading space counts
    }
    out.append(line.constData() + at, line.size() - at);
    return out;
}

bool libicalReads(const QByteArray& line)
{
    icalproperty* property = icalproperty_new_from_string(folded(line).constData());
    if (!property)
        return false;
    icalproperty_free(property);
    return true;
}

/// Checks the stream line by line, as libical alone would mend or drop a broken line silently. Returns the
/// error (and its line) or nothing; fills the BEGIN line of each VEVENT and VTODO in order, and the stream
/// for libical: the lines it is to read, folded, without those Kelvory ignores and libical would refuse.
bool checkLines(const QByteArray& data, Reading* out, std::vector<int>* componentLines, QByteArray* forLibical)
{
    const auto fail = [&](int line, const QString& message) {
        out->error = message;
        out->errorLine = line;
        return false;
    };
    std::vector<LogicalLine> lines;
    int number = 0;
    const QByteArray text = data.startsWith("\xEF\xBB\xBF") ? data.mid(3) : data;
    for (QByteArray physical : text.split('\n')) {
        ++number;
        if (physical.endsWith('\r'))
            physical.chop(1);
        if (!physical.isEmpty() && (physical[0] == ' ' || physical[0] == '\t')) {
            if (lines.empty())
                return fail(number, QStringLiteral("a folded line continues nothing"));
            lines.back().text += QByteArrayView(physical).sliced(1);
            continue;
        }
        if (physical.trimmed().isEmpty())
            continue;
        lines.push_back({number, physical});
    }
    forLibical->clear();
    forLibical->reserve(text.size() + text.size() / 74 * 3);
    const auto pass = [&](const QByteArray& line) {
        *forLibical += folded(line);
        *forLibical += "\r\n";
    };
    std::vector<std::pair<QByteArray, int>> open;
    bool anyCalendar = false;
    for (const LogicalLine& l : lines) {
        // Stateless: a sequence cut off at the line's end is an error too, not kept for more input.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = decoder(l.text);
        if (decoder.hasError())
            return fail(l.line, QStringLiteral("the text is not UTF-8"));
        // libical reads a C string: a NUL would end the calendar there.
        if (l.text.contains('\0'))
            return fail(l.line, QStringLiteral("not a valid property line: %1").arg(shown(l.text)));
        const QByteArray head = l.text.left(6).toUpper();
        const bool begin = head.startsWith("BEGIN:");
        if (begin || head.startsWith("END:")) {
            const QByteArray name = l.text.mid(l.text.indexOf(':') + 1).trimmed().toUpper();
            if (name.isEmpty())
                return fail(l.line, QStringLiteral("%1 names no component").arg(shown(l.text)));
            pass(l.text);
            if (begin) {
                if (open.empty() && name != "VCALENDAR")
                    return fail(l.line, QStringLiteral("BEGIN:%1 outside a VCALENDAR").arg(QString::fromUtf8(name)));
                anyCalendar = true;
                if (open.size() == 1 && (name == "VEVENT" || name == "VTODO"))
                    componentLines->push_back(l.line);
                open.emplace_back(name, l.line);
                continue;
            }
            if (open.empty())
                return fail(l.line, QStringLiteral("END:%1 without its BEGIN").arg(QString::fromUtf8(name)));
            if (open.back().first != name)
                return fail(l.line, QStringLiteral("END:%1 where END:%2 (begun on line %3) belongs")
                                        .arg(QString::fromUtf8(name), QString::fromUtf8(open.back().first))
                                        .arg(open.back().second));
            open.pop_back();
            continue;
        }
        if (open.empty())
            return fail(l.line, QStringLiteral("a line outside BEGIN:VCALENDAR: %1").arg(shown(l.text)));
        const std::optional<ContentLine> shape = contentLine(l.text);
        const auto invalid = [&] {
            return fail(l.line, QStringLiteral("not a valid property line: %1").arg(shown(l.text)));
        };
        if (!shape)
            return invalid();
        const icalproperty_kind kind = icalproperty_string_to_kind(shape->name.constData());
        // A property newer than libical (LINK, CONCEPT, REFID of RFC 9253) is none Kelvory reads.
        if (kind == ICAL_NO_PROPERTY)
            continue;
        if (shape->valueAt == l.text.size()) {
            // Text may be empty, as web calendars write it; libical drops it with an error: it reads as none.
            if (kind == ICAL_X_PROPERTY || icalproperty_kind_to_value_kind(kind) == ICAL_TEXT_VALUE)
                continue;
            return invalid();
        }
        // libical takes an X- name in upper case only.
        QByteArray line = QByteArray(l.text).replace(0, shape->name.size(), shape->name);
        if (!libicalReads(line)) {
            // A VALUE type libical does not take for the property (UID, or URI for RELATED-TO, of RFC 9253)
            // leaves the value in the property's own type.
            if (shape->typeFrom < 0)
                return invalid();
            line.remove(shape->typeFrom, shape->typeTo - shape->typeFrom);
            if (!libicalReads(line))
                return invalid();
        }
        pass(line);
    }
    if (!open.empty())
        return fail(number, QStringLiteral("the file ends inside BEGIN:%1 of line %2")
                                .arg(QString::fromUtf8(open.back().first))
                                .arg(open.back().second));
    if (!anyCalendar)
        return fail(1, QStringLiteral("no BEGIN:VCALENDAR: this is no iCalendar file"));
    return true;
}

/// The first error libical left in a component tree, if any.
QString libicalError(icalcomponent* component)
{
    // libical records a parse error as an X-LIC-ERROR property in the component concerned. A
    // component's own error is reported before those of its children.
    if (icalproperty* p = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY))
        return fromUtf8(icalproperty_get_xlicerror(p));
    for (icalcomponent* c = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT)) {
        const QString error = libicalError(c);
        if (!error.isEmpty())
            return error;
    }
    return {};
}

/// A time of the file as a moment of local wall-clock time.
struct Moment
{
    QDateTime local; ///< in the process's local time zone
    bool allDay = false;
    icaltimetype own{}; ///< as written, in its own zone
};

// Reads one date property and brings it to local time. A missing property or a null time gives
// nothing. A TZID that cannot be resolved adds a notice to the event and leaves the time as
// written.
std::optional<Moment> momentOf(icalcomponent* component, icalproperty_kind kind, InEvent* event)
{
    icalproperty* p = icalcomponent_get_first_property(component, kind);
    if (!p)
        return std::nullopt;
    // The property alone holds only the TZID's text; the component lets libical look up the
    // VTIMEZONE of the calendar around it.
    const icaltimetype t = icalproperty_get_datetime_with_component(p, component);
    if (icaltime_is_null_time(t))
        return std::nullopt;
    Moment m;
    // Rules such as BYDAY refer to the day in the event's own zone, so the unconverted time is
    // kept for seriesOf().
    m.own = t;
    m.allDay = t.is_date;
    const QDate date(t.year, t.month, t.day);
    if (t.is_date) {
        // A date without a time gets Kelvory's default minute for all-day events. readComponent()
        // goes back to midnight when an alarm is counted from it.
        m.local = QDateTime(date, kAllDayMinute);
        return m;
    }
    const bool utc = icaltime_is_utc(t);
    if (!t.zone && !utc) {
        if (icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER))
            event->notices << QStringLiteral("its time zone %1 is unknown: taken as local time")
                                  .arg(fromUtf8(icalparameter_get_tzid(
                                      icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER))));
        m.local = QDateTime(date, QTime(t.hour, t.minute, t.second));
        return m;
    }
    const icaltimezone* zone = utc ? icaltimezone_get_utc_timezone() : t.zone;
    // The detour over seconds since the epoch converts between zones: 23:30 UTC becomes 00:30 on
    // the next day where local time is an hour ahead.
    const time_t seconds = icaltime_as_timet_with_zone(t, zone);
    m.local = QDateTime::fromSecsSinceEpoch(qint64(seconds));
    return m;
}

// Days and weeks move the date and keep the wall-clock time, while hours, minutes and seconds pass
// as real time. On a day when the clocks change, one day and 24 hours therefore end at different
// minutes. The sign covers all parts: -PT15M from 09:00 gives 08:45.
QDateTime plus(const QDateTime& base, const icaldurationtype& d)
{
    const int sign = d.is_neg ? -1 : 1;
    return base.addDays(sign * qint64(d.days + 7 * d.weeks))
        .addSecs(sign * (qint64(d.hours) * 3600 + qint64(d.minutes) * 60 + qint64(d.seconds)));
}

/// The end of a component: DTEND or DUE, else its start plus DURATION (a day for an all-day start).
std::optional<Moment> endOf(icalcomponent* c, bool todo, const std::optional<Moment>& start, InEvent* event)
{
    if (auto end = momentOf(c, todo ? ICAL_DUE_PROPERTY : ICAL_DTEND_PROPERTY, event))
        return end;
    if (!start)
        return std::nullopt;
    // Starts as a copy of the start, so the all-day mark is kept. A timed start with neither end
    // nor duration ends at the moment it begins.
    Moment out = *start;
    if (icalproperty* p = icalcomponent_get_first_property(c, ICAL_DURATION_PROPERTY)) {
        out.local = plus(start->local, icalproperty_get_duration(p));
        return out;
    }
    if (start->allDay)
        out.local = start->local.addDays(1);
    return out;
}

// The list ends at libical's mark or, when every place is used, at the array's size, so both are
// tested.
std::vector<int> listOf(const short* values, int size)
{
    std::vector<int> out;
    for (int i = 0; i < size && values[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        out.push_back(values[i]);
    return out;
}

// libical takes a pointer to a non-const rule, hence the cast.
QString ruleText(const icalrecurrencetype& r)
{
    return fromUtf8(icalrecurrencetype_as_string(const_cast<icalrecurrencetype*>(&r)));
}

/// Kelvory's rule for an RRULE that starts on `start` (a day in the rule's own zone), or why there is none.
std::optional<Recurrence::Series> seriesOf(const icalrecurrencetype& r, const QDate& start, QString* why)
{
    using Recurrence::Rule;
    // Each refusal goes through here, so that why holds the rule's text and the reason whenever no
    // series comes back.
    const auto no = [&](const QString& reason) -> std::optional<Recurrence::Series> {
        *why = QStringLiteral("its rule %1 %2").arg(ruleText(r), reason);
        return std::nullopt;
    };
    if (r.interval > 1)
        return no(QStringLiteral("repeats every %1 periods, Kelvory every one").arg(r.interval));
    if (r.count > 0)
        return no(QStringLiteral("ends after COUNT occurrences; Kelvory's rules never end"));
    if (!icaltime_is_null_time(r.until))
        return no(QStringLiteral("ends on a day (UNTIL); Kelvory's rules never end"));
    if (!listOf(r.by_second, ICAL_BY_SECOND_SIZE).empty() || !listOf(r.by_minute, ICAL_BY_MINUTE_SIZE).empty() ||
        !listOf(r.by_hour, ICAL_BY_HOUR_SIZE).empty() || !listOf(r.by_year_day, ICAL_BY_YEARDAY_SIZE).empty() ||
        !listOf(r.by_week_no, ICAL_BY_WEEKNO_SIZE).empty())
        return no(QStringLiteral("fires at several times, hours or days of the year"));
    // From here on the lists are compared as plain vectors; an absent BY part is an empty one.
    const std::vector<int> days = listOf(r.by_day, ICAL_BY_DAY_SIZE);
    const std::vector<int> monthDays = listOf(r.by_month_day, ICAL_BY_MONTHDAY_SIZE);
    const std::vector<int> months = listOf(r.by_month, ICAL_BY_MONTH_SIZE);
    const std::vector<int> setPos = listOf(r.by_set_pos, ICAL_BY_SETPOS_SIZE);

    std::set<int> weekdays;
    for (int d : days) {
        // The position is 0 for a bare MO and 2 for 2MO. Kelvory's rules have no place for a
        // numbered weekday.
        if (icalrecurrencetype_day_position(short(d)) != 0)
            return no(QStringLiteral("names a numbered weekday of the month or year"));
        // libical counts Sunday 1 to Saturday 7; Qt Monday 1 to Sunday 7.
        const int sunday1 = int(icalrecurrencetype_day_day_of_week(short(d)));
        weekdays.insert(sunday1 == 1 ? 7 : sunday1 - 1);
    }
    const std::set<int> workWeek = {1, 2, 3, 4, 5};
    // "The last of 28..N the month has", as Kelvory exports a day some months lack.
    const auto lastUpTo = [&]() -> int {
        // Accepts only an unbroken run from 28 with BYSETPOS=-1. 28,29,30 gives 30, whereas 28,30
        // gives 0, and so does 28 alone, which has no last day to choose. 0 means that the pattern
        // does not match.
        if (setPos != std::vector<int>{-1} || monthDays.empty() || monthDays.front() != 28)
            return 0;
        for (size_t i = 0; i < monthDays.size(); ++i) {
            if (monthDays[i] != 28 + int(i))
                return 0;
        }
        return monthDays.back() >= 29 ? monthDays.back() : 0;
    };
    // BYSETPOS is understood in that one pattern alone; the cases below may rely on it when the
    // list is not empty.
    if (!setPos.empty() && !lastUpTo())
        return no(QStringLiteral("picks occurrences by position (BYSETPOS)"));

    switch (r.freq) {
    case ICAL_DAILY_RECURRENCE:
        if (!monthDays.empty() || !months.empty())
            return no(QStringLiteral("fires on chosen days only"));
        if (weekdays.empty())
            return Recurrence::Series{Rule::Daily, 0};
        if (weekdays == workWeek)
            return Recurrence::Series{Rule::Weekdays, 0};
        return no(QStringLiteral("fires on several days of the week"));
    case ICAL_WEEKLY_RECURRENCE:
        if (!monthDays.empty() || !months.empty())
            return no(QStringLiteral("fires on chosen days only"));
        // BYDAY may be missing or repeat the weekday of the start; both mean the same weekly
        // series.
        if (weekdays.empty() || weekdays == std::set<int>{start.dayOfWeek()})
            return Recurrence::Series{Rule::Weekly, 0};
        if (weekdays == workWeek)
            return Recurrence::Series{Rule::Weekdays, 0};
        if (weekdays.size() == 1)
            return no(QStringLiteral("fires on another weekday than its start"));
        return no(QStringLiteral("fires on several days of the week"));
    case ICAL_MONTHLY_RECURRENCE: {
        if (!weekdays.empty())
            return no(QStringLiteral("fires on weekdays of the month"));
        if (!months.empty())
            return no(QStringLiteral("fires in chosen months only"));
        // Finds the day of the month the rule means. -1 counts as 31, since the last day of every
        // month is the 31st cut to the month's length.
        int day = 0;
        if (monthDays.empty() || monthDays == std::vector<int>{start.day()})
            day = start.day();
        else if (monthDays == std::vector<int>{-1})
            day = 31;
        else if (const int last = lastUpTo())
            day = last;
        else if (monthDays.size() == 1)
            return no(QStringLiteral("fires on another day of the month than its start"));
        else
            return no(QStringLiteral("fires on several days of the month"));
        const bool lastDay = day > 28 && (monthDays == std::vector<int>{-1} || lastUpTo());
        // A plain BYMONTHDAY=30, or a start on the 30th without BYMONTHDAY, leaves February out,
        // while Kelvory would fire on its last day. Only the last-day forms match what Kelvory
        // does.
        if (day > 28 && !lastDay)
            return no(QStringLiteral("skips the months without day %1; Kelvory fires on their last day").arg(day));
        // The start must be the day the rule gives in its month: for day 30 that is 28 in February
        // 2023 and 30 in April.
        if (start.day() != std::min(day, start.daysInMonth()))
            return no(QStringLiteral("fires on another day of the month than its start"));
        // The second value is the kept day, 0 when the start already stands on it. A rule for the
        // 30th that starts on 28 February 2023 keeps 30; one that starts on 30 April keeps 0.
        return Recurrence::Series{Rule::Monthly, day != start.day() ? day : 0};
    }
    case ICAL_YEARLY_RECURRENCE: {
        if (!weekdays.empty())
            return no(QStringLiteral("fires on weekdays of the year"));
        // Both ways of saying the last day of February count, -1 and 28,29 with BYSETPOS=-1.
        const bool february29 =
            months == std::vector<int>{2} && (monthDays == std::vector<int>{-1} || lastUpTo() == 29);
        if (february29) {
            if (start.month() != 2 || start.day() != start.daysInMonth())
                return no(QStringLiteral("fires on another day of the year than its start"));
            // A start on 28 February in a common year keeps 29, so the series returns to the 29th
            // in a leap year.
            return Recurrence::Series{Rule::Yearly, start.day() != 29 ? 29 : 0};
        }
        if ((!months.empty() && months != std::vector<int>{start.month()}) ||
            (!monthDays.empty() && monthDays != std::vector<int>{start.day()}))
            return no(QStringLiteral("fires on another or several days of the year"));
        if (start.month() == 2 && start.day() == 29)
            return no(QStringLiteral("skips the years without 29 February; Kelvory fires on 28 February"));
        return Recurrence::Series{Rule::Yearly, 0};
    }
    default:
        return no(QStringLiteral("repeats more often than daily"));
    }
}

// Property names are compared in upper case, as iCalendar does not distinguish case in them. When
// a name occurs twice, the later value wins.
void readKelvoryFields(icalcomponent* c, InEvent* e)
{
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_X_PROPERTY)) {
        const QByteArray name = QByteArray(icalproperty_get_x_name(p)).toUpper();
        const QString value = fromUtf8(icalproperty_get_x(p));
        if (name == "X-KELVORY-KIND")
            e->kind = value;
        else if (name == "X-KELVORY-PATH")
            e->path = value;
        else if (name == "X-KELVORY-SOUND")
            e->sound = value;
        else if (name == "X-KELVORY-REFUSED")
            e->refused = readsTrue(value);
        else if (name == "X-KELVORY-MACHINE")
            e->machine = value;
    }
}

/// A time of an EXDATE or RECURRENCE-ID as the local wall-clock minute of the occurrence it names: a day alone
/// names the occurrence of that day at the start's time.
std::optional<QDateTime> occurrenceOf(icalcomponent* c, icalproperty* p, const Moment& start, InEvent* e)
{
    const icaltimetype t = icalproperty_get_datetime_with_component(p, c);
    if (icaltime_is_null_time(t))
        return std::nullopt;
    if (t.is_date)
        return QDateTime(QDate(t.year, t.month, t.day), start.local.time());
    if (!t.zone && !icaltime_is_utc(t)) {
        if (icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER))
            e->notices << QStringLiteral("the time zone of an exception is unknown: taken as local time");
        return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
    }
    const icaltimezone* zone = icaltime_is_utc(t) ? icaltimezone_get_utc_timezone() : t.zone;
    return QDateTime::fromSecsSinceEpoch(qint64(icaltime_as_timet_with_zone(t, zone)));
}

QDateTime wallMinute(const QDateTime& local)
{
    return QDateTime(local.date(), QTime(local.time().hour(), local.time().minute()), Qt::UTC);
}

InEvent readComponent(icalcomponent* c, bool todo, const std::vector<icalcomponent*>& overrides = {})
{
    InEvent e;
    e.type = todo ? QStringLiteral("VTODO") : QStringLiteral("VEVENT");
    e.uid = fromUtf8(icalcomponent_get_uid(c));
    if (icalproperty* p = icalcomponent_get_first_property(c, ICAL_SUMMARY_PROPERTY))
        e.summary = fromUtf8(icalproperty_get_summary(p));
    if (icalproperty* p = icalcomponent_get_first_property(c, ICAL_DESCRIPTION_PROPERTY))
        e.notes = fromUtf8(icalproperty_get_description(p));
    if (icalproperty* p = icalcomponent_get_first_property(c, ICAL_PRIORITY_PROPERTY))
        e.priority = fromIcalPriority(icalproperty_get_priority(p));
    readKelvoryFields(c, &e);

    std::optional<Moment> start = momentOf(c, ICAL_DTSTART_PROPERTY, &e);
    const std::optional<Moment> end = endOf(c, todo, start, &e);
    if (todo && !start && end)
        start = end; // a to-do with a due time alone is due then
    if (!start) {
        e.problem = todo ? QStringLiteral("it has neither a start nor a due time")
                         : QStringLiteral("it has no start (DTSTART)");
        return e;
    }

    QDateTime minute = start->local;
    if (icalcomponent* alarm = icalcomponent_get_first_component(c, ICAL_VALARM_COMPONENT)) {
        if (icalproperty* p = icalcomponent_get_first_property(alarm, ICAL_ACKNOWLEDGED_PROPERTY)) {
            const icaltimetype t = icalproperty_get_acknowledged(p);
            if (!icaltime_is_null_time(t))
                e.acknowledged = QDateTime::fromSecsSinceEpoch(
                    qint64(icaltime_as_timet_with_zone(t, t.zone ? t.zone : icaltimezone_get_utc_timezone())));
        }
        if (icalproperty* p = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY)) {
            const icaltriggertype trigger = icalproperty_get_trigger(p);
            if (!icaltime_is_null_time(trigger.time)) {
                const icaltimezone* zone = trigger.time.zone ? trigger.time.zone : icaltimezone_get_utc_timezone();
                minute = QDateTime::fromSecsSinceEpoch(qint64(icaltime_as_timet_with_zone(trigger.time, zone)));
            } else {
                icalparameter* related = icalproperty_get_first_parameter(p, ICAL_RELATED_PARAMETER);
                const bool fromEnd = related && icalparameter_get_related(related) == ICAL_RELATED_END;
                const QDateTime base = fromEnd && end ? end->local : start->local;
                const int before = -icaldurationtype_as_int(trigger.duration);
                if (!fromEnd && !start->allDay && before > 0 && before % 60 == 0 && before / 60 <= kMaxAdvance) {
                    // A warning before the event: the event keeps its own minute.
                    e.advance = before / 60;
                } else {
                    // An all-day event's alarm counts from its day's midnight, not from the default minute.
                    const QDateTime midnightBase =
                        (fromEnd ? (end && end->allDay) : start->allDay) ? QDateTime(base.date(), QTime(0, 0)) : base;
                    minute = plus(midnightBase, trigger.duration);
                }
            }
        }
    }
    const QTime t = minute.time();
    e.minute = QDateTime(minute.date(), QTime(t.hour(), t.minute()));

    int rules = 0;
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_RRULE_PROPERTY))
        ++rules;
    if (rules == 0)
        return e;
    if (rules > 1)
        e.unsupported = QStringLiteral("it repeats by several RRULEs");
    else if (icalcomponent_get_first_property(c, ICAL_RDATE_PROPERTY))
        e.unsupported = QStringLiteral("it adds occurrences (RDATE)");
    if (!e.unsupported.isEmpty())
        return e;
    icalrecurrencetype r = icalproperty_get_rrule(icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY));
    const QDate ownStart(start->own.year, start->own.month, start->own.day);
    // An alarm at another moment than the start moves every occurrence by as much.
    const qint64 shift = start->local.secsTo(minute);
    QList<QDateTime> exdates;
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_EXDATE_PROPERTY)) {
        if (const auto at = occurrenceOf(c, p, *start, &e))
            exdates << wallMinute(at->addSecs(shift));
    }
    // A moved or cancelled occurrence leaves the series; a moved one comes in as an event of its own.
    for (icalcomponent* o : overrides) {
        if (icalproperty* p = icalcomponent_get_first_property(o, ICAL_RECURRENCEID_PROPERTY)) {
            if (const auto at = occurrenceOf(o, p, *start, &e))
                exdates << wallMinute(at->addSecs(shift));
        }
    }
    QString why;
    const auto series = exdates.isEmpty() ? seriesOf(r, ownStart, &why) : std::nullopt;
    if (!series) {
        if (e.minute.date() != ownStart) {
            e.unsupported = QStringLiteral("its alarm falls on another day than the event, which its rule %1 does "
                                           "not follow")
                                .arg(ruleText(r));
            return e;
        }
        // A rule of its own: UNTIL becomes the local wall clock, as the row's time is.
        if (!icaltime_is_null_time(r.until) && !r.until.is_date) {
            QDateTime until;
            if (icaltime_is_utc(r.until) || r.until.zone) {
                const icaltimezone* zone = r.until.zone ? r.until.zone : icaltimezone_get_utc_timezone();
                until = QDateTime::fromSecsSinceEpoch(qint64(icaltime_as_timet_with_zone(r.until, zone)));
            } else {
                until = QDateTime(QDate(r.until.year, r.until.month, r.until.day),
                                  QTime(r.until.hour, r.until.minute, r.until.second));
            }
            until = until.addSecs(shift);
            r.until = icaltime_null_time();
            r.until.year = until.date().year();
            r.until.month = until.date().month();
            r.until.day = until.date().day();
            r.until.hour = until.time().hour();
            r.until.minute = until.time().minute();
            r.until.second = until.time().second();
        }
        std::sort(exdates.begin(), exdates.end());
        const QString text = Recurrence::text(Recurrence::RuleText{ruleText(r), exdates});
        QString refused;
        const auto parsed = Recurrence::parseRule(text, &refused);
        if (!parsed) {
            e.unsupported = QStringLiteral("its rule %1 cannot be followed: %2").arg(ruleText(r), refused);
            return e;
        }
        e.rule = Recurrence::text(*parsed);
        return e;
    }
    // An alarm on another day than the event moves the whole series; only rules blind to the day allow that.
    const bool dayBound = series->rule == Recurrence::Rule::Weekdays || series->rule == Recurrence::Rule::Monthly ||
                          series->rule == Recurrence::Rule::Yearly;
    if (dayBound && e.minute.date() != ownStart) {
        e.unsupported = QStringLiteral("its alarm falls on another day than the event, which its rule %1 does "
                                       "not follow")
                            .arg(ruleText(r));
        return e;
    }
    e.series = *series;
    return e;
}

} // namespace

Reading read(const QByteArray& data)
{
    Reading out;
    std::vector<int> componentLines;
    QByteArray checked;
    if (!checkLines(data, &out, &componentLines, &checked))
        return out;
    Component root(icalparser_parse_string(checked.constData()));
    if (!root) {
        out.error = QStringLiteral("libical cannot read it");
        out.errorLine = 1;
        return out;
    }
    if (const QString error = libicalError(root.get()); !error.isEmpty()) {
        out.error = error;
        return out;
    }
    std::vector<icalcomponent*> calendars;
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        calendars.push_back(root.get());
    } else {
        for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            calendars.push_back(c);
    }
    size_t index = 0;
    for (icalcomponent* calendar : calendars) {
        std::vector<icalcomponent*> items;
        QHash<QString, std::vector<icalcomponent*>> overrides;
        QSet<QString> seriesUids;
        for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
            const icalcomponent_kind kind = icalcomponent_isa(c);
            if (kind != ICAL_VEVENT_COMPONENT && kind != ICAL_VTODO_COMPONENT)
                continue;
            items.push_back(c);
            if (icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY))
                overrides[fromUtf8(icalcomponent_get_uid(c))].push_back(c);
            else if (icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY))
                seriesUids.insert(fromUtf8(icalcomponent_get_uid(c)));
        }
        for (icalcomponent* c : items) {
            const bool todo = icalcomponent_isa(c) == ICAL_VTODO_COMPONENT;
            const int line = index < componentLines.size() ? componentLines[index] : 0;
            ++index;
            const QString uid = fromUtf8(icalcomponent_get_uid(c));
            if (icalproperty* rid = icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY)) {
                // One occurrence moved: the series leaves it out, and it comes in as an event of its own (a
                // cancelled one only leaves the series).
                const bool cancelled = icalcomponent_get_status(c) == ICAL_STATUS_CANCELLED;
                if (seriesUids.contains(uid) && cancelled)
                    continue;
                InEvent e = seriesUids.contains(uid) ? readComponent(c, todo) : InEvent{};
                e.line = line;
                e.type = todo ? QStringLiteral("VTODO") : QStringLiteral("VEVENT");
                e.summary = fromUtf8(icalcomponent_get_summary(c));
                e.overrideOf = uid;
                e.uid = uid + u'/' + fromUtf8(icalproperty_get_value_as_string(rid));
                if (!seriesUids.contains(uid))
                    e.problem = QStringLiteral("it changes one occurrence (RECURRENCE-ID) of a series that is not "
                                               "in the calendar");
                else if (e.repeats())
                    e.problem = QStringLiteral("it changes one occurrence (RECURRENCE-ID) into a series");
                out.events.push_back(std::move(e));
                continue;
            }
            InEvent e = readComponent(c, todo, overrides.value(uid));
            e.line = line;
            // libical takes a floating time such as month 13 or hour 25 as written; it names no moment, so
            // the file does not read.
            if (e.problem.isEmpty() && !e.minute.isValid()) {
                out.events.clear();
                out.error = QStringLiteral("%1 \"%2\" has a start, due or alarm time that is no date and time")
                                .arg(e.type, e.summary);
                out.errorLine = line;
                return out;
            }
            out.events.push_back(std::move(e));
        }
    }
    return out;
}

RowTexts importTexts(const InEvent& e, const QDateTime& now, const TimeFormats& formats, bool* passed)
{
    const QTime t = now.time();
    const QDateTime nowMinute(now.date(), QTime(t.hour(), t.minute()));
    QDate date = e.minute.date();
    QTime time = e.minute.time();
    QString repeat = e.rule.isEmpty() ? Recurrence::text(e.series) : e.rule;
    *passed = false;
    bool excluded = false;
    if (!e.rule.isEmpty()) {
        // A start that is an exception itself (its first occurrence moved or cancelled) is no occurrence: the
        // row stands at the first that is.
        const QDateTime start(date, QTime(time.hour(), time.minute()), Qt::UTC);
        if (const auto rule = Recurrence::parseRule(repeat); rule && rule->exdates.contains(start)) {
            if (const auto next = Recurrence::occurrenceAfter(repeat, start, start)) {
                date = next->at.date();
                time = next->at.time();
                repeat = next->repeat;
            } else {
                excluded = true;
            }
        }
    }
    if (excluded) {
        *passed = true;
    } else if (e.repeats()) {
        // A series that began before now stands at its next occurrence, as Kelvory would move it; one whose
        // occurrences all passed is a passed once-event at its last.
        if (const auto move = Recurrence::catchUp(repeat, date, time, now)) {
            date = move->at.date();
            time = move->at.time();
            repeat = move->repeat;
            *passed = move->ended;
        }
    } else {
        *passed = e.minute < nowMinute;
    }
    RowTexts texts{};
    texts[int(Column::SUBJECT)] = e.summary;
    texts[int(Column::COMPLETIONDATE)] = TimeTexts::dateText(date, formats);
    texts[int(Column::TIME)] = TimeTexts::minuteText(date, time, formats);
    texts[int(Column::EVENT)] = e.kind.isEmpty() ? EventKind::OnlyAlarm : e.kind;
    texts[int(Column::EVENTPATH)] = e.path;
    texts[int(Column::SOUNDPATH)] = e.sound;
    texts[int(Column::PRIORITY)] = e.priority;
    texts[int(Column::NOTES)] = e.notes;
    texts[int(Column::COMPLETE)] = e.refused ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    texts[int(Column::REPEAT)] = repeat;
    texts[int(Column::ADVANCE)] = e.advance > 0 ? QString::number(e.advance) : QString();
    return texts;
}

QByteArray acknowledge(const QByteArray& data, const QDateTime& when)
{
    // The lines are edited as they stand, not written anew by libical: whatever else the calendar holds
    // (properties of other programs, empty texts) goes back to the server as it came.
    if (!read(data).ok())
        return {};
    const QByteArray stamp =
        "ACKNOWLEDGED:" + when.toUTC().toString(QStringLiteral("yyyyMMddTHHmmssZ")).toLatin1() + "\r\n";
    QByteArray out;
    out.reserve(data.size() + 64);
    std::vector<QByteArray> open;
    bool dropping = false; // inside a logical line being left out (an old ACKNOWLEDGED and its folds)
    qsizetype at = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    out += data.left(at);
    while (at < data.size()) {
        qsizetype end = data.indexOf('\n', at);
        end = end < 0 ? data.size() : end + 1;
        const QByteArrayView line = QByteArrayView(data).sliced(at, end - at);
        at = end;
        if (!line.isEmpty() && (line[0] == ' ' || line[0] == '\t')) {
            if (!dropping)
                out += line;
            continue;
        }
        dropping = false;
        const QByteArray upper = line.trimmed().toByteArray().toUpper();
        const bool inAlarm = open.size() >= 3 && open.back() == "VALARM" &&
                             (open[open.size() - 2] == "VEVENT" || open[open.size() - 2] == "VTODO");
        if (upper.startsWith("BEGIN:")) {
            open.push_back(upper.mid(6).trimmed());
        } else if (upper.startsWith("END:")) {
            if (inAlarm && upper.mid(4).trimmed() == "VALARM")
                out += stamp;
            if (!open.empty())
                open.pop_back();
        } else if (inAlarm && (upper.startsWith("ACKNOWLEDGED:") || upper.startsWith("ACKNOWLEDGED;"))) {
            dropping = true;
            continue;
        }
        out += line;
    }
    return out;
}

} // namespace kelvory::ical
