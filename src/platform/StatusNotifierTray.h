// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QDBusConnection>

namespace kelvory {

/// Whether the desktop's tray speaks StatusNotifierItem (KDE Plasma, GNOME with AppIndicator, most panels of
/// today): a StatusNotifierHost is registered with org.kde.StatusNotifierWatcher on the session bus, the rule
/// Qt follows to pick its D-Bus tray icon. Such a tray reports a click on the icon as one activation (Trigger)
/// and never a double-click, also for an xembed icon it shows through a proxy. False when the bus, the watcher
/// or its answer is missing: the xembed tray then reports double-clicks.
bool statusNotifierTray(const QDBusConnection& bus = QDBusConnection::sessionBus(), int timeoutMs = 1000);

} // namespace kelvory
