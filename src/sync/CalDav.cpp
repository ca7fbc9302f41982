/*
 * Finds or makes a calendar collection on a CalDAV server and lists its members with their etags.
 * Each request goes through send(), which blocks in a local event loop until the reply finishes,
 * fails or is stopped. The 207 answers go through parseMultistatus(), which turns the XML into one
 * DavResponse per response element, and discover() and list() pick their hrefs, etags and statuses
 * from those. A status of 0 means throughout that no HTTP answer came; describe() turns that or a
 * refusing status into the text for the caller.
 */
#include "sync/CalDav.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QXmlStreamReader>

namespace kelvory::sync {

namespace {

const QString kDav = QStringLiteral("DAV:");
const QString kCalDav = QStringLiteral("urn:ietf:params:xml:ns:caldav");

/// One <response> of a multistatus: its href, the status of the whole or of its found properties, and the
/// properties that were found: text, or the hrefs inside, and the child element names.
struct DavResponse
{
    QString href;
    int status = 0;
    QHash<QString, QString> text;         ///< property name -> its text
    QHash<QString, QStringList> hrefs;    ///< property name -> the hrefs inside
    QHash<QString, QStringList> children; ///< property name -> the names of its child elements
};

// Takes the second word of the line: "HTTP/1.1 404 Not Found" gives 404. A line without a second
// word, or with one that is no number, gives 0, the same as no status at all.
int statusOf(const QString& line)
{
    // "HTTP/1.1 200 OK"
    const QStringList parts = line.trimmed().split(u' ');
    return parts.size() >= 2 ? parts[1].toInt() : 0;
}

// Reads the XML in one pass. propstatStatus is 0 outside a propstat, -1 inside one whose status is
// still to come, and then that status. Properties are keyed by local name, without their
// namespace. A parse error ends the loop as the end of the text does, and the responses begun so
// far are returned.
std::vector<DavResponse> parseMultistatus(const QByteArray& body, QByteArray* syncToken)
{
    std::vector<DavResponse> out;
    QXmlStreamReader xml(body);
    DavResponse* current = nullptr;
    QString prop;        // the property being read
    int propDepth = 0;   // its depth below <prop>
    bool inProp = false; // inside <prop> of a propstat
    int propstatStatus = 0;
    DavResponse pending; // properties of the propstat being read, kept when its status is 2xx
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = xml.name().toString();
            const bool dav = xml.namespaceUri() == kDav;
            if (inProp) {
                ++propDepth;
                if (propDepth == 1) {
                    prop = name;
                    pending.text[prop];
                } else if (dav && name == QLatin1String("href")) {
                    pending.hrefs[prop] << xml.readElementText().trimmed();
                    // readElementText() has consumed the end tag, so the EndElement branch won't
                    // see it and the depth is taken back here. With an href inside
                    // current-user-principal the depth goes 1, 2, 1, then 0; left at 2, the end of
                    // prop would be missed.
                    --propDepth;
                } else if (propDepth == 2) {
                    // Direct children only: a resourcetype holding collection and calendar gives
                    // those two names, and anything nested deeper is passed over.
                    pending.children[prop] << name;
                }
                continue;
            }
            if (dav && name == QLatin1String("response")) {
                out.emplace_back();
                // Growing the vector may move its elements, so the pointer is taken anew for each
                // response and is used only until that response ends.
                current = &out.back();
            } else if (dav && name == QLatin1String("href") && current) {
                current->href = xml.readElementText().trimmed();
            } else if (dav && name == QLatin1String("status") && current) {
                const int s = statusOf(xml.readElementText());
                // Inside a propstat the status speaks for its properties, outside for the whole
                // response.
                if (propstatStatus == -1)
                    propstatStatus = s;
                else
                    current->status = s;
            } else if (dav && name == QLatin1String("propstat")) {
                propstatStatus = -1;
                // Starts empty, so properties of an earlier propstat, perhaps one with status 404,
                // don't slip into this one.
                pending = DavResponse();
            } else if (dav && name == QLatin1String("prop") && propstatStatus == -1) {
                // Entered only while the status is still to come, so this relies on prop standing
                // before status in a propstat, as WebDAV orders them.
                inProp = true;
                propDepth = 0;
            } else if (dav && name == QLatin1String("sync-token") && !current) {
                *syncToken = xml.readElementText().trimmed().toUtf8();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (inProp) {
                // Depth 0 means the end tag is that of prop itself; at any other depth it closes a
                // property or something inside one.
                if (propDepth == 0)
                    inProp = false;
                else
                    --propDepth;
                continue;
            }
            const QString name = xml.name().toString();
            if (name == QLatin1String("propstat") && current) {
                // Properties the server reports as missing, usually in a propstat with 404, are
                // dropped here, so callers see them as absent.
                if (propstatStatus >= 200 && propstatStatus < 300) {
                    for (auto i = pending.text.cbegin(); i != pending.text.cend(); ++i)
                        current->text.insert(i.key(), i.value());
                    for (auto i = pending.hrefs.cbegin(); i != pending.hrefs.cend(); ++i)
                        current->hrefs.insert(i.key(), i.value());
                    for (auto i = pending.children.cbegin(); i != pending.children.cend(); ++i)
                        current->children.insert(i.key(), i.value());
                    // A status of the response itself is kept. So a 404 here is the member's own,
                    // never that of a single missing property.
                    if (!current->status)
                        current->status = propstatStatus;
                }
                propstatStatus = 0;
            } else if (name == QLatin1String("response")) {
                current = nullptr;
            }
        } else if (token == QXmlStreamReader::Characters && inProp && propDepth == 1) {
            // Appended, because the reader may hand over one text in several pieces. Text inside
            // child elements is left out.
            pending.text[prop] += xml.text().toString();
        }
    }
    return out;
}

// Trims white space and leaves the quotes in place. The ETag header and the getetag property both
// pass through here, so both come out in the same form.
QByteArray unquotedEtag(QByteArray etag)
{
    return etag.trimmed();
}

} // namespace

