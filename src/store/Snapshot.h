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

/// The rows of QRD as read at one moment, in rowid order. All cell texts sit in one UTF-8 buffer, so taking a
/// snapshot of a large table costs a few allocations instead of one per cell. Copies share their rows until
/// one of them changes, so every cursor opened on the shared read costs no copy of the table.
class Snapshot
{
  public:
    /// Replaces the contents with the table as it is now.
    void load(sqlite3* db);
    /// Replaces the contents with the rows whose rowid lies in first..last; expectedBytes is about what their
    /// texts take.
    void load(sqlite3* db, qint64 first, qint64 last, qint64 expectedBytes);
    /// The rows of parts one after the other; each part's rowids follow the ones before.
    static Snapshot joined(const std::vector<Snapshot>& parts);
    void clear();

    int size() const { return m_rows ? int(m_rows->size()) : 0; }
    qint64 rowid(int row) const { return (*m_rows)[row].rowid; }
    QByteArrayView cell(int row, int column) const;
    QString text(int row, int column) const;
    RowTexts texts(int row) const;

    /// Replaces the texts of a row (after an update was written).
    void replace(int row, const RowTexts& texts);
    /// Adds a row at the end (after an insert was written); returns its index.
    int append(qint64 rowid, const RowTexts& texts);
    void remove(int row);
    /// Whether both hold the very same rows (one is a copy of the other, unchanged since).
    bool sharesRowsWith(const Snapshot& other) const
    {
        return m_rows == other.m_rows && m_bytes.constData() == other.m_bytes.constData();
    }
    /// The row with that identity, or -1; rows are in rowid order.
    int indexOf(qint64 rowid) const;

  private:
    struct Row
    {
        qint64 rowid;
        std::array<quint32, kColumnCount + 1> bounds; ///< cell c spans bounds[c]..bounds[c+1] of m_bytes
    };
    void read(sql::Statement& statement, qint64 expectedBytes);
    Row store(qint64 rowid, const RowTexts& texts);
    /// The rows, this snapshot's own before a change.
    std::vector<Row>& rows();

    std::shared_ptr<std::vector<Row>> m_rows;
    QByteArray m_bytes;
};

} // namespace kelvory
