#include "core/Exceptions.h"
#include "scheduler/WebCopy.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(port, path); }
    QString put(const QString& name, const QByteArray& body) const
    {
        QFile f(root + "/" + name);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(body);
        return name;
    }
};

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString unique(const char* name)
{
    return QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(QString::fromLatin1(name));
}

} // namespace

class WebCopyTest : public QObject
{
    Q_OBJECT

    Server server;
    QTemporaryDir home;
    QString folder;
    WebCopy* copy = nullptr;

private slots:
    void initTestCase() { QVERIFY2(server.up(), "the loopback HTTP server of tests/e2e/stack.sh is not running"); }

    void init()
    {
        folder = home.filePath(QStringLiteral("Downloads/%1").arg(QTest::currentTestFunction()));
        copy = new WebCopy(this);
        copy->setDownloadFolder(folder);
    }

    void cleanup() { delete copy; }

    void fileNamesComeFromTheLastSlash_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "http://h/a/b/report.pdf" << "report.pdf";
        QTest::newRow("backslash") << "http://h/a\\b\\c.txt" << "c.txt";
        QTest::newRow("query kept") << "http://h/get?id=3" << "get?id=3";
        QTest::newRow("trailing slash") << "http://h/dir/" << "";
        QTest::newRow("dot dot") << "http://h/a/.." << "";
        QTest::newRow("dot") << "http://h/a/." << "";
        QTest::newRow("backslash dot dot") << "http://h/a\\.." << "";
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
        QVERIFY(!QDir(folder).exists());
        QString caption;
        QString fileLine;
        connect(copy, &WebCopy::started, this, [&](DownloadProgress* w) {
            caption = w->windowTitle();
            fileLine = w->fileLine->text();
            QVERIFY(!w->isModal());
            QCOMPARE(w->cancelButton->text(), QStringLiteral("Cancel"));
        });
        copy->DownloadFile(server.url(name));
        QCOMPARE(read(folder + "/" + name), QByteArray("first body\n"));
        QCOMPARE(caption, QStringLiteral("Downloading"));
        QCOMPARE(fileLine, QStringLiteral("File : %1 from 127.0.0.1").arg(name));
        QVERIFY(!copy->progressWindow());

        server.put(name, "second body\n");
        copy->DownloadFile(server.url(name));
        QCOMPARE(read(folder + "/" + name), QByteArray("second body\n"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    void followsRedirects()
    {
        const QString name = server.put(unique("moved.txt"), "moved body");
        copy->DownloadFile(server.url("redirect?to=/" + name));
        QCOMPARE(read(folder + "/" + name), QByteArray("moved body"));
    }

    void savesNothingForUnusableAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("404") << server.url("status/404");
        QTest::newRow("500") << server.url("status/500");
        QTest::newRow("missing file") << server.url(unique("nothing-here.txt"));
        QTest::newRow("ends in slash") << server.url("");
        QTest::newRow("no scheme") << QStringLiteral("127.0.0.1:%1/%2").arg(server.port, unique("x.txt"));
        QTest::newRow("dot dot") << server.url("a/..");
        QTest::newRow("file scheme") << QStringLiteral("file:///etc/hostname");
        QTest::newRow("refused port") << QStringLiteral("http://127.0.0.1:9/x.txt");
    }

    void savesNothingForUnusableAddresses()
    {
        QFETCH(QString, address);
        copy->DownloadFile(address);
        QVERIFY(!QDir(folder).exists() || QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    void aCancelledTransferLeavesTheEarlierFileAndNoPart()
    {
        const QString name = unique("big.bin");
        QDir().mkpath(folder);
        QFile earlier(folder + "/" + name);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("the earlier download");
        earlier.close();

        // The program stays live during the transfer: a timer keeps ticking and the window updates.
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
        ticker.start(50);
        QString progress;
        connect(copy, &WebCopy::started, this, [&](DownloadProgress* w) {
            QTimer::singleShot(1200, w, [&, w] {
                progress = w->progressLine->text();
                QTest::mouseClick(w->cancelButton, Qt::LeftButton);
            });
        });
        QElapsedTimer took;
        took.start();
        copy->DownloadFile(server.url("slow/" + name + "?size=1000000&rate=20000"));
        QVERIFY(took.elapsed() < 10000);
        QVERIFY2(ticks >= 15, qPrintable(QString::number(ticks)));
        QVERIFY2(progress.startsWith("Progress : ") && progress.contains(" of "), qPrintable(progress));
        QCOMPARE(read(folder + "/" + name), QByteArray("the earlier download"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    void closingTheWindowCancelsAndTheWindowGoes()
    {
        const QString name = unique("closed.bin");
        bool closed = false;
        connect(copy, &WebCopy::started, this, [&](DownloadProgress* w) {
            QTimer::singleShot(300, w, [&, w] { closed = w->close(); });
        });
        copy->DownloadFile(server.url("slow/" + name + "?size=1000000&rate=20000"));
        QVERIFY2(closed, "a download window never holds up the end of the program");
        QVERIFY(!QFile::exists(folder + "/" + name));
    }

    void addressesWithBlanksAndALinkAtTheTarget()
    {
        const QString name = server.put(unique("my file.txt"), "with a blank");
        copy->DownloadFile(server.url(name));
        QCOMPARE(read(folder + "/" + name), QByteArray("with a blank"));

        // A link planted at the target's name would lead outside the folder: nothing is written through it.
        const QString outside = home.filePath("outside.txt");
        QFile o(outside);
        QVERIFY(o.open(QIODevice::WriteOnly));
        o.write("untouched");
        o.close();
        const QString linked = server.put(unique("linked.txt"), "payload");
        QVERIFY(QFile::link(outside, folder + "/" + linked));
        copy->DownloadFile(server.url(linked));
        QCOMPARE(read(outside), QByteArray("untouched"));
    }

    void aWriteFailureRaisesTheInputOutputErrorAndKeepsTheEarlierFile()
    {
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
        limited.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limited);
        QString error;
        try {
            copy->DownloadFile(server.url(name));
        } catch (const EInOutError& e) {
            error = e.message();
        }
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY2(error.startsWith("I/O error: "), qPrintable(error));
        QCOMPARE(read(folder + "/" + name), QByteArray("small"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
};

QTEST_MAIN(WebCopyTest)
#include "WebCopyTest.moc"
