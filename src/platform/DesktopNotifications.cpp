// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/DesktopNotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QVariantMap>

#include <utility>

namespace kelvory {

namespace {

const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// A server without body markup shows the text as it is; one with it would read "<" and "&" as markup.
QString bodyFor(const QString& text, const QStringList& capabilities)
{
    return capabilities.contains(QStringLiteral("body-markup")) ? text.toHtmlEscaped() : text;
}

} // namespace

DesktopNotifications::DesktopNotifications(const QDBusConnection& bus, int timeoutMs, QObject* parent)
    : QObject(parent), m_bus(bus), m_timeoutMs(timeoutMs)
{
    // Connected by the well-known name, not checked first: a server that starts later (or is started by the
    // bus on the first call) is still heard.
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this, SLOT(onClosed(uint, uint)));
}

quint64 DesktopNotifications::send(const Note& note)
{
    const Waiting waiting{m_nextTicket++, note};
    if (m_capabilities) {
        notify(waiting);
    } else {
        m_waiting.append(waiting);
        askCapabilities();
    }
    return waiting.ticket;
}

void DesktopNotifications::askCapabilities()
{
    if (m_asking)
        return;
    m_asking = true;
    const QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        m_asking = false;
        const QDBusPendingReply<QStringList> reply = *w;
        const QList<Waiting> waiting = std::exchange(m_waiting, {});
        if (reply.isError()) {
            // Asked again with the next note: the server may be there by then.
            for (const Waiting& each : waiting)
                emit failed(each.ticket, reply.error().message());
            return;
        }
        m_capabilities = reply.value();
        for (const Waiting& each : waiting)
            notify(each);
    });
}

void DesktopNotifications::notify(const Waiting& waiting)
{
    const Note& note = waiting.note;
    QStringList actions;
    if (note.snoozable && m_capabilities->contains(QStringLiteral("actions")))
        actions = {QLatin1String(kSnoozeAction), tr("Snooze 5 minutes"), QLatin1String(kDismissAction), tr("Dismiss")};
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral(KELVORY_APP_ID));
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(note.urgency)));
    // 0: a critical note stays until dismissed; -1: the server's own time for the others.
    const int expires = note.urgency == Urgency::Critical ? 0 : -1;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    call << QStringLiteral("Kelvory") << uint(0) << QStringLiteral(KELVORY_APP_ID) << note.summary
         << bodyFor(note.body, *m_capabilities) << actions << hints << expires;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_timeoutMs), this);
    const quint64 ticket = waiting.ticket;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, ticket](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            // The server may have gone: its capabilities are asked again next time.
            m_capabilities.reset();
            emit failed(ticket, reply.error().message());
            return;
        }
        m_shown.insert(reply.value(), ticket);
        emit delivered(ticket);
    });
}

void DesktopNotifications::onActionInvoked(uint id, const QString& key)
{
    // The signal goes to every client of the server: only our own notes count.
    const auto it = m_shown.constFind(id);
    if (it == m_shown.constEnd())
        return;
    const quint64 ticket = *it;
    if (key == QLatin1String(kSnoozeAction)) {
        // Once: a server that keeps the note open after the action must not snooze it twice.
        m_shown.remove(id);
        emit snoozeInvoked(ticket);
    }
    if (key == QLatin1String(kDismissAction)) {
        m_shown.remove(id);
        emit dismissInvoked(ticket);
    }
    if (key == QLatin1String(kSnoozeAction) || key == QLatin1String(kDismissAction)) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
        call << id;
        m_bus.asyncCall(call, m_timeoutMs);
    }
}

void DesktopNotifications::close(quint64 ticket)
{
    for (auto it = m_shown.begin(); it != m_shown.end(); ++it) {
        if (*it != ticket)
            continue;
        QDBusMessage call =
            QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
        call << it.key();
        m_shown.erase(it);
        m_bus.asyncCall(call, m_timeoutMs);
        return;
    }
}

void DesktopNotifications::onClosed(uint id, uint)
{
    const auto it = m_shown.constFind(id);
    if (it == m_shown.constEnd())
        return;
    const quint64 ticket = *it;
    m_shown.erase(it);
    emit closed(ticket);
}

} // namespace kelvory
