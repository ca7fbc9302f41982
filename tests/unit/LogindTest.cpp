// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/SessionExit.h"
#include "scheduler/ClockTexts.h"
#include "scheduler/WinExit.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

using namespace kelvory;

// Readable QString values in failure messages.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// ---------------------------------------------------------------- D-Bus error numbers

TEST(SessionExitErrors, NamesMapToCodes)
{
    // The rows fall into groups that share a number: refused authorization gives 5, a missing
    // service, object, method or session gives 2, and an unanswered call gives 1460. The last rows
    // pin the fallback: a name without its own entry gives 31, and so does the empty name.
    // Matching respects case, since "AccessDenied" gives 5 but "accessdenied" gives 31.
    const struct
    {
        const char* name;
        uint code;
    } cases[] = {
        {"org.freedesktop.DBus.Error.AccessDenied", 5},
        {"org.freedesktop.DBus.Error.AuthFailed", 5},
        {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", 5},
        {"org.freedesktop.PolicyKit1.Error.NotAuthorized", 5},
        {"org.freedesktop.PolicyKit1.Error.Cancelled", 5},
        {"org.freedesktop.login1.OperationInProgress", 1115},
        {"org.freedesktop.DBus.Error.ServiceUnknown", 2},
        {"org.freedesktop.DBus.Error.NameHasNoOwner", 2},
        {"org.freedesktop.DBus.Error.NoServer", 2},
        {"org.freedesktop.DBus.Error.Disconnected", 2},
        {"org.freedesktop.DBus.Error.UnknownObject", 2},
        {"org.freedesktop.DBus.Error.UnknownInterface", 2},
        {"org.freedesktop.DBus.Error.UnknownMethod", 2},
        {"org.freedesktop.login1.NoSuchSession", 2},
        {"org.freedesktop.login1.NoSessionForPID", 2},
        {"org.freedesktop.DBus.Error.NoReply", 1460},
        {"org.freedesktop.DBus.Error.Timeout", 1460},
        {"org.freedesktop.DBus.Error.TimedOut", 1460},
        {"org.freedesktop.DBus.Error.Failed", 31},
        {"org.freedesktop.DBus.Error.InvalidArgs", 31},
        {"org.freedesktop.login1.SleepVerbNotSupported", 31},
        {"org.freedesktop.DBus.Error.accessdenied", 31},
        {"", 31},
    };
    for (const auto& c : cases) {
        // EXPECT_EQ lets the loop go on after a mismatch, so the trace has to say which name
        // failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorCodeFor(QString::fromLatin1(c.name)), c.code);
    }
}

// ---------------------------------------------------------------- logind on the private test bus

namespace {

// The mock serves managerIface and mockIface on the same object, login1Path. Requests under test
// go to the first, while the second scripts the mock and reads back its log.
const QString login1 = QStringLiteral("org.freedesktop.login1");
const QString login1Path = QStringLiteral("/org/freedesktop/login1");
const QString managerIface = QStringLiteral("org.freedesktop.login1.Manager");
const QString mockIface = QStringLiteral("org.freedesktop.DBus.Mock");

// One method description as AddObject takes it. The tests only pass empty lists of it, but the
// type must still be known to QtDBus, because an empty array on the wire carries its element
// signature, here four strings in a structure.
struct MockMethod
{
    QString name, inSig, outSig, code;
};

// The field order is the wire format and must match operator>>. Without the structure calls the
// strings would go out as four separate values instead of one element.
QDBusArgument& operator<<(QDBusArgument& arg, const MockMethod& m)
{
    arg.beginStructure();
    arg << m.name << m.inSig << m.outSig << m.code;
    arg.endStructure();
    return arg;
}

// Registration with QtDBus needs both directions, so this operator has to exist although the tests
// only send the type.
const QDBusArgument& operator>>(const QDBusArgument& arg, MockMethod& m)
{
    arg.beginStructure();
    arg >> m.name >> m.inSig >> m.outSig >> m.code;
    arg.endStructure();
    return arg;
}

} // namespace

// The macro specialises a Qt template and therefore has to stand at global scope; that is why the
// unnamed namespace closes before it and opens again after it.
Q_DECLARE_METATYPE(MockMethod)

namespace {

// One entry of the mock's call log. mockCalls drops the timestamp and unwraps the arguments, so
// args holds plain values such as bool, uint or QString.
struct MockCall
{
    QString method;
    QVariantList args;
};

// Qt shares one system bus connection per process and takes its address from the environment when
// it first connects. SetUp therefore checks DBUS_SYSTEM_BUS_ADDRESS before it calls this.
QDBusConnection bus()
{
    return QDBusConnection::systemBus();
}

// Waits up to 10 seconds and returns whatever came back, an error message included, so judging the
// reply is left to the caller. The limit exceeds the longest sleep the tests script into the mock,
// 3 seconds, which matters because a control call can queue behind a sleeping method.
QDBusMessage callMock(const QString& path, const QString& iface, const QString& method, const QVariantList& args)
{
    QDBusMessage m = QDBusMessage::createMethodCall(login1, path, iface, method);
    m.setArguments(args);
    return bus().call(m, QDBus::Block, 10000);
}

// Asserting helpers run inside ASSERT_NO_FATAL_FAILURE.
void mockControl(const QString& path, const QString& method, const QVariantList& args)
{
    const QDBusMessage reply = callMock(path, mockIface, method, args);
    // A failed ASSERT returns from this helper only. A caller that must not go on needs the
    // ASSERT_NO_FATAL_FAILURE wrapper; a bare call still marks the test as failed but continues.
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage)
        << method.toStdString() << ": " << reply.errorName().toStdString() << " " << reply.errorMessage().toStdString();
}

// Reads the log of the object at the given path, by default the manager of the template. Tests
// with their own manager object pass its path to see the calls that arrived there.
std::vector<MockCall> mockCalls(const QString& path = login1Path)
{
    std::vector<MockCall> out;
    const QDBusMessage reply = callMock(path, mockIface, QStringLiteral("GetCalls"), {});
    // Several tests expect an empty log. Recording a failure here keeps an unreadable log from
    // passing as one without calls.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        ADD_FAILURE() << "GetCalls: " << reply.errorName().toStdString();
        return out;
    }
    // The reply is an array of structures, each holding time, method and an array of variants.
    // QtDBus hands such a nested type over undecoded, so it is unpacked by hand, and every begin
    // call needs its end call at the same depth.
    const QDBusArgument arg = reply.arguments().first().value<QDBusArgument>();
    arg.beginArray();
    while (!arg.atEnd()) {
        MockCall call;
        // The timestamp is not kept, but it has to be read to reach the method name behind it.
        qulonglong time = 0;
        arg.beginStructure();
        arg >> time >> call.method;
        arg.beginArray();
        while (!arg.atEnd()) {
            // Each argument arrives boxed in a variant. Storing the inner value lets tests compare
            // its exact type, for example bool against int.
            QDBusVariant v;
            arg >> v;
            call.args << v.variant();
        }
        arg.endArray();
        arg.endStructure();
        out.push_back(call);
    }
    arg.endArray();
    return out;
}

