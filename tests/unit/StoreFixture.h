// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "store/Connection.h"
#include "store/Cursor.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

struct sqlite3;

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace kelvory::test {

using RowMap = std::map<QString, QString>;

/// A fresh working folder holding a real qrd.mdb, made current for the test, with a second, independent
/// connection that plays "another process" writing the same file.
class StoreFixture : public ::testing::Test
{
  public:
    void SetUp() override;
    void TearDown() override;

    /// Adds rows through the other connection; each is column -> text, the rest NULL.
    void seed(const std::vector<RowMap>& rows);
    /// SUBJECT of every row in the file, in rowid order.
    QStringList subjectsInFile();
    /// One column of every row in the file, NULL as "<null>".
    QStringList columnInFile(const QString& column);
    /// Makes the file one of a version without REPEAT (as files made before repeating events are).
    void dropRepeatColumn();
    /// Makes the file one from before warnings: ADVANCE goes.
    void dropAdvanceColumn();
    bool fileHasColumn(const QString& name);
    /// Whether the file's QRD has REPEAT.
    bool fileHasRepeat();
    /// Runs SQL through the other connection.
    void otherExec(const QString& sqlText);
    sqlite3* other() const { return m_other; }
    QString path(const QString& name) const { return m_dir->filePath(name); }

    /// The program's connection and its two cursors, as the windows hold them.
    std::unique_ptr<Connection> connection;
    std::unique_ptr<Cursor> list;
    std::unique_ptr<Cursor> controller;
    void openStore();

  private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;
    sqlite3* m_other = nullptr;
};

/// Subjects of the visible rows of a cursor.
QStringList subjects(const Cursor& cursor);

} // namespace kelvory::test
