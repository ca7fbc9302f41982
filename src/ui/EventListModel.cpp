// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/EventListModel.h"

#include "core/Exceptions.h"
#include "events/DueTexts.h"
#include "events/EventKinds.h"
#include "events/Recurrence.h"
#include "events/RepeatWords.h"
#include "events/TimeTexts.h"
#include "host/Artwork.h"
#include "store/Cursor.h"
#include "store/EventRecord.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <iterator>

namespace kelvory {

namespace {

int columnOf(int viewColumn)
{
    switch (viewColumn) {
    case EventListModel::Subject:
        return int(kelvory::Column::SUBJECT);
    case EventListModel::Event:
        return int(kelvory::Column::EVENT);
    case EventListModel::Time:
        return int(kelvory::Column::TIME);
    case EventListModel::Date:
        return int(kelvory::Column::COMPLETIONDATE);
    case EventListModel::Complete:
        return int(kelvory::Column::COMPLETE);
    default:
        return -1;
    }
}

} // namespace

EventListModel::EventListModel(Cursor& cursor, const TimeFormats& formats, const Clock& clock, QObject* parent)
    : QAbstractTableModel(parent), m_cursor(cursor), m_formats(formats), m_clock(clock), m_bell(Artwork::bellPixmap()),
      m_repeatingBell(Artwork::repeatingBellPixmap()), m_ticked(Artwork::clipboardPixmap(true)),
      m_empty(Artwork::clipboardPixmap(false))
{
    m_font = QFont(QStringLiteral("Tahoma"));
    m_font.setPixelSize(11);
    m_completionFont = m_font;
    m_completionFont.setStrikeOut(true);
    connect(&m_cursor, &Cursor::opened, this, &EventListModel::follow);
    connect(&m_cursor, &Cursor::closed, this, &EventListModel::cursorClosed);
    connect(&m_cursor, &Cursor::rowsChanged, this, &EventListModel::follow);
    connect(&m_cursor, &Cursor::recordChanged, this, &EventListModel::currentChanged);
    rebuild();
}

void EventListModel::rebuild()
{
    beginResetModel();
    m_rows = m_cursor.Active() ? m_cursor.visibleCount() : 0;
    m_ids.resize(size_t(m_rows));
    for (int i = 0; i < m_rows; ++i)
        m_ids[size_t(i)] = m_cursor.visibleRowId(i);
    m_lastCurrent = -1;
    m_problems.clear();
    ++m_rebuilds;
    remember();
    endResetModel();
}

void EventListModel::remember()
{
    const bool usable = m_cursor.Active() && m_cursor.showsEveryRow();
    m_serial = usable ? m_cursor.snapshot().baseSerial() : 0;
    m_removedSeen = usable ? m_cursor.snapshot().removedSlots() : std::vector<int>{};
}

bool EventListModel::removedSince(std::vector<int>* gone) const
{
    if (m_serial == 0 || !m_cursor.Active() || !m_cursor.showsEveryRow())
        return false;
    const Snapshot& rows = m_cursor.snapshot();
    if (rows.baseSerial() != m_serial)
        return false;
    const std::vector<int>& removed = rows.removedSlots();
    if (!std::includes(removed.begin(), removed.end(), m_removedSeen.begin(), m_removedSeen.end()))
        return false;
    std::vector<int> went;
    std::set_difference(removed.begin(), removed.end(), m_removedSeen.begin(), m_removedSeen.end(),
                        std::back_inserter(went));
    for (int slot : went) {
        const qint64 id = rows.slotRowid(slot);
        const auto at = std::lower_bound(m_ids.begin(), m_ids.end(), id);
        if (at == m_ids.end() || *at != id)
            return false;
        gone->push_back(int(at - m_ids.begin()));
    }
    // Slots ascend with their row ids, and so do the list's rows.
    return m_rows - int(gone->size()) == m_cursor.visibleCount();
}

void EventListModel::cursorClosed()
{
    // A RefreshCursors opens the cursor again before control returns to the event loop; only a cursor that
    // stays closed empties the list.
    if (m_closePending)
        return;
    m_closePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_closePending = false;
            if (!m_cursor.Active() && m_rows > 0)
                rebuild();
        },
        Qt::QueuedConnection);
}