// Keeps the order of the log. It serves tests where other calls may stand in the same log, so that
// a size check counts one method alone.
std::vector<MockCall> callsNamed(const std::vector<MockCall>& calls, const QString& method)
{
    std::vector<MockCall> out;
    for (const MockCall& c : calls) {
        if (c.method == method)
            out.push_back(c);
    }
    return out;
}

// The shutdown requests of the template, restored to its own empty bodies.
void restoreManagerMethod(const QString& name)
{
    // Adding a method under an existing name replaces its body, and an empty code string makes a
    // body that does nothing. The signature is one boolean in and nothing out. Since this runs
    // from destructors too, a failure is recorded without stopping the caller.
    mockControl(login1Path, QStringLiteral("AddMethod"),
                {managerIface, name, QStringLiteral("b"), QString(), QString()});
}

// Sets an environment variable for one scope.
class EnvOverride
{
  public:
    // An empty optional removes the variable for the scope, which differs from setting it to an
    // empty string. The old value is saved first, before anything overwrites it.
    EnvOverride(const char* name, const std::optional<QByteArray>& value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_old = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvOverride()
    {
        // A variable that was not set before is removed again rather than left behind empty.
        if (m_old)
            qputenv(m_name, *m_old);
        else
            qunsetenv(m_name);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; the string literals passed
    // here do.
    const char* m_name;
    std::optional<QByteArray> m_old;
};

// Removes mock objects the test added, even when it fails halfway.
class ObjectCleanup
{
  public:
    // Prepending makes the destructor remove objects in reverse order: a manager added after its
    // session goes first.
    void add(const QString& path) { m_paths.prepend(path); }
    ~ObjectCleanup()
    {
        // The reply is ignored on purpose of cleanup: callMock, unlike mockControl, adds no test
        // failure when an object is already gone.
        for (const QString& path : m_paths)
            callMock(login1Path, mockIface, QStringLiteral("RemoveObject"), {path});
    }

  private:
    QStringList m_paths;
};

// Adds a session object that carries its Id, as logind's do; returns the id. The template's AddSession would
// attach the session methods to the class every mock object shares, which outlives RemoveObject.
QString addTestSession(ObjectCleanup& cleanup, const QString& tag)
{
    // The process id keeps test processes on the same bus apart. Tag "p" in process 1234 gives
    // "kwxp1234", and the object path ends in the same id, so a test can rebuild the path from the
    // returned value.
    const QString id = QStringLiteral("kwx%1%2").arg(tag).arg(getpid());
    const QString path = QStringLiteral("/org/freedesktop/login1/session/") + id;
    const QVariantMap props = {{QStringLiteral("Id"), id}, {QStringLiteral("Active"), true}};
    const QDBusMessage reply = callMock(
        login1Path, mockIface, QStringLiteral("AddObject"),
        {path, QStringLiteral("org.freedesktop.login1.Session"), props, QVariant::fromValue(QList<MockMethod>())});
    // ASSERT macros need a void function, so a failure here does not stop anything. Callers check
    // HasFailure() right after the call.
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    cleanup.add(path);
    return id;
}

// Looks for the well-known socket paths anywhere in the address first, which also covers addresses
// with further options, and then compares the resolved files.
bool isMachineBus(const QString& address)
{
    const QStringList real = {QStringLiteral("/run/dbus/system_bus_socket"),
                              QStringLiteral("/var/run/dbus/system_bus_socket")};
    for (const QString& path : real) {
        if (address.contains(path))
            return true;
    }
    // A link to the machine's socket is the machine's bus too.
    const qsizetype at = address.indexOf(QLatin1String("unix:path="));
    if (at >= 0) {
        // The prefix "unix:path=" is 10 characters long. From "unix:path=/tmp/t/bus,guid=ab" this
        // leaves "/tmp/t/bus,guid=ab", and the next line cuts at the comma to get "/tmp/t/bus";
        // without a comma the whole rest is the path.
        QString path = address.mid(at + 10);
        path = path.left(path.indexOf(QLatin1Char(',')) < 0 ? path.size() : path.indexOf(QLatin1Char(',')));
        const QString canonical = QFileInfo(path).canonicalFilePath();
        // canonicalFilePath() is empty for a file that does not exist. Without the isEmpty() check
        // two missing files would compare as equal.
        if (!canonical.isEmpty() && canonical == QFileInfo(real.first()).canonicalFilePath())
            return true;
    }
    return false;
}

} // namespace

// Every case here sends shutdown requests, so it runs only against the test stack's mock logind.
class LogindBusTest : public testing::Test
{
  protected:
    // The checks build on each other: stack, address, connection, then mock. A fatal failure in
    // SetUp makes GoogleTest skip the test body, so no shutdown request of a test is sent unless
    // all of them hold.
    void SetUp() override
    {
        // Both the element and the list type must be registered before the first AddObject call
        // carries a QList<MockMethod>. Repeating this for each test does no harm.
        qDBusRegisterMetaType<MockMethod>();
        qDBusRegisterMetaType<QList<MockMethod>>();
        ASSERT_TRUE(qEnvironmentVariableIsSet("KELVORY_STACK_DIR"))
            << "KELVORY_STACK_DIR is not set: start tests/e2e/stack.sh and source its env";
        const QString address = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
        ASSERT_FALSE(address.isEmpty()) << "DBUS_SYSTEM_BUS_ADDRESS is not set: refusing the machine's system bus";
        ASSERT_FALSE(isMachineBus(address)) << "DBUS_SYSTEM_BUS_ADDRESS is the machine's system bus: refusing";
        ASSERT_TRUE(bus().isConnected()) << "no connection to " << address.toStdString();
        // Only dbusmock answers the Mock interface; a real logind never gets our requests.
        const QDBusMessage probe = callMock(login1Path, mockIface, QStringLiteral("ClearCalls"), {});
        // The probe doubles as a reset, so each test body starts with an empty log on the manager
        // object.
        ASSERT_EQ(probe.type(), QDBusMessage::ReplyMessage) << "org.freedesktop.login1 is not the dbusmock logind";
    }

