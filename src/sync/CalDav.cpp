// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "sync/CalDav.h"

#include "sync/DavXml.h"

namespace kelvory::sync {

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    const auto port = [](const QUrl& u) { return u.port(u.scheme() == QLatin1String("https") ? 443 : 80); };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && port(a) == port(b);
}

// Turns an href, relative or absolute, into the decoded path that names a member throughout this
// code, or into an empty text if it is no direct member of the collection. Both list and multiget
// pass the server's hrefs through it, so their paths compare equal however the server encodes
// them.
QString memberPath(const QUrl& collection, const QString& href)
{
    const QUrl url = collection.resolved(QUrl(href));
    if (!url.isValid() || !sameOrigin(url, collection) || url.hasQuery() || url.hasFragment())
        return {};
    // Decoded, so that %2e%2e and %2f are seen for what they name.
    const QString path = url.path(QUrl::FullyDecoded);
    return insideCollection(collection, path) ? path : QString();
}

// Accepts direct members only. For a collection /cal, /cal/a.ics passes with the name a.ics; /cal/
// has an empty name and /cal/sub/a.ics a slash in it, so both are refused.
bool insideCollection(const QUrl& collection, const QString& decodedPath)
{
    QString base = collection.path(QUrl::FullyDecoded);
    // Without the closing slash, /calendar/a.ics would count as lying inside /cal.
    if (!base.endsWith(u'/'))
        base += u'/';
    if (!decodedPath.startsWith(base))
        return false;
    const QString name = decodedPath.mid(base.size());
    return !name.isEmpty() && !name.contains(u'/') && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QChar(0));
}

// Never fails itself: without a network m_session stays null, m_unavailable holds the reason, and
// each later send to the configured server answers with it.
DavClient::DavClient(QUrl origin, QString user, QString password, QByteArray fingerprint, int timeoutMs,
                     std::shared_ptr<const std::atomic_bool> stop, int limitMs)
    : m_origin(std::move(origin))
{
    // Made here, in the thread that syncs: the session's connections live in it.
    if (net::Network* network = net::network(&m_unavailable))
        m_session = network->davSession(
            {std::move(user), std::move(password), std::move(fingerprint), timeoutMs, limitMs, std::move(stop)});
}

DavClient::~DavClient() = default;

// Sends the request and follows redirects itself, with the same method, body and headers at each
// hop, so that no address is asked before its origin is checked. Failures come back in
// Response::error, not as exceptions. A response can carry both a status and an error, so callers
// have to look at both.
Response DavClient::send(const QByteArray& method, const QUrl& url, const QByteArray& body,
                         const QList<std::pair<QByteArray, QByteArray>>& headers, qint64 maxBytes)
{
    QUrl target = url;
    for (int hop = 0;; ++hop) {
        // Covers the address the caller gave; a redirect's target is checked below, where the
        // message can name both ends.
        if (!sameOrigin(target, m_origin)) {
            Response refused;
            refused.error = QStringLiteral("%1 is on another server than %2: not asked (the password goes only "
                                           "to the configured server)")
                                .arg(target.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery),
                                     m_origin.toString(QUrl::RemoveUserInfo | QUrl::RemovePath));
            return refused;
        }
        if (!m_session) {
            Response unavailable;
            unavailable.error = m_unavailable;
            return unavailable;
        }
        Response r = m_session->send(method, target, body, headers, maxBytes);
        const bool redirect = r.status == 301 || r.status == 302 || r.status == 307 || r.status == 308;
        // A redirect that names no location goes back to the caller as it is, with its 3xx status.
        if (!redirect || !r.error.isEmpty() || r.location.isEmpty())
            return r;
        // A relative location counts from the address that just answered, not from the one first
        // asked.
        const QUrl next = target.resolved(r.location);
        // hop starts at 0, so four redirects are followed and five requests sent at most; a
        // redirect in answer to the fifth becomes an error.
        if (hop >= 4 || !next.isValid()) {
            r.error = QStringLiteral("%1 redirects too often").arg(target.toString(QUrl::RemoveUserInfo));
            return r;
        }
        if (!sameOrigin(next, m_origin)) {
            Response refused;
            refused.status = 0;
            refused.error =
                QStringLiteral("%1 redirects to %2, another server: not followed (the password goes "
                               "only to %3)")
                    .arg(target.toString(QUrl::RemoveUserInfo), next.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery),
                         m_origin.toString(QUrl::RemoveUserInfo | QUrl::RemovePath));
            return refused;
        }
        target = next;
    }
}