void EventListModel::setDeferred(bool on)
{
    m_deferred = on;
    if (!on && m_followDue) {
        m_followDue = false;
        follow();
    }
}

int EventListModel::cursorRow(int row) const
{
    if (row < 0 || row >= m_rows)
        return -1;
    if (!m_deferred)
        return row < m_cursor.visibleCount() ? row : -1;
    return m_cursor.Active() ? m_cursor.visibleIndexOf(m_ids[size_t(row)]) : -1;
}

void EventListModel::follow()
{
    if (m_deferred) {
        m_followDue = true;
        return;
    }
    const int count = m_cursor.Active() ? m_cursor.visibleCount() : 0;
    std::vector<int> gone;
    if (!removedSince(&gone)) {
        // The list may only lose rows: each remaining one must be met, in order, among the rows it holds.
        gone.clear();
        bool onlyRemovals = count <= m_rows;
        size_t at = 0;
        for (int i = 0; onlyRemovals && i < count; ++i) {
            const qint64 id = m_cursor.visibleRowId(i);
            while (at < m_ids.size() && m_ids[at] != id)
                gone.push_back(int(at++));
            if (at == m_ids.size())
                onlyRemovals = false;
            else
                ++at;
        }
        if (!onlyRemovals) {
            rebuild();
            return;
        }
        while (at < m_ids.size())
            gone.push_back(int(at++));
    }
    remember();
    // Each run of removed rows costs a view a pass over all its rows; many runs (a crowd of fired rows) are
    // cheaper as one rebuild.
    int runs = 0;
    for (size_t i = 0; i < gone.size(); ++i)
        runs += i == 0 || gone[i] != gone[i - 1] + 1 ? 1 : 0;
    if (runs > kMostRemovalRuns) {
        rebuild();
        return;
    }
    // Views drop their selection first, as before a rebuild, so no removed row hands it to a neighbour.
    emit following();
    // From the last run of removed rows to the first, so the earlier indexes stay valid.
    for (size_t end = gone.size(); end > 0;) {
        size_t begin = end - 1;
        while (begin > 0 && gone[begin - 1] == gone[begin] - 1)
            --begin;
        const int first = gone[begin];
        const int last = gone[end - 1];
        beginRemoveRows({}, first, last);
        m_ids.erase(m_ids.begin() + first, m_ids.begin() + last + 1);
        m_rows -= last - first + 1;
        endRemoveRows();
        end = begin;
    }
    m_lastCurrent = -1;
    // The rows that stayed may hold new texts (a fresh read of the file).
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, ColumnCount - 1));
    emit followed();
}

void EventListModel::currentChanged()
{
    // The current record's texts may have changed under an edit: that row is drawn again. Deferred, the
    // following to come draws every row.
    if (m_deferred)
        return;
    const int row = m_cursor.currentIndex();
    for (int r : {m_lastCurrent, row}) {
        if (r >= 0 && r < m_rows)
            emit dataChanged(index(r, 0), index(r, ColumnCount - 1));
    }
    m_lastCurrent = row;
}

int EventListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int EventListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString EventListModel::text(int row, int column) const
{
    if (row == m_cursor.currentIndex() && m_cursor.state() == Cursor::State::Edit)
        return m_cursor.fieldText(column);
    return m_cursor.visibleText(row, column);
}

QString EventListModel::dateColumnText(const QString& stored, const TimeFormats& formats, const QDate& today)
{
    QDate day;
    try {
        day = TimeTexts::readDate(stored, formats, today);
    } catch (const EConvertError&) {
        try {
            day = TimeTexts::readDateTime(stored, formats, today).date();
        } catch (const EConvertError&) {
            // A date that does not read is shown as stored; the list goes on.
            return stored;
        }
    }
    if (day == QDate(1899, 12, 30))
        return tr("None");
    return day.toString(QStringLiteral("dd.MM.yyyy"));
}

QString EventListModel::dueProblem(int row) const
{
    row = cursorRow(row);
    return row < 0 ? QString() : problemOf(row);
}

