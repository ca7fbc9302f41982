// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "UiFixture.h"

#include "app/Project1.h"
#include "core/Exceptions.h"
#include "host/ExceptionLog.h"
#include "host/Startup.h"
#include "host/Unit1.h"
#include "platform/InstanceLock.h"
#include "scheduler/Unit3.h"
#include "ui/AlertWindow.h"
#include "ui/Unit2.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QProcess>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace kelvory;
using namespace kelvory::test;

namespace {

/// Damages the working folder as a case says: "rm FILE", "garbage FILE", "sql STATEMENT", "folder FILE" (a
/// folder in the file's place) or "pipe FILE" (a named pipe in its place).
bool arrange(const UiFixture& fx, const QString& how)
{
    // The verb is the text before the first space and the argument is all that follows it, further
    // spaces included: "sql DROP TABLE QRD" gives "sql" and "DROP TABLE QRD".
    const QString verb = how.section(' ', 0, 0);
    const QString arg = how.section(' ', 1);
    if (verb == "rm")
        return QFile::remove(fx.path(arg));
    if (verb == "garbage") {
        QFile f(fx.path(arg));
        // True only if the file opened and all 4096 bytes were taken. The bytes reach the disk
        // when f is closed as it goes out of scope, so the file is complete once arrange() has
        // returned.
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(QByteArray(4096, 'x')) == 4096;
    }
    if (verb == "sql") {
        // No result is taken from the statement here, so true says no more than that the call came
        // back.
        fx.sql(arg);
        return true;
    }
    if (verb == "folder")
        return QFile::remove(fx.path(arg)) && QDir().mkdir(fx.path(arg));
    if (verb == "pipe")
        return QFile::remove(fx.path(arg)) && ::mkfifo(QFile::encodeName(fx.path(arg)).constData(), 0600) == 0;
    // An unknown verb, the empty text included, counts as a failure, so a mistyped case stops at
    // its QVERIFY and does not run on an undamaged folder. A caller with nothing to damage must
    // therefore not call this at all.
    return false;
}

QByteArray readAll(const QString& path)
{
    // A file that cannot be opened and an empty one both give an empty array. A test that has to
    // know whether the file is there must ask QFile::exists.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// Makes the window whose texts are context's fail as it is made: its first text asked for raises the error, or
/// a silent EAbort. Nothing in the working folder stops the windows made after the first paint.
class FailingWindow : public QTranslator
{
  public:
    // The context is the class name with its namespace, such as "kelvory::TForm5", because it is
    // compared whole with the one Qt passes. Qt asks the translator installed last first, and it
    // does not take ownership, so this object has to live as long as the failure is wanted.
    FailingWindow(QByteArray context, bool silent) : m_context(std::move(context)), m_silent(silent)
    {
        QCoreApplication::installTranslator(this);
    }
    ~FailingWindow() override { QCoreApplication::removeTranslator(this); }
    // No translation file is loaded, so the base class would report itself empty; this makes Qt
    // treat it as a translator that has texts.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // A null string means "no translation", and Qt goes on to the source text. Texts of other
        // windows, and all texts after the one failure, pass through unchanged this way.
        if (m_thrown || m_context != context)
            return {};
        // Set before the throw, so that a text asked for while the error is being reported does
        // not raise a second one. Since translate() is const, the flag has to be mutable.
        m_thrown = true;
        if (m_silent)
            throw EAbort(QString());
        // The source text goes into the message, so a test can tell which text was asked for
        // first: for TForm5 it expects "Incomplete Work".
        throw EInOutError(QStringLiteral("cannot make the window \"%1\"").arg(QString::fromUtf8(sourceText)));
    }

  private:
    QByteArray m_context;
    bool m_silent;
    mutable bool m_thrown = false;
};

/// Starts the program as main does and runs it; the exit code main returns.
int runAsMain(Project1& project)
{
    // Only a running start goes on to the event loop. A second copy ends with 0, as it is no
    // error, and a failed start with 1.
    switch (project.create()) {
    case Project1::Outcome::SecondCopy:
        return 0;
    case Project1::Outcome::Failed:
        return 1;
    case Project1::Outcome::Running:
        break;
    }
    return project.run();
}

} // namespace

