// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "UiFixture.h"

#include "app/Project1.h"
#include "core/Warnings.h"
#include "host/Settings.h"
#include "platform/DesktopNotifications.h"
#include "scheduler/Unit3.h"
#include "ui/AlertWindow.h"

#include <QAbstractButton>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QProcess>
#include <QTest>

using namespace kelvory;
using namespace kelvory::test;

namespace {

/// A notification server of the test's own on a private bus: it records what it is sent, names the
/// capabilities the test gives it, and with silent set answers nothing at all.
class FakeServer : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

  public:
    // Notify() fills this by aggregate initialisation, so the order of the members is the order of
    // its arguments. Swapping two of the strings would still compile and put the wrong text in
    // each. The id of a notification to replace is not kept.
    struct Shown
    {
        QString app, icon, summary, body;
        QStringList actions;
        QVariantMap hints;
        int expires = 0;
    };

    // With "body-markup" absent here, texts are expected unescaped, and with "actions" present the
    // buttons are expected. A test that needs another list sets it before the program runs.
    QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body")};
    bool silent = false;
    QList<Shown> shown;
    QList<uint> closedByClient;
    // The first notification gets id 41 and the second 42. The tests emit and compare these
    // numbers literally, so a new start value has to be changed there too.
    uint nextId = 41;
    bool holdNotify = false; ///< Notify's reply waits for releaseNotify()
    // There is room for one held call: a second Notify while holdNotify is set would overwrite the
    // first, which could then no longer be answered.
    QDBusMessage heldNotify;

    // Sends the answer that Notify() held back, taking the id from the same counter, so the client
    // sees 41 just as it would from a direct reply. The bus is passed in because a QDBusContext
    // knows its connection only while a call is being handled.
    void releaseNotify(QDBusConnection bus) { bus.send(heldNotify.createReply(nextId++)); }

  public slots:
    // The slots are exported under their own names, so name and parameter types form the D-Bus
    // method the client calls. Renaming one takes it off the interface.
    QStringList GetCapabilities()
    {
        // A delayed reply stops Qt from sending the return value, so the list returned below is
        // dropped and the client is left waiting instead of getting an empty answer.
        if (silent)
            setDelayedReply(true); // and never replied
        return capabilities;
    }

    uint Notify(const QString& app, uint, const QString& icon, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap& hints, int expires)
    {
        // Recorded before the hold is looked at, so a test can wait on shown.size() to learn that
        // the call arrived even when its reply is held.
        shown.append({app, icon, summary, body, actions, hints, expires});
        if (holdNotify) {
            // The 0 returned here is not sent. The message is copied because it can be had only
            // during the call, and nextId stays untouched until releaseNotify() uses it.
            setDelayedReply(true);
            heldNotify = message();
            return 0;
        }
        return nextId++;
    }

    // Records the id and then answers as a server does, with the closed signal. Reason 3 is the
    // protocol's value for a close that was asked for by this call. What the tests emit themselves
    // does not land in closedByClient, so that list holds the program's own requests alone.
    void CloseNotification(uint id)
    {
        closedByClient.append(id);
        emit NotificationClosed(id, 3);
    }

  signals:
    // The tests emit this directly to play the user pressing a button. It reaches the client over
    // the bus because the object is registered with its signals exported.
    void ActionInvoked(uint id, const QString& key);
    void NotificationClosed(uint id, uint reason);
};

