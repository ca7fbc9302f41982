// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/RuleEditor.h"

#include "core/Exceptions.h"
#include "core/Guard.h"
#include "events/Recurrence.h"
#include "events/TimeTexts.h"
#include "ui/Controls.h"
#include "ui/DatePicker.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

namespace kelvory {

namespace {

using Choice = RepeatWords::Choice;

// Lets the user put together a repeat rule from controls and reads it back in words. The
// constructor makes the controls once and hides the panel; open() fills them from a choice. From
// then on each change runs through update(), which shows the controls that fit, collects their
// values with choice() and sets the words line and the OK button. While m_filling is set, update()
// does nothing, so half-loaded controls are never summed up. finish() hides the panel and emits
// accepted or cancelled, and the OK button's enabled state is what tells it whether the rule may
// be accepted.
QLabel* caption(QWidget* parent, const QString& text, const QRect& place)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    return l;
}

QSpinBox* spin(QWidget* parent, const char* name, int from, int to, const QRect& place, const QString& accessible)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    // A new spin box stands at 0, so a range from 1 also lifts its value to 1.
    s->setRange(from, to);
    s->setGeometry(place);
    s->setAccessibleName(accessible);
    return s;
}

QComboBox* list(QWidget* parent, const char* name, const QStringList& entries, const QRect& place,
                const QString& accessible)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(entries);
    c->setGeometry(place);
    c->setAccessibleName(accessible);
    return c;
}

// The ordinals the month row offers, in the list's order: 1 to 4 and the last.
constexpr int kOrdinals[] = {1, 2, 3, 4, -1};

} // namespace

