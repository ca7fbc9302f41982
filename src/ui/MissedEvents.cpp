#include "ui/MissedEvents.h"

#include "platform/TimeTexts.h"
#include "scheduler/ClockTexts.h"
#include "store/Cursor.h"
#include "store/EventRecord.h"

namespace kelvory::MissedEvents {

namespace {

const QString kTrue = QStringLiteral("TRUE");

} // namespace

QDate today(const ClockTexts& clock)
{
    return clock.lastTick().isValid() ? clock.lastTick().date() : clock.source().now().date();
}

QDate dueDay(const QString& date, const TimeFormats& formats, const QDate& today)
{
    return TimeTexts::readDate(date, formats, today);
}

bool earlierToday(const QDate& day, const QString& time, const QString& minute, const TimeFormats& formats,
                  const QDate& today)
{
    const QTime now = TimeTexts::readTime(minute, formats);
    const QTime due = TimeTexts::readTime(time, formats);
    return day == today && due < now;
}

bool anyMissed(const Cursor& list, const QString& minute, const QDate& today, const TimeFormats& formats,
               const std::function<void(const Exception&)>& report)
{
    list.CheckActive();
    bool missed = false;
    for (int row = 0; row < list.visibleCount(); ++row) {
        try {
            const QDate day = dueDay(list.visibleText(row, int(Column::COMPLETIONDATE)), formats, today);
            if (day < today)
                missed = true;
            else if (day == today && TimeTexts::readTime(list.visibleText(row, int(Column::TIME)), formats) <
                                         TimeTexts::readTime(minute, formats))
                missed = true;
        } catch (const EConvertError& e) {
            // One unreadable record is told of once and does not hide the records after it.
            report(e);
        }
    }
    return missed;
}

void markMissed(Cursor& cursor, const QString& minute, const QDate& today, const TimeFormats& formats,
                const std::function<void()>& marked)
{
    const int count = cursor.RecordCount();
    auto mark = [&](int row) {
        cursor.setRecNo(row + 1);
        if (cursor.fieldText(int(Column::COMPLETE)) != kTrue) {
            cursor.Edit();
            cursor.setFieldText(int(Column::COMPLETE), kTrue);
            cursor.Post();
        }
        marked();
    };
    for (int row = 0; row < count && row < cursor.visibleCount(); ++row) {
        const QDate day = dueDay(cursor.visibleText(row, int(Column::COMPLETIONDATE)), formats, today);
        if (day < today)
            mark(row);
        if (earlierToday(day, cursor.visibleText(row, int(Column::TIME)), minute, formats, today))
            mark(row);
    }
}

void deleteMarked(Cursor& cursor, const std::function<void()>& step)
{
    const int count = cursor.RecordCount();
    for (int i = 0; i < count; ++i) {
        step();
        if (!cursor.Locate(QStringLiteral("COMPLETE"), kTrue))
            return;
        cursor.Delete();
    }
}

} // namespace kelvory::MissedEvents
