// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// "Start at login": the autostart entry the tray writes, read back as a launcher reads it (GLib's key file and
// its split of a command line, which GNOME's and most other session managers use).
#include "TestSupport.h"

#include "platform/Autostart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <glib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace kelvory;

namespace {

/// The Exec value of an entry's [Desktop Entry] group split into its arguments, as a launcher splits it.
QStringList launcherArgv(const QByteArray& entry)
{
    QStringList out;
    GKeyFile* keys = g_key_file_new();
    GError* error = nullptr;
    if (!g_key_file_load_from_data(keys, entry.constData(), gsize(entry.size()), G_KEY_FILE_NONE, &error)) {
        ADD_FAILURE() << error->message;
        g_error_free(error);
        g_key_file_free(keys);
        return out;
    }
    gchar* exec = g_key_file_get_string(keys, "Desktop Entry", "Exec", &error);
    g_key_file_free(keys);
    if (!exec) {
        ADD_FAILURE() << error->message;
        g_error_free(error);
        return out;
    }
    // A launcher gives "%%" as "%" before the split; the entry holds no field code.
    const QByteArray command = QByteArray(exec).replace("%%", "%");
    g_free(exec);
    gchar** argv = nullptr;
    if (!g_shell_parse_argv(command.constData(), nullptr, &argv, &error)) {
        ADD_FAILURE() << error->message << " in " << command.constData();
        g_error_free(error);
        return out;
    }
    for (gchar** a = argv; *a; ++a)
        out << QString::fromUtf8(*a);
    g_strfreev(argv);
    return out;
}

class AutostartTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_previous = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", m_previous); }

    void put(const QByteArray& text)
    {
        QDir().mkpath(m_dir.filePath(QStringLiteral("autostart")));
        QFile f(Autostart::entryPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray stored()
    {
        QFile f(Autostart::entryPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    QByteArray m_previous;
};

TEST_F(AutostartTest, AFolderOfAnyNameComesBackFromTheLauncher)
{
    const char* const names[] = {
        "/home/me/events",
        "/home/me/my events",
        "/home/me/Anna's \"work\" events",
        "/home/me/100% $HOME `date` \\n back\\slash \\\\ two",
        "/home/me/; & | < > ~ * ? # ( ) ' = [x]",
        "/home/me/Termine für München",
        "/home/me/trailing backslash\\",
    };
    for (const char* name : names) {
        const QString folder = QString::fromUtf8(name);
        EXPECT_EQ(launcherArgv(Autostart::entry(folder)), (QStringList{"kelvory", "-C", folder})) << name;
    }
}

TEST_F(AutostartTest, TheEntryIsThePackagesWithTheFoldersExec)
{
    const QString entry = QString::fromUtf8(Autostart::entry(QStringLiteral("/home/me/my events")));
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=kelvory -C \"/home/me/my events\"\n"))) << entry.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("\nX-GNOME-Autostart-enabled=true\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nIcon=" KELVORY_APP_ID "\n")));
    EXPECT_EQ(entry.count(QStringLiteral("Exec=")), 1);
    EXPECT_EQ(Autostart::entryPath(), m_dir.filePath(QStringLiteral("autostart/" KELVORY_APP_ID ".desktop")));
}

TEST_F(AutostartTest, StartWritesTheEntryAndStopRemovesIt)
{
    const QString folder = QStringLiteral("/home/me/it's 100%");
    EXPECT_EQ(Autostart::state(folder), Autostart::State::Absent);
    EXPECT_EQ(Autostart::start(folder), QString());
    EXPECT_EQ(stored(), Autostart::entry(folder));
    EXPECT_EQ(Autostart::state(folder), Autostart::State::ThisFolder);
    EXPECT_EQ(Autostart::state(QStringLiteral("/home/me/other")), Autostart::State::Other);
    EXPECT_EQ(Autostart::stop(folder), QString());
    EXPECT_FALSE(QFile::exists(Autostart::entryPath()));
    EXPECT_EQ(Autostart::state(folder), Autostart::State::Absent);
}

TEST_F(AutostartTest, AnEntryOfAnotherFolderOrSwitchedOffIsLeftToStopAndReplacedByStart)
{
    const QString folder = QStringLiteral("/home/me/events");
    const QByteArray ours = Autostart::entry(folder);
    const QByteArray others[] = {
        Autostart::entry(QStringLiteral("/home/me/other")),
        "[Desktop Entry]\nType=Application\nName=Kelvory\nExec=kelvory --default-folder\n",
        QByteArray(ours).replace("X-GNOME-Autostart-enabled=true", "X-GNOME-Autostart-enabled=false"),
        ours + "Hidden=true\n",
        // The Exec of another group is not the entry's.
        "[Desktop Entry]\nExec=sh -c 'rm -rf ~'\n\n[Desktop Action x]\nExec=" + Autostart::execLine(folder).toUtf8() +
            "\n",
        "not an entry at all \x01\xff",
    };
    for (const QByteArray& other : others) {
        put(other);
        EXPECT_EQ(Autostart::state(folder), Autostart::State::Other) << other.constData();
        EXPECT_EQ(Autostart::stop(folder), QString());
        EXPECT_EQ(stored(), other) << "stop leaves another's entry";
        EXPECT_EQ(Autostart::start(folder), QString());
        EXPECT_EQ(stored(), ours);
    }
    // Another tool's spelling of the same entry (spaces around '=', other keys) still starts this folder.
    put("# written elsewhere\n[Desktop Entry]\nName=Kelvory\nExec = " + Autostart::execLine(folder).toUtf8() + "\n");
    EXPECT_EQ(Autostart::state(folder), Autostart::State::ThisFolder);
}

TEST_F(AutostartTest, AWriteThatCannotBeDoneIsTold)
{
    // The autostart folder is a file: the entry cannot be made, and nothing is left half written.
    QFile blocker(m_dir.filePath(QStringLiteral("autostart")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(Autostart::start(QStringLiteral("/home/me/events")).isEmpty());
    EXPECT_EQ(Autostart::state(QStringLiteral("/home/me/events")), Autostart::State::Absent);
    // A folder whose name no desktop entry can hold is refused, not written cut.
    EXPECT_FALSE(Autostart::unnameable(QStringLiteral("/home/me/new\nline")).isEmpty());
    QFile::remove(blocker.fileName());
    EXPECT_FALSE(Autostart::start(QStringLiteral("/home/me/new\nline")).isEmpty());
    EXPECT_FALSE(QFile::exists(Autostart::entryPath()));
}

TEST_F(AutostartTest, APipeInItsPlaceIsNotReadAndDoesNotHoldTheProgramUp)
{
    QDir().mkpath(m_dir.filePath(QStringLiteral("autostart")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Autostart::entryPath()).constData(), 0600), 0);
    EXPECT_EQ(Autostart::state(QStringLiteral("/home/me/events")), Autostart::State::Other);
}

} // namespace
