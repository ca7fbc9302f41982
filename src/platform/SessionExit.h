// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QDBusConnection>
#include <QString>

#include <optional>

namespace kelvory {

/// Ends the machine's run or the user's session. Each request returns whether the system accepted it; on
/// refusal it stores a Win32-style error number in *errorCode (when errorCode is not null).
class SessionExit
{
  public:
    virtual ~SessionExit() = default;

    virtual bool powerOff(bool force, uint* errorCode) = 0;
    virtual bool reboot(bool force, uint* errorCode) = 0;
    /// Ends the session this process runs in.
    virtual bool logOff(bool force, uint* errorCode) = 0;
};

/// The error number for a D-Bus error name:
///   5     ERROR_ACCESS_DENIED         org.freedesktop.DBus.Error.AccessDenied, ...AuthFailed,
///                                     ...InteractiveAuthorizationRequired, org.freedesktop.PolicyKit1.Error.*
///   1115  ERROR_SHUTDOWN_IN_PROGRESS  org.freedesktop.login1.OperationInProgress
///   2     ERROR_FILE_NOT_FOUND        org.freedesktop.DBus.Error.ServiceUnknown, ...NameHasNoOwner, ...NoServer,
///                                     ...Disconnected (no bus), ...UnknownObject, ...UnknownInterface,
///                                     ...UnknownMethod, org.freedesktop.login1.NoSuchSession,
///                                     org.freedesktop.login1.NoSessionForPID
///   1460  ERROR_TIMEOUT               org.freedesktop.DBus.Error.NoReply, ...Timeout, ...TimedOut
///   31    ERROR_GEN_FAILURE           any other name (also the empty one)
uint errorCodeFor(const QString& dbusErrorName);

/// The requests carried by systemd-logind (org.freedesktop.login1, /org/freedesktop/login1,
/// org.freedesktop.login1.Manager):
///   powerOff  PowerOff(false)        non-interactive: polkit decides without asking the user
///   reboot    Reboot(false)
///   logOff    TerminateSession(id)   id = the Id property of GetSessionByPID(getpid()); when the process has
///                                    no session, of GetSession($XDG_SESSION_ID)
/// "force" is accepted but changes no call: logind ends every program of the session anyway, and polkit alone
/// decides whether inhibitors may be overridden; PowerOffWithFlags has no flag for that.
/// Each call waits at most the timeout, in a local event loop: timers and windows go on meanwhile. No bus, or a
/// reply of the wrong shape, fails with 2 and 31.
class LogindSessionExit : public SessionExit
{
  public:
    static constexpr int defaultTimeoutMs = 5000;

    /// logind on the system bus (DBUS_SYSTEM_BUS_ADDRESS chooses another system bus).
    LogindSessionExit();
    /// A logind-like service on the given bus; tests use it to reach an absent or a stand-in service.
    explicit LogindSessionExit(const QDBusConnection& bus,
                               const QString& service = QStringLiteral("org.freedesktop.login1"),
                               const QString& managerPath = QStringLiteral("/org/freedesktop/login1"),
                               int timeoutMs = defaultTimeoutMs);

    bool powerOff(bool force, uint* errorCode) override;
    bool reboot(bool force, uint* errorCode) override;
    bool logOff(bool force, uint* errorCode) override;

  private:
    /// The bus, connected at the first request.
    const QDBusConnection& bus();

    std::optional<QDBusConnection> m_bus;
    QString m_service;
    QString m_managerPath;
    int m_timeoutMs;
};

} // namespace kelvory
