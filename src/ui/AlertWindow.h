// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "events/AlertEvent.h"
#include "scheduler/AlertSurfaces.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QLabel;
class QMenu;

namespace kelvory {

/// The desktop alert: a frameless popup above other windows that never takes the keyboard focus. It holds a list
/// of messages for the object's whole life and shows one of them at a time.
class AlertWindow : public QWidget, public AlertList
{
    Q_OBJECT

  public:
    enum class State
    {
        Hidden,
        FadingIn,
        Shown,
        FadingOut
    };
    Q_ENUM(State)

    static constexpr int kWidth = 300;
    static constexpr int kHeight = 100;
    static constexpr int kCaptionHeight = 18;
    static constexpr int kDefaultDisplayTime = 60000;
    static constexpr int kDefaultFadeInterval = 5;
    /// Resting opacity in 1/255 units, reached and left in steps of kOpacityStep.
    static constexpr int kOpacityLevel = 180;
    static constexpr int kOpacityStep = 2;

    explicit AlertWindow(QWidget* parent = nullptr);
    ~AlertWindow() override;

    /// Appends "Subject: <subject> Event: <kind> Time: <time>,<date>"; an alert on screen takes it in at once.
    void AddAlertMessage(const QString& subject, const QString& kind, const QString& time, const QString& date);
    /// Appends a text of its own (why an action failed), shown as it is.
    void AddAlertNote(const QString& text) override;
    /// Notes are no due events (why an action failed, occurrences missed while the program was not running):
    /// nothing to snooze.
    /// The same message, keeping the event's other texts for a snooze.
    void AddAlertMessage(const AlertEvent& event) override;
    /// Opens the alert on its first message, or, when it is already on screen, goes back to the first message
    /// and restarts the display time. Does nothing while the list is empty.
    void ShowAlert() override;
    void withdraw(const AlertEvent& event) override;

    /// The alert list, oldest first.
    QStringList messages() const;
    /// The events of the alert list, beside messages(); a notice's has no subject or kind.
    QList<AlertEvent> events() const;
    /// Index of the message on screen, -1 when none is.
    int shownIndex() const { return m_shown; }
    bool isOnScreen() const { return m_state != State::Hidden; }
    State state() const { return m_state; }
    /// The opacity the window rests at: full while the pointer is over it, 180/255 otherwise.
    qreal targetOpacity() const;
    /// Where the user last dropped the alert, if ever.
    std::optional<QPoint> droppedPosition() const { return m_dropped; }

    int displayTime() const { return m_displayTime; }
    void setDisplayTime(int ms);
    int fadeInterval() const { return m_fadeTimer.interval(); }
    void setFadeInterval(int ms);

    /// Puts the shown message's event off: snoozeRequested, and the message leaves the list.
    void snoozeShown(int minutes);
    QMenu* snoozeMenu() const { return m_snoozeMenu; }

  signals:
    /// The user put an event off by that many minutes.
    void snoozeRequested(const kelvory::AlertEvent& event, int minutes);
    /// The user deleted an event's message.
    void eventDeleted(const kelvory::AlertEvent& event);
    /// The user acted on the alert: one of its buttons, or a key while it had the keyboard.
    void answered();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showPrevious();
    void showNext();
    void deleteShown();
    void removeShown();
    void hideNow();
    void resetToHidden();
    void fadeStep();
    void displayTimeOut();
    void startDisplayTime();
    void applyLevel(int level);
    void updateView();
    QPoint openingPosition() const;

    /// One message of the list. The list is the alarm history of the whole run, so each entry keeps its texts
    /// packed in one UTF-8 buffer; the message text is composed when it is shown.
    struct Entry
    {
        QByteArray packed; ///< a notice's text, or the event's texts
        bool notice = false;
    };
    static Entry pack(const AlertEvent& event);
    static AlertEvent unpack(const Entry& entry);
    static QString messageOf(const Entry& entry);

    QList<Entry> m_entries;
    int m_shown = -1;
    State m_state = State::Hidden;
    int m_level = 0;
    bool m_hovered = false;
    int m_displayTime = kDefaultDisplayTime;
    QTimer m_fadeTimer{this};
    QTimer m_displayTimer{this};

    std::optional<QPoint> m_dragOffset;
    bool m_dragMoved = false;
    std::optional<QPoint> m_dropped;

    QLabel* m_positionLabel;
    QLabel* m_messageLabel;
    QAbstractButton* m_previousButton;
    QAbstractButton* m_nextButton;
    QAbstractButton* m_deleteButton;
    QAbstractButton* m_snoozeButton;
    QMenu* m_snoozeMenu;
    QAbstractButton* m_closeButton;
};

} // namespace kelvory
