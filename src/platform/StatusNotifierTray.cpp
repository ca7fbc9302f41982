// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/StatusNotifierTray.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

namespace kelvory {

bool statusNotifierTray(const QDBusConnection& bus, int timeoutMs)
{
    if (!bus.isConnected())
        return false;
    const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
    QDBusMessage get =
        QDBusMessage::createMethodCall(watcher, QStringLiteral("/StatusNotifierWatcher"),
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << watcher << QStringLiteral("IsStatusNotifierHostRegistered");
    // Asking must not start a watcher that nobody runs.
    get.setAutoStartService(false);
    // Blocks the caller for up to timeoutMs. A timeout or an absent watcher comes back as an error
    // message, not a ReplyMessage, and so gives false.
    const QDBusMessage reply = bus.call(get, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    // Properties.Get wraps its answer in a D-Bus variant, so the value is unpacked one layer
    // further.
    const QVariant value = reply.arguments().first().value<QDBusVariant>().variant();
    // toBool() alone would also turn a nonzero number or a text into true.
    return value.metaType() == QMetaType::fromType<bool>() && value.toBool();
}

} // namespace kelvory