    // Runs after the locals of the test body are destroyed, so the control calls of their
    // destructors have already been made.
    void TearDown() override { callMock(login1Path, mockIface, QStringLiteral("ClearCalls"), {}); }
};

// One row maps an exit type and the unconditional flag to the manager method expected in the log.
struct ShutdownRequestCase
{
    TWinExit::TWinExitType type;
    bool unconditional;
    const char* method;
};

TEST_F(LogindBusTest, ShutdownRequestsReachLogindNonInteractive)
{
    // Each type appears with both flag values and the same method, which pins that unconditional
    // does not change the request. Three of the types share PowerOff; only ewReboot maps to
    // Reboot.
    const ShutdownRequestCase cases[] = {
        {TWinExit::ewShutDown, false, "PowerOff"}, {TWinExit::ewShutDown, true, "PowerOff"},
        {TWinExit::ewPowerOff, false, "PowerOff"}, {TWinExit::ewPowerOff, true, "PowerOff"},
        {TWinExit::ewpowshut, false, "PowerOff"},  {TWinExit::ewpowshut, true, "PowerOff"},
        {TWinExit::ewReboot, false, "Reboot"},     {TWinExit::ewReboot, true, "Reboot"},
    };
    for (const ShutdownRequestCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " unconditional " << c.unconditional);
        // The log accumulates, so the check for exactly one call holds only if it is emptied for
        // each row.
        ASSERT_NO_FATAL_FAILURE(mockControl(login1Path, QStringLiteral("ClearCalls"), {}));
        TWinExit exit(nullptr, std::make_shared<LogindSessionExit>());
        exit.setExitWinType(c.type);
        exit.setUnconditional(c.unconditional);
        EXPECT_TRUE(exit.Execute());
        EXPECT_TRUE(exit.LastError().isEmpty());
        const auto calls = mockCalls();
        // Fatal because the next lines index into the list.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].method, QLatin1String(c.method));
        ASSERT_EQ(calls[0].args.size(), 1);
        // toBool() would also turn an integer 0 into false, so the type is checked separately. The
        // value stays false for unconditional rows too: that flag must not leak into the argument
        // of the request.
        EXPECT_EQ(calls[0].args[0].metaType(), QMetaType::fromType<bool>());
        EXPECT_EQ(calls[0].args[0].toBool(), false);
    }
}

