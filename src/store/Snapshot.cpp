#include "store/Snapshot.h"

#include "store/Sql.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <thread>

namespace kelvory {

namespace {

QByteArray selectText(int storedColumns, const char* where = "")
{
    return "SELECT rowid, " + sql::selectList(storedColumns) + " FROM QRD" + where + " ORDER BY rowid";
}

qint64 fileBytes(sqlite3* db)
{
    sql::Statement statement(db, "SELECT page_count * page_size FROM pragma_page_count(), pragma_page_size()");
    return statement.step() ? sqlite3_column_int64(statement.get(), 0) : 0;
}

} // namespace

void Snapshot::load(sqlite3* db)
{
    // A file made before REPEAT reads it as empty; another program may add it at any time.
    static const QByteArray all = selectText(kColumnCount);
    static const QByteArray required = selectText(kRequiredColumnCount);
    sql::Statement statement(db, (sql::storedColumns(db) == kColumnCount ? all : required).constData());
    read(statement, std::max<qint64>(m_bytes.size(), fileBytes(db)));
}

void Snapshot::load(sqlite3* db, qint64 first, qint64 last, qint64 expectedBytes)
{
    static const QByteArray all = selectText(kColumnCount, " WHERE rowid BETWEEN ? AND ?");
    static const QByteArray required = selectText(kRequiredColumnCount, " WHERE rowid BETWEEN ? AND ?");
    sql::Statement statement(db, (sql::storedColumns(db) == kColumnCount ? all : required).constData());
    statement.bind(1, first);
    statement.bind(2, last);
    read(statement, expectedBytes);
}

void Snapshot::read(sql::Statement& statement, qint64 expectedBytes)
{
    sqlite3_stmt* const stmt = statement.get();
    // One buffer, grown ahead of the cells and filled by copying: the texts stand in the file's pages, so the
    // file's size is about what they take; pages the copies never reach are never touched.
    std::vector<Row> rows;
    rows.reserve(size_t(size()));
    QByteArray bytes;
    bytes.resize(qsizetype(std::clamp<qint64>(expectedBytes, 4096, std::numeric_limits<quint32>::max())));
    char* out = bytes.data();
    qsizetype used = 0;
    while (statement.step()) {
        Row& row = rows.emplace_back();
        row.rowid = sqlite3_column_int64(stmt, 0);
        for (int c = 0; c < kColumnCount; ++c) {
            row.bounds[c] = quint32(used);
            const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c + 1));
            if (!data)
                continue;
            const qsizetype length = sqlite3_column_bytes(stmt, c + 1);
            if (used + length > bytes.size()) {
                bytes.resize(std::max(2 * bytes.size(), used + length));
                out = bytes.data();
            }
            std::memcpy(out + used, data, size_t(length));
            used += length;
        }
        row.bounds[kColumnCount] = quint32(used);
    }
    bytes.resize(used);
    bytes.squeeze();
    m_rows = std::make_shared<std::vector<Row>>(std::move(rows));
    m_bytes = std::move(bytes);
}

Snapshot Snapshot::joined(const std::vector<Snapshot>& parts)
{
    // Where each part goes; the parts are copied into place side by side, each on a thread of its own.
    std::vector<qsizetype> byteStart{0};
    std::vector<size_t> rowStart{0};
    for (const Snapshot& part : parts) {
        byteStart.push_back(byteStart.back() + part.m_bytes.size());
        rowStart.push_back(rowStart.back() + size_t(part.size()));
    }
    Snapshot whole;
    whole.m_bytes = QByteArray(byteStart.back(), Qt::Uninitialized);
    whole.m_rows = std::make_shared<std::vector<Row>>(rowStart.back());
    const auto copy = [&](size_t i) {
        const Snapshot& part = parts[i];
        if (part.size() == 0)
            return;
        std::memcpy(whole.m_bytes.data() + byteStart[i], part.m_bytes.constData(), size_t(part.m_bytes.size()));
        const auto offset = quint32(byteStart[i]);
        Row* out = whole.m_rows->data() + rowStart[i];
        for (Row row : *part.m_rows) {
            for (quint32& bound : row.bounds)
                bound += offset;
            *out++ = row;
        }
    };
    std::vector<std::thread> threads;
    for (size_t i = 1; i < parts.size(); ++i)
        threads.emplace_back(copy, i);
    if (!parts.empty())
        copy(0);
    for (std::thread& thread : threads)
        thread.join();
    return whole;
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
