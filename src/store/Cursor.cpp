// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "store/Cursor.h"

#include "core/Exceptions.h"
#include "store/Connection.h"
#include "store/EventWrites.h"
#include "store/Schema.h"

#include <QSet>

#include <algorithm>
#include <iterator>
#include <numeric>

namespace kelvory {

namespace {

const QString kClosedDataset = QStringLiteral("Cannot perform this operation on a closed dataset");
const QString kEmptyDataset = QStringLiteral("Cannot perform this operation on an empty dataset");
const QString kNotEditing = QStringLiteral("Dataset not in edit or insert mode");
const QString kRowChanged =
    QStringLiteral("Row cannot be located for updating. Some values may have been changed since it was last read.");
const QString kRowDeleted =
    QStringLiteral("Row cannot be located for updating. It was deleted by another program since it was last read.");
const QString kNoCurrentRecord = QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                                "Requested operation requires a current record.");

} // namespace

// The connection is kept by reference and must outlive the cursor, whose destructor still calls
// it. Being attached is what lets a disconnect close this cursor before the database handle goes.
Cursor::Cursor(Connection& connection, QString name, QObject* parent)
    : QObject(parent), m_connection(connection), m_name(std::move(name))
{
    m_connection.attach(this);
}

// Without the detach, a later disconnect would call Close on a destroyed cursor. A pending row is
// not written here.
Cursor::~Cursor()
{
    m_connection.detach(this);
}

void Cursor::fail(const QString& message) const
{
    throw EDatabaseError(m_name + QStringLiteral(": ") + message);
}

void Cursor::requireOpen() const
{
    if (m_state == State::Closed)
        fail(kClosedDataset);
}

int Cursor::requireColumn(const QString& column) const
{
    const int index = columnIndex(column);
    if (index < 0)
        fail(QStringLiteral("Field '%1' not found").arg(column));
    return index;
}

void Cursor::setActive(bool on)
{
    on ? Open() : Close();
}

// Runs inside the snapshot's read transaction. A throw from here rolls that back and leaves the
// shared read invalid, so the next Open checks the file again.
void Cursor::checkSchema()
{
    sqlite3* db = m_connection.requireHandle();
    if (!schema::holdsTable(db))
        throw EOleException(QStringLiteral("The table 'QRD' does not exist in '%1'.").arg(m_connection.path()));
    if (const QString column = schema::missingColumn(db); !column.isEmpty())
        fail(QStringLiteral("Field '%1' not found").arg(column));
}

// Everything that can refuse comes before the state changes, so a failed Open leaves the cursor
// closed. The state is set before the signals, so their receivers already see Browse and the first
// row.
void Cursor::Open()
{
    if (Active())
        return;
    if (!m_connection.connected())
        fail(QStringLiteral("Cannot open the dataset: the connection is closed"));
    // The columns are checked whenever the file is read again; the shared read was checked when it was made.
    m_snapshot = m_connection.snapshot([this] { checkSchema(); });
    // The version belongs to the rows just taken; changedElsewhere compares the file's version
    // with it.
    m_version = m_connection.snapshotVersion();
    if (!refilterFromMemo())
        applyFilter();
    m_current = m_visible.empty() ? -1 : 0;
    setState(State::Browse);
    emit opened();
    announceRecord();
}

// Rows and version are replaced together. A new snapshot with the old version would make
// changedElsewhere report a change that is already in the rows. The visible slots still refer to
// the old snapshot until applyFilter runs.
void Cursor::takeSnapshot()
{
    m_snapshot = m_connection.snapshot();
    m_version = m_connection.snapshotVersion();
}

// A pending row is discarded here, not posted, unlike on a move.
void Cursor::Close()
{
    if (!Active())
        return;
    // The filter's result is kept for the next Open, which can then test a few rows instead of the
    // whole table. It has to be taken before the snapshot and the visible list are cleared.
    // Without a filter there is nothing worth keeping, as the list is then just the run of live
    // slots.
    if (m_filtered && !m_filter.conditions.empty()) {
        m_memo.serial = m_snapshot.baseSerial();
        m_memo.filterText = m_filterText;
        m_memo.visible = std::move(m_visible);
        m_memo.removed = m_snapshot.removedSlots();
        m_memo.changed = m_snapshot.changedSlots();
    }
    m_snapshot.clear();
    m_visible.clear();
    m_current = -1;
    m_modified = false;
    m_changed.fill(false);
    setState(State::Closed);
    emit closed();
    announceRecord();
}

