// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "store/EventRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <memory>
#include <vector>

struct sqlite3;

namespace kelvory {

namespace sql {
class Statement;
}

using RowTexts = std::array<QString, kColumnCount>;

/// The rows of QRD as read at one moment, in rowid order. All cell texts of a read sit in one UTF-8 buffer, so
/// taking a snapshot of a large table costs a few allocations instead of one per cell.
///
/// The read itself (its base) is shared by every copy and never changes; a copy records its own changes to it,
/// the removed rows and the rows written since, beside it. So copying a snapshot, removing a row or replacing
/// one costs in proportion to those changes, not to the table: a fired row among 100,000 copies no table.
/// A row keeps its place in the base, its slot, for the life of the base; cursors keep slots.
class Snapshot
{
  public:
    /// Replaces the contents with the table as it is now.
    void load(sqlite3* db);
    /// Replaces the contents with the rows whose rowid lies in first..last; expectedBytes is about what their
    /// texts take.
    void load(sqlite3* db, qint64 first, qint64 last, qint64 expectedBytes);
    /// The rows of parts one after the other, as one read; each part's rowids follow the ones before.
    static Snapshot joined(const std::vector<Snapshot>& parts);
    void clear();

    /// The rows that are there, in rowid order.
    int size() const { return slotCount() - int(m_removed.size()); }
    qint64 rowid(int row) const { return slotRowid(slotAt(row)); }
    QByteArrayView cell(int row, int column) const { return slotCell(slotAt(row), column); }
    QString text(int row, int column) const;
    RowTexts texts(int row) const { return slotTexts(slotAt(row)); }
    /// The row with that identity, or -1.
    int indexOf(qint64 rowid) const;

    /// Replaces the texts of a row (after an update was written).
    void replace(int row, const RowTexts& texts) { replaceSlot(slotAt(row), texts); }
    void remove(int row) { removeSlot(slotAt(row)); }
    /// Whether both hold the very same rows (one is a copy of the other, unchanged since).
    bool sharesRowsWith(const Snapshot& other) const;

    /// Slots: every row of the base, also the removed ones, in rowid order.
    int slotCount() const { return m_base ? int(m_base->rows.size()) : 0; }
    bool slotLive(int slot) const;
    qint64 slotRowid(int slot) const { return m_base->rows[size_t(slot)].rowid; }
    QByteArrayView slotCell(int slot, int column) const;
    QString slotText(int slot, int column) const { return QString::fromUtf8(slotCell(slot, column)); }
    RowTexts slotTexts(int slot) const;
    /// The slot of the row with that identity that is there, or -1.
    int slotOf(qint64 rowid) const;
    /// The slot of the row-th row that is there.
    int slotAt(int row) const;
    void replaceSlot(int slot, const RowTexts& texts);
    void removeSlot(int slot);

    /// Identifies the base: equal only for copies of one read (or of one compaction).
    quint64 baseSerial() const { return m_base ? m_base->serial : 0; }
    /// Removed slots, ascending.
    const std::vector<int>& removedSlots() const { return m_removed; }
    /// Slots whose texts were replaced, ascending.
    std::vector<int> changedSlots() const;
    /// How many changes stand beside the base.
    int changeCount() const { return int(m_removed.size() + m_changed.size()); }
    /// Makes a new base of the rows that are there, with their texts now; slots are numbered anew.
    void compact();

  private:
    struct Row
    {
        qint64 rowid;
        std::array<quint32, kColumnCount + 1> bounds; ///< cell c spans bounds[c]..bounds[c+1] of the bytes
    };
    struct Base
    {
        std::vector<Row> rows;
        QByteArray bytes;
        quint64 serial = 0;
    };
    /// Texts written since the read: one row's own cells.
    struct Own
    {
        QByteArray bytes;
        std::array<quint32, kColumnCount + 1> bounds;
    };
    struct Changed
    {
        int slot;
        std::shared_ptr<const Own> texts;
        bool operator==(const Changed& other) const { return slot == other.slot && texts == other.texts; }
    };
    static quint64 nextSerial();
    void read(sql::Statement& statement, qint64 expectedBytes);
    template <typename CellOf> static void addRow(Base& base, qint64 rowid, const CellOf& cellOf);
    /// Takes base as this snapshot's, with no changes beside it.
    void adopt(std::shared_ptr<Base> base);
    const Own* ownTexts(int slot) const;

    std::shared_ptr<const Base> m_base;
    std::vector<int> m_removed;     ///< ascending
    std::vector<Changed> m_changed; ///< ascending by slot
};

} // namespace kelvory
