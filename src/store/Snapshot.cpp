// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "store/Snapshot.h"

#include "store/Schema.h"
#include "store/Sql.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <thread>

namespace kelvory {

namespace {

// Holds the rows of QRD in memory as one shared byte buffer plus, for each row, the offsets where
// its cells begin and end. The load methods select by row id order and hand the statement to read,
// which fills a new base and passes it to adopt. A slot is a row's fixed place in that base; later
// removals and replaced texts are kept beside it in two lists sorted by slot, which lookups search
// by halving. compact folds both lists into a new base, and slots are numbered anew.
QByteArray selectText(int storedColumns, const char* where = "")
{
    return "SELECT rowid, " + schema::selectList(storedColumns) + " FROM QRD" + where + " ORDER BY rowid";
}

// The size of the whole database, used only as a guess for the buffer; 0 makes read start with its
// minimum.
qint64 fileBytes(sqlite3* db)
{
    sql::Statement statement(db, "SELECT page_count * page_size FROM pragma_page_count(), pragma_page_size()");
    return statement.step() ? sqlite3_column_int64(statement.get(), 0) : 0;
}

} // namespace

// Atomic, so that snapshots loaded on different threads get different numbers; the first one given
// is 1.
quint64 Snapshot::nextSerial()
{
    static std::atomic<quint64> serial{0};
    return ++serial;
}

void Snapshot::load(sqlite3* db)
{
    // A file made before REPEAT or ADVANCE reads them as empty; another program may add them at any time.
    static const std::array<QByteArray, 3> texts = {selectText(kRequiredColumnCount), selectText(kRepeatColumnCount),
                                                    selectText(kColumnCount)};
    // The count less the required columns is 0, 1 or 2 and picks the matching text.
    sql::Statement statement(db, texts[size_t(schema::storedColumns(db) - kRequiredColumnCount)].constData());
    // Takes the larger of the previous read's size and the file's size, to make growing the buffer
    // in mid-read unlikely.
    read(statement, std::max<qint64>(m_base ? m_base->bytes.size() : 0, fileBytes(db)));
}

// Both ends of the range belong to it, so neighbouring parts must not share a row id or joined
// would hold that row twice.
void Snapshot::load(sqlite3* db, qint64 first, qint64 last, qint64 expectedBytes)
{
    static const std::array<QByteArray, 3> texts = {selectText(kRequiredColumnCount, " WHERE rowid BETWEEN ? AND ?"),
                                                    selectText(kRepeatColumnCount, " WHERE rowid BETWEEN ? AND ?"),
                                                    selectText(kColumnCount, " WHERE rowid BETWEEN ? AND ?")};
    sql::Statement statement(db, texts[size_t(schema::storedColumns(db) - kRequiredColumnCount)].constData());
    statement.bind(1, first);
    statement.bind(2, last);
    read(statement, expectedBytes);
}

// Expects the row id in column 0 of the statement and the cells after it, so cell c is column c +
// 1.
void Snapshot::read(sql::Statement& statement, qint64 expectedBytes)
{
    sqlite3_stmt* const stmt = statement.get();
    // One buffer, grown ahead of the cells and filled by copying: the texts stand in the file's pages, so the
    // file's size is about what they take; pages the copies never reach are never touched.
    auto base = std::make_shared<Base>();
    base->rows.reserve(size_t(slotCount()));
    QByteArray& bytes = base->bytes;
    bytes.resize(qsizetype(std::clamp<qint64>(expectedBytes, 4096, std::numeric_limits<quint32>::max())));
    char* out = bytes.data();
    qsizetype used = 0;
    while (statement.step()) {
        Row& row = base->rows.emplace_back();
        row.rowid = sqlite3_column_int64(stmt, 0);
        for (int c = 0; c < kColumnCount; ++c) {
            // Set before the NULL test, so a NULL becomes an empty cell: "ab", NULL, "c" at the
            // start of the buffer give the bounds 0, 2, 2, 3.
            row.bounds[c] = quint32(used);
            const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c + 1));
            if (!data)
                continue;
            // Asked after sqlite3_column_text, which may convert the value to UTF-8; this is then
            // the length of the converted text.
            const qsizetype length = sqlite3_column_bytes(stmt, c + 1);
            if (used + length > bytes.size()) {
                // At least doubles, so that many small cells do not each cause a new copy; the
                // resize may move the buffer, hence the fresh out pointer.
                bytes.resize(std::max(2 * bytes.size(), used + length));
                out = bytes.data();
            }
            std::memcpy(out + used, data, size_t(length));
            used += length;
        }
        row.bounds[kColumnCount] = quint32(used);
    }
    // Cuts off the unused end and gives its memory back, as the first size was only an estimate.
    bytes.resize(used);
    bytes.squeeze();
    adopt(std::move(base));
}