/// A dbus-daemon of the test's own, with no services to start on demand.
class PrivateBus
{
  public:
    // Writes a configuration, starts the daemon on it and takes the bus address from the first
    // line it prints. The address stays empty if the daemon does not start, or prints nothing,
    // within 5 seconds for each step.
    PrivateBus()
    {
        const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        file.open(QIODevice::WriteOnly);
        // The policy lets any connection own any name, which the server side needs to claim the
        // notification service's name. The %1 is the folder in which the daemon makes its socket.
        file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                                  "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\"><busconfig>"
                                  "<type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                                  "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                  "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>")
                       .arg(QDir::tempPath())
                       .toUtf8());
        // Closing flushes the text to disk. The daemon reads the file as it starts, so this has to
        // come before the start.
        file.close();
        // With --nofork the daemon stays the direct child of m_daemon, so that terminate() in the
        // destructor reaches it. With --print-address it writes the address to standard output,
        // where the constructor reads it.
        m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                                                       QStringLiteral("--config-file=") + config});
        if (m_daemon.waitForStarted(5000) && m_daemon.waitForReadyRead(5000))
            address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    // Waits for the daemon to end, so the process is gone before m_daemon and then the folder with
    // its configuration are destroyed.
    ~PrivateBus()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

    QString address;

  private:
    // Declared before m_daemon and therefore destroyed after it, so the configuration file
    // outlives the process that was started on it.
    QTemporaryDir m_dir;
    QProcess m_daemon;
};

// One row due at 09:05 on 22.12.2026, the minute to which controllerOf() sets the clock. The "<b>"
// in the subject shows whether the text gets escaped, and the note "green" is expected as the
// second line of the body. The priority is put into the SQL as it is, so it must not contain a
// quote.
QString priorityRow(const QString& priority)
{
    return QStringLiteral("INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT, PRIORITY, NOTES) VALUES "
                          "('tea <b>', '22.12.2026', '09:05', 'Only Alarm', '%1', 'green')")
        .arg(priority);
}

} // namespace

