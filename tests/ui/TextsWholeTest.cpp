// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "UiFixture.h"

#include "app/Project1.h"
#include "core/Translations.h"
#include "events/EventKinds.h"
#include "events/Recurrence.h"
#include "events/RepeatWords.h"
#include "events/TimeTexts.h"
#include "host/Unit1.h"
#include "scheduler/Unit3.h"
#include "store/StoreOps.h"
#include "store/StoreRefresh.h"
#include "ui/AlertWindow.h"
#include "ui/DatePicker.h"
#include "ui/EventListModel.h"
#include "ui/GradientPanel.h"
#include "ui/PageControl.h"
#include "ui/RuleEditor.h"
#include "ui/TimeSpinEdit.h"
#include "ui/Unit2.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using namespace kelvory;
using namespace kelvory::test;

namespace {

/// LC_ALL for one test, set before the program starts and put back after it; the windows' texts come in
/// that locale's language where the program has a catalogue for it, as at a real start. The locales come from
/// the unit tests' generated table, so each language's own date and time formats are measured too.
class Locale
{
  public:
    explicit Locale(const QByteArray& name) : m_path("LOCPATH", KELVORY_TABLE_LOCALES), m_variable("LC_ALL", name) {}
    QString language() const { return m_texts.language(); }

  private:
    struct Variable
    {
        Variable(const char* variable, const QByteArray& value)
            : name(variable), before(qgetenv(variable)), wasSet(qEnvironmentVariableIsSet(variable))
        {
            qputenv(variable, value);
        }
        ~Variable()
        {
            if (wasSet)
                qputenv(name, before);
            else
                qunsetenv(name);
        }
        const char* name;
        QByteArray before;
        bool wasSet;
    };
    Variable m_path;
    Variable m_variable;
    Translated m_texts; // after the variable: it reads it
};

/// The names the lists show for the kinds.
QStringList kindLabels(bool quickOnly = false)
{
    QStringList out;
    for (const QString& kind : kindTexts(quickOnly))
        out << kindLabel(kind);
    return out;
}

/// The cuts found, one line each: what, its text, what it needs and what it has.
class Cuts
{
  public:
    /// A single line of text in the widget's own font must lie inside room.
    void line(const QString& what, const QWidget* w, const QString& text, const QRect& room)
    {
        const QFontMetrics metrics(w->font());
        const int width = std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
        if (width > room.width() || metrics.height() > room.height())
            add(what, text, QSize(width, metrics.height()), room.size());
        inside(what, w);
    }
    /// A label's own text in its contents rectangle; a word-wrapped one wrapped at its width.
    void label(const QString& what, const QLabel* l)
    {
        const int margin = l->margin();
        const QRect room = l->contentsRect().adjusted(margin, margin, -margin, -margin);
        if (!l->wordWrap()) {
            line(what, l, l->text(), room);
            return;
        }
        const QFontMetrics metrics(l->font());
        // Wrapped at the label's width and its side alignment: centred in the tall measuring box, a line of odd
        // height would count a pixel it does not take.
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                 int(Qt::TextWordWrap | (l->alignment() & Qt::AlignHorizontal_Mask)), l->text());
        if (needed.width() > room.width() || needed.height() > room.height() ||
            l->heightForWidth(l->width()) > l->height())
            add(what, l->text(), needed.size(), room.size());
        inside(what, l);
    }
    /// A label's text keeps clear of the controls beside it (a list grown to its entries may reach it).
    void apart(const QString& what, const QLabel* l)
    {
        const QFontMetrics metrics(l->font());
        QRect text = l->geometry();
        if (!l->wordWrap())
            text.setWidth(std::max(metrics.horizontalAdvance(l->text()), metrics.boundingRect(l->text()).width()));
        for (const QWidget* other : l->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != l && !other->isHidden() && !qobject_cast<const QLabel*>(other) &&
                text.intersects(other->geometry()))
                m_cuts << QStringLiteral("%1 \"%2\" lies under %3").arg(what, l->text(), other->objectName());
        }
    }
    /// The main window's text buttons' border and the room their captions keep to it at the left and right.
    static constexpr int kRoom = 1 + 3;
    /// A button's texts inside the border its style sheet draws (and room beside them, where given).
    void button(const QString& what, const QAbstractButton* b, const QStringList& texts, int border, int side = -1)
    {
        side = side < 0 ? border : side;
        for (const QString& text : texts)
            line(what, b, text, b->contentsRect().adjusted(side, border, -side, -border));
    }
    /// Texts shown in a line edit at rest: the room it leaves its text, with the cursor's pixel after it.
    void lineEdit(const QString& what, const QLineEdit* e, const QStringList& texts)
    {
        QStyleOptionFrame option;
        option.initFrom(e);
        option.rect = e->contentsRect();
        option.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        option.features = QStyleOptionFrame::None;
        QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e);
        room = room.marginsRemoved(e->textMargins());
        // QLineEdit keeps two pixels beside its text.
        room.adjust(2, 0, -3, 0);
        for (const QString& text : texts)
            line(what, e, text, room);
    }
    /// A list's entries in the field of a combo box that is not editable.
    void comboBox(const QString& what, const QComboBox* c)
    {
        QStyleOptionComboBox option;
        option.initFrom(c);
        option.editable = c->isEditable();
        option.frame = c->hasFrame();
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
        for (int i = 0; i < c->count(); ++i)
            line(what, c, c->itemText(i), field.adjusted(1, 0, -1, 0));
    }
    /// Measured widths: what a text needs against what it is given.
    void width(const QString& what, int needed, int given)
    {
        if (needed > given)
            m_cuts << QStringLiteral("%1: needs %2 pixels, has %3").arg(what).arg(needed).arg(given);
    }

    bool none() const { return m_cuts.isEmpty(); }
    QByteArray report() const { return m_cuts.join(QLatin1Char('\n')).toUtf8(); }

  private:
    void add(const QString& what, const QString& text, const QSize& needed, const QSize& given)
    {
        m_cuts << QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
                      .arg(what, text)
                      .arg(needed.width())
                      .arg(needed.height())
                      .arg(given.width())
                      .arg(given.height());
    }
    /// The holder itself lies inside its window: an edge of the window would cut it too.
    void inside(const QString& what, const QWidget* w)
    {
        const QWidget* window = w->window();
        const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!window->rect().contains(place))
            m_cuts << QStringLiteral("%1 reaches out of its window").arg(what);
    }

    QStringList m_cuts;
};

