// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "sync/SyncRun.h"

#include "events/StoredEvent.h"

#include "core/Exceptions.h"
#include "events/DueTexts.h"
#include "events/EventKinds.h"
#include "events/Recurrence.h"
#include "store/Connection.h"
#include "store/EventDraft.h"
#include "store/EventUids.h"
#include "store/EventWrites.h"
#include "store/Sql.h"
#include "sync/CalDav.h"
#include "sync/ICalendar.h"
#include "sync/SyncPlan.h"
#include "sync/SyncState.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QSet>
#include <QTimeZone>
#include <QUuid>

#include <optional>

#include <unistd.h>

namespace kelvory::sync {

namespace {

// A free function has no QObject context, so the one to look translations up under is given by
// hand.
QString tr(const char* text)
{
    return QCoreApplication::translate("kelvory::sync", text);
}

/// How many events one calendar-multiget asks for.
constexpr int kBatch = 50;

using Local = StoredEvent;

class Runner
{
  public:
    explicit Runner(const RunInput& in)
        : m_in(in), m_client(QUrl(in.config.url), in.config.user, in.password, in.config.fingerprint,
                             in.requestTimeoutMs, in.stop, in.requestLimitMs),
          m_connection(in.filePath), m_ownIds(in.ownIds.isEmpty() ? QStringList{in.machine} : in.ownIds),
          m_now(in.clock->now())
    {
    }

    RunResult run();

  private:
    bool perform(const Action& action);
    PlanInput planInput() const;
    bool sendNew(const QString& uid, const Local& local);
    bool sendChange(Record record, const Local& local);
    bool fetchAndMerge(const QString& href, const QByteArray& etag, std::optional<Record> record);
    bool deleteThere(const Record& record);
    bool acknowledgeThere(Record record);
    void deleteHere(const Record& record, const Local& local);
    std::optional<Local> localRow(const QString& uid);
    QByteArray body(const QString& uid, const StoredEvent& event, const QString& machine);
    QString hrefFor(const QString& uid) const;
    QString due(const StoredEvent& event) const;
    /// The rows that hold a UID, each read once.
    void readLocal();
    QString stampOf(const QString& machine) const;
    bool inside(const QString& href) const;
    void prefetch(const QStringList& hrefs);
    void wroteServer()
    {
        if (m_in.afterServerWrite)
            m_in.afterServerWrite();
    }
    Response get(const QString& href);
    bool fail(const QString& what, const Response& r)
    {
        m_result.error = QStringLiteral("%1: %2").arg(what, DavClient::describe(r));
        return false;
    }
    /// The address of a member; none (which no request goes to) for a path outside the collection.
    QUrl urlOf(const QString& href) const
    {
        if (!inside(href))
            return {};
        QUrl url = m_collection;
        url.setPath(href, QUrl::DecodedMode);
        return url;
    }

