#pragma once

#include <QTime>
#include <QWidget>

class QToolButton;

namespace kelvory {

/// A clock-face time picker: an analogue face with hour and minute hands and the time as "hh:mm" beneath.
/// A left click on the face sets the hour, a right click the minute, each emitting timeSet; the AM/PM switch
/// moves the time by twelve hours without it. Before its first setting it holds the time it was made at.
class ClockPicker : public QWidget
{
    Q_OBJECT

  public:
    explicit ClockPicker(QWidget* parent = nullptr);

    QTime time() const { return m_time; }
    /// Sets the time from code; emits nothing.
    void setTime(const QTime& time);
    QToolButton* meridiemButton() const { return m_meridiem; }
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

    QTime m_time;
    QToolButton* m_meridiem;
};

} // namespace kelvory