RuleEditor::RuleEditor(const TimeFormats& formats, const Clock& clock, QWidget* parent)
    : GradientPanel(parent), m_formats(formats), m_clock(clock)
{
    // Nothing is summed up while the controls are made: open() fills them and sums them up, and a start that
    // never opens the editor reads no rule (and loads no libical).
    m_filling = true;
    setObjectName(QStringLiteral("RuleEditor"));
    setColors(Qt::white, QColor(224, 233, 245));
    setAccessibleName(tr("Custom repeat"));
    setAutoFillBackground(true);
    // The ground is light under any system palette, so the text colour is fixed to black with it.
    QPalette ink = palette();
    ink.setColor(QPalette::WindowText, Qt::black);
    setPalette(ink);

    auto* title = caption(this, tr("Custom repeat"), {12, 6, 344, 17});
    title->setObjectName(QStringLiteral("RuleTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    QLabel* everyLabel = caption(this, tr("Every"), {12, 32, 52, 17});
    every = spin(this, "RuleEvery", 1, 999, {66, 30, 52, 21}, tr("Every"));
    everyLabel->setBuddy(every);
    // Left empty because the names depend on the number before them; showUnit() adds them at the
    // end of the constructor.
    unit = list(this, "RuleUnit", {}, {122, 30, 110, 21}, tr("Unit"));

    QLabel* onLabel = caption(this, tr("On"), {12, 60, 52, 17});
    m_weekRow << onLabel;
    // The names are only marked for translation here; tr() looks them up in the loops below, once
    // the translator is in use.
    static const char* const shortNames[] = {
        QT_TR_NOOP("Mo"), QT_TR_NOOP("Tu"), QT_TR_NOOP("We"), QT_TR_NOOP("Th"),
        QT_TR_NOOP("Fr"), QT_TR_NOOP("Sa"), QT_TR_NOOP("Su"),
    };
    static const char* const longNames[] = {
        QT_TR_NOOP("Monday"), QT_TR_NOOP("Tuesday"),  QT_TR_NOOP("Wednesday"), QT_TR_NOOP("Thursday"),
        QT_TR_NOOP("Friday"), QT_TR_NOOP("Saturday"), QT_TR_NOOP("Sunday"),
    };
    // d + 1 is QDate's day number, Monday 1 to Sunday 7, and open() and choice() count on this
    // order of the buttons. The last one starts at 66 + 6 * 41 = 312 and ends at 350, inside the
    // right edge of 356 the other rows keep.
    for (int d = 0; d < 7; ++d) {
        QToolButton* b = textButton(this, "RuleDay", tr(shortNames[d]), {66 + d * 41, 58, 38, 21});
        b->setObjectName(QStringLiteral("RuleDay%1").arg(d + 1));
        b->setCheckable(true);
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAccessibleName(tr(longNames[d]));
        b->setToolTip(tr(longNames[d]));
        // A ticked day stands out as the pressed buttons do.
        b->setStyleSheet(b->styleSheet() + QStringLiteral("QToolButton:checked { font-weight: bold; background: "
                                                          "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f7da7c, "
                                                          "stop:1 #e87f08); }"));
        days << b;
        m_weekRow << b;
        connect(b, &QToolButton::toggled, this, [this] { update(); });
    }
    onLabel->setBuddy(days.first());

    // The month rows lie over the place of the weekday buttons, both starting at 66, 58.
    // showUnit() shows at most one of the two groups.
    onDay = new QRadioButton(tr("On day"), this);
    onDay->setObjectName(QStringLiteral("RuleOnDay"));
    onDay->setGeometry(66, 58, 110, 21);
    monthDay = spin(this, "RuleMonthDay", 1, 31, {180, 58, 52, 21}, tr("Day of the month"));
    onWeekday = new QRadioButton(tr("On the"), this);
    onWeekday->setObjectName(QStringLiteral("RuleOnWeekday"));
    onWeekday->setGeometry(66, 84, 110, 21);
    ordinal = list(this, "RuleOrdinal", {tr("first"), tr("second"), tr("third"), tr("fourth"), tr("last")},
                   {180, 84, 80, 21}, tr("Which weekday of the month"));
    QStringList weekdays;
    for (const char* name : longNames)
        weekdays << tr(name);
    weekday = list(this, "RuleWeekday", weekdays, {264, 84, 92, 21}, tr("Weekday"));
    // Longer names (another language's) widen the two lists to the left, into the room their radio leaves.
    const auto longest = [](const QComboBox* c) {
        int widest = 0;
        for (int i = 0; i < c->count(); ++i)
            widest = std::max(widest, QFontMetrics(c->font()).horizontalAdvance(c->itemText(i)));
        return widest;
    };
    // With a longest ordinal of 60 pixels and a longest weekday of 70, the lists grow by 9 and 7.
    // The weekday list then runs from 257 to 356 as before on the right, the ordinal list from 164
    // to 253, and the radio button shrinks from 110 to 94 and ends at 160, so the gaps of 4 pixels
    // stay. The limit of 30 each leaves the radio button at least 50.
    const int ordinalGrown = std::clamp(longest(ordinal) + 2 - 53, 0, 30);
    const int weekdayGrown = std::clamp(longest(weekday) + 2 - 65, 0, 30);
    weekday->setGeometry(264 - weekdayGrown, 84, 92 + weekdayGrown, 21);
    ordinal->setGeometry(180 - ordinalGrown - weekdayGrown, 84, 80 + ordinalGrown, 21);
    onWeekday->resize(110 - ordinalGrown - weekdayGrown, 21);
    m_monthRows << onDay << monthDay << onWeekday << ordinal << weekday;

    QLabel* endsLabel = caption(this, tr("Ends"), {12, 116, 52, 17});
    ends = list(this, "RuleEnds", {tr("never"), tr("on"), tr("after")}, {66, 114, 110, 21}, tr("Ends"));
    endsLabel->setBuddy(ends);
    until = new DatePicker(m_formats, m_clock, this);
    until->setObjectName(QStringLiteral("RuleUntil"));
    until->setGeometry(180, 114, 120, 21);
    until->setFieldName(tr("Last day"));
    // Takes the same place as the date field; showUnit() shows the one the chosen end needs.
    count = spin(this, "RuleCount", 1, 9999, {180, 114, 60, 21}, tr("Times"));
    countLabel = caption(this, tr("times"), {244, 116, 112, 17});

    wordsLine = new QLabel(this);
    wordsLine->setObjectName(QStringLiteral("RuleWords"));
    wordsLine->setGeometry(12, 140, 344, 56);
    wordsLine->setWordWrap(true);
    // The line can quote what the user typed as a date, and plain text keeps a "<" in it from
    // being read as markup.
    wordsLine->setTextFormat(Qt::PlainText);
    wordsLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    wordsLine->setStyleSheet(QStringLiteral("color: #1a3a6a; font-weight: bold;"));

    okButton = textButton(this, "RuleOk", tr("OK"), {220, 200, 64, 21});
    cancelButton = textButton(this, "RuleCancel", tr("Cancel"), {290, 200, 66, 21});
    fitTextButton(okButton, {okButton->text()});
    const int grown = fitTextButton(cancelButton, {cancelButton->text()});
    // Cancel has to reach its final place first, as OK is set 6 pixels to the left of it.
    cancelButton->move(cancelButton->x() - grown, cancelButton->y());
    okButton->move(cancelButton->x() - 6 - okButton->width(), okButton->y());
    for (QToolButton* b : {okButton, cancelButton}) {
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAccessibleName(b->text());
    }

    connect(every, &QSpinBox::valueChanged, this, [this] { update(); });
    // update() returns at once while the controls are being filled, so showUnit() is called here
    // as well to keep the rows in step with the unit.
    connect(unit, &QComboBox::currentIndexChanged, this, [this] {
        showUnit();
        update();
    });
    for (QRadioButton* r : {onDay, onWeekday})
        connect(r, &QRadioButton::toggled, this, [this] { update(); });
    connect(monthDay, &QSpinBox::valueChanged, this, [this] {
        // Changing the day also picks its radio button, but only for the user. open() sets the
        // radio buttons before this number, and without the test loading the number would turn a
        // rule by weekday into one by day.
        if (!m_filling)
            onDay->setChecked(true);
        update();
    });
    for (QComboBox* c : {ordinal, weekday}) {
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_filling)
                onWeekday->setChecked(true);
            update();
        });
    }
    connect(ends, &QComboBox::currentIndexChanged, this, [this] {
        showUnit();
        update();
    });
    connect(until, &DatePicker::textEdited, this, [this] { update(); });
    connect(count, &QSpinBox::valueChanged, this, [this] { update(); });
    connect(okButton, &QToolButton::clicked, this, [this] { guarded([this] { finish(true); }); });
    connect(cancelButton, &QToolButton::clicked, this, [this] { guarded([this] { finish(false); }); });

    // One chain runs through all the controls, hidden ones included. Qt passes over hidden
    // widgets, so it serves every unit and end.
    setTabOrder(every, unit);
    setTabOrder(unit, days.first());
    for (int d = 1; d < 7; ++d)
        setTabOrder(days[d - 1], days[d]);
    setTabOrder(days.last(), onDay);
    setTabOrder(onDay, monthDay);
    setTabOrder(monthDay, onWeekday);
    setTabOrder(onWeekday, ordinal);
    setTabOrder(ordinal, weekday);
    setTabOrder(weekday, ends);
    setTabOrder(ends, until);
    setTabOrder(until, count);
    setTabOrder(count, okButton);
    setTabOrder(okButton, cancelButton);
    showUnit(); // fills the unit list
    m_filling = false;
    hide();
}

