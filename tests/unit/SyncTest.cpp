// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "events/EventKinds.h"
#include "store/EventRecord.h"
#include "sync/ICalendar.h"
#include "sync/SyncConfig.h"
#include "sync/SyncRun.h"
#include "sync/SyncTimer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace kelvory;
using namespace kelvory::sync;
using ::testing::HasSubstr;

namespace {

// Checks the parts a sync rests on one by one, without a calendar server: finding the password,
// reading settings, naming the computer, spacing out retries, noticing changed rows and marking
// alarms in calendar text. Tests that need a file write it into a temporary folder with chosen
// permission bits and hand its path to the code under test. Two tests run the kelvory-secret
// program, which must lie beside the test program. The hash and calendar tests share one row
// builder and change single columns of what it returns.
QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& text, int mode)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    // Closing flushes the text before anyone reads it. The mode is set afterwards with chmod,
    // which gives exactly these bits whatever the umask is.
    file.close();
    ::chmod(QFile::encodeName(path).constData(), mode_t(mode));
    return path;
}

struct NetrcCase
{
    const char* name;
    QByteArray text;
    int mode;
    const char* user;
    const char* password; ///< nullptr: none found
    const char* problem;  ///< a part of the problem told, when none is found
};

class Netrc : public ::testing::TestWithParam<NetrcCase>
{
};

TEST_P(Netrc, FindsTheEntryOfHostAndUserOnlyInAPrivateFile)
{
    const NetrcCase& c = GetParam();
    QTemporaryDir dir;
    const Password p = fromNetrc(write(dir, QStringLiteral("netrc"), c.text, c.mode), QStringLiteral("dav.example"),
                                 QString::fromLatin1(c.user));
    // A null password marks the cases where the lookup must fail. They also check the reason given
    // and that no secret is handed out beside it.
    if (c.password) {
        EXPECT_TRUE(p.found()) << p.problem.toStdString();
        EXPECT_EQ(p.secret, QString::fromLatin1(c.password));
    } else {
        EXPECT_FALSE(p.found());
        EXPECT_THAT(p.problem.toStdString(), HasSubstr(c.problem));
        EXPECT_TRUE(p.secret.isEmpty());
    }
}

// In several_lines_and_hosts the first entry has the right user at another host and the second the
// right host with another user, so only the third gives its password. The default entry serves
// when no machine matches. The last two files hold a fitting entry and are refused for their mode
// alone: 0640 lets the group read, 0644 everyone.
INSTANTIATE_TEST_SUITE_P(
    Entries, Netrc,
    ::testing::Values(
        NetrcCase{"one_line", "machine dav.example login alice password s3cret\n", 0600, "alice", "s3cret", ""},
        NetrcCase{"several_lines_and_hosts",
                  "machine other login alice password no\nmachine dav.example\n  login bob\n  password b0b\n"
                  "machine dav.example login alice password yes\n",
                  0600, "alice", "yes", ""},
        NetrcCase{"default_entry", "machine other login x password y\ndefault login alice password dflt\n", 0600,
                  "alice", "dflt", ""},
        NetrcCase{"other_user_only", "machine dav.example login bob password b0b\n", 0600, "alice", nullptr,
                  "no entry"},
        NetrcCase{"readable_by_the_group", "machine dav.example login alice password s3cret\n", 0640, "alice", nullptr,
                  "readable by others"},
        NetrcCase{"readable_by_all", "machine dav.example login alice password s3cret\n", 0644, "alice", nullptr,
                  "chmod 600"}),
    [](const ::testing::TestParamInfo<NetrcCase>& p) { return std::string(p.param.name); });

