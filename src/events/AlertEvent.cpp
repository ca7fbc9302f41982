#include "events/AlertEvent.h"

#include "store/EventRecord.h"

namespace kelvory {

QString AlertEvent::message() const
{
    return QStringLiteral("Subject: ") + subject + QStringLiteral(" Event: ") + kind + QStringLiteral(" Time: ") +
           time + QLatin1Char(',') + date;
}

AlertEvent alertEventFromRow(const RowTexts& row)
{
    auto text = [&row](Column c) { return row[int(c)]; };
    return {text(Column::SUBJECT),   text(Column::EVENT),     text(Column::TIME),     text(Column::COMPLETIONDATE),
            text(Column::EVENTPATH), text(Column::SOUNDPATH), text(Column::PRIORITY), text(Column::NOTES)};
}

} // namespace kelvory