void Cursor::Cancel()
{
    if (pending())
        dropPending();
    else if (!Active())
        announceRecord();
}

// A busy file gives false, so false means "no change known". The data version moves only for other
// connections' commits, so what this cursor writes itself is not reported.
bool Cursor::changedElsewhere() const
{
    qint64 now = 0;
    return Active() && m_connection.currentDataVersion(&now) && now != m_version;
}

bool Cursor::passes(int slot) const
{
    return m_filter.holdsFor(m_snapshot, slot);
}

// Rebuilds the visible slots in ascending order, which refilterFromMemo and visibleIndexOf rely
// on. The current row is left alone, so each caller has to place it afterwards. With 6 slots of
// which 2 and 5 are removed, the loop takes 0 to 1, then 3 to 4, and ends at 6.
void Cursor::applyFilter()
{
    m_visible.clear();
    const bool all = !m_filtered || m_filter.conditions.empty();
    if (all)
        m_visible.reserve(size_t(m_snapshot.size()));
    const std::vector<int>& removed = m_snapshot.removedSlots();
    auto nextRemoved = removed.begin();
    int slot = 0;
    const int count = m_snapshot.slotCount();
    while (slot < count) {
        // The slots up to the next removed one, then past it.
        const int end = nextRemoved != removed.end() ? *nextRemoved : count;
        if (all) {
            const size_t at = m_visible.size();
            m_visible.resize(at + size_t(end - slot));
            std::iota(m_visible.begin() + qsizetype(at), m_visible.end(), slot);
        } else {
            for (int s = slot; s < end; ++s) {
                if (passes(s))
                    m_visible.push_back(s);
            }
        }
        // Steps over the removed slot; after the last stretch it passes the count, which ends the
        // loop.
        slot = end + 1;
        if (nextRemoved != removed.end())
            ++nextRemoved;
    }
}

// Builds the visible list from the one saved at Close, or returns false so that Open filters every
// row. Slot numbers are comparable only within the same base read, and the result only under the
// same filter text, so both must match.
bool Cursor::refilterFromMemo()
{
    const bool usable = m_filtered && !m_filter.conditions.empty() && m_memo.serial != 0 &&
                        m_memo.serial == m_snapshot.baseSerial() && m_memo.filterText == m_filterText;
    if (!usable) {
        m_memo = {};
        return false;
    }
    // A row that neither read changed passes now exactly when it passed then: only the rows changed on either
    // side, and those removed then but there now, are looked at again.
    const std::vector<int>& removedNow = m_snapshot.removedSlots();
    const std::vector<int> changedNow = m_snapshot.changedSlots();
    std::vector<int> changed;
    std::set_union(m_memo.changed.begin(), m_memo.changed.end(), changedNow.begin(), changedNow.end(),
                   std::back_inserter(changed));
    // A row that was removed then cannot be in the saved list, whatever the filter says of it, so
    // it has to be tested if it is back.
    std::set_difference(m_memo.removed.begin(), m_memo.removed.end(), removedNow.begin(), removedNow.end(),
                        std::back_inserter(changed));
    // The two steps above appended two sorted runs. The difference below needs one sorted range,
    // and a slot listed twice would be shown twice.
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    std::vector<int> kept;
    std::set_difference(m_memo.visible.begin(), m_memo.visible.end(), changed.begin(), changed.end(),
                        std::back_inserter(kept));
    // The memo serves one Open only; the next Close saves a fresh one.
    m_memo = {};
    m_visible.clear();
    auto keptSlot = kept.begin();
    // Merges two ascending lists, so the result stays ascending. Saved {1, 4, 7} with changed {4,
    // 5} keeps {1, 7}; if 4 now fails the filter and 5 passes, the result is {1, 5, 7}.
    for (int slot : changed) {
        for (; keptSlot != kept.end() && *keptSlot < slot; ++keptSlot) {
            // A kept row passed the filter then, but may have been removed since.
            if (m_snapshot.slotLive(*keptSlot))
                m_visible.push_back(*keptSlot);
        }
        if (m_snapshot.slotLive(slot) && passes(slot))
            m_visible.push_back(slot);
    }
    for (; keptSlot != kept.end(); ++keptSlot) {
        if (m_snapshot.slotLive(*keptSlot))
            m_visible.push_back(*keptSlot);
    }
    return true;
}