// The Secret Service lookup runs kelvory-secret beside the test (the build tree's programs' folder).
TEST(SecretService, ASessionWithoutTheServiceGivesItsErrorAndNoPassword)
{
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // The helper inherits this environment, and no bus listens at that path, so the lookup fails
    // even on a desktop with a running Secret Service. The old value is put back before the
    // checks.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kelvory-secret-test-bus");
    const Password p = fromSecretService(QStringLiteral("https://dav.example/cal/"), QStringLiteral("alice"));
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    EXPECT_FALSE(p.found());
    EXPECT_TRUE(p.secret.isEmpty());
    EXPECT_EQ(p.source, "Secret Service");
    // The helper was found and ran: the error is the Secret Service's, not a missing or failed program's.
    EXPECT_THAT(p.problem.toStdString(), HasSubstr("the Secret Service: "));
    EXPECT_THAT(p.problem.toStdString(), ::testing::Not(HasSubstr("kelvory-secret")));
}

struct HelperInput
{
    const char* name;
    QStringList arguments;
    QByteArray input;
};

class SecretHelper : public ::testing::TestWithParam<HelperInput>
{
};

TEST_P(SecretHelper, RefusesAnythingButAddressAndUserOnStandardInput)
{
    const HelperInput& c = GetParam();
    QProcess helper;
    helper.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kelvory-secret"), c.arguments);
    ASSERT_TRUE(helper.waitForStarted(10000)) << helper.errorString().toStdString();
    helper.write(c.input);
    // Ends the helper's standard input, so that it can tell a short input from one still being
    // written.
    helper.closeWriteChannel();
    ASSERT_TRUE(helper.waitForFinished(10000));
    EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(helper.exitCode(), 3);
    // A refusal writes only to standard error, so nothing on standard output can be taken for a
    // password.
    EXPECT_TRUE(helper.readAllStandardOutput().isEmpty());
    EXPECT_THAT(helper.readAllStandardError().toStdString(), HasSubstr("standard input"));
}

// The lengths are given because a QByteArray made from a plain literal would stop at the first
// zero byte. The address has 24 characters, so 25 covers it with its zero and 30 adds alice
// without one. The third_field case has both fields ended properly and is refused for what follows
// them.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SecretHelper,
    ::testing::Values(HelperInput{"on_the_command_line", {"https://dav.example/cal/", "alice"}, {}},
                      HelperInput{"nothing", {}, {}},
                      HelperInput{"the_address_alone", {}, QByteArray("https://dav.example/cal/\0", 25)},
                      HelperInput{"the_user_unended", {}, QByteArray("https://dav.example/cal/\0alice", 30)},
                      HelperInput{"a_third_field", {}, QByteArray("https://dav.example/cal/\0alice\0x\0", 33)},
                      HelperInput{"too_long", {}, QByteArray(70000, 'a') + QByteArray("\0alice\0", 7)}),
    [](const ::testing::TestParamInfo<HelperInput>& p) { return std::string(p.param.name); });

TEST(SyncConfig, ReadsTheSectionAndTheFingerprintWithOrWithoutColons)
{
    QTemporaryDir dir;
    const QString hex = QStringLiteral("6F:EB:F0:42:33:45:B0:21:DE:A3:9F:E5:4B:37:D0:9D:93:8C:41:4C:7A:AC:9A:93:C2:"
                                       "9A:64:A4:51:DA:1E:5B");
    const QString path =
        write(dir, QStringLiteral("kelvory.conf"),
              "[Sync]\nUrl=https://dav.example/cal/\nUser=alice\nEvery=15\nFingerprint=" + hex.toLatin1() + "\n", 0600);
    QSettings file(path, QSettings::IniFormat);
    QString problem;
    const Config c = Config::read(file, &problem);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    EXPECT_TRUE(c.enabled());
    EXPECT_EQ(c.url, "https://dav.example/cal/");
    EXPECT_EQ(c.user, "alice");
    EXPECT_EQ(c.everyMinutes, 15);
    EXPECT_EQ(c.fingerprint.size(), 32);
    // Colons and letter case make no difference: 32 pairs with colons and 64 bare lower-case
    // digits give the same 32 bytes.
    EXPECT_EQ(c.fingerprint, parseFingerprint(QString(hex).remove(u':').toLower()));
    EXPECT_TRUE(parseFingerprint(QStringLiteral("00:11")).isEmpty());
    // This text has the right length, 64 characters, and fails only for its first two. An empty
    // result stands for a fingerprint that cannot be used.
    EXPECT_TRUE(parseFingerprint(QStringLiteral("zz") + QString(62, u'0')).isEmpty());
}

