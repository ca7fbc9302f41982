// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "FakeDav.h"

#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace kelvory::test {

// Plays a CalDAV server for the tests. The constructor listens on loopback and gathers the bytes
// of each connection until a whole request is there, then passes it to serve(). serve() logs it
// and lets the trickles and answer hooks step in before normal() answers from the resources map.
// The map is shared state: put() and PUT requests fill it and give each new body a fresh ETag,
// which the preconditions of later requests are compared with. Tests may change the map and the
// hooks between requests.
FakeDav::FakeDav()
{
    // No port is given, so the system picks a free one; url() reads it back through port().
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            // A request may arrive in several pieces. The buffer lives on the heap because both
            // lambdas below need the same one for as long as the connection lasts.
            auto* buffer = new QByteArray;
            connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
                delete buffer;
                // The socket is still emitting its own signal here, so it must not be deleted
                // directly.
                socket->deleteLater();
            });
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                *buffer += socket->readAll();
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                // The headers are not complete yet; the next readyRead continues with the same
                // buffer.
                if (end < 0)
                    return;
                DavRequest request;
                // Splitting at the line feed leaves a carriage return on each line, which the
                // trimmed() calls remove.
                const QList<QByteArray> lines = buffer->left(end).split('\n');
                const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
                request.method = first.value(0);
                request.path = first.value(1);
                for (qsizetype i = 1; i < lines.size(); ++i) {
                    const qsizetype colon = lines[i].indexOf(':');
                    if (colon > 0)
                        request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                               lines[i].mid(colon + 1).trimmed());
                }
                // Without the header the value is empty and converts to 0, so a GET is complete
                // once its headers are.
                const qsizetype length = request.headers.value("content-length").toLongLong();
                // The 4 is the blank line's "\r\n\r\n". With the headers ending at 50 and a length
                // of 20, the request is whole at 74 bytes.
                if (buffer->size() < end + 4 + length)
                    return;
                request.body = buffer->mid(end + 4, length);
                buffer->clear();
                serve(request, socket);
            });
        }
    });
}

QString FakeDav::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

void FakeDav::put(const QString& path, const QByteArray& body)
{
    // The quotes are part of the ETag, as HTTP requires, and If-Match is compared with them
    // included. The first two puts get "e1" and "e2", even on the same path.
    resources[path] = Resource{"\"e" + QByteArray::number(m_next++) + '"', body};
}

QByteArray FakeDav::reply(int status, const QByteArray& body, const QList<QByteArray>& headers)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nConnection: close\r\n";
    for (const QByteArray& h : headers)
        out += h + "\r\n";
    // The length is counted in bytes, so UTF-8 text in the body is measured correctly.
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    return out;
}

// Logs first, so a stalled or trickled request can be found in the log as well.
void FakeDav::serve(const DavRequest& request, QTcpSocket* socket)
{
    log << request;
    if (trickles && trickles(request)) {
        // Promises 100000 bytes. At one byte per 200 ms that would take over five hours, so the
        // client's own time limit has to end it.
        socket->write("HTTP/1.1 207 X\r\nContent-Length: 100000\r\n\r\n");
        // The socket owns the timer, so the trickle stops when the connection goes.
        auto* timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [socket] { socket->write(" "); });
        timer->start(200);
        return;
    }
    if (answer) {
        if (std::optional<QByteArray> given = answer(request)) {
            if (given->isEmpty())
                return; // stalled: nothing more comes
            socket->write(*given);
            // Qt sends the bytes still waiting before it closes the connection.
            socket->disconnectFromHost();
            return;
        }
    }
    socket->write(normal(request));
    socket->disconnectFromHost();
}

QByteArray FakeDav::propstat(const QByteArray& props) const
{
    const QByteArray status = "<d:status>HTTP/1.1 200 OK</d:status>";
    const QByteArray prop = "<d:prop>" + props + "</d:prop>";
    return "<d:propstat>" + (statusFirst ? status + prop : prop + status) + "</d:propstat>";
}