TEST_F(LogindBusTest, LogOffTerminatesTheSessionOfTheProcess)
{
    // A stand-in manager that knows this process's session by pid, as logind does; the template has no
    // GetSessionByPID.
    ObjectCleanup cleanup;
    const QString sessionId = addTestSession(cleanup, QStringLiteral("p"));
    // Stops here if the session object could not be added, since addTestSession cannot abort the
    // test itself.
    ASSERT_FALSE(HasFailure());
    const QString managerPath = QStringLiteral("/org/freedesktop/login1/kelvorytest%1").arg(getpid());
    // Python body that the mock runs for the lookup; whatever it assigns to ret becomes the reply.
    // In process 1234 it raises NoSessionForPID unless the argument is 1234, and otherwise answers
    // with the path of session "kwxp1234". A wrong pid therefore fails the log off.
    const QString code = QStringLiteral("if args[0] != %1:\n"
                                        "    raise dbus.exceptions.DBusException('no session', "
                                        "name='org.freedesktop.login1.NoSessionForPID')\n"
                                        "ret = dbus.ObjectPath('/org/freedesktop/login1/session/%2')")
                             .arg(getpid())
                             .arg(sessionId);
    // dbusmock attaches methods of an object's own interface to the class all its objects share; methods of
    // another interface stay on the one object, so the real manager never sees these.
    ASSERT_NO_FATAL_FAILURE(mockControl(
        login1Path, QStringLiteral("AddObject"),
        {managerPath, QStringLiteral("org.kelvory.Test"), QVariantMap(), QVariant::fromValue(QList<MockMethod>())}));
    cleanup.add(managerPath);
    ASSERT_NO_FATAL_FAILURE(
        mockControl(managerPath, QStringLiteral("AddMethod"),
                    {managerIface, QStringLiteral("GetSessionByPID"), QStringLiteral("u"), QStringLiteral("o"), code}));
    ASSERT_NO_FATAL_FAILURE(
        mockControl(managerPath, QStringLiteral("AddMethod"),
                    {managerIface, QStringLiteral("TerminateSession"), QStringLiteral("s"), QString(), QString()}));
    // With the variable gone, the environment cannot supply the session, so success has to come
    // from the lookup by pid.
    EnvOverride noEnvSession("XDG_SESSION_ID", std::nullopt);

    for (bool unconditional : {false, true}) {
        SCOPED_TRACE(testing::Message() << "unconditional " << unconditional);
        ASSERT_NO_FATAL_FAILURE(mockControl(managerPath, QStringLiteral("ClearCalls"), {}));
        TWinExit exit(nullptr, std::make_shared<LogindSessionExit>(bus(), login1, managerPath));
        exit.setExitWinType(TWinExit::ewLogoff);
        exit.setUnconditional(unconditional);
        EXPECT_TRUE(exit.Execute());
        EXPECT_TRUE(exit.LastError().isEmpty());
        const auto calls = mockCalls(managerPath);
        // Exactly two calls in this order: the lookup, then the termination that depends on its
        // answer. The unconditional flag adds or removes none.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].method, QStringLiteral("GetSessionByPID"));
        ASSERT_EQ(calls[0].args.size(), 1);
        EXPECT_EQ(calls[0].args[0].metaType(), QMetaType::fromType<uint>());
        EXPECT_EQ(calls[0].args[0].toUInt(), uint(getpid()));
        EXPECT_EQ(calls[1].method, QStringLiteral("TerminateSession"));
        ASSERT_EQ(calls[1].args.size(), 1);
        // The lookup answers with an object path, but the termination must carry the bare session
        // id.
        EXPECT_EQ(calls[1].args[0].toString(), sessionId);
    }
    // Nothing reached the real manager object.
    EXPECT_TRUE(callsNamed(mockCalls(), QStringLiteral("TerminateSession")).empty());
}

