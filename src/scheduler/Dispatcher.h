#pragma once

#include "platform/RegionalFormats.h"
#include "scheduler/AlertEvent.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <deque>
#include <functional>

class QTimer;

namespace kelvory {

class Cursor;

/// What a due row sets off, as the controller performs it; logic tests pass fakes.
class DispatchActions
{
public:
    virtual ~DispatchActions() = default;
    /// The due row's alert message; the event's other texts go with it, for a snooze.
    virtual void AddAlertMessage(const AlertEvent& event) = 0;
    virtual void ShowAlert() = 0;
    virtual void RunProgram(const QString& commandLine) = 0;
    virtual void OpenWebsite(const QString& path) = 0;
    virtual bool KillProgram(const QString& name) = 0;
    virtual void DownloadFile(const QString& address) = 0;
    /// Plays the given file; the dispatcher has already chosen the row's sound or the default.
    virtual void PlayAlarmSound(const QString& fileName) = 0;
    /// Execute of the power-off component.
    virtual bool Shutdown() = 0;
    /// Execute of the restart component.
    virtual bool Restart() = 0;
};

/// One minute to dispatch: the date text and the minute text it is filtered on.
struct DueMinute
{
    QString date;
    QString minute;
    QDateTime at; ///< the minute's start, when known: a minute left waiting too long is not fired late
    bool operator==(const DueMinute&) const = default;
};

/// The due-event dispatch. Each change of the minute text queues its minute and arms the timer; a run handles
/// the queued minutes in order, each on a fresh snapshot of the table, one run at a time.
class Dispatcher : public QObject
{
    Q_OBJECT

public:
    /// Minutes skipped by the clock are dispatched late when the gap is at most this long.
    static constexpr int kGraceMinutes = 10;

    Dispatcher(Cursor& listCursor, Cursor& controllerCursor, DispatchActions& actions, QTimer& timer,
               QString defaultSoundFile, QObject* parent = nullptr);

    void setFormats(const TimeFormats& formats) { m_formats = formats; }
    /// The clock a run compares queued minutes with.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

    /// The minute text changed between two clock ticks. Queues the skipped minutes within the grace, then the
    /// new minute, and arms the timer (an armed timer keeps its interval). A longer gap queues only the new
    /// minute and emits longGap().
    void minuteChanged(const QDateTime& previousTick, const QDateTime& thisTick, const QString& dateText,
                       const QString& minuteText);

    /// The timer fired: one run. A closed controller cursor fails before the timer is disarmed, so the run is
    /// tried again a second later.
    void run();

    bool running() const { return m_running; }
    const std::deque<DueMinute>& queued() const { return m_queue; }

    /// The filter text of a minute.
    static QString dueFilter(const DueMinute& minute);

signals:
    /// The clock skipped more than the grace: what passed unseen is for the missed-events check.
    void longGap();

private:
    void runMinute(const DueMinute& minute);
    void arm();

    Cursor& m_list;
    Cursor& m_controller;
    DispatchActions& m_actions;
    QTimer& m_timer;
    QString m_defaultSound;
    std::function<QDateTime()> m_now = [] { return QDateTime::currentDateTime(); };
    bool m_closedByRun = false;
    TimeFormats m_formats;
    std::deque<DueMinute> m_queue;
    bool m_running = false;
};

} // namespace kelvory
