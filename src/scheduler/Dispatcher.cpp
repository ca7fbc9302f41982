// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "scheduler/Dispatcher.h"

#include "core/Exceptions.h"
#include "core/Guard.h"
#include "core/Quitting.h"
#include "core/Trace.h"
#include "core/Warnings.h"
#include "events/DueTexts.h"
#include "events/EventKinds.h"
#include "events/Recurrence.h"
#include "events/Repeats.h"
#include "events/TimeTexts.h"
#include "store/Cursor.h"
#include "store/EventRecord.h"
#include "store/EventWrites.h"
#include "store/StoreOps.h"
#include "store/StoreRefresh.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace kelvory {

namespace {

QDateTime minuteOf(const QDateTime& t)
{
    const QTime time = t.time();
    return QDateTime(t.date(), QTime(time.hour(), time.minute()), t.timeSpec());
}

// The wall-clock reading of a moment, in a zone without clock changes.
QDateTime wallClockOf(const QDateTime& t)
{
    return QDateTime(t.date(), t.time(), Qt::UTC);
}

// Where a once-row is deleted, a repeating row moves to its next occurrence after the current minute, by the
// same guarded write as every Post: a row another program changed meanwhile is left as that program wrote it.
void retire(Cursor& cursor, const RowTexts& row, const QDateTime& now, const TimeFormats& formats)
{
    const QString& repeat = row[int(Column::REPEAT)];
    const auto next =
        Recurrence::afterFiring(repeat, row[int(Column::COMPLETIONDATE)], row[int(Column::TIME)], now, formats);
    if (next)
        moveToOccurrence(cursor, row, *next);
    else
        cursor.Delete();
}

} // namespace

Dispatcher::Dispatcher(StoreRefresh& refresh, DispatchActions& actions, QTimer& timer, QString defaultSoundFile,
                       const Clock& clock, QObject* parent)
    : QObject(parent), m_refresh(refresh), m_list(refresh.listCursor()), m_controller(refresh.controllerCursor()),
      m_actions(actions), m_timer(timer), m_defaultSound(std::move(defaultSoundFile)), m_clock(clock)
{
}

Filter Dispatcher::dueFilter(const DueMinute& minute)
{
    return {{{int(Column::COMPLETIONDATE), minute.date.toUtf8()}, {int(Column::TIME), minute.minute.toUtf8()}}};
}

void Dispatcher::arm()
{
    if (!m_timer.isActive())
        m_timer.start();
}

void Dispatcher::minuteChanged(const QDateTime& previousTick, const QDateTime& thisTick, const QString& dateText,
                               const QString& minuteText)
{
    if (previousTick.isValid() && thisTick.isValid()) {
        const QDateTime from = minuteOf(previousTick);
        const QDateTime to = minuteOf(thisTick);
        const qint64 gap = from.secsTo(to) / 60;
        if (gap > kGraceMinutes) {
            trace("clock-gap");
            emit longGap();
        } else {
            // A busy thread or a short suspend skipped these minutes: they fire late, in order, each with its
            // own texts. A clock set back adds nothing; rows that fired are gone anyway. The minutes of a
            // spring gap, which the clock never shows, fire with the first minute after the gap.
            const QDateTime wallFrom = wallClockOf(from);
            const qint64 wallGap = wallFrom.secsTo(wallClockOf(to)) / 60;
            const bool springGap = wallGap > gap;
            for (qint64 m = 1; m < (springGap ? wallGap : gap); ++m) {
                QDateTime skipped = from.addSecs(60 * m);
                QDate day = skipped.date();
                QTime time = skipped.time();
                if (springGap) {
                    const QDateTime wall = wallFrom.addSecs(60 * m);
                    day = wall.date();
                    time = wall.time();
                    skipped = QDateTime(day, time, from.timeSpec());
                    if (!skipped.isValid() || skipped > to)
                        skipped = to;
                }
                const DueMinute due{TimeTexts::dateText(day, m_formats), TimeTexts::minuteText(time, m_formats),
                                    skipped};
                if (due.minute != minuteText || due.date != dateText)
                    queueMinute(due, day, time);
            }
        }
    }
    const DueMinute current{dateText, minuteText, thisTick.isValid() ? minuteOf(thisTick) : QDateTime()};
    if (thisTick.isValid())
        queueMinute(current, thisTick.date(), thisTick.time());
    else
        m_queue.push_back(current);
    arm();
}

