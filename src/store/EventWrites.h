#pragma once

#include "store/EventDraft.h"

#include <QString>

#include <vector>

namespace kelvory {

class Connection;

/// Writes of whole events, each one durable transaction of its own, outside the cursors: what the wizard saves,
/// what Refuse and the missed-events dialog mark. The cursors see them at their next reopening.
namespace EventWrites {

/// Inserts the draft's changed columns as a new row (the others take the table's defaults) and returns its id.
/// A repeating event written into a file made before REPEAT adds the column first.
qint64 insert(Connection& connection, const EventDraft& draft);

/// What an update found in the file.
struct Update
{
    enum class Result
    {
        Saved,    ///< every changed column written
        Deleted,  ///< the row is gone: nothing written
        Conflict, ///< another program changed a column this update changes: nothing written
    };
    Result result = Result::Saved;
    std::vector<Column> conflicts; ///< the columns whose stored text differs from the text read
    RowTexts now{};                ///< the row as the file holds it (after the write when saved)
};

/// Writes the changed columns of the row, where the file still holds in each of them the text read when the edit
/// began. Columns another program changed that this update leaves alone keep that program's texts.
Update update(Connection& connection, qint64 rowid, const RowTexts& asRead, const RowTexts& texts,
              const std::array<bool, kColumnCount>& changed);
/// The same for a draft of an existing row.
Update update(Connection& connection, const EventDraft& draft);

/// Deletes the row where the file still holds every text read; true when it is gone afterwards (also when
/// another program deleted it first), false when another program changed it meanwhile, which keeps it.
bool remove(Connection& connection, qint64 rowid, const RowTexts& asRead);

/// The SOUNDPATH texts of the rows due at this date and minute text, in row order, as the file holds them now.
std::vector<QString> soundPathsDue(Connection& connection, const QString& date, const QString& minute);

} // namespace EventWrites

} // namespace kelvory