// Qt Test runs each private slot as a test, once for each row where a slot of the same name ending
// in _data adds rows. Every test makes its own UiFixture and declares it before the Project1, so
// the program is destroyed first and its end still finds the working folder. Most tests start
// through startAsUsers(), after which the dialog exists too; create() alone leaves Form2 and Form5
// null.
class StartupTest : public QObject
{
    Q_OBJECT

  private slots:
    void createsTheFiveWindowsWithTheirDuties()
    {
        UiFixture fx;
        Project1 project;
        QCOMPARE(startAsUsers(project), Project1::Outcome::Running);
        QVERIFY(fx.boxes.empty());
        const Windows& w = project.windows;

        struct Expected
        {
            QWidget* window;
            const char* caption;
            QSize size;
            bool frameless;
        };
        // The dialog grows by what its texts need beyond the described size in the fonts at hand.
        const int grown = w.Form5->RzToolButton4->y() - 46;
        // The dialog's expected height follows its button: at y 46 grown is 0 and the height 69,
        // at y 58 grown is 12 and the height 81. The wizard is taken through wizard() and not
        // Form2, which can be null until something asks for the window.
        const Expected expected[] = {
            {w.Form4, "Main", {472, 290}, true},
            {w.Form1, "Kelvory", {542, 434}, false},
            {&w.wizard(), "Add Event", {464, 282}, true},
            {w.Form3, "Controller", {510, 356}, false},
            {w.Form5, "Incomplete Work", {518, 69 + grown}, true},
        };
        for (const Expected& e : expected) {
            // Checked first, because the lines below dereference the pointer.
            QVERIFY(e.window);
            QCOMPARE(e.window->windowTitle(), QString::fromUtf8(e.caption));
            QCOMPARE(e.window->size(), e.size);
            // The flag test gives a QFlags value, and QCOMPARE wants the same type on both sides,
            // hence the bool.
            QCOMPARE(bool(e.window->windowFlags() & Qt::FramelessWindowHint), e.frameless);
            QVERIFY2(!e.window->isVisible(), e.caption);
        }

        // Timers: the clock runs, the start-up check is armed, the dispatcher and the dialog's tick are off.
        QVERIFY(w.Form1->Timer1.isActive());
        QCOMPARE(w.Form1->Timer1.interval(), 1000);
        QVERIFY(w.Form4->Timer1.isActive());
        QCOMPARE(w.Form4->Timer1.interval(), 2000);
        QVERIFY(!w.Form3->Timer1.isActive());
        QCOMPARE(w.Form3->Timer1.interval(), 1000);
        QVERIFY(!w.Form5->Timer1.isActive());
        QCOMPARE(w.Form5->Timer1.interval(), 500);

        // The store: one connection, both cursors open on it.
        QVERIFY(w.Form1->ADOConnection1.connected());
        QVERIFY(w.Form1->ADOTable1.Active());
        QVERIFY(w.Form3->ADOTable1.Active());
        QCOMPARE(&w.Form3->ADOTable1.connection(), &w.Form1->ADOConnection1);

        // The default sound is open, and no playback machinery runs before a sound is due.
        QCOMPARE(w.Form3->MediaPlayer1.fileName(), fx.path("alarm.wav"));
        QVERIFY(!w.Form3->MediaPlayer1.outputActive());
        // Nor are the sound libraries loaded: they come with the first sound.
        QFile maps(QStringLiteral("/proc/self/maps"));
        // On Linux this file lists what is mapped into the running process, loaded libraries by
        // their path. It covers the whole process, so a test that ran earlier and left a sound
        // library loaded would make the two checks below fail.
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(!mapped.contains("libsndfile"));
        QVERIFY(!mapped.contains("libpulse"));

        // A clean start leaves exactly this one line in the log. Other tests build on it: they
        // look for the first error at index 1 and count it in their totals.
        QCOMPARE(w.log->lines(), QStringList{"Memo1"});
    }

    void aStartThatShowsTheMainWindowFirstMakesTheRestAfterItsFirstPaint_data()
    {
        QTest::addColumn<bool>("addFirst");
        QTest::newRow("after the paint") << false;
        QTest::newRow("Add before it") << true;
    }