void Cursor::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

// Called before the cursor moves or its filter changes. When Post throws, the exception ends the
// caller too: the move is not made, and the pending texts stay for another Post or a Cancel.
void Cursor::settle()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    if (m_modified)
        Post();
    else
        dropPending();
}

// An insert leads back to the row that was current before it; an edit stays on its row.
void Cursor::dropPending()
{
    if (m_state == State::Insert)
        m_current = m_currentBeforeInsert;
    else if (m_current < 0 && !m_visible.empty())
        m_current = 0; // the edited row vanished during a refresh
    m_modified = false;
    m_changed.fill(false);
    setState(State::Browse);
    announceRecord();
}

void Cursor::moveTo(int index)
{
    if (index == m_current)
        return;
    m_current = index;
    announceRecord();
}

// Settling comes first because posting a pending row can move the current one, and the position to
// return to is noted after that. The current index keeps naming the old row during the insert,
// which is why RecNo and currentRowId check the state as well.
void Cursor::Insert()
{
    requireOpen();
    settle();
    m_currentBeforeInsert = m_current;
    m_pending = RowTexts{};
    m_changed.fill(false);
    m_modified = false;
    setState(State::Insert);
    announceRecord();
}

void Cursor::Edit()
{
    requireOpen();
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    // With no row to edit, editing starts a new one.
    if (m_visible.empty() || m_current < 0) {
        Insert();
        return;
    }
    const int slot = m_visible[size_t(m_current)];
    m_pending = m_snapshot.slotTexts(slot);
    m_editRowId = m_snapshot.slotRowid(slot);
    // These are copies, since slotCell gives only a view and the snapshot may be replaced before
    // the post. They are what writeUpdate compares the file with.
    for (int c = 0; c < kColumnCount; ++c)
        m_editOriginal[c] = m_snapshot.slotCell(slot, c).toByteArray();
    m_changed.fill(false);
    m_modified = false;
    setState(State::Edit);
    announceRecord();
}

// The state and the change marks are reset only after the write has succeeded, so a refused write
// leaves the row pending.
void Cursor::Post()
{
    if (m_state != State::Edit && m_state != State::Insert)
        fail(kNotEditing);
    const bool inserted = m_state == State::Insert;
    if (inserted)
        writeInsert();
    else
        writeUpdate();
    m_modified = false;
    m_changed.fill(false);
    setState(State::Browse);
    // A new row changes the rows; a changed row is only the current record's news.
    if (inserted)
        emit rowsChanged();
    announceRecord();
}

void Cursor::writeInsert()
{
    EventDraft draft = EventDraft::forNew();
    draft.texts = m_pending;
    draft.changed = m_changed;
    const qint64 rowid = EventWrites::insert(m_connection, draft);

    // The file decides what the new row holds (defaults) and where it stands (a reused row id): read it
    // again, so this cursor and the shared read agree with the file.
    takeSnapshot();
    applyFilter();
    const int inserted = visibleIndexOf(rowid);
    // The filter may hide the new row; the first visible row becomes current then, or none when
    // the list is empty.
    m_current = inserted >= 0 ? inserted : (m_visible.empty() ? -1 : 0);
}

