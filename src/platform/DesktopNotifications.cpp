// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/DesktopNotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QVariantMap>

#include <algorithm>
#include <utility>

namespace kelvory {

namespace {

const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// A server without body markup shows the text as it is; one with it would read "<" and "&" as markup.
QString bodyFor(const QString& text, const QStringList& capabilities)
{
    return capabilities.contains(QStringLiteral("body-markup")) ? text.toHtmlEscaped() : text;
}

/// The action of a snooze length: the first keeps the plain name servers and scripts knew.
QString snoozeKey(const QList<int>& lengths, int minutes)
{
    if (!lengths.isEmpty() && lengths.first() == minutes)
        return QLatin1String(DesktopNotifications::kSnoozeAction);
    return QStringLiteral("snooze-%1").arg(minutes);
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
    if (!note.snoozeMinutes.isEmpty() && m_capabilities->contains(QStringLiteral("actions"))) {
        for (int minutes : note.snoozeMinutes) {
            actions << snoozeKey(note.snoozeMinutes, minutes) << tr("Snooze %1 minutes").arg(minutes);
        }
        actions << QLatin1String(kDismissAction) << tr("Dismiss");
    }
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral(KELVORY_APP_ID));
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(note.urgency)));
    if (note.suppressSound)
        hints.insert(QStringLiteral("suppress-sound"), true);
    // 0: a critical note stays until dismissed; -1: the server's own time for the others.
    const int expires = note.urgency == Urgency::Critical ? 0 : -1;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    call << QStringLiteral("Kelvory") << uint(0) << QStringLiteral(KELVORY_APP_ID) << note.summary
         << bodyFor(note.body, *m_capabilities) << actions << hints << expires;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_timeoutMs), this);
    const quint64 ticket = waiting.ticket;
    m_sent.insert(ticket);
    const QList<int> snoozes = note.snoozeMinutes;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, ticket, snoozes](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        m_sent.remove(ticket);
        const bool closedMeanwhile = m_closeOnReply.remove(ticket);
        if (reply.isError()) {
            // The server may have gone: its capabilities are asked again next time. A note answered meanwhile
            // needs no other way to the user.
            m_capabilities.reset();
            if (!closedMeanwhile)
                emit failed(ticket, reply.error().message());
            return;
        }
        if (closedMeanwhile) {
            // Answered elsewhere before the server named the note: it must not stay on offer.
            closeOnServer(reply.value());
            emit delivered(ticket);
            return;
        }
        m_shown.insert(reply.value(), ticket);
        if (!snoozes.isEmpty())
            m_snoozes.insert(ticket, snoozes);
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
    const QList<int> snoozes = m_snoozes.value(ticket);
    int minutes = 0;
    for (int each : snoozes) {
        if (key == snoozeKey(snoozes, each))
            minutes = each;
    }
    // Once: a server that keeps the note open after the action must not snooze it twice.
    if (minutes > 0) {
        m_shown.remove(id);
        m_snoozes.remove(ticket);
        emit snoozeInvoked(ticket, minutes);
    }
    const bool dismiss = key == QLatin1String(kDismissAction);
    if (dismiss) {
        m_shown.remove(id);
        m_snoozes.remove(ticket);
        emit dismissInvoked(ticket);
    }
    if (minutes > 0 || dismiss)
        closeOnServer(id);
}

void DesktopNotifications::close(quint64 ticket)
{
    for (auto it = m_shown.begin(); it != m_shown.end(); ++it) {
        if (*it != ticket)
            continue;
        const uint id = it.key();
        m_shown.erase(it);
        m_snoozes.remove(ticket);
        closeOnServer(id);
        return;
    }
    // Not shown yet: a note still waiting for the capabilities is dropped, one already sent is closed once the
    // server's reply names it.
    const auto waiting = std::find_if(m_waiting.begin(), m_waiting.end(),
                                      [ticket](const Waiting& each) { return each.ticket == ticket; });
    if (waiting != m_waiting.end())
        m_waiting.erase(waiting);
    else if (m_sent.contains(ticket))
        m_closeOnReply.insert(ticket);
}

void DesktopNotifications::closeOnServer(uint id)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
    call << id;
    m_bus.asyncCall(call, m_timeoutMs);
}

void DesktopNotifications::onClosed(uint id, uint reason)
{
    const auto it = m_shown.constFind(id);
    if (it == m_shown.constEnd())
        return;
    const quint64 ticket = *it;
    m_shown.erase(it);
    m_snoozes.remove(ticket);
    // 2: the user dismissed it (1 is its time running out, 3 our own close).
    if (reason == 2)
        emit dismissedOnServer(ticket);
    emit closed(ticket);
}

} // namespace kelvory
