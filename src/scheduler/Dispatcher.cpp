// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "scheduler/Dispatcher.h"

#include "core/Exceptions.h"
#include "core/Guard.h"
#include "core/Quitting.h"
#include "core/Trace.h"
#include "events/DueTexts.h"
#include "events/EventKinds.h"
#include "events/Recurrence.h"
#include "events/Repeats.h"
#include "events/TimeTexts.h"
#include "store/Cursor.h"
#include "store/EventRecord.h"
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
    if (gap)
        emit longGap();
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

bool Dispatcher::deleteRow(qint64 rowid, const RowTexts& row)
{
    try {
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
        return false;
    }
    m_toldUndeleted.remove(identity(rowid, row));
    troubleEnds(Trouble::Write);
    return true;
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
    // The run handles the first remaining due row until none of its minute is left: rows that others removed
    // meanwhile end it quietly instead of failing on an empty set, and rows of this minute that appeared
    // meanwhile fire too. The filter keeps every other minute out.
    for (;;) {
        int index = -1;
        for (int i = 0; i < m_controller.visibleCount(); ++i) {
            if (!passed.contains(m_controller.visibleRowId(i))) {
                index = i;
                break;
            }
        }
        if (index < 0)
            return true;
        if (m_controller.currentIndex() != index)
            m_controller.setRecNo(index + 1);
        // The row is taken as it stands now; an action may let other work in, after which the cursor may stand
        // elsewhere, so the sound and the deletion go by this row, not by whatever row is current then.
        const qint64 rowid = m_controller.currentRowId();
        RowTexts row;
        for (int c = 0; c < kColumnCount; ++c)
            row[c] = m_controller.fieldText(c);
        auto text = [&row](Column c) { return row[int(c)]; };
        const QString key = identity(rowid, row);
        if (m_handled.contains(key)) {
            // Its action was performed already; only its deletion is still owed.
            passed.insert(rowid);
            if (deleteRow(rowid, row))
                m_handled.remove(key);
        } else {
            // Remembered before the action: whatever fails after it, the action is never performed twice.
            m_handled.insert(key);
            trace("row-fired", rowid);
            m_actions.AddAlertMessage(alertEventFromRow(row));
            QString failure;
            const EventKindInfo* kind = findKind(text(Column::EVENT));
            KindAction action = kind ? kind->action : KindAction::None;
            if (action != KindAction::None && m_actionAllowed) {
                bool allowed = false;
                try {
                    allowed = m_actionAllowed(rowid, row);
                } catch (...) {
                    allowed = false; // unknown: the action is not risked
                }
                if (!allowed) {
                    const QString told =
                        text(Column::SUBJECT) + u'\x1f' + text(Column::EVENT) + u'\x1f' + text(Column::EVENTPATH);
                    if (!m_toldNotAllowed.contains(told)) {
                        m_toldNotAllowed.insert(told);
                        m_actions.AddAlertNote(
                            tr("\"%1\" came from the calendar with the action \"%2\", which this computer did not "
                               "give it: here it only alerts. Edit it here to let it run here.")
                                .arg(text(Column::SUBJECT), kindLabel(kind->text)));
                    }
                    action = KindAction::None;
                }
            }
            switch (action) {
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
            // The user ended the program meanwhile (an action let the event loop run): the row stays for the
            // next start's check.
            if (quitting())
                throw EAbort(QStringLiteral("the program is ending"));
            const QString sound = text(Column::SOUNDPATH);
            playSound(text(Column::SUBJECT), sound.isEmpty() ? m_defaultSound : sound);
            if (deleteRow(rowid, row))
                m_handled.remove(key);
            else
                passed.insert(rowid);
            m_actions.ShowAlert();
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

} // namespace kelvory
