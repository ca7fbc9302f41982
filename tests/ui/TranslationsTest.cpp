// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "UiFixture.h"

#include "app/Project1.h"
#include "events/EventKinds.h"
#include "events/TimeTexts.h"
#include "host/Unit1.h"
#include "scheduler/Unit3.h"
#include "ui/ClockPicker.h"
#include "ui/DatePicker.h"
#include "ui/EventListModel.h"
#include "ui/PageControl.h"
#include "ui/Unit2.h"
#include "ui/Unit4.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace kelvory;
using namespace kelvory::test;

namespace {

/// The message and format variables of one test, put back after it.
class Environment
{
  public:
    // Works in two passes: the four variables are saved and unset first, then the given values are
    // set, so a test sees only what it names, whatever the machine had. Pass only names from the
    // loop's list, since the destructor puts back just those.
    Environment(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            // The flag is kept beside the value because qgetenv gives an empty array both for an
            // unset variable and for one set to nothing, and the two must be put back differently.
            m_before.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            qunsetenv(name);
        }
        for (const auto& [name, value] : values)
            qputenv(name, value);
    }
    // Must run after everything that reads the variables is done, so a test declares its
    // Environment first and it is destroyed last.
    ~Environment()
    {
        for (const Saved& s : m_before) {
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }

  private:
    struct Saved
    {
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<Saved> m_before;
};

/// A German desktop: German texts and formats.
Environment germanDesktop()
{
    // LANGUAGE chooses the texts and LANG, with LC_ALL unset, the formats. The braces build the
    // caller's object in place, so no temporary puts the variables back too early.
    return {{"LANGUAGE", "de"}, {"LANG", "de_DE.UTF-8"}};
}

/// The program started under the current environment's catalogue, the clock standing on an afternoon.
struct Started
{
    // Needs the test's Environment and Translated to exist already. The rows go in before the
    // start, so the program finds them in the table when it first reads it.
    explicit Started(UiFixture& fx, const QString& rowsSql = {})
    {
        if (!rowsSql.isEmpty())
            fx.sql(rowsSql);
        // qFatal ends the whole run, so no test goes on with the windows of a program that is not
        // running.
        if (startAsUsers(project) != Project1::Outcome::Running)
            qFatal("the program did not start");
        main = project.windows.Form4;
        wizard = &project.windows.wizard();
        // With these timers stopped, their timeouts cannot act while a test waits in the event
        // loop.
        main->Timer1.stop();
        project.windows.Form1->Timer1.stop();
        formats = project.windows.Form3->Clock.formats();
        // Set after the start and a day before the 22.12.2026 that the tests use for their events.
        // The quick alarm's subject is also made from this moment.
        clock->set(QDateTime(QDate(2026, 12, 21), QTime(13, 0, 20)));
    }
    // The index counts from 0. A real click on the tab runs what the user's click would, and on
    // tab 3 that includes saving, which a bare change of page might not show.
    void choosePage(int index)
    {
        SideTabBar* bar = wizard->RzPageControl1->sideTabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    void pickDay(DatePicker* picker, const QDate& day)
    {
        QTest::mouseClick(picker->dropButton(), Qt::LeftButton);
        QVERIFY(picker->popup()->isVisible());
        picker->calendar()->setSelectedDate(day);
        // Selecting the date only marks it in the calendar. The Return key, sent to the table view
        // inside it, confirms the choice as the user would.
        QTest::keyClick(picker->calendar()->findChild<QTableView*>(), Qt::Key_Return);
    }
    /// Picks the list's entry by keyboard, as the user does, or types the text.
    void chooseKind(QComboBox* box, const QString& entry, bool typed)
    {
        box->lineEdit()->setFocus();
        if (typed) {
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), entry);
            return;
        }
        // The match is exact and case-sensitive, and a missing entry gives -1, so a changed
        // translation fails here with the entry's name instead of sending the key loops after an
        // index that does not exist.
        const int wanted = box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(wanted >= 0, qPrintable(entry));
        if (box->currentIndex() < 0)
            QTest::keyClick(box->lineEdit(), Qt::Key_Down);
        // The keys are repeated until the index is reached, Down from above and Up from below:
        // from entry 0 to entry 3 takes three Downs, and the Up loop then has nothing to do.
        while (box->currentIndex() < wanted)
            QTest::keyClick(box->lineEdit(), Qt::Key_Down);
        while (box->currentIndex() > wanted)
            QTest::keyClick(box->lineEdit(), Qt::Key_Up);
    }
    QString cell(int row, int column) const
    {
        return main->model()->data(main->model()->index(row, column)).toString();
    }
    // The two pointers below lead into this object and are valid only as long as it lives. The
    // clock, declared last, is destroyed before the program.
    Project1 project;
    TForm4* main = nullptr;
    TForm2* wizard = nullptr;
    TimeFormats formats;
    std::shared_ptr<ScopedClock> clock = std::make_shared<ScopedClock>();
};

} // namespace