// The error text goes first because it is the more exact reason and can stand beside a status, as
// after too many redirects.
QString DavClient::describe(const Response& r)
{
    if (!r.error.isEmpty())
        return r.error;
    if (r.status == 0)
        return QStringLiteral("no answer");
    if (r.status == 401)
        return QStringLiteral("the server refuses the login (401)");
    return QStringLiteral("the server answers %1").arg(r.status);
}

// Finds the calendar to use in steps, each asked only if the one before did not settle it: the
// address itself, the calendar home it names, or else the home its principal names, then the first
// calendar in that home. If there is none, one is made. An empty URL means failure, with the
// reason in *error.
QUrl DavClient::discover(const QUrl& address, QString* error)
{
    static const QByteArray propfind = R"(<?xml version="1.0" encoding="utf-8"?>
<d:propfind xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">
 <d:prop><d:resourcetype/><d:current-user-principal/><c:calendar-home-set/>
 <c:supported-calendar-component-set/></d:prop>
</d:propfind>)";
    // One PROPFIND with its answer parsed into *out. Anything but a 207 without error fails and
    // fills *error, so callers just return an empty URL.
    const auto find = [&](const QUrl& url, const QByteArray& depth, std::vector<DavResponse>* out) {
        const Response r = send("PROPFIND", url, propfind, {{"Depth", depth}}, kMaxListingBytes);
        if (r.status != 207 || !r.error.isEmpty()) {
            *error = QStringLiteral("%1: %2").arg(url.toString(QUrl::RemoveUserInfo), describe(r));
            return false;
        }
        QByteArray ignored;
        QString why;
        if (!parseMultistatus(r.body, out, &ignored, &why)) {
            *error = QStringLiteral("%1: %2").arg(url.toString(QUrl::RemoveUserInfo), why);
            return false;
        }
        return true;
    };
    // An address the server names is asked only where it lies on the configured server.
    const auto onServer = [&](const QUrl& from, const QString& href, const char* what, QUrl* to) {
        // Servers mostly name these places by path alone, so the href is resolved against the
        // address that named it.
        const QUrl url = from.resolved(QUrl(href));
        if (!url.isValid() || !sameOrigin(url, m_origin)) {
            *error = QStringLiteral("%1 names its %2 at %3, on another server: not followed (the password goes "
                                    "only to %4)")
                         .arg(from.toString(QUrl::RemoveUserInfo), QLatin1String(what),
                              url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery),
                              m_origin.toString(QUrl::RemoveUserInfo | QUrl::RemovePath));
            return false;
        }
        *to = url;
        return true;
    };
    const auto isCalendar = [](const DavResponse& d) {
        return d.children.value(QStringLiteral("resourcetype")).contains(QStringLiteral("calendar"));
    };
    std::vector<DavResponse> here;
    if (!find(address, "0", &here))
        return {};
    // With depth 0 the answer describes just the address asked, so its first response is enough.
    if (!here.empty() && isCalendar(here.front()))
        return address;
    QUrl home;
    for (const DavResponse& d : here) {
        // Where several homes are named, the first is taken. One on another server ends the search
        // instead of being passed over.
        if (const QStringList h = d.hrefs.value(QStringLiteral("calendar-home-set")); !h.isEmpty())
            if (!onServer(address, h.front(), "calendar home", &home))
                return {};
    }
    // Not every server gives the home at the address itself; the principal is the second place to
    // ask.
    if (home.isEmpty()) {
        QUrl principal;
        for (const DavResponse& d : here) {
            if (const QStringList h = d.hrefs.value(QStringLiteral("current-user-principal")); !h.isEmpty())
                if (!onServer(address, h.front(), "principal", &principal))
                    return {};
        }
        if (principal.isEmpty()) {
            *error = QStringLiteral("%1 is no calendar and names no principal").arg(address.toString());
            return {};
        }
        std::vector<DavResponse> p;
        if (!find(principal, "0", &p))
            return {};
        for (const DavResponse& d : p) {
            if (const QStringList h = d.hrefs.value(QStringLiteral("calendar-home-set")); !h.isEmpty())
                if (!onServer(principal, h.front(), "calendar home", &home))
                    return {};
        }
        if (home.isEmpty()) {
            *error = QStringLiteral("the principal %1 names no calendar home").arg(principal.toString());
            return {};
        }
    }
    std::vector<DavResponse> members;
    if (!find(home, "1", &members))
        return {};
    // Depth 1 lists the home along with its members, so the home itself is left out by its path. A
    // calendar on another server is passed over here, not reported as an error.
    for (const DavResponse& d : members) {
        if (isCalendar(d)) {
            const QUrl url = home.resolved(QUrl(d.href));
            if (sameOrigin(url, m_origin) && url.path() != home.path())
                return url;
        }
    }
    // No calendar yet: one of its own.
    QUrl made = home;
    // The slash is added only where it lacks: /home/u and /home/u/ both give /home/u/kelvory/.
    made.setPath(home.path() + (home.path().endsWith(u'/') ? QString() : QStringLiteral("/")) +
                 QStringLiteral("kelvory/"));
    const Response r = send("MKCALENDAR", made, R"(<?xml version="1.0" encoding="utf-8"?>
<c:mkcalendar xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav"><d:set><d:prop>
<d:displayname>Kelvory</d:displayname></d:prop></d:set></c:mkcalendar>)");
    if (!r.ok()) {
        *error = QStringLiteral("%1 has no calendar, and making one: %2").arg(home.toString(), describe(r));
        return {};
    }
    return made;
}