    const RunInput& m_in;
    DavClient m_client;
    Connection m_connection;
    QUrl m_collection;
    QHash<QString, Record> m_records;
    QHash<QString, QByteArray> m_server; ///< href -> ETag as the server has it now
    QHash<QString, StoredEvent> m_local;
    QHash<QString, Fetched> m_fetched; ///< href -> what a multiget brought, taken by get()
    bool m_multiget = true;            ///< the server answers calendar-multiget
    bool m_holdDeletions = false;
    QStringList m_ownIds;
    const QDateTime m_now; ///< one moment for the whole run
    RunResult m_result;
};

bool Runner::inside(const QString& href) const
{
    return insideCollection(m_collection, href);
}

QString Runner::stampOf(const QString& machine) const
{
    // Earlier versions stamped with /etc/machine-id itself: what this machine sends carries its own id now.
    return machine.isEmpty() || m_ownIds.contains(machine) ? m_in.machine : machine;
}

void Runner::prefetch(const QStringList& hrefs)
{
    for (qsizetype i = 0; m_multiget && i < hrefs.size(); i += kBatch) {
        QString error;
        if (!m_client.multiget(m_collection, hrefs.mid(i, kBatch), &m_fetched, &error))
            m_multiget = false; // each is fetched alone
    }
}

std::optional<Local> Runner::localRow(const QString& uid)
{
    const auto i = m_local.constFind(uid);
    if (i == m_local.constEnd())
        return std::nullopt;
    return *i;
}

void Runner::readLocal()
{
    m_local.clear();
    const QHash<QString, EventUids::Known> rows = EventUids::rowsByUid(m_connection);
    for (auto i = rows.cbegin(); i != rows.cend(); ++i)
        m_local.insert(i.key(), StoredEvent::read(i->rowid, i->texts, m_in.formats, m_now.date()));
}

QString Runner::hrefFor(const QString& uid) const
{
    QString path = m_collection.path();
    if (!path.endsWith(u'/'))
        path += u'/';
    // Hrefs are kept decoded, as listings give them; a slash in a UID would name a folder.
    QString name = uid;
    name.replace(u'/', u'_');
    return path + name + QStringLiteral(".ics");
}

QString Runner::due(const StoredEvent& event) const
{
    if (event.repeats)
        return {};
    return event.due.canFallDue() ? event.due.moment().toString(kDueFormat) : QString();
}

QByteArray Runner::body(const QString& uid, const StoredEvent& event, const QString& machine)
{
    ical::OutEvent e;
    e.uid = uid;
    e.texts = event.texts;
    e.date = event.due.day;
    e.minute = event.due.minute;
    e.series = event.series;
    e.machine = stampOf(machine);
    return ical::write({e}, QTimeZone::systemTimeZoneId(), m_now);
}

Response Runner::get(const QString& href)
{
    if (const auto i = m_fetched.constFind(href); i != m_fetched.constEnd()) {
        Response r;
        r.status = 200;
        r.etag = i->etag;
        r.body = i->body;
        m_fetched.erase(i);
        return r;
    }
    return m_client.send("GET", urlOf(href));
}

bool Runner::sendNew(const QString& uid, const Local& local)
{
    const QString href = hrefFor(uid);
    const Response r = m_client.send("PUT", urlOf(href), body(uid, local, m_in.machine), {{"If-None-Match", "*"}});
    if (r.status == 412) {
        // There already (a run cut off after sending it, or the same UID made elsewhere): merged.
        const Response again = get(href);
        if (!again.ok())
            return fail(tr("fetching %1").arg(href), again);
        return fetchAndMerge(href, again.etag, Record{uid, href, {}, {}, {}, m_in.machine, false});
    }
    if (!r.ok())
        return fail(tr("sending \"%1\"").arg(local.texts[int(Column::SUBJECT)]), r);
    wroteServer();
    sql::WriteTransaction tx(m_connection);
    // Its action is the one this machine gave it, where none other was recorded (a row made here).
    State::keepAction(m_connection, uid, &local.texts);
    State::put(m_connection, Record{uid, href, r.etag, contentHash(local.texts), due(local), m_in.machine, false});
    tx.commit();
    ++m_result.sent;
    return true;
}

bool Runner::sendChange(Record record, const Local& local)
{
    const Response r =
        m_client.send("PUT", urlOf(record.href), body(record.uid, local, record.machine), {{"If-Match", record.etag}});
    if (r.status == 412) {
        const Response again = get(record.href);
        if (!again.ok())
            return fail(tr("fetching %1").arg(record.href), again);
        return fetchAndMerge(record.href, again.etag, record);
    }
    if (r.status == 404) {
        sql::WriteTransaction tx(m_connection);
        State::drop(m_connection, record.uid);
        tx.commit();
        return sendNew(record.uid, local);
    }
    if (!r.ok())
        return fail(tr("sending \"%1\"").arg(local.texts[int(Column::SUBJECT)]), r);
    wroteServer();
    record.etag = r.etag;
    record.machine = stampOf(record.machine);
    record.hash = contentHash(local.texts);
    record.due = due(local);
    sql::WriteTransaction tx(m_connection);
    State::put(m_connection, record);
    tx.commit();
    ++m_result.sent;
    return true;
}

void Runner::deleteHere(const Record& record, const Local& local)
{
    sql::WriteTransaction tx(m_connection);
    if (EventWrites::remove(m_connection, local.rowid, local.texts)) {
        State::drop(m_connection, record.uid);
        ++m_result.deletedHere;
    }
    tx.commit();
}

bool Runner::deleteThere(const Record& record)
{
    const Response r = m_client.send("DELETE", urlOf(record.href), {}, {{"If-Match", record.etag}});
    if (r.status == 412) {
        // Changed there since: the server's version comes back here.
        const Response again = get(record.href);
        if (!again.ok())
            return fail(tr("fetching %1").arg(record.href), again);
        return fetchAndMerge(record.href, again.etag, record);
    }
    if (!r.ok() && r.status != 404)
        return fail(tr("deleting %1").arg(record.href), r);
    wroteServer();
    sql::WriteTransaction tx(m_connection);
    State::drop(m_connection, record.uid);
    tx.commit();
    ++m_result.deletedThere;
    return true;
}

bool Runner::acknowledgeThere(Record record)
{
    const Response r = get(record.href);
    if (r.status == 404) {
        sql::WriteTransaction tx(m_connection);
        State::drop(m_connection, record.uid);
        tx.commit();
        return true;
    }
    if (!r.ok())
        return fail(tr("fetching %1").arg(record.href), r);
    const QByteArray marked = ical::acknowledge(r.body, m_now);
    if (marked.isEmpty())
        return true; // it does not read: left as it is
    const QByteArray etag = r.etag.isEmpty() ? record.etag : r.etag;
    const Response put = m_client.send("PUT", urlOf(record.href), marked, {{"If-Match", etag}});
    if (put.status == 412)
        return true; // changed meanwhile: the next run fetches it
    if (!put.ok())
        return fail(tr("marking %1 shown").arg(record.href), put);
    wroteServer();
    record.etag = put.etag;
    record.hash.clear();
    record.acknowledged = true;
    sql::WriteTransaction tx(m_connection);
    State::put(m_connection, record);
    tx.commit();
    ++m_result.acknowledged;
    return true;
}

bool Runner::fetchAndMerge(const QString& href, const QByteArray& listedEtag, std::optional<Record> record)
{
    const Response r = get(href);
    if (r.status == 404)
        return true; // gone between the listing and now: the next run sees it gone
    if (!r.ok())
        return fail(tr("fetching %1").arg(href), r);
    const QByteArray etag = !listedEtag.isEmpty() ? listedEtag : r.etag;
    const ical::Reading reading = ical::read(r.body);
    const ical::InEvent* event = nullptr;
    for (const ical::InEvent& e : reading.events) {
        if (e.type == QLatin1String("VEVENT") && e.problem.isEmpty() && !e.uid.isEmpty() && e.overrideOf.isEmpty()) {
            event = &e;
            break;
        }
    }
    // A moved occurrence leaves its series here; it has no resource of its own to be kept in step with.
    for (const ical::InEvent& e : reading.events) {
        if (event && e.overrideOf == event->uid)
            m_result.skipped << tr("\"%1\" (%2): its occurrence moved to %3 is left out of the series here, not "
                                   "added as an event of its own")
                                    .arg(e.summary, href, e.minute.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    }
    if (!event || (!event->unsupported.isEmpty())) {
        // Named, so that nothing stays out unseen.
        QString summary, why;
        if (!reading.ok()) {
            why = tr("it does not read: %1").arg(reading.error);
        } else if (event) {
            summary = event->summary;
            why = tr("its repetition is none Kelvory has: %1").arg(event->unsupported);
        } else if (!reading.events.empty()) {
            summary = reading.events.front().summary;
            why = !reading.events.front().problem.isEmpty() ? reading.events.front().problem : tr("it has no UID");
        } else {
            why = tr("it holds no event");
        }
        m_result.skipped << (summary.isEmpty() ? QStringLiteral("%1: %2").arg(href, why)
                                               : tr("\"%1\" (%2): %3").arg(summary, href, why));
        // Nothing Kelvory can remind of: remembered, so it is not fetched again until it changes.
        Record skipped = record.value_or(Record{});
        if (skipped.uid.isEmpty())
            skipped.uid = QStringLiteral("href:") + href;
        skipped.href = href;
        skipped.etag = etag;
        skipped.hash.clear();
        sql::WriteTransaction tx(m_connection);
        State::put(m_connection, skipped);
        tx.commit();
        return true;
    }
    const QString uid = event->uid;
    if (!record) {
        const auto known = m_records.constFind(uid);
        record = known != m_records.constEnd() ? *known : Record{uid, href, {}, {}, {}, {}, false};
    }
    record->uid = uid;
    record->href = href;
    record->etag = etag;
    record->machine = event->machine; // who sent it, as the calendar says: information only
    bool passed = false;
    RowTexts texts = ical::importTexts(*event, m_now, m_in.formats, &passed);
    const StoredEvent incoming = StoredEvent::read(-1, texts, m_in.formats, m_now.date());
    // A once-event whose alarm somebody saw at or after its minute; a series' next alarm is still to come.
    const bool done =
        !event->repeats() && event->acknowledged.isValid() && event->minute <= event->acknowledged.addSecs(60);
    const std::optional<Local> local = localRow(uid);
    const bool changedHere = local && contentHash(local->texts) != record->hash;
    const Merge how = sync::merge({done, passed, local.has_value(), local ? contentHash(local->texts) : QByteArray(),
                                   record->hash, contentHash(texts)});

    sql::WriteTransaction tx(m_connection);
    if (how == Merge::Retire) {
        // Shown already on another machine, or passed before it came here: not an alarm here any more.
        if (local && !changedHere && EventWrites::remove(m_connection, local->rowid, local->texts))
            ++m_result.deletedHere;
        record->hash.clear();
        record->acknowledged = done;
    } else if (how == Merge::Same) {
        // The same on both sides (a run cut off after sending it): only the record was missing.
        record->hash = contentHash(texts);
        record->due = due(incoming);
    } else if (how == Merge::KeepBoth) {
        // Changed on both sides: the server's version stands in the row, this machine's beside it, refused.
        RowTexts kept = local->texts;
        kept[int(Column::COMPLETE)] = QStringLiteral("TRUE");
        const QString why = tr("Kept from this computer: \"%1\" was changed here and in the calendar since the "
                               "last sync; the calendar's version is the other event.")
                                .arg(local->texts[int(Column::SUBJECT)]);
        kept[int(Column::NOTES)] = kept[int(Column::NOTES)].isEmpty() ? why : why + u'\n' + kept[int(Column::NOTES)];
        // The copy is an event of its own, with the authority over its action that the row had here.
        const QString copyUid = EventUids::newUid();
        EventWrites::upsert(m_connection, copyUid, kept, nullptr, -1);
        State::copyAction(m_connection, uid, copyUid, local->texts);
        State::keepAction(m_connection, uid, &local->texts);
        EventWrites::upsert(m_connection, uid, texts, &local->texts, local->rowid);
        record->hash = contentHash(texts);
        record->due = due(incoming);
        ++m_result.conflicts;
        m_result.notices << tr("\"%1\" was changed on this computer and in the calendar: the calendar's version "
                               "is kept, this computer's stands beside it, refused.")
                                .arg(local->texts[int(Column::SUBJECT)]);
    } else if (how == Merge::Update) {
        State::keepAction(m_connection, uid, &local->texts);
        const EventWrites::Upserted u = EventWrites::upsert(m_connection, uid, texts, &local->texts, local->rowid);
        if (u != EventWrites::Upserted::Changed) {
            record->hash = contentHash(texts);
            record->due = due(incoming);
            ++m_result.received;
        }
    } else {
        EventWrites::upsert(m_connection, uid, texts, nullptr, -1);
        // Made here by the calendar: whatever it does, it was not given here.
        State::keepAction(m_connection, uid, nullptr);
        record->hash = contentHash(texts);
        record->due = due(incoming);
        ++m_result.received;
    }
    State::put(m_connection, *record);
    tx.commit();
    m_records.insert(uid, *record);
    return true;
}

bool Runner::perform(const Action& a)
{
    const Record record = m_records.value(a.uid);
    const std::optional<Local> local = localRow(a.uid);
    switch (a.step) {
    case Step::Forget: {
        sql::WriteTransaction tx(m_connection);
        State::drop(m_connection, a.uid);
        tx.commit();
        return true;
    }
    case Step::Fetch:
        if (!local && !record.hash.isEmpty())
            return fetchAndMerge(record.href, a.etag, Record{record.uid, record.href, record.etag, {}, {}, {}, false});
        return fetchAndMerge(record.href, a.etag, record);
    case Step::Acknowledge:
        return acknowledgeThere(record);
    case Step::DeleteThere:
        return deleteThere(record);
    case Step::DeleteHere:
        if (local)
            deleteHere(record, *local);
        return true;
    case Step::Resend: {
        if (!local)
            return true;
        m_result.notices << tr("\"%1\" was deleted in the calendar but changed on this computer: it is kept and "
                               "sent again.")
                                .arg(local->texts[int(Column::SUBJECT)]);
        sql::WriteTransaction tx(m_connection);
        State::drop(m_connection, a.uid);
        tx.commit();
        return sendNew(a.uid, *local);
    }
    case Step::SendChange:
        return local ? sendChange(record, *local) : true;
    case Step::SendNew:
        return local ? sendNew(a.uid, *local) : true;
    }
    return true;
}

PlanInput Runner::planInput() const
{
    PlanInput in;
    in.records = m_records;
    in.server = m_server;
    in.now = m_now;
    in.machine = m_in.machine;
    in.ownIds = m_ownIds;
    in.acceptDeletions = m_in.acceptDeletions;
    for (auto i = m_local.cbegin(); i != m_local.cend(); ++i)
        in.local.insert(i.key(), LocalState{contentHash(i->texts), i->due.canFallDue()});
    return in;
}

RunResult Runner::run()
{
    const QUrl address(m_in.config.url);
    if (!address.isValid() ||
        (address.scheme() != QLatin1String("https") && address.scheme() != QLatin1String("http"))) {
        m_result.error = tr("Url=%1 is no http or https address").arg(m_in.config.url);
        return m_result;
    }
    // The password goes in the clear over http: only to this machine itself.
    if (address.scheme() == QLatin1String("http") && address.host() != QLatin1String("localhost") &&
        address.host() != QLatin1String("127.0.0.1") && address.host() != QLatin1String("::1")) {
        m_result.error =
            tr("Url=%1: a password is sent over https only (http to this machine itself)").arg(m_in.config.url);
        return m_result;
    }
    if (!QFileInfo::exists(m_in.filePath)) {
        m_result.error = tr("no %1 here").arg(m_in.filePath);
        return m_result;
    }
    m_connection.setBusyTimeout(m_in.busyTimeoutMs);
    m_connection.setConnected(true);
    m_connection.checkTable();
    {
        sql::WriteTransaction tx(m_connection);
        State::prepare(m_connection);
        State::migrateActions(m_connection, m_ownIds);
        tx.commit();
    }

    QByteArray token;
    if (State::value(m_connection, QStringLiteral("url")) == m_in.config.url.toUtf8()) {
        m_collection = QUrl(QString::fromUtf8(State::value(m_connection, QStringLiteral("collection"))));
        token = State::value(m_connection, QStringLiteral("token"));
    }
    if (m_collection.isEmpty()) {
        QString error;
        m_collection = m_client.discover(address, &error);
        if (m_collection.isEmpty()) {
            m_result.error = error;
            return m_result;
        }
        sql::WriteTransaction tx(m_connection);
        State::setValue(m_connection, QStringLiteral("url"), m_in.config.url.toUtf8());
        State::setValue(m_connection, QStringLiteral("collection"), m_collection.toString().toUtf8());
        State::setValue(m_connection, QStringLiteral("token"), {});
        tx.commit();
        token.clear();
    }

    Listing listing;
    QString error;
    if (!m_client.list(m_collection, token, &listing, &error)) {
        m_result.error = error;
        return m_result;
    }
    for (const QString& href : std::as_const(listing.outside))
        m_result.notices << tr("The calendar lists %1, which lies outside it: not followed.").arg(href);
    m_records = State::records(m_connection);
    // A record of an earlier version whose path lies outside the calendar is never asked for again.
    for (auto i = m_records.begin(); i != m_records.end();) {
        if (!i->href.isEmpty() && !inside(i->href)) {
            m_result.notices << tr("The record of %1 lies outside the calendar: forgotten.").arg(i->href);
            sql::WriteTransaction tx(m_connection);
            State::drop(m_connection, i.key());
            tx.commit();
            i = m_records.erase(i);
        } else {
            ++i;
        }
    }
    if (listing.delta) {
        for (const Record& r : std::as_const(m_records))
            if (!r.href.isEmpty())
                m_server.insert(r.href, r.etag);
    }
    for (const Member& m : std::as_const(listing.members)) {
        if (m.gone)
            m_server.remove(m.href);
        else
            m_server.insert(m.href, m.etag);
    }

    // Rows without a UID get one now, so they travel.
    EventUids::fillMissing(m_connection);
    readLocal();

    // The calendar's resources no record knows: one may be a row here that never synced.
    {
        const QStringList unknown = unknownResources(planInput());
        if (unknown.size() > 1)
            prefetch(unknown);
        for (const QString& href : unknown)
            if (!fetchAndMerge(href, m_server.value(href), std::nullopt))
                return m_result;
    }
    readLocal();
    const Plan plan = sync::plan(planInput());
    // Only a calendar that still lists most of what was synced deletes here: a listing that lost most of it
    // (a server restored empty, a wrong calendar) waits for the user.
    m_holdDeletions = plan.held > 0;
    const QByteArray told =
        m_holdDeletions ? QByteArray::number(plan.held) + '/' + QByteArray::number(plan.synced) : QByteArray();
    if (State::value(m_connection, QStringLiteral("held")) != told) {
        if (m_holdDeletions)
            m_result.notices << tr("The calendar no longer lists %1 of the %2 synced events: they are kept here "
                                   "until the calendar lists them again or \"kelvory-ctl sync --accept-deletions\" "
                                   "deletes them here.")
                                    .arg(plan.held)
                                    .arg(plan.synced);
        sql::WriteTransaction tx(m_connection);
        State::setValue(m_connection, QStringLiteral("held"), told);
        tx.commit();
    }
    m_result.held = plan.held;
    {
        QStringList wanted;
        for (const Action& a : plan.actions)
            if (a.step == Step::Fetch)
                wanted << a.href;
        if (wanted.size() > 1)
            prefetch(wanted);
    }
    for (const Action& a : plan.actions)
        if (!perform(a))
            return m_result;
    // The token goes last: a run cut off before lists everything again; so do deletions held.
    if (!listing.syncToken.isEmpty() && !m_holdDeletions) {
        sql::WriteTransaction tx(m_connection);
        State::setValue(m_connection, QStringLiteral("token"), listing.syncToken);
        tx.commit();
    }
    m_result.ok = true;
    return m_result;
}

} // namespace

QByteArray contentHash(const RowTexts& t)
{
    const bool repeats = Recurrence::repeats(t[int(Column::REPEAT)]);
    QByteArray all;
    for (Column c : {Column::SUBJECT, Column::COMPLETIONDATE, Column::TIME, Column::EVENT, Column::EVENTPATH,
                     Column::SOUNDPATH, Column::PRIORITY, Column::NOTES}) {
        if (repeats && c == Column::COMPLETIONDATE)
            continue;
        all += t[int(c)].toUtf8() + '\x1f';
    }
    all += readsTrue(t[int(Column::COMPLETE)]) ? "T\x1f" : "F\x1f";
    if (repeats)
        all += QByteArray::number(int(Recurrence::parse(t[int(Column::REPEAT)]).value_or(Recurrence::Series{}).rule));
    // A rule counts by its text and its exceptions without COUNT, which goes down as the series moves on, as the
    // date does.
    if (repeats && Recurrence::isRule(t[int(Column::REPEAT)])) {
        const QString& repeat = t[int(Column::REPEAT)];
        QStringList parts = repeat.section(u'\n', 0, 0).split(u';');
        parts.removeIf([](const QString& part) { return part.startsWith(QLatin1String("COUNT=")); });
        all += '\x1f' + parts.join(u';').toUtf8() + '\n' + repeat.section(u'\n', 1).toUtf8();
    }
    // Only where set: the hashes of rows without a warning stay those of earlier versions.
    if (const int advance = advanceMinutes(t[int(Column::ADVANCE)]))
        all += "\x1f"
               "A" +
               QByteArray::number(advance);
    return QCryptographicHash::hash(all, QCryptographicHash::Sha256).toHex();
}

QString RunResult::summary() const
{
    return tr("sent %1, received %2, deleted %3 here and %4 in the calendar, %5 marked shown, %6 conflicts kept")
        .arg(sent)
        .arg(received)
        .arg(deletedHere)
        .arg(deletedThere)
        .arg(acknowledged)
        .arg(conflicts);
}

// Turns what the run throws into the error of a result, so callers have one place to look.
RunResult runOnce(const RunInput& input)
{
    try {
        return Runner(input).run();
    } catch (const Exception& e) {
        // A fresh result: what was committed before the throw stays in the file, but its counts
        // are not reported.
        RunResult r;
        r.error = e.message();
        return r;
    } catch (const std::exception& e) {
        RunResult r;
        r.error = QString::fromLocal8Bit(e.what());
        return r;
    }
}

} // namespace kelvory::sync