    void aStartThatShowsTheMainWindowFirstMakesTheRestAfterItsFirstPaint()
    {
        QFETCH(bool, addFirst);
        UiFixture fx;
        Project1 project;
        // Called directly and not through startAsUsers(), because this test is about the state in
        // between, with the main window made but not yet painted.
        QCOMPARE(project.create(), Project1::Outcome::Running);
        const Windows& w = project.windows;
        // What runs from the start does: the clock, the start-up check and the controller.
        QVERIFY(w.Form1->Timer1.isActive());
        QVERIFY(w.Form4->Timer1.isActive());
        QVERIFY(w.Form3);
        QVERIFY(w.Form1->ADOTable1.Active());
        QVERIFY(!w.Form2);
        QVERIFY(!w.Form5);
        QVERIFY(!w.Form4->RzTrayIcon1);
        // Add makes the wizard whenever it comes; the paint alone does not.
        QApplication::setWindowIcon(QIcon());
        if (addFirst) {
            // click() runs the button's handler before it returns, so the wizard must exist on the
            // next line, while its showing may need the event loop and is waited for.
            w.Form4->RzToolButton3->click();
            QVERIFY(w.Form2);
            QTRY_VERIFY(w.Form2->isVisible());
            QCOMPARE(w.Form2->windowTitle(), QStringLiteral("Add Event"));
        } else {
            w.Form4->show();
            QVERIFY(!w.Form5); // the paint comes from the event loop
            QTRY_VERIFY(w.Form5);
        }
        // The tray icon comes out of the event loop, so it is waited for; the dialog is expected
        // to stand by then. In the "Add before it" row the test itself never calls show() on the
        // main window.
        QTRY_VERIFY(w.Form4->RzTrayIcon1);
        QCOMPARE(bool(w.Form2), addFirst);
        QVERIFY(w.Form5);
        QVERIFY(!w.Form5->isVisible());
        QVERIFY(!w.Form5->Timer1.isActive());
        // The icon was cleared after create(), so one found here was set later, together with the
        // rest of the start.
        QVERIFY(!QApplication::windowIcon().isNull());
        const TForm2* wizard = w.Form2;
        const TForm5* dialog = w.Form5;
        // The rest is made by now, so a further call has to change nothing. Comparing the pointers
        // would show a window made twice, and without Add the wizard has to stay null.
        project.finishStart();
        QCOMPARE(w.Form2, wizard);
        QCOMPARE(w.Form5, dialog);
    }

    void aSecondCopyShowsTheMessageAndCreatesNothing()
    {
        UiFixture fx;
        // The test plays the first copy by holding the lock under the program's own name in this
        // same process. It has to be acquired before the start and is declared before the project,
        // so it is held for the project's whole life.
        InstanceLock running(QStringLiteral("PROGRAMADI"));
        QCOMPARE(running.acquire(), InstanceLock::Result::Acquired);

        Project1 project;
        QCOMPARE(startAsUsers(project), Project1::Outcome::SecondCopy);
        QCOMPARE(fx.boxes.size(), size_t(1));
        QCOMPARE(fx.boxes[0].title, QStringLiteral("Kelvory"));
        QCOMPARE(fx.boxes[0].text, QStringLiteral("Program still running..."));
        QCOMPARE(fx.boxes[0].icon, QMessageBox::NoIcon);
        QVERIFY(!project.windows.Form1);
        QVERIFY(!project.windows.Form5);
        // The running copy's placement is its own to write.
        QVERIFY(!QFile::exists(fx.path("FORM.INI")));
    }

    void aWindowThatCannotBeCreatedStopsTheStart_data()
    {
        QTest::addColumn<QString>("arrange");
        QTest::addColumn<QString>("className");
        // Only the beginning of a message is compared, so the texts that go on with a quoted part
        // stop at its opening quote.
        QTest::addColumn<QString>("message");
        QTest::newRow("no qrd.mdb") << "rm qrd.mdb"
                                    << "EOleException"
                                    << "Could not find file '";
        QTest::newRow("not a database") << "garbage qrd.mdb"
                                        << "EOleException"
                                        << "Unrecognized database format '";
        QTest::newRow("no table") << "sql DROP TABLE QRD"
                                  << "EOleException"
                                  << "The table 'QRD' does not exist";
        QTest::newRow("a column missing") << "sql ALTER TABLE QRD DROP COLUMN EVENTPATH"
                                          << "EDatabaseError"
                                          << "ADOTable1: Field 'EVENTPATH' not found";
        QTest::newRow("no alarm.wav") << "rm alarm.wav"
                                      << "EMCIDeviceError"
                                      << "Cannot open the sound file '";
        QTest::newRow("alarm.wav unreadable") << "folder alarm.wav"
                                              << "EMCIDeviceError"
                                              << "Cannot open the sound file '";
        QTest::newRow("alarm.wav no sound") << "garbage alarm.wav"
                                            << "EMCIDeviceError"
                                            << "Cannot open the sound file '";
        // Opening a pipe would wait for a writer for ever.
        QTest::newRow("alarm.wav a pipe") << "pipe alarm.wav"
                                          << "EMCIDeviceError"
                                          << "Cannot open the sound file '";
    }