TEST(SyncConfig, NoSectionSyncsNothingAndABadPeriodFallsBackToFive)
{
    QTemporaryDir dir;
    const QString path = write(dir, QStringLiteral("kelvory.conf"), "[Sync]\nEvery=often\n", 0600);
    QSettings file(path, QSettings::IniFormat);
    QString problem;
    const Config c = Config::read(file, &problem);
    // The section is there but has no Url, which leaves syncing off. The bad period is reported
    // and replaced, not treated as fatal.
    EXPECT_FALSE(c.enabled());
    EXPECT_EQ(c.everyMinutes, 5);
    EXPECT_THAT(problem.toStdString(), HasSubstr("Every=often"));
}

TEST(SyncMachine, TheFolderOwnIdComesFirstAndAGeneratedOneStays)
{
    QTemporaryDir dir;
    write(dir, QStringLiteral("sync-machine-id"), "laptop-1\n", 0644);
    EXPECT_EQ(machineId(dir.path()), "laptop-1");
    QTemporaryDir other;
    // This folder has no id file, so an id must be made; asking again has to give the same one.
    const QString first = machineId(other.path());
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(machineId(other.path()), first);
}

TEST(SyncTimerPause, GrowsFromHalfAMinuteUpToThePeriodOrHalfAnHour)
{
    // The pause starts at 30 s and doubles with each failure, up to the smaller of the period and
    // 30 minutes. With a period of 5 minutes, the fifth failure would give 480 s and is cut to 300
    // s; with 60 minutes, the twelfth stops at 1800 s.
    const struct
    {
        int failures, every, ms;
    } cases[] = {{1, 5, 30000},  {2, 5, 60000},   {3, 5, 120000},    {4, 5, 240000}, {5, 5, 300000},
                 {9, 5, 300000}, {3, 60, 120000}, {12, 60, 1800000}, {1, 1, 30000},  {4, 1, 60000}};
    for (const auto& c : cases)
        EXPECT_EQ(SyncTimer::pauseMs(c.failures, c.every), c.ms) << c.failures << " failures, every " << c.every;
}

// An empty repeat makes a once-only event. Columns not set here stay empty.
RowTexts row(const QString& subject, const QString& date, const QString& repeat)
{
    RowTexts t{};
    t[int(Column::SUBJECT)] = subject;
    t[int(Column::COMPLETIONDATE)] = date;
    t[int(Column::TIME)] = QStringLiteral("09:00");
    t[int(Column::EVENT)] = EventKind::OnlyAlarm;
    t[int(Column::COMPLETE)] = QStringLiteral("FALSE");
    t[int(Column::REPEAT)] = repeat;
    return t;
}

TEST(SyncContent, ASeriesMovedToItsNextDayIsNoChangeButAOnceEventMovedIs)
{
    const QString weekly = QStringLiteral("weekly");
    // A repeating row moves its own date on after each occurrence. If that changed the hash, each
    // step would look like an edit by the user.
    EXPECT_EQ(contentHash(row("s", "22.12.2026", weekly)), contentHash(row("s", "29.12.2026", weekly)));
    EXPECT_NE(contentHash(row("s", "22.12.2026", {})), contentHash(row("s", "29.12.2026", {})));
    EXPECT_NE(contentHash(row("s", "22.12.2026", weekly)), contentHash(row("s", "22.12.2026", {})));
    EXPECT_NE(contentHash(row("s", "22.12.2026", {})), contentHash(row("t", "22.12.2026", {})));
    // A COMPLETE text is read as the program reads it.
    RowTexts lower = row("s", "22.12.2026", {});
    lower[int(Column::COMPLETE)] = QStringLiteral("false");
    EXPECT_EQ(contentHash(lower), contentHash(row("s", "22.12.2026", {})));
    // The columns that do not travel (DATE, RESOURCE) are no change.
    RowTexts stamped = row("s", "22.12.2026", {});
    stamped[int(Column::DATE)] = QStringLiteral("01.01.2026");
    EXPECT_EQ(contentHash(stamped), contentHash(row("s", "22.12.2026", {})));
}

