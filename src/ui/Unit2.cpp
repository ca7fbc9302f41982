// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/Unit2.h"

#include "core/Exceptions.h"
#include "core/Guard.h"
#include "events/EventKinds.h"
#include "events/Recurrence.h"
#include "events/RepeatWords.h"
#include "events/TimeTexts.h"
#include "platform/X11Window.h"
#include "scheduler/ClockTexts.h"
#include "store/Connection.h"
#include "store/Cursor.h"
#include "store/EventWrites.h"
#include "store/StoreRefresh.h"
#include "sync/SyncState.h"
#include "ui/Accessibility.h"
#include "ui/ClockPicker.h"
#include "ui/Controls.h"
#include "ui/DatePicker.h"
#include "ui/FormSize.h"
#include "ui/GradientPanel.h"
#include "ui/NotesEditor.h"
#include "ui/PageControl.h"
#include "ui/RuleEditor.h"
#include "ui/TimeSpinEdit.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace kelvory {

namespace {

// Translated where they are shown: the translator is installed after these are made.
const char* const kFillStep1 =
    QT_TRANSLATE_NOOP("kelvory::TForm2", "If you want to finish wizard, you should fill Step-1.");
const char* const kMomentPassed =
    QT_TRANSLATE_NOOP("kelvory::TForm2", "This moment has passed: choose a later date or time.");
const char* const kRowGone =
    QT_TRANSLATE_NOOP("kelvory::TForm2", "This event fell due or was deleted while you were editing it, so it can "
                                         "no longer be saved. Close the wizard and add it again.");

// The warning's entries: none, minutes, an hour, a day; another stored value shows as its minutes.
QString advanceLabel(int minutes)
{
    if (minutes <= 0)
        return TForm2::tr("None");
    if (minutes % 1440 == 0)
        return minutes == 1440 ? TForm2::tr("1 day before") : TForm2::tr("%1 days before").arg(minutes / 1440);
    if (minutes % 60 == 0)
        return minutes == 60 ? TForm2::tr("1 hour before") : TForm2::tr("%1 hours before").arg(minutes / 60);
    return minutes == 1 ? TForm2::tr("1 minute before") : TForm2::tr("%1 minutes before").arg(minutes);
}

// The warnings offered: none, minutes, an hour, a day.
constexpr int kAdvances[] = {0, 5, 10, 15, 30, 60, 1440};
constexpr int kAdvanceEntries = int(std::size(kAdvances));

// The list entry that opens the custom repeat editor, after the five words and "Never".
constexpr int kCustom = 6;

QLabel* label(QWidget* parent, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, parent);
    // A name longer than the column takes up to 6 pixels of the margin before it, so its field stays in line.
    const int extra = std::clamp(textWidth(l->font(), text) - 52, 0, 6);
    l->setGeometry(x - extra, y, 52 + extra, 17);
    return l;
}

// The names of a column start in line: where one took room from the margin, all of them do.
void alignNames(const QList<QLabel*>& names)
{
    int left = names.front()->x();
    for (const QLabel* l : names)
        left = std::min(left, l->x());
    for (QLabel* l : names)
        l->setGeometry(left, l->y(), l->geometry().right() + 1 - left, l->height());
}

// The label names its field for screen readers, and the field carries the name itself too.
void nameField(QLabel* label, QWidget* field, const QString& name)
{
    label->setBuddy(field);
    field->setAccessibleName(name);
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(name);
}

QLineEdit* edit(QWidget* parent, const char* name, const QRect& place)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(place);
    return e;
}

// The width that shows the widest of the texts whole in the combo's field, from the described width up to most:
// a field as wide as English needs may cut another language's names.
int widthForEntries(const QComboBox* c, const QStringList& texts, int described, int most)
{
    QStyleOptionComboBox option;
    option.initFrom(c);
    option.editable = c->isEditable();
    option.frame = c->hasFrame();
    option.rect = QRect(0, 0, described, c->height());
    const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
    // A line edit keeps two pixels before its text and three after it; a list's field one on each side.
    const int around = described - field.width() + (c->isEditable() ? 5 : 2);
    int needed = 0;
    for (const QString& text : texts)
        needed = std::max(needed, textWidth(c->font(), text));
    return std::clamp(needed + around, described, most);
}

QComboBox* kindList(QWidget* parent, const char* name, const QStringList& entries, const QRect& place, int most)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr); // a typed text is kept as typed, never completed to an entry
    // Each entry shows its kind's name and holds the text EVENT stores.
    for (const QString& entry : entries)
        c->addItem(kindLabel(entry), entry);
    c->setCurrentIndex(-1);
    c->setGeometry(place);
    QStringList labels;
    for (int i = 0; i < c->count(); ++i)
        labels << c->itemText(i);
    c->resize(widthForEntries(c, labels, place.width(), most), place.height());
    c->setMaxVisibleItems(entries.size());
    return c;
}

