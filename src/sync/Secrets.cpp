// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "sync/SyncConfig.h"

#include "core/Quitting.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// Where kelvory-secret is installed, from the programs' folder.
#ifndef KELVORY_SECRET_HELPER_DIR
#define KELVORY_SECRET_HELPER_DIR "../libexec/kelvory"
#endif

namespace kelvory::sync {

namespace {

/// Long enough for the user to answer the keyring's unlock prompt.
constexpr int kAnswerMs = 60000;
/// More than any password or error message; the rest is not read.
constexpr qsizetype kMostBytes = 65536;

/// kelvory-secret where it is installed beside the programs, else beside the program itself (the build tree);
/// empty when neither exists.
QString helperPath(QString* looked)
{
    const QString programDir = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
    const QString installed =
        QDir::cleanPath(programDir + QStringLiteral("/" KELVORY_SECRET_HELPER_DIR "/kelvory-secret"));
    *looked = installed;
    for (const QString& path : {installed, programDir + QStringLiteral("/kelvory-secret")}) {
        const QFileInfo info(path);
        if (info.isFile() && info.isExecutable())
            return path;
    }
    return {};
}

struct Answer
{
    int status = -1; ///< waitpid's status; -1 when the helper did not end by itself
    QByteArray out, err;
    QString problem; ///< why there is no status
};

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

/// Runs program with input on its standard input and reads its standard output and error until it ends, at most
/// timeoutMs; then it is killed.
Answer run(const QString& program, const QByteArray& input, int timeoutMs)
{
    Answer answer;
    // A socket for the input, so that a helper gone early fails the send instead of raising SIGPIPE here.
    int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0 || ::pipe2(out, O_CLOEXEC) != 0 ||
        ::pipe2(err, O_CLOEXEC) != 0) {
        answer.problem = QString::fromLocal8Bit(std::strerror(errno));
        for (int* fd : {&in[0], &in[1], &out[0], &out[1], &err[0], &err[1]})
            closeFd(*fd);
        return answer;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    const QByteArray path = QFile::encodeName(program);
    char* argv[] = {const_cast<char*>(path.constData()), nullptr};
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, path.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    closeFd(in[1]);
    closeFd(out[1]);
    closeFd(err[1]);
    if (spawned != 0) {
        answer.problem = QString::fromLocal8Bit(std::strerror(spawned));
        closeFd(in[0]);
        closeFd(out[0]);
        closeFd(err[0]);
        return answer;
    }
    for (int fd : {in[0], out[0], err[0]})
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    qsizetype sent = 0;
    bool reaped = false;
    bool ending = false;
    while (!reaped) {
        // A keyring prompt left open never holds up the program's end.
        if (quitting()) {
            ending = true;
            break;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            break;
        pollfd fds[3];
        nfds_t n = 0;
        if (in[0] >= 0)
            fds[n++] = {in[0], POLLOUT, 0};
        if (out[0] >= 0)
            fds[n++] = {out[0], POLLIN, 0};
        if (err[0] >= 0)
            fds[n++] = {err[0], POLLIN, 0};
        // With every pipe closed only the end is waited for, in short steps; the program's end is looked at
        // between steps.
        const int ready = ::poll(fds, n, int(std::min<long long>(left, n == 0 ? 10 : 100)));
        if (ready < 0 && errno != EINTR)
            break;
        for (nfds_t i = 0; i < n && ready > 0; ++i) {
            if (fds[i].revents == 0)
                continue;
            if (fds[i].fd == in[0]) {
                const ssize_t w =
                    ::send(in[0], input.constData() + sent, size_t(input.size() - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
                if (w > 0)
                    sent += w;
                if ((w < 0 && errno != EAGAIN && errno != EINTR) || sent == input.size())
                    closeFd(in[0]);
                continue;
            }
            int& fd = fds[i].fd == out[0] ? out[0] : err[0];
            QByteArray& into = fd == out[0] ? answer.out : answer.err;
            char buffer[4096];
            const ssize_t r = ::read(fd, buffer, sizeof buffer);
            if (r > 0 && into.size() < kMostBytes)
                into.append(buffer, std::min<qsizetype>(r, kMostBytes - into.size()));
            if (r == 0 || (r < 0 && errno != EAGAIN && errno != EINTR))
                closeFd(fd);
        }
        if (in[0] < 0 && out[0] < 0 && err[0] < 0) {
            int status = 0;
            const pid_t ended = ::waitpid(pid, &status, WNOHANG);
            if (ended == pid) {
                answer.status = status;
                reaped = true;
            } else if (ended < 0 && errno != EINTR) {
                answer.problem = QString::fromLocal8Bit(std::strerror(errno));
                reaped = true;
            }
        }
    }
    closeFd(in[0]);
    closeFd(out[0]);
    closeFd(err[0]);
    if (!reaped) {
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        answer.problem = ending ? QStringLiteral("the program is ending")
                                : QStringLiteral("no answer within %1 s").arg(timeoutMs / 1000);
    }
    return answer;
}

/// The first line of what the helper (or the Secret Service through it) wrote, as printable text.
QString firstLine(const QByteArray& text)
{
    QString line = QString::fromUtf8(text).section(QLatin1Char('\n'), 0, 0).left(300).trimmed();
    for (QChar& c : line) {
        if (!c.isPrint())
            c = QLatin1Char('?');
    }
    return line;
}

} // namespace

Password fromSecretService(const QString& url, const QString& user)
{
    Password out;
    out.source = QStringLiteral("Secret Service");
    QString looked;
    const QString helper = helperPath(&looked);
    if (helper.isEmpty()) {
        out.problem = QStringLiteral("the Secret Service: %1 is missing").arg(looked);
        return out;
    }
    const QByteArray input = url.toUtf8() + '\0' + user.toUtf8() + '\0';
    Answer answer = run(helper, input, kAnswerMs);
    if (!answer.problem.isEmpty()) {
        out.problem = QStringLiteral("the Secret Service: %1: %2").arg(helper, answer.problem);
    } else if (WIFEXITED(answer.status) && WEXITSTATUS(answer.status) == 0 && !answer.out.isEmpty()) {
        out.secret = QString::fromUtf8(answer.out);
    } else if (WIFEXITED(answer.status) && WEXITSTATUS(answer.status) <= 1) {
        out.problem = QStringLiteral("the Secret Service has no password for service=kelvory user=%1").arg(user);
    } else {
        QString why = firstLine(answer.err);
        if (why.isEmpty())
            why = WIFSIGNALED(answer.status)
                      ? QStringLiteral("%1 ended by signal %2").arg(helper).arg(WTERMSIG(answer.status))
                      : QStringLiteral("%1 ended with %2").arg(helper).arg(WEXITSTATUS(answer.status));
        out.problem = QStringLiteral("the Secret Service: %1").arg(why);
    }
    // The password's bytes do not stay behind in freed memory.
    answer.out.fill('\0');
    return out;
}

} // namespace kelvory::sync