// The tests that fire an alarm share one path: connect() puts up a bus with the fake server, a row
// goes into the fixture's database, the program starts on a hand-set clock, and controllerOf()
// brings the row due. The results are then read from the server's lists, the alert window and the
// table.
class NotificationTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrivateBus> m_bus;
    // Makes the connection names unique. Qt hands back the existing connection for a name already
    // in use, so a repeated name would tie a later test to the bus of an earlier one.
    int m_connections = 0;

    /// A client and a server connection on a fresh private bus, the server registered under the well-known name.
    std::pair<QDBusConnection, QDBusConnection> connect(FakeServer& server)
    {
        // The new daemon is up before the assignment destroys the old PrivateBus, which stops the
        // bus of the test before.
        m_bus = std::make_unique<PrivateBus>();
        const QString n = QString::number(++m_connections);
        // Server and client have a connection each, so calls and signals between them travel
        // through the daemon as they would between two programs.
        QDBusConnection serverBus = QDBusConnection::connectToBus(m_bus->address, QStringLiteral("server") + n);
        QDBusConnection clientBus = QDBusConnection::connectToBus(m_bus->address, QStringLiteral("client") + n);
        // The object goes up before the service name is claimed, so whoever finds the name can
        // already call the object behind it.
        serverBus.registerObject(DesktopNotifications::kPath, &server,
                                 QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
        serverBus.registerService(DesktopNotifications::kService);
        return {clientBus, serverBus};
    }

    /// The program with its clock by hand, alerts as set, notifications on the client connection.
    static TForm3* controllerOf(Project1& project, const std::shared_ptr<ScopedClock>& clock, Settings::Alerts alerts,
                                const QDBusConnection& client)
    {
        TForm3* controller = project.windows.Form3;
        project.windows.alert->setFadeInterval(0);
        // The alert setting and the notification client have to be in place before Timer1Timer()
        // below fires the row, as the alarm goes out during that run.
        controller->setAlerts(alerts);
        controller->setNotifications(std::make_unique<DesktopNotifications>(client, 300));
        // One second into the minute of priorityRow(), so the row is due at the next run.
        clock->set(QDateTime(QDate(2026, 12, 22), QTime(9, 5, 1)));
        // Time is moved in three steps: set the clock, tick, run the timer. Tests that go on to a
        // later minute repeat them in this order.
        controller->Clock.tick();
        controller->Timer1Timer();
        return controller;
    }

  private slots:
    void initTestCase()
    {
        // The alarms these tests fire stay silent: the null sink is the sound tests' alone.
        qputenv("PULSE_SERVER", "unix:/nonexistent/kelvory-no-sound");
    }

    // A missing word and an unknown one both give Window. What tells them apart is the flag: the
    // empty text counts as known, "popup" does not. " Both " shows that case and surrounding
    // spaces do not matter.
    void theSettingReadsItsThreeWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Settings::Alerts>("alerts");
        QTest::addColumn<bool>("known");
        QTest::newRow("missing") << "" << Settings::Alerts::Window << true;
        QTest::newRow("window") << "window" << Settings::Alerts::Window << true;
        QTest::newRow("notification") << "notification" << Settings::Alerts::Notification << true;
        QTest::newRow("both, any case, spaces") << " Both " << Settings::Alerts::Both << true;
        QTest::newRow("unknown word") << "popup" << Settings::Alerts::Window << false;
    }

    void theSettingReadsItsThreeWords()
    {
        QFETCH(QString, text);
        QFETCH(Settings::Alerts, alerts);
        QFETCH(bool, known);
        // Starts as the opposite of what is expected, so a parseAlerts() that left the flag
        // untouched would fail the comparison.
        bool read = !known;
        QCOMPARE(Settings::parseAlerts(text, &read), alerts);
        QCOMPARE(read, known);
    }

    // The two counts are per alarm, and the test fires two. With a silent server the window takes
    // over: Notification then gives 1 in the window and 0 notified, and Both still gives 1 in the
    // window, not a second copy.
    void alertsGoWhereTheSettingSays_data()
    {
        QTest::addColumn<Settings::Alerts>("alerts");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("inWindow");
        QTest::addColumn<int>("notified");
        QTest::newRow("window") << Settings::Alerts::Window << false << 1 << 0;
        QTest::newRow("notification") << Settings::Alerts::Notification << false << 0 << 1;
        QTest::newRow("both") << Settings::Alerts::Both << false << 1 << 1;
        QTest::newRow("notification, server silent: the window") << Settings::Alerts::Notification << true << 1 << 0;
        QTest::newRow("both, server silent") << Settings::Alerts::Both << true << 1 << 0;
    }

    void alertsGoWhereTheSettingSays()
    {
        QFETCH(Settings::Alerts, alerts);
        QFETCH(bool, silent);
        QFETCH(int, inWindow);
        QFETCH(int, notified);
        FakeServer server;
        // Set before the program starts, so that its first question to the server already goes
        // unanswered.
        server.silent = silent;
        auto [client, serverBus] = connect(server);
        QStringList warnings;
        setWarningListener([&warnings](const QString& text) { warnings << text; });
        UiFixture fx;
        fx.sql(priorityRow(QStringLiteral("2")));
        // A second alarm for the same minute, this one without priority and notes, so that two
        // alerts are under way at once. The counts below are doubled for it.
        fx.sql(QStringLiteral("INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT) VALUES "
                              "('cake', '22.12.2026', '09:05', 'Only Alarm')"));
        Project1 project;
        const auto clock = startHandClocked(project);
        QVERIFY(clock);
        controllerOf(project, clock, alerts, client);
        // Retried because the window gets a notification's alert only after the server has failed
        // to answer. For Notification with a silent server this waits for 2 * 1 = 2 messages.
        QTRY_COMPARE(project.windows.alert->messages().size(), 2 * inWindow);
        QTRY_COMPARE(server.shown.size(), 2 * notified);
        if (silent) {
            // Both alerts waited for the one unanswered question: the log says it once.
            QTRY_COMPARE(warnings.filter(QStringLiteral("no desktop notification server answered")).size(), 1);
            QTRY_COMPARE(project.windows.alert->messages().size(), 2);
            QCOMPARE(warnings.filter(QStringLiteral("no desktop notification server answered")).size(), 1);
        } else {
            // With a server that answers, no warning that contains the word "notification" may
            // have been logged.
            QCOMPARE(warnings.filter(QStringLiteral("notification")), QStringList{});
        }
        setWarningListener({});
    }

    // Urgency follows the protocol: 0 is low, 1 normal, 2 critical. An expiry of -1 leaves the
    // time to the server and 0 means it does not expire. So priority 0 gives low, none or 3 gives
    // normal, and 4 gives critical and stays until answered.
    void aNotificationCarriesTheEventAndItsUrgency_data()
    {
        QTest::addColumn<QString>("priority");
        QTest::addColumn<int>("urgency");
        QTest::addColumn<int>("expires");
        QTest::newRow("none") << "" << 1 << -1;
        QTest::newRow("lowest") << "0" << 0 << -1;
        QTest::newRow("3") << "3" << 1 << -1;
        QTest::newRow("highest: critical, stays") << "4" << 2 << 0;
    }

    // Fires one alarm and checks what arrived with the Notify call. The actions come as one flat
    // list in which a key is followed by its label, so five buttons make ten strings.
    void aNotificationCarriesTheEventAndItsUrgency()
    {
        QFETCH(QString, priority);
        QFETCH(int, urgency);
        QFETCH(int, expires);
        FakeServer server;
        auto [client, serverBus] = connect(server);
        UiFixture fx;
        fx.sql(priorityRow(priority));
        Project1 project;
        const auto clock = startHandClocked(project);
        QVERIFY(clock);
        controllerOf(project, clock, Settings::Alerts::Notification, client);
        QTRY_COMPARE(server.shown.size(), 1);
        // A reference into the server's list, good only as long as nothing is appended. One row is
        // due, so no second call comes.
        const FakeServer::Shown& shown = server.shown.first();
        QCOMPARE(shown.app, QStringLiteral("Kelvory"));
        QCOMPARE(shown.icon, QStringLiteral("app.kelvory.Kelvory"));
        QCOMPARE(shown.summary, QStringLiteral("tea <b>"));
        // The first line is the sentence the alert window also uses, and the notes follow after a
        // line break. "<b>" arrives as it is because this server does not name "body-markup".
        QCOMPARE(shown.body, QStringLiteral("Subject: tea <b> Event: Only Alarm Time: 09:05,22.12.2026\ngreen"));
        // The window's snooze lengths, the first under the action's plain name.
        QCOMPARE(shown.actions,
                 QStringList({"snooze", "Snooze 5 minutes", "snooze-10", "Snooze 10 minutes", "snooze-30",
                              "Snooze 30 minutes", "snooze-60", "Snooze 60 minutes", "dismiss", "Dismiss"}));
        QCOMPARE(shown.hints.value("desktop-entry").toString(), QStringLiteral("app.kelvory.Kelvory"));
        // Kelvory rings: the server plays no sound of its own over it.
        QCOMPARE(shown.hints.value("suppress-sound"), QVariant(true));
        // Compared as a number, so the type in which the hint travels is not checked here.
        QCOMPARE(shown.hints.value("urgency").toInt(), urgency);
        QCOMPARE(shown.expires, expires);
    }

    void aServerWithMarkupGetsTheTextEscapedAndOneWithoutActionsNone()
    {
        FakeServer server;
        // "body-markup" is what calls for escaping, so "<b>" must arrive as "&lt;b&gt;". Leaving
        // out "actions" is what makes the action list empty.
        server.capabilities = {QStringLiteral("body"), QStringLiteral("body-markup")};
        auto [client, serverBus] = connect(server);
        UiFixture fx;
        fx.sql(priorityRow(QStringLiteral("1")));
        Project1 project;
        const auto clock = startHandClocked(project);
        QVERIFY(clock);
        controllerOf(project, clock, Settings::Alerts::Notification, client);
        QTRY_COMPARE(server.shown.size(), 1);
        QCOMPARE(server.shown.first().body,
                 QStringLiteral("Subject: tea &lt;b&gt; Event: Only Alarm Time: 09:05,22.12.2026\ngreen"));
        QCOMPARE(server.shown.first().actions, QStringList{});
    }

    void theSnoozeActionWritesTheAlertsSnoozeRowOnce()
    {
        FakeServer server;
        auto [client, serverBus] = connect(server);
        UiFixture fx;
        fx.sql(priorityRow(QStringLiteral("3")));
        Project1 project;
        const auto clock = startHandClocked(project);
        QVERIFY(clock);
        TForm3* controller = controllerOf(project, clock, Settings::Alerts::Notification, client);
        QTRY_COMPARE(server.shown.size(), 1);
        // The row that fired was a once-row and is already gone from the table, so whatever shows
        // up later was written by the snooze.
        QCOMPARE(column(fx, "SUBJECT"), QStringList{});
        // The answer comes a minute and a half after the alarm. Five minutes from 09:06:30 is
        // 09:11:30, written as 09:11, so the snooze counts from the answer and not from 09:05.
        clock->set(QDateTime(QDate(2026, 12, 22), QTime(9, 6, 30)));

        // Another client's notification, then ours, twice: one row, at its snooze minute.
        emit server.ActionInvoked(7, QStringLiteral("snooze"));
        emit server.ActionInvoked(41, QStringLiteral("snooze"));
        emit server.ActionInvoked(41, QStringLiteral("snooze"));
        QTRY_COMPARE(column(fx, "TIME"), QStringList{"09:11"});
        // The list holds 41 once: the first snooze closed the notification and the repeated signal
        // had no effect.
        QTRY_COMPARE(server.closedByClient, QList<uint>{41});
        QCOMPARE(column(fx, "SUBJECT"), QStringList{"tea <b>"});
        QCOMPARE(column(fx, "NOTES"), QStringList{"green"});
        QVERIFY(project.windows.alert->messages().isEmpty());

        // Dismiss closes it and writes nothing.
        clock->set(QDateTime(QDate(2026, 12, 22), QTime(9, 11, 1)));
        // The snooze row is due now and fires like any other, which gives the second notification,
        // with id 42.
        controller->Clock.tick();
        controller->Timer1Timer();
        QTRY_COMPARE(server.shown.size(), 2);
        emit server.ActionInvoked(42, QStringLiteral("dismiss"));
        QTRY_COMPARE(server.closedByClient, QList<uint>({41, 42}));
        // The snooze row went when it fired, and the dismissal wrote no new one, so the table is
        // empty.
        QCOMPARE(column(fx, "SUBJECT"), QStringList{});
    }

    // The lengths count from the answer at 09:06:30, so 60 minutes give 10:06. "snooze-7" has the
    // form of an offered key but is not in the list sent with the notification, so it must write
    // no row and leave the notification open.
    void eachSnoozeLengthOfTheNotificationWritesItsMinute_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("5") << "snooze" << QStringList{"09:11"};
        QTest::newRow("10") << "snooze-10" << QStringList{"09:16"};
        QTest::newRow("30") << "snooze-30" << QStringList{"09:36"};
        QTest::newRow("60") << "snooze-60" << QStringList{"10:06"};
        QTest::newRow("a length not offered") << "snooze-7" << QStringList{};
    }

    void eachSnoozeLengthOfTheNotificationWritesItsMinute()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, rows);
        FakeServer server;
        auto [client, serverBus] = connect(server);
        UiFixture fx;
        fx.sql(priorityRow(QStringLiteral("3")));
        Project1 project;
        const auto clock = startHandClocked(project);
        QVERIFY(clock);
        controllerOf(project, clock, Settings::Alerts::Notification, client);
        QTRY_COMPARE(server.shown.size(), 1);
        clock->set(QDateTime(QDate(2026, 12, 22), QTime(9, 6, 30)));
        emit server.ActionInvoked(41, key);
        if (rows.isEmpty()) {
            // There is no event to wait for when nothing should happen, so a fixed pause gives a
            // wrong reaction time to show.
            QTest::qWait(200);
            QCOMPARE(server.closedByClient, QList<uint>{});
        } else {
            QTRY_COMPARE(server.closedByClient, QList<uint>{41});
        }
        // Read once, without retrying, so this relies on the row being written by the time the
        // close has reached the server.
        QCOMPARE(column(fx, "TIME"), rows);
    }

    // An answer is named by its place and what it does. The second one must change nothing, so the
    // rows expected are those the first leaves: one at 09:11 after a snooze, none after a
    // dismissal or a deletion.
    void anAlarmAnsweredInOnePlaceLeavesNothingToAnswerInTheOther_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("rows"); ///< TIME of the rows afterwards
        QTest::newRow("snoozed in the notification, then the window") << "notification snooze"
                                                                      << "window snooze" << QStringList{"09:11"};
        QTest::newRow("snoozed in the window, then the notification") << "window snooze"
                                                                      << "notification snooze" << QStringList{"09:11"};
        QTest::newRow("dismissed in the notification") << "notification dismiss"
                                                       << "window snooze" << QStringList{};
        QTest::newRow("deleted in the window") << "window delete"
                                               << "notification snooze" << QStringList{};
    }

    void anAlarmAnsweredInOnePlaceLeavesNothingToAnswerInTheOther()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, rows);
        FakeServer server;
        auto [client, serverBus] = connect(server);
        UiFixture fx;
        fx.sql(priorityRow(QStringLiteral("2")));
        Project1 project;
        const auto clock = startHandClocked(project);
        QVERIFY(clock);
        controllerOf(project, clock, Settings::Alerts::Both, client);
        AlertWindow& alert = *project.windows.alert;
        QTRY_COMPARE(server.shown.size(), 1);
        QCOMPARE(alert.messages().size(), 1);
        clock->set(QDateTime(QDate(2026, 12, 22), QTime(9, 6, 30)));

        // Plays one answer by its name. A name that matches none of the first three presses the
        // delete button, so a misspelt name in the data would delete. The window's snooze is
        // called directly, which works even when the window has nothing left to show.
        const auto answer = [&](const QString& how) {
            if (how == QLatin1String("notification snooze"))
                emit server.ActionInvoked(41, QStringLiteral("snooze"));
            else if (how == QLatin1String("notification dismiss"))
                emit server.ActionInvoked(41, QStringLiteral("dismiss"));
            else if (how == QLatin1String("window snooze"))
                alert.snoozeShown(5);
            else
                alert.findChild<QAbstractButton*>(QStringLiteral("deleteButton"))->click();
        };
        alert.ShowAlert();
        answer(first);
        // The other place no longer offers it: the window's list is empty and the notification was closed.
        QTRY_VERIFY(alert.messages().isEmpty());
        // Both places have settled before the second answer is given, so the test does not depend
        // on which of the two is quicker.
        QTRY_COMPARE(server.closedByClient, QList<uint>{41});
        alert.ShowAlert();
        answer(second);
        // Gives a wrong second row time to appear. If both snoozes counted, TIME would hold 09:11
        // twice.
        QTest::qWait(200);
        QCOMPARE(column(fx, "TIME"), rows);
    }

    // While the reply is held the program has no id to close. The deletion in the window must
    // therefore be remembered and turned into a close when the reply brings id 41.
    void anAlarmAnsweredBeforeTheServerNamedItsNotificationClosesItOnceNamed()
    {
        FakeServer server;
        server.holdNotify = true;
        auto [client, serverBus] = connect(server);
        UiFixture fx;
        fx.sql(priorityRow(QStringLiteral("2")));
        Project1 project;
        const auto clock = startHandClocked(project);
        QVERIFY(clock);
        controllerOf(project, clock, Settings::Alerts::Both, client);
        AlertWindow& alert = *project.windows.alert;
        // Once the call is listed its message is held too, since the same slot call does both, so
        // releaseNotify() has something to answer.
        QTRY_COMPARE(server.shown.size(), 1);
        alert.ShowAlert();
        alert.findChild<QAbstractButton*>(QStringLiteral("deleteButton"))->click();
        QTRY_VERIFY(alert.messages().isEmpty());
        // Has to go out on the server's connection, the one on which the held call came in.
        server.releaseNotify(serverBus);
        QTRY_COMPARE(server.closedByClient, QList<uint>{41});
    }
};

QTEST_MAIN(NotificationTest)
#include "NotificationTest.moc"
