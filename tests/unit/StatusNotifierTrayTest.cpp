// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/StatusNotifierTray.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

using namespace kelvory;

namespace {

// Checks statusNotifierTray against four states of a bus: no watcher, a watcher with a host, a
// watcher without one, and a connection that never opened. The fixture starts a dbus-daemon in a
// temporary folder, reads the address it prints and connects to it. startWatcher then puts a mock
// watcher on that bus, so it needs the address SetUp has read. The last test uses no fixture, as
// it wants a bus that is not there.
const QString watcherName = QStringLiteral("org.kde.StatusNotifierWatcher");

// Asks the process to end and kills it if it is still running after 5 seconds, so a hung process
// holds up the test run for about 10 seconds at most. One that was not started, such as the
// watcher in the test without one, returns at once.
void stop(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(5000);
    }
}

/// A session bus of the test's own, so the desktop's tray (or the test stack's) is never asked.
class PrivateSessionBus : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile config(dir.filePath(QStringLiteral("bus.conf")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        // The socket path replaces %1, which keeps the socket inside the temporary folder. The
        // policy lets a client own any name, which the mock needs to pose as the watcher.
        config.write(
            QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                           "<busconfig><type>session</type><listen>unix:path=%1</listen>"
                           "<auth>EXTERNAL</auth><policy context=\"default\">"
                           "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/><allow own=\"*\"/>"
                           "</policy></busconfig>\n")
                .arg(dir.filePath(QStringLiteral("bus")))
                .toUtf8());
        // Writes out the buffered text before the daemon reads the file.
        config.close();
        daemon.setProgram(QStringLiteral("dbus-daemon"));
        // With --nofork the daemon stays the child that QProcess knows, so stop() can end it. The
        // printed address arrives on standard output and is read below.
        daemon.setArguments({QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                             QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--print-address")});
        daemon.start();
        ASSERT_TRUE(daemon.waitForStarted(5000)) << daemon.errorString().toStdString();
        // The address may come in pieces, so reading goes on until its line break, or until 5
        // seconds pass with nothing new.
        while (!address.contains('\n') && daemon.waitForReadyRead(5000))
            address += daemon.readAllStandardOutput();
        address = address.trimmed();
        ASSERT_FALSE(address.isEmpty()) << "dbus-daemon printed no address";
        bus.emplace(QDBusConnection::connectToBus(QString::fromUtf8(address), connectionName));
        ASSERT_TRUE(bus->isConnected()) << bus->lastError().message().toStdString();
    }

    // googletest runs this even after a fatal failure in SetUp, so each step has to cope with
    // something that was not started. The watcher stops while its bus still runs, and the handle
    // is dropped before its name is disconnected, as a remaining handle would keep the connection
    // open.
    void TearDown() override
    {
        stop(watcher);
        bus.reset();
        QDBusConnection::disconnectFromBus(connectionName);
        stop(daemon);
    }

    /// A StatusNotifierWatcher (python3-dbusmock) whose IsStatusNotifierHostRegistered is `hostRegistered`.
    void startWatcher(bool hostRegistered)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(address));
        watcher.setProcessEnvironment(env);
        // Python's errors go to the test's own output, where they explain a watcher that did not
        // come up.
        watcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Debian's dbusmock belongs to the system's python.
        watcher.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral("-m"), QStringLiteral("dbusmock"), watcherName,
                       QStringLiteral("/StatusNotifierWatcher"), watcherName});
        ASSERT_TRUE(watcher.waitForStarted(5000));
        // A started process does not yet own its bus name, so the name is polled every 20 ms for
        // up to 10 seconds.
        QDeadlineTimer deadline(10000);
        while (!bus->interface()->isServiceRegistered(watcherName) && !deadline.hasExpired())
            QThread::msleep(20);
        ASSERT_TRUE(bus->interface()->isServiceRegistered(watcherName)) << "the watcher did not come up";
        QDBusMessage add =
            QDBusMessage::createMethodCall(watcherName, QStringLiteral("/StatusNotifierWatcher"),
                                           QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("AddProperty"));
        // The QDBusVariant makes the value travel as a D-Bus variant; a bare bool would change the
        // signature of the call.
        add << watcherName << QStringLiteral("IsStatusNotifierHostRegistered")
            << QVariant::fromValue(QDBusVariant(hostRegistered));
        const QDBusMessage reply = bus->call(add, QDBus::Block, 10000);
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }

    QTemporaryDir dir;
    QProcess daemon;
    QProcess watcher;
    QByteArray address;
    const QString connectionName = QStringLiteral("kelvory-tray-bus");
    // Optional because QDBusConnection has no default constructor and the address is known only
    // once the daemon runs.
    std::optional<QDBusConnection> bus;
};

} // namespace

TEST_F(PrivateSessionBus, NoWatcherIsAnXembedTray)
{
    EXPECT_FALSE(statusNotifierTray(*bus));
}

TEST_F(PrivateSessionBus, AWatcherWithAHostIsAStatusNotifierTray)
{
    // A failed ASSERT inside startWatcher returns only from that function; this wrapper ends the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(startWatcher(true));
    EXPECT_TRUE(statusNotifierTray(*bus));
}

TEST_F(PrivateSessionBus, AWatcherWithoutAHostIsNoTrayOfItsKind)
{
    // The name is on the bus here too, so the answer has to come from the property.
    ASSERT_NO_FATAL_FAILURE(startWatcher(false));
    EXPECT_FALSE(statusNotifierTray(*bus));
}

TEST(StatusNotifierTrayNoBus, IsNoStatusNotifierTray)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = QStringLiteral("kelvory-no-session-bus");
    {
        // Nothing listens at this path, so connecting fails. The inner scope ends the handle
        // before its name is disconnected.
        QDBusConnection none =
            QDBusConnection::connectToBus(QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("none")), name);
        ASSERT_FALSE(none.isConnected());
        EXPECT_FALSE(statusNotifierTray(none));
    }
    QDBusConnection::disconnectFromBus(name);
}
