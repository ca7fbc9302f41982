// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <functional>
#include <optional>

namespace kelvory::test {

/// One request as it reached the server.
struct DavRequest
{
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers; ///< names in lower case
    QByteArray body;
};

/// A small CalDAV server on loopback, in the test's own thread (the client waits for each answer in a local
/// event loop, which serves this server too): one calendar collection /cal/ held in memory, with
/// sync-collection (every token is refused as unknown, so each listing is whole), calendar-query,
/// calendar-multiget, GET, PUT and DELETE with their preconditions. A test changes any answer through answer.
class FakeDav : public QObject
{
  public:
    FakeDav();

    QString url(const QString& path = QStringLiteral("/cal/")) const;
    quint16 port() const { return m_server.serverPort(); }

    struct Resource
    {
        QByteArray etag;
        QByteArray body;
    };
    QMap<QString, Resource> resources; ///< path -> resource

    /// Puts a resource as another client would (a new ETag).
    void put(const QString& path, const QByteArray& body);

    /// Every request received, in order.
    QList<DavRequest> log;
    /// Where set and returning a value: the raw bytes answered (the connection closes after them); nullopt:
    /// the normal answer. An empty value answers nothing and keeps the connection open (a stalled server).
    std::function<std::optional<QByteArray>(const DavRequest&)> answer;
    /// Where set and true: the answer comes one byte every 200 ms, never whole (a trickling server).
    std::function<bool(const DavRequest&)> trickles;
    /// Whether a propstat gives its <status> before its <prop> (as Xandikos does).
    bool statusFirst = false;
    /// Whether calendar-multiget is answered (else 501, and the client fetches each alone).
    bool multiget = true;

    /// A whole HTTP answer.
    static QByteArray reply(int status, const QByteArray& body = {}, const QList<QByteArray>& headers = {});
    QByteArray listing() const;

  private:
    void serve(const DavRequest& request, class QTcpSocket* socket);
    QByteArray normal(const DavRequest& request);
    QByteArray propstat(const QByteArray& props) const;

    QTcpServer m_server;
    int m_next = 1;
};

} // namespace kelvory::test