/// Every minute text of the day, 00:00 to 23:59.
QStringList minuteTexts(const TimeFormats& formats)
{
    QStringList out;
    for (int minute = 0; minute < 24 * 60; ++minute)
        out << TimeTexts::minuteText(QTime(minute / 60, minute % 60), formats);
    return out;
}

/// The widest of the texts in the widget's font.
QString widest(const QStringList& texts, const QWidget* w)
{
    const QFontMetrics metrics(w->font());
    return *std::max_element(texts.begin(), texts.end(), [&](const QString& a, const QString& b) {
        return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
    });
}

/// Every day of a leap year as the locale's short-date text.
QStringList dateTexts(const TimeFormats& formats)
{
    QStringList out;
    for (QDate day(2028, 1, 1); day.year() == 2028; day = day.addDays(1))
        out << TimeTexts::dateText(day, formats);
    return out;
}

/// The program started under the test's locale, its timers stopped, its clock at a moment of wide figures.
struct Started
{
    explicit Started(UiFixture& fx, const QString& rowsSql = {})
    {
        if (!rowsSql.isEmpty())
            fx.sql(rowsSql);
        if (startAsUsers(project) != Project1::Outcome::Running)
            qFatal("the program did not start");
        w = &project.windows;
        w->Form1->Timer1.stop();
        w->Form4->Timer1.stop();
        w->Form3->Timer1.stop();
        formats = w->Form3->Clock.formats();
        clock->set(QDateTime(QDate(2026, 12, 28), QTime(22, 58, 48)));
        w->Form3->Clock.tick();
    }
    Project1 project;
    Windows* w = nullptr;
    TimeFormats formats;
    std::shared_ptr<ScopedClock> clock = std::make_shared<ScopedClock>();
};

/// English, every language the build has a catalogue for (in its main country's locale: fr as fr_FR), and
/// Korean's wide glyphs.
void locales()
{
    QTest::addColumn<QByteArray>("locale");
    QStringList names{QStringLiteral("en_US")};
    const QDir built(translationFolders().front());
    for (const QString& file : built.entryList({QStringLiteral("kelvory_*.qm")}, QDir::Files, QDir::Name))
        names << QLocale(file.mid(8, file.size() - 11)).name();
    if (names.size() < 2)
        qFatal("no catalogue in %s", qPrintable(built.path()));
    if (!names.contains(QStringLiteral("ko_KR")))
        names << QStringLiteral("ko_KR");
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << (name + QStringLiteral(".UTF-8")).toUtf8();
}

} // namespace

class TextsWholeTest : public QObject
{
    Q_OBJECT

