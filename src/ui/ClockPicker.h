// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "core/Clock.h"
#include "platform/RegionalFormats.h"

#include <QTime>
#include <QWidget>

class QToolButton;

namespace kelvory {

/// A clock-face time picker: an analogue face with hour and minute hands and the time beneath as the minute
/// text of the user's formats. A left click on the face sets the hour, a right click the minute, and the switch
/// beside the caption moves the time by twelve hours, each emitting timeSet: AM/PM on a 12-hour clock, the
/// hours 0-11 and 12-23 on a 24-hour one, whose face alone reaches no afternoon with the mouse. Before its first
/// setting it holds the time it was made at.
class ClockPicker : public QWidget
{
    Q_OBJECT

  public:
    /// Holds clock's time until set.
    ClockPicker(const TimeFormats& formats, const Clock& clock, QWidget* parent = nullptr);

    QTime time() const { return m_time; }
    /// Sets the time from code; emits nothing.
    void setTime(const QTime& time);
    /// Sets the time as a click would (a screen reader setting the dial's value); emits timeSet.
    void setTimeByUser(const QTime& time) { set(time); }
    QToolButton* meridiemButton() const { return m_meridiem; }
    /// The caption beneath the face: the minute text of the time.
    QString caption() const;
    /// Where on the face a click picks that hour (0-23 counts by its place on the dial) or minute.
    QPoint hourPoint(int hour) const;
    QPoint minutePoint(int minute) const;

    QSize sizeHint() const override { return {130, 130}; }

  signals:
    /// An hour or minute set by a click (or the keyboard).
    void timeSet(const QTime& time);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QRectF face() const;
    QPointF onDial(double turn, double radius) const;
    double turnAt(const QPointF& point) const;
    void showMeridiem();
    void set(const QTime& time);

    TimeFormats m_formats;
    bool m_twelveHours = false;
    QTime m_time;
    QToolButton* m_meridiem;
};

} // namespace kelvory
