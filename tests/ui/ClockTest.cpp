#include "UiFixture.h"

#include "app/Project1.h"
#include "events/TimeTexts.h"
#include "host/Unit1.h"
#include "scheduler/Unit3.h"
#include "ui/Unit4.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace kelvory;
using namespace kelvory::test;

class ClockTest : public QObject
{
    Q_OBJECT

  private slots:
    void ticksArmTheDispatcherOncePerNewMinute()
    {
        UiFixture fx;
        Project1 project;
        const auto clock = startHandClocked(project);
        QVERIFY(clock);
        TForm3* controller = project.windows.Form3;

        QCOMPARE(controller->Clock.Edit1.text(), QStringLiteral("Edit1"));
        QCOMPARE(controller->Clock.Edit2.text(), QStringLiteral("Edit2"));
        QCOMPARE(controller->Clock.Edit3.text(), QStringLiteral("Edit3"));
        QCOMPARE(project.windows.Form4->Label2->text(), QStringLiteral("Loading..."));

        QSignalSpy minuteChanges(&controller->Clock.Edit3, &TextField::changed);
        clock->at = QDateTime(QDate(2026, 12, 22), QTime(9, 4, 58));
        controller->Clock.tick();
        QCOMPARE(minuteChanges.count(), 1); // "Edit3" -> "09:04"
        QVERIFY(controller->Timer1.isActive());
        QCOMPARE(controller->Clock.Edit1.text(), QStringLiteral("09:04:58"));
        QCOMPARE(controller->Clock.Edit2.text(), QStringLiteral("22.12.2026"));
        QCOMPARE(controller->Clock.Edit3.text(), QStringLiteral("09:04"));
        QCOMPARE(project.windows.Form4->Label2->text(), QStringLiteral("09:04:58,  22.12.2026"));

        controller->Timer1.stop(); // as the dispatch run does first
        clock->at = clock->at.addSecs(1);
        controller->Clock.tick();
        QCOMPARE(minuteChanges.count(), 1);
        QVERIFY(!controller->Timer1.isActive());

        clock->at = clock->at.addSecs(1); // 09:05:00
        controller->Clock.tick();
        QCOMPARE(minuteChanges.count(), 2);
        QVERIFY(controller->Timer1.isActive());

        // A second change while armed does not restart the interval: the run still comes a second after the first.
        QElapsedTimer sinceArmed;
        sinceArmed.start();
        clock->at = clock->at.addSecs(65);
        controller->Clock.tick();
        QCOMPARE(minuteChanges.count(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(!controller->Timer1.isActive(), 3000);
        QVERIFY(sinceArmed.elapsed() < 1500);
    }

    void aLongGapAsksTheMainWindowForTheMissedCheckAgain()
    {
        UiFixture fx;
        Project1 project;
        const auto clock = startHandClocked(project);
        QVERIFY(clock);
        TForm3* controller = project.windows.Form3;
        project.windows.Form4->Timer1.stop(); // as after the check at start-up
        clock->at = QDateTime(QDate(2026, 12, 22), QTime(9, 4, 58));
        controller->Clock.tick();
        clock->at = clock->at.addSecs(5 * 60); // a short suspend: fired late, no check
        controller->Clock.tick();
        QVERIFY(!project.windows.Form4->Timer1.isActive());
        clock->at = clock->at.addSecs(8 * 3600); // a night of suspend
        controller->Clock.tick();
        QVERIFY(project.windows.Form4->Timer1.isActive());
    }

    void midnightChangesDateAndMinuteInOneTickDateFirst()
    {
        ClockTexts texts;
        auto clock = std::make_shared<FakeClock>();
        texts.setSource(clock);
        texts.setFormats(german());
        clock->at = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59));
        texts.tick();

        QStringList order;
        connect(&texts.Edit2, &TextField::changed, this, [&](const QString& t) { order << "date " + t; });
        connect(&texts, &ClockTexts::clockLine, this, [&](const QString& t) { order << "line " + t; });
        connect(&texts.Edit3, &TextField::changed, this, [&](const QString& t) { order << "minute " + t; });
        clock->at = QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0));
        texts.tick();
        QCOMPARE(order, QStringList({"date 01.01.2027", "line 00:00:00,  01.01.2027", "minute 00:00"}));

        // A clock set back is a different minute text too; the dispatcher's rows decide what fires.
        order.clear();
        clock->at = QDateTime(QDate(2026, 12, 31), QTime(23, 58, 10));
        texts.tick();
        QVERIFY(order.contains("minute 23:58"));
    }

    void theRealClockRunsInTheUsersLocale_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8");
        QTest::newRow("en_US") << QByteArray("en_US.UTF-8");
        QTest::newRow("ko_KR") << QByteArray("ko_KR.UTF-8");
        QTest::newRow("tr_TR") << QByteArray("tr_TR.UTF-8");
    }

    void theRealClockRunsInTheUsersLocale()
    {
        QFETCH(QByteArray, locale);
        const QByteArray saved = qgetenv("LC_ALL");
        qputenv("LC_ALL", locale);
        ClockTexts texts; // reads the formats of the environment's locale
        qputenv("LC_ALL", saved);

        auto printed = [&] {
            QProcess date;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("LC_ALL", QString::fromLatin1(locale));
            date.setProcessEnvironment(env);
            date.start("date", {"+%x|%X"});
            date.waitForFinished();
            return QString::fromUtf8(date.readAllStandardOutput()).trimmed();
        };
        // Retry across a second boundary between the two readings.
        for (int attempt = 0; attempt < 3; ++attempt) {
            const QString before = printed();
            texts.tick();
            const QString after = printed();
            if (before != after)
                continue;
            QCOMPARE(texts.Edit2.text() + "|" + texts.Edit1.text(), before);
            const QTime shown = TimeTexts::readTime(texts.Edit1.text(), texts.formats());
            QCOMPARE(texts.Edit3.text(), TimeTexts::minuteText(shown, texts.formats()));
            return;
        }
        QFAIL("the clock and date never agreed");
    }

    void theClockTimerWritesTheClockLine()
    {
        UiFixture fx;
        Project1 project;
        QCOMPARE(startAsUsers(project), Project1::Outcome::Running);
        QLabel* line = project.windows.Form4->Label2;
        QTRY_VERIFY_WITH_TIMEOUT(line->text() != QStringLiteral("Loading..."), 3000);
        QVERIFY(line->text().contains(QStringLiteral(",  ")));
        QVERIFY(line->width() > 49);
        QVERIFY(project.windows.Form3->Clock.Edit3.text() != QStringLiteral("Edit3"));
    }

    void theClockLineIsAsWideAsItsTextAndStaysOnThePanel()
    {
        UiFixture fx;
        Project1 project;
        QCOMPARE(startAsUsers(project), Project1::Outcome::Running);
        project.windows.Form1->Timer1.stop(); // the lines below are the only ones written
        TForm4* main = project.windows.Form4;
        QLabel* label = main->Label2;
        // One line after the other, as the ticks write them: a digit or several, another length, a long format.
        const QStringList lines = {
            "09:04:58,  22.12.2026",
            "09:04:59,  22.12.2026",
            "09:05:00,  22.12.2026",
            "11:11:11,  11.11.2011",
            "9:05:01 AM,  12/22/2026",
            "Mittwoch, 23. Dezember 2026 09:05:02",
            "Mittwoch, 23. Dezember 2026 09:05:03",
            "Mittwoch, 23. Dezember 2026 11:11:11",
            "09:05:04,  22.12.2026",
        };
        for (const QString& text : lines) {
            main->setClockLine(text);
            QCOMPARE(label->text(), text);
            // A label of its own, measured afresh.
            QLabel measured(text);
            measured.setFont(label->font());
            measured.setTextFormat(Qt::PlainText);
            QCOMPARE(label->size(), measured.sizeHint());
            QCOMPARE(label->pos(), QPoint(std::min(333, 456 - label->width()), 267));
        }
    }
};

QTEST_MAIN(ClockTest)
#include "ClockTest.moc"