// Parts must come in ascending, separate row id ranges: their rows are put one after another, and
// slotOf relies on the order.
Snapshot Snapshot::joined(const std::vector<Snapshot>& parts)
{
    // Where each part goes; the parts are copied into place side by side, each on a thread of its own. Parts
    // are fresh reads, with no changes beside them.
    std::vector<qsizetype> byteStart{0};
    std::vector<size_t> rowStart{0};
    for (const Snapshot& part : parts) {
        byteStart.push_back(byteStart.back() + (part.m_base ? part.m_base->bytes.size() : 0));
        rowStart.push_back(rowStart.back() + size_t(part.slotCount()));
    }
    auto base = std::make_shared<Base>();
    base->bytes = QByteArray(byteStart.back(), Qt::Uninitialized);
    base->rows.resize(rowStart.back());
    const auto copy = [&](size_t i) {
        const Snapshot& part = parts[i];
        if (part.slotCount() == 0)
            return;
        std::memcpy(base->bytes.data() + byteStart[i], part.m_base->bytes.constData(),
                    size_t(part.m_base->bytes.size()));
        // Bounds count from the start of their own part. With parts of 100 and 40 bytes, byteStart
        // is 0, 100, 140, and each bound of the second part grows by 100.
        const auto offset = quint32(byteStart[i]);
        Row* out = base->rows.data() + rowStart[i];
        for (Row row : part.m_base->rows) {
            for (quint32& bound : row.bounds)
                bound += offset;
            *out++ = row;
        }
    };
    std::vector<std::thread> threads;
    // Part 0 is copied on the calling thread. Each copy writes only its own stretch of bytes and
    // rows, so they need no lock.
    for (size_t i = 1; i < parts.size(); ++i)
        threads.emplace_back(copy, i);
    if (!parts.empty())
        copy(0);
    // The threads use the local vectors and the new base by reference, so they must end before the
    // base is handed on.
    for (std::thread& thread : threads)
        thread.join();
    Snapshot whole;
    whole.adopt(std::move(base));
    return whole;
}

// Bounds are offsets rather than pointers, so they stay right when the growing buffer moves.
template <typename CellOf> void Snapshot::addRow(Base& base, qint64 rowid, const CellOf& cellOf)
{
    Row row;
    row.rowid = rowid;
    for (int c = 0; c < kColumnCount; ++c) {
        row.bounds[c] = quint32(base.bytes.size());
        base.bytes += cellOf(c);
    }
    row.bounds[kColumnCount] = quint32(base.bytes.size());
    base.rows.push_back(row);
}

// Both lists name slots of the old base, so they are emptied together with the change of base. The
// new serial marks the rows as another set.
void Snapshot::adopt(std::shared_ptr<Base> base)
{
    base->serial = nextSerial();
    m_base = std::move(base);
    m_removed.clear();
    m_changed.clear();
}

void Snapshot::clear()
{
    m_base.reset();
    m_removed.clear();
    m_changed.clear();
}

// Compares the bases by pointer, not by content: two separate reads of the same file do not share
// rows even when every text is equal.
bool Snapshot::sharesRowsWith(const Snapshot& other) const
{
    return m_base == other.m_base && m_removed == other.m_removed && m_changed == other.m_changed;
}

bool Snapshot::slotLive(int slot) const
{
    return !std::binary_search(m_removed.begin(), m_removed.end(), slot);
}

// Null means that the slot still has the texts of the base.
const Snapshot::Own* Snapshot::ownTexts(int slot) const
{
    if (m_changed.empty())
        return nullptr;
    const auto it =
        std::lower_bound(m_changed.begin(), m_changed.end(), slot, [](const Changed& c, int s) { return c.slot < s; });
    return it != m_changed.end() && it->slot == slot ? it->texts.get() : nullptr;
}

// A view into the base or the slot's own texts, valid only while those live; replaceSlot,
// removeSlot, compact and a new load can end it. The slot must exist.
QByteArrayView Snapshot::slotCell(int slot, int column) const
{
    if (const Own* own = ownTexts(slot))
        return QByteArrayView(own->bytes.constData() + own->bounds[column],
                              own->bounds[column + 1] - own->bounds[column]);
    const Row& r = m_base->rows[size_t(slot)];
    return QByteArrayView(m_base->bytes.constData() + r.bounds[column], r.bounds[column + 1] - r.bounds[column]);
}

