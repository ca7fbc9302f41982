// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/NetModule.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

namespace kelvory::net {

namespace {

/// CalDAV requests over QtNetwork; the manager keeps the connection between requests.
class QtDavSession final : public DavSession
{
  public:
    explicit QtDavSession(DavLogin login) : m_login(std::move(login)) {}

    HttpResponse send(const QByteArray& method, const QUrl& url, const QByteArray& body,
                      const QList<std::pair<QByteArray, QByteArray>>& headers, qint64 maxBytes) override;

  private:
    DavLogin m_login;
    // The manager belongs to the thread that made the session, so send() must be called on that
    // thread.
    QNetworkAccessManager m_net;
};

// Blocks its caller until the request is over, by running a local event loop; other events of this
// thread are handled meanwhile. The handlers below write straight into this call's locals through
// references, so they must be cut off before it returns.
HttpResponse QtDavSession::send(const QByteArray& method, const QUrl& url, const QByteArray& body,
                                const QList<std::pair<QByteArray, QByteArray>>& headers, qint64 maxBytes)
{
    HttpResponse out;
    // Used in the error texts only, so a user name, password or query in the URL does not show up
    // there.
    const QString where = url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
    QNetworkRequest request(url);
    // The stall timeout: no byte for that long ends the request.
    request.setTransferTimeout(m_login.timeoutMs);
    // Redirects are followed by the client alone, which keeps them on the configured server.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The login goes with every request: the server asks for it anyway, and a second round trip is saved.
    request.setRawHeader("Authorization",
                         "Basic " + (m_login.user.toUtf8() + ':' + m_login.password.toUtf8()).toBase64());
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          method == "PUT" ? QByteArrayLiteral("text/calendar; charset=utf-8")
                                          : QByteArrayLiteral("application/xml; charset=utf-8"));
    // Set after the login and the content type: setRawHeader() replaces a header of the same name,
    // so the caller's value wins.
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply* reply = m_net.sendCustomRequest(request, method, body);
    QString problem;
    // Keeps the first reason only. It must be stored before abort(), which ends the reply at once
    // with OperationCanceledError; without a stored reason that would be told below as a stall.
    const auto abortWith = [&problem, reply](const QString& why) {
        if (problem.isEmpty())
            problem = why;
        reply->abort();
    };
    const QByteArray& fingerprint = m_login.fingerprint;
    if (!fingerprint.isEmpty()) {
        // With the pinned certificate all the reported errors are ignored, so a self-signed one
        // works. Otherwise no abort is needed: errors not ignored make Qt end the request itself,
        // and the reason stored here is told instead of Qt's. The pin is compared as the raw
        // digest; the hex form is for the message.
        const auto check = [&, reply](const QList<QSslError>& errors) {
            const QSslCertificate peer = reply->sslConfiguration().peerCertificate();
            if (peer.digest(QCryptographicHash::Sha256) == fingerprint) {
                reply->ignoreSslErrors(errors);
                return;
            }
            problem = QStringLiteral("the server's certificate (SHA-256 %1) is not the one pinned in Fingerprint=")
                          .arg(QString::fromLatin1(peer.digest(QCryptographicHash::Sha256).toHex(':')));
        };
        // The handler has to run directly within the signal, since Qt looks for ignoreSslErrors()
        // as soon as the signal returns.
        QObject::connect(reply, &QNetworkReply::sslErrors, reply, check);
        // A certificate the store trusts must still be the pinned one.
        QObject::connect(reply, &QNetworkReply::encrypted, reply, [&, reply] {
            const QSslCertificate peer = reply->sslConfiguration().peerCertificate();
            if (peer.digest(QCryptographicHash::Sha256) != fingerprint)
                abortWith(QStringLiteral("the server's certificate is not the one pinned in Fingerprint="));
        });
    }
    // The answer is taken as it comes, so that one too large is refused before it fills the memory.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&, reply] {
        out.body += reply->readAll();
        // An answer of exactly maxBytes is still taken. The shift turns bytes into whole megabytes
        // for the message: 10485760 becomes 10.
        if (out.body.size() > maxBytes) {
            out.body.clear();
            abortWith(QStringLiteral("%1 answers with more than %2 MB: not taken").arg(where).arg(maxBytes >> 20));
        }
    });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Bounds the whole request, where the transfer timeout starts anew with each sign of progress:
    // a server sending a few bytes now and then would never meet that one. 2500 ms is told as 2.5
    // s.
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, reply, [&] {
        abortWith(QStringLiteral("%1 gave no whole answer within %2 s").arg(where).arg(m_login.limitMs / 1000.0));
    });
    limit.start(m_login.limitMs);
    QTimer watch;
    // The flag has no signal to wait for, so it is looked at once before the loop and then every
    // 100 ms within it. Without a flag the watch timer never starts.
    if (const auto& stop = m_login.stop) {
        if (*stop)
            abortWith(QStringLiteral("the sync was stopped (the program is ending)"));
        QObject::connect(&watch, &QTimer::timeout, reply, [&] {
            if (*stop)
                abortWith(QStringLiteral("the sync was stopped (the program is ending)"));
        });
        watch.start(100);
    }
    // A stop already set has aborted the reply by now. Its finished signal is past, and quit()
    // does nothing to a loop not yet running, so exec() would wait for an end that never comes.
    if (!reply->isFinished())
        loop.exec();
    // Takes what no readyRead handler has read; after an abort the rest is of no use.
    if (problem.isEmpty())
        out.body += reply->readAll();
    // 0 when no HTTP answer came, as the attribute is then unset.
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.etag = reply->rawHeader("ETag").trimmed();
    // For example, a 404 is error 203 in Qt, so it is no failed transfer and leaves out.error
    // empty with status 404, while an unknown host is error 3 and fills it.
    const QNetworkReply::NetworkError error = reply->error();
    // Errors Qt derives from an HTTP status are told by the status; the rest mean the transfer failed.
    const bool transferFailed = (error >= QNetworkReply::ConnectionRefusedError && error < 200) ||
                                error == QNetworkReply::ProtocolUnknownError || error == QNetworkReply::ProtocolFailure;
    // The stored reason goes first, because an abort of our own also shows as
    // OperationCanceledError.
    if (!problem.isEmpty()) {
        out.error = problem;
    } else if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        out.error = QStringLiteral("%1 sent nothing for %2 s").arg(where).arg(m_login.timeoutMs / 1000);
    } else if (transferFailed) {
        out.error = QStringLiteral("%1: %2").arg(where, reply->errorString());
    } else if (const QByteArray length = reply->rawHeader("Content-Length");
               !length.isEmpty() && reply->rawHeader("Content-Encoding").isEmpty() &&
               length.trimmed().toLongLong() != out.body.size() && method != "HEAD") {
        // Catches an answer cut short, such as 3200 bytes of an announced 5000. A compressed
        // answer is left out because its announced length counts the bytes before unpacking, and
        // HEAD because it announces a body it does not send. The partial body stays in out.body,
        // so the error has to be looked at first.
        out.error = QStringLiteral("%1 sent %2 of the %3 bytes it announced")
                        .arg(where)
                        .arg(out.body.size())
                        .arg(QString::fromLatin1(length.trimmed()));
    }
    // Empty unless the server redirects. The target may be relative and is handed on unresolved.
    out.location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    // The reply outlives this call until the event loop deletes it, and its handlers refer to
    // locals that are gone by then.
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    reply->deleteLater();
    return out;
}