// The part after the last "/": a process is ended by its executable's name.
QString fileNamePart(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

TForm2::TForm2(StoreRefresh& refresh, const ClockTexts& clock, const QList<QPixmap>& images,
               const QString& placementFile, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_refresh(refresh), m_clock(clock), m_images(images)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Add Event"));
    setAccessibleRole(this, QAccessible::Dialog);
    setFixedSize(464, 282);
    // Reopens where the user left it, inside the work area; our own drag asks it where the window may go.
    FormSize1 = createProgramFormSize(this, QStringLiteral("Form2"), placementFile);
    setMoveFilter([this](const QPoint& wanted) { return FormSize1->filterPosition(wanted); });
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(247, 249, 236));
    // The texts drawn on that light ground stay dark under any desktop palette.
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);

    AdvPanel6 = new GradientPanel(this);
    AdvPanel6->setObjectName(QStringLiteral("AdvPanel6"));
    AdvPanel6->setGeometry(rect());

    RzToolButton1 = new QToolButton(AdvPanel6);
    RzToolButton1->setObjectName(QStringLiteral("RzToolButton1"));
    RzToolButton1->setGeometry(443, 4, 18, 18);
    RzToolButton1->setAutoRaise(true);
    // Escape closes the wizard from the keyboard; the button stays out of the tab chain, so the wizard
    // opens on its first field.
    RzToolButton1->setFocusPolicy(Qt::NoFocus);
    RzToolButton1->setToolTip(tr("Close"));
    RzToolButton1->setAccessibleName(tr("Close"));
    RzToolButton1->setAccessibleDescription(tr("Closes the wizard without saving (Escape)"));
    QIcon cross(m_images.value(2));
    cross.addPixmap(m_images.value(3), QIcon::Disabled);
    RzToolButton1->setIcon(cross);
    RzToolButton1->setIconSize(QSize(16, 16));
    connect(RzToolButton1, &QToolButton::pressed, this, [this] { RzToolButton1->setIcon(QIcon(m_images.value(3))); });
    connect(RzToolButton1, &QToolButton::released, this, [this, cross] { RzToolButton1->setIcon(cross); });
    connect(RzToolButton1, &QToolButton::clicked, this, [this] { guarded([this] { RzToolButton1Click(); }); });

    RzPageControl1 = new PageControl(AdvPanel6);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    RzPageControl1->setGeometry(8, 24, 433, 233);
    RzPageControl1->setAccessibleName(tr("Wizard steps"));
    RzPageControl1->sideTabBar()->setAccessibleName(tr("Wizard steps"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    RzPageControl1->addTab(TabSheet1, tr("Step 1"));
    RzPageControl1->addTab(TabSheet2, tr("Step 2"));
    RzPageControl1->addTab(TabSheet4, tr("Quick"));
    RzPageControl1->addTab(TabSheet3, tr("Finish"));

    // The hidden helpers: the only writers of TIME and PRIORITY.
    Panel1 = new QWidget(AdvPanel6);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAccessibleName(QStringLiteral("Helping Panel"));
    Panel1->setGeometry(0, 0, 100, 50);
    Panel1->hide();
    DBEdit4 = edit(Panel1, "DBEdit4", {0, 0, 60, 21});
    DBEdit5 = edit(Panel1, "DBEdit5", {0, 24, 60, 21});
    bind(Column::TIME, DBEdit4, [this](const QString& t) { DBEdit4->setText(t); });
    bind(Column::PRIORITY, DBEdit5, [this](const QString& t) { DBEdit5->setText(t); });

    SaveMessage = new QLabel(AdvPanel6);
    SaveMessage->setObjectName(QStringLiteral("SaveMessage"));
    SaveMessage->setGeometry(10, 258, 430, 22);
    SaveMessage->setWordWrap(true);
    SaveMessage->setTextFormat(Qt::PlainText);
    SaveMessage->setStyleSheet(QStringLiteral("color: #8c0000; font-weight: bold;"));
    // Why Finish did not save is announced to screen readers as it appears.
    setAccessibleRole(SaveMessage, QAccessible::Notification);
    SaveMessage->hide();

    OpenDialog1.Title = tr("Choose the program or file");
    OpenDialog2.Title = tr("Choose the sound file");

    buildStep1();
    buildStep2();
    buildQuick();
    buildFinish();

    // Ctrl+Tab and Ctrl+Page Down go to the next step from any field: a list would take the Tab as a letter
    // to search for, so the window catches the keys before its fields.
    const std::pair<QKeySequence, int> steps[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [keys, step] : steps) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, step] { stepPage(step); });
    }
    connect(RzPageControl1, &QTabWidget::currentChanged, this, [this] {
        if (!m_selectingQuietly)
            guarded([this] { RzPageControl1Change(); });
    });
    // What lies in a page control with a style sheet takes the desktop's font rather than the window's; each
    // control gets the window's own, so its text keeps the room it is laid out in under any desktop font.
    for (QWidget* w : RzPageControl1->findChildren<QWidget*>()) {
        if (!w->isWindow() && !w->testAttribute(Qt::WA_SetFont))
            w->setFont(this->font());
    }
    // Dragging the panel, the page control's tab strip or "Step 1" moves the window; the other pages do not.
    for (QWidget* w :
         {static_cast<QWidget*>(AdvPanel6), static_cast<QWidget*>(RzPageControl1->sideTabBar()), TabSheet1})
        m_drag->addHandle(w);
    for (QWidget* page : {TabSheet2, TabSheet4, TabSheet3})
        m_drag->addBarrier(page);
    FormSize1->Loaded();
}

TForm2::~TForm2() = default;

