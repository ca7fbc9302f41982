// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/WebCopy.h"
#include "core/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

using namespace kelvory;

namespace {

/// The loopback server of the test stack: its port and the folder it serves.
struct Server
{
    QString root = qEnvironmentVariable("KELVORY_HTTP_ROOT");
    QString port = qEnvironmentVariable("KELVORY_HTTP_PORT");
    bool up() const { return !root.isEmpty() && !port.isEmpty(); }
    // Both values go in with one arg call, so a percent sign followed by a digit inside path is
    // not taken for a placeholder.
    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(port, path); }
    QString put(const QString& name, const QByteArray& body) const
    {
        // Truncate lets a second put under the same name replace the body, which the replacement
        // test relies on. The name is returned so that a call can be nested in the building of an
        // address.
        QFile f(root + "/" + name);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(body);
        return name;
    }
};

QByteArray read(const QString& path)
{
    QFile f(path);
    // The marker keeps a file that cannot be opened apart from an empty one, so a comparison with
    // an expected body fails with a telling value.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

/// How one download ended.
struct Ended
{
    // Running doubles as "no end seen yet": fetch waits for it to change, and after a timeout it
    // is still there for the caller's comparison to catch.
    Download::Outcome outcome = Download::Outcome::Running;
    QString className;
    QString failure;
};

QString unique(const char* name)
{
    // The process id keeps test processes that share the served folder apart: in process 4711,
    // "hello.txt" becomes "4711-hello.txt". Within one process the same name gives the same
    // result, so each test picks its own.
    return QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(QString::fromLatin1(name));
}

// Both are globals because a Qt message handler is a plain function and can carry no state of its
// own.
QtMessageHandler previousHandler = nullptr;
QStringList warnings;

/// Keeps every warning but the offscreen platform's notes on what it cannot do.
void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && !text.startsWith(QLatin1String("This plugin does not support")))
        warnings << text;
    // Every message is passed on, the filtered ones too, so collecting takes nothing out of the
    // test log.
    previousHandler(type, context, text);
}

/// The labels of the window whose text, drawn in the label's own font, does not fit in the label.
QStringList cutLabels(const DownloadProgress& w)
{
    QStringList cut;
    for (const QLabel* label : w.findChildren<QLabel*>()) {
        // A hidden label shows nothing to the user, and its geometry may never have been laid out.
        if (label->isHidden())
            continue;
        const QRect room = label->contentsRect();
        // The text is measured with the label's own alignment and wrapping. A wrapped text that
        // needs 200x32 in a label of 200x16 is reported as cut, although its width fits.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = QFontMetrics(label->font()).boundingRect(room, flags, label->text());
        // A label can be large enough for its text and still reach past the window's edge, so its
        // area is also checked in window coordinates.
        const QRect inWindow(label->mapTo(&w, room.topLeft()), room.size());
        if (needed.width() > room.width() || needed.height() > room.height() || !w.rect().contains(inWindow))
            cut << QStringLiteral("'%1' needs %2x%3 in %4x%5")
                       .arg(label->text())
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(room.width())
                       .arg(room.height());
    }
    return cut;
}

QString text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

/// A label's text as it reads: without the zero-width spaces that let word wrap break a long word.
QString reading(const QLabel* label)
{
    return label->text().remove(QChar(0x200B));
}

} // namespace

// Runs WebCopy against the loopback server and checks what the user would see and what is left on
// disk. Each test function, and each data row, gets a new WebCopy from init. Most tests go through
// fetch, which spins the event loop until the download ends; those that must look at a transfer
// under way call DownloadFile themselves. The cleanup step also fails a test that caused a Qt
// warning or left a reply running.
class WebCopyTest : public QObject
{
    Q_OBJECT

    Server server;
    QTemporaryDir home;
    QString folder;
    WebCopy* copy = nullptr;

  private slots:
    void initTestCase()
    {
        QVERIFY2(server.up(), "the loopback HTTP server of tests/e2e/stack.sh is not running");
        // Installed after the server check, and the earlier handler is kept because
        // collectWarnings forwards to it.
        previousHandler = qInstallMessageHandler(collectWarnings);
    }

    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void init()
    {
        // The folder is named after the test function but not created, so tests can check that a
        // download creates it. The rows of one data-driven test share the same folder, as the
        // row's tag is not part of the name.
        folder = home.filePath(QStringLiteral("Downloads/%1").arg(QTest::currentTestFunction()));
        copy = new WebCopy(this);
        copy->setDownloadFolder(folder);
        warnings.clear();
    }

