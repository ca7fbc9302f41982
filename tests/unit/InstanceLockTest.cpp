// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/InstanceLock.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace kelvory;

namespace {

// Points XDG_RUNTIME_DIR at a fresh folder for each test, so that locks cannot collide with a
// running program or with another test, and puts the saved value back afterwards.
class RuntimeDir : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        m_saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", m_saved); }
    QTemporaryDir dir;

  private:
    QByteArray m_saved;
};

} // namespace

TEST_F(RuntimeDir, OneHolderAtATime)
{
    InstanceLock first("PROGRAMADI");
    ASSERT_EQ(first.acquire(), InstanceLock::Result::Acquired);
    EXPECT_EQ(first.path(), dir.filePath("PROGRAMADI"));
    {
        InstanceLock second("PROGRAMADI");
        // Both objects live in one process, so the lock must belong to the object that holds it. A
        // POSIX record lock belongs to the process and would be granted a second time here.
        EXPECT_EQ(second.acquire(), InstanceLock::Result::HeldElsewhere);
    }
    // Locks with different names do not exclude each other, even while first is still held.
    InstanceLock other("ANOTHER");
    EXPECT_EQ(other.acquire(), InstanceLock::Result::Acquired);
}

TEST_F(RuntimeDir, TheLockEndsWithItsHolder)
{
    {
        // The inner scope destroys the holder, and that alone must release the lock; there is no
        // explicit release call.
        InstanceLock first("PROGRAMADI");
        ASSERT_EQ(first.acquire(), InstanceLock::Result::Acquired);
    }
    InstanceLock again("PROGRAMADI");
    EXPECT_EQ(again.acquire(), InstanceLock::Result::Acquired);
}

TEST_F(RuntimeDir, ProgramsStartedMeanwhileDoNotInheritIt)
{
    // Held by pointer so that it can be destroyed while the child is still running.
    auto* lock = new InstanceLock("PROGRAMADI");
    ASSERT_EQ(lock->acquire(), InstanceLock::Result::Acquired);
    QProcess child;
    // The child must outlive the second acquire. If it had inherited the open lock file, the lock
    // would last beyond the delete.
    child.start("sleep", {"5"});
    ASSERT_TRUE(child.waitForStarted());
    delete lock;
    InstanceLock again("PROGRAMADI");
    EXPECT_EQ(again.acquire(), InstanceLock::Result::Acquired) << "a child kept the lock";
    child.kill();
    child.waitForFinished();
}

TEST(InstanceLockFolder, FallsBackToAPrivateFolderWithoutARuntimeDir)
{
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    QString error;
    const QString folder = InstanceLock::lockFolder(&error);
    // Restored before the first assertion, since a fatal one returns from the test and would leave
    // the variable unset for those after it.
    qputenv("XDG_RUNTIME_DIR", saved);
    ASSERT_FALSE(folder.isEmpty()) << error.toStdString();
    struct stat st
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, ::getuid());
    // The mask drops the file type bits from st_mode; what remains must give access to the owner
    // alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(RuntimeDir, OneCopyPerWorkingFolderWhateverTheRuntimeFolder)
{
    QTemporaryDir folder;
    // With a working folder as second argument, acquire() has to win a lock tied to that folder as
    // well as the one in the runtime folder.
    InstanceLock first("PROGRAMADI", folder.path());
    ASSERT_EQ(first.acquire(), InstanceLock::Result::Acquired);
    // Another session's runtime folder, or none (the per-user one under /tmp): the folder is taken.
    QTemporaryDir otherRuntime;
    for (const QByteArray& runtime : {QFile::encodeName(otherRuntime.path()), QByteArray()}) {
        qputenv("XDG_RUNTIME_DIR", runtime);
        InstanceLock second("PROGRAMADI", folder.path());
        // The runtime folder differs from the one first used, so this refusal can only come from
        // the working folder's lock, and the error must name that folder.
        EXPECT_EQ(second.acquire(), InstanceLock::Result::HeldElsewhere) << runtime.constData();
        EXPECT_NE(second.error().indexOf(folder.path()), -1);
    }
    // Another folder in another session runs.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(otherRuntime.path()));
    QTemporaryDir elsewhere;
    // The runtime folder is one that first never used and the working folder is new, so nothing
    // stands in the way.
    InstanceLock third("PROGRAMADI", elsewhere.path());
    EXPECT_EQ(third.acquire(), InstanceLock::Result::Acquired);
}

TEST_F(RuntimeDir, ARuntimeFolderThatCannotBeUsedStillLeavesTheFolderLock)
{
    QTemporaryDir folder;
    // A runtime folder where no lock file can be made (a file stands in its place).
    QTemporaryDir base;
    const QString notAFolder = base.filePath("file");
    QFile(notAFolder).open(QIODevice::WriteOnly);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(notAFolder));
    InstanceLock first("PROGRAMADI", folder.path());
    EXPECT_EQ(first.acquire(), InstanceLock::Result::Acquired);
    // path() speaks only for the lock file in the runtime folder, so it stays empty although the
    // lock was acquired.
    EXPECT_TRUE(first.path().isEmpty());
    // This one cannot use the runtime folder either, so the working folder's lock alone must keep
    // it out.
    InstanceLock second("PROGRAMADI", folder.path());
    EXPECT_EQ(second.acquire(), InstanceLock::Result::HeldElsewhere);
}