void Cursor::writeUpdate()
{
    // An edit that set no field ends without touching the file.
    if (std::none_of(m_changed.begin(), m_changed.end(), [](bool c) { return c; })) {
        if (m_current < 0 && !m_visible.empty())
            m_current = 0;
        return;
    }
    // The row is written only where the file still holds every text read when the edit began: a row another
    // program changed, deleted, or replaced under the same row id is never overwritten, also when a refresh
    // came between the edit and its post.
    const qint64 rowid = m_editRowId;
    RowTexts written;
    EventWrites::Cells asRead;
    for (int c = 0; c < kColumnCount; ++c)
        asRead[c] = m_editOriginal[c];
    switch (EventWrites::updateExact(m_connection, rowid, asRead, m_pending, m_changed, &written)) {
    case EventWrites::Exact::Changed:
        throw EOleException(kRowChanged);
    case EventWrites::Exact::Gone:
        throw EOleException(kRowDeleted);
    case EventWrites::Exact::Written:
        break;
    }
    // Only this cursor's snapshot is updated; the shared read learns of the commit through the
    // connection's hooks. The filter is not applied again, so an edited row stays listed even if
    // it no longer passes. The slot can be missing when a refresh dropped the row.
    if (const int slot = m_snapshot.slotOf(rowid); slot >= 0)
        m_snapshot.replaceSlot(slot, written);
    m_current = visibleIndexOf(rowid);
    if (m_current < 0 && !m_visible.empty())
        m_current = 0;
}

// During an insert there is no stored row yet, so only the pending one is dropped. During an edit
// the pending texts are dropped first, then the stored row is deleted.
void Cursor::Delete()
{
    requireOpen();
    if (m_state == State::Insert) {
        dropPending();
        return;
    }
    if (m_visible.empty() || m_current < 0)
        fail(kEmptyDataset);
    if (m_state == State::Edit)
        dropPending();

    const int slot = m_visible[size_t(m_current)];
    const qint64 rowid = m_snapshot.slotRowid(slot);
    EventWrites::Cells asRead;
    for (int c = 0; c < kColumnCount; ++c)
        asRead[c] = m_snapshot.slotCell(slot, c);
    // A row that is gone already is what the caller wanted; a row changed meanwhile is kept.
    if (EventWrites::removeExact(m_connection, rowid, asRead) == EventWrites::Exact::Changed)
        throw EOleException(kRowChanged);
    m_snapshot.removeSlot(slot);
    // The later rows move up, so the same index now names the next row. Deleting the last of three
    // leaves index 2 with size 2, which becomes 1; deleting the only row gives -1.
    m_visible.erase(m_visible.begin() + m_current);
    if (m_current >= int(m_visible.size()))
        m_current = int(m_visible.size()) - 1;
    emit rowsChanged();
    announceRecord();
}

void Cursor::First()
{
    requireOpen();
    settle();
    moveTo(m_visible.empty() ? -1 : 0);
}

void Cursor::Next()
{
    requireOpen();
    // Posting an insert makes the new row current, so the step is counted from there. On the last
    // row the cursor stays where it is.
    settle();
    if (m_current + 1 < int(m_visible.size()))
        moveTo(m_current + 1);
}

int Cursor::RecordCount() const
{
    requireOpen();
    return int(m_visible.size());
}

int Cursor::RecNo() const
{
    requireOpen();
    if (m_state == State::Insert || m_current < 0)
        return -1;
    return m_current + 1;
}

void Cursor::setRecNo(int recNo)
{
    requireOpen();
    // During an insert even the old row's number is a real move, since it has to settle the new
    // row.
    if (m_state != State::Insert && recNo == m_current + 1)
        return;
    // Checked before settling, so a number out of range leaves a pending row untouched.
    if (recNo < 1 || recNo > int(m_visible.size()))
        throw EOleException(kNoCurrentRecord);
    // A pending row is settled as any move settles it: written when changed, dropped otherwise.
    settle();
    // Posting an insert reads the file again, and the list may have become shorter meanwhile. The
    // number is therefore capped: 5 with 3 rows left gives index 2, and with none left -1.
    moveTo(std::min(recNo, int(m_visible.size())) - 1);
}

void Cursor::setFilter(const QString& text)
{
    if (text == m_filterText)
        return;
    kelvory::Filter parsed;
    QString reason;
    // Parsed into a local, so a text that is not understood throws while the old filter stays in
    // force.
    if (!kelvory::Filter::parse(text, &parsed, &reason))
        fail(QStringLiteral("Filter text not understood (%1): %2").arg(reason, text));
    applyNewFilter(text, std::move(parsed));
}

