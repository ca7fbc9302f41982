// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/SessionExit.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QEventLoop>
#include <QVariant>

#include <iterator>
#include <unistd.h>

namespace kelvory {

namespace {

constexpr uint errorNotFound = 2;
constexpr uint errorAccessDenied = 5;
constexpr uint errorGenFailure = 31;
constexpr uint errorShutdownInProgress = 1115;
constexpr uint errorTimeout = 1460;

struct NamedCode
{
    const char* name;
    uint code;
};

constexpr NamedCode namedCodes[] = {
    {"org.freedesktop.DBus.Error.AccessDenied", errorAccessDenied},
    {"org.freedesktop.DBus.Error.AuthFailed", errorAccessDenied},
    {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", errorAccessDenied},
    {"org.freedesktop.login1.OperationInProgress", errorShutdownInProgress},
    {"org.freedesktop.DBus.Error.ServiceUnknown", errorNotFound},
    {"org.freedesktop.DBus.Error.NameHasNoOwner", errorNotFound},
    {"org.freedesktop.DBus.Error.NoServer", errorNotFound},
    {"org.freedesktop.DBus.Error.Disconnected", errorNotFound},
    {"org.freedesktop.DBus.Error.UnknownObject", errorNotFound},
    {"org.freedesktop.DBus.Error.UnknownInterface", errorNotFound},
    {"org.freedesktop.DBus.Error.UnknownMethod", errorNotFound},
    {"org.freedesktop.login1.NoSuchSession", errorNotFound},
    {"org.freedesktop.login1.NoSessionForPID", errorNotFound},
    {"org.freedesktop.DBus.Error.NoReply", errorTimeout},
    {"org.freedesktop.DBus.Error.Timeout", errorTimeout},
    {"org.freedesktop.DBus.Error.TimedOut", errorTimeout},
};

const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString sessionInterface = QStringLiteral("org.freedesktop.login1.Session");

void store(uint* errorCode, uint code)
{
    if (errorCode)
        *errorCode = code;
}

// A reply or an error message; an absent bus answers like a missing service, without waiting. The answer is
// awaited in a local event loop, so the clock, the alert and the windows stay live while logind and polkit
// decide; the bus's own timeout bounds the wait.
QDBusMessage send(const QDBusConnection& bus, const QDBusMessage& call, int timeoutMs)
{
    if (!bus.isConnected())
        return QDBusMessage::createError(QDBusError::Disconnected, QStringLiteral("no D-Bus connection"));
    QDBusPendingCall pending = bus.asyncCall(call, timeoutMs);
    if (!pending.isFinished()) {
        QDBusPendingCallWatcher watcher(pending);
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // The program is ending (its loops were told to quit): the answer is still worth its bounded wait.
    if (!pending.isFinished())
        pending.waitForFinished();
    return pending.reply();
}

// True for a reply; otherwise stores the error's number.
bool answered(const QDBusMessage& reply, uint* errorCode)
{
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    store(errorCode, reply.type() == QDBusMessage::ErrorMessage ? errorCodeFor(reply.errorName()) : errorGenFailure);
    return false;
}

} // namespace

uint errorCodeFor(const QString& dbusErrorName)
{
    for (const NamedCode& entry : namedCodes) {
        if (dbusErrorName == QLatin1String(entry.name))
            return entry.code;
    }
    // polkit's own refusals (NotAuthorized, Cancelled, ...) all mean the request was refused.
    if (dbusErrorName.startsWith(QLatin1String("org.freedesktop.PolicyKit1.Error.")))
        return errorAccessDenied;
    return errorGenFailure;
}

// The system bus is reached at the first request: a run that never exits the session never connects.
LogindSessionExit::LogindSessionExit()
    : m_service(QStringLiteral("org.freedesktop.login1")), m_managerPath(QStringLiteral("/org/freedesktop/login1")),
      m_timeoutMs(defaultTimeoutMs)
{
}

const QDBusConnection& LogindSessionExit::bus()
{
    if (!m_bus)
        m_bus = QDBusConnection::systemBus();
    return *m_bus;
}

LogindSessionExit::LogindSessionExit(const QDBusConnection& bus, const QString& service, const QString& managerPath,
                                     int timeoutMs)
    : m_bus(bus), m_service(service), m_managerPath(managerPath), m_timeoutMs(timeoutMs)
{
}

bool LogindSessionExit::powerOff(bool /*force*/, uint* errorCode)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(m_service, m_managerPath, managerInterface, QStringLiteral("PowerOff"));
    call << false; // interactive: no authentication prompt from a timed action
    return answered(send(bus(), call, m_timeoutMs), errorCode);
}

bool LogindSessionExit::reboot(bool /*force*/, uint* errorCode)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(m_service, m_managerPath, managerInterface, QStringLiteral("Reboot"));
    call << false;
    return answered(send(bus(), call, m_timeoutMs), errorCode);
}

bool LogindSessionExit::logOff(bool /*force*/, uint* errorCode)
{
    QDBusMessage byPid =
        QDBusMessage::createMethodCall(m_service, m_managerPath, managerInterface, QStringLiteral("GetSessionByPID"));
    byPid << uint(getpid());
    QDBusMessage found = send(bus(), byPid, m_timeoutMs);

    // A program started outside the session's scope (e.g. by the user's service manager) has no session by
    // pid, but inherits the session's id. A timeout is not retried, so the wait stays bounded.
    const QString envId = qEnvironmentVariable("XDG_SESSION_ID");
    if (found.type() == QDBusMessage::ErrorMessage && !envId.isEmpty() &&
        errorCodeFor(found.errorName()) != errorTimeout) {
        QDBusMessage byId =
            QDBusMessage::createMethodCall(m_service, m_managerPath, managerInterface, QStringLiteral("GetSession"));
        byId << envId;
        found = send(bus(), byId, m_timeoutMs);
    }
    if (!answered(found, errorCode))
        return false;
    const QVariantList pathArgs = found.arguments();
    if (pathArgs.isEmpty() || pathArgs.first().metaType() != QMetaType::fromType<QDBusObjectPath>()) {
        store(errorCode, errorGenFailure);
        return false;
    }
    const QString sessionPath = pathArgs.first().value<QDBusObjectPath>().path();

    // The object path escapes the id (session "2" is .../session/_32), so the id comes from the object.
    QDBusMessage get = QDBusMessage::createMethodCall(
        m_service, sessionPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << sessionInterface << QStringLiteral("Id");
    const QDBusMessage idReply = send(bus(), get, m_timeoutMs);
    if (!answered(idReply, errorCode))
        return false;
    const QVariantList idArgs = idReply.arguments();
    QString sessionId;
    if (!idArgs.isEmpty() && idArgs.first().metaType() == QMetaType::fromType<QDBusVariant>())
        sessionId = idArgs.first().value<QDBusVariant>().variant().toString();
    if (sessionId.isEmpty()) {
        store(errorCode, errorGenFailure);
        return false;
    }

    QDBusMessage terminate =
        QDBusMessage::createMethodCall(m_service, m_managerPath, managerInterface, QStringLiteral("TerminateSession"));
    terminate << sessionId;
    return answered(send(bus(), terminate, m_timeoutMs), errorCode);
}

} // namespace kelvory