void TForm2::buildStep1()
{
    QWidget* page = TabSheet1;
    QLabel* subject = label(page, tr("Subject"), 12, 14);
    DBEdit1 = edit(page, "DBEdit1", {66, 12, 290, 21});
    nameField(subject, DBEdit1, tr("Subject"));
    QLabel* date = label(page, tr("Date"), 12, 44);
    DBPlannerDatePicker2 = new DatePicker(m_clock.formats(), m_clock.clock(), page);
    DBPlannerDatePicker2->setObjectName(QStringLiteral("DBPlannerDatePicker2"));
    DBPlannerDatePicker2->setGeometry(66, 42, 120, 21);
    nameField(date, DBPlannerDatePicker2, tr("Date"));
    DBPlannerDatePicker2->setFieldName(tr("Date"));
    QLabel* time = label(page, tr("Time"), 12, 74);
    AdvSpinEdit1 = new TimeSpinEdit(m_clock.formats(), m_clock.clock(), page);
    AdvSpinEdit1->setObjectName(QStringLiteral("AdvSpinEdit1"));
    AdvSpinEdit1->setGeometry(66, 72, 120, 21);
    nameField(time, AdvSpinEdit1, tr("Time"));
    QLabel* kind = label(page, tr("Event"), 12, 104);
    DBComboBox2 = kindList(page, "DBComboBox2", kindTexts(), {66, 102, 120, 21}, 144); // up to the clock
    nameField(kind, DBComboBox2, tr("Event"));
    alignNames({subject, date, time, kind});
    DBEdit3 = edit(page, "DBEdit3", {66, 160, 266, 21});
    DBEdit3->setAccessibleName(tr("Program, address or file"));
    DBEdit3->hide();
    SpeedButton3 = new QToolButton(page);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setGeometry(335, 160, 21, 21);
    SpeedButton3->hide();
    RzTimePicker1 = new ClockPicker(m_clock.formats(), m_clock.clock(), page);
    RzTimePicker1->setObjectName(QStringLiteral("RzTimePicker1"));
    RzTimePicker1->setGeometry(212, 40, 140, 116);
    RzTimePicker1->setAccessibleName(tr("Clock face"));

    bind(Column::SUBJECT, DBEdit1, [this](const QString& t) {
        if (DBEdit1->text() != t)
            DBEdit1->setText(t);
    });
    connect(DBEdit1, &QLineEdit::textEdited, this, [this](const QString& t) { typed(Column::SUBJECT, DBEdit1, t); });
    takesBackOnEscape(DBEdit1, Column::SUBJECT);
    bind(Column::COMPLETIONDATE, DBPlannerDatePicker2, [this](const QString& t) { DBPlannerDatePicker2->setText(t); });
    connect(DBPlannerDatePicker2, &DatePicker::textEdited, this,
            [this](const QString& t) { typed(Column::COMPLETIONDATE, DBPlannerDatePicker2, t); });
    connect(DBPlannerDatePicker2, &DatePicker::escapePressed, this, [this] { escapeOrClose(Column::COMPLETIONDATE); });
    connect(AdvSpinEdit1, &TimeSpinEdit::timeEdited, this, [this] { guarded([this] { AdvSpinEdit1Change(); }); });
    connect(RzTimePicker1, &ClockPicker::timeSet, this, [this] { guarded([this] { RzTimePicker1SetTime(); }); });
    bind(Column::EVENT, DBComboBox2, [this](const QString& t) {
        if (kindFromLabel(DBComboBox2->currentText()) != t)
            DBComboBox2->setEditText(kindLabel(t));
    });
    connect(DBComboBox2->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        typed(Column::EVENT, DBComboBox2, kindFromLabel(t));
        guarded([this] { DBComboBox2Change(); });
    });
    connect(DBComboBox2, &QComboBox::activated, this, [this](int index) {
        typed(Column::EVENT, DBComboBox2, DBComboBox2->itemData(index).toString());
        guarded([this] { DBComboBox2Change(); });
    });
    bind(Column::EVENTPATH, DBEdit3, [this](const QString& t) {
        if (DBEdit3->text() != t)
            DBEdit3->setText(t);
    });
    connect(DBEdit3, &QLineEdit::textEdited, this, [this](const QString& t) { typed(Column::EVENTPATH, DBEdit3, t); });
    takesBackOnEscape(DBEdit3, Column::EVENTPATH);
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { guarded([this] { SpeedButton3Click(); }); });

    setTabOrder(DBEdit1, DBPlannerDatePicker2);
    setTabOrder(DBPlannerDatePicker2, AdvSpinEdit1);
    setTabOrder(AdvSpinEdit1, RzTimePicker1);
    setTabOrder(RzTimePicker1, DBComboBox2);
    setTabOrder(DBComboBox2, DBEdit3);
    setTabOrder(DBEdit3, SpeedButton3);
}

