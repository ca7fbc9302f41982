// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class QDBusPendingCallWatcher;

namespace kelvory {

/// Alerts as the desktop's notifications (org.freedesktop.Notifications on the session bus). Every call is
/// asynchronous with a short timeout: a server that never answers costs the caller nothing, and is told by
/// failed().
class DesktopNotifications : public QObject
{
    Q_OBJECT

  public:
    enum class Urgency
    {
        Low = 0,
        Normal = 1,
        Critical = 2, ///< stays until the user dismisses it
    };

    struct Note
    {
        QString summary;
        QString body;
        Urgency urgency = Urgency::Normal;
        /// Offers a snooze of each of these lengths and "Dismiss", where the server shows actions; none when empty.
        QList<int> snoozeMinutes;
        /// Asks the server to play no sound of its own: Kelvory rings.
        bool suppressSound = false;
    };

    static constexpr int kDefaultTimeoutMs = 1500;
    static inline const QString kService = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
    /// The first snooze length's action; the others are "snooze-<minutes>".
    static constexpr auto kSnoozeAction = "snooze";
    static constexpr auto kDismissAction = "dismiss";

    explicit DesktopNotifications(const QDBusConnection& bus = QDBusConnection::sessionBus(),
                                  int timeoutMs = kDefaultTimeoutMs, QObject* parent = nullptr);

    /// Hands the note to the server; returns the ticket the signals name it by.
    quint64 send(const Note& note);
    /// Takes the note off the screen (it was answered elsewhere); nothing once it has gone.
    void close(quint64 ticket);
    /// The server's capabilities, once it told them.
    const std::optional<QStringList>& capabilities() const { return m_capabilities; }

  signals:
    /// The server shows the note.
    void delivered(quint64 ticket);
    /// No server took the note (none there, no answer in time, an error); reason is the bus's text.
    void failed(quint64 ticket, const QString& reason);
    /// The user chose to snooze the note for that many minutes.
    void snoozeInvoked(quint64 ticket, int minutes);
    /// The user chose "Dismiss" on the note.
    void dismissInvoked(quint64 ticket);
    /// The note left the screen (expired, dismissed, closed).
    void closed(quint64 ticket);
    /// The user dismissed the note on the server (its close button, a click).
    void dismissedOnServer(quint64 ticket);

  private:
    struct Waiting
    {
        quint64 ticket;
        Note note;
    };

    void askCapabilities();
    void notify(const Waiting& waiting);
    void closeOnServer(uint id);

  private slots:
    // Slots by name: QDBusConnection::connect takes no pointer to member.
    void onActionInvoked(uint id, const QString& key);
    void onClosed(uint id, uint reason);

  private:
    QDBusConnection m_bus;
    int m_timeoutMs;
    quint64 m_nextTicket = 1;
    std::optional<QStringList> m_capabilities;
    bool m_asking = false;
    QList<Waiting> m_waiting;             ///< notes waiting for the capabilities
    QHash<uint, quint64> m_shown;         ///< the server's id of each shown note, to its ticket
    QHash<quint64, QList<int>> m_snoozes; ///< the snooze lengths each shown note offers
    QSet<quint64> m_sent;                 ///< notes sent whose id the server has not given yet
    QSet<quint64> m_closeOnReply;         ///< of those, the ones closed meanwhile
};

} // namespace kelvory
