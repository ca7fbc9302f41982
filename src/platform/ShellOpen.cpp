// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/ShellOpen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace kelvory {

namespace {

// A scheme has two characters at least, so a drive letter such as "C:" is not one.
const QRegularExpression schemePattern(QStringLiteral(R"(^([A-Za-z][A-Za-z0-9+.\-]+):(.*)$)"),
                                       QRegularExpression::DotMatchesEverythingOption);

const QRegularExpression hostPattern(QStringLiteral(
    R"(^((?:[\p{L}\p{N}](?:[\p{L}\p{N}\-]*[\p{L}\p{N}])?\.)+[\p{L}\p{N}](?:[\p{L}\p{N}\-]*[\p{L}\p{N}])?)(?::\d{1,5})?(?:[/?#]\S*)?$)"));

const QRegularExpression portAndRest(QStringLiteral(R"(^\d{1,5}(?:[/?#].*)?$)"),
                                     QRegularExpression::DotMatchesEverythingOption);

// The one host name without a dot that people type into an address bar.
const QRegularExpression localhostPattern(QStringLiteral(R"(^localhost(?::\d{1,5})?(?:[/?#]\S*)?$)"),
                                          QRegularExpression::CaseInsensitiveOption);

const QRegularExpression dottedQuad(QStringLiteral(R"(^\d{1,3}(?:\.\d{1,3}){3}$)"));

bool looksLikeHost(const QString& text)
{
    if (localhostPattern.match(text).hasMatch())
        return true;
    const QRegularExpressionMatch match = hostPattern.match(text);
    if (!match.hasMatch())
        return false;
    // "1.5" is a number, not a host; a host ends in a name with a letter, or is an IPv4 address.
    const QString host = match.captured(1);
    const QString last = host.mid(host.lastIndexOf(QLatin1Char('.')) + 1);
    return std::any_of(last.begin(), last.end(), [](QChar c) { return c.isLetter(); }) ||
           dottedQuad.match(host).hasMatch();
}

bool hasScheme(const QString& text)
{
    const QRegularExpressionMatch match = schemePattern.match(text);
    if (!match.hasMatch())
        return false;
    // "www.example.com:8080/page" is a host with a port, as an address bar reads it, not the scheme
    // "www.example.com".
    if ((match.captured(1).contains(QLatin1Char('.')) ||
         match.captured(1).compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) &&
        portAndRest.match(match.captured(2)).hasMatch())
        return false;
    return true;
}

QString expandHome(const QString& text)
{
    if (text == QLatin1String("~"))
        return QDir::homePath();
    if (text.startsWith(QLatin1String("~/")))
        return QDir::homePath() + text.mid(1);
    return text;
}

} // namespace

XdgShellOpen::XdgShellOpen(QProcessEnvironment environment) : m_environment(std::move(environment)) {}

QUrl XdgShellOpen::resolve(const QString& rawText, const QString& workingDir)
{
    const QString text = rawText.trimmed();
    if (text.isEmpty())
        return {};
    if (hasScheme(text))
        return QUrl(text, QUrl::TolerantMode);

    const QString path = expandHome(text);
    const QString absolute = QDir::cleanPath(QDir(workingDir).absoluteFilePath(path));
    if (QFileInfo::exists(absolute))
        return QUrl::fromLocalFile(absolute);
    if (looksLikeHost(text))
        return QUrl(QLatin1String("http://") + text, QUrl::TolerantMode);
    return QUrl::fromLocalFile(absolute);
}

QString XdgShellOpen::exitReason(int status)
{
    if (WIFSIGNALED(status))
        return QCoreApplication::translate("ShellOpen", "the opener was ended by signal %1").arg(WTERMSIG(status));
    if (!WIFEXITED(status))
        return {};
    switch (WEXITSTATUS(status)) {
    case 0:
        return {};
    case 1:
        return QCoreApplication::translate("ShellOpen", "the opener did not understand it");
    case 2:
        return QCoreApplication::translate("ShellOpen", "no such file");
    case 3:
        return QCoreApplication::translate("ShellOpen", "no program here opens it (xdg-open found no method)");
    case 4:
        return QCoreApplication::translate("ShellOpen", "the program that opens it failed");
    case 5:
        return QCoreApplication::translate("ShellOpen", "no permission to read it");
    default:
        return QCoreApplication::translate("ShellOpen", "the opener ended with status %1").arg(WEXITSTATUS(status));
    }
}

namespace {

/// Waits for one opener to end, without holding the thread: on its pidfd where the kernel has them, else by a
/// look every half second. Not QProcess: that ends its process with the program, and the opener (with the
/// browser it may run in the foreground) is to run on.
class OpenerWatch : public QObject
{
  public:
    OpenerWatch(pid_t pid, ShellOpen::Failed failed)
        : QObject(QCoreApplication::instance()), m_pid(pid), m_failed(std::move(failed))
    {
        m_fd = int(::syscall(SYS_pidfd_open, pid, 0));
        if (m_fd >= 0) {
            auto* notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
            connect(notifier, &QSocketNotifier::activated, this, [this] { look(); });
        } else {
            auto* timer = new QTimer(this);
            connect(timer, &QTimer::timeout, this, [this] { look(); });
            timer->start(500);
        }
    }
    ~OpenerWatch() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

  private:
    void look()
    {
        int status = 0;
        const pid_t ended = ::waitpid(m_pid, &status, WNOHANG);
        if (ended == 0)
            return;
        if (ended == m_pid && m_failed) {
            if (const QString reason = XdgShellOpen::exitReason(status); !reason.isEmpty())
                m_failed(reason);
        }
        deleteLater();
    }

    pid_t m_pid;
    ShellOpen::Failed m_failed;
    int m_fd = -1;
};

} // namespace

bool XdgShellOpen::open(const QString& text, Failed failed)
{
    const QUrl url = resolve(text, QDir::currentPath());
    if (!url.isValid())
        return false;
    // One argument, never through a shell. It begins with a scheme, so xdg-open cannot take it for an option.
    const QByteArray program = QByteArrayLiteral("xdg-open");
    const QByteArray argument = url.toString(QUrl::FullyEncoded).toUtf8();
    std::vector<char*> argv{const_cast<char*>(program.constData()), const_cast<char*>(argument.constData()), nullptr};
    std::vector<QByteArray> variables;
    std::vector<char*> envp;
    char** env = environ;
    if (m_environment) {
        for (const QString& each : m_environment->toStringList())
            variables.push_back(each.toLocal8Bit());
        for (QByteArray& each : variables)
            envp.push_back(each.data());
        envp.push_back(nullptr);
        env = envp.data();
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    const int error = ::posix_spawnp(&pid, program.constData(), &actions, nullptr, argv.data(), env);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return false;
    new OpenerWatch(pid, std::move(failed));
    return true;
}

} // namespace kelvory