void TForm2::buildStep2()
{
    QWidget* page = TabSheet2;
    QLabel* priority = label(page, tr("Priority"), 12, 14);
    ComboBox1 = new QComboBox(page);
    nameField(priority, ComboBox1, tr("Priority"));
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({tr("Lowest"), tr("Low"), tr("Normal"), tr("High"), tr("Highest")});
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setGeometry(66, 12, 120, 21);
    // A name wider than its column (another language's) moves the list right by what it needs more; the list
    // keeps its right edge.
    const int priorityGrown = std::max(0, textWidth(font(), priority->text()) - priority->width());
    priority->resize(priority->width() + priorityGrown, priority->height());
    ComboBox1->setGeometry(66 + priorityGrown, 12, 120 - priorityGrown, 21);
    QLabel* repeat = label(page, tr("Repeat"), 204, 14);
    DBComboBox3 = new QComboBox(page);
    nameField(repeat, DBComboBox3, tr("Repeat"));
    DBComboBox3->setObjectName(QStringLiteral("DBComboBox3"));
    const QStringList repeats = Recurrence::labels() << tr("Custom\u2026");
    DBComboBox3->addItems(repeats);
    DBComboBox3->setGeometry(258, 12, 98, 21);
    // Wider names grow it to the left: its right edge stays in line with the fields below.
    const int repeatWidth = widthForEntries(DBComboBox3, repeats, 98, 120);
    DBComboBox3->setGeometry(356 - repeatWidth, 12, repeatWidth, 21);
    // Its name stands just before it, as wide as it needs, and the priority list ends before the name.
    repeat->resize(std::max(repeat->width(), textWidth(repeat->font(), repeat->text())), repeat->height());
    const int repeatLeft = std::min(repeat->x(), DBComboBox3->x() - 2 - repeat->width());
    repeat->move(repeatLeft, repeat->y());
    ComboBox1->resize(std::min(ComboBox1->width(), repeatLeft - 4 - ComboBox1->x()), ComboBox1->height());
    // A custom rule reads here in words, as the list's tool tip says it.
    RepeatWords1 = new QLabel(page);
    RepeatWords1->setObjectName(QStringLiteral("RepeatWords1"));
    RepeatWords1->setGeometry(66, 35, 290, 28);
    RepeatWords1->setWordWrap(true);
    RepeatWords1->setTextFormat(Qt::PlainText);
    RepeatWords1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    RepeatWords1->setStyleSheet(QStringLiteral("color: #1a3a6a;"));
    QLabel* sound = label(page, tr("Sound"), 12, 66);
    DBEdit2 = edit(page, "DBEdit2", {66, 64, 266, 21});
    nameField(sound, DBEdit2, tr("Sound"));
    SpeedButton2 = new QToolButton(page);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setGeometry(335, 64, 21, 21);
    QLabel* warning = label(page, tr("Warning"), 12, 96);
    DBComboBox4 = new QComboBox(page);
    nameField(warning, DBComboBox4, tr("Warning before the event"));
    DBComboBox4->setObjectName(QStringLiteral("DBComboBox4"));
    for (int minutes : kAdvances)
        DBComboBox4->addItem(advanceLabel(minutes), minutes);
    DBComboBox4->setGeometry(66, 94, 120, 21);
    DBComboBox4->resize(widthForEntries(DBComboBox4, {advanceLabel(1440), advanceLabel(30)}, 120, 180), 21);
    QLabel* notes = label(page, tr("Notes"), 12, 126);
    DBAdvMemo1 = new NotesEditor(page);
    nameField(notes, DBAdvMemo1, tr("Notes"));
    alignNames({priority, sound, warning, notes});
    DBAdvMemo1->setObjectName(QStringLiteral("DBAdvMemo1"));
    DBAdvMemo1->setGeometry(66, 124, 290, 74);
    auto* note = new QLabel(tr("* You don't have to fill this step."), page);
    note->setObjectName(QStringLiteral("Label7"));
    note->setGeometry(12, 204, 344, 17);
    note->setStyleSheet(QStringLiteral("color: #505050;"));

    RuleEditor1 = new RuleEditor(m_clock.formats(), m_clock.clock(), page);
    RuleEditor1->setGeometry(0, 0, 368, 229);
    connect(RuleEditor1, &RuleEditor::accepted, this,
            [this](const RepeatWords::Choice& c) { guarded([this, c] { ruleChosen(c); }); });
    connect(RuleEditor1, &RuleEditor::cancelled, this, [this] {
        showRepeat(m_draft.text(Column::REPEAT));
        DBComboBox3->setFocus(Qt::OtherFocusReason);
    });
    // Another step leaves the editor as a Cancel does.
    connect(RzPageControl1, &QTabWidget::currentChanged, this, [this] {
        if (RuleEditor1->isVisible()) {
            RuleEditor1->hide();
            showRepeat(m_draft.text(Column::REPEAT));
        }
    });

    connect(ComboBox1, &QComboBox::activated, this, [this] { guarded([this] { ComboBox1Change(); }); });
    bind(Column::REPEAT, DBComboBox3, [this](const QString& t) { showRepeat(t); });
    connect(DBComboBox3, &QComboBox::activated, this, [this] { guarded([this] { DBComboBox3Change(); }); });
    bind(Column::ADVANCE, DBComboBox4, [this](const QString& t) { showAdvance(t); });
    connect(DBComboBox4, &QComboBox::activated, this, [this] { guarded([this] { DBComboBox4Change(); }); });
    bind(Column::SOUNDPATH, DBEdit2, [this](const QString& t) {
        if (DBEdit2->text() != t)
            DBEdit2->setText(t);
    });
    connect(DBEdit2, &QLineEdit::textEdited, this, [this](const QString& t) { typed(Column::SOUNDPATH, DBEdit2, t); });
    takesBackOnEscape(DBEdit2, Column::SOUNDPATH);
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { guarded([this] { SpeedButton2Click(); }); });
    bind(Column::NOTES, DBAdvMemo1, [this](const QString& t) { DBAdvMemo1->setTextQuietly(t); });
    connect(DBAdvMemo1, &NotesEditor::textEdited, this,
            [this](const QString& t) { typed(Column::NOTES, DBAdvMemo1, t); });
    connect(DBAdvMemo1, &NotesEditor::escapePressed, this, [this] { escapeOrClose(Column::NOTES); });

    setTabOrder(ComboBox1, DBComboBox3);
    setTabOrder(DBComboBox3, DBEdit2);
    setTabOrder(DBEdit2, SpeedButton2);
    setTabOrder(SpeedButton2, DBComboBox4);
    setTabOrder(DBComboBox4, DBAdvMemo1);
}

void TForm2::showRepeat(const QString& t)
{
    // The row's word; "Custom…" for a rule; a text that is neither (the row fires once) selects nothing.
    const auto series = Recurrence::parse(t);
    const bool custom = !series && !t.trimmed().isEmpty();
    DBComboBox3->setCurrentIndex(series ? int(series->rule) : Recurrence::isRule(t) ? kCustom : -1);
    const QString words = custom ? RepeatWords::words(t) : QString();
    RepeatWords1->setText(words);
    RepeatWords1->setToolTip(words);
    DBComboBox3->setToolTip(words);
    DBComboBox3->setAccessibleDescription(words);
}

QDate TForm2::draftDay() const
{
    try {
        return TimeTexts::readDate(m_draft.text(Column::COMPLETIONDATE), m_clock.formats(), m_clock.today());
    } catch (const EConvertError&) {
        return m_clock.today();
    }
}

QTime TForm2::draftTime() const
{
    try {
        return TimeTexts::readTime(m_draft.text(Column::TIME), m_clock.formats());
    } catch (const EConvertError&) {
        return QTime(0, 0);
    }
}

void TForm2::openRuleEditor()
{
    const QString stored = m_draft.text(Column::REPEAT);
    const QDate day = draftDay();
    m_ruleOpened = RepeatWords::choiceOf(stored, day);
    // Once opens on the editor's default, which OK stores; a rule it cannot show is named, and OK replaces it.
    const bool once = !Recurrence::repeats(stored) && !Recurrence::isRule(stored);
    const auto shown = m_ruleOpened ? *m_ruleOpened : *RepeatWords::choiceOf(QString(), day);
    if (once)
        m_ruleOpened.reset();
    // Over the whole page, which is as wide as the tab strip's captions leave it.
    RuleEditor1->setGeometry(TabSheet2->rect());
    RuleEditor1->open(shown, day, draftTime(), m_ruleOpened || once ? QString() : RepeatWords::words(stored));
}

void TForm2::ruleChosen(const RepeatWords::Choice& choice)
{
    // The editor left as it opened keeps the stored text as written.
    if (!m_ruleOpened || !(*m_ruleOpened == choice))
        write(Column::REPEAT, RepeatWords::ruleText(choice));
    else
        showRepeat(m_draft.text(Column::REPEAT));
    DBComboBox3->setFocus(Qt::OtherFocusReason);
}

void TForm2::setAdvance(int minutes)
{
    // Only a new choice is written: an event without a warning keeps an old file without the column.
    if (minutes == m_draft.advance())
        return;
    m_draft.setAdvance(minutes);
    showColumn(Column::ADVANCE, nullptr);
}