void RuleEditor::open(const Choice& c, const QDate& start, const QTime& time, const QString& replaces)
{
    // Each setter below may raise a change signal; the flag keeps those from summing up a mix of
    // old and new values, and the one update() near the end does it for all.
    m_filling = true;
    // Kept as given: choice() starts from it and changes only what the controls in use decide.
    m_shown = c;
    m_start = start;
    m_time = time;
    m_replaces = replaces;
    // The spin boxes pull a value into their range: 1200 would show as 999, and choice() would
    // then give 999.
    every->setValue(c.every);
    unit->setCurrentIndex(int(c.unit));
    // A rule without days ticks the start's own weekday, or Monday when there is no valid start.
    // choice() turns the start's weekday alone back into an empty list.
    const QList<int> ticked = c.weekdays.isEmpty() ? QList<int>{start.isValid() ? start.dayOfWeek() : 1} : c.weekdays;
    for (int d = 0; d < 7; ++d)
        days[d]->setChecked(ticked.contains(d + 1));
    // Qt ignores unticking the ticked button of an exclusive pair, so it is the call with true
    // that moves the mark. Setting both works from either state.
    onDay->setChecked(c.monthBy == Choice::MonthBy::Day);
    onWeekday->setChecked(c.monthBy == Choice::MonthBy::Weekday);
    monthDay->setValue(c.monthDay);
    // Ordinals 1 to 4 become rows 0 to 3 and a negative one row 4, "last"; 0 is shown as the
    // first. choice() goes back through kOrdinals, where row 4 gives -1.
    ordinal->setCurrentIndex(c.ordinal < 0 ? 4 : std::clamp(c.ordinal, 1, 4) - 1);
    weekday->setCurrentIndex(std::clamp(c.weekday, 1, 7) - 1);
    ends->setCurrentIndex(int(c.ends));
    // Filled in even when the rule does not end on a date, so that a switch to "on" finds a usable
    // day. QDate::addMonths stays inside the month: a start on 30 November gives the last day of
    // February.
    const QDate last = c.until.isValid() ? c.until : (start.isValid() ? start : m_clock.today()).addMonths(3);
    until->setText(TimeTexts::dateText(last, m_formats));
    count->setValue(c.count);
    m_filling = false;
    showUnit();
    update();
    show();
    raise();
    every->setFocus(Qt::OtherFocusReason);
    every->selectAll();
}

