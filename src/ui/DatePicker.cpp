// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/DatePicker.h"

#include "core/Exceptions.h"
#include "events/TimeTexts.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelvory {

namespace {

// A date field with a drop-down month calendar, where the day is kept only as the text of the
// edit. showPopup() reads a day out of that text to open the calendar on it, and pick() writes the
// chosen day back in the same formats. Typing and picking both reach the owner through textEdited,
// while setText() called from code does not emit it. buildPopup() makes the popup, the month bar
// and the calendar together, so whatever needs them calls it first or checks m_popup.
const QColor kTeal(0, 128, 128);
// Dark enough to read on white and on the light header (above 4.5:1).
const QColor kGrey(105, 105, 105);
const QColor kHeaderGround(238, 242, 250);

QIcon arrowIcon()
{
    QPixmap pixmap(9, 5);
    // A new pixmap has undefined contents, so it is cleared before the triangle is drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(9, 0), QPointF(4.5, 5)}));
    return QIcon(pixmap);
}

// The locale whose names the C library's LC_TIME gives, so the day headers match the system's short names.
QLocale timeLocale()
{
    // The first variable that is set and not empty wins, in the C library's order of precedence.
    // The encoding is cut off at the dot: "de_DE.UTF-8" becomes "de_DE".
    for (const char* name : {"LC_ALL", "LC_TIME", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty())
            return QLocale(QString::fromLatin1(value.split('.').first()));
    }
    return QLocale::c();
}

} // namespace

DatePicker::DatePicker(const TimeFormats& formats, const Clock& clock, QWidget* parent)
    : QWidget(parent), m_formats(formats), m_clock(clock)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_edit = new QLineEdit(this);
    // The filter sees key presses before the edit does; eventFilter() relies on this for Escape
    // and the drop-down keys.
    m_edit->installEventFilter(this);
    row->addWidget(m_edit);
    m_button = new QToolButton(this);
    m_button->setIcon(arrowIcon());
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setFixedWidth(17);
    m_button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    row->addWidget(m_button);
    // Focus given to the picker lands in the edit, so callers can treat the picker as a single
    // field.
    setFocusProxy(m_edit);

    connect(m_button, &QToolButton::clicked, this,
            [this] { m_popup && m_popup->isVisible() ? hidePopup() : showPopup(); });
    // QLineEdit emits this for the user's editing only, not for its setText(), which is why pick()
    // emits the signal itself.
    connect(m_edit, &QLineEdit::textEdited, this, &DatePicker::textEdited);
}

// Builds the popup on demand, so a caller gets a calendar even before the first opening. The cast
// is needed because building fills members from a const getter.
QCalendarWidget* DatePicker::calendar() const
{
    const_cast<DatePicker*>(this)->buildPopup();
    return m_calendar;
}

QWidget* DatePicker::popup() const
{
    const_cast<DatePicker*>(this)->buildPopup();
    return m_popup;
}

void DatePicker::buildPopup()
{
    // Made at the first use: the wizard exists from start-up, and a month calendar is much of its cost.
    if (m_popup)
        return;
    // A popup window is not clipped to the picker's area and closes on a click outside it. The
    // picker stays its parent and so deletes it.
    m_popup = new QWidget(this, Qt::Popup);
    m_popup->setObjectName(QStringLiteral("calendarPopup"));
    m_popup->setStyleSheet(QStringLiteral("#calendarPopup { background: white; border: 1px solid #7f9db9; }"));
    auto* column = new QVBoxLayout(m_popup);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);

    // Our own month bar: the short month name and the year between two arrows.
    auto* bar = new QWidget(m_popup);
    bar->setObjectName(QStringLiteral("monthBar"));
    bar->setStyleSheet(QStringLiteral("#monthBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                      " stop:0 #ffffff, stop:1 #c9d8ef); }"
                                      "#monthBar QLabel { color: black; }"
                                      "QToolButton { color: black; border: none; font-weight: bold; }"));
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(2, 2, 2, 2);
    auto* previous = new QToolButton(bar);
    previous->setObjectName(QStringLiteral("previousMonth"));
    previous->setArrowType(Qt::LeftArrow);
    // Neither arrow takes the focus, so the keyboard stays with the calendar while the user pages
    // through months.
    previous->setFocusPolicy(Qt::NoFocus);
    auto* next = new QToolButton(bar);
    next->setObjectName(QStringLiteral("nextMonth"));
    next->setArrowType(Qt::RightArrow);
    next->setFocusPolicy(Qt::NoFocus);
    previous->setAccessibleName(tr("Previous month"));
    next->setAccessibleName(tr("Next month"));
    m_month = new QLabel(bar);
    m_month->setAlignment(Qt::AlignCenter);
    QFont bold = m_month->font();
    bold.setBold(true);
    m_month->setFont(bold);
    barRow->addWidget(previous);
    barRow->addWidget(m_month, 1);
    barRow->addWidget(next);
    column->addWidget(bar);

    m_calendar = new QCalendarWidget(m_popup);
    // This locale supplies the weekday names; the month name in the bar comes from m_formats, in
    // showMonth().
    m_calendar->setLocale(timeLocale());
    m_calendar->setFirstDayOfWeek(Qt::Sunday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    m_calendar->setNavigationBarVisible(false);
    m_calendar->setGridVisible(false);
    QTextCharFormat weekend;
    weekend.setForeground(kGrey);
    m_calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    m_calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
    QTextCharFormat header;
    header.setForeground(QColor(0, 0, 0));
    header.setBackground(kHeaderGround);
    header.setFontWeight(QFont::Bold);
    m_calendar->setHeaderTextFormat(header);
    // The selected day: teal with white figures.
    QPalette palette = m_calendar->palette();
    palette.setColor(QPalette::Highlight, kTeal);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // The calendar is white with dark figures under any desktop palette.
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Window, Qt::white);
    // The weekday names stand on the alternate ground, which a dark desktop palette makes dark.
    palette.setColor(QPalette::AlternateBase, kHeaderGround);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    m_calendar->setPalette(palette);
    // The days are drawn by a table inside the calendar, which is given the palette directly. It
    // is looked up by type, so the code allows for finding none.
    if (auto* view = m_calendar->findChild<QTableView*>())
        view->setPalette(palette);
    column->addWidget(m_calendar);

    connect(previous, &QToolButton::clicked, this, [this] { m_calendar->showPreviousMonth(); });
    connect(next, &QToolButton::clicked, this, [this] { m_calendar->showNextMonth(); });
    // Follows each change of page, whether from the arrows, the keyboard or showPopup(), so the
    // label needs no other update.
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, [this] { showMonth(); });
    connect(m_calendar, &QCalendarWidget::clicked, this, &DatePicker::pick);
    // Return on a day ends the choice just as a click does.
    connect(m_calendar, &QCalendarWidget::activated, this, &DatePicker::pick);
    showMonth();
}