void TForm2::showAdvance(const QString& stored)
{
    // A number of minutes the list does not offer (from a calendar) gets an entry of its own.
    const int minutes = advanceMinutes(stored);
    while (DBComboBox4->count() > kAdvanceEntries)
        DBComboBox4->removeItem(DBComboBox4->count() - 1);
    int index = DBComboBox4->findData(minutes);
    if (index < 0) {
        DBComboBox4->addItem(advanceLabel(minutes), minutes);
        index = DBComboBox4->count() - 1;
    }
    DBComboBox4->setCurrentIndex(index);
}

bool TForm2::onFirstDay()
{
    const QString rule = m_draft.text(Column::REPEAT);
    // A rule the program does not follow fires once, as the row stands.
    if (!Recurrence::parseRule(rule) ||
        (!m_draft.isChanged(Column::REPEAT) && !m_draft.isChanged(Column::COMPLETIONDATE)))
        return true;
    QDate day;
    try {
        day = TimeTexts::readDate(m_draft.text(Column::COMPLETIONDATE), m_clock.formats(), m_clock.today());
    } catch (const EConvertError&) {
        return true; // a text that does not read is the list's to mark as never due
    }
    // libical never counts a start that is none of the rule's days; the row stands on its next occurrence.
    const auto first = RepeatWords::firstDay(rule, day, draftTime());
    if (!first)
        return false;
    if (*first != day)
        write(Column::COMPLETIONDATE, TimeTexts::dateText(*first, m_clock.formats()));
    return true;
}

void TForm2::buildQuick()
{
    QWidget* page = TabSheet4;
    QLabel* date = label(page, tr("Date"), 12, 14);
    DBPlannerDatePicker1 = new DatePicker(m_clock.formats(), m_clock.clock(), page);
    nameField(date, DBPlannerDatePicker1, tr("Date"));
    DBPlannerDatePicker1->setFieldName(tr("Date"));
    DBPlannerDatePicker1->setObjectName(QStringLiteral("DBPlannerDatePicker1"));
    DBPlannerDatePicker1->setGeometry(66, 12, 120, 21);
    DBPlannerDatePicker1->setPlaceholderText(tr("Today"));
    QLabel* kind = label(page, tr("Event"), 12, 44);
    DBComboBox1 = kindList(page, "DBComboBox1", kindTexts(true), {66, 42, 120, 21}, 154); // up to the clock
    nameField(kind, DBComboBox1, tr("Event"));
    alignNames({date, kind});
    DBEdit6 = edit(page, "DBEdit6", {66, 72, 116, 21});
    DBEdit6->setAccessibleName(tr("Program, address or file"));
    DBEdit6->hide();
    RzToolButton2 = new QToolButton(page);
    RzToolButton2->setObjectName(QStringLiteral("RzToolButton2"));
    RzToolButton2->setGeometry(185, 72, 21, 21);
    RzToolButton2->hide();
    DBEdit7 = edit(page, "DBEdit7", {66, 0, 10, 10});
    DBEdit7->hide();
    RzTimePicker2 = new ClockPicker(m_clock.formats(), m_clock.clock(), page);
    RzTimePicker2->setObjectName(QStringLiteral("RzTimePicker2"));
    RzTimePicker2->setGeometry(222, 8, 134, 118);
    RzTimePicker2->setAccessibleName(tr("Clock face"));
    RzToolButton3 = new QPushButton(tr("Done"), page);
    RzToolButton3->setObjectName(QStringLiteral("RzToolButton3"));
    RzToolButton3->setGeometry(12, 130, 161, 27);
    RzToolButton3->setAutoDefault(true); // Enter on the focused button presses it
    RzToolButton3->setStyleSheet(QStringLiteral(
        "QPushButton { color: black; border: 1px solid #7f9db9; border-radius: 3px; font-weight: bold;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e0e9f5); }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffdc, stop:1 #f7c05b); }"
        "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e87f08, stop:1 #f7da7c); }"
        "QPushButton:focus { border: 2px solid #3c7fb1; }"));
    auto* note1 = new QLabel(tr("Don't fill other step"), page);
    note1->setObjectName(QStringLiteral("Label10"));
    note1->setGeometry(12, 176, 344, 17);
    auto* note2 = new QLabel(tr("If you don't select event, alarm will be started."), page);
    note2->setObjectName(QStringLiteral("Label11"));
    note2->setGeometry(12, 192, 344, 17);

    bind(Column::COMPLETIONDATE, DBPlannerDatePicker1, [this](const QString& t) { DBPlannerDatePicker1->setText(t); });
    connect(DBPlannerDatePicker1, &DatePicker::textEdited, this,
            [this](const QString& t) { typed(Column::COMPLETIONDATE, DBPlannerDatePicker1, t); });
    connect(DBPlannerDatePicker1, &DatePicker::escapePressed, this, [this] { escapeOrClose(Column::COMPLETIONDATE); });
    bind(Column::EVENT, DBComboBox1, [this](const QString& t) {
        // What the show steps put here is shown only, until the row's kind says otherwise.
        const QString shown = t.isEmpty() && m_quickShowsAlarm ? EventKind::OnlyAlarm : t;
        if (kindFromLabel(DBComboBox1->currentText()) != shown)
            DBComboBox1->setEditText(kindLabel(shown));
    });
    connect(DBComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        m_quickShowsAlarm = false;
        typed(Column::EVENT, DBComboBox1, kindFromLabel(t));
        guarded([this] { DBComboBox1Change(); });
    });
    connect(DBComboBox1, &QComboBox::activated, this, [this](int index) {
        m_quickShowsAlarm = false;
        typed(Column::EVENT, DBComboBox1, DBComboBox1->itemData(index).toString());
        guarded([this] { DBComboBox1Change(); });
    });
    bind(Column::EVENTPATH, DBEdit6, [this](const QString& t) {
        if (DBEdit6->text() != t)
            DBEdit6->setText(t);
    });
    connect(DBEdit6, &QLineEdit::textEdited, this, [this](const QString& t) { typed(Column::EVENTPATH, DBEdit6, t); });
    takesBackOnEscape(DBEdit6, Column::EVENTPATH);
    bind(Column::SUBJECT, DBEdit7, [this](const QString& t) { DBEdit7->setText(t); });
    connect(RzToolButton2, &QToolButton::clicked, this, [this] { guarded([this] { RzToolButton2Click(); }); });
    connect(RzTimePicker2, &ClockPicker::timeSet, this, [this] { guarded([this] { RzTimePicker2SetTime(); }); });
    connect(RzToolButton3, &QPushButton::clicked, this, [this] { guarded([this] { RzToolButton3Click(); }); });

    setTabOrder(DBPlannerDatePicker1, DBComboBox1);
    setTabOrder(DBComboBox1, DBEdit6);
    setTabOrder(DBEdit6, RzToolButton2);
    setTabOrder(RzToolButton2, RzTimePicker2);
    setTabOrder(RzTimePicker2, RzToolButton3);

    // The browse buttons: a yellow folder, grey while pressed.
    for (QToolButton* b : {SpeedButton3, SpeedButton2, RzToolButton2}) {
        b->setIcon(QIcon(m_images.value(0)));
        b->setIconSize(QSize(16, 16));
        b->setAutoRaise(true);
        b->setToolTip(tr("Browse"));
        b->setAccessibleName(b == SpeedButton2 ? tr("Browse for the sound file")
                                               : tr("Browse for the program or file"));
        connect(b, &QToolButton::pressed, this, [this, b] { b->setIcon(QIcon(m_images.value(1))); });
        connect(b, &QToolButton::released, this, [this, b] { b->setIcon(QIcon(m_images.value(0))); });
    }
}