TEST_F(LogindBusTest, LogOffFallsBackToTheSessionIdOfTheEnvironment)
{
    ObjectCleanup cleanup;
    const QString sessionId = addTestSession(cleanup, QStringLiteral("e"));
    ASSERT_FALSE(HasFailure());
    // The template's manager has no lookup by pid, so the id can only come from this variable.
    EnvOverride envSession("XDG_SESSION_ID", sessionId.toUtf8());
    ASSERT_NO_FATAL_FAILURE(mockControl(login1Path, QStringLiteral("ClearCalls"), {}));

    TWinExit exit(nullptr, std::make_shared<LogindSessionExit>());
    exit.setExitWinType(TWinExit::ewLogoff);
    EXPECT_TRUE(exit.Execute());
    EXPECT_TRUE(exit.LastError().isEmpty());
    const auto calls = mockCalls();
    const auto lookups = callsNamed(calls, QStringLiteral("GetSession"));
    ASSERT_EQ(lookups.size(), 1u);
    // value(0) gives an invalid QVariant when the argument is missing, so a bad call shows up as a
    // mismatch instead of an index out of range.
    EXPECT_EQ(lookups[0].args.value(0).toString(), sessionId);
    const auto terminations = callsNamed(calls, QStringLiteral("TerminateSession"));
    ASSERT_EQ(terminations.size(), 1u);
    ASSERT_EQ(terminations[0].args.size(), 1);
    EXPECT_EQ(terminations[0].args[0].toString(), sessionId);
    // A log off must not end in a request that stops the whole machine.
    EXPECT_TRUE(callsNamed(calls, QStringLiteral("PowerOff")).empty());
    EXPECT_TRUE(callsNamed(calls, QStringLiteral("Reboot")).empty());
}