TEST(SyncCalendar, TheMachineTravelsAndAcknowledgedIsReadBack)
{
    ical::OutEvent e;
    e.uid = QStringLiteral("u-1@kelvory");
    e.texts = row(QStringLiteral("power off"), QStringLiteral("22.12.2026"), {});
    e.texts[int(Column::EVENT)] = EventKind::Shutdown;
    e.date = QDate(2026, 12, 22);
    e.minute = QTime(9, 0);
    e.machine = QStringLiteral("desktop-7");
    const QDateTime stamp(QDate(2026, 12, 22), QTime(8, 0), Qt::UTC);
    const QByteArray data = ical::write({e}, QByteArray(), stamp);
    EXPECT_THAT(data.toStdString(), HasSubstr("X-KELVORY-MACHINE:desktop-7"));
    ical::Reading r = ical::read(data);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.events.size(), 1u);
    EXPECT_EQ(r.events[0].machine, "desktop-7");
    EXPECT_EQ(r.events[0].kind, EventKind::Shutdown);
    EXPECT_FALSE(r.events[0].acknowledged.isValid());

    const QDateTime shown(QDate(2026, 12, 22), QTime(9, 1), Qt::UTC);
    const QByteArray marked = ical::acknowledge(data, shown);
    EXPECT_THAT(marked.toStdString(), HasSubstr("ACKNOWLEDGED:20261222T090100Z"));
    // Marked twice, the alarm still has one ACKNOWLEDGED, the later one.
    const QByteArray again = ical::acknowledge(marked, shown.addSecs(60));
    // acknowledge replaces the earlier mark, 09:01, with 09:02 instead of adding a second line.
    EXPECT_EQ(again.count("ACKNOWLEDGED:"), 1);
    r = ical::read(again);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.events[0].acknowledged, shown.addSecs(60));
    EXPECT_EQ(r.events[0].uid, e.uid);
    // Input that cannot be read as a calendar gives an empty result, so callers must check before
    // sending it on.
    EXPECT_TRUE(ical::acknowledge("not a calendar", shown).isEmpty());
}

TEST(Acknowledge, MarksTheAlarmsAndKeepsEveryOtherLineAsItCame)
{
    // The old mark is folded over two lines: a line break followed by a space continues the value,
    // so it reads 20261221T000000Z. Replacing just its first line would leave the rest behind.
    const QByteArray data = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:u1\r\n"
                            "DTSTAMP:20261222T080000Z\r\nDTSTART:20261222T090000\r\nSUMMARY:Dentist\r\nDESCRIPTION:\r\n"
                            "LINK;LINKREL=latest-version;VALUE=URI:https://example.org/x\r\nX-PHONE-COLOUR:red\r\n"
                            "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT5M\r\n"
                            "ACKNOWLEDGED:2026\r\n 1221T000000Z\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const QDateTime shown(QDate(2026, 12, 22), QTime(9, 1), Qt::UTC);
    const QByteArray marked = ical::acknowledge(data, shown);
    QByteArray expected = data;
    // The expected text differs from the input in this one property, so the comparison below also
    // covers the LINK and X- lines and the empty DESCRIPTION.
    expected.replace("ACKNOWLEDGED:2026\r\n 1221T000000Z\r\n", "ACKNOWLEDGED:20261222T090100Z\r\n");
    EXPECT_EQ(marked.toStdString(), expected.toStdString());
    const ical::Reading r = ical::read(marked);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.events.at(0).acknowledged, shown);
}

} // namespace