void TForm2::buildFinish()
{
    auto* text = new QLabel(tr(kFillStep1), TabSheet3);
    text->setObjectName(QStringLiteral("Label9"));
    text->setAlignment(Qt::AlignCenter);
    text->setGeometry(10, 90, 350, 34);
    text->setWordWrap(true);
    QFont bold = text->font();
    bold.setBold(true);
    text->setFont(bold);
}

void TForm2::bind(Column column, QObject* control, std::function<void(const QString&)> show)
{
    show(m_draft.text(column));
    m_bindings.push_back({column, control, std::move(show)});
}

void TForm2::showColumn(Column column, const QObject* except)
{
    // Every control of the column shows the draft's text: of two controls on one column, the later change wins.
    for (const Binding& b : m_bindings) {
        if (b.column == column && b.control != except)
            b.show(m_draft.text(column));
    }
}

void TForm2::showDraft()
{
    for (const Binding& b : m_bindings)
        b.show(m_draft.text(b.column));
}

void TForm2::typed(Column column, QObject* control, const QString& text)
{
    // What the line at the foot said is about the draft as it was; a Finish says it again where it still holds.
    SaveMessage->hide();
    if (control == m_missing)
        clearMissing();
    // Every control of the column shows what was typed; the one typed into already shows it, and keeps its
    // cursor, as the shows leave a control alone that holds the text.
    m_draft.set(column, text);
    showColumn(column, nullptr);
}

void TForm2::write(Column column, const QString& text)
{
    if (column == Column::TIME && m_missing == AdvSpinEdit1)
        clearMissing();
    m_draft.set(column, text);
    showColumn(column, nullptr);
}

void TForm2::escape(Column column)
{
    // Escape takes back what was typed into the column: it shows the event's text again.
    m_draft.texts[int(column)] = m_draft.asRead[int(column)];
    m_draft.changed[int(column)] = false;
    showColumn(column, nullptr);
}

void TForm2::takesBackOnEscape(QLineEdit* field, Column column)
{
    // Escape takes back what was typed in the field first, as in the date and notes fields; the next closes.
    m_escapeTakesBack.insert(field, column);
    field->installEventFilter(this);
}

void TForm2::escapeOrClose(Column column)
{
    // With nothing typed there to take back, Escape closes the wizard, as it does from every other field.
    if (m_draft.isChanged(column))
        escape(column);
    else
        guarded([this] { RzToolButton1Click(); });
}

void TForm2::startDraft(EventDraft draft)
{
    m_draft = std::move(draft);
    clearMissing();
    SaveMessage->hide();
    fitSaveMessage();
    showDraft();
    DBAdvMemo1->clearHistory(); // the notes shown may equal the last event's, whose steps are not this one's
}

void TForm2::stepPage(int step)
{
    // The next enabled step round the four, as the page control's own keys go.
    const int count = RzPageControl1->count();
    for (int i = 1; i < count; ++i) {
        const int page = ((RzPageControl1->currentIndex() + step * i) % count + count) % count;
        if (RzPageControl1->isTabEnabled(page)) {
            RzPageControl1->setCurrentIndex(page);
            return;
        }
    }
}

void TForm2::selectFirstPage()
{
    m_selectingQuietly = true;
    RzPageControl1->setCurrentIndex(0);
    m_selectingQuietly = false;
}

int TForm2::currentPage() const
{
    return RzPageControl1->currentIndex();
}

void TForm2::setQuickPageEnabled(bool on)
{
    RzPageControl1->setTabEnabled(2, on);
}

bool TForm2::quickPageEnabled() const
{
    return RzPageControl1->isTabEnabled(2);
}

void TForm2::openForAdd()
{
    // Shown already: it only comes to the front, and what is being typed stays.
    if (!isVisible()) {
        m_mode = Mode::Add;
        startDraft(EventDraft::forNew());
        selectFirstPage();
        setQuickPageEnabled(true);
        DBEdit1->setFocus(Qt::OtherFocusReason); // typing starts at the subject
    }
    show();
    raise();
    activateWindow();
}

void TForm2::openForEdit(qint64 rowid, const RowTexts& texts)
{
    if (!isVisible()) {
        m_mode = Mode::Edit;
        startDraft(EventDraft::forRow(rowid, texts));
        selectFirstPage();
        DBEdit1->setFocus(Qt::OtherFocusReason);
    }
    show();
    raise();
    activateWindow();
    setQuickPageEnabled(m_mode == Mode::Add);
}

void TForm2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    guarded([this] { FormShow(); });
    // Where a tray holds the program, the wizard has no taskbar entry of its own, as the main window has none.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        setSkipTaskbar(this, true);
        // Once mapped, ask again: a window manager may rewrite the state at mapping.
        QTimer::singleShot(100, this, [this] { setSkipTaskbar(this, true); });
    }
}