    void cleanup()
    {
        // Every reply has ended before the manager goes, so what the network stack had still to say has arrived.
        const bool repliesEnded = !copy || QTest::qWaitFor([this] {
            // The list is fetched again on each poll, so replies that have gone in the meantime
            // are not touched. With no replies left, all_of is true and the wait ends.
            const auto replies = copy->findChildren<QNetworkReply*>();
            return std::all_of(replies.begin(), replies.end(), [](QNetworkReply* r) { return r->isFinished(); });
        });
        // Deletion comes before the checks because a failing QVERIFY2 returns from the function,
        // which would leave copy alive. It also lets warnings raised by the deletion itself be
        // counted. A test that has already deleted copy sets it to null, and deleting null does
        // nothing.
        delete copy;
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
        QVERIFY2(repliesEnded, "a reply was still running at the end of the test");
    }

    /// Starts the download, which returns at once, and waits for its end.
    Ended fetch(const QString& address, int timeoutMs = 20000)
    {
        // Although declared among the slots, fetch takes parameters, and Qt Test runs only slots
        // without any, so it is not mistaken for a test.
        Ended ended;
        bool returnedAtOnce = false;
        // Connected before the call, so that an end reported while DownloadFile is still running
        // is not missed. The values are copied out here because the Download may be gone once the
        // wait is over.
        const auto c = connect(copy, &WebCopy::finished, this, [&](Download* d) {
            ended = {d->outcome(), d->failureClass(), d->failure()};
        });
        Download* d = copy->DownloadFile(address);
        returnedAtOnce = d->outcome() == Download::Outcome::Running || ended.outcome != Download::Outcome::Running;
        static_cast<void>(QTest::qWaitFor([&] { return ended.outcome != Download::Outcome::Running; }, timeoutMs));
        // The lambda refers to locals of this call, so it must not outlive it; a test may call
        // fetch more than once on the same copy.
        disconnect(c);
        if (!returnedAtOnce)
            ended.failure = "<the call waited for the transfer>";
        return ended;
    }

