/*
 * Copies a row's texts into an AlertEvent and builds the alert's message from them.
 */
#include "events/AlertEvent.h"

#include "events/EventKinds.h"
#include "store/EventRecord.h"

#include <QCoreApplication>

namespace kelvory {

QString AlertEvent::message() const
{
    // One arg() call fills all three places, so a subject that itself contains "%2" is not filled
    // in again.
    return QCoreApplication::translate("AlertEvent", "Subject: %1 Event: %2 Time: %3")
        .arg(subject, kindLabel(kind), time + QLatin1Char(',') + date);
}

AlertEvent alertEventFromRow(const RowTexts& row)
{
    auto text = [&row](Column c) { return row[int(c)]; };
    // The order here must follow the order of AlertEvent's fields.
    return {text(Column::SUBJECT),   text(Column::EVENT),     text(Column::TIME),     text(Column::COMPLETIONDATE),
            text(Column::EVENTPATH), text(Column::SOUNDPATH), text(Column::PRIORITY), text(Column::NOTES)};
}

} // namespace kelvory