// Passes the signals of one running reply on to a TransferEvents, which is held by reference and
// must outlive the transfer.
class QtTransfer final : public Transfer
{
  public:
    QtTransfer(QNetworkReply* reply, TransferEvents& events) : m_reply(reply)
    {
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&events] { events.headersCame(); });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [&events] { events.dataCame(); });
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                         [&events](qint64 received, qint64 total) { events.progressed(received, total); });
        QObject::connect(reply, &QNetworkReply::finished, reply, [&events] { events.ended(); });
    }

    ~QtTransfer() override
    {
        // Deleting the reply stops its transfer. abort() would give it an error of its own, and a reply whose
        // answer failed (a status of 300 or more, known here from the first data) has the server's error still
        // on its way: Qt then warns that the reply got two errors.
        if (m_reply) {
            // The handlers were connected with the reply as their receiver, so this removes them
            // all and no event arrives after the destructor. The delayed deletion lets a transfer
            // be destroyed from within one of its own events.
            m_reply->disconnect(m_reply);
            m_reply->deleteLater();
        }
    }

    QByteArray readAll() override { return m_reply ? m_reply->readAll() : QByteArray(); }
    bool tooManyRedirects() const override
    {
        return m_reply && m_reply->error() == QNetworkReply::TooManyRedirectsError;
    }
    int status() const override
    {
        return m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    }
    QString reasonPhrase() const override
    {
        return m_reply ? m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString() : QString();
    }
    QString errorString() const override
    {
        // An empty text means no error, so a vanished reply needs a text of its own.
        if (!m_reply)
            return QStringLiteral("the connection is gone");
        return m_reply->error() == QNetworkReply::NoError ? QString() : m_reply->errorString();
    }

  private:
    // The network manager owns the reply and may delete it first; the pointer then turns null and
    // the methods above fall back to empty values.
    QPointer<QNetworkReply> m_reply;
};

class QtFetcher final : public Fetcher
{
  public:
    explicit QtFetcher(QObject* parent) : m_net(new QNetworkAccessManager(parent))
    {
        // Redirects are followed here, but not from https to http.
        m_net->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    // Also deletes the replies still running. If the parent has already deleted the manager, the
    // pointer is null and nothing happens.
    ~QtFetcher() override { delete m_net.data(); }

    std::unique_ptr<Transfer> get(const QUrl& url, TransferEvents& events) override
    {
        QNetworkRequest request(url);
        // Each fetch asks the server anew and leaves no copy in a cache.
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        return std::make_unique<QtTransfer>(m_net->get(request), events);
    }

  private:
    QPointer<QNetworkAccessManager> m_net;
};

class QtNetworkModule final : public Network
{
  public:
    std::unique_ptr<DavSession> davSession(const DavLogin& login) override
    {
        return std::make_unique<QtDavSession>(login);
    }
    std::unique_ptr<Fetcher> fetcher(QObject* parent) override { return std::make_unique<QtFetcher>(parent); }
};

} // namespace

} // namespace kelvory::net

// The C linkage keeps the name unmangled and the visibility exports it, so the function can be
// looked up by name in the loaded library.
extern "C" __attribute__((visibility("default"))) kelvory::net::Network* kelvory_net_module_v1()
{
    // Made on the first call and shared by all later ones; the caller must not delete it.
    static kelvory::net::QtNetworkModule network;
    return &network;
}