QString DatePicker::text() const
{
    return m_edit->text();
}

void DatePicker::setText(const QString& text)
{
    // Setting an equal text would still move the cursor and drop the selection and undo history,
    // so it is skipped.
    if (m_edit->text() != text)
        m_edit->setText(text);
}

void DatePicker::setPlaceholderText(const QString& text)
{
    m_edit->setPlaceholderText(text);
}

void DatePicker::showMonth()
{
    const int month = m_calendar->monthShown();
    // Months count from 1 and the list from 0: March reads entry 2. If the list is too short, the
    // C locale's English short name is used.
    const QString name = m_formats.monthAbbrevs.value(month - 1, QLocale::c().monthName(month, QLocale::ShortFormat));
    m_month->setText(name + QLatin1Char(' ') + QString::number(m_calendar->yearShown()));
}

void DatePicker::showPopup()
{
    buildPopup();
    // The calendar opens on the field's day, or on today when the text is no day.
    const QDate today = m_clock.today();
    QDate day = today;
    try {
        // An empty text, or one that readDate() rejects with EConvertError, leaves day at today,
        // so the popup opens either way.
        if (!m_edit->text().isEmpty())
            day = TimeTexts::readDate(m_edit->text(), m_formats, today);
    } catch (const EConvertError&) {
    }
    m_calendar->setSelectedDate(day);
    // Set explicitly because the user may have paged away last time: selecting the day that is
    // already selected need not bring its month back.
    m_calendar->setCurrentPage(day.year(), day.month());
    // No mark for today beyond what any other day has.
    m_calendar->setDateTextFormat(QDate(), QTextCharFormat());
    // The popup needs its final size before it is placed, since the checks below use its width and
    // height.
    m_popup->adjustSize();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        // Opens above the field when there is no room below. With the field's top at 1000, a
        // height of 22, a popup of 200 and the area ending at 1079, 1222 is too low and the popup
        // goes to 800.
        if (at.y() + m_popup->height() > area.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - m_popup->height());
        // Keeps the popup within the screen's width. The inner max keeps the upper bound from
        // falling below the lower one, which std::clamp requires; a popup wider than the screen
        // starts at its left edge.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - m_popup->width())));
    }
    m_popup->move(at);
    m_popup->show();
    // Lets the arrow keys move through the days at once; pick() returns the focus to the edit.
    m_calendar->setFocus();
}

void DatePicker::hidePopup()
{
    if (m_popup)
        m_popup->hide();
}

// The text is in place and the popup hidden before the signal goes out, so a receiver that reads
// text() gets the new day. Picking the day already in the field emits too.
void DatePicker::pick(const QDate& day)
{
    hidePopup();
    const QString text = TimeTexts::dateText(day, m_formats);
    setText(text);
    m_edit->setFocus();
    emit textEdited(text);
}

void DatePicker::setFieldName(const QString& name)
{
    // The name goes on the edit as well because that is where the focus lands. The button keeps a
    // name for its action and takes the field's name as its description, which tells several
    // pickers apart.
    setAccessibleName(name);
    m_edit->setAccessibleName(name);
    m_button->setAccessibleName(tr("Open the calendar"));
    m_button->setAccessibleDescription(name);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true stops the key here, so neither the edit nor a surrounding dialog handles
        // Escape; the owner decides what to do on escapePressed.
        if (key->key() == Qt::Key_Escape) {
            emit escapePressed();
            return true;
        }
        // Alt+Down or F4 drops the calendar down, as combo boxes do.
        if ((key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier)) || key->key() == Qt::Key_F4) {
            showPopup();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kelvory
