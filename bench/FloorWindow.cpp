// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// The floor of the start-up figure: what any Qt 6 reminder of Kelvory's shape must pay, each part as cheaply
// as Qt allows. It makes the five windows at Kelvory's sizes (the main one, 472 x 290 titled "Main", shown; the
// other four made and left hidden, as Kelvory leaves them), reads the subject, event, time and date of every
// row of ./qrd.mdb with SQLite into a text table in the main window and shows a tray icon; nothing else. With
// KELVORY_TRACE=1 it writes "kelvory-trace list-painted wall=MS mono=MS rows=N" to standard error once the
// table's first paint with rows is done, as Kelvory does for its list.

#include <QAbstractTableModel>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <vector>

namespace {

using Row = std::array<QString, 4>;

std::vector<Row> readRows(const char* path)
{
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "floor_window: cannot open %s\n", path);
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT SUBJECT, EVENT, TIME, COMPLETIONDATE FROM QRD", -1, &statement, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            Row row;
            for (int c = 0; c < 4; ++c)
                row[size_t(c)] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                                   sqlite3_column_bytes(statement, c));
            rows.push_back(std::move(row));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

class Texts : public QAbstractTableModel
{
  public:
    explicit Texts(std::vector<Row> rows) : m_rows(std::move(rows)) {}
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return m_rows[size_t(index.row())][size_t(index.column())];
    }

  private:
    std::vector<Row> m_rows;
};

class Table : public QTableView
{
  protected:
    void paintEvent(QPaintEvent* event) override
    {
        QTableView::paintEvent(event);
        if (m_painted || !model() || model()->rowCount() == 0 || qEnvironmentVariableIntValue("KELVORY_TRACE") != 1)
            return;
        m_painted = true;
        QElapsedTimer mono;
        mono.start();
        std::fprintf(stderr, "kelvory-trace list-painted wall=%lld mono=%lld rows=%d\n",
                     static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                     static_cast<long long>(mono.msecsSinceReference()), model()->rowCount());
        std::fflush(stderr);
    }

  private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Kelvory's other four windows, made at their sizes and not shown until needed.
    std::array<QWidget, 4> hidden;
    const QSize sizes[] = {{542, 434}, {510, 356}, {464, 282}, {518, 69}};
    for (size_t i = 0; i < hidden.size(); ++i)
        hidden[i].setFixedSize(sizes[i]);

    QWidget main;
    main.setWindowTitle(QStringLiteral("Main"));
    main.setFixedSize(472, 290);
    auto* layout = new QVBoxLayout(&main);
    auto* table = new Table;
    layout->addWidget(table);
    Texts texts(readRows("qrd.mdb"));
    table->setModel(&texts);
    main.show();

    QPixmap icon(22, 22);
    icon.fill(Qt::darkRed);
    QSystemTrayIcon tray{QIcon(icon)};
    tray.show();
    return QApplication::exec();
}
