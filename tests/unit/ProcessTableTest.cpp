// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/ProcessTable.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts real child processes and checks which of them LinuxProcessTable finds by name, ends with
// SIGTERM or leaves alone; two tables of texts check the name comparison without a process. The
// fixture copies a program under a name of its own, spawns it through Child and hands a name to
// killMatching. Child then tells by waitpid whether and how the process ended, and /proc shows
// what a process looks like before the table is asked. Where a spawned process goes on to exec
// another program, the test waits for the new argv[0] first.
extern char** environ;

using namespace kelvory;

namespace {

/// A child process that is always ended and reaped, even when a test fails half-way.
class Child
{
  public:
    Child(const QString& program, const QStringList& arguments)
    {
        // Owns the bytes the argv pointers refer to. The pointers are taken after the last
        // push_back, and storage outlives the spawn call, which is as long as they are needed.
        std::vector<QByteArray> storage;
        storage.push_back(QFile::encodeName(program));
        for (const QString& argument : arguments)
            storage.push_back(argument.toUtf8());
        std::vector<char*> argv;
        for (QByteArray& item : storage)
            argv.push_back(item.data());
        argv.push_back(nullptr);
        // argv[0] is the first argument, so a test can give it a name other than the program's.
        if (::posix_spawn(&m_pid, storage[0].constData(), nullptr, nullptr, argv.data() + 1, environ) != 0)
            m_pid = -1;
    }
    // SIGKILL and not SIGTERM, because a child may ignore the latter. A child that waitForEnd has
    // already reaped is skipped: its pid may belong to another process by now.
    ~Child()
    {
        if (m_pid > 0 && !m_reaped) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    // A copy would kill and reap the same pid a second time.
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return m_pid; }

    /// Waits up to `ms` for the child to end; true when it ended, with its wait status in status().
    bool waitForEnd(int ms)
    {
        QDeadlineTimer deadline(ms);
        while (!m_reaped) {
            // With WNOHANG waitpid returns 0 while the child runs. The check comes before the
            // deadline, so the state is read at least once even with a wait of 0 ms.
            if (::waitpid(m_pid, &m_status, WNOHANG) == m_pid) {
                m_reaped = true;
                break;
            }
            if (deadline.hasExpired())
                return false;
            QThread::msleep(10);
        }
        return true;
    }
    // Has a meaning once waitForEnd has returned true; before that it is false. A child ended by
    // SIGKILL or by a normal exit also gives false.
    bool endedBySigterm() const { return m_reaped && WIFSIGNALED(m_status) && WTERMSIG(m_status) == SIGTERM; }

  private:
    // -1 means that no child was started. The destructor must not pass it on, as kill(-1, ...)
    // signals every process the user may signal.
    pid_t m_pid = -1;
    int m_status = 0;
    bool m_reaped = false;
};

QByteArray procFile(pid_t pid, const char* name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Waits until the process's argv[0] is `argv0`, i.e. until an exec in it has happened.
bool waitForArgv0(pid_t pid, const QString& argv0)
{
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        const QByteArray cmdline = procFile(pid, "cmdline");
        // cmdline holds the arguments separated by NUL bytes, so the part before the first one is
        // argv[0]. It is empty for a zombie, in which case the polling goes on to the deadline.
        if (QString::fromUtf8(cmdline.left(cmdline.indexOf('\0'))) == argv0)
            return true;
        QThread::msleep(10);
    }
    return false;
}

class Processes : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    /// A copy of /bin/sleep under `fileName`, named per test run so parallel runs leave each other alone.
    QString program(const QString& fileName, const QString& source = QStringLiteral("/bin/sleep"))
    {
        const QString path = dir.filePath(fileName);
        EXPECT_TRUE(QFile::copy(source, path));
        EXPECT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        return path;
    }
    // The reference stays good when the vector grows, since the vector holds pointers and the
    // Child itself does not move.
    Child& spawn(const QString& program, const QStringList& argv)
    {
        children.push_back(std::make_unique<Child>(program, argv));
        EXPECT_GT(children.back()->pid(), 0);
        return *children.back();
    }

    // Declared before `children`, so it is destroyed after them: the processes are ended before
    // their program files are removed.
    QTemporaryDir dir;
    const QString unique = QString::number(::getpid());
    std::vector<std::unique_ptr<Child>> children;
};

} // namespace