    void fileNamesComeFromTheLastSlash_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "http://h/a/b/report.pdf"
                               << "report.pdf";
        QTest::newRow("backslash") << "http://h/a\\b\\c.txt"
                                   << "c.txt";
        // Only the last separator counts: what follows it is "get?id=3", and the question mark
        // does not end the name.
        QTest::newRow("query kept") << "http://h/get?id=3"
                                    << "get?id=3";
        QTest::newRow("trailing slash") << "http://h/dir/"
                                        << "";
        // A last part of two dots would mean the parent folder, so it yields no name, as does the
        // single dot below.
        QTest::newRow("dot dot") << "http://h/a/.."
                                 << "";
        QTest::newRow("dot") << "http://h/a/."
                             << "";
        QTest::newRow("backslash dot dot") << "http://h/a\\.."
                                           << "";
    }

    void fileNamesComeFromTheLastSlash()
    {
        QFETCH(QString, address);
        QFETCH(QString, name);
        QCOMPARE(WebCopy::fileNameOf(address), name);
    }

    void savesIntoANewFolderAndReplacesOnTheNextDownload()
    {
        const QString name = server.put(unique("hello.txt"), "first body\n");
        // Makes sure that the folder found later was created by the download.
        QVERIFY(!QDir(folder).exists());
        QString caption;
        QString fileLine;
        // Window texts are taken when the window starts, because after a successful download it is
        // gone, as checked below.
        connect(copy, &WebCopy::started, this, [&](DownloadProgress* w) {
            caption = w->windowTitle();
            fileLine = w->fileLine->text();
            QVERIFY(!w->isModal());
            QCOMPARE(w->cancelButton->text(), QStringLiteral("Cancel"));
        });
        QCOMPARE(fetch(server.url(name)).outcome, Download::Outcome::Saved);
        QCOMPARE(read(folder + "/" + name), QByteArray("first body\n"));
        QCOMPARE(caption, QStringLiteral("Downloading"));
        QCOMPARE(fileLine, QStringLiteral("File : %1 from 127.0.0.1").arg(name));
        QVERIFY(!copy->progressWindow());
        // The finished download leaves the list through the event loop, so this is waited for and
        // not compared at once.
        QTRY_VERIFY(copy->downloads().empty());

        server.put(name, "second body\n");
        QCOMPARE(fetch(server.url(name)).outcome, Download::Outcome::Saved);
        QCOMPARE(read(folder + "/" + name), QByteArray("second body\n"));
        // Hidden files are listed too, so a leftover partial file with a leading dot would show up
        // here.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    void followsRedirects()
    {
        const QString name = server.put(unique("moved.txt"), "moved body");
        // The last slash of this address stands in its query, so the address and the redirect's
        // target end in the same file name.
        QCOMPARE(fetch(server.url("redirect?to=/" + name)).outcome, Download::Outcome::Saved);
        QCOMPARE(read(folder + "/" + name), QByteArray("moved body"));
    }

    void aFailedDownloadSavesNothingAndSaysWhyInItsWindow_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("reason");
        QTest::newRow("404") << server.url("status/404") << "HTTP 404 Not Found";
        QTest::newRow("500") << server.url("status/500") << "HTTP 500 Internal Server Error";
        // This name is never put on the server, unlike the status rows, where the path itself asks
        // for the error.
        QTest::newRow("missing file") << server.url(unique("nothing-here.txt")) << "HTTP 404";
        QTest::newRow("redirect loop") << server.url("loop") << "too many redirects";
        QTest::newRow("ends in slash") << server.url("") << "the address names no file";
        QTest::newRow("no scheme") << QStringLiteral("127.0.0.1:%1/%2").arg(server.port, unique("x.txt"))
                                   << "not a web address";
        QTest::newRow("dot dot") << server.url("a/..") << "the address names no file";
        QTest::newRow("file scheme") << QStringLiteral("file:///etc/hostname") << "not a web address";
        // Relies on nothing listening on this port of the loopback interface.
        QTest::newRow("refused port") << QStringLiteral("http://127.0.0.1:9/x.txt") << "refused";
        QTest::newRow("not a url at all") << QStringLiteral("not a url at all") << "not a web address";
        // One word of 300 letters offers no blank to wrap at. The next row is the counterpart: 20
        // words of 20 letters with 19 blanks, 419 characters that can wrap. Both must end up
        // readable in the window.
        QTest::newRow("long address") << server.url("status/404?" + QString(300, u'q')) << "HTTP 404";
        QTest::newRow("long words") << server.url("status/404?" + QStringList(20, "antidisestablishment").join(u' '))
                                    << "HTTP 404";
    }

    void aFailedDownloadSavesNothingAndSaysWhyInItsWindow()
    {
        QFETCH(QString, address);
        QFETCH(QString, reason);
        QStringList reports;
        connect(copy, &WebCopy::failed, this,
                [&](const QString& className, const QString& message) { reports << className + ": " + message; });
        const Ended ended = fetch(address);
        QCOMPARE(ended.outcome, Download::Outcome::Failed);
        QCOMPARE(ended.className, QStringLiteral("EActionError"));
        // The full text has a fixed frame around the reason, for example "Download of 'not a url
        // at all' failed: not a web address".
        QVERIFY2(ended.failure.startsWith("Download of '" + address + "' failed: ") && ended.failure.contains(reason),
                 qPrintable(ended.failure));
        // Comparing the whole list also proves that the failure was reported exactly once.
        QCOMPARE(reports, QStringList{"EActionError: " + ended.failure});
        // The window stays with the reason until the user closes it.
        QCOMPARE(copy->downloads().size(), size_t(1));
        DownloadProgress* w = copy->downloads().front()->window();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Download failed"));
        // Compared through reading, since the label may hold zero-width spaces that the failure
        // text does not.
        QCOMPARE(reading(w->statusLine), ended.failure);
        QCOMPARE(w->cancelButton->text(), QStringLiteral("Close"));
        // The window grows to the reason: every line of it can be read, and the window stays on the screen.
        QTRY_VERIFY(w->statusLine->height() >= w->statusLine->heightForWidth(w->statusLine->width()));
        QVERIFY(w->rect().contains(w->statusLine->geometry()));
        QTRY_VERIFY2(cutLabels(*w).isEmpty(), qPrintable(cutLabels(*w).join('\n')));
        QTRY_VERIFY2(w->screen()->availableGeometry().contains(w->frameGeometry()),
                     qPrintable(text(w->frameGeometry())));
        QTest::mouseClick(w->cancelButton, Qt::LeftButton);
        QTRY_VERIFY(copy->downloads().empty());
        // Passes whether the folder was never created or was created and left empty; hidden
        // entries count as content.
        QVERIFY(!QDir(folder).exists() || QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    void aStalledTransferShowsTheStallAndFailsAfterTheTimeout()
    {
        copy->setTransferTimeout(4000);
        const QString name = unique("stalled.bin");
        const QString address = server.url("stall/" + name + "?size=100000&after=1000");
        Ended ended;
        connect(copy, &WebCopy::finished, this, [&](Download* d) {
            ended = {d->outcome(), d->failureClass(), d->failure()};
        });
        // Called directly, since fetch would return only after the end and the stall has to be
        // seen while the transfer is still running.
        copy->DownloadFile(address);
        DownloadProgress* w = copy->progressWindow();
        QVERIFY(w);
        QTRY_VERIFY_WITH_TIMEOUT(w->rateLine->text().startsWith("Transfer rate : no data for "), 5000);
        // The stall notice alone must not end the download; only the timeout does.
        QCOMPARE(ended.outcome, Download::Outcome::Running);
        QTRY_COMPARE_WITH_TIMEOUT(ended.outcome, Download::Outcome::Failed, 8000);
        // The 4 s in the message is the timeout of 4000 ms set above.
        QCOMPARE(ended.failure, "Download of '" + address + "' failed: no data for 4 s");
        QCOMPARE(w->statusLine->text(), ended.failure);
        QVERIFY(!QFile::exists(folder + "/" + name));
    }

    void downloadsRunSideBySideAndEndingTheProgramCancelsThem()
    {
        const QString first = unique("first.bin");
        const QString second = unique("second.bin");
        copy->DownloadFile(server.url("slow/" + first + "?size=1000000&rate=20000"));
        copy->DownloadFile(server.url("slow/" + second + "?size=1000000&rate=20000"));
        const auto running = copy->downloads();
        QCOMPARE(running.size(), size_t(2));
        // QPointer turns null when its window is destroyed, which is how the check after the
        // deletion can tell that both are gone.
        QPointer<DownloadProgress> w1 = running[0]->window();
        QPointer<DownloadProgress> w2 = running[1]->window();
        QVERIFY(w1->isVisible() && w2->isVisible());
        QVERIFY(w2->pos().x() > w1->pos().x() && w2->pos().y() > w1->pos().y());
        // Waits until both windows show progress, so that the deletion strikes transfers that are
        // really under way.
        QTRY_VERIFY(w1->progressLine->text().contains(" of ") && w2->progressLine->text().contains(" of "));
        delete copy;
        // Tells cleanup that there is nothing left to wait for or delete.
        copy = nullptr;
        QVERIFY(!w1 && !w2);
        QVERIFY(!QDir(folder).exists() || QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    void windowsOpenCascadedAndStayOnTheScreen()
    {
        // Failed at once, each window stays open; as many as it takes to reach the screen's edge.
        std::vector<QPointer<DownloadProgress>> windows;
        int restarts = 0;
        // The bound of 100 only keeps the loop finite; it normally ends at the first window that
        // starts again at the top left.
        for (size_t i = 0; i < 100 && restarts == 0; ++i) {
            copy->DownloadFile(QStringLiteral("not a web address %1").arg(i));
            windows.emplace_back(copy->downloads().back()->window());
            // The frame's position is compared next, so the window has to be on the screen first.
            QVERIFY(QTest::qWaitForWindowExposed(windows.back()));
            const QRect area = windows.front()->screen()->availableGeometry();
            const QRect frame = windows[i]->frameGeometry();
            QVERIFY2(windows[i]->isVisible(), qPrintable(QString::number(i)));
            QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("window %1 at %2").arg(i).arg(text(frame))));
            // The first window has no predecessor to be compared with, and opening at the top left
            // would not make it a restart.
            if (i == 0)
                continue;
            // Positions of frames are compared: from 30,30 to 60,60 the step is 30,30 and passes,
            // while a step of zero or less in either direction is allowed only for a restart at
            // the area's corner.
            const QPoint step = frame.topLeft() - windows[i - 1]->frameGeometry().topLeft();
            if (frame.topLeft() == area.topLeft())
                ++restarts;
            else if (step.x() <= 0 || step.y() <= 0)
                QFAIL(qPrintable(QStringLiteral("window %1 is not below and right of window %2").arg(i).arg(i - 1)));
        }
        QVERIFY2(restarts > 0, "at the screen's edge, the windows start again at the top left");

        // The next one follows the last window still open: it takes the place of the one the user closed.
        const QPoint closedAt = windows.back()->frameGeometry().topLeft();
        windows.back()->close();
        // The pointer becomes null once the closed window is destroyed, so the next download
        // cannot still count it as open.
        QTRY_VERIFY(!windows.back());
        copy->DownloadFile(QStringLiteral("not a web address either"));
        DownloadProgress* next = copy->downloads().back()->window();
        QVERIFY(QTest::qWaitForWindowExposed(next));
        QTRY_COMPARE(next->frameGeometry().topLeft(), closedAt);
    }

    void aCancelledTransferLeavesTheEarlierFileAndNoPart()
    {
        const QString name = unique("big.bin");
        // The folder does not exist yet, as no download has run in this test, and opening a file
        // would not create it.
        QDir().mkpath(folder);
        QFile earlier(folder + "/" + name);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("the earlier download");
        earlier.close();

        QString progress;
        connect(copy, &WebCopy::started, this, [&](DownloadProgress* w) {
            // The window is the timer's context, so the click is dropped if the window goes first.
            // It is captured by value because the outer lambda's parameter is gone when the timer
            // fires.
            QTimer::singleShot(1200, w, [&, w] {
                // Read before the click, while the transfer is still running.
                progress = w->progressLine->text();
                QTest::mouseClick(w->cancelButton, Qt::LeftButton);
            });
        });
        const Ended ended = fetch(server.url("slow/" + name + "?size=1000000&rate=20000"));
        QCOMPARE(ended.outcome, Download::Outcome::Cancelled);
        // Cancelling is the user's own wish, so it carries no failure text.
        QCOMPARE(ended.failure, QString());
        QVERIFY2(progress.startsWith("Progress : ") && progress.contains(" of "), qPrintable(progress));
        QCOMPARE(read(folder + "/" + name), QByteArray("the earlier download"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    void closingTheWindowCancelsAndTheWindowGoes()
    {
        const QString name = unique("closed.bin");
        bool closed = false;
        connect(copy, &WebCopy::started, this,
                [&](DownloadProgress* w) { QTimer::singleShot(300, w, [&, w] { closed = w->close(); }); });
        QCOMPARE(fetch(server.url("slow/" + name + "?size=1000000&rate=20000")).outcome, Download::Outcome::Cancelled);
        QVERIFY2(closed, "a download window never holds up the end of the program");
        QVERIFY(!QFile::exists(folder + "/" + name));
    }

    void addressesWithBlanksAndALinkAtTheTarget()
    {
        // The blank goes into the address as it is, without percent encoding, and must come back
        // in the saved file's name.
        const QString name = server.put(unique("my file.txt"), "with a blank");
        QCOMPARE(fetch(server.url(name)).outcome, Download::Outcome::Saved);
        QCOMPARE(read(folder + "/" + name), QByteArray("with a blank"));

        // A link planted at the target's name would lead outside the folder: nothing is written through it.
        const QString outside = home.filePath("outside.txt");
        QFile o(outside);
        QVERIFY(o.open(QIODevice::WriteOnly));
        o.write("untouched");
        o.close();
        const QString linked = server.put(unique("linked.txt"), "payload");
        // The folder is there because the download above created it, so this step depends on that
        // order. The first argument is the file pointed to, the second the link itself.
        QVERIFY(QFile::link(outside, folder + "/" + linked));
        const Ended ended = fetch(server.url(linked));
        QCOMPARE(ended.outcome, Download::Outcome::Failed);
        QVERIFY2(ended.failure.contains("is a link"), qPrintable(ended.failure));
        QCOMPARE(read(outside), QByteArray("untouched"));
    }

    void aWriteFailureIsTheInputOutputErrorAndKeepsTheEarlierFile()
    {
        // Written before the limit is set, since the limit covers the whole process and this file
        // of 524288 bytes would exceed it.
        const QString name = server.put(unique("large.bin"), QByteArray(512 * 1024, 'x'));
        QDir().mkpath(folder);
        QFile earlier(folder + "/" + name);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("small");
        earlier.close();

        // A file size limit makes writes fail as a full disk would.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        // Only the soft limit is lowered, to 65536 bytes, an eighth of the body. The hard limit
        // stays, so the process may raise the soft one again.
        limited.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limited);
        const Ended ended = fetch(server.url(name));
        // Restored before the first check, because a failing check returns from the function and
        // would leave the limit on for everything that follows.
        setrlimit(RLIMIT_FSIZE, &saved);
        QCOMPARE(ended.outcome, Download::Outcome::Failed);
        // A failed write has its own class, unlike the address and network failures above, which
        // are EActionError.
        QCOMPARE(ended.className, QStringLiteral("EInOutError"));
        QVERIFY2(ended.failure.startsWith("I/O error: "), qPrintable(ended.failure));
        QCOMPARE(read(folder + "/" + name), QByteArray("small"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
};

// Creates the application and runs the test slots in the order of their declaration. The moc file
// is included below because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(WebCopyTest)
#include "WebCopyTest.moc"
