#pragma once

#include <QString>

namespace kelvory::bench {

/// Appends rows shaped like real events to qrd.mdb: spread over a year and the minutes of a day, or, with
/// dueDate and dueTime, all due in that one minute. Every seventh row is refused.
void fillTable(const QString& dbPath, int rows, const char* dueDate = nullptr, const char* dueTime = nullptr);

} // namespace kelvory::bench
