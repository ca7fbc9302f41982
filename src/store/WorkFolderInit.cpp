// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "store/WorkFolderInit.h"

#include "platform/Chime.h"
#include "store/Schema.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kelvory {

namespace {

// Creates the file exclusively with the given mode, so an existing file (or a planted link) is never touched.
int createExclusive(const QString& path, mode_t mode)
{
    return ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
}

// After a failed exclusive create: an existing file is kept (success), anything else is an error.
bool reportNotCreated(const QString& path, QStringList* report)
{
    // Copied first, since the calls below may change errno. For the same reason callers come here
    // directly after the failed create.
    const int error = errno;
    if (error == EEXIST)
        report->append(QStringLiteral("kept existing %1").arg(path));
    else
        report->append(
            QStringLiteral("error: cannot create %1: %2").arg(path, QString::fromLocal8Bit(strerror(error))));
    return error == EEXIST;
}

bool createEventFile(const QString& path, QStringList* report)
{
    // Creating the file here, not in the engine, fixes its mode from the start. An empty file is a
    // valid empty database to SQLite, so the open below needs no create flag.
    const int fd = createExclusive(path, 0600);
    if (fd < 0)
        return reportNotCreated(path, report);
    ::close(fd);

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    char* error = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, schema::createTable().constData(), nullptr, nullptr, &error);
    // Only sqlite3_exec fills error; after a failed open the reason comes from the result code. It
    // is copied before the message is freed.
    const QString reason = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) {
        // Reached only for a file this call created, as an existing one returned above. If it
        // stayed, the next run would report it as kept and never make the table.
        QFile::remove(path);
        report->append(QStringLiteral("error: cannot create the table QRD in %1: %2").arg(path, reason));
        return false;
    }
    report->append(QStringLiteral("created %1 (empty table QRD)").arg(path));
    return true;
}

bool createChime(const QString& path, QStringList* report)
{
    const int fd = createExclusive(path, 0644);
    if (fd < 0)
        return reportNotCreated(path, report);
    const QByteArray wav = synthesiseChime();
    qsizetype written = 0;
    // A write may take fewer bytes than offered. Of 1000 bytes with 600 taken, the next round
    // offers the 400 from offset 600.
    while (written < wav.size()) {
        const ssize_t n = ::write(fd, wav.constData() + written, size_t(wav.size() - written));
        // A signal came before anything was written, so the same bytes are offered again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Taken before the close and the removal, which may change errno.
            const QString reason = QString::fromLocal8Bit(strerror(errno));
            ::close(fd);
            QFile::remove(path);
            report->append(QStringLiteral("error: cannot write %1: %2").arg(path, reason));
            return false;
        }
        written += n;
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        report->append(QStringLiteral("error: cannot write %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno))));
        QFile::remove(path);
        return false;
    }
    report->append(QStringLiteral("created %1 (built-in chime)").arg(path));
    return true;
}

} // namespace

int initWorkingFolder(const QString& folder, QStringList* report)
{
    // Made absolute so that the report names full paths, wherever the program was started.
    const QString absolute = QDir(folder).absolutePath();
    if (!QDir().mkpath(absolute)) {
        report->append(QStringLiteral("error: cannot create the folder %1").arg(absolute));
        return 1;
    }
    const QDir dir(absolute);
    // Both results are stored before they are combined: a failed event file does not keep the
    // chime from being made. A kept existing file counts as success.
    const bool store = createEventFile(dir.filePath(QStringLiteral("qrd.mdb")), report);
    const bool sound = createChime(dir.filePath(QStringLiteral("alarm.wav")), report);
    return store && sound ? 0 : 1;
}

} // namespace kelvory
