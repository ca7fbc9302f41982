// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "core/Clock.h"
#include "events/AdvanceWarnings.h"
#include "events/AlertEvent.h"
#include "events/EventKinds.h"
#include "platform/RegionalFormats.h"
#include "store/Connection.h"
#include "store/Filter.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <QSet>

#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

class QTimer;

namespace kelvory {

class Cursor;
class StoreRefresh;

/// What a due row sets off, as the controller performs it; logic tests pass fakes. An action that can fail
/// returns the reason, or an empty text when it went well.
class DispatchActions
{
  public:
    virtual ~DispatchActions() = default;
    /// The due row's alert message; the event's other texts go with it, for a snooze.
    virtual void AddAlertMessage(const AlertEvent& event) = 0;
    /// Adds a text of its own to the alert list: why a due event's action failed.
    virtual void AddAlertNote(const QString& text) = 0;
    virtual void ShowAlert() = 0;
    virtual QString RunProgram(const QString& commandLine) = 0;
    /// Hands the path or address to the desktop's opener; an opener that cannot open it is told later, by the
    /// actions themselves, as the alert of that subject's event.
    virtual void OpenWebsite(const QString& path, const QString& subject) = 0;
    virtual bool KillProgram(const QString& name) = 0;
    /// Starts the download and returns at once; the download reports its own end in its window.
    virtual void DownloadFile(const QString& address) = 0;
    /// Plays the given file for the event of that subject; the dispatcher has already chosen the row's sound or
    /// the default. Returns why the file cannot be played, or an empty text when it plays.
    virtual QString PlayAlarmSound(const QString& fileName, const QString& subject) = 0;
    /// Execute of the power-off component.
    virtual QString Shutdown() = 0;
    /// Execute of the restart component.
    virtual QString Restart() = 0;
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

    /// clock: what a run compares queued minutes with.
    Dispatcher(StoreRefresh& refresh, DispatchActions& actions, QTimer& timer, QString defaultSoundFile,
               const Clock& clock, QObject* parent = nullptr);

    void setFormats(const TimeFormats& formats) { m_formats = formats; }
    /// Whether this computer lets the row perform its action (a calendar never chooses one); unset: every row may.
    void setActionCheck(std::function<bool(qint64 rowid, const RowTexts& texts)> check)
    {
        m_actionAllowed = std::move(check);
    }

    /// The minute text changed between two clock ticks. Queues the skipped minutes within the grace, then the
    /// new minute, and arms the timer (an armed timer keeps its interval). A longer gap queues only the new
    /// minute and emits longGap().
    void minuteChanged(const QDateTime& previousTick, const QDateTime& thisTick, const QString& dateText,
                       const QString& minuteText);

    /// The timer fired: one run. Cursors that a failed reopen left closed are opened again first; while the
    /// file stays unreadable (another process holds it locked) the run is tried again each second, its minutes
    /// kept, and the outage logged once.
    void run();

    /// A clock tick within the minute of the last run: when anybody wrote the file since that run read it, the
    /// minute runs again, so a row written into its own minute still fires in it. Rows handled already are
    /// gone or remembered, and are not fired again.
    void recheck(const QString& dateText, const QString& minuteText);

    /// Warns once, at start-up, when fired events cannot be deleted from the file.
    void checkWritable();

    bool running() const { return m_running; }
    /// A reopen failed and is retried each second.
    bool storeOut() const { return m_storeOut; }
    const std::deque<DueMinute>& queued() const { return m_queue; }
    /// Rows whose action was performed but which could not be deleted: never handled again in this run of the
    /// program.
    int undeletedCount() const { return int(m_handled.size()); }

    /// The conditions of a minute: its date text and its minute text.
    static Filter dueFilter(const DueMinute& minute);

  signals:
    /// The clock skipped more than the grace: what passed unseen is for the missed-events check.
    void longGap();

  private:
    /// Queues a minute, before it the same minute in the texts of earlier versions where those differ.
    void queueMinute(const DueMinute& due, const QDate& day, const QTime& time);

    enum class Trouble
    {
        Read,
        Write,
    };

    /// False when the store failed; the minute is queued again for the retry.
    bool runMinute(const DueMinute& minute);
    bool reopenStore();
    /// A due row as the run found it, and what firing it does.
    struct DueRow
    {
        qint64 rowid = 0;
        RowTexts row{};
        QString key;
        bool owed = false; ///< fired before; only its deletion is owed
        const EventKindInfo* kind = nullptr;
        KindAction action = KindAction::None;
        bool held = false; ///< its action is not allowed here: it only alerts, and the alert says why
    };
    /// The rows a group of deletions takes at most, so a large minute's alerts keep coming while it runs.
    static constexpr size_t kGroupLimit = 256;

    /// The next due rows not passed over, in order: one row with an action, or up to limit rows without one.
    std::vector<DueRow> nextDueRows(const QSet<qint64>& passed, size_t limit);
    /// The row's alert, and the note when its action is held.
    void alertOf(const DueRow& due);
    /// Alert, action, sound, then its deletion.
    void fireActing(const DueRow& due, QSet<qint64>& passed);
    /// The rows' deletions made durable by one commit, then each row's alert and sound in order.
    void fireGroup(const std::vector<DueRow>& rows, QSet<qint64>& passed);
    /// Each row's failure of the group's deletion, or none where the row is gone or moved on.
    std::vector<std::exception_ptr> retireGroup(const std::vector<DueRow>& rows);
    /// Deletes the row, or moves a repeating one to its next occurrence; throws when that fails.
    void retireRow(qint64 rowid, const RowTexts& row);
    /// Says a failed deletion (once a row); true when the row is gone or moved on.
    bool deletionDone(qint64 rowid, const RowTexts& row, const std::exception_ptr& failure);
    bool deleteRow(qint64 rowid, const RowTexts& row);
    /// Plays a due row's sound; one that cannot be played gives way to the default sound, and the alert says so.
    void playSound(const QString& subject, const QString& file);
    /// Gives the warnings due now (ADVANCE): the alert and the sound, never the action; each once.
    void giveWarnings();
    void troubleStarts(Trouble kind, const QString& context);
    void troubleEnds(Trouble kind);
    void noteStamp();
    void arm();

    StoreRefresh& m_refresh;
    Cursor& m_list;
    Cursor& m_controller;
    DispatchActions& m_actions;
    QTimer& m_timer;
    QString m_defaultSound;
    std::function<bool(qint64, const RowTexts&)> m_actionAllowed;
    QSet<QString> m_toldNotAllowed; ///< the events whose held action the alert told of already
    const Clock& m_clock;
    TimeFormats m_formats;
    std::deque<DueMinute> m_queue;
    bool m_running = false;
    bool m_storeOut = false;
    bool m_readLogged = false;
    bool m_writeLogged = false;
    /// Identities (row id and texts) of rows whose action was performed and whose deletion failed.
    QSet<QString> m_handled;
    /// The rows of m_handled whose staying in the file the alert told.
    QSet<QString> m_toldUndeleted;
    /// The start told that no fired row can be removed: the rows that stay are not told one by one.
    bool m_toldUnwritable = false;
    /// The minute of the last run and the file's change stamp when that run last read it.
    std::optional<DueMinute> m_lastRun;
    std::optional<Connection::ChangeStamp> m_lastStamp;
    /// The warnings given, in this run of the program and the ones before.
    std::optional<AdvanceWarnings::Ledger> m_warned;
    bool m_ledgerLogged = false;
};

} // namespace kelvory