    void aWindowThatCannotBeCreatedStopsTheStart()
    {
        QFETCH(QString, arrange);
        QFETCH(QString, className);
        QFETCH(QString, message);
        UiFixture fx;
        // The fetched QString named arrange hides the helper function, which is why the call needs
        // the leading ::.
        QVERIFY(::arrange(fx, arrange));

        Project1 project;
        QCOMPARE(startAsUsers(project), Project1::Outcome::Failed);
        QCOMPARE(project.failure.className, className);
        QVERIFY2(project.failure.message.startsWith(message), qPrintable(project.failure.message));
        QCOMPARE(fx.boxes.size(), size_t(1));
        QCOMPARE(fx.boxes[0].title, QStringLiteral("Application Error"));
        QCOMPARE(fx.boxes[0].icon, QMessageBox::Critical);
        QVERIFY(fx.boxes[0].text.contains(className));
        QVERIFY(fx.boxes[0].text.contains(project.failure.message));
        QVERIFY2(!project.windows.Form4, "no main window after a failed start");
        // Behind the box the lock is still held: a copy started now is a second copy.
        InstanceLock other(QStringLiteral("PROGRAMADI"));
        QCOMPARE(other.acquire(), InstanceLock::Result::HeldElsewhere);
        // Says something only for the "rm qrd.mdb" row: the start must not have created a new file
        // in place of the absent one. For the other rows the second half is true by itself.
        QVERIFY(!QFile::exists(fx.path("qrd.mdb")) || arrange != "rm qrd.mdb");
        QVERIFY2(!QFile::exists(fx.path("FORM.INI")), "a failed start writes no placement");
    }

    void aFailedStartLeavesFormIniAsItWas_data()
    {
        QTest::addColumn<QString>("arrange");
        QTest::addColumn<QByteArray>("formIni"); // empty: there is none
        // The comment line, the hexadecimal 0x64 (100) and the blank line give a program that
        // reads the file and writes it back something to change, which the byte comparison would
        // then show.
        const QByteArray placed = "; left by an earlier run\n[Form4]\nLeft=0x64\nTop=150\n\n[Form2]\nLeft=7\nTop=8\n";
        // The main window exists when the data host fails, and the data host too when the controller does.
        for (const char* how : {"rm qrd.mdb", "garbage qrd.mdb", "sql ALTER TABLE QRD DROP COLUMN EVENTPATH",
                                "rm alarm.wav", "garbage alarm.wav"}) {
            // Each of the five kinds of damage gives two rows, ten in all, and the damage goes
            // into the row's name, as in "rm alarm.wav, FORM.INI".
            QTest::addRow("%s, no FORM.INI", how) << how << QByteArray();
            QTest::addRow("%s, FORM.INI", how) << how << placed;
        }
    }