namespace {

/// The members of a listing's responses, or false with the reason when one lacks what a member needs.
bool membersOf(const QUrl& collection, const std::vector<DavResponse>& responses, bool delta, Listing* out,
               QString* error)
{
    // Sorts each response into a member, an entry outside the collection or one to pass over.
    // delta says that the responses are changes since a token; only then does a 404 mean a deleted
    // member.
    for (const DavResponse& d : responses) {
        const QUrl url = collection.resolved(QUrl(d.href));
        // The collection's own entry is passed over first. memberPath gives an empty text for it,
        // so it would otherwise end up in outside.
        if (sameOrigin(url, collection) && url.path() == collection.path())
            continue;
        const QString path = memberPath(collection, d.href);
        if (path.isEmpty()) {
            out->outside << d.href;
            continue;
        }
        Member m;
        m.href = path;
        m.etag = d.text.value(QStringLiteral("getetag")).trimmed().toUtf8();
        // A deleted member has no ETag, so gone has to be known before the check below. In a
        // delta, a 404 without an ETag becomes a gone member; in a full listing the same response
        // fails the listing, unless it is a folder.
        m.gone = delta && d.status == 404;
        if (!m.gone && m.etag.isEmpty()) {
            // A folder inside the calendar is no event; an event without its ETag cannot be compared.
            if (d.href.endsWith(u'/') ||
                d.children.value(QStringLiteral("resourcetype")).contains(QStringLiteral("collection")))
                continue;
            *error = QStringLiteral("the listing of %1 gives %2 without its ETag")
                         .arg(collection.toString(QUrl::RemoveUserInfo), d.href);
            return false;
        }
        out->members << m;
    }
    return true;
}

} // namespace

// Asks for a sync-collection first, which with a token gives only the changes since and with an
// empty one everything. A server that does not answer it with 207 is asked by calendar-query
// instead, which lists all events but gives no token. On failure *out is left as a fresh Listing,
// never half filled.
bool DavClient::list(const QUrl& collection, const QByteArray& token, Listing* out, QString* error)
{
    *out = Listing();
    const QString where = collection.toString(QUrl::RemoveUserInfo);
    // The token is the server's own text and goes into XML, so it is escaped: a<b is sent as
    // a&lt;b.
    const QByteArray report = R"(<?xml version="1.0" encoding="utf-8"?>
<d:sync-collection xmlns:d="DAV:"><d:sync-token>)" +
                              QString::fromUtf8(token).toHtmlEscaped().toUtf8() +
                              R"(</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop>