// Each test builds its objects in the same order: Environment, Translated, UiFixture, Started. The
// catalogue is chosen from the variables and the windows take their texts from the catalogue, so
// swapping these would test another language.
class TranslationsTest : public QObject
{
    Q_OBJECT

  private slots:
    // The columns follow one kind through the program: what is entered, whether by typing, what
    // the EVENT column then holds, and what the list shows for it.
    void theGermanWizardStoresTheKindsText_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("listed");
        QTest::newRow("picked from the list") << "Programm starten" << false << "Run Program"
                                              << "Programm starten";
        QTest::newRow("the last entry picked") << "Herunterladen" << false << "Download"
                                               << "Herunterladen";
        // Typing a kind's translated name counts as choosing it, so the English text is stored.
        QTest::newRow("a kind's German name typed") << "Prozess beenden" << true << "Kill Program"
                                                    << "Prozess beenden";
        // The stored text is accepted as typed too, yet the list still shows the German name for
        // it.
        QTest::newRow("the stored text typed") << "Run Program" << true << "Run Program"
                                               << "Programm starten";
        // The exclamation mark makes this differ from every kind's name, so it is neither
        // translated for storage nor for display.
        QTest::newRow("another text typed") << "Programm starten!" << true << "Programm starten!"
                                            << "Programm starten!";
    }
    void theGermanWizardStoresTheKindsText()
    {
        QFETCH(QString, entry);
        QFETCH(bool, typed);
        QFETCH(QString, stored);
        QFETCH(QString, listed);
        const Environment desktop = germanDesktop();
        const Translated texts;
        QCOMPARE(texts.language(), QStringLiteral("de"));
        UiFixture fx;
        Started s(fx);
        QCOMPARE(s.main->RzToolButton3->text(), QStringLiteral("Neu"));
        QTest::mouseClick(s.main->RzToolButton3, Qt::LeftButton);
        QVERIFY(s.wizard->isVisible());
        QCOMPARE(s.wizard->windowTitle(), QStringLiteral("Termin hinzufügen"));
        QTest::keyClicks(s.wizard->DBEdit1, QStringLiteral("Zahnarzt"));
        s.pickDay(s.wizard->DBPlannerDatePicker2, QDate(2026, 12, 22));
        s.chooseKind(s.wizard->DBComboBox2, entry, typed);
        QTest::mouseClick(s.wizard->RzTimePicker1, Qt::LeftButton, {}, s.wizard->RzTimePicker1->hourPoint(10));
        s.choosePage(3); // "Abschluss" saves
        QVERIFY2(!s.wizard->isVisible(), qPrintable(s.wizard->SaveMessage->text()));
        // The whole column is compared with a list of one, so a second saved row would fail as
        // well as a wrong text.
        QCOMPARE(column(fx, "EVENT"), QStringList({stored}));
        QCOMPARE(column(fx, "COMPLETIONDATE"), QStringList({"22.12.2026"}));
        // The table above is read directly, but the list's model may follow only once events are
        // processed, so this check is retried.
        QTRY_COMPARE(s.main->model()->rowCount(), 1);
        QCOMPARE(s.cell(0, EventListModel::Event), listed);
    }

    // The event starts with the stored English text, is shown in German, and is saved after only
    // its subject was changed. EVENT must come back unchanged, or each edit under another language
    // would rewrite it.
    void anEditShowsTheGermanNameAndKeepsTheStoredText()
    {
        const Environment desktop = germanDesktop();
        const Translated texts;
        UiFixture fx;
        Started s(fx, QStringLiteral("INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT, EVENTPATH) VALUES "
                                     "('Editor', '22.12.2026', '10:00', 'Kill Program', 'gedit')"));
        s.main->DBTodoList1->selectRow(0);
        QCOMPARE(s.main->RzToolButton4->text(), QStringLiteral("Ändern"));
        QTest::mouseClick(s.main->RzToolButton4, Qt::LeftButton);
        QVERIFY(s.wizard->isVisible());
        QCOMPARE(s.wizard->DBComboBox2->currentText(), QStringLiteral("Prozess beenden"));
        s.wizard->DBEdit1->selectAll();
        QTest::keyClicks(s.wizard->DBEdit1, QStringLiteral("Texteditor"));
        s.choosePage(3);
        QVERIFY2(!s.wizard->isVisible(), qPrintable(s.wizard->SaveMessage->text()));
        QCOMPARE(column(fx, "SUBJECT"), QStringList({"Texteditor"}));
        QCOMPARE(column(fx, "EVENT"), QStringList({"Kill Program"}));
    }

    void aGermanQuickAlarmKeepsItsStoredPrefix()
    {
        const Environment desktop = germanDesktop();
        const Translated texts;
        UiFixture fx;
        Started s(fx);
        QTest::mouseClick(s.main->RzToolButton3, Qt::LeftButton);
        s.choosePage(2);
        QCOMPARE(s.wizard->DBComboBox1->currentText(), QStringLiteral("Nur Alarm"));
        s.chooseKind(s.wizard->DBComboBox1, QStringLiteral("Webseite öffnen"), false);
        QTest::keyClicks(s.wizard->DBEdit6, QStringLiteral("https://example.org/"));
        s.wizard->RzTimePicker2->setTime(QTime(16, 45));
        QCOMPARE(s.wizard->RzToolButton3->text(), QStringLiteral("Fertig"));
        QTest::mouseClick(s.wizard->RzToolButton3, Qt::LeftButton);
        QVERIFY2(!s.wizard->isVisible(), qPrintable(s.wizard->SaveMessage->text()));
        QCOMPARE(column(fx, "EVENT"), QStringList({"Open Website"}));
        // Prefix and date come from the clock's 21.12.2026 13:00:20 without its seconds, not from
        // the 16:45 picked for the alarm. The prefix stays English although the button beside it
        // is translated.
        QCOMPARE(column(fx, "SUBJECT"), QStringList({"Quick - 21.12.2026,13:00"}));
    }

    void germanRefuseWritesTrueAndFalse()
    {
        const Environment desktop = germanDesktop();
        const Translated texts;
        UiFixture fx;
        Started s(fx, QStringLiteral("INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT, COMPLETE) VALUES "
                                     "('Tee', '22.12.2026', '10:00', 'Only Alarm', 'FALSE')"));
        // The second round starts from the state the first one leaves: FALSE becomes TRUE, then
        // TRUE becomes FALSE, and the caption names the opposite action each time.
        for (const auto& [caption, stored, next] :
             {std::tuple{"Ablehnen", "TRUE", "Annehmen"}, std::tuple{"Annehmen", "FALSE", "Ablehnen"}}) {
            s.main->DBTodoList1->selectRow(0);
            QCOMPARE(s.main->RzToolButton6->text(), QString::fromUtf8(caption));
            QTest::mouseClick(s.main->RzToolButton6, Qt::LeftButton);
            QCOMPARE(column(fx, "COMPLETE"), QStringList({stored}));
            QTRY_COMPARE(s.cell(0, EventListModel::Subject), QStringLiteral("Tee"));
            // Selecting a row that is already selected changes nothing, so the selection is
            // cleared first to make the window work out the caption anew.
            s.main->DBTodoList1->clearSelection();
            s.main->DBTodoList1->selectRow(0);
            QCOMPARE(s.main->RzToolButton6->text(), QString::fromUtf8(next));
        }
    }

    void theMainWindowsTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QStringList>("texts");
        // The order must match the list built in the test: window title, three buttons, four
        // column headers, then the event's cell.
        const QStringList germanTexts{"Hauptfenster", "Neu",  "Ändern", "Ablehnen",        "Betreff",
                                      "Ereignis",     "Zeit", "Datum",  "Programm starten"};
        const QStringList english{"Main", "Add", "Edit", "Refuse", "Subject", "Event", "Time", "Date", "Run Program"};
        QTest::newRow("LANG alone") << QByteArray() << QByteArray("de_DE.UTF-8") << "de_DE" << germanTexts;
        const QStringList frenchTexts{
            "Fenêtre principale", "Ajouter", "Modifier", "Refuser", "Objet", "Action", "Heure", "Date",
            "Lancer un logiciel"};
        QTest::newRow("another language") << QByteArray() << QByteArray("fr_FR.UTF-8") << "fr_FR" << frenchTexts;
        QTest::newRow("LANGUAGE before LANG") << QByteArray("de") << QByteArray("en_US.UTF-8") << "de" << germanTexts;
        // There is no catalogue for tr, so the search moves on to de_AT. The language is reported
        // under the name asked for, de_AT, while the texts are the German ones.
        QTest::newRow("LANGUAGE's first with a catalogue")
            << QByteArray("tr:de_AT") << QByteArray("tr_TR.UTF-8") << "de_AT" << germanTexts;
        // English needs no catalogue, so it ends the search: the de after it is not used, nor is
        // the German LANG, and the reported language is empty.
        QTest::newRow("English first in LANGUAGE") << QByteArray("en:de") << QByteArray("de_DE.UTF-8") << "" << english;
        QTest::newRow("no catalogue") << QByteArray() << QByteArray("tr_TR.UTF-8") << "" << english;
        QTest::newRow("C ignores LANGUAGE") << QByteArray("de") << QByteArray("C.UTF-8") << "" << english;
    }
    void theMainWindowsTextsFollowTheLanguage()
    {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, lang);
        QFETCH(QString, installed);
        QFETCH(QStringList, texts);
        const Environment desktop{{"LANG", lang.constData()}};
        // Set only where the row gives a value, otherwise it stays unset. The Environment above
        // has already saved LANGUAGE, so this later change is undone too.
        if (!language.isEmpty())
            qputenv("LANGUAGE", language);
        const Translated catalogue;
        QCOMPARE(catalogue.language(), installed);
        UiFixture fx;
        // Only the event's cell is compared below; the subject, date and time just complete the
        // row and need not suit each row's language.
        Started s(fx, QStringLiteral("INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT) VALUES "
                                     "('Backup', '22.12.2026', '10:00', 'Run Program')"));
        const QAbstractItemModel* model = s.main->model();
        const QStringList shown{s.main->windowTitle(),
                                s.main->RzToolButton3->text(),
                                s.main->RzToolButton4->text(),
                                s.main->RzToolButton6->text(),
                                model->headerData(EventListModel::Subject, Qt::Horizontal).toString(),
                                model->headerData(EventListModel::Event, Qt::Horizontal).toString(),
                                model->headerData(EventListModel::Time, Qt::Horizontal).toString(),
                                model->headerData(EventListModel::Date, Qt::Horizontal).toString(),
                                s.cell(0, EventListModel::Event)};
        QCOMPARE(shown, texts);
    }
};

// Creates one QApplication for all the tests, so the language cannot be fixed at process start and
// each test installs its own catalogue.
QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