QString EventListModel::problemOf(int row) const
{
    const QString date = text(row, int(kelvory::Column::COMPLETIONDATE));
    const QString time = text(row, int(kelvory::Column::TIME));
    const QByteArray key = date.toUtf8() + '\0' + time.toUtf8();
    if (const auto found = m_problems.constFind(key); found != m_problems.constEnd())
        return *found;
    if (m_problems.size() > 512) // a few screens of rows: a long run meets every minute of the day
        m_problems.clear();
    const QString problem = DueTexts::check(date, time, m_formats, m_clock.today()).problem;
    m_problems.insert(key, problem);
    return problem;
}

QColor EventListModel::neverDueForeground()
{
    return QColor(176, 32, 0);
}

QColor EventListModel::neverDueBackground()
{
    return QColor(255, 222, 190);
}

QVariant EventListModel::data(const QModelIndex& index, int role) const
{
    const int row = index.isValid() ? cursorRow(index.row()) : -1;
    if (row < 0)
        return {};
    const bool complete = readsTrue(text(row, int(kelvory::Column::COMPLETE)));
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Event:
            return kindLabel(text(row, columnOf(index.column())));
        case Subject:
        case Time:
            return text(row, columnOf(index.column()));
        case Date:
            return dateColumnText(text(row, int(kelvory::Column::COMPLETIONDATE)), m_formats, m_clock.today());
        default:
            return {};
        }
    case Qt::DecorationRole:
        if (index.column() == Handle)
            return Recurrence::repeats(text(row, int(kelvory::Column::REPEAT))) ? m_repeatingBell : m_bell;
        if (index.column() == Complete)
            return complete ? m_ticked : m_empty;
        return {};
    case Qt::FontRole:
        // Only fonts of cellFonts(): the main window measures its columns in them.
        return complete ? m_completionFont : m_font;
    case Qt::ForegroundRole:
        if (!problemOf(row).isEmpty())
            return QBrush(neverDueForeground());
        // A grey dark enough to read on the white list (above 4.5:1).
        return complete ? QBrush(QColor(110, 110, 110)) : QBrush(Qt::black);
    case Qt::AccessibleTextRole:
        // The icon columns say in words what their pictures show.
        if (index.column() == Handle)
            return Recurrence::repeats(text(row, int(kelvory::Column::REPEAT))) ? tr("Repeats") : tr("Once");
        if (index.column() == Complete)
            return complete ? tr("Refused") : tr("Not refused");
        // A row that cannot fall due says so in words, not only by its colours and its hint.
        if (index.column() == Subject) {
            const QString problem = problemOf(row);
            if (!problem.isEmpty())
                return text(row, int(kelvory::Column::SUBJECT)) + QStringLiteral(". ") + problem;
        }
        return {};
    case Qt::BackgroundRole:
        return problemOf(row).isEmpty() ? QVariant() : QVariant(QBrush(neverDueBackground()));
    case Qt::ToolTipRole: {
        const QString problem = problemOf(row);
        if (index.column() == Handle) {
            // A repeating row tells its rule in the words the wizard shows; so does a rule that fires once.
            const QString repeat = text(row, int(kelvory::Column::REPEAT));
            if (Recurrence::repeats(repeat) || Recurrence::isRule(repeat)) {
                const QString words = RepeatWords::words(repeat);
                return problem.isEmpty() ? words : words + u'\n' + problem;
            }
        }
        if (index.column() != Subject)
            return problem.isEmpty() ? QVariant() : QVariant(problem);
        const QString subject = text(row, int(kelvory::Column::SUBJECT));
        return problem.isEmpty() ? subject : subject + u'\n' + problem;
    }
    default:
        return {};
    }
}

QVariant EventListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::AccessibleTextRole) {
        // The icon columns have no caption on screen; screen readers name them.
        if (section == Handle)
            return tr("Repeats");
        if (section == Complete)
            return tr("Refused");
        return headerData(section, orientation, Qt::DisplayRole);
    }
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Subject:
        return tr("Subject");
    case Event:
        return tr("Event");
    case Time:
        return tr("Time");
    case Date:
        return tr("Date");
    default:
        return QString();
    }
}

Qt::ItemFlags EventListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace kelvory
