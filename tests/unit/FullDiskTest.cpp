// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// Writes on a full filesystem keep the earlier file: a small tmpfs of the test's own, in a mount namespace of
// its own, so nothing of the machine's is touched.
#include "CtlTool.h"
#include "core/Exceptions.h"
#include "core/SaveWhole.h"
#include "store/WorkFolderInit.h"
#include "ui/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace kelvory;

namespace {

// Checks that a write which runs out of space reports the failure and leaves the earlier file as
// it was. The fixture mounts a 256 KiB tmpfs over its temporary directory, and each test then goes
// through the same order: put the earlier file down, take the remaining space with fill(), try the
// write, compare. The earlier file has to come before fill(), as there is no room for it
// afterwards. Without root or a mount namespace the tests are skipped.
QByteArray contents(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as "<missing>", so a lost file and an emptied one give
    // different failures.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString& path, const QByteArray& data)
{
    // The data is flushed when f is destroyed, so it is on the filesystem before the caller goes
    // on to fill().
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

class FullDisk : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "a mount namespace and a tmpfs need root";
        // The new namespace starts as a copy whose mounts may still be shared with the old one;
        // making them private recursively keeps the tmpfs from propagating back.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            GTEST_SKIP() << "no mount namespace here";
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_EQ(::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, "size=256k"), 0);
        m_mounted = true;
    }
    void TearDown() override
    {
        // After a skip m_mounted is still false and nothing is unmounted. MNT_DETACH lets the
        // unmount succeed even if a file in it is still open.
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    /// Takes every free block: the next write fails with ENOSPC.
    void fill()
    {
        QFile filler(path(QStringLiteral("filler")));
        // Unbuffered, because a buffered QFile could report a write as done before the filesystem
        // had refused it.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }

  private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

TEST_F(FullDisk, TheWindowsPlacesKeepTheirEarlierFile)
{
    const QByteArray earlier = "[Form2]\nLeft=5\nTop=7\n\n[Form4]\nLeft=1\n";
    put(path(QStringLiteral("FORM.INI")), earlier);
    fill();
    IniFile ini(path(QStringLiteral("FORM.INI")));
    ini.writeInteger("Form4", "Left", 300);
    EXPECT_THROW(ini.updateFile(), EIniFileException);
    EXPECT_EQ(contents(path(QStringLiteral("FORM.INI"))), earlier);
}

TEST_F(FullDisk, AnExportOverAnEarlierOneFailsAndKeepsIt)
{
    const QByteArray earlier = "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n";
    const QString target = path(QStringLiteral("events.ics"));
    put(target, earlier);
    fill();
    // The work folder lies in a second temporary directory, outside the full tmpfs, so adding the
    // event succeeds and only the export meets ENOSPC.
    QTemporaryDir work;
    QStringList report;
    ASSERT_EQ(initWorkingFolder(work.path(), &report), 0);
    ctl::Context context;
    context.formats = TimeFormats{};
    ctl::Output output;
    ASSERT_EQ(ctl::run({QStringLiteral("-C"), work.path(), QStringLiteral("add"), QStringLiteral("Tea"),
                        QStringLiteral("--at"), QStringLiteral("+30m")},
                       context, &output),
              0)
        << output.err.toStdString();
    // Cleared so that the texts checked below come from the export alone.
    output = {};
    EXPECT_EQ(ctl::run({QStringLiteral("-C"), work.path(), QStringLiteral("export"), QStringLiteral("-o"), target},
                       context, &output),
              1);
    EXPECT_NE(output.err.indexOf(QStringLiteral("nothing written")), -1) << output.err.toStdString();
    EXPECT_EQ(output.out.indexOf(QStringLiteral("exported")), -1) << output.out.toStdString();
    EXPECT_EQ(contents(target), earlier);
}

TEST_F(FullDisk, ASaveThatDoesNotFitLeavesNoFileBehind)
{
    fill();
    EXPECT_FALSE(saveWhole(path(QStringLiteral("new.txt")), QByteArray(64 * 1024, 'y')).isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("new.txt"))));
    // The listing also shows a partial file left under another, non-hidden name.
    EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files), QStringList{QStringLiteral("filler")});
}

} // namespace