TEST_F(LogindBusTest, LogOffWithoutASessionFailsWithNotFound)
{
    // The template has no GetSessionByPID (logind answers NoSessionForPID), and no XDG_SESSION_ID to fall
    // back to.
    EnvOverride noEnvSession("XDG_SESSION_ID", std::nullopt);
    TWinExit exit(nullptr, std::make_shared<LogindSessionExit>());
    exit.setExitWinType(TWinExit::ewLogoff);
    EXPECT_FALSE(exit.Execute());
    // LastError() carries the number as text. It is the same 2 that errorCodeFor gives for
    // UnknownMethod and NoSessionForPID.
    EXPECT_EQ(exit.LastError(), QStringLiteral("Error: 2"));
    EXPECT_TRUE(callsNamed(mockCalls(), QStringLiteral("TerminateSession")).empty());
}

TEST_F(LogindBusTest, LogOffWithAnUnknownEnvironmentSessionFails)
{
    // The template's GetSession answers any id, but no such session object exists.
    EnvOverride envSession("XDG_SESSION_ID", QByteArray("kwxmissing"));
    // Starting at 0 proves that the 2 below was written by logOff. This test calls
    // LogindSessionExit directly and so sees the bare number, not the text TWinExit makes of it.
    uint code = 0;
    LogindSessionExit system;
    EXPECT_FALSE(system.logOff(false, &code));
    EXPECT_EQ(code, 2u);
    EXPECT_TRUE(callsNamed(mockCalls(), QStringLiteral("TerminateSession")).empty());
}

// One row names the method to break, the D-Bus error it shall raise and the number that must come
// out.
struct RefusalCase
{
    TWinExit::TWinExitType type;
    const char* method;
    const char* errorName;
    uint code;
};

TEST_F(LogindBusTest, RefusedRequestLeavesTheErrorNumber)
{
    const RefusalCase cases[] = {
        {TWinExit::ewPowerOff, "PowerOff", "org.freedesktop.DBus.Error.AccessDenied", 5},
        {TWinExit::ewPowerOff, "PowerOff", "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", 5},
        {TWinExit::ewPowerOff, "PowerOff", "org.freedesktop.login1.OperationInProgress", 1115},
        {TWinExit::ewPowerOff, "PowerOff", "org.freedesktop.DBus.Error.Failed", 31},
        {TWinExit::ewReboot, "Reboot", "org.freedesktop.DBus.Error.AccessDenied", 5},
    };
    // The mock outlives the test, so a method left raising would break later tests. The destructor
    // also runs when a fatal assertion returns early, and restoring a method that was never
    // changed is harmless.
    struct Restore
    {
        ~Restore()
        {
            restoreManagerMethod(QStringLiteral("PowerOff"));
            restoreManagerMethod(QStringLiteral("Reboot"));
        }
    } restore;
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " " << c.errorName);
        // The mock turns the exception into a D-Bus error reply of that name, so the whole path
        // from reply to number is tested, not just the mapping.
        const QString raise =
            QStringLiteral("raise dbus.exceptions.DBusException('refused', name='%1')").arg(QLatin1String(c.errorName));
        ASSERT_NO_FATAL_FAILURE(
            mockControl(login1Path, QStringLiteral("AddMethod"),
                        {managerIface, QLatin1String(c.method), QStringLiteral("b"), QString(), raise}));
        TWinExit exit(nullptr, std::make_shared<LogindSessionExit>());
        exit.setExitWinType(c.type);
        EXPECT_FALSE(exit.Execute());
        // The row with OperationInProgress, for example, must give "Error: 1115".
        EXPECT_EQ(exit.LastError(), QStringLiteral("Error: %1").arg(c.code));
    }
    // Checks that the restore really works, as the other tests rely on it. The destructor repeats
    // it afterwards without effect.
    for (TWinExit::TWinExitType type : {TWinExit::ewPowerOff, TWinExit::ewReboot}) {
        SCOPED_TRACE(int(type));
        restoreManagerMethod(type == TWinExit::ewReboot ? QStringLiteral("Reboot") : QStringLiteral("PowerOff"));
        ASSERT_NO_FATAL_FAILURE(mockControl(login1Path, QStringLiteral("ClearCalls"), {}));
        TWinExit exit(nullptr, std::make_shared<LogindSessionExit>());
        exit.setExitWinType(type);
        EXPECT_TRUE(exit.Execute()) << "the request is not restored";
    }
}

