// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "platform/NetModule.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <memory>

namespace kelvory::sync {

using Response = net::HttpResponse;

/// The most a listing (or a batch of fetched events) and one event may be; a larger answer fails the request.
inline constexpr qint64 kMaxListingBytes = 32 * 1024 * 1024;
inline constexpr qint64 kMaxResourceBytes = 8 * 1024 * 1024;
/// A request gives up when no byte came for its stall time (the client's timeout) or after this in all.
inline constexpr int kRequestLimitMs = 120000;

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
    QStringList outside;  ///< hrefs the server named outside the collection: never followed
    QByteArray syncToken; ///< the new token of a sync-collection answer; empty after a calendar-query
    bool delta = false;   ///< only what changed since the token given
};

/// An event fetched with its ETag (calendar-multiget).
struct Fetched
{
    QByteArray etag;
    QByteArray body;
};

/// Whether two addresses share scheme, host and port: the password goes only to the configured one.
bool sameOrigin(const QUrl& a, const QUrl& b);
/// The path of href (relative to the collection, or absolute) where it names a resource directly inside the
/// collection on the collection's own server; empty otherwise (another server, a parent, a deeper folder).
QString memberPath(const QUrl& collection, const QString& href);
/// Whether a decoded path names a resource directly inside the collection (no parent, no deeper folder).
bool insideCollection(const QUrl& collection, const QString& decodedPath);

/// CalDAV (RFC 4791) requests through the network module (loaded with the first client), each one waited for in the
/// calling thread's own event loop: a client lives in the thread that syncs, never in the windows' one. Every request
/// goes to the origin (scheme, host and port) of the configured address only, redirects included: the password never
/// goes elsewhere.
class DavClient
{
  public:
    /// origin: the configured address; no request goes to another scheme, host or port.
    /// fingerprint: the SHA-256 of the only certificate accepted (a self-signed one); empty: the system's
    /// certificate store decides.
    /// timeoutMs: how long a request may go without receiving a byte.
    /// stop, when given and set, cuts the request under way short (the program is ending).
    /// limitMs: how long a request may take in all.
    DavClient(QUrl origin, QString user, QString password, QByteArray fingerprint, int timeoutMs = 30000,
              std::shared_ptr<const std::atomic_bool> stop = {}, int limitMs = kRequestLimitMs);
    ~DavClient();

    /// maxBytes: the largest answer taken; a larger one fails the request.
    Response send(const QByteArray& method, const QUrl& url, const QByteArray& body = {},
                  const QList<std::pair<QByteArray, QByteArray>>& headers = {}, qint64 maxBytes = kMaxResourceBytes);

    /// The calendar collection from the address given: the collection itself, or through the principal's
    /// calendar home (the first calendar there; one named "kelvory" is made when there is none).
    QUrl discover(const QUrl& address, QString* error);
    /// The collection's members: a sync-collection report (RFC 6578) from token where the server offers it,
    /// else a calendar-query for every VEVENT with its ETag.
    /// Fails (false, with the reason) unless the listing came whole: a transfer error, a body cut short, an
    /// XML error, another status than 207 or a member without href or ETag lists nothing.
    bool list(const QUrl& collection, const QByteArray& token, Listing* out, QString* error);
    /// The events at these paths in one calendar-multiget report: path -> ETag and data. False when the server
    /// answers it with anything but a whole 207 (then each is fetched alone); paths it lacks are left out.
    bool multiget(const QUrl& collection, const QStringList& paths, QHash<QString, Fetched>* out, QString* error);

    /// What a failed response says, for the user (never the password).
    static QString describe(const Response& r);

  private:
    QUrl m_origin;
    std::unique_ptr<net::DavSession> m_session;
    QString m_unavailable; ///< why there is no session: the network module cannot be loaded
};

} // namespace kelvory::sync