QString Snapshot::text(int row, int column) const
{
    return QString::fromUtf8(cell(row, column));
}

RowTexts Snapshot::slotTexts(int slot) const
{
    RowTexts out;
    for (int c = 0; c < kColumnCount; ++c)
        out[c] = slotText(slot, c);
    return out;
}

// Turns a visible row number into its slot. With slots 2, 3 and 7 removed, removed[m] - m is 2, 2,
// 5; for row 2 the first value above 2 is at m = 2, so the slot is 4.
int Snapshot::slotAt(int row) const
{
    // Before removed[m] stand removed[m] - m rows that are there; the first m with more than row of them is the
    // number of removed slots before the row.
    size_t lo = 0;
    size_t hi = m_removed.size();
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (m_removed[mid] - int(mid) > row)
            hi = mid;
        else
            lo = mid + 1;
    }
    return row + int(lo);
}

// Gives -1 for an empty snapshot, an unknown row id and a removed row alike. The search needs the
// base in row id order, which the SELECT ensures.
int Snapshot::slotOf(qint64 rowid) const
{
    if (!m_base)
        return -1;
    const auto& rows = m_base->rows;
    const auto it =
        std::lower_bound(rows.begin(), rows.end(), rowid, [](const Row& r, qint64 id) { return r.rowid < id; });
    if (it == rows.end() || it->rowid != rowid)
        return -1;
    const int slot = int(it - rows.begin());
    return slotLive(slot) ? slot : -1;
}

// The reverse of slotAt: with slots 2, 3 and 7 removed, slot 4 has two removed slots before it and
// is row 2.
int Snapshot::indexOf(qint64 rowid) const
{
    const int slot = slotOf(rowid);
    if (slot < 0)
        return -1;
    return slot - int(std::lower_bound(m_removed.begin(), m_removed.end(), slot) - m_removed.begin());
}

// Builds new texts instead of editing the old ones, so whoever still holds those keeps them
// unchanged. The base is not touched.
void Snapshot::replaceSlot(int slot, const RowTexts& texts)
{
    auto own = std::make_shared<Own>();
    for (int c = 0; c < kColumnCount; ++c) {
        own->bounds[c] = quint32(own->bytes.size());
        own->bytes += texts[c].toUtf8();
    }
    own->bounds[kColumnCount] = quint32(own->bytes.size());
    const auto it =
        std::lower_bound(m_changed.begin(), m_changed.end(), slot, [](const Changed& c, int s) { return c.slot < s; });
    // A slot has at most one entry: a second replacement takes the place of the first, and a new
    // entry goes where the list stays sorted.
    if (it != m_changed.end() && it->slot == slot)
        it->texts = std::move(own);
    else
        m_changed.insert(it, Changed{slot, std::move(own)});
}

// Removing a slot twice has no further effect. Its replaced texts go too, so changedSlots no
// longer names it.
void Snapshot::removeSlot(int slot)
{
    const auto it = std::lower_bound(m_removed.begin(), m_removed.end(), slot);
    if (it == m_removed.end() || *it != slot)
        m_removed.insert(it, slot);
    const auto changed =
        std::lower_bound(m_changed.begin(), m_changed.end(), slot, [](const Changed& c, int s) { return c.slot < s; });
    if (changed != m_changed.end() && changed->slot == slot)
        m_changed.erase(changed);
}

std::vector<int> Snapshot::changedSlots() const
{
    std::vector<int> out;
    out.reserve(m_changed.size());
    for (const Changed& c : m_changed)
        out.push_back(c.slot);
    return out;
}

// Slot numbers taken before this call no longer hold: with slots 1 and 3 of five removed, the old
// slot 4 becomes slot 2. With nothing removed or changed, base and serial stay.
void Snapshot::compact()
{
    if (!m_base || (m_removed.empty() && m_changed.empty()))
        return;
    auto base = std::make_shared<Base>();
    base->rows.reserve(size_t(size()));
    base->bytes.reserve(m_base->bytes.size());
    for (int slot = 0; slot < slotCount(); ++slot) {
        // Reads through slotCell, so replaced texts move into the new base; the old base must stay
        // until adopt, because the views point into it.
        if (slotLive(slot))
            addRow(*base, slotRowid(slot), [this, slot](int c) { return slotCell(slot, c); });
    }
    adopt(std::move(base));
}

} // namespace kelvory