TEST_F(LogindBusTest, SlowLogindTimesOut)
{
    // Declared before the method is replaced, so the sleeping body is removed however the test
    // ends.
    struct Restore
    {
        ~Restore() { restoreManagerMethod(QStringLiteral("PowerOff")); }
    } restore;
    // The mock answers one call at a time, so the restore waits out the sleep.
    ASSERT_NO_FATAL_FAILURE(mockControl(
        login1Path, QStringLiteral("AddMethod"),
        {managerIface, QStringLiteral("PowerOff"), QStringLiteral("b"), QString(), QStringLiteral("time.sleep(1.5)")}));
    // The last argument is the reply timeout in milliseconds. With 300 against a sleep of 1500,
    // the elapsed time below 1400 shows that the call gave up by itself and did not wait for the
    // mock's answer.
    TWinExit exit(nullptr, std::make_shared<LogindSessionExit>(bus(), login1, login1Path, 300));
    exit.setExitWinType(TWinExit::ewPowerOff);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(exit.Execute());
    EXPECT_LT(clock.elapsed(), 1400);
    EXPECT_EQ(exit.LastError(), QStringLiteral("Error: 1460"));
}

TEST_F(LogindBusTest, TheClockGoesOnWhileLogindDecides)
{
    struct Restore
    {
        ~Restore() { restoreManagerMethod(QStringLiteral("PowerOff")); }
    } restore;
    // polkit may take seconds (an agent, a slow disk); the interface must not stand still meanwhile.
    ASSERT_NO_FATAL_FAILURE(mockControl(
        login1Path, QStringLiteral("AddMethod"),
        {managerIface, QStringLiteral("PowerOff"), QStringLiteral("b"), QString(), QStringLiteral("time.sleep(3)")}));
    ASSERT_NO_FATAL_FAILURE(mockControl(login1Path, QStringLiteral("ClearCalls"), {}));
    ClockTexts clock(programClock());
    QStringList lines;
    QObject::connect(&clock, &ClockTexts::clockLine, [&lines](const QString& line) { lines << line; });
    // The timer can fire only if Execute() processes events while it waits. A plain blocking call
    // would leave lines empty.
    QTimer ticks;
    ticks.setInterval(1000);
    QObject::connect(&ticks, &QTimer::timeout, &clock, &ClockTexts::tick);
    ticks.start();

    TWinExit exit(nullptr, std::make_shared<LogindSessionExit>());
    exit.setExitWinType(TWinExit::ewPowerOff);
    // No timeout is passed here, so the default has to outlast the sleep of 3 seconds for this to
    // succeed.
    EXPECT_TRUE(exit.Execute());
    EXPECT_TRUE(exit.LastError().isEmpty());
    // Waiting with a running event loop must not send the request twice.
    EXPECT_EQ(callsNamed(mockCalls(), QStringLiteral("PowerOff")).size(), 1u);
    // The clock ticked during the wait, and its line changed from tick to tick.
    ASSERT_GE(lines.size(), 2) << "the clock stood still while logind decided";
    EXPECT_NE(lines.first(), lines.last());
}

TEST_F(LogindBusTest, MissingServiceFailsWithNotFound)
{
    // The bus works but the service name has no owner, unlike the later tests where the bus lacks
    // logind or cannot be reached.
    TWinExit exit(nullptr,
                  std::make_shared<LogindSessionExit>(bus(), QStringLiteral("org.freedesktop.kelvory.NoLogin")));
    exit.setExitWinType(TWinExit::ewPowerOff);
    EXPECT_FALSE(exit.Execute());
    EXPECT_EQ(exit.LastError(), QStringLiteral("Error: 2"));
    // The request must not fall back to the default service, where the mock would have logged it.
    EXPECT_TRUE(mockCalls().empty());
}

