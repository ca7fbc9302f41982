// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "UiFixture.h"

#include "app/Project1.h"
#include "core/Translations.h"
#include "host/MessageBox.h"
#include "host/Unit1.h"
#include "scheduler/Unit3.h"
#include "store/WorkFolderInit.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QTranslator>

#include <sqlite3.h>

namespace kelvory::test {

// Prepares the ground the UI tests stand on: a fresh current folder, captured message boxes,
// installed translations and a started program whose clock the test can hold. A test builds
// UiFixture first, since the program starts on the current folder, and then calls startAsUsers or
// startHandClocked. The sql and column functions open qrd.mdb on connections of their own, beside
// the program's.
Translated::Translated() : m_language(installTranslations(*QCoreApplication::instance())) {}

Translated::~Translated()
{
    // findChildren returns a list of its own, so deleting a translator here does not disturb the
    // loop.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

UiFixture::UiFixture()
{
    QStringList report;
    if (initWorkingFolder(m_dir.path(), &report) != 0)
        qFatal("cannot prepare a working folder: %s", qPrintable(report.join('\n')));
    m_previousDir = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    m_previousRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    MessageBox::setTestHook([this](QMessageBox::Icon icon, const QString& title, const QString& text) {
        boxes.push_back({icon, title, text});
    });
}

UiFixture::~UiFixture()
{
    // The hook captures this, so it has to go before boxes is destroyed.
    MessageBox::setTestHook({});
    QDir::setCurrent(m_previousDir);
    qputenv("XDG_RUNTIME_DIR", m_previousRuntime);
}

void UiFixture::sql(const QString& text) const
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(m_dir.filePath("qrd.mdb")).constData(), &db);
    char* error = nullptr;
    if (sqlite3_exec(db, text.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
        QTest::qFail(error, __FILE__, __LINE__);
    // Freed only after qFail has used the text; on success error is still null, which sqlite3_free
    // accepts.
    sqlite3_free(error);
    sqlite3_close(db);
}

TimeFormats german()
{
    TimeFormats f;
    f.dateFormat = QStringLiteral("%d.%m.%Y");
    f.timeFormat = QStringLiteral("%T");
    f.am.clear();
    f.pm.clear();
    return f;
}

Project1::Outcome startAsUsers(Project1& project)
{
    if (const Project1::Outcome outcome = project.create(); outcome != Project1::Outcome::Running)
        return outcome;
    project.finishStart();
    return Project1::Outcome::Running;
}

std::shared_ptr<ScopedClock> startHandClocked(Project1& project)
{
    if (startAsUsers(project) != Project1::Outcome::Running)
        return nullptr;
    // Comes after a successful start, because the windows exist only from then on.
    project.windows.Form1->Timer1.stop();
    auto clock = std::make_shared<ScopedClock>();
    project.windows.Form3->Clock.setFormats(german());
    return clock;
}

QStringList column(const UiFixture& fx, const char* name, const QString& nullText)
{
    QStringList out;
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(fx.path("qrd.mdb")).constData(), &db);
    sqlite3_stmt* stmt = nullptr;
    // A column name cannot be bound as a parameter, so it is joined into the statement.
    sqlite3_prepare_v2(db, QByteArray("SELECT ") + name + " FROM QRD ORDER BY rowid", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        // SQLite gives a null pointer for NULL but a valid one for an empty text, so the two stay
        // distinct in the list.
        const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        out << (v ? QString::fromUtf8(v) : nullText);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

} // namespace kelvory::test