// The characters @ [ ` { sit directly beside A-Z and a-z in ASCII and check the limits of the
// range. Letters outside it stay as they are: ß does not become SS, and ı does not become I.
TEST(ProcessTableAsciiUpper, ChangesOnlyTheLettersAToZ)
{
    const struct
    {
        QString text;
        QString upper;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("notepad.exe"), QStringLiteral("NOTEPAD.EXE")},
        {QStringLiteral("NotePad.Exe"), QStringLiteral("NOTEPAD.EXE")},
        {QStringLiteral("azAZ09 _-./@[`{"), QStringLiteral("AZAZ09 _-./@[`{")},
        {QStringLiteral("ıd"), QStringLiteral("ıD")},
        {QStringLiteral("içerik"), QStringLiteral("IçERIK")},
        {QStringLiteral("straße"), QStringLiteral("STRAßE")},
        {QStringLiteral("éàü"), QStringLiteral("éàü")},
        {QStringLiteral("ÉÀÜ"), QStringLiteral("ÉÀÜ")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinuxProcessTable::asciiUpper(c.text), c.upper) << c.text.toStdString();
}

// The name must equal the whole text or the part after its last slash. For "/usr/bin/notepad.exe",
// "notepad.exe" and the full path match, while "bin/notepad.exe" is neither of the two. An empty
// name matches nothing, and a trailing blank counts.
TEST(ProcessTableMatches, ComparesTheFileNameOrTheWholeTextWithoutAsciiCase)
{
    const struct
    {
        QString text;
        QString name;
        bool match;
    } cases[] = {
        {QStringLiteral("/usr/bin/notepad.exe"), QStringLiteral("NOTEPAD.EXE"), true},
        {QStringLiteral("notepad.exe"), QStringLiteral("NOTEPAD.EXE"), true},
        {QStringLiteral("/usr/bin/NotePad.Exe"), QStringLiteral("notepad.exe"), true},
        {QStringLiteral("/usr/bin/notepad.exe"), QStringLiteral("/USR/BIN/NOTEPAD.EXE"), true},
        {QStringLiteral("/usr/bin/notepad.exe"), QStringLiteral("/opt/bin/notepad.exe"), false},
        {QStringLiteral("/usr/bin/notepad.exe"), QStringLiteral("bin/notepad.exe"), false},
        {QStringLiteral("/usr/bin/notepad.exe"), QStringLiteral("NOTEPAD"), false},
        {QStringLiteral("/usr/bin/notepad.exe"), QStringLiteral("notepad.exe "), false},
        {QStringLiteral("/usr/bin/notepad.exe"), QString(), false},
        {QString(), QStringLiteral("NOTEPAD.EXE"), false},
        {QStringLiteral("/usr/bin/ıd"), QStringLiteral("ID"), false},
        {QStringLiteral("/usr/bin/id"), QStringLiteral("İD"), false},
        {QStringLiteral("/usr/bin/ıd"), QStringLiteral("ıD"), true},
        {QStringLiteral("/usr/bin/é"), QStringLiteral("É"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinuxProcessTable::matches(c.text, c.name), c.match)
            << c.text.toStdString() << " / " << c.name.toStdString();
}

TEST_F(Processes, EndsEveryCopyOfTheProgramWithSigterm)
{
    const QString path = program(QStringLiteral("notepad%1.exe").arg(unique));
    Child& first = spawn(path, {path, QStringLiteral("30")});
    Child& second = spawn(path, {QStringLiteral("NotePad%1.Exe").arg(unique), QStringLiteral("30")});
    const QString name = QStringLiteral("NOTEPAD%1.EXE").arg(unique);

    LinuxProcessTable table;
    EXPECT_TRUE(table.killMatching(name));
    ASSERT_TRUE(first.waitForEnd(5000));
    ASSERT_TRUE(second.waitForEnd(5000));
    EXPECT_TRUE(first.endedBySigterm());
    EXPECT_TRUE(second.endedBySigterm());

    // waitForEnd has reaped both children, so not even a zombie of that name remains.
    EXPECT_FALSE(table.killMatching(name)) << "nothing left to end";
}

TEST_F(Processes, ANameThatMatchesNothingEndsNothing)
{
    const QString path = program(QStringLiteral("notepad%1.exe").arg(unique));
    Child& child = spawn(path, {path, QStringLiteral("30")});

    LinuxProcessTable table;
    EXPECT_FALSE(table.killMatching(QStringLiteral("WORDPAD%1.EXE").arg(unique)));
    EXPECT_FALSE(table.killMatching(QStringLiteral("NOTEPAD%1").arg(unique)));
    EXPECT_FALSE(table.killMatching(QString()));
    // A signal may take effect a little later, so the child is watched for a while instead of
    // being looked at once.
    EXPECT_FALSE(child.waitForEnd(300));
}

TEST_F(Processes, OnlyTheRightNameEndsTheProgram)
{
    // Each case: the program's file name, whether its argv[0] hides that name, names that end nothing, and
    // the name that ends it ("<path>" stands for the program's full path in upper case).
    const struct
    {
        const char* file;
        bool otherArgv0;
        std::vector<const char*> missing;
        const char* ends;
    } cases[] = {
        {"notepad%1.exe", true, {"/nowhere/notepad%1.exe"}, "<path>"},
        {"ıd%1", false, {"ID%1", "İD%1"}, "ıD%1"},
    };
    // In the first case argv[0] is "other-argv0", so the path of the executable is all that can
    // match, and the same file name under /nowhere must not. In the second, ı is outside ASCII and
    // keeps its form: "ID" and "İD" fail, while "ıD" matches because just the d changes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = program(QString::fromUtf8(c.file).arg(unique));
        Child& child = spawn(path, {c.otherArgv0 ? QStringLiteral("other-argv0") : path, QStringLiteral("30")});
        LinuxProcessTable table;
        for (const char* name : c.missing)
            EXPECT_FALSE(table.killMatching(QString::fromUtf8(name).arg(unique))) << name;
        EXPECT_FALSE(child.waitForEnd(200));
        const QString ends = QString::fromUtf8(c.ends) == QStringLiteral("<path>")
                                 ? LinuxProcessTable::asciiUpper(path)
                                 : QString::fromUtf8(c.ends).arg(unique);
        EXPECT_TRUE(table.killMatching(ends));
        ASSERT_TRUE(child.waitForEnd(5000));
        EXPECT_TRUE(child.endedBySigterm());
    }
}

TEST_F(Processes, ARemovedExecutableStillMatchesByItsPath)
{
    const QString path = program(QStringLiteral("notepad%1.exe").arg(unique));
    Child& child = spawn(path, {QStringLiteral("other-argv0"), QStringLiteral("30")});
    // The process keeps running without its file, but Linux then adds " (deleted)" to the target
    // of its exe link in /proc. The plain path must still match, and argv[0] gives no help here.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(procFile(child.pid(), "stat").size() > 0);

    LinuxProcessTable table;
    EXPECT_TRUE(table.killMatching(path));
    ASSERT_TRUE(child.waitForEnd(5000));
    EXPECT_TRUE(child.endedBySigterm());
}

TEST_F(Processes, MatchesByArgv0WhenItDiffersFromTheExecutable)
{
    const QString argv0 = QStringLiteral("notepad%1.exe").arg(unique);
    // exec -a replaces bash with sleep in the same process and gives it the name as argv[0]. Until
    // that has happened the process still shows as bash, hence the wait.
    Child& child = spawn(QStringLiteral("/bin/bash"), {QStringLiteral("bash"), QStringLiteral("-c"),
                                                       QStringLiteral("exec -a %1 sleep 30").arg(argv0)});
    ASSERT_TRUE(waitForArgv0(child.pid(), argv0));
    const QStringList texts = LinuxProcessTable::programTexts(child.pid());
    // The executable's path comes first, argv[0] second. Just the last part of the path is
    // compared, as the folder sleep is found in depends on PATH.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.at(0).section(QLatin1Char('/'), -1), QStringLiteral("sleep"));
    EXPECT_EQ(texts.at(1), argv0);

    LinuxProcessTable table;
    EXPECT_TRUE(table.killMatching(LinuxProcessTable::asciiUpper(argv0)));
    ASSERT_TRUE(child.waitForEnd(5000));
    EXPECT_TRUE(child.endedBySigterm());
}

TEST_F(Processes, AZombieIsNoCandidate)
{
    const QString path = program(QStringLiteral("zombie%1.exe").arg(unique), QStringLiteral("/bin/true"));
    Child& child = spawn(path, {path});
    // Not reaped yet: once it has exited it stays in the table as a zombie.
    QDeadlineTimer deadline(5000);
    // In stat the state letter follows the command name in parentheses, so ") Z " means a zombie.
    // waitForEnd must not be called in this test, as it would reap the child; ~Child does that at
    // the end.
    while (!procFile(child.pid(), "stat").contains(") Z ") && !deadline.hasExpired())
        QThread::msleep(10);
    ASSERT_TRUE(procFile(child.pid(), "stat").contains(") Z "));

    EXPECT_TRUE(LinuxProcessTable::programTexts(child.pid()).isEmpty());
    LinuxProcessTable table;
    EXPECT_FALSE(table.killMatching(QStringLiteral("ZOMBIE%1.EXE").arg(unique)));
    EXPECT_FALSE(table.killMatching(path));
}

TEST_F(Processes, AnotherUsersProcessOfTheSameNameSurvives)
{
    // The program's file must be reachable for the other user.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
    const QString path = program(QStringLiteral("notepad%1.exe").arg(unique));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                                QFile::ExeOther));
    // A user id other than the runner's own: 65534, or 0 when the runner is 65534 itself. Changing
    // ids needs the privilege for it; without it setpriv does not get as far as the program, and
    // the wait for its argv[0] fails the test.
    const uid_t other = ::getuid() == 65534 ? 0 : 65534;
    Child& theirs =
        spawn(QStringLiteral("/usr/bin/setpriv"),
              {QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(other),
               QStringLiteral("--regid=%1").arg(other), QStringLiteral("--clear-groups"), path, QStringLiteral("30")});
    ASSERT_TRUE(waitForArgv0(theirs.pid(), path));
    const QByteArray status = procFile(theirs.pid(), "status");
    ASSERT_TRUE(status.contains("\nUid:\t" + QByteArray::number(other) + '\t')) << status.constData();
    Child& mine = spawn(path, {path, QStringLiteral("30")});
    ASSERT_TRUE(waitForArgv0(mine.pid(), path));

    LinuxProcessTable table;
    // Both processes match by name. A runner with uid 0 may signal theirs too, so its survival
    // cannot be left to the kernel's permission check.
    EXPECT_TRUE(table.killMatching(QStringLiteral("NOTEPAD%1.EXE").arg(unique)));
    ASSERT_TRUE(mine.waitForEnd(5000));
    EXPECT_TRUE(mine.endedBySigterm());
    EXPECT_FALSE(theirs.waitForEnd(300)) << "another user's process was ended";
    EXPECT_FALSE(table.killMatching(QStringLiteral("NOTEPAD%1.EXE").arg(unique))) << "only theirs is left";
}