    void aFailedStartLeavesFormIniAsItWas()
    {
        QFETCH(QString, arrange);
        QFETCH(QByteArray, formIni);
        UiFixture fx;
        QVERIFY(::arrange(fx, arrange));
        const QString ini = fx.path("FORM.INI");
        // A fixed time in whole seconds, so that even a rewrite with the very same bytes is
        // noticed by its new modification time.
        const QDateTime written(QDate(2026, 1, 2), QTime(3, 4, 5));
        if (!formIni.isEmpty()) {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(formIni);
            f.close();
            // setFileTime needs an open file. It is opened again after the close because the write
            // reaching the disk would otherwise renew the time just set.
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.setFileTime(written, QFileDevice::FileModificationTime));
        }
        {
            Project1 project;
            QCOMPARE(startAsUsers(project), Project1::Outcome::Failed);
        } // and its end writes nothing either
        // An empty formIni stands for no file at all, which readAll() could not tell from an empty
        // one, so existence is asked instead.
        if (formIni.isEmpty()) {
            QVERIFY(!QFile::exists(ini));
        } else {
            QCOMPARE(readAll(ini), formIni);
            QCOMPARE(QFileInfo(ini).lastModified(), written);
        }
    }

    void aWindowMadeAfterTheFirstPaintFailsAsOneMadeBefore_data()
    {
        QTest::addColumn<QString>("arrange");   // the folder's damage, for a window made before the main one shows
        QTest::addColumn<QByteArray>("window"); // or the window made after its first paint that fails
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("message");
        QTest::newRow("controller, before") << "rm alarm.wav" << QByteArray() << false << "EMCIDeviceError"
                                            << "Cannot open the sound file '";
        QTest::newRow("dialog, after") << "" << QByteArray("kelvory::TForm5") << false << "EInOutError"
                                       << "cannot make the window \"Incomplete Work\"";
        QTest::newRow("wizard, at the first Add") << "" << QByteArray("kelvory::TForm2") << false << "EInOutError"
                                                  << "cannot make the window \"Add Event\"";
        // The silent error is expected to end the program with a box like any other when a window
        // cannot be made. That differs from an EAbort inside guarded() in a running program, which
        // leaves neither box nor log line.
        QTest::newRow("wizard, silent") << "" << QByteArray("kelvory::TForm2") << true << "EAbort"
                                        << "Operation aborted";
    }

    void aWindowMadeAfterTheFirstPaintFailsAsOneMadeBefore()
    {
        QFETCH(QString, arrange);
        QFETCH(QByteArray, window);
        QFETCH(bool, silent);
        QFETCH(QString, className);
        QFETCH(QString, message);
        UiFixture fx;
        // Rows that fail through a window have no damage, and arrange() returns false for an empty
        // text, so it is skipped for them.
        QVERIFY(arrange.isEmpty() || ::arrange(fx, arrange));
        const QString ini = fx.path("FORM.INI");
        const QByteArray placed = "[Form4]\nLeft=100\nTop=150\n\n[Form2]\nLeft=7\nTop=8\n";
        {
            // The block closes the file, so its content is on disk before the program starts.
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(placed);
        }
        // Stays empty for the row that fails through the folder. Declared before the project, so
        // the translator is still installed while the program runs and is taken down.
        std::optional<FailingWindow> failing;
        if (!window.isEmpty())
            failing.emplace(window, silent);
        // Should the failure not end the loop, the test does.
        QTimer stuck;
        // Ten seconds after this the loop is left with 99, and the comparison with 1 below fails
        // where the test would otherwise hang.
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, qApp, [] { QApplication::exit(99); });
        stuck.start(10000);

        Project1 project;
        // The wizard is made at the first Add, here once the dialog stands.
        QTimer add;
        add.setInterval(50);
        QObject::connect(&add, &QTimer::timeout, qApp, [&project, &add] {
            if (project.windows.Form5) {
                // Stopped before the click, so that a further tick cannot press Add again while
                // the first click is still being handled.
                add.stop();
                project.windows.Form4->RzToolButton3->click();
            }
        });
        if (window == "kelvory::TForm2")
            add.start();
        // The "controller, before" row gets its 1 from create() and never enters the loop; the
        // other rows get theirs from run(), after a start that first succeeded.
        QCOMPARE(runAsMain(project), 1);
        QCOMPARE(project.failure.className, className);
        QVERIFY2(project.failure.message.startsWith(message), qPrintable(project.failure.message));
        QCOMPARE(fx.boxes.size(), size_t(1));
        QCOMPARE(fx.boxes[0].title, QStringLiteral("Application Error"));
        QCOMPARE(fx.boxes[0].icon, QMessageBox::Critical);
        QVERIFY(fx.boxes[0].text.contains(className));
        QVERIFY(fx.boxes[0].text.contains(project.failure.message));
        const Windows& w = project.windows;
        // The project object is still alive here, yet all its windows and the log must be gone,
        // while the lock below is still held by it.
        QVERIFY(!w.Form4 && !w.Form1 && !w.Form2 && !w.Form3 && !w.Form5 && !w.log);
        InstanceLock other(QStringLiteral("PROGRAMADI"));
        QCOMPARE(other.acquire(), InstanceLock::Result::HeldElsewhere);
        QCOMPARE(readAll(ini), placed);
    }

    void aStartedProgramWritesItsPlacementAtItsEnd()
    {
        UiFixture fx;
        {
            // The placement is written as the project is destroyed, so the block has to end before
            // the file is read.
            Project1 project;
            QCOMPARE(startAsUsers(project), Project1::Outcome::Running);
            project.windows.Form4->move(100, 150);
        }
        const QByteArray ini = readAll(fx.path("FORM.INI"));
        QVERIFY2(ini.contains("[Form4]\nLeft=100\nTop=150\n"), ini.constData());
        // Only the presence of the wizard's section is checked, not its values.
        QVERIFY2(ini.contains("[Form2]\n"), ini.constData());
    }

    void errorsGoToABoxUntilTheDialogExistsAndToTheLogAfter()
    {
        UiFixture fx;
        // Installed by hand because no Project1 exists yet; the first error has to reach a box
        // with no window or log to take it.
        installStartupErrorHandler();
        guarded([] { throw EConvertError(QStringLiteral("'x' is not a valid date")); });
        QCOMPARE(fx.boxes.size(), size_t(1));
        QCOMPARE(fx.boxes[0].title, QStringLiteral("Kelvory"));
        QCOMPARE(fx.boxes[0].text, QStringLiteral("'x' is not a valid date"));
        QCOMPARE(fx.boxes[0].icon, QMessageBox::Critical);

        Project1 project;
        QCOMPARE(startAsUsers(project), Project1::Outcome::Running);
        project.windows.log->setEchoToStderr(false);
        guarded([] { throw EConvertError(QStringLiteral("'25:61' is not a valid time")); });
        guarded([] { throw EAbort(QStringLiteral("silent")); });
        // Still the one box from before the start. The conversion error went to the log as two
        // lines, class and text, and the EAbort left no trace in either place.
        QCOMPARE(fx.boxes.size(), size_t(1));
        QCOMPARE(project.windows.log->lines(),
                 QStringList({"Memo1", "Hata : EConvertError", "Açıklama : '25:61' is not a valid time"}));
    }

    void anErrorInATimerHandlerIsLoggedAndTheTimerFiresAgain()
    {
        UiFixture fx;
        Project1 project;
        QCOMPARE(startAsUsers(project), Project1::Outcome::Running);
        TForm1* host = project.windows.Form1;
        project.windows.log->setEchoToStderr(false);
        // A clock handler that fails on every tick, as a conversion error would.
        QObject::connect(host, &TForm1::clockTick, host,
                         [] { throw EConvertError(QStringLiteral("'nine' is not a valid time")); });
        // Five lines are the starting one and two for each of two errors, 1 + 2 × 2, so the wait
        // ends only when a second tick has failed as well. At one tick a second that takes about
        // two seconds of the five allowed.
        QTRY_VERIFY_WITH_TIMEOUT(project.windows.log->lineCount() >= 5, 5000);
        QVERIFY(host->Timer1.isActive());
        QCOMPARE(project.windows.log->lines().at(1), QStringLiteral("Hata : EConvertError"));
        QVERIFY(fx.boxes.empty());
    }

    void aReadOnlyFileRunsAndLogsEveryRefusedWrite()
    {
        UiFixture fx;
        fx.sql("INSERT INTO QRD (SUBJECT) VALUES ('kept')");
        QFile::setPermissions(fx.path("qrd.mdb"), QFile::ReadOwner);
        // Root may write whatever the permission bits say, so for root the file is also made
        // immutable with chattr. This comes after setPermissions, because the mode of an immutable
        // file cannot be changed.
        const bool immutable = ::geteuid() == 0 && QProcess::execute("chattr", {"+i", fx.path("qrd.mdb")}) == 0;
        {
            Project1 project;
            QCOMPARE(startAsUsers(project), Project1::Outcome::Running);
            ExceptionLog& log = (*project.windows.log);
            log.setEchoToStderr(false);
            Cursor& list = project.windows.Form1->ADOTable1;
            guarded([&] {
                list.Edit();
                list.setFieldText("COMPLETE", "TRUE");
                list.Post();
            });
            guarded([&] { list.Delete(); });
            // The starting line and two for each refused write, 1 + 2 + 2, so the class names
            // stand at 1 and 3 and the first error's text at 2.
            QCOMPARE(log.lineCount(), 5);
            QCOMPARE(log.lines().at(1), QStringLiteral("Hata : EOleException"));
            QVERIFY(log.lines().at(2).contains("readonly"));
            QCOMPARE(log.lines().at(3), QStringLiteral("Hata : EOleException"));
        }
        // Undone in reverse order, as the permissions can be given back only once the immutable
        // flag is off. Without this the working folder could not be cleared of the file.
        if (immutable)
            QProcess::execute("chattr", {"-i", fx.path("qrd.mdb")});
        QFile::setPermissions(fx.path("qrd.mdb"), QFile::ReadOwner | QFile::WriteOwner);
        // Run as root without a working chattr, the file was never really read-only, so the test
        // fails here and does not pass for nothing. It stands last so that the file is restored
        // first.
        QVERIFY(::geteuid() != 0 || immutable);
    }

    /// A file the program cannot write is told on screen: once at the start, in the alert, and by each command
    /// that fails to write; nothing closes as if it had worked.
    void aStoreThatCannotBeWrittenIsToldOnScreen()
    {
        UiFixture fx;
        fx.sql(
            "INSERT INTO QRD (SUBJECT, EVENT, COMPLETIONDATE, TIME, COMPLETE) VALUES "
            "('old', 'Only Alarm', '01.01.2020', '10:00', 'TRUE'), ('later', 'Only Alarm', '01.01.2099', '10:00', '')");
        QFile::setPermissions(fx.path("qrd.mdb"), QFile::ReadOwner);
        const bool immutable = ::geteuid() == 0 && QProcess::execute("chattr", {"+i", fx.path("qrd.mdb")}) == 0;
        {
            Project1 project;
            QCOMPARE(startAsUsers(project), Project1::Outcome::Running);
            project.windows.log->setEchoToStderr(false);
            // The clock and the start-up check are stopped so that neither acts on the events or
            // adds messages while the test works through its own steps.
            project.windows.Form1->Timer1.stop();
            project.windows.Form4->Timer1.stop();
            AlertWindow& alert = *project.windows.alert;
            QTRY_COMPARE(alert.messages().size(), 1);
            QVERIFY(alert.messages().at(0).contains("fired events cannot be removed from it"));
            QVERIFY(alert.isOnScreen());

            TForm4& main = *project.windows.Form4;
            // Rows count from 0, so this is the second event, "later", which the box text below
            // names.
            main.DBTodoList1->selectRow(1);
            QTest::mouseClick(main.RzToolButton6, Qt::LeftButton); // Refuse
            QCOMPARE(fx.boxes.size(), size_t(1));
            QVERIFY(fx.boxes.back().text.startsWith("\"later\" could not be refused: "));

            TForm5& dialog = *project.windows.Form5;
            dialog.showMissed();
            QTest::mouseClick(dialog.RzToolButton2, Qt::LeftButton); // Delete all
            QCOMPARE(fx.boxes.size(), size_t(2));
            QVERIFY(fx.boxes.back().text.startsWith("The marked events could not be deleted: "));
            // Called directly in place of waiting for a tick, to give the dialog its chance to
            // close after the deletion.
            dialog.Timer1Timer();
            QVERIFY2(dialog.isVisible(), "a deletion that failed does not close the dialog");
            QCOMPARE(alert.messages().size(), 1); // the start-up warning is said once
        }
        if (immutable)
            QProcess::execute("chattr", {"-i", fx.path("qrd.mdb")});
        QFile::setPermissions(fx.path("qrd.mdb"), QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(::geteuid() != 0 || immutable);
    }

    void closingTheWizardOrTheDialogOnlyHidesThem()
    {
        UiFixture fx;
        Project1 project;
        QCOMPARE(startAsUsers(project), Project1::Outcome::Running);
        // The casts give both pointers the one type that the braced list needs.
        for (QWidget* w :
             {static_cast<QWidget*>(&project.windows.wizard()), static_cast<QWidget*>(project.windows.Form5)}) {
            w->show();
            // close() returns true when the window accepted it. The pointer is used again right
            // after, so the window has to be hidden and not deleted.
            QVERIFY(w->close());
            QVERIFY(!w->isVisible());
        }
        // The clock and the open table show that closing these windows did not end the program's
        // work.
        QVERIFY(project.windows.Form1->Timer1.isActive());
        QVERIFY(project.windows.Form1->ADOTable1.Active());
    }
};

// Supplies main() with the QApplication that the windows need. The moc file is included after it
// because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