QByteArray FakeDav::listing() const
{
    QByteArray out = R"(<?xml version="1.0"?><d:multistatus xmlns:d="DAV:">)";
    for (auto i = resources.cbegin(); i != resources.cend(); ++i)
        out += "<d:response><d:href>" + i.key().toUtf8() + "</d:href>" +
               propstat("<d:getetag>" + i->etag + "</d:getetag>") + "</d:response>";
    out += "<d:sync-token>http://x/token/" + QByteArray::number(m_next) + "</d:sync-token></d:multistatus>";
    return out;
}

QByteArray FakeDav::normal(const DavRequest& r)
{
    // The map's keys are decoded paths, while the request line carries them percent-encoded.
    const QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(r.path));
    if (r.method == "PROPFIND") {
        return reply(
            207, R"(<?xml version="1.0"?><d:multistatus xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">)"
                 "<d:response><d:href>" +
                     r.path + "</d:href>" + propstat("<d:resourcetype><d:collection/><c:calendar/></d:resourcetype>") +
                     "</d:response></d:multistatus>");
    }
    if (r.method == "REPORT") {
        if (r.body.contains("sync-collection")) {
            static const QRegularExpression token(QStringLiteral("<d:sync-token>([^<]+)</d:sync-token>"));
            // The pattern needs at least one character, so a first request with an empty token
            // passes and gets the full listing.
            if (token.match(QString::fromUtf8(r.body)).hasMatch())
                return reply(403); // a token no longer valid: the client lists everything again
            return reply(207, listing());
        }
        if (r.body.contains("calendar-multiget")) {
            if (!multiget)
                return reply(501);
            QByteArray out =
                R"(<?xml version="1.0"?><d:multistatus xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">)";
            static const QRegularExpression href(QStringLiteral("<d:href>([^<]+)</d:href>"));
            for (auto m = href.globalMatch(QString::fromUtf8(r.body)); m.hasNext();) {
                const QString wanted = QUrl::fromPercentEncoding(m.next().captured(1).toUtf8());
                const auto found = resources.constFind(wanted);
                // A path that is gone is left out of the answer, without a 404 entry of its own.
                if (found == resources.constEnd())
                    continue;
                // The calendar text sits inside XML, so characters such as & and < must be
                // escaped.
                out += "<d:response><d:href>" + wanted.toUtf8() + "</d:href>" +
                       propstat("<d:getetag>" + found->etag + "</d:getetag><c:calendar-data>" +
                                QString::fromUtf8(found->body).toHtmlEscaped().toUtf8() + "</c:calendar-data>") +
                       "</d:response>";
            }
            return reply(207, out + "</d:multistatus>");
        }
        // Any other report, such as calendar-query, gets every resource; its filter is not looked
        // at.
        return reply(207, listing());
    }
    const auto found = resources.find(path);
    if (r.method == "GET") {
        if (found == resources.end())
            return reply(404);
        return reply(200, found->body, {"ETag: " + found->etag, "Content-Type: text/calendar"});
    }
    if (r.method == "PUT") {
        // If-None-Match: * means create only, so an existing resource refuses it.
        if (r.headers.value("if-none-match") == "*" && found != resources.end())
            return reply(412);
        // With If-Match the resource must exist and still carry that ETag; otherwise another
        // client changed it first.
        if (r.headers.contains("if-match") && (found == resources.end() || found->etag != r.headers.value("if-match")))
            return reply(412);
        put(path, r.body);
        return reply(201, {}, {"ETag: " + resources[path].etag});
    }
    if (r.method == "DELETE") {
        if (found == resources.end())
            return reply(404);
        if (r.headers.contains("if-match") && found->etag != r.headers.value("if-match"))
            return reply(412);
        resources.erase(found);
        return reply(204);
    }
    return reply(405);
}

} // namespace kelvory::test