void TForm2::FormShow()
{
    const QString stored = DBEdit4->text();
    if (m_draft.isNew() && stored.isEmpty()) {
        // A new event starts at the current minute on every clock, and the time shown is the time saved.
        const QTime now = m_clock.current().time();
        const QTime minute(now.hour(), now.minute());
        AdvSpinEdit1->setTime(minute);
        RzTimePicker1->setTime(minute);
        RzTimePicker2->setTime(minute);
        write(Column::TIME, TimeTexts::minuteText(minute, m_clock.formats()));
    } else if (!stored.isEmpty()) {
        // A stored text that is no time raises here: the rest of the show steps are skipped.
        const QTime time = TimeTexts::readTime(stored, m_clock.formats());
        AdvSpinEdit1->setTime(time);
        RzTimePicker1->setTime(time);
        RzTimePicker2->setTime(time);
    }
    DBEdit3->hide();
    SpeedButton3->hide();
    m_quickShowsAlarm = true;
    DBComboBox1->setEditText(kindLabel(EventKind::OnlyAlarm));
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto field = m_escapeTakesBack.constFind(watched);
        if (field != m_escapeTakesBack.constEnd() && key->key() == Qt::Key_Escape &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            escapeOrClose(*field);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    // Escape that no field took for itself (the date and notes fields take back what was typed first)
    // closes the wizard as its close button does.
    if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        guarded([this] { RzToolButton1Click(); });
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm2::closeEvent(QCloseEvent* event)
{
    guarded([this] { FormClose(); });
    event->accept();
}

void TForm2::FormClose()
{
    emit closed();
    Cursor& controller = m_refresh.controllerCursor();
    if (!controller.Active())
        controller.Open();
}

void TForm2::RzToolButton1Click()
{
    close();
}

void TForm2::AdvSpinEdit1Change()
{
    write(Column::TIME, TimeTexts::minuteText(AdvSpinEdit1->time(), m_clock.formats()));
    // The face shows the time the field shows.
    RzTimePicker1->setTime(AdvSpinEdit1->time());
}

void TForm2::RzTimePicker1SetTime()
{
    write(Column::TIME, TimeTexts::minuteText(RzTimePicker1->time(), m_clock.formats()));
    // The spin edit follows the clock (the clock does not follow the spin edit).
    AdvSpinEdit1->setTime(RzTimePicker1->time());
}

void TForm2::RzTimePicker2SetTime()
{
    write(Column::TIME, TimeTexts::minuteText(RzTimePicker2->time(), m_clock.formats()));
}

void TForm2::ComboBox1Change()
{
    const int index = ComboBox1->currentIndex();
    if (index < 0)
        return;
    write(Column::PRIORITY, QString::number(index));
}

void TForm2::DBComboBox3Change()
{
    const int index = DBComboBox3->currentIndex();
    if (index < 0)
        return;
    if (index == kCustom) {
        openRuleEditor();
        return;
    }
    // Only a new choice is written: picking the rule the row has keeps its text (a kept day such as
    // "monthly:31" stays).
    const auto rule = Recurrence::Rule(index);
    const auto stored = Recurrence::parse(m_draft.text(Column::REPEAT));
    if (stored && stored->rule == rule)
        return;
    write(Column::REPEAT, Recurrence::ruleName(rule));
}

void TForm2::DBComboBox4Change()
{
    const int index = DBComboBox4->currentIndex();
    if (index < 0)
        return;
    setAdvance(DBComboBox4->itemData(index).toInt());
}

void TForm2::DBComboBox2Change()
{
    const EventKindInfo* kind = findKind(kindFromLabel(DBComboBox2->currentText()));
    if (!kind)
        return;
    // The path field for kinds that take a path, the browse button where a local file is chosen.
    DBEdit3->setVisible(kind->takesPath);
    SpeedButton3->setVisible(kind->browsable);
}

void TForm2::DBComboBox1Change()
{
    // "Download" shows the path field for its address, as Step 1 does; only Run Program browses here.
    const EventKindInfo* kind = findKind(kindFromLabel(DBComboBox1->currentText()));
    if (!kind || !kind->onQuick)
        return;
    DBEdit6->setVisible(kind->takesPath);
    RzToolButton2->setVisible(kind->browsable);
}

QString TForm2::browse(OpenDialog& dialog, const QString& kind)
{
    // The dialog's result is not consulted: a cancel leaves its last file name (empty before any choice).
    dialog.Execute(this);
    return kind == EventKind::KillProgram ? fileNamePart(dialog.FileName) : dialog.FileName;
}

void TForm2::SpeedButton3Click()
{
    const QString name = browse(OpenDialog1, kindFromLabel(DBComboBox2->currentText()));
    write(Column::EVENTPATH, name);
}

void TForm2::RzToolButton2Click()
{
    const QString name = browse(OpenDialog1, kindFromLabel(DBComboBox1->currentText()));
    write(Column::EVENTPATH, name);
}

void TForm2::SpeedButton2Click()
{
    OpenDialog2.Execute(this);
    write(Column::SOUNDPATH, OpenDialog2.FileName);
}

void TForm2::RzPageControl1Change()
{
    const std::pair<QWidget*, bool> required[] = {
        {DBEdit1, DBEdit1->text().isEmpty()},
        {DBPlannerDatePicker2, DBPlannerDatePicker2->text().isEmpty()},
        {DBComboBox2, DBComboBox2->currentText().isEmpty()},
        {AdvSpinEdit1, DBEdit4->text().isEmpty()},
    };
    for (const auto& [field, missing] : required) {
        if (!missing)
            continue;
        // Finish says what is missing and where: back on Step 1, at the first empty field, marked.
        if (RzPageControl1->currentIndex() == 3) {
            m_selectingQuietly = true;
            RzPageControl1->setCurrentIndex(0);
            m_selectingQuietly = false;
            markMissing(field);
            showFailure(tr(kFillStep1));
        }
        return;
    }
    if (RzPageControl1->currentIndex() != 3)
        return;
    save();
}

void TForm2::markMissing(QWidget* field)
{
    clearMissing();
    m_missing = field;
    field->setProperty("missing", true);
    field->setStyleSheet(QStringLiteral("border: 2px solid #c00000;"));
    field->setFocus(Qt::OtherFocusReason);
}

void TForm2::clearMissing()
{
    if (!m_missing)
        return;
    m_missing->setProperty("missing", false);
    m_missing->setStyleSheet(QString());
    m_missing = nullptr;
}

void TForm2::zoneOfTheDay()
{
    // A minute text that names the zone ("09:05 AM CET") is written with the name the clock shows on the
    // event's day, which may be the other season's: with today's, it would never fall due.
    if (!m_draft.isChanged(Column::TIME) && !m_draft.isChanged(Column::COMPLETIONDATE))
        return;
    const QDateTime now = m_clock.current();
    try {
        const QDate day = TimeTexts::readDate(m_draft.text(Column::COMPLETIONDATE), m_clock.formats(), now.date());
        const QTime time = TimeTexts::readTime(m_draft.text(Column::TIME), m_clock.formats());
        const QTime minute(time.hour(), time.minute());
        if (m_draft.text(Column::TIME) == TimeTexts::minuteText(now.date(), minute, m_clock.formats()))
            m_draft.set(Column::TIME, TimeTexts::minuteText(day, minute, m_clock.formats()));
    } catch (const EConvertError&) {
        // a text that does not read is the list's to mark as never due
    }
}

bool TForm2::momentPassed() const
{
    // A new event, or one whose day or minute changed, is not saved for a moment before the current minute; an
    // edit that leaves both as they were saves whatever they say.
    if (!m_draft.isNew() && !m_draft.isChanged(Column::COMPLETIONDATE) && !m_draft.isChanged(Column::TIME))
        return false;
    const QDateTime now = m_clock.current();
    QDate day;
    QTime time;
    try {
        day = TimeTexts::readDate(m_draft.text(Column::COMPLETIONDATE), m_clock.formats(), now.date());
        time = TimeTexts::readTime(m_draft.text(Column::TIME), m_clock.formats());
    } catch (const EConvertError&) {
        return false; // a text that does not read is the list's to mark as never due
    }
    const QTime minute(now.time().hour(), now.time().minute());
    return QDateTime(day, time) < QDateTime(now.date(), minute);
}

void TForm2::RzToolButton3Click()
{
    write(Column::SUBJECT, QStringLiteral("Quick - ") + todayText() + QLatin1Char(',') + nowMinuteText());
    if (DBPlannerDatePicker1->text().isEmpty())
        write(Column::COMPLETIONDATE, todayText());
    write(Column::TIME, TimeTexts::minuteText(RzTimePicker2->time(), m_clock.formats()));
    // A quick alarm fires once and without a warning, whatever Step 2's lists show; an empty REPEAT or ADVANCE
    // adds no column to an old file.
    if (!m_draft.text(Column::REPEAT).isEmpty())
        write(Column::REPEAT, QString());
    if (!m_draft.text(Column::ADVANCE).isEmpty())
        write(Column::ADVANCE, QString());
    save();
}

QString TForm2::todayText() const
{
    if (m_clock.lastTick().isValid())
        return m_clock.Edit2.text();
    return TimeTexts::dateText(m_clock.clock().today(), m_clock.formats());
}

QString TForm2::nowMinuteText() const
{
    if (m_clock.lastTick().isValid())
        return m_clock.Edit3.text();
    return TimeTexts::minuteText(m_clock.clock().time(), m_clock.formats());
}

void TForm2::save()
{
    if (!onFirstDay()) {
        showFailure(tr("No day of the repeat rule falls on or after the event's date: choose another rule or date."));
        return;
    }
    if (momentPassed()) {
        showFailure(tr(kMomentPassed));
        return;
    }
    zoneOfTheDay();
    Connection& connection = m_refresh.connection();
    try {
        if (m_draft.isNew()) {
            EventWrites::insert(connection, m_draft);
        } else {
            const EventWrites::Update update = EventWrites::update(connection, m_draft);
            if (update.result == EventWrites::Update::Result::Deleted) {
                // The draft stays on screen until the user closes the wizard.
                showFailure(tr(kRowGone));
                return;
            }
            if (update.result == EventWrites::Update::Result::Conflict) {
                // Nothing is overwritten unseen: the user sees what the file holds now, and a second Finish
                // saves the draft over it.
                QStringList changes;
                for (Column c : update.conflicts) {
                    changes << tr("%1 is now \"%2\"").arg(columnNames()[int(c)], update.now[int(c)]);
                    m_draft.asRead[int(c)] = update.now[int(c)];
                }
                showFailure(tr("This event was changed elsewhere: %1. Choose Finish again to save yours.")
                                .arg(changes.join(QStringLiteral(", "))));
                return;
            }
            // Saved here by the user, who saw its kind and path: from now on its action runs here.
            sync::State::takeAction(connection, m_draft.rowid);
        }
    } catch (const Exception& e) {
        // The draft stays with everything entered; the reason shows here and goes to the log.
        showFailure(tr("Not saved: %1").arg(e.message()));
        throw;
    }
    SaveMessage->hide();
    fitSaveMessage();
    m_refresh.wrote();
    close();
}

void TForm2::showFailure(const QString& text)
{
    // Shown anew, so each refusal is announced, also the same one again.
    SaveMessage->hide();
    SaveMessage->setText(text);
    SaveMessage->setToolTip(text);
    SaveMessage->show();
    SaveMessage->raise();
    fitSaveMessage();
}

void TForm2::fitSaveMessage()
{
    // A message longer than its strip holds grows the wizard downwards, so it is read whole; without one the
    // wizard has its own size.
    // The Finish page's hint gives way to a reason shown: what went wrong is read first.
    if (auto* hint = TabSheet3->findChild<QLabel*>(QStringLiteral("Label9")))
        hint->setVisible(SaveMessage->isHidden());
    SaveMessage->resize(430, 22);
    const int grown = SaveMessage->isHidden() ? 0 : fitLabel(SaveMessage).height();
    setFixedSize(464, 282 + grown);
    AdvPanel6->setGeometry(rect());
}

} // namespace kelvory
