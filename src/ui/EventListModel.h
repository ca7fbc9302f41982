// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "core/Clock.h"
#include "platform/RegionalFormats.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QFont>
#include <QHash>
#include <QPixmap>

#include <vector>

namespace kelvory {

class Cursor;

/// The event list over the ListCursor: exactly one row per visible record, in the cursor's order, so row i is
/// record number i + 1. It follows the cursor whenever it opens, closes or its rows change: rows that went are
/// removed from the list, anything else rebuilds it; a close followed at once by an open (RefreshCursors) is
/// taken as one change. The current record's row follows edits at once.
class EventListModel : public QAbstractTableModel
{
    Q_OBJECT

  public:
    enum Column
    {
        Handle,
        Subject,
        Event,
        Time,
        Date,
        Complete,
        ColumnCount
    };

    /// clock: the day two-digit years and the never-due check are read against.
    EventListModel(Cursor& cursor, const TimeFormats& formats, const Clock& clock, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// The "Date" column: the stored text read as a date and written dd.MM.yyyy, "None" for day 0 of the date
    /// scale (30.12.1899), and the stored text itself when it does not read as a date.
    static QString dateColumnText(const QString& stored, const TimeFormats& formats, const QDate& today);
    /// Why a row can never fall due (its COMPLETIONDATE or TIME is not a text the clock writes), or "" when it
    /// can. Such a row is drawn in warning colours with this reason as its tool tip.
    QString dueProblem(int row) const;
    /// The warning colours of a row that never falls due.
    static QColor neverDueForeground();
    static QColor neverDueBackground();
    /// Every font a cell may be drawn in (Qt::FontRole): the list's font and the struck-out completion font.
    QList<QFont> cellFonts() const { return {m_font, m_completionFont}; }
    /// How many rebuilds there were (for tests and measurements).
    int rebuilds() const { return m_rebuilds; }
    /// While deferred, the list follows the cursor only once, when deferring ends: a dispatch run reopens the
    /// cursors after every fired row, and each following costs the view a pass over all its rows. Meanwhile
    /// each list row still shows its own row, found by its identity.
    void setDeferred(bool on);
    /// The cursor's position of a list row, or -1 when that row is gone from the cursor.
    int cursorRow(int row) const;

  signals:
    /// The list is about to follow the cursor without a rebuild; views drop their selection as in one.
    void following();
    /// The list has followed the cursor without a rebuild: its rows stand as the cursor's do again.
    void followed();

  private:
    void rebuild();
    /// Brings the rows in line with the cursor: removals when only rows went, else a rebuild.
    void follow();
    void cursorClosed();
    void currentChanged();
    /// Texts and the due problem of the cursor's row.
    QString text(int row, int column) const;
    QString problemOf(int row) const;

    Cursor& m_cursor;
    TimeFormats m_formats;
    const Clock& m_clock;
    QFont m_font;
    QFont m_completionFont;
    QPixmap m_bell;
    QPixmap m_repeatingBell;
    QPixmap m_ticked;
    QPixmap m_empty;
    int m_rows = 0;
    std::vector<qint64> m_ids; ///< the row id of each list row
    /// The read the rows were last taken from, and the slots removed from it then: a later open on the same
    /// read that shows every row differs from it only by the slots removed since.
    quint64 m_serial = 0;
    std::vector<int> m_removedSeen;
    /// The list rows of rows that went, ascending; false when the rows can only be compared one by one.
    bool removedSince(std::vector<int>* gone) const;
    void remember();
    static constexpr int kMostRemovalRuns = 8;
    bool m_closePending = false;
    bool m_deferred = false;
    bool m_followDue = false;
    int m_lastCurrent = -1;
    int m_rebuilds = 0;
    /// Reasons by date and time text, filled as rows are drawn: a check reads and renders both texts.
    mutable QHash<QByteArray, QString> m_problems;
};

} // namespace kelvory