DavClient::DavClient(QString user, QString password, QByteArray fingerprint, int timeoutMs,
                     std::shared_ptr<const std::atomic_bool> stop)
    : m_user(std::move(user)), m_password(std::move(password)), m_fingerprint(std::move(fingerprint)),
      m_timeoutMs(timeoutMs), m_stop(std::move(stop)), m_net(std::make_unique<QNetworkAccessManager>())
{
}

DavClient::~DavClient() = default;

// An HTTP refusal such as 404 is not an error here: it shows in status, and error stays empty
// unless the pin check failed. While the local loop waits, other events of this thread are handled
// too.
Response DavClient::send(const QByteArray& method, const QUrl& url, const QByteArray& body,
                         const QList<std::pair<QByteArray, QByteArray>>& headers)
{
    Response out;
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The login goes with every request: the server asks for it anyway, and a second round trip is saved.
    request.setRawHeader("Authorization", "Basic " + (m_user.toUtf8() + ':' + m_password.toUtf8()).toBase64());
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          method == "PUT" ? QByteArrayLiteral("text/calendar; charset=utf-8")
                                          : QByteArrayLiteral("application/xml; charset=utf-8"));
    // Set last, so a header given by the caller replaces one of the same name set above.
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply* reply = m_net->sendCustomRequest(request, method, body);
    QString pinProblem;
    if (!m_fingerprint.isEmpty()) {
        // Runs when the certificate fails the usual checks, as a self-signed one does. The pinned
        // one is accepted all the same; for another the errors stand and the request fails. The
        // fingerprint must be the 32 raw bytes of the digest, not hex text.
        const auto check = [&, reply](const QList<QSslError>& errors) {
            const QSslCertificate peer = reply->sslConfiguration().peerCertificate();
            if (peer.digest(QCryptographicHash::Sha256) == m_fingerprint) {
                reply->ignoreSslErrors(errors);
                return;
            }
            pinProblem = QStringLiteral("the server's certificate (SHA-256 %1) is not the one pinned in Fingerprint=")
                             .arg(QString::fromLatin1(peer.digest(QCryptographicHash::Sha256).toHex(':')));
        };
        QObject::connect(reply, &QNetworkReply::sslErrors, reply, check);
        // A certificate the store trusts must still be the pinned one.
        QObject::connect(reply, &QNetworkReply::encrypted, reply, [&, reply] {
            // The handshake is done but nothing of the request has been sent yet, so aborting here
            // also holds back the login.
            const QSslCertificate peer = reply->sslConfiguration().peerCertificate();
            if (peer.digest(QCryptographicHash::Sha256) != m_fingerprint) {
                pinProblem = QStringLiteral("the server's certificate is not the one pinned in Fingerprint=");
                reply->abort();
            }
        });
    }
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer watch;
    // The flag can't wake the loop, so it is polled every 100 ms. Aborting makes the reply finish,
    // which ends the loop. Without a flag only the reply itself or its timeout ends the wait.
    if (m_stop) {
        if (*m_stop)
            reply->abort();
        QObject::connect(&watch, &QTimer::timeout, reply, [this, reply] {
            if (*m_stop)
                reply->abort();
        });
        watch.start(100);
    }
    // An abort above has already emitted finished, and quitting a loop that isn't running yet does
    // nothing; entering it then would wait for ever.
    if (!reply->isFinished())
        loop.exec();
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.body = reply->readAll();
    out.etag = unquotedEtag(reply->rawHeader("ETag"));
    // The pin's text comes first, since the reply's own error would only tell of a failed
    // handshake or a cancelled request.
    if (!pinProblem.isEmpty())
        out.error = pinProblem;
    else if (reply->error() != QNetworkReply::NoError && out.status == 0)
        out.error = reply->errorString();
    reply->deleteLater();
    return out;
}