TEST_F(LogindBusTest, BusWithoutLogindFailsWithNotFound)
{
    // Declared before the daemon and its stopper, so the directory is deleted only after the
    // daemon has ended.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString socket = dir.filePath(QStringLiteral("bus"));
    QFile config(dir.filePath(QStringLiteral("bus.conf")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                                " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                "<busconfig><type>session</type><listen>unix:path=%1</listen>"
                                "<auth>EXTERNAL</auth><policy context=\"default\">"
                                "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/><allow own=\"*\"/>"
                                "</policy></busconfig>\n")
                     .arg(socket)
                     .toUtf8());
    // Closing flushes the text to disk before the daemon reads it.
    config.close();

    QProcess daemon;
    daemon.setProgram(QStringLiteral("dbus-daemon"));
    // --nofork keeps the daemon as the direct child of QProcess, so terminate() reaches it.
    // --print-address gives the test a line to wait for before it connects.
    daemon.setArguments({QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                         QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--print-address")});
    daemon.start();
    ASSERT_TRUE(daemon.waitForStarted(5000)) << daemon.errorString().toStdString();
    // Ends the daemon on every way out of the test, fatal assertions included. It asks politely
    // first and kills only if the process is still there after 5 seconds.
    struct Stop
    {
        QProcess& p;
        ~Stop()
        {
            p.terminate();
            if (!p.waitForFinished(5000)) {
                p.kill();
                p.waitForFinished(5000);
            }
        }
    } stop{daemon};
    QByteArray address;
    // The address may arrive in pieces, so reading goes on until the newline. The loop also ends
    // when 5 seconds pass without output or the daemon exits.
    while (!address.contains('\n') && daemon.waitForReadyRead(5000))
        address += daemon.readAllStandardOutput();
    address = address.trimmed();
    ASSERT_FALSE(address.isEmpty()) << "dbus-daemon printed no address";

    const QString name = QStringLiteral("kelvory-empty-bus");
    {
        // The inner scope destroys this handle and the objects using it before disconnectFromBus()
        // runs, because Qt closes a named connection only once no QDBusConnection refers to it.
        QDBusConnection empty = QDBusConnection::connectToBus(QString::fromUtf8(address), name);
        ASSERT_TRUE(empty.isConnected()) << empty.lastError().message().toStdString();
        auto system = std::make_shared<LogindSessionExit>(empty);
        // One LogindSessionExit serves all three types, so a failed request must not spoil the
        // next one.
        for (TWinExit::TWinExitType type : {TWinExit::ewLogoff, TWinExit::ewReboot, TWinExit::ewPowerOff}) {
            SCOPED_TRACE(int(type));
            TWinExit exit(nullptr, system);
            exit.setExitWinType(type);
            EXPECT_FALSE(exit.Execute());
            EXPECT_EQ(exit.LastError(), QStringLiteral("Error: 2"));
        }
    }
    QDBusConnection::disconnectFromBus(name);
    // The requests belonged to the private empty bus; none may show up at the mock on the test
    // bus.
    EXPECT_TRUE(mockCalls().empty());
}

// Uses no fixture, since it needs neither the test stack nor a running daemon.
TEST(SessionExitNoBus, FailsWithNotFoundAtOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = QStringLiteral("kelvory-no-bus");
    {
        // The new temporary directory has no such socket, so connecting fails and leaves a handle
        // that is not connected.
        QDBusConnection none =
            QDBusConnection::connectToBus(QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("none")), name);
        ASSERT_FALSE(none.isConnected());
        TWinExit exit(nullptr, std::make_shared<LogindSessionExit>(none));
        exit.setExitWinType(TWinExit::ewpowshut);
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(exit.Execute());
        // Without a connection the failure must come straight away, not after a reply timeout.
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(exit.LastError(), QStringLiteral("Error: 2"));
    }
    QDBusConnection::disconnectFromBus(name);
}
