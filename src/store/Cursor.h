// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "store/EventRecord.h"
#include "store/Filter.h"
#include "store/Snapshot.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace kelvory {

class Connection;

/// A snapshot cursor over the whole table QRD. Opening it takes a snapshot; Post and Delete write to the file
/// at once, each as one transaction; rows other processes write become visible at the next open.
class Cursor : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Cursor)

  public:
    enum class State
    {
        Closed,
        Browse,
        Edit,
        Insert,
    };
    Q_ENUM(State)

    explicit Cursor(Connection& connection, QString name = QStringLiteral("ADOTable1"), QObject* parent = nullptr);
    ~Cursor() override;

    const QString& name() const { return m_name; }
    Connection& connection() const { return m_connection; }
    State state() const { return m_state; }
    /// Raises "Cannot perform this operation on a closed dataset" when the cursor is closed.
    void CheckActive() const { requireOpen(); }

    bool Active() const { return m_state != State::Closed; }
    void setActive(bool on);
    void Open();
    void Close();

    void Insert();
    void Edit();
    void Post();
    /// Drops a pending new or changed row without writing it; Browse afterwards.
    void Cancel();
    /// Whether a new or changed row is pending (Insert or Edit).
    bool pending() const { return m_state == State::Edit || m_state == State::Insert; }
    void Delete();
    void First();
    void Next();
    int RecordCount() const;
    int RecNo() const;
    void setRecNo(int recNo);
    const QString& Filter() const { return m_filterText; }
    void setFilter(const QString& text);
    /// Sets the filter from its conditions, as the text they make would.
    void setFilter(const kelvory::Filter& filter);
    bool Filtered() const { return m_filtered; }
    void setFiltered(bool on);
    bool Locate(const QString& column, const QString& value);

    /// The text of a column of the current row (the pending row while editing); empty without a current row.
    QString fieldText(int column) const;
    QString fieldText(const QString& column) const;
    /// Sets a column of the pending row; outside Edit and Insert it fails.
    void setFieldText(int column, const QString& text);
    void setFieldText(const QString& column, const QString& text);
    /// Whether the pending row has a column set since Edit or Insert.
    bool modified() const { return m_modified; }

    /// Whether another program committed to the file since this cursor's snapshot was read. Never waits for a
    /// lock: a file that is busy now reports no change, and the next call asks again.
    bool changedElsewhere() const;

    /// Rows as a view sees them, without raising on a closed cursor.
    int visibleCount() const { return int(m_visible.size()); }
    QString visibleText(int visibleRow, int column) const;
    QByteArrayView visibleCell(int visibleRow, int column) const;
    /// Position of the current row among the visible rows, -1 when none (or while a new row is pending).
    int currentIndex() const { return m_state == State::Insert ? -1 : m_current; }
    /// The store's identity of the current row, or -1.
    qint64 currentRowId() const;
    /// The store's identity of a visible row.
    qint64 visibleRowId(int visibleRow) const { return m_snapshot.slotRowid(m_visible[size_t(visibleRow)]); }
    /// Position among the visible rows of the row with that identity, or -1.
    int visibleIndexOf(qint64 rowid) const;
    /// The rows as read (closed: none); with showsEveryRow(), the visible rows are the snapshot's rows.
    const Snapshot& snapshot() const { return m_snapshot; }
    bool showsEveryRow() const { return !m_filtered || m_filter.conditions.empty(); }

  signals:
    void opened();
    void closed();
    /// The current row changed, or its texts did.
    void recordChanged();
    /// Rows were written or deleted through this cursor.
    void rowsChanged();
    void stateChanged(kelvory::Cursor::State state);

  private:
    [[noreturn]] void fail(const QString& message) const;
    void requireOpen() const;
    int requireColumn(const QString& column) const;
    void settle();
    void dropPending();
    void announceRecord();
    void applyFilter();
    bool passes(int slot) const;
    /// The filter's rows found from the last open's, where this snapshot shares its base.
    bool refilterFromMemo();
    void applyNewFilter(const QString& text, kelvory::Filter filter);
    void setState(State state);
    void moveTo(int index);
    void writeInsert();
    void writeUpdate();
    void checkSchema();
    void takeSnapshot();

    Connection& m_connection;
    QString m_name;
    State m_state = State::Closed;
    Snapshot m_snapshot;
    std::vector<int> m_visible; ///< snapshot slots that pass the filter, ascending
    int m_current = -1;         ///< index into m_visible
    int m_currentBeforeInsert = -1;
    RowTexts m_pending;
    qint64 m_editRowId = -1; ///< the row an edit began on, and its texts then: the guard of its update
    std::array<QByteArray, kColumnCount> m_editOriginal; ///< as stored bytes
    qint64 m_version = -1;                               ///< the file's data version the snapshot belongs to
    std::array<bool, kColumnCount> m_changed{};
    bool m_modified = false;
    QString m_filterText;
    kelvory::Filter m_filter;
    bool m_filtered = false;
    /// What a filtered cursor saw when it closed: a reopen on the same base rechecks only the rows that
    /// changed since, instead of the whole table.
    struct Memo
    {
        quint64 serial = 0;
        QString filterText;
        std::vector<int> visible;
        std::vector<int> removed;
        std::vector<int> changed;
    };
    Memo m_memo;
};

} // namespace kelvory
