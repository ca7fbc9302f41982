// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/ProcessTable.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <optional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

namespace kelvory {

namespace {

std::vector<pid_t> runningPids()
{
    std::vector<pid_t> pids;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return pids;
    while (const dirent* entry = ::readdir(proc)) {
        const QByteArray name(entry->d_name);
        bool numeric = false;
        const qlonglong pid = name.toLongLong(&numeric);
        if (numeric && pid > 0)
            pids.push_back(static_cast<pid_t>(pid));
    }
    ::closedir(proc);
    std::sort(pids.begin(), pids.end());
    return pids;
}

QString executablePath(pid_t pid)
{
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(link.constData(), target.data(), static_cast<size_t>(target.size()));
    if (length <= 0 || length >= target.size())
        return {};
    target.truncate(static_cast<qsizetype>(length));
    // The kernel marks a replaced or removed executable this way; the program is still the same one.
    static const QByteArray deleted = " (deleted)";
    if (target.endsWith(deleted))
        target.chop(deleted.size());
    return QFile::decodeName(target);
}

QString firstArgument(pid_t pid)
{
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!cmdline.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = cmdline.read(PATH_MAX + 1);
    const qsizetype end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    return QFile::decodeName(text);
}

/// The real user id of a process, from the "Uid:" line of /proc/PID/status; nothing when it is gone.
std::optional<uid_t> realUid(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = status.readAll();
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith("Uid:"))
            continue;
        const QList<QByteArray> ids = line.mid(4).simplified().split(' ');
        bool ok = false;
        const qulonglong uid = ids.value(0).toULongLong(&ok);
        if (ok)
            return static_cast<uid_t>(uid);
        break;
    }
    return std::nullopt;
}

QString fileNamePart(const QString& text)
{
    return text.mid(text.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

QString LinuxProcessTable::asciiUpper(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return upper;
}

bool LinuxProcessTable::matches(const QString& programText, const QString& name)
{
    if (programText.isEmpty() || name.isEmpty())
        return false;
    const QString wanted = asciiUpper(name);
    return asciiUpper(fileNamePart(programText)) == wanted || asciiUpper(programText) == wanted;
}

QStringList LinuxProcessTable::programTexts(pid_t pid)
{
    QStringList texts;
    const QString exe = executablePath(pid);
    if (!exe.isEmpty())
        texts << exe;
    const QString argv0 = firstArgument(pid);
    if (!argv0.isEmpty() && argv0 != exe)
        texts << argv0;
    return texts;
}

bool LinuxProcessTable::killMatching(const QString& name)
{
    if (name.isEmpty())
        return false;
    bool result = false;
    for (const pid_t pid : runningPids()) {
        // Ending the init process would end the whole session or container.
        if (pid == 1)
            continue;
        // Only the user's own programs: run as root, the program could otherwise end other users' work.
        if (realUid(pid) != ::getuid())
            continue;
        const QStringList texts = programTexts(pid);
        const bool match =
            std::any_of(texts.begin(), texts.end(), [&](const QString& text) { return matches(text, name); });
        if (!match)
            continue;
        // SIGTERM, as pkill sends: the program may save its work before it ends.
        const QByteArray started = startTime(pid);
        result = ::kill(pid, SIGTERM) == 0;
        if (result && !started.isEmpty())
            m_asked.emplace_back(pid, started);
    }
    return result;
}

QByteArray LinuxProcessTable::startTime(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stat = file.readAll();
    // The name in parentheses may hold spaces; the fields after it are plain. starttime is the 22nd field.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 19 ? fields[19] : QByteArray();
}

void LinuxProcessTable::endThoseLeft()
{
    for (const auto& [pid, started] : m_asked) {
        // A zombie has ended already; one that started since is another process.
        if (startTime(pid) == started && !programTexts(pid).isEmpty())
            ::kill(pid, SIGKILL);
    }
    m_asked.clear();
}

} // namespace kelvory
