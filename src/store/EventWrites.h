// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "store/EventDraft.h"

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <vector>

namespace kelvory {

class Connection;

namespace sql {
class WriteTransaction;
}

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

/// A row's cells as the file held them when it was read, byte for byte (whatever their encoding); views into a
/// snapshot or an edit's copy, which outlive the write.
using Cells = std::array<QByteArrayView, kColumnCount>;

/// What a write guarded by every cell found.
enum class Exact
{
    Written, ///< the row held every cell read, and is written (or deleted)
    Changed, ///< another program changed the row meanwhile: nothing written
    Gone,    ///< the row is gone: nothing written
};
/// Writes the changed columns of the row where the file still holds every cell read, so a row another program
/// changed, deleted, or replaced under the same row id is never overwritten; written receives the row as the
/// file holds it afterwards. A cursor's Post.
Exact updateExact(Connection& connection, qint64 rowid, const Cells& asRead, const RowTexts& texts,
                  const std::array<bool, kColumnCount>& changed, RowTexts* written);
/// Deletes the row where the file still holds every cell read: what fired is what goes. A cursor's Delete.
Exact removeExact(Connection& connection, qint64 rowid, const Cells& asRead);

/// Writes made durable together: inside a group each write here is a part of it that keeps or undoes itself
/// alone, and commit makes all that were kept durable at once, one sync of the file instead of one a write.
/// A group left uncommitted undoes them all. Taking it waits for the file's write lock as a write does.
class Group
{
  public:
    explicit Group(Connection& connection);
    ~Group();
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;
    void commit();

  private:
    std::unique_ptr<sql::WriteTransaction> m_transaction;
};

/// The columns where incoming texts differ from a stored row, as an import or a sync sees them: COMPLETE
/// compared as a truth value, and DATE and RESOURCE (this computer's own) never.
std::array<bool, kColumnCount> differing(const RowTexts& stored, const RowTexts& incoming);

/// What an upsert did.
enum class Upserted
{
    Added,
    Updated,
    Same,
    Changed, ///< the stored row changed meanwhile (another program): left as it is
};
/// The event of that UID written from texts: a new row with the UID where stored is null, else the columns
/// that differ from stored (as read in the caller's transaction) where nobody changed them since.
/// rowid receives the row written.
Upserted upsert(Connection& connection, const QString& uid, const RowTexts& texts, const RowTexts* stored,
                qint64 storedRowid, qint64* rowid = nullptr);

} // namespace EventWrites

} // namespace kelvory
