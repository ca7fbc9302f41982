// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "events/AlertEvent.h"

#include <QList>
#include <QString>

namespace kelvory {

/// The snooze lengths offered, in minutes; the first is a click's (and a notification's).
inline QList<int> snoozeChoices()
{
    return {5, 10, 30, 60};
}

/// The alert window as the controller tells it what fired; the window itself is the ui's, handed in by the
/// composition root.
class AlertList
{
  public:
    virtual ~AlertList() = default;
    /// Adds the alert message of a due row.
    virtual void AddAlertMessage(const AlertEvent& event) = 0;
    /// Adds a notice (why an action failed, what a sync told).
    virtual void AddAlertNote(const QString& text) = 0;
    /// Shows the alert on its oldest message; nothing when the list is empty.
    virtual void ShowAlert() = 0;
    /// The event was answered elsewhere (its notification's snooze or dismiss): its message leaves the list, so
    /// it cannot be put off a second time.
    virtual void withdraw(const AlertEvent& event) = 0;
};

/// Where a Download File event's address goes: the ui's download windows.
class Downloads
{
  public:
    virtual ~Downloads() = default;
    /// Starts saving the address into the download folder and returns at once; a failure is told there.
    virtual void startDownload(const QString& address) = 0;
};

} // namespace kelvory