void Cursor::setFilter(const kelvory::Filter& filter)
{
    const QString text = filter.text();
    if (text == m_filterText)
        return;
    applyNewFilter(text, filter);
}

void Cursor::applyNewFilter(const QString& text, kelvory::Filter filter)
{
    if (Active() && m_filtered) {
        // The pending row is settled under the old filter. If its post fails, neither the filter
        // nor its text has changed, and the two always have to match: setFilter and the memo
        // compare the text alone.
        settle();
        m_filterText = text;
        m_filter = std::move(filter);
        applyFilter();
        m_current = m_visible.empty() ? -1 : 0;
        announceRecord();
        emit rowsChanged();
        return;
    }
    // Closed or unfiltered, the filter is only stored; it takes effect at the next Open or when
    // filtering is switched on, and no signal is sent.
    m_filterText = text;
    m_filter = std::move(filter);
}

void Cursor::setFiltered(bool on)
{
    if (on == m_filtered)
        return;
    if (!Active()) {
        m_filtered = on;
        return;
    }
    // Settled before the switch, because posting an insert applies the filter itself and would
    // otherwise use the new setting.
    settle();
    m_filtered = on;
    applyFilter();
    m_current = m_visible.empty() ? -1 : 0;
    announceRecord();
    emit rowsChanged();
}

// Finds the first visible row whose cell equals the value's UTF-8 bytes exactly, so case counts.
// An unknown column throws before the pending row is settled; a search without a match has settled
// it all the same, and leaves the cursor on its row.
bool Cursor::Locate(const QString& column, const QString& value)
{
    requireOpen();
    const int c = requireColumn(column);
    settle();
    const QByteArray wanted = value.toUtf8();
    for (int i = 0; i < int(m_visible.size()); ++i) {
        if (m_snapshot.slotCell(m_visible[size_t(i)], c) == QByteArrayView(wanted)) {
            moveTo(i);
            return true;
        }
    }
    return false;
}

QString Cursor::fieldText(int column) const
{
    // Pending texts come first, so an edit can still be read when its row has vanished from the
    // list.
    if (m_state == State::Edit || m_state == State::Insert)
        return m_pending[column];
    if (m_state == State::Closed || m_current < 0)
        return {};
    return m_snapshot.slotText(m_visible[size_t(m_current)], column);
}

QString Cursor::fieldText(const QString& column) const
{
    return fieldText(requireColumn(column));
}

void Cursor::setFieldText(int column, const QString& text)
{
    if (m_state != State::Edit && m_state != State::Insert)
        fail(kNotEditing);
    m_pending[column] = text;
    // The column is marked even when the text is the same as before, so Post will write it.
    m_changed[column] = true;
    m_modified = true;
    emit recordChanged();
}

void Cursor::setFieldText(const QString& column, const QString& text)
{
    setFieldText(requireColumn(column), text);
}

QString Cursor::visibleText(int visibleRow, int column) const
{
    return m_snapshot.slotText(m_visible[size_t(visibleRow)], column);
}

QByteArrayView Cursor::visibleCell(int visibleRow, int column) const
{
    return m_snapshot.slotCell(m_visible[size_t(visibleRow)], column);
}

// A binary search, valid only while the visible slots ascend. A row hidden by the filter gives -1,
// just like one that does not exist.
int Cursor::visibleIndexOf(qint64 rowid) const
{
    // Slots stand in rowid order.
    const auto it = std::lower_bound(m_visible.begin(), m_visible.end(), rowid,
                                     [this](int slot, qint64 id) { return m_snapshot.slotRowid(slot) < id; });
    return it != m_visible.end() && m_snapshot.slotRowid(*it) == rowid ? int(it - m_visible.begin()) : -1;
}

qint64 Cursor::currentRowId() const
{
    if (m_state == State::Closed || m_state == State::Insert || m_current < 0)
        return -1;
    return m_snapshot.slotRowid(m_visible[size_t(m_current)]);
}

void Cursor::announceRecord()
{
    emit recordChanged();
}

} // namespace kelvory
