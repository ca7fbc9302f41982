/*
 * Builds the alert line; time 10:00 and date 1/2 end it as "10:00,1/2".
 */
#include "scheduler/AlertEvent.h"

namespace kelvory {

QString AlertEvent::message() const
{
    return QStringLiteral("Subject: ") + subject + QStringLiteral(" Event: ") + kind + QStringLiteral(" Time: ") +
           time + QLatin1Char(',') + date;
}

} // namespace kelvory