QString DavClient::describe(const Response& r)
{
    if (r.status == 0)
        return r.error.isEmpty() ? QStringLiteral("no answer") : r.error;
    if (r.status == 401)
        return QStringLiteral("the server refuses the login (401)");
    return QStringLiteral("the server answers %1").arg(r.status);
}

// Goes from the address to a calendar in steps: the address itself, its calendar home, the home
// named by its principal, then the first calendar in that home, or a new one. An empty URL means
// failure, with the reason in error.
QUrl DavClient::discover(const QUrl& address, QString* error)
{
    static const QByteArray propfind = R"(<?xml version="1.0" encoding="utf-8"?>
<d:propfind xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">
 <d:prop><d:resourcetype/><d:current-user-principal/><c:calendar-home-set/>
 <c:supported-calendar-component-set/></d:prop>
</d:propfind>)";
    // Only 207 counts as success. Depth 0 asks about the resource alone, depth 1 about its direct
    // members too.
    const auto find = [&](const QUrl& url, const QByteArray& depth, std::vector<DavResponse>* out) {
        const Response r = send("PROPFIND", url, propfind, {{"Depth", depth}});
        if (r.status != 207) {
            *error = QStringLiteral("%1: %2").arg(url.toString(QUrl::RemoveUserInfo), describe(r));
            return false;
        }
        QByteArray ignored;
        *out = parseMultistatus(r.body, &ignored);
        return true;
    };
    const auto isCalendar = [](const DavResponse& d) {
        return d.children.value(QStringLiteral("resourcetype")).contains(QStringLiteral("calendar"));
    };
    std::vector<DavResponse> here;
    if (!find(address, "0", &here))
        return {};
    if (!here.empty() && isCalendar(here.front()))
        return address;
    QUrl home;
    for (const DavResponse& d : here) {
        // The href is often a bare path, so it is resolved against the URL that was asked:
        // /cal/u1/ keeps the host of the address and replaces its path.
        if (const QStringList h = d.hrefs.value(QStringLiteral("calendar-home-set")); !h.isEmpty())
            home = address.resolved(QUrl(h.front()));
    }
    // Asking the principal costs another request, made only when the address didn't name the home
    // itself.
    if (home.isEmpty()) {
        QUrl principal;
        for (const DavResponse& d : here) {
            if (const QStringList h = d.hrefs.value(QStringLiteral("current-user-principal")); !h.isEmpty())
                principal = address.resolved(QUrl(h.front()));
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
                home = principal.resolved(QUrl(h.front()));
        }
        if (home.isEmpty()) {
            *error = QStringLiteral("the principal %1 names no calendar home").arg(principal.toString());
            return {};
        }
    }
    std::vector<DavResponse> members;
    if (!find(home, "1", &members))
        return {};
    for (const DavResponse& d : members) {
        if (isCalendar(d)) {
            const QUrl url = home.resolved(QUrl(d.href));
            // A depth 1 answer lists the home too, so its own entry is passed over. The first
            // calendar left is taken, in the server's order.
            if (url.path() != home.path())
                return url;
        }
    }
    // No calendar yet: one of its own.
    QUrl made = home;
    // The slash is added only where it is missing: /cal/u1 and /cal/u1/ both give
    // /cal/u1/kelvory/.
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