</d:sync-collection>)";
    Response r = send("REPORT", collection, report, {{"Depth", "1"}}, kMaxListingBytes);
    // Without a usable answer there is nothing to tell about the server's abilities, so the other
    // query is not tried.
    if (!r.error.isEmpty() || r.status == 0) {
        *error = QStringLiteral("listing %1: %2").arg(where, describe(r));
        return false;
    }
    if (r.status == 207) {
        QByteArray newToken;
        std::vector<DavResponse> responses;
        QString why;
        if (!parseMultistatus(r.body, &responses, &newToken, &why) ||
            !membersOf(collection, responses, !token.isEmpty(), out, &why)) {
            *error = QStringLiteral("listing %1: %2").arg(where, why);
            *out = Listing();
            return false;
        }
        // Without a new token the next call could not ask for the changes since this listing, so
        // the answer counts as failed.
        if (newToken.isEmpty()) {
            *error = QStringLiteral("listing %1: the answer gives no sync-token").arg(where);
            *out = Listing();
            return false;
        }
        out->syncToken = newToken;
        // The answer holds changes only if a token was sent. After the retry from the start the
        // token is empty, so the result is marked as a full listing.
        out->delta = !token.isEmpty();
        return true;
    }
    // A token the server no longer knows: once more from the start.
    if (!token.isEmpty() && (r.status == 403 || r.status == 409 || r.status == 400))
        return list(collection, {}, out, error);
    // The retry above runs once at most, since it passes an empty token. A server that answers 403
    // both with a token and without one therefore ends up here.
    const QByteArray query = R"(<?xml version="1.0" encoding="utf-8"?>
<c:calendar-query xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav"><d:prop><d:getetag/></d:prop>
<c:filter><c:comp-filter name="VCALENDAR"><c:comp-filter name="VEVENT"/></c:comp-filter></c:filter>
</c:calendar-query>)";
    r = send("REPORT", collection, query, {{"Depth", "1"}}, kMaxListingBytes);
    if (r.status != 207 || !r.error.isEmpty()) {
        *error = QStringLiteral("listing %1: %2").arg(where, describe(r));
        return false;
    }
    QByteArray ignored;
    std::vector<DavResponse> responses;
    QString why;
    // This query always lists everything, so delta is false and no entry is taken for a deleted
    // one.
    if (!parseMultistatus(r.body, &responses, &ignored, &why) || !membersOf(collection, responses, false, out, &why)) {
        *error = QStringLiteral("listing %1: %2").arg(where, why);
        *out = Listing();
        return false;
    }
    return true;
}

// Fetches many events in one request. paths are decoded, as list hands them out, and become the
// keys of *out. A path the server gives no data for is simply missing from *out while the result
// is still true, so callers have to check for each path they asked for.
bool DavClient::multiget(const QUrl& collection, const QStringList& paths, QHash<QString, Fetched>* out, QString* error)
{
    QByteArray report = R"(<?xml version="1.0" encoding="utf-8"?>
<c:calendar-multiget xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav"><d:prop><d:getetag/><c:calendar-data/></d:prop>)";
    for (const QString& path : paths) {
        QUrl url = collection;
        // Turns the decoded path back into a valid href: "a b.ics" becomes a%20b.ics and
        // "100%.ics" becomes 100%25.ics. An ampersand is left by the URL encoding, so the XML
        // escaping follows it.
        url.setPath(path, QUrl::DecodedMode);
        report += "<d:href>" + url.path(QUrl::FullyEncoded).toHtmlEscaped().toUtf8() + "</d:href>";
    }
    report += "</c:calendar-multiget>";
    const Response r = send("REPORT", collection, report, {{"Depth", "1"}}, kMaxListingBytes);
    const QString where = collection.toString(QUrl::RemoveUserInfo);
    if (r.status != 207 || !r.error.isEmpty()) {
        *error = QStringLiteral("fetching from %1: %2").arg(where, describe(r));
        return false;
    }
    std::vector<DavResponse> responses;
    QByteArray ignored;
    QString why;
    if (!parseMultistatus(r.body, &responses, &ignored, &why)) {
        *error = QStringLiteral("fetching from %1: %2").arg(where, why);
        return false;
    }
    for (const DavResponse& d : responses) {
        const QString path = memberPath(collection, d.href);
        // Leaves out answers for members not asked for and those without data, such as an event
        // deleted in the meantime.
        if (path.isEmpty() || !paths.contains(path) || !d.text.contains(QStringLiteral("calendar-data")))
            continue;
        const QByteArray data = d.text.value(QStringLiteral("calendar-data")).toUtf8();
        if (data.size() > kMaxResourceBytes)
            continue; // fetched alone, and refused there with its reason
        // The ETag is trimmed just as in a listing, so the two can be compared. If the server
        // answers a path twice, the later answer stays.
        out->insert(path, Fetched{d.text.value(QStringLiteral("getetag")).trimmed().toUtf8(), data});
    }
    return true;
}

} // namespace kelvory::sync