void Dispatcher::queueMinute(const DueMinute& due, const QDate& day, const QTime& time)
{
    // Rows written by earlier versions keep those versions' texts where they differ from the C library's (era
    // years, native digits): the minute also runs with them, in every mix, since a series moved on by this
    // version has a new date beside its old time. The clock's own texts run last, so a recheck finds them.
    const QStringList dates = DueTexts::earlierDates(day, m_formats) + QStringList{due.date};
    const QStringList minutes = DueTexts::earlierMinutes(day, time, m_formats) + QStringList{due.minute};
    std::vector<std::pair<QString, QString>> texts;
    for (const QString& date : dates) {
        for (const QString& minute : minutes) {
            const std::pair<QString, QString> pair{date, minute};
            if (pair != std::pair{due.date, due.minute} && std::find(texts.begin(), texts.end(), pair) == texts.end())
                texts.push_back(pair);
        }
    }
    for (const auto& [date, minute] : texts)
        m_queue.push_back({date, minute, due.at});
    m_queue.push_back(due);
}

void Dispatcher::run()
{
    if (m_running) {
        // An arming during a run: the queued minute runs when this run's rows are done.
        m_timer.stop();
        return;
    }
    m_timer.stop();
    if (!reopenStore()) {
        arm(); // the queued minutes wait for the file; the grace below still applies to them
        return;
    }
    m_running = true;
    // Writers' reopenings wait for the run: it reopens the cursors itself after each due row.
    const StoreRefresh::Hold held = m_refresh.hold();
    const auto done = qScopeGuard([this] {
        m_running = false;
        if (!m_queue.empty() || m_storeOut)
            arm();
    });
    bool gap = false;
    while (!m_queue.empty()) {
        const DueMinute minute = m_queue.front();
        m_queue.pop_front();
        // A minute that waited longer than the grace (the file was locked, the thread was busy) is not fired
        // late; the missed-events check tells of it instead.
        const QDateTime now = m_clock.now();
        if (minute.at.isValid() && minute.at.secsTo(now) > 60 * kGraceMinutes) {
            trace("minute-past-grace");
            gap = true;
            continue;
        }
        if (!runMinute(minute))
            break;
    }
    // After the minute's rows: a series that moved on may have its next warning due now.
    if (!m_storeOut)
        giveWarnings();
    if (gap)
        emit longGap();
}

void Dispatcher::giveWarnings()
{
    const QDateTime now = m_clock.now();
    std::vector<AdvanceWarnings::Due> due;
    try {
        due = AdvanceWarnings::due(m_controller.connection().snapshot(), now, m_formats);
    } catch (...) {
        troubleStarts(Trouble::Read, QStringLiteral("alarms resume when the event file can be read again"));
        return;
    }
    if (due.empty())
        return;
    if (!m_warned) {
        m_warned.emplace(AdvanceWarnings::Ledger::pathFor(m_controller.connection().path()));
        m_warned->load();
    }
    bool shown = false;
    for (const AdvanceWarnings::Due& warning : due) {
        if (m_warned->given(warning.key))
            continue;
        // Recorded before it is shown: a warning is never given twice, also not after a restart.
        const QString problem = m_warned->record(warning.key, warning.eventAt, now);
        if (!problem.isEmpty() && !m_ledgerLogged) {
            m_ledgerLogged = true;
            warn(QStringLiteral("the warnings given cannot be kept in %1 (%2); a restart may give one again")
                     .arg(AdvanceWarnings::Ledger::pathFor(m_controller.connection().path()), problem));
        }
        trace("warning-given", warning.rowid);
        m_actions.AddAlertNote(warning.text);
        playSound(warning.text, warning.sound.isEmpty() ? m_defaultSound : warning.sound);
        shown = true;
    }
    if (shown)
        m_actions.ShowAlert();
}

void Dispatcher::recheck(const QString& dateText, const QString& minuteText)
{
    if (m_running || m_storeOut || m_timer.isActive() || !m_queue.empty() || !m_lastRun || !m_lastStamp)
        return;
    if (m_lastRun->date != dateText || m_lastRun->minute != minuteText)
        return;
    const auto stamp = m_controller.connection().changeStamp();
    if (!stamp || *stamp == *m_lastStamp)
        return;
    m_queue.push_back(*m_lastRun);
    run();
}

