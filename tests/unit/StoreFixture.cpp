// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "StoreFixture.h"

#include "store/WorkFolderInit.h"

#include <QDir>

#include <sqlite3.h>

namespace kelvory::test {

// Gives store tests a real database file in a fresh folder and two ways into it: the program's
// Connection with its cursors, and a raw sqlite3 handle. SetUp makes the folder current and opens
// only the raw handle, so a test can seed or alter the file before it calls openStore. Seeding and
// the column readers use the raw handle, and so deal with the file itself and not with what a
// cursor holds.
void StoreFixture::SetUp()
{
    m_dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_dir->isValid());
    QStringList report;
    ASSERT_EQ(initWorkingFolder(m_dir->path(), &report), 0) << report.join('\n').toStdString();
    m_previousDir = QDir::currentPath();
    QDir::setCurrent(m_dir->path());
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path("qrd.mdb")).constData(), &m_other), SQLITE_OK);
    sqlite3_busy_timeout(m_other, 2000);
}

// Cursors go before their connection, and the old directory is restored before the temporary one
// is removed. sqlite3_close accepts a null handle.
void StoreFixture::TearDown()
{
    controller.reset();
    list.reset();
    connection.reset();
    sqlite3_close(m_other);
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

void StoreFixture::openStore()
{
    // A second opening lets go of the first in reverse order: cursors before the connection they use.
    controller.reset();
    list.reset();
    connection.reset();
    connection = std::make_unique<Connection>();
    connection->setBusyTimeout(200);
    connection->setConnected(true);
    list = std::make_unique<Cursor>(*connection);
    controller = std::make_unique<Cursor>(*connection);
    list->Open();
    controller->Open();
}

// A failed ASSERT returns from this helper only; the calling test goes on unless it checks for
// fatal failures.
void StoreFixture::otherExec(const QString& sqlText)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(m_other, sqlText.toUtf8().constData(), nullptr, nullptr, &error);
    ASSERT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
}

// Rows may name different columns, so each gets its own statement: SUBJECT and TIME give
// "(SUBJECT,TIME) VALUES (?,?)". The map keeps one order in both loops, which matches values to
// marks.
void StoreFixture::seed(const std::vector<RowMap>& rows)
{
    for (const RowMap& row : rows) {
        QStringList names;
        QStringList marks;
        for (const auto& [name, value] : row) {
            names << name;
            marks << "?";
        }
        const QByteArray text =
            QStringLiteral("INSERT INTO QRD (%1) VALUES (%2)").arg(names.join(','), marks.join(',')).toUtf8();
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(m_other, text.constData(), -1, &stmt, nullptr), SQLITE_OK);
        int i = 1;
        for (const auto& [name, value] : row) {
            const QByteArray utf8 = value.toUtf8();
            // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, as utf8 is
            // gone before the statement runs.
            sqlite3_bind_text(stmt, i++, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_DONE);
        sqlite3_finalize(stmt);
    }
}

// The column goes into the SQL text because a name cannot be bound as a parameter. The check is an
// EXPECT, since ASSERT needs a void function.
QStringList StoreFixture::columnInFile(const QString& column)
{
    QStringList out;
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = QStringLiteral("SELECT %1 FROM QRD ORDER BY rowid").arg(column).toUtf8();
    EXPECT_EQ(sqlite3_prepare_v2(m_other, text.constData(), -1, &stmt, nullptr), SQLITE_OK);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        // A null pointer means SQL NULL, which keeps it apart from an empty text. The pointer is
        // good only until the next step, so the text is copied at once.
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        out << (value ? QString::fromUtf8(value) : QStringLiteral("<null>"));
    }
    sqlite3_finalize(stmt);
    return out;
}

void StoreFixture::dropRepeatColumn()
{
    // A file made before repeating events has no warnings either.
    dropAdvanceColumn();
    otherExec(QStringLiteral("ALTER TABLE QRD DROP COLUMN REPEAT"));
    ASSERT_FALSE(fileHasRepeat());
}

// Looks first, since dropping a missing column is an SQL error; this may therefore be called on a
// file already without ADVANCE.
void StoreFixture::dropAdvanceColumn()
{
    if (fileHasColumn(QStringLiteral("ADVANCE")))
        otherExec(QStringLiteral("ALTER TABLE QRD DROP COLUMN ADVANCE"));
    ASSERT_FALSE(fileHasColumn(QStringLiteral("ADVANCE")));
}

bool StoreFixture::fileHasRepeat()
{
    return fileHasColumn(QStringLiteral("REPEAT"));
}

bool StoreFixture::fileHasColumn(const QString& name)
{
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(m_other, "SELECT 1 FROM pragma_table_info('QRD') WHERE name = ?", -1, &stmt, nullptr),
              SQLITE_OK);
    const QByteArray bytes = name.toUtf8();
    sqlite3_bind_text(stmt, 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    const bool found = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return found;
}

QStringList StoreFixture::subjectsInFile()
{
    return columnInFile(QStringLiteral("SUBJECT"));
}

// Shows the cursor's view, which may differ from subjectsInFile when the file has changed since.
QStringList subjects(const Cursor& cursor)
{
    QStringList out;
    for (int i = 0; i < cursor.visibleCount(); ++i)
        out << cursor.visibleText(i, 0);
    return out;
}

} // namespace kelvory::test