TEST(ProcessTableTexts, OwnProcessIsKnownByItsExecutable)
{
    const QStringList texts = LinuxProcessTable::programTexts(::getpid());
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.at(0), QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    EXPECT_TRUE(LinuxProcessTable::programTexts(0).isEmpty());
}

TEST_F(Processes, AProgramThatIgnoresSigtermIsEndedForGoodAfterTheGrace)
{
    const QString path = program(QStringLiteral("stubborn%1").arg(unique), QStringLiteral("/bin/bash"));
    // trap '' TERM makes bash ignore SIGTERM. The sleeps are short so that, when bash is killed,
    // the one it was running is gone within about 0.1 s.
    Child& child =
        spawn(path, {path, QStringLiteral("-c"), QStringLiteral("trap '' TERM; while :; do sleep 0.1; done")});
    ASSERT_TRUE(waitForArgv0(child.pid(), path));
    QThread::msleep(200); // the trap is set
    const QByteArray started = LinuxProcessTable::startTime(child.pid());
    EXPECT_FALSE(started.isEmpty());

    LinuxProcessTable table;
    EXPECT_TRUE(table.killMatching(path));
    EXPECT_FALSE(child.waitForEnd(300)) << "it ignores SIGTERM";
    // Takes no name, so it must be called on the same table that killMatching ran on.
    table.endThoseLeft();
    ASSERT_TRUE(child.waitForEnd(5000));
    EXPECT_FALSE(child.endedBySigterm());
}