void Dispatcher::checkWritable()
{
    const QString problem = storeWriteProblem(m_controller.connection());
    if (problem.isEmpty())
        return;
    m_writeLogged = true; // said once here; each failed deletion is not said again
    m_toldUnwritable = true;
    const QString message = tr("'%1': %2. Alarms still fire, but fired events cannot be removed from it; "
                               "each fires once while the program runs.")
                                .arg(m_controller.connection().path(), problem);
    reportError({QStringLiteral("EDatabaseError"), message});
    // Said on screen too, without taking the focus: the user learns it before an alarm is due.
    m_actions.AddAlertNote(message);
    m_actions.ShowAlert();
}

void Dispatcher::troubleStarts(Trouble kind, const QString& context)
{
    bool& logged = kind == Trouble::Read ? m_readLogged : m_writeLogged;
    if (kind == Trouble::Read)
        m_storeOut = true;
    ErrorReport report = reportFromCurrentException();
    if (logged || report.className.isEmpty())
        return;
    logged = true;
    report.message += QStringLiteral(" (") + context + QLatin1Char(')');
    reportError(report);
}

void Dispatcher::troubleEnds(Trouble kind)
{
    if (kind == Trouble::Read) {
        if (m_storeOut)
            trace("store-back");
        m_storeOut = false;
        m_readLogged = false;
    } else {
        m_writeLogged = false;
        m_toldUnwritable = false;
    }
}

bool Dispatcher::reopenStore()
{
    if (m_list.Active() && m_controller.Active())
        return true;
    // A reopen that failed half way (another process held the file locked past the busy timeout) left
    // cursors closed: they come back here once the file can be read, and the main list with them.
    try {
        if (!m_list.Active())
            m_list.Open();
        if (!m_controller.Active())
            m_controller.Open();
    } catch (...) {
        troubleStarts(Trouble::Read, QStringLiteral("alarms resume when the event file can be read again"));
        return false;
    }
    troubleEnds(Trouble::Read);
    return true;
}

void Dispatcher::noteStamp()
{
    // Taken before the read it stands for: a write in between only costs one more look.
    m_lastStamp = m_controller.connection().changeStamp();
}

namespace {

QString identity(qint64 rowid, const RowTexts& row)
{
    QString key = QString::number(rowid);
    for (const QString& text : row)
        key += QChar(0x1f) + text;
    return key;
}

} // namespace

void Dispatcher::retireRow(qint64 rowid, const RowTexts& row)
{
    // An action may have let other work in that closed the cursor: the row is looked up afresh.
    if (!m_controller.Active())
        m_controller.Open();
    if (m_controller.currentRowId() != rowid) {
        if (const int i = m_controller.visibleIndexOf(rowid); i >= 0)
            m_controller.setRecNo(i + 1);
    }
    // A row that another program removed meanwhile has nothing left to delete.
    if (m_controller.currentRowId() == rowid)
        retire(m_controller, row, m_clock.now(), m_formats);
}

bool Dispatcher::deletionDone(qint64 rowid, const RowTexts& row, const std::exception_ptr& failure)
{
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (...) {
            const QString context = QStringLiteral("the fired event \"%1\" stays in the table and is not fired again")
                                        .arg(row[int(Column::SUBJECT)]);
            // Each row that stays is told once in the alert, where the user looks; the log says the outage once.
            const QString key = identity(rowid, row);
            if (!m_toldUnwritable && !m_toldUndeleted.contains(key)) {
                m_toldUndeleted.insert(key);
                const ErrorReport report = reportFromCurrentException();
                m_actions.AddAlertNote(report.message + QStringLiteral(" (") + context + QLatin1Char(')'));
            }
            troubleStarts(Trouble::Write, context);
        }
        return false;
    }
    m_toldUndeleted.remove(identity(rowid, row));
    troubleEnds(Trouble::Write);
    return true;
}

bool Dispatcher::deleteRow(qint64 rowid, const RowTexts& row)
{
    try {
        retireRow(rowid, row);
    } catch (...) {
        return deletionDone(rowid, row, std::current_exception());
    }
    return deletionDone(rowid, row, nullptr);
}

