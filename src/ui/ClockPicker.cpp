// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/ClockPicker.h"

#include "ui/Accessibility.h"

#include "events/TimeTexts.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <cmath>
#include <numbers>

namespace kelvory {

// An analogue dial that edits a time of day held to the minute in m_time, which the painting, the
// caption and the half-day switch read. Clicks on the face, keys and the switch each work out a
// new time and hand it to set(), which stores it through setTime() and then emits timeSet. Drawing
// and hit testing share one geometry: onDial() turns a fraction of a turn, clockwise from twelve,
// into a point, and turnAt() does the reverse. The constructor has to fill m_twelveHours and
// m_time before its closing showMeridiem(), which reads both.
ClockPicker::ClockPicker(const TimeFormats& formats, const Clock& clock, QWidget* parent)
    : QWidget(parent), m_formats(formats)
{
    m_twelveHours = TimeTexts::twelveHourClock(m_formats);
    const QTime now = clock.time();
    m_time = QTime(now.hour(), now.minute());
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Right clicks set the minute, so they must arrive as mouse presses and not open a menu here
    // or in a parent.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setToolTip(tr("Left click: hour, right click: minute"));
    m_meridiem = new QToolButton(this);
    m_meridiem->setObjectName(QStringLiteral("meridiem"));
    // A click on the switch leaves the keyboard focus where it is, so the arrow keys go on working
    // on the dial.
    m_meridiem->setFocusPolicy(Qt::NoFocus);
    m_meridiem->setCursor(Qt::ArrowCursor);
    m_meridiem->setStyleSheet(QStringLiteral(
        "QToolButton { color: black; border: 1px solid #7f9db9; border-radius: 3px; font-size: 9px; padding: 0px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #dce6f4); }"));
    // The switch sets the time as a click on the face does: what the face shows is what is saved.
    connect(m_meridiem, &QToolButton::clicked, this, [this] { set(m_time.addSecs(12 * 3600)); });
    // Checked in the afternoon: a screen reader tells the state, and the name says which half it is.
    m_meridiem->setCheckable(true);
    setAccessibleRole(this, QAccessible::Dial);
    setAccessibleDescription(tr("Arrow keys: a minute; Page Up and Page Down: an hour"));
    showMeridiem();
}

void ClockPicker::setTime(const QTime& time)
{
    const QTime before = m_time;
    m_time = QTime(time.hour(), time.minute());
    showMeridiem();
    update();
    if (m_time != before && QAccessible::isActive()) {
        // The value is in minutes since midnight: 13:05 is reported as 785. It is sent after
        // m_time is stored, and not when the minute stayed the same.
        QAccessibleValueChangeEvent event(this, m_time.hour() * 60 + m_time.minute());
        QAccessible::updateAccessibility(&event);
    }
}

// Emits even when the time is unchanged, as after a click on the current hour, and passes the
// stored time, whose seconds are cut off.
void ClockPicker::set(const QTime& time)
{
    setTime(time);
    emit timeSet(m_time);
}

void ClockPicker::showMeridiem()
{
    QString half;
    if (!m_twelveHours) {
        // The half of the day as the hours it holds: the format writes no morning or afternoon.
        half = m_time.hour() < 12 ? QStringLiteral("0\u201311") : QStringLiteral("12\u201323");
    } else {
        const QString am = m_formats.am.isEmpty() ? QStringLiteral("AM") : m_formats.am;
        const QString pm = m_formats.pm.isEmpty() ? QStringLiteral("PM") : m_formats.pm;
        half = m_time.hour() < 12 ? am : pm;
    }
    m_meridiem->setText(half);
    // A click has already toggled the checkable button; this ties the state back to the hour.
    // setChecked() does not emit clicked, so it cannot start another twelve-hour step.
    m_meridiem->setChecked(m_time.hour() >= 12);
    m_meridiem->setAccessibleName(tr("Morning or afternoon: %1").arg(half));
}

QString ClockPicker::caption() const
{
    return TimeTexts::minuteText(m_time, m_formats);
}

void ClockPicker::resizeEvent(QResizeEvent*)
{
    // At least 26 pixels, wider for long texts: an advance of 30 gives 38. The height of 16 is the
    // strip that face() leaves free at the bottom.
    const int wide = std::max(26, m_meridiem->fontMetrics().horizontalAdvance(m_meridiem->text()) + 8);
    m_meridiem->setGeometry(width() - wide, height() - 16, wide, 16);
}

// The largest square above the 16-pixel strip, with a pixel spare on each side. At 130 x 130 the
// side is min(130, 114) - 2 = 112, placed at x 9 and y 1.
QRectF ClockPicker::face() const
{
    const double side = std::min(width(), height() - 16) - 2.0;
    return QRectF((width() - side) / 2.0, 1.0, side, side);
}

QPointF ClockPicker::onDial(double turn, double radius) const
{
    const QPointF c = face().center();
    // Screen y grows downwards, hence the minus before the cosine: turn 0 points up and 0.25
    // points right.
    const double a = turn * 2 * std::numbers::pi;
    return c + QPointF(std::sin(a) * radius, -std::cos(a) * radius);
}

double ClockPicker::turnAt(const QPointF& point) const
{
    const QPointF d = point - face().center();
    // Taking x first and -y second measures clockwise from twelve. The left half comes out
    // negative and is moved up by one turn: nine o'clock gives -0.25, then 0.75.
    double a = std::atan2(d.x(), -d.y()) / (2 * std::numbers::pi);
    return a < 0 ? a + 1.0 : a;
}

QPoint ClockPicker::hourPoint(int hour) const
{
    // Hours 3 and 15 share a point. 0.3 of the width is 0.6 of the radius, well inside the circle
    // that mousePressEvent accepts.
    return onDial((hour % 12) / 12.0, face().width() * 0.3).toPoint();
}

QPoint ClockPicker::minutePoint(int minute) const
{
    return onDial(minute / 60.0, face().width() * 0.36).toPoint();
}

void ClockPicker::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF f = face();
    const double r = f.width() / 2.0;

