// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <atomic>
#include <memory>
#include <utility>

class QObject;

/// The network module (kelvory-net.so): everything that speaks HTTP, the only code that needs QtNetwork and its
/// libraries (Kerberos, the proxy resolver), which a start without a download or a sync never maps.
namespace kelvory::net {

/// One answer of a server; status 0 when there was none (no connection, a timeout, a refused certificate).
struct HttpResponse
{
    int status = 0;
    QByteArray body;
    QByteArray etag;
    QString error; ///< what went wrong below HTTP (also after a status came: a body cut short); empty otherwise
    QUrl location; ///< where a redirect points
    bool ok() const { return status >= 200 && status < 300 && error.isEmpty(); }
};

/// How the calendar client's requests are made.
struct DavLogin
{
    QString user;
    QString password;
    QByteArray fingerprint; ///< the SHA-256 of the only certificate accepted; empty: the system's store decides
    int timeoutMs = 30000;  ///< no byte for that long ends a request
    int limitMs = 120000;   ///< a request takes that long at most
    std::shared_ptr<const std::atomic_bool> stop; ///< set: the request under way is cut short
};

/// The calendar client's connection; it lives in the thread that made it.
class DavSession
{
  public:
    virtual ~DavSession() = default;
    /// One request, no redirect followed, waited for in the calling thread's own event loop. maxBytes: the
    /// largest answer taken.
    virtual HttpResponse send(const QByteArray& method, const QUrl& url, const QByteArray& body,
                              const QList<std::pair<QByteArray, QByteArray>>& headers, qint64 maxBytes) = 0;
};

/// What a transfer reports, in the thread that started it.
class TransferEvents
{
  public:
    virtual ~TransferEvents() = default;
    virtual void headersCame() = 0;
    virtual void dataCame() = 0;
    virtual void progressed(qint64 received, qint64 total) = 0;
    virtual void ended() = 0;
};

/// One download under way; destroying it stops the transfer without a report.
class Transfer
{
  public:
    virtual ~Transfer() = default;
    virtual QByteArray readAll() = 0;
    virtual bool tooManyRedirects() const = 0;
    /// The HTTP status of the answer, 0 before one came.
    virtual int status() const = 0;
    virtual QString reasonPhrase() const = 0;
    /// What failed below HTTP; empty when nothing did.
    virtual QString errorString() const = 0;
};

/// Downloads that share connections: GET, fetched anew (no cache), redirects followed unless less safe.
class Fetcher
{
  public:
    virtual ~Fetcher() = default;
    virtual std::unique_ptr<Transfer> get(const QUrl& url, TransferEvents& events) = 0;
};

class Network
{
  public:
    virtual ~Network() = default;
    virtual std::unique_ptr<DavSession> davSession(const DavLogin& login) = 0;
    /// parent owns the connections (a test sees the replies as its children).
    virtual std::unique_ptr<Fetcher> fetcher(QObject* parent) = 0;
};

/// The module, loaded at the first call; null, with the reason in *error, when it cannot be.
Network* network(QString* error);

} // namespace kelvory::net

/// The module's one entry point; the name carries the interface's version.
extern "C" kelvory::net::Network* kelvory_net_module_v1();