// Tries a sync-collection report first and a plain calendar-query if the server won't do that. An
// empty token asks for everything. A refused token leads to one more call with an empty one, which
// can't recurse again.
bool DavClient::list(const QUrl& collection, const QByteArray& token, Listing* out, QString* error)
{
    *out = Listing();
    // The token is the server's own text and may hold characters that XML reserves, so it is
    // escaped before it goes into the body.
    const QByteArray report = R"(<?xml version="1.0" encoding="utf-8"?>
<d:sync-collection xmlns:d="DAV:"><d:sync-token>)" +
                              QString::fromUtf8(token).toHtmlEscaped().toUtf8() +
                              R"(</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop>
</d:sync-collection>)";
    Response r = send("REPORT", collection, report, {{"Depth", "1"}});
    if (r.status == 207) {
        QByteArray newToken;
        for (const DavResponse& d : parseMultistatus(r.body, &newToken)) {
            const QUrl url = collection.resolved(QUrl(d.href));
            // The collection may list itself; it is no member.
            if (url.path() == collection.path())
                continue;
            Member m;
            // Decoded, so that a%20b.ics and "a b.ics" name the same member however the server
            // writes it.
            m.href = url.path(QUrl::FullyDecoded);
            m.etag = unquotedEtag(d.text.value(QStringLiteral("getetag")).toUtf8());
            m.gone = d.status == 404;
            // Leaves out entries such as subfolders that have neither an etag nor the .ics ending.
            // A gone member has no etag either, but must be kept for the caller to learn of it.
            if (!m.gone && !m.href.endsWith(QLatin1String(".ics")) && m.etag.isEmpty())
                continue;
            out->members << m;
        }
        out->syncToken = newToken;
        // With a token the members are only the changes since it; without one they are the whole
        // collection.
        out->delta = !token.isEmpty();
        return true;
    }
    // No answer at all, so another kind of report would fare no better.
    if (r.status == 0) {
        *error = describe(r);
        return false;
    }
    // A token the server no longer knows: once more from the start.
    if (!token.isEmpty() && (r.status == 403 || r.status == 409 || r.status == 400))
        return list(collection, {}, out, error);
    const QByteArray query = R"(<?xml version="1.0" encoding="utf-8"?>
<c:calendar-query xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav"><d:prop><d:getetag/></d:prop>
<c:filter><c:comp-filter name="VCALENDAR"><c:comp-filter name="VEVENT"/></c:comp-filter></c:filter>
</c:calendar-query>)";
    r = send("REPORT", collection, query, {{"Depth", "1"}});
    if (r.status != 207) {
        *error = QStringLiteral("listing %1: %2").arg(collection.toString(), describe(r));
        return false;
    }
    QByteArray ignored;
    for (const DavResponse& d : parseMultistatus(r.body, &ignored)) {
        const QUrl url = collection.resolved(QUrl(d.href));
        if (url.path() == collection.path())
            continue;
        // This report can't name removed members, so none is marked gone: a member that has been
        // deleted is simply not in the list. syncToken and delta stay as Listing() set them.
        out->members << Member{url.path(QUrl::FullyDecoded),
                               unquotedEtag(d.text.value(QStringLiteral("getetag")).toUtf8()), false};
    }
    return true;
}

} // namespace kelvory::sync