Choice RuleEditor::choice() const
{
    // What the chosen unit and end do not use stays as it was shown, so an editor left as it opened gives the
    // choice it opened on.
    Choice c = m_shown;
    // The index is cast straight to the enum here and back in open(), so the list must keep the
    // order of its values. The same holds for the ends list.
    c.unit = Choice::Unit(std::max(0, unit->currentIndex()));
    c.every = every->value();
    if (c.unit == Choice::Unit::Weeks) {
        // Rebuilt from Monday to Sunday. With no day ticked it stays empty, the same as a rule
        // without days.
        c.weekdays.clear();
        for (int d = 0; d < 7; ++d) {
            if (days[d]->isChecked())
                c.weekdays << d + 1;
        }
        // The start's own weekday alone is what a rule without days means.
        if (m_shown.weekdays.isEmpty() && m_start.isValid() && c.weekdays == QList<int>{m_start.dayOfWeek()})
            c.weekdays.clear();
    }
    if (c.unit == Choice::Unit::Months) {
        c.monthBy = onWeekday->isChecked() ? Choice::MonthBy::Weekday : Choice::MonthBy::Day;
        c.monthDay = monthDay->value();
        c.ordinal = kOrdinals[std::clamp(ordinal->currentIndex(), 0, 4)];
        c.weekday = weekday->currentIndex() + 1;
    }
    c.ends = Choice::Ends(std::max(0, ends->currentIndex()));
    if (c.ends == Choice::Ends::After)
        c.count = count->value();
    if (c.ends == Choice::Ends::OnDate) {
        // This runs on each keystroke in the date field, where half a date is normal. The invalid
        // date left by a failed reading is what update() tests to switch OK off.
        try {
            c.until = TimeTexts::readDate(until->text(), m_formats, m_clock.today());
        } catch (const EConvertError&) {
            c.until = QDate();
        }
    }
    return c;
}