  private slots:
    // Each locale but English's measures its own language's texts, not the English ones.
    void eachLocaleSpeaksItsLanguage_data() { locales(); }
    void eachLocaleSpeaksItsLanguage()
    {
        QFETCH(QByteArray, locale);
        Locale chosen(locale);
        const QString code = QString::fromLatin1(locale.left(2));
        QCOMPARE(chosen.language().left(2), code == QLatin1String("en") ? QString() : code);
    }

    void theMissedEventsDialog_data() { locales(); }
    void theMissedEventsDialog()
    {
        QFETCH(QByteArray, locale);
        Locale chosen(locale);
        UiFixture fx;
        Started s(fx);
        TForm5& d = s.w->dialog();
        d.showMissed();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        Cuts cuts;
        cuts.label(QStringLiteral("title"), d.Label1);
        cuts.label(QStringLiteral("question"), d.Label2);
        cuts.button(QStringLiteral("Show"), d.RzToolButton4, {d.RzToolButton4->text()}, 1);
        cuts.button(QStringLiteral("Delete all"), d.RzToolButton2, {d.RzToolButton2->text()}, 1);
        QVERIFY2(cuts.none(), cuts.report().constData());
        // What grew pushes the rest aside rather than over it.
        for (QWidget* b : {static_cast<QWidget*>(d.RzToolButton4), static_cast<QWidget*>(d.RzToolButton2)}) {
            QVERIFY(!b->geometry().intersects(d.Label2->geometry()));
            QVERIFY(!b->geometry().intersects(d.Label1->geometry()));
        }
        QVERIFY(!d.Label1->geometry().intersects(d.RzToolButton1->geometry()));
        QVERIFY(!d.Label1->geometry().intersects(d.Label2->geometry()));
        QCOMPARE(d.AdvPanel1->geometry(), d.rect());
        QVERIFY2(!d.rect().intersects(d.Edit1->geometry()), "the state text stays outside the dialog");
    }

    void theMainWindow_data() { locales(); }
    void theMainWindow()
    {
        QFETCH(QByteArray, locale);
        Locale chosen(locale);
        UiFixture fx;
        const TimeFormats formats = TimeFormats::fromEnvironment();
        // Every minute of the day, each plain and refused (drawn in the completion font), with every kind and
        // the days of a year.
        const QStringList minutes = minuteTexts(formats);
        const QStringList days = dateTexts(formats);
        const QStringList kinds = kindTexts();
        QString rows = QStringLiteral("BEGIN;");
        for (int i = 0; i < minutes.size(); ++i) {
            for (const char* complete : {"", "TRUE"})
                rows += QStringLiteral("INSERT INTO QRD (SUBJECT, EVENT, TIME, COMPLETIONDATE, COMPLETE) VALUES "
                                       "('x', '%1', '%2', '%3', '%4');")
                            .arg(kinds[i % kinds.size()], minutes[i], days[i % days.size()], complete);
        }
        rows += QStringLiteral("COMMIT;");
        Started s(fx, rows);
        TForm4& m = *s.w->Form4;
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        QTableView* view = m.DBTodoList1;
        QCOMPARE(m.model()->rowCount(), 2 * minutes.size());

        Cuts cuts;
        // The delegate's own measure of every row, in the font each row is drawn in, with the grid line.
        view->verticalHeader()->setResizeContentsPrecision(-1);
        const auto* cells = static_cast<const QAbstractItemView*>(view);
        for (int c : {EventListModel::Event, EventListModel::Time, EventListModel::Date})
            cuts.width(QStringLiteral("column %1").arg(m.model()->headerData(c, Qt::Horizontal).toString()),
                       cells->sizeHintForColumn(c), view->columnWidth(c));
        for (int c = EventListModel::Subject; c <= EventListModel::Date; ++c)
            cuts.width(QStringLiteral("header %1").arg(m.model()->headerData(c, Qt::Horizontal).toString()),
                       view->horizontalHeader()->sectionSizeHint(c), view->columnWidth(c));
        QCOMPARE(view->horizontalScrollBar()->maximum(), 0);

        cuts.button(QStringLiteral("Add"), m.RzToolButton3, {m.RzToolButton3->text()}, 1, Cuts::kRoom);
        cuts.button(QStringLiteral("Edit"), m.RzToolButton4, {m.RzToolButton4->text()}, 1, Cuts::kRoom);
        cuts.button(QStringLiteral("Refuse"), m.RzToolButton6, {TForm4::tr("Refuse"), TForm4::tr("Unrefuse")}, 1,
                    Cuts::kRoom);
        cuts.label(QStringLiteral("separator"), m.Label3);
        QVERIFY(!m.Label2->text().startsWith(QStringLiteral("Loading")));
        cuts.label(QStringLiteral("clock line"), m.Label2);
        QVERIFY2(cuts.none(), cuts.report().constData());
        // The button holds the wider caption it switches to.
        view->selectRow(1);
        QCOMPARE(m.RzToolButton6->text(), TForm4::tr("Unrefuse"));
        const QRect refuse = m.RzToolButton6->geometry();
        QVERIFY(!refuse.intersects(m.RzToolButton4->geometry().adjusted(0, 0, -2, 0)));
        QVERIFY(!refuse.intersects(m.Label2->geometry()));
    }