std::vector<std::exception_ptr> Dispatcher::retireGroup(const std::vector<DueRow>& rows)
{
    std::vector<std::exception_ptr> failures(rows.size());
    try {
        // One durable commit for the group: each row's write is a part of it that stands or fails alone.
        EventWrites::Group group(m_controller.connection());
        for (size_t i = 0; i < rows.size(); ++i) {
            try {
                retireRow(rows[i].rowid, rows[i].row);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
        group.commit();
    } catch (...) {
        // Not taken (the file is locked) or not committed: none of the group's writes stands.
        std::fill(failures.begin(), failures.end(), std::current_exception());
    }
    return failures;
}

void Dispatcher::playSound(const QString& subject, const QString& file)
{
    // An alarm is always heard: a sound that cannot be played (gone, a folder, a device, no sound at all) gives
    // way to the default one, and the alert tells which sound was not played and why, as for a failed action.
    const QString problem = m_actions.PlayAlarmSound(file, subject);
    if (problem.isEmpty())
        return;
    const QString fallback = QFileInfo(m_defaultSound).fileName();
    QString note;
    if (QFileInfo(file).absoluteFilePath() == QFileInfo(m_defaultSound).absoluteFilePath())
        note = tr("Sound not played: %1 (%2).").arg(file, problem);
    else if (const QString again = m_actions.PlayAlarmSound(m_defaultSound, subject); again.isEmpty())
        note = tr("Sound not played: %1 (%2); %3 instead.").arg(file, problem, fallback);
    else
        note = tr("Sound not played: %1 (%2), nor %3 (%4).").arg(file, problem, fallback, again);
    reportError({QStringLiteral("EMCIDeviceError"), QStringLiteral("\"%1\": %2").arg(subject, note)});
    m_actions.AddAlertNote(note);
}

bool Dispatcher::runMinute(const DueMinute& minute)
{
    m_lastRun = minute;
    m_controller.setFilter(dueFilter(minute));
    m_controller.setFiltered(true);
    // A fresh snapshot: rows other programs wrote into the file fall due as well.
    noteStamp();
    m_controller.Close();
    try {
        m_controller.Open();
    } catch (...) {
        m_queue.push_front(minute); // nothing of it ran yet: it runs when the reopen succeeds
        troubleStarts(Trouble::Read, QStringLiteral("alarms resume when the event file can be read again"));
        return false;
    }
    troubleEnds(Trouble::Read);

    // Rows this pass leaves alone: fired before, and still not deletable.
    QSet<qint64> passed;
    // Rows without an action go in groups whose deletions are made durable by one commit before their alerts
    // show; the first group is one row, so the first alert waits for no more than its own deletion, and each
    // group after it is twice as large, up to a limit.
    size_t groupSize = 1;
    // The run handles the first remaining due rows until none of its minute is left: rows that others removed
    // meanwhile end it quietly instead of failing on an empty set, and rows of this minute that appeared
    // meanwhile fire too. The filter keeps every other minute out.
    for (;;) {
        const std::vector<DueRow> rows = nextDueRows(passed, groupSize);
        if (rows.empty())
            return true;
        if (rows.size() == 1 && !rows.front().owed && rows.front().action != KindAction::None) {
            fireActing(rows.front(), passed);
        } else {
            fireGroup(rows, passed);
            groupSize = std::min(groupSize * 2, kGroupLimit);
        }
        noteStamp();
        try {
            RefreshCursors(m_list, m_controller);
        } catch (...) {
            // The rest of the minute waits for the file; the rows handled so far are gone or remembered.
            m_queue.push_front(minute);
            troubleStarts(Trouble::Read, QStringLiteral("alarms resume when the event file can be read again"));
            return false;
        }
    }
}

std::vector<Dispatcher::DueRow> Dispatcher::nextDueRows(const QSet<qint64>& passed, size_t limit)
{
    std::vector<DueRow> out;
    for (int i = 0; i < m_controller.visibleCount() && out.size() < limit; ++i) {
        const qint64 rowid = m_controller.visibleRowId(i);
        if (passed.contains(rowid))
            continue;
        DueRow due;
        due.rowid = rowid;
        for (int c = 0; c < kColumnCount; ++c)
            due.row[c] = m_controller.visibleText(i, c);
        due.key = identity(rowid, due.row);
        // Its action was performed already; only its deletion is still owed.
        due.owed = m_handled.contains(due.key);
        if (!due.owed) {
            due.kind = findKind(due.row[int(Column::EVENT)]);
            due.action = due.kind ? due.kind->action : KindAction::None;
            if (due.action != KindAction::None && m_actionAllowed) {
                bool allowed = false;
                try {
                    allowed = m_actionAllowed(rowid, due.row);
                } catch (...) {
                    allowed = false; // unknown: the action is not risked
                }
                if (!allowed) {
                    due.action = KindAction::None;
                    due.held = true;
                }
            }
            // A row with an action runs alone: the action runs before its deletion, as it always did.
            if (due.action != KindAction::None && !out.empty())
                break;
        }
        out.push_back(std::move(due));
        if (out.back().action != KindAction::None)
            break;
    }
    // The cursor stands on the first of them, as it did when each row was taken alone.
    if (!out.empty()) {
        if (const int index = m_controller.visibleIndexOf(out.front().rowid); m_controller.currentIndex() != index)
            m_controller.setRecNo(index + 1);
    }
    return out;
}

void Dispatcher::alertOf(const DueRow& due)
{
    auto text = [&due](Column c) { return due.row[int(c)]; };
    trace("row-fired", due.rowid);
    m_actions.AddAlertMessage(alertEventFromRow(due.row));
    if (!due.held)
        return;
    const QString told = text(Column::SUBJECT) + u'\x1f' + text(Column::EVENT) + u'\x1f' + text(Column::EVENTPATH);
    if (m_toldNotAllowed.contains(told))
        return;
    m_toldNotAllowed.insert(told);
    m_actions.AddAlertNote(tr("\"%1\" came from the calendar with the action \"%2\", which this computer did not "
                              "give it: here it only alerts. Edit it here to let it run here.")
                               .arg(text(Column::SUBJECT), kindLabel(due.kind->text)));
}

void Dispatcher::fireActing(const DueRow& due, QSet<qint64>& passed)
{
    auto text = [&due](Column c) { return due.row[int(c)]; };
    // Remembered before the action: whatever fails after it, the action is never performed twice.
    m_handled.insert(due.key);
    alertOf(due);
    QString failure;
    switch (due.action) {
    case KindAction::RunProgram:
        failure = m_actions.RunProgram(text(Column::EVENTPATH));
        break;
    case KindAction::OpenWebsite:
        m_actions.OpenWebsite(text(Column::EVENTPATH), text(Column::SUBJECT));
        break;
    case KindAction::Shutdown:
        failure = m_actions.Shutdown();
        break;
    case KindAction::Restart:
        failure = m_actions.Restart();
        break;
    case KindAction::KillProgram:
        m_actions.KillProgram(text(Column::EVENTPATH));
        break;
    case KindAction::Download:
        // The download goes on in its own window; the run does not wait for it.
        m_actions.DownloadFile(text(Column::EVENTPATH));
        break;
    case KindAction::None:
        break;
    }
    if (!failure.isEmpty()) {
        const QString message = QStringLiteral("\"%1\": %2").arg(text(Column::SUBJECT), failure);
        reportError({QStringLiteral("EActionError"), message});
        m_actions.AddAlertNote(message);
    }
    // The user ended the program meanwhile (an action let the event loop run): the row stays for the next
    // start's check.
    if (quitting())
        throw EAbort(QStringLiteral("the program is ending"));
    const QString sound = text(Column::SOUNDPATH);
    playSound(text(Column::SUBJECT), sound.isEmpty() ? m_defaultSound : sound);
    if (deleteRow(due.rowid, due.row))
        m_handled.remove(due.key);
    else
        passed.insert(due.rowid);
    m_actions.ShowAlert();
}

void Dispatcher::fireGroup(const std::vector<DueRow>& rows, QSet<qint64>& passed)
{
    // Remembered before the deletions: a row whose deletion fails is never alerted twice.
    for (const DueRow& due : rows)
        m_handled.insert(due.key);
    const std::vector<std::exception_ptr> failures = retireGroup(rows);
    for (size_t i = 0; i < rows.size(); ++i) {
        const DueRow& due = rows[i];
        // A row whose deletion failed is passed over for the rest of the run, whether told now or before.
        if (failures[i])
            passed.insert(due.rowid);
        if (due.owed) {
            if (deletionDone(due.rowid, due.row, failures[i]))
                m_handled.remove(due.key);
            continue;
        }
        alertOf(due);
        const QString sound = due.row[int(Column::SOUNDPATH)];
        playSound(due.row[int(Column::SUBJECT)], sound.isEmpty() ? m_defaultSound : sound);
        if (deletionDone(due.rowid, due.row, failures[i]))
            m_handled.remove(due.key);
        m_actions.ShowAlert();
    }
}

} // namespace kelvory