void RuleEditor::showUnit()
{
    // The unit's names follow the number: "1 week", "2 weeks".
    const bool one = every->value() == 1;
    const QStringList names = one ? QStringList{tr("day"), tr("week"), tr("month"), tr("year")}
                                  : QStringList{tr("days"), tr("weeks"), tr("months"), tr("years")};
    // Renamed in place, as clearing and refilling the list would lose the chosen row and raise
    // currentIndexChanged, whose handler calls this method again.
    for (int i = 0; i < unit->count() && i < names.size(); ++i)
        unit->setItemText(i, names[i]);
    if (unit->count() == 0)
        unit->addItems(names);
    const auto u = Choice::Unit(std::max(0, unit->currentIndex()));
    for (QWidget* w : m_weekRow)
        w->setVisible(u == Choice::Unit::Weeks);
    for (QWidget* w : m_monthRows)
        w->setVisible(u == Choice::Unit::Months);
    const auto e = Choice::Ends(std::max(0, ends->currentIndex()));
    until->setVisible(e == Choice::Ends::OnDate);
    count->setVisible(e == Choice::Ends::After);
    countLabel->setVisible(e == Choice::Ends::After);
}

// Sums up the controls after each change. It hides QWidget::update(), so a plain update() in this
// class does this work rather than asking for a repaint.
void RuleEditor::update()
{
    if (m_filling)
        return;
    // A change of the number arrives only here, and the unit's names have to follow it.
    showUnit();
    const Choice c = choice();
    QString text = RepeatWords::words(RepeatWords::ruleText(c));
    bool usable = true;
    // Without a readable last day the message takes the place of the words, and neither the first
    // day nor the replaced rule is looked at.
    if (c.ends == Choice::Ends::OnDate && !c.until.isValid()) {
        text = tr("Ends on: \"%1\" is no date.").arg(until->text());
        usable = false;
    } else {
        const QString rule = RepeatWords::ruleText(c);
        // Without a valid start there is no first day to look for, and OK stays enabled. With
        // Fridays ticked and a start on a Wednesday, the line names the Friday the event moves to,
        // and OK stays enabled too.
        if (Recurrence::isRule(rule) && m_start.isValid()) {
            // The event stands on its next occurrence: a start that is none of the rule's days moves to the first.
            const auto first = RepeatWords::firstDay(rule, m_start, m_time);
            if (!first) {
                text +=
                    u'\n' +
                    tr("No day of this rule falls on or after %1.").arg(m_start.toString(QStringLiteral("dd.MM.yyyy")));
                usable = false;
            } else if (*first != m_start) {
                text += u'\n' +
                        tr("The event moves to its first day, %1.").arg(first->toString(QStringLiteral("dd.MM.yyyy")));
            }
        }
        if (!m_replaces.isEmpty())
            text += u'\n' + tr("OK replaces: %1").arg(m_replaces);
    }
    wordsLine->setText(text);
    wordsLine->setToolTip(text);
    // finish() reads this state again, so it also decides what the Return key may do.
    okButton->setEnabled(usable);
}

void RuleEditor::finish(bool ok)
{
    // Return comes here without going through the button, so a disabled OK must be tested for; the
    // panel then stays open.
    if (ok && !okButton->isEnabled())
        return;
    // choice() reads values and ticks, not visibility, so it gives the same result once the panel
    // is hidden.
    hide();
    if (ok)
        emit accepted(choice());
    else
        emit cancelled();
}

void RuleEditor::keyPressEvent(QKeyEvent* event)
{
    // Escape and Return answer the editor; they never reach the wizard, whose Escape would close it.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier && event->key() == Qt::Key_Escape) {
        guarded([this] { finish(false); });
        event->accept();
        return;
    }
    if (modifiers == Qt::NoModifier && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        guarded([this] { finish(true); });
        // Accepted even when finish() refused an unusable rule, so that Return does not travel on
        // to the parent.
        event->accept();
        return;
    }
    GradientPanel::keyPressEvent(event);
}

} // namespace kelvory
