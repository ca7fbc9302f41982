#include "store/Snapshot.h"

#include "store/Sql.h"

#include <algorithm>

namespace kelvory {

namespace {

QByteArray selectText(int storedColumns)
{
    return "SELECT rowid, " + sql::selectList(storedColumns) + " FROM QRD ORDER BY rowid";
}

} // namespace

void Snapshot::load(sqlite3* db)
{
    // A file made before REPEAT reads it as empty; another program may add it at any time.
    static const QByteArray all = selectText(kColumnCount);
    static const QByteArray required = selectText(kRequiredColumnCount);
    const QByteArray& query = sql::storedColumns(db) == kColumnCount ? all : required;
    sql::Statement statement(db, query.constData());
    std::vector<Row> rows;
    QByteArray bytes;
    bytes.reserve(m_bytes.size() > 0 ? m_bytes.size() : 4096);
    while (statement.step()) {
        Row row;
        row.rowid = sqlite3_column_int64(statement.get(), 0);
        for (int c = 0; c < kColumnCount; ++c) {
            row.bounds[c] = quint32(bytes.size());
            const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), c + 1));
            if (data)
                bytes.append(data, sqlite3_column_bytes(statement.get(), c + 1));
        }
        row.bounds[kColumnCount] = quint32(bytes.size());
        rows.push_back(row);
    }
    m_rows = std::make_shared<std::vector<Row>>(std::move(rows));
    m_bytes = std::move(bytes);
}

std::vector<Snapshot::Row>& Snapshot::rows()
{
    if (!m_rows)
        m_rows = std::make_shared<std::vector<Row>>();
    else if (m_rows.use_count() > 1)
        m_rows = std::make_shared<std::vector<Row>>(*m_rows);
    // This snapshot holds the only reference now.
    return *m_rows;
}

void Snapshot::clear()
{
    m_rows.reset();
    m_bytes.clear();
}

QByteArrayView Snapshot::cell(int row, int column) const
{
    const Row& r = (*m_rows)[row];
    return QByteArrayView(m_bytes.constData() + r.bounds[column], r.bounds[column + 1] - r.bounds[column]);
}

QString Snapshot::text(int row, int column) const
{
    return QString::fromUtf8(cell(row, column));
}

RowTexts Snapshot::texts(int row) const
{
    RowTexts out;
    for (int c = 0; c < kColumnCount; ++c)
        out[c] = text(row, c);
    return out;
}

Snapshot::Row Snapshot::store(qint64 rowid, const RowTexts& texts)
{
    Row row;
    row.rowid = rowid;
    for (int c = 0; c < kColumnCount; ++c) {
        row.bounds[c] = quint32(m_bytes.size());
        m_bytes += texts[c].toUtf8();
    }
    row.bounds[kColumnCount] = quint32(m_bytes.size());
    return row;
}

void Snapshot::replace(int row, const RowTexts& texts)
{
    const qint64 id = (*m_rows)[row].rowid;
    const Row stored = store(id, texts);
    rows()[row] = stored;
}

int Snapshot::append(qint64 rowid, const RowTexts& texts)
{
    const Row stored = store(rowid, texts);
    rows().push_back(stored);
    return size() - 1;
}

int Snapshot::indexOf(qint64 rowid) const
{
    if (!m_rows)
        return -1;
    const auto it =
        std::lower_bound(m_rows->begin(), m_rows->end(), rowid, [](const Row& r, qint64 id) { return r.rowid < id; });
    return it != m_rows->end() && it->rowid == rowid ? int(it - m_rows->begin()) : -1;
}

void Snapshot::remove(int row)
{
    auto& own = rows();
    own.erase(own.begin() + row);
}

} // namespace kelvory
