#include "scheduler/Dispatcher.h"

#include "core/Exceptions.h"
#include "core/Quitting.h"
#include "platform/Recurrence.h"
#include "platform/TimeTexts.h"
#include "scheduler/Repeats.h"
#include "store/Cursor.h"
#include "store/EventRecord.h"
#include "store/StoreOps.h"

#include <QScopeGuard>
#include <QTimer>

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
    const auto next = Recurrence::afterFiring(repeat, row[int(Column::COMPLETIONDATE)], row[int(Column::TIME)], now,
                                              formats);
    if (next)
        moveToOccurrence(cursor, row, *next);
    else
        cursor.Delete();
}

} // namespace

Dispatcher::Dispatcher(Cursor& listCursor, Cursor& controllerCursor, DispatchActions& actions, QTimer& timer,
                       QString defaultSoundFile, QObject* parent)
    : QObject(parent), m_list(listCursor), m_controller(controllerCursor), m_actions(actions), m_timer(timer),
      m_defaultSound(std::move(defaultSoundFile))
{
}

QString Dispatcher::dueFilter(const DueMinute& minute)
{
    // A quote inside a text is written twice, so a format with a quote still makes a filter of the one form.
    auto quoted = [](QString text) { return text.replace(u'\'', QStringLiteral("''")); };
    return QStringLiteral("(COMPLETIONDATE='") + quoted(minute.date) + QStringLiteral("') and (TIME='") +
           quoted(minute.minute) + QStringLiteral("')");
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
                    m_queue.push_back(due);
            }
        }
    }
    m_queue.push_back({dateText, minuteText, thisTick.isValid() ? minuteOf(thisTick) : QDateTime()});
    arm();
}

void Dispatcher::run()
{
    if (m_running) {
        // An arming during a run: the queued minute runs when this run's rows are done.
        m_timer.stop();
        return;
    }
    // The run's own reopen failed (a lock held too long): it tries again each second, so alarms resume.
    if (!m_controller.Active() && m_closedByRun) {
        m_controller.Open();
        m_closedByRun = false;
    }
    m_controller.CheckActive();
    m_timer.stop();
    m_running = true;
    const auto done = qScopeGuard([this] {
        m_running = false;
        if (!m_queue.empty())
            arm();
    });
    bool gap = false;
    while (!m_queue.empty()) {
        const DueMinute minute = m_queue.front();
        m_queue.pop_front();
        // A minute that waited longer than the grace (the cursor was closed, a download took long) is not
        // fired late; the missed-events check tells of it instead.
        const QDateTime now = m_now();
        if (minute.at.isValid() && minute.at.secsTo(now) > 60 * kGraceMinutes) {
            gap = true;
            continue;
        }
        runMinute(minute);
    }
    if (gap)
        emit longGap();
}

void Dispatcher::runMinute(const DueMinute& minute)
{
    m_controller.setFilter(dueFilter(minute));
    m_controller.setFiltered(true);
    // A fresh snapshot: rows other programs wrote into the file fall due as well.
    m_closedByRun = true;
    m_controller.Close();
    try {
        m_controller.Open();
    } catch (...) {
        m_queue.push_front(minute); // nothing of it ran yet: it runs when the reopen succeeds
        throw;
    }
    m_closedByRun = false;
    const int count = m_controller.RecordCount();
    if (count <= 0)
        return;

    // The run handles the first remaining due row until none of its minute is left: rows that others removed
    // meanwhile end it quietly instead of failing on an empty set, and rows of this minute that appeared
    // meanwhile fire too. The filter keeps every other minute out.
    while (m_controller.currentIndex() >= 0) {
        // The row is taken as it stands now; a download lets other work in, after which the cursor may stand
        // elsewhere, so the sound and the deletion go by this row, not by whatever row is current then.
        const qint64 rowid = m_controller.currentRowId();
        RowTexts row;
        for (int c = 0; c < kColumnCount; ++c)
            row[c] = m_controller.fieldText(c);
        auto text = [&row](Column c) { return row[int(c)]; };
        m_actions.AddAlertMessage({text(Column::SUBJECT), text(Column::EVENT), text(Column::TIME),
                                   text(Column::COMPLETIONDATE), text(Column::EVENTPATH), text(Column::SOUNDPATH),
                                   text(Column::PRIORITY), text(Column::NOTES)});
        if (text(Column::EVENT) == EventKind::RunProgram)
            m_actions.RunProgram(text(Column::EVENTPATH));
        if (text(Column::EVENT) == EventKind::OpenWebsite)
            m_actions.OpenWebsite(text(Column::EVENTPATH));
        if (text(Column::EVENT) == EventKind::Shutdown)
            m_actions.Shutdown();
        if (text(Column::EVENT) == EventKind::Restart)
            m_actions.Restart();
        if (text(Column::EVENT) == EventKind::KillProgram)
            m_actions.KillProgram(text(Column::EVENTPATH));
        if (text(Column::EVENT) == EventKind::Download)
            m_actions.DownloadFile(text(Column::EVENTPATH));
        // The user ended the program meanwhile: the row stays for the next start's check.
        if (quitting())
            throw EAbort(QStringLiteral("the program is ending"));
        const QString sound = text(Column::SOUNDPATH);
        m_actions.PlayAlarmSound(sound.isEmpty() ? m_defaultSound : sound);
        if (m_controller.currentRowId() != rowid) {
            if (const int i = m_controller.visibleIndexOf(rowid); i >= 0)
                m_controller.setRecNo(i + 1);
        }
        // A row that another program removed meanwhile has nothing left to delete.
        if (m_controller.currentRowId() == rowid)
            retire(m_controller, row, m_now(), m_formats);
        m_actions.ShowAlert();
        RefreshCursors(m_list, m_controller);
    }
}

} // namespace kelvory
