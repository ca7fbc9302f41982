#include "store/Snapshot.h"

#include "store/Sql.h"

#include <algorithm>
#include <atomic>

namespace kelvory {

namespace {

QByteArray selectText(int storedColumns)
{
    return "SELECT rowid, " + sql::selectList(storedColumns) + " FROM QRD ORDER BY rowid";
}

} // namespace

quint64 Snapshot::nextSerial()
{
    static std::atomic<quint64> serial{0};
    return ++serial;
}

void Snapshot::load(sqlite3* db)
{
    // A file made before REPEAT reads it as empty; another program may add it at any time.
    static const QByteArray all = selectText(kColumnCount);
    static const QByteArray required = selectText(kRequiredColumnCount);
    const QByteArray& query = sql::storedColumns(db) == kColumnCount ? all : required;
    sql::Statement statement(db, query.constData());
    auto base = std::make_shared<Base>();
    base->bytes.reserve(m_base && m_base->bytes.size() > 0 ? m_base->bytes.size() : 4096);
    if (m_base)
        base->rows.reserve(m_base->rows.size());
    sqlite3_stmt* rows = statement.get();
    while (statement.step()) {
        addRow(*base, sqlite3_column_int64(rows, 0), [rows](int c) {
            const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(rows, c + 1));
            return data ? QByteArrayView(data, sqlite3_column_bytes(rows, c + 1)) : QByteArrayView();
        });
    }
    adopt(std::move(base));
}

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

bool Snapshot::sharesRowsWith(const Snapshot& other) const
{
    return m_base == other.m_base && m_removed == other.m_removed && m_changed == other.m_changed;
}

bool Snapshot::slotLive(int slot) const
{
    return !std::binary_search(m_removed.begin(), m_removed.end(), slot);
}

const Snapshot::Own* Snapshot::ownTexts(int slot) const
{
    if (m_changed.empty())
        return nullptr;
    const auto it =
        std::lower_bound(m_changed.begin(), m_changed.end(), slot, [](const Changed& c, int s) { return c.slot < s; });
    return it != m_changed.end() && it->slot == slot ? it->texts.get() : nullptr;
}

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

int Snapshot::indexOf(qint64 rowid) const
{
    const int slot = slotOf(rowid);
    if (slot < 0)
        return -1;
    return slot - int(std::lower_bound(m_removed.begin(), m_removed.end(), slot) - m_removed.begin());
}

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
    if (it != m_changed.end() && it->slot == slot)
        it->texts = std::move(own);
    else
        m_changed.insert(it, Changed{slot, std::move(own)});
}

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

void Snapshot::compact()
{
    if (!m_base || (m_removed.empty() && m_changed.empty()))
        return;
    auto base = std::make_shared<Base>();
    base->rows.reserve(size_t(size()));
    base->bytes.reserve(m_base->bytes.size());
    for (int slot = 0; slot < slotCount(); ++slot) {
        if (slotLive(slot))
            addRow(*base, slotRowid(slot), [this, slot](int c) { return slotCell(slot, c); });
    }
    adopt(std::move(base));
}

} // namespace kelvory