    void theWizard_data() { locales(); }
    void theWizard()
    {
        QFETCH(QByteArray, locale);
        Locale chosen(locale);
        UiFixture fx;
        Started s(fx);
        TForm2& wizard = s.w->wizard();
        QTest::mouseClick(s.w->Form4->RzToolButton3, Qt::LeftButton); // Add
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        Cuts cuts;
        for (int page = 0; page < wizard.RzPageControl1->count(); ++page) {
            wizard.RzPageControl1->setCurrentIndex(page);
            for (const QLabel* l : wizard.RzPageControl1->widget(page)->findChildren<QLabel*>()) {
                if (!l->isHidden() && !l->text().isEmpty()) {
                    cuts.label(QStringLiteral("page %1 label").arg(page), l);
                    cuts.apart(QStringLiteral("page %1 label").arg(page), l);
                }
            }
        }
        // The tab captions, the current one bold, inside the tab's shape.
        SideTabBar* bar = wizard.RzPageControl1->sideTabBar();
        for (int i = 0; i < bar->count(); ++i) {
            QFont bold = bar->font();
            bold.setBold(true);
            const int width = QFontMetrics(bold).horizontalAdvance(bar->tabText(i));
            cuts.width(QStringLiteral("tab \"%1\"").arg(bar->tabText(i)), width, bar->tabRect(i).width() - 4);
        }
        // "Done" keeps its focus border of two pixels.
        cuts.button(QStringLiteral("Done"), wizard.RzToolButton3, {wizard.RzToolButton3->text()}, 2);
        cuts.comboBox(QStringLiteral("priority"), wizard.ComboBox1);
        cuts.comboBox(QStringLiteral("repeat"), wizard.DBComboBox3);
        cuts.lineEdit(QStringLiteral("kind"), wizard.DBComboBox2->lineEdit(), kindLabels());
        cuts.lineEdit(QStringLiteral("quick kind"), wizard.DBComboBox1->lineEdit(), kindLabels(true));
        const QStringList days = dateTexts(s.formats);
        for (DatePicker* picker : {wizard.DBPlannerDatePicker2, wizard.DBPlannerDatePicker1})
            cuts.lineEdit(picker->objectName(), picker->lineEdit(), {widest(days, picker->lineEdit())});
        const QLineEdit* time = wizard.AdvSpinEdit1->findChild<QLineEdit*>();
        cuts.lineEdit(QStringLiteral("time"), time, {widest(minuteTexts(s.formats), time)});
        QVERIFY2(cuts.none(), cuts.report().constData());
    }

    void theCustomRepeatEditor_data() { locales(); }
    void theCustomRepeatEditor()
    {
        QFETCH(QByteArray, locale);
        Locale chosen(locale);
        UiFixture fx;
        Started s(fx);
        TForm2& wizard = s.w->wizard();
        QTest::mouseClick(s.w->Form4->RzToolButton3, Qt::LeftButton); // Add
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        wizard.RzPageControl1->setCurrentIndex(1);
        RuleEditor* e = wizard.RuleEditor1;
        e->open(*RepeatWords::choiceOf(QString(), QDate(2026, 12, 23)), QDate(2026, 12, 23), QTime(9, 0));
        Cuts cuts;
        // Every unit and every end shows its own controls; each is read whole.
        for (int every : {1, 2}) {
            e->every->setValue(every);
            for (int unit = 0; unit < e->unit->count(); ++unit) {
                e->unit->setCurrentIndex(unit);
                for (int end = 0; end < e->ends->count(); ++end) {
                    e->ends->setCurrentIndex(end);
                    for (const QLabel* l : e->findChildren<QLabel*>()) {
                        if (!l->isHidden() && !l->text().isEmpty())
                            cuts.label(QStringLiteral("editor label"), l);
                    }
                    for (const QComboBox* c : e->findChildren<QComboBox*>()) {
                        if (!c->isHidden())
                            cuts.comboBox(c->objectName(), c);
                    }
                    for (const QAbstractButton* b : e->findChildren<QAbstractButton*>()) {
                        if (!b->isHidden() && !b->text().isEmpty() && qobject_cast<const QToolButton*>(b))
                            cuts.button(b->objectName(), b, {b->text()}, 1);
                        if (!b->isHidden() && qobject_cast<const QRadioButton*>(b))
                            cuts.width(b->objectName(), b->sizeHint().width(), b->width());
                    }
                }
            }
        }
        QVERIFY2(cuts.none(), cuts.report().constData());
        // The longest reading: a rule with an end, and the first day the event moves to.
        RepeatWords::Choice longest;
        longest.every = 2;
        longest.weekdays = {1, 3};
        longest.ends = RepeatWords::Choice::Ends::OnDate;
        longest.until = QDate(2027, 3, 31);
        e->open(longest, QDate(2026, 12, 22), QTime(9, 0));
        QVERIFY(e->wordsLine->text().contains(u'\n'));
        cuts.label(QStringLiteral("words"), e->wordsLine);
        // The warning's longest entries.
        cuts.comboBox(QStringLiteral("warning"), wizard.DBComboBox4);
        QVERIFY2(cuts.none(), cuts.report().constData());
    }

