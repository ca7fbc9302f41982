#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <atomic>
#include <memory>

class QNetworkAccessManager;

namespace kelvory::sync {

/// One answer of the server; status 0 when there was none (no connection, a timeout, a refused certificate).
struct Response
{
    int status = 0;
    QByteArray body;
    QByteArray etag;
    QString error; ///< what went wrong below HTTP; empty otherwise
    bool ok() const { return status >= 200 && status < 300; }
};

/// A resource of the collection as a listing gives it.
struct Member
{
    QString href; ///< the path as the server names it
    QByteArray etag;
    bool gone = false; ///< a sync-collection answer says it was removed
};

struct Listing
{
    QList<Member> members;
    QByteArray syncToken; ///< the new token of a sync-collection answer; empty after a calendar-query
    bool delta = false;   ///< only what changed since the token given
};

/// CalDAV (RFC 4791) requests over QtNetwork, each one waited for in the calling thread's own event loop: a
/// client lives in the thread that syncs, never in the windows' one.
class DavClient
{
  public:
    /// fingerprint: the SHA-256 of the only certificate accepted (a self-signed one); empty: the system's
    /// certificate store decides.
    /// stop, when given and set, cuts the request under way short (the program is ending).
    DavClient(QString user, QString password, QByteArray fingerprint, int timeoutMs = 30000,
              std::shared_ptr<const std::atomic_bool> stop = {});
    ~DavClient();

    Response send(const QByteArray& method, const QUrl& url, const QByteArray& body = {},
                  const QList<std::pair<QByteArray, QByteArray>>& headers = {});

    /// The calendar collection from the address given: the collection itself, or through the principal's
    /// calendar home (the first calendar there; one named "kelvory" is made when there is none).
    QUrl discover(const QUrl& address, QString* error);
    /// The collection's members: a sync-collection report (RFC 6578) from token where the server offers it,
    /// else a calendar-query for every VEVENT with its ETag.
    bool list(const QUrl& collection, const QByteArray& token, Listing* out, QString* error);

    /// What a failed response says, for the user (never the password).
    static QString describe(const Response& r);

  private:
    QString m_user;
    QString m_password;
    QByteArray m_fingerprint;
    int m_timeoutMs;
    std::shared_ptr<const std::atomic_bool> m_stop;
    std::unique_ptr<QNetworkAccessManager> m_net;
};

} // namespace kelvory::sync