    QRadialGradient shade(f.center() - QPointF(r * 0.3, r * 0.3), r * 1.4);
    shade.setColorAt(0, Qt::white);
    shade.setColorAt(1, QColor(206, 222, 240));
    p.setPen(QPen(hasFocus() ? QColor(0, 120, 215) : QColor(90, 110, 140), 1.5));
    p.setBrush(shade);
    p.drawEllipse(f.adjusted(1, 1, -1, -1));

    // Ticks: a strong one at each hour, a fine one at each minute.
    for (int m = 0; m < 60; ++m) {
        const bool hour = m % 5 == 0;
        p.setPen(QPen(QColor(60, 60, 60), hour ? 1.6 : 0.6));
        p.drawLine(onDial(m / 60.0, r - 3), onDial(m / 60.0, r - (hour ? 8 : 5)));
    }
    QFont numbers = font();
    // Scales with the face but stays readable: a radius of 56 gives 10 pixels, and small faces
    // stop at 8.
    numbers.setPixelSize(std::max(8, int(r / 5.5)));
    p.setFont(numbers);
    p.setPen(QColor(30, 30, 30));
    for (int h = 1; h <= 12; ++h) {
        const QPointF at = onDial(h / 12.0, r - 8 - numbers.pixelSize() * 0.8);
        p.drawText(QRectF(at.x() - 10, at.y() - 8, 20, 16), Qt::AlignCenter, QString::number(h));
    }

    // Hands.
    const double hourTurn = ((m_time.hour() % 12) + m_time.minute() / 60.0) / 12.0;
    // The minute hand moves in whole minutes, while the hour hand creeps between its marks: at
    // 15:30 they stand at 0.5 and 3.5 / 12 of a turn.
    const double minuteTurn = m_time.minute() / 60.0;
    p.setPen(QPen(QColor(20, 40, 80), std::max(2.5, r / 16), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(f.center(), onDial(hourTurn, r * 0.5));
    p.setPen(QPen(QColor(20, 40, 80), std::max(1.5, r / 28), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(f.center(), onDial(minuteTurn, r * 0.78));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(f.center(), 3, 3);

    // The time beneath the face, as the clock writes it.
    QFont digits = font();
    digits.setPixelSize(12);
    digits.setBold(true);
    p.setFont(digits);
    p.setPen(QColor(20, 40, 80));
    const int room = width() - m_meridiem->width() - 2;
    p.drawText(QRectF(0, height() - 16, room, 16), Qt::AlignCenter, caption());
}

void ClockPicker::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    const QPointF d = at - face().center();
    // Presses in the corners or on the caption strip are outside the circle and set nothing.
    if (std::hypot(d.x(), d.y()) > face().width() / 2.0) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // Both branches round to the nearest mark, and the remainder folds the top back to zero: a
    // turn of 0.97 rounds to hour 12 and becomes 0. At 15:20 a left click on the 5 gives 17:20. A
    // right click near twelve sets minute 0 without moving the hour.
    const double turn = turnAt(at);
    if (event->button() == Qt::LeftButton) {
        // The hour of the dial, in the half of the day the clock is in.
        const int dial = int(std::lround(turn * 12)) % 12;
        set(QTime(dial + (m_time.hour() >= 12 ? 12 : 0), m_time.minute()));
    } else if (event->button() == Qt::RightButton) {
        set(QTime(m_time.hour(), int(std::lround(turn * 60)) % 60));
    }
    event->accept();
}

// addSecs() wraps at midnight, so Up at 23:59 gives 00:00. Unlike a right click, a minute step
// carries into the hour: 10:59 becomes 11:00.
void ClockPicker::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        set(m_time.addSecs(60));
        break;
    case Qt::Key_Down:
    case Qt::Key_Left:
        set(m_time.addSecs(-60));
        break;
    case Qt::Key_PageUp:
        set(m_time.addSecs(3600));
        break;
    case Qt::Key_PageDown:
        set(m_time.addSecs(-3600));
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace kelvory