    void theWizardsSaveMessage_data() { locales(); }
    void theWizardsSaveMessage()
    {
        QFETCH(QByteArray, locale);
        Locale chosen(locale);
        UiFixture fx;
        const TimeFormats formats = TimeFormats::fromEnvironment();
        Started s(fx, QStringLiteral("INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT) VALUES "
                                     "('A', '%1', '%2', 'Only Alarm')")
                          .arg(TimeTexts::dateText(QDate(2026, 12, 29), formats),
                               TimeTexts::minuteText(QTime(9, 0), formats)));
        TForm2& wizard = s.w->wizard();
        s.w->Form4->DBTodoList1->selectRow(0);
        QTest::mouseClick(s.w->Form4->RzToolButton4, Qt::LeftButton); // Edit
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        QTest::keyClicks(wizard.DBEdit1, QStringLiteral(" later"));
        fx.sql("DELETE FROM QRD"); // it fell due meanwhile
        s.w->refresh->wrote();
        SideTabBar* bar = wizard.RzPageControl1->sideTabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center()); // Finish
        QVERIFY(!wizard.SaveMessage->isHidden());
        QCOMPARE(
            wizard.SaveMessage->text(),
            TForm2::tr("This event fell due or was deleted while you were editing it, so it can no longer be saved. "
                       "Close the wizard and add it again."));
        Cuts cuts;
        cuts.label(QStringLiteral("save message"), wizard.SaveMessage);
        QVERIFY2(cuts.none(), cuts.report().constData());
        QVERIFY(!wizard.SaveMessage->geometry().intersects(wizard.RzPageControl1->geometry()));
        QCOMPARE(wizard.AdvPanel6->geometry(), wizard.rect());
        // Without the message the wizard has its own size again.
        QTest::mouseClick(wizard.RzToolButton1, Qt::LeftButton);
        QTest::mouseClick(s.w->Form4->RzToolButton3, Qt::LeftButton);
        QVERIFY(wizard.SaveMessage->isHidden());
        QCOMPARE(wizard.size(), QSize(464, 282));
    }

    void theAlert_data() { locales(); }
    void theAlert()
    {
        QFETCH(QByteArray, locale);
        Locale chosen(locale);
        UiFixture fx;
        Started s(fx);
        AlertWindow& alert = *s.w->alert;
        alert.AddAlertMessage(QStringLiteral("Stand-up meeting with the team"), QStringLiteral("Open Website"),
                              widest(minuteTexts(s.formats), &alert), widest(dateTexts(s.formats), &alert));
        alert.AddAlertMessage(QStringLiteral("Tea"), QStringLiteral("Only Alarm"), s.w->Form3->Clock.Edit3.text(),
                              s.w->Form3->Clock.Edit2.text());
        alert.ShowAlert();
        QVERIFY(QTest::qWaitForWindowExposed(&alert));
        Cuts cuts;
        cuts.label(QStringLiteral("position"), alert.findChild<QLabel*>(QStringLiteral("positionLabel")));
        cuts.label(QStringLiteral("message"), alert.findChild<QLabel*>(QStringLiteral("messageLabel")));
        QVERIFY2(cuts.none(), cuts.report().constData());
    }
};

QTEST_MAIN(TextsWholeTest)
#include "TextsWholeTest.moc"
