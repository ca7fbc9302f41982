// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "CtlFixture.h"
#include "TestSupport.h"
#include "core/Licence.h"
#include "core/Translations.h"
#include "store/WorkFolderInit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>
#include <tuple>

using namespace kelvory;
using namespace kelvory::test;
using ::testing::HasSubstr;

namespace {

// The clock stands at 09:39:20, and distances are counted from the full minute: 10:15 is announced
// as "in 36 min" although 35 minutes and 40 seconds remain, and +2h becomes 11:39.
const QDateTime kNow = CtlFixture::kNow;

// The tests call the command inside the test process through ctl(), which replaces the kept output
// on each run. They then check the exit code and both output texts, and read the database columns
// separately to see what was really written. Since the process is shared, a folder change made by
// -C lasts beyond the run that asked for it.
class CtlTool : public CtlFixture
{
  protected:
    // Puts one row together from separate reads of whole columns. A missing row gives "<no row>",
    // which differs from the "<null>" of an empty cell, so a failed comparison shows which of the
    // two happened.
    QStringList row(int index, const QStringList& columns)
    {
        QStringList out;
        for (const QString& c : columns)
            out << columnInFile(c).value(index, QStringLiteral("<no row>"));
        return out;
    }
};

struct ActionCase
{
    const char* name;
    QStringList flags;
    const char* kind;
    const char* path;
};

// googletest finds this function by the argument's type and uses it to name the case in its
// messages; without it the struct would be printed as raw bytes.
void PrintTo(const ActionCase& c, std::ostream* os)
{
    *os << c.name;
}

// The last two fields are the expected EVENT and EVENTPATH. A value may follow its option as the
// next word or after an equals sign. For --kill the folder is cut off, so /usr/bin/xeyes is stored
// as xeyes. Actions without a value store an empty path, not a null.
const ActionCase kActions[] = {
    {"no action", {}, "Only Alarm", ""},
    {"run", {"--run", "/usr/bin/printf 'a b'"}, "Run Program", "/usr/bin/printf 'a b'"},
    {"run joined", {"--run=/bin/true"}, "Run Program", "/bin/true"},
    {"open", {"--open", "https://example.org/a?b=c"}, "Open Website", "https://example.org/a?b=c"},
    {"kill keeps the file name", {"--kill", "/usr/bin/xeyes"}, "Kill Program", "xeyes"},
    {"download", {"--download", "http://localhost:8080/f.txt"}, "Download", "http://localhost:8080/f.txt"},
    {"shutdown", {"--shutdown"}, "Shutdown", ""},
    {"restart", {"--restart"}, "Restart", ""},
};

class CtlAdd : public CtlTool, public ::testing::WithParamInterface<ActionCase>
{
};

TEST_P(CtlAdd, WritesOneRowWithTheClockTextsAndTheKind)
{
    const ActionCase& c = GetParam();
    ASSERT_EQ(ctl(QStringList{"add", "Tea time", "--at", "10:15"} + c.flags), ctl::Done) << err();
    EXPECT_EQ(out(), "added 1: fires 22.12.2026 10:15 (2026-12-22 10:15, in 36 min)\n");
    EXPECT_EQ(err(), "");
    // The difference between "" and "<null>" is part of the expectation: an event without a sound
    // stores an empty SOUNDPATH, while columns the command was given nothing for stay null.
    EXPECT_EQ(row(0, {"SUBJECT", "COMPLETIONDATE", "TIME", "EVENT", "EVENTPATH", "SOUNDPATH", "PRIORITY", "NOTES",
                      "COMPLETE", "DATE", "RESOURCE"}),
              QStringList({"Tea time", "22.12.2026", "10:15", c.kind, c.path, "", "<null>", "<null>", "<null>",
                           "<null>", "<null>"}));
    EXPECT_EQ(subjectsInFile().size(), 1);
}

// googletest accepts only letters, digits and underscores in these names, so other characters
// become underscores: "run joined" turns into run_joined. Two cases must not become equal by this,
// since names have to be unique. The cast is needed because isalnum is undefined for negative char
// values.
INSTANTIATE_TEST_SUITE_P(Actions, CtlAdd, ::testing::ValuesIn(kActions), [](const auto& row) {
    std::string name;
    for (const char* p = row.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST_F(CtlTool, AddWritesPrioritySoundAndNotes)
{
    // An empty file is enough, since the command asks for a readable file and does not look at its
    // content.
    QFile sound(path("bell.wav"));
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    sound.close();
    ASSERT_EQ(ctl({"add", "A", "--at", "tomorrow 08:00", "--priority", "highest", "--sound", "bell.wav", "--notes",
                   "line 1\nline 2"}),
              ctl::Done)
        << err();
    // Priorities may be given as a digit or as a word: 0 is stored as it is, "highest" becomes 4
    // and "LOW" becomes 1 whatever its case. The relative time is rounded down to the minute,
    // 09:39 plus two hours giving 11:39.
    ASSERT_EQ(ctl({"add", "B", "--at", "+2h", "--priority", "0"}), ctl::Done) << err();
    ASSERT_EQ(ctl({"add", "-C", "--at", "2026-12-24T09:00", "--priority=LOW"}), ctl::Usage)
        << "a subject that looks like an option needs --";
    // After the bare -- nothing is read as an option any more, so -C can be a subject here.
    ASSERT_EQ(ctl({"add", "--at", "2026-12-24T09:00", "--priority=LOW", "--", "-C"}), ctl::Done) << err();
    // The id is 3 and not 4: the refused add before it wrote no row and used up no id.
    EXPECT_EQ(out(), "added 3: fires 24.12.2026 09:00 (2026-12-24 09:00, in 1 d 23 h)\n");
    EXPECT_EQ(subjectsInFile(), QStringList({"A", "B", "-C"}));
    EXPECT_EQ(columnInFile("PRIORITY"), QStringList({"4", "0", "1"}));
    // The sound was given relative to the current folder but is stored with its absolute path, so
    // it can still be found from another folder.
    EXPECT_EQ(columnInFile("SOUNDPATH"), QStringList({QFileInfo(path("bell.wav")).absoluteFilePath(), "", ""}));
    EXPECT_EQ(columnInFile("NOTES"), QStringList({"line 1\nline 2", "<null>", "<null>"}));
    EXPECT_EQ(columnInFile("TIME"), QStringList({"08:00", "11:39", "09:00"}));
    EXPECT_EQ(columnInFile("COMPLETIONDATE"), QStringList({"23.12.2026", "22.12.2026", "24.12.2026"}));
}

TEST_F(CtlTool, AddWritesTheTextsOfTheRunningLocale)
{
    // The formats are changed between two runs on the same file. Each row keeps the texts of the
    // formats it was written under, so one file can hold both "09:05 PM" and "21시 05분" for the
    // same minute.
    ASSERT_TRUE(TimeFormats::fromLocale("en_US.UTF-8", &context.formats));
    ASSERT_EQ(ctl({"add", "A", "--at", "21:05"}), ctl::Done) << err();
    ASSERT_TRUE(TimeFormats::fromLocale("ko_KR.UTF-8", &context.formats));
    ASSERT_EQ(ctl({"add", "B", "--at", "21:05"}), ctl::Done) << err();
    EXPECT_EQ(columnInFile("COMPLETIONDATE"), QStringList({"12/22/2026", "2026년 12월 22일"}));
    EXPECT_EQ(columnInFile("TIME"), QStringList({"09:05 PM", "21시 05분"}));
}

struct UsageCase
{
    const char* name;
    QStringList args;
    const char* message;
};

void PrintTo(const UsageCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each message is looked for as a part of the error output, so some stop early, such as the one
// for "soon", which ends before the accepted forms. An UNTIL without a time is taken to the end of
// its day: 20270101 is reported as 20270101T235959 and still lies before the start on 5 January.
// "/usr/bin/" has nothing after its last slash, so no program name is left for --kill.
const UsageCase kUsage[] = {
    {"nothing", {}, "no command given (add, list, remove, refuse, unrefuse, export, import or sync)"},
    {"unknown command",
     {"delete", "1"},
     "unknown command 'delete' (add, list, remove, refuse, unrefuse, export, import or sync)"},
    {"unknown global option", {"--quiet", "list"}, "unknown option --quiet"},
    {"-C without folder", {"-C"}, "-C needs a folder"},
    {"add without subject", {"add", "--at", "10:00"}, "add needs a SUBJECT"},
    {"add two subjects", {"add", "Tea", "time", "--at", "10:00"}, "add takes one SUBJECT (quote it): Tea time"},
    {"add without --at", {"add", "Tea"}, "add needs --at WHEN"},
    {"--at without value", {"add", "Tea", "--at"}, "--at needs a value"},
    {"--at twice", {"add", "Tea", "--at", "10:00", "--at", "11:00"}, "--at is given twice"},
    {"two actions",
     {"add", "Tea", "--at", "10:00", "--run", "x", "--shutdown"},
     "one action only, not --run and --shutdown"},
    {"kill a folder", {"add", "Tea", "--at", "10:00", "--kill", "/usr/bin/"}, "--kill needs a program's file name"},
    {"empty action value", {"add", "Tea", "--at", "10:00", "--open", " "}, "--open needs a non-empty value"},
    {"bad priority",
     {"add", "Tea", "--at", "10:00", "--priority", "urgent"},
     "--priority must be lowest, low, normal, high or highest, not 'urgent'"},
    {"garbage WHEN", {"add", "Tea", "--at", "soon"}, "--at 'soon' is not a time: use"},
    {"24:00", {"add", "Tea", "--at", "24:00"}, "--at '24:00': the hour must be 00 to 23"},
    {"unknown add option", {"add", "Tea", "--at", "10:00", "--colour", "red"}, "unknown option --colour"},
    {"flag with a value", {"add", "Tea", "--at", "10:00", "--shutdown=now"}, "unknown option --shutdown=now"},
    {"unknown repeat rule",
     {"add", "Tea", "--at", "10:00", "--repeat", "fortnightly"},
     "--repeat must be daily, weekdays, weekly, monthly, yearly or an RFC 5545 rule (FREQ=...), not 'fortnightly'"},
    {"repeat once", {"add", "Tea", "--at", "10:00", "--repeat", ""}, "--repeat must be daily, weekdays"},
    {"repeat with a kept day",
     {"add", "Tea", "--at", "10:00", "--repeat", "monthly:31"},
     "--repeat must be daily, weekdays, weekly, monthly, yearly or an RFC 5545 rule (FREQ=...), not 'monthly:31'"},
    {"garbage rule",
     {"add", "Tea", "--at", "10:00", "--repeat", "FREQ=SOMETIMES"},
     "--repeat FREQ=SOMETIMES: its rule \"FREQ=SOMETIMES\" does not read"},
    {"rule every second",
     {"add", "Tea", "--at", "10:00", "--repeat", "FREQ=SECONDLY"},
     "--repeat FREQ=SECONDLY: it repeats every second"},
    {"rule with a huge count",
     {"add", "Tea", "--at", "10:00", "--repeat", "FREQ=DAILY;COUNT=99999999999"},
     "--repeat FREQ=DAILY;COUNT=99999999999: its COUNT is not between 1 and 100000"},
    {"rule ending before its start",
     {"add", "Tea", "--at", "2027-01-05 10:00", "--repeat", "FREQ=DAILY;UNTIL=20270101"},
     "--repeat FREQ=DAILY;UNTIL=20270101T235959: it ends (UNTIL) before --at"},
    {"advance in words",
     {"add", "Tea", "--at", "10:00", "--advance", "15min"},
     "--advance must be whole minutes from 1 to 40320, not '15min'"},
    {"advance zero", {"add", "Tea", "--at", "10:00", "--advance", "0"}, "--advance must be whole minutes"},
    {"repeat without value", {"add", "Tea", "--at", "10:00", "--repeat"}, "--repeat needs a value"},
    {"list argument", {"list", "all"}, "list takes no arguments: all"},
    {"remove without id", {"remove"}, "remove needs at least one ID"},
    {"remove a word", {"remove", "first"}, "'first' is not an event id (ids are whole numbers from 1)"},
    {"refuse zero", {"refuse", "0"}, "'0' is not an event id (ids are whole numbers from 1)"},
};

class CtlUsage : public CtlTool, public ::testing::WithParamInterface<UsageCase>
{
};

TEST_P(CtlUsage, ExitsWith2AndWritesNothing)
{
    // One row is put there first, so that a command which wrongly removed or refused something
    // would show, not just one that added a row.
    seed({{{"SUBJECT", "kept"}}});
    const UsageCase& c = GetParam();
    EXPECT_EQ(ctl(c.args), ctl::Usage);
    EXPECT_THAT(err(), HasSubstr(std::string("kelvory-ctl: ") + c.message));
    // A usage error also points to the help, which the refusals checked in the other tests do not
    // do.
    EXPECT_THAT(err(), HasSubstr("try 'kelvory-ctl --help'"));
    EXPECT_EQ(out(), "");
    EXPECT_EQ(subjectsInFile(), QStringList({"kept"}));
    // COMPLETE is where refuse leaves its mark; still being null shows that the refused command
    // line did not touch the row.
    EXPECT_EQ(columnInFile("COMPLETE"), QStringList({"<null>"}));
}

// The same naming rule as for the actions. "--at twice" becomes __at_twice, so a new case needs a
// name that differs in more than its punctuation.
INSTANTIATE_TEST_SUITE_P(Lines, CtlUsage, ::testing::ValuesIn(kUsage), [](const auto& row) {
    std::string name;
    for (const char* p = row.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST_F(CtlTool, RefusesAPastMomentAndAMissingSound)
{
    // The minute is what counts: 09:38 is over at 09:39:20. The command line itself is well
    // formed, so the exit code is Refused and not Usage.
    EXPECT_EQ(ctl({"add", "Late", "--at", "2026-12-22 09:38"}), ctl::Refused);
    EXPECT_EQ(err(), "kelvory-ctl: '2026-12-22 09:38' has passed: 2026-12-22 09:38 is before now (2026-12-22 09:39)\n");
    // The message names the absolute path, which tells the user in which folder the relative name
    // was looked for.
    EXPECT_EQ(ctl({"add", "Quiet", "--at", "10:00", "--sound", "nothing.wav"}), ctl::Refused);
    EXPECT_EQ(err(), "kelvory-ctl: no readable sound file " +
                         QDir::current().absoluteFilePath("nothing.wav").toStdString() + "\n");
    EXPECT_TRUE(subjectsInFile().isEmpty());
}

TEST_F(CtlTool, NeverCreatesTheEventFile)
{
    // The folder exists but holds no event file. SQLite creates a missing database when it is
    // opened without further care, so even a mere list could leave an empty one behind.
    QTemporaryDir empty;
    for (const QStringList& args :
         {QStringList{"list"}, QStringList{"add", "A", "--at", "10:00"}, QStringList{"remove", "1"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(ctl(QStringList{"-C", empty.path()} + args), ctl::Refused);
        EXPECT_EQ(err(), "kelvory-ctl: " + QDir(empty.path()).absoluteFilePath("qrd.mdb").toStdString() +
                             " does not exist (create it with kelvory-init)\n");
        EXPECT_FALSE(QFile::exists(QDir(empty.path()).filePath("qrd.mdb")));
    }
    // Here the folder itself is missing, so the run already ends at the change of folder and
    // complains about that rather than about the event file.
    EXPECT_EQ(ctl({"-C", empty.path() + "/missing", "list"}), ctl::Refused);
    EXPECT_EQ(err(), "kelvory-ctl: cannot change into " + empty.path().toStdString() + "/missing\n");
}

TEST_F(CtlTool, ChangesIntoTheFolderFirst)
{
    const QString folder = QDir::currentPath();
    QTemporaryDir elsewhere;
    // A run with -C leaves the process in the given folder, so each of the three spellings starts
    // again from elsewhere. Without this the second and third runs would find the file even if
    // their option were ignored.
    QDir::setCurrent(elsewhere.path());
    ASSERT_EQ(ctl({"-C", folder, "add", "A", "--at", "10:00"}), ctl::Done) << err();
    QDir::setCurrent(elsewhere.path());
    ASSERT_EQ(ctl({"--directory=" + folder, "add", "B", "--at", "10:00"}), ctl::Done) << err();
    QDir::setCurrent(elsewhere.path());
    ASSERT_EQ(ctl({"-C" + folder, "add", "C", "--at", "10:00"}), ctl::Done) << err();
    EXPECT_EQ(subjectsInFile(), QStringList({"A", "B", "C"}));
}

TEST_F(CtlTool, ListsInDueOrderWithStates)
{
    // Seeded out of order, with one row for each state. "8:39" never falls due because the stored
    // text is compared with what the clock writes, which is "08:39". "2026-12-24" does not read
    // under the German formats. "now" lies in the running minute and still counts as upcoming,
    // while "passed" is one minute behind it.
    seed({{{"SUBJECT", "late"},
           {"COMPLETIONDATE", "24.12.2026"},
           {"TIME", "08:00"},
           {"EVENT", "Run Program"},
           {"EVENTPATH", "/bin/true"}},
          {{"SUBJECT", "bad minute"}, {"COMPLETIONDATE", "22.12.2026"}, {"TIME", "8:39"}, {"EVENT", "Only Alarm"}},
          {{"SUBJECT", "soon"},
           {"COMPLETIONDATE", "22.12.2026"},
           {"TIME", "09:40"},
           {"EVENT", "Only Alarm"},
           {"COMPLETE", "TRUE"}},
          {{"SUBJECT", "passed"}, {"COMPLETIONDATE", "22.12.2026"}, {"TIME", "09:38"}, {"EVENT", "Only Alarm"}},
          {{"SUBJECT", "now"}, {"COMPLETIONDATE", "22.12.2026"}, {"TIME", "09:39"}, {"EVENT", "Shutdown"}},
          {{"SUBJECT", "iso date"}, {"COMPLETIONDATE", "2026-12-24"}, {"TIME", "08:00"}, {"EVENT", "Only Alarm"}},
          {{"SUBJECT", "no date"}}});
    ASSERT_EQ(ctl({"list"}), ctl::Done) << err();
    // The rows that fall due come first, sorted by time. Those that never do follow in the order
    // of their ids. The passed event is left out without --all, so id 4 is missing here.
    EXPECT_EQ(out(), "ID  WHEN              REPEAT  KIND         STATE      SUBJECT     PATH\n"
                     "5   22.12.2026 09:39          Shutdown                now\n"
                     "3   22.12.2026 09:40          Only Alarm   refused    soon\n"
                     "1   24.12.2026 08:00          Run Program             late        /bin/true\n"
                     "2   22.12.2026 8:39           Only Alarm   never due  bad minute\n"
                     "6   2026-12-24 08:00          Only Alarm   never due  iso date\n"
                     "7                                          never due  no date\n");
    // The reasons go to the error output and leave the table free for scripts. They are remarks
    // only: the exit code stays Done.
    EXPECT_EQ(err(), "kelvory-ctl: event 2: Never falls due: the minute \"8:39\" is not written as the clock writes "
                     "it (\"08:39\").\n"
                     "kelvory-ctl: event 6: Never falls due: the day \"2026-12-24\" does not read as a date (the "
                     "clock writes days like \"22.12.2026\").\n"
                     "kelvory-ctl: event 7: Never falls due: it has no due day; it has no due minute.\n");

    ASSERT_EQ(ctl({"list", "--all"}), ctl::Done) << err();
    EXPECT_THAT(out(), HasSubstr("\n4   22.12.2026 09:38          Only Alarm   passed     passed\n"));
    EXPECT_EQ(output.out.split('\n').at(1).left(1), QStringLiteral("4")) << "a passed event comes first";

    ASSERT_EQ(ctl({"list", "--json", "--all"}), ctl::Done) << err();
    const QJsonArray rows = QJsonDocument::fromJson(output.out.toUtf8()).array();
    ASSERT_EQ(rows.size(), 7);
    QStringList order;
    for (const auto& r : rows)
        order << QString::number(r.toObject().value("id").toInteger()) + ":" + r.toObject().value("state").toString();
    // Index and id differ from here on: in this order rows.at(2) is event 3 and rows.at(4) is
    // event 2.
    EXPECT_EQ(order,
              QStringList({"4:passed", "5:upcoming", "3:upcoming", "1:upcoming", "2:never", "6:never", "7:never"}));
    const QJsonObject refused = rows.at(2).toObject();
    // Being refused is a field of its own in the JSON, next to a state that still says "upcoming".
    // The table has one column for both and shows "refused" there.
    EXPECT_TRUE(refused.value("refused").toBool());
    EXPECT_EQ(refused.value("complete").toString(), "TRUE");
    EXPECT_EQ(refused.value("due").toString(), "2026-12-22T09:40");
    const QJsonObject never = rows.at(4).toObject();
    // An event that never falls due has a null here, while its date and time are still given as
    // stored.
    EXPECT_TRUE(never.value("due").isNull());
    EXPECT_EQ(never.value("time").toString(), "8:39");
    EXPECT_THAT(never.value("problem").toString().toStdString(), HasSubstr("\"8:39\""));
}

// Under each catalogue of the build the messages and the help are in its language, while the list's table and
// its --json (but for the reasons of "problem") stay as scripts read them.
TEST_F(CtlTool, MessagesSpeakTheCataloguesLanguageAndTheListStaysAsScriptsReadIt)
{
    seed({{{"SUBJECT", "soon"},
           {"COMPLETIONDATE", "22.12.2026"},
           {"TIME", "09:40"},
           {"EVENT", "Run Program"},
           {"EVENTPATH", "/bin/true"},
           {"COMPLETE", "TRUE"}},
          {{"SUBJECT", "bad minute"}, {"COMPLETIONDATE", "22.12.2026"}, {"TIME", "8:39"}, {"EVENT", "Only Alarm"}},
          {{"SUBJECT", "passed"}, {"COMPLETIONDATE", "21.12.2026"}, {"TIME", "09:38"}, {"EVENT", "Only Alarm"}}});
    // Takes the "problem" texts out of the rows and returns them apart, since they are the one
    // part of the JSON that is translated. What remains can be compared as a whole.
    const auto json = [this] {
        QJsonArray rows = QJsonDocument::fromJson(output.out.toUtf8()).array();
        QStringList problems;
        for (auto row : rows) {
            QJsonObject o = row.toObject();
            problems << o.take(QStringLiteral("problem")).toString();
            // The loop variable is a reference object of the array, so this assignment puts the
            // shortened object back in place; the object taken from it above was only a copy.
            row = o;
        }
        return std::pair{rows, problems};
    };
    ASSERT_EQ(ctl({"list", "--all"}), ctl::Done) << err();
    // Kept from a run before a translator is installed. The table of each catalogue must match it
    // character for character.
    const QString table = output.out;
    ASSERT_EQ(ctl({"list", "--all", "--json"}), ctl::Done) << err();
    const auto [rows, problems] = json();
    const QString help = ctl::helpText();
    // These two texts serve as keys into the catalogues and have to match the tool's own wording
    // exactly. A key that is not found comes back untranslated, which the comparison of "said"
    // with the English text would report.
    const char* const unknown = "unknown command '%1' (add, list, remove, refuse, unrefuse, export, import or sync)";
    const char* const hint = "try 'kelvory-ctl --help'\n";

    const QDir built(translationFolders().front());
    const QStringList catalogues = built.entryList({QStringLiteral("kelvory_*.qm")}, QDir::Files);
    // Without a catalogue the loop would not run at all and the test would pass having checked
    // nothing.
    ASSERT_FALSE(catalogues.isEmpty()) << built.path().toStdString();
    for (const QString& file : catalogues) {
        SCOPED_TRACE(file.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(file, built.path()));
        QCoreApplication::installTranslator(&translator);
        // Removes the translator at the end of each pass, also when an ASSERT leaves the test
        // early. Otherwise the catalogue would still be installed for the next one and for later
        // tests that expect English.
        const auto removed = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

        EXPECT_NE(ctl::helpText(), help);
        ASSERT_EQ(ctl({"list", "--all"}), ctl::Done) << err();
        EXPECT_EQ(output.out, table);
        ASSERT_EQ(ctl({"list", "--all", "--json"}), ctl::Done) << err();
        const auto [translatedRows, translatedProblems] = json();
        EXPECT_EQ(translatedRows, rows);
        // One of the seeded rows never falls due, so there is a reason text that a catalogue must
        // change.
        EXPECT_NE(translatedProblems, problems);

        const QString said = QCoreApplication::translate("kelvory-ctl", unknown);
        EXPECT_NE(said, QString::fromUtf8(unknown));
        EXPECT_EQ(ctl({"frobnicate"}), ctl::Usage);
        // The error output holds two lines, the message with the unknown command put in for %1 and
        // the hint, both translated and both behind an untranslated "kelvory-ctl: ".
        EXPECT_EQ(output.err, QStringLiteral("kelvory-ctl: ") + said.arg(QStringLiteral("frobnicate")) +
                                  QStringLiteral("\nkelvory-ctl: ") + QCoreApplication::translate("kelvory-ctl", hint));
        EXPECT_EQ(ctl({"add", "x", "--at", "12:00", "--kill", "/usr/bin/"}), ctl::Usage);
        EXPECT_THAT(
            err(),
            HasSubstr(QCoreApplication::translate("kelvory-ctl", "--kill needs a program's file name").toStdString()));
    }
}

TEST_F(CtlTool, ListJsonGivesBackWhatAddWrote)
{
    // The texts hold quotes, a tab and a letter outside ASCII, which JSON must escape or encode
    // and give back unchanged. The ~ in the command must also arrive as written, not replaced by a
    // home folder.
    ASSERT_EQ(ctl({"add", "Backup \"nightly\"", "--at", "tomorrow 02:00", "--run", "tar czf /tmp/b.tgz ~/docs",
                   "--priority", "normal", "--notes", "über\tall"}),
              ctl::Done)
        << err();
    ASSERT_EQ(ctl({"list", "--json"}), ctl::Done) << err();
    const QJsonArray rows = QJsonDocument::fromJson(output.out.toUtf8()).array();
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject r = rows.at(0).toObject();
    EXPECT_EQ(r.value("id").toInteger(), 1);
    EXPECT_EQ(r.value("subject").toString(), "Backup \"nightly\"");
    EXPECT_EQ(r.value("date").toString(), "23.12.2026");
    EXPECT_EQ(r.value("time").toString(), "02:00");
    EXPECT_EQ(r.value("due").toString(), "2026-12-23T02:00");
    EXPECT_EQ(r.value("kind").toString(), "Run Program");
    EXPECT_EQ(r.value("path").toString(), "tar czf /tmp/b.tgz ~/docs");
    // The priority comes back as the stored text "2", not as a number and not as the word "normal"
    // that was given.
    EXPECT_EQ(r.value("priority").toString(), "2");
    EXPECT_EQ(r.value("notes").toString(), "über\tall");
    EXPECT_EQ(r.value("state").toString(), "upcoming");
    EXPECT_FALSE(r.value("refused").toBool());
    // The key is absent for an event without a problem, rather than there with an empty text.
    EXPECT_FALSE(r.contains("problem"));
}

struct RepeatCase
{
    const char* given;
    const char* stored;
};

class CtlRepeat : public CtlTool, public ::testing::WithParamInterface<RepeatCase>
{
};

// The stored form of the rule has to appear in four places: the confirmation, the REPEAT column of
// the file, the table and both JSON fields. For these simple rules "repeat", the stored text, and
// "rule", the recognised one, are equal.
TEST_P(CtlRepeat, AddWritesTheRuleAndListShowsIt)
{
    const RepeatCase& c = GetParam();
    ASSERT_EQ(ctl({"add", "Stand-up", "--at", "10:15", "--repeat", c.given}), ctl::Done) << err();
    EXPECT_EQ(out(),
              std::string("added 1: fires 22.12.2026 10:15 (2026-12-22 10:15, in 36 min), then ") + c.stored + "\n");
    EXPECT_EQ(columnInFile("REPEAT"), QStringList({c.stored}));
    ASSERT_EQ(ctl({"list"}), ctl::Done) << err();
    EXPECT_THAT(out(), HasSubstr(std::string("1   22.12.2026 10:15  ") + c.stored));
    ASSERT_EQ(ctl({"list", "--json"}), ctl::Done) << err();
    const QJsonObject r = QJsonDocument::fromJson(output.out.toUtf8()).array().at(0).toObject();
    EXPECT_EQ(r.value("repeat").toString(), c.stored);
    EXPECT_EQ(r.value("rule").toString(), c.stored);
}

// Case and surrounding blanks do not matter: "Monthly" is stored as monthly and " yearly " as
// yearly. The stored form also names the test, so the list can hold it only once.
INSTANTIATE_TEST_SUITE_P(Rules, CtlRepeat,
                         ::testing::Values(RepeatCase{"daily", "daily"}, RepeatCase{"weekdays", "weekdays"},
                                           RepeatCase{"weekly", "weekly"}, RepeatCase{"Monthly", "monthly"},
                                           RepeatCase{" yearly ", "yearly"}),
                         [](const auto& row) { return std::string(row.param.stored); });

TEST_F(CtlTool, AddTakesARuleAndAWarning)
{
    // The rule is stored in a normal form: the RRULE: prefix goes, UNTIL moves ahead of INTERVAL,
    // and its bare date becomes 20270331T235959 so that the last day still counts in full.
    ASSERT_EQ(ctl({"add", "Course", "--at", "2026-12-28 18:00", "--repeat",
                   "RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331", "--advance", "15"}),
              ctl::Done)
        << err();
    EXPECT_EQ(out(), "added 1: fires 28.12.2026 18:00 (2026-12-28 18:00, in 6 d 8 h), then "
                     "FREQ=WEEKLY;UNTIL=20270331T235959;INTERVAL=2;BYDAY=MO,WE, warns 15 minutes before\n");
    EXPECT_EQ(columnInFile("REPEAT"), QStringList({"FREQ=WEEKLY;UNTIL=20270331T235959;INTERVAL=2;BYDAY=MO,WE"}));
    EXPECT_EQ(columnInFile("ADVANCE"), QStringList({"15"}));
    // A once-event without a warning into a file made before warnings leaves it as it was.
    dropAdvanceColumn();
    // The column was just dropped, and with it the 15 of the first event. An add that needs no
    // warning must not bring it back.
    ASSERT_EQ(ctl({"add", "Tea", "--at", "10:15"}), ctl::Done) << err();
    EXPECT_FALSE(fileHasColumn("ADVANCE"));
    ASSERT_EQ(ctl({"add", "Pills", "--at", "10:15", "--repeat", "FREQ=DAILY;COUNT=10", "--advance", "5"}), ctl::Done)
        << err();
    // The first event with a warning adds the column again. The two older rows read as null, which
    // includes the one that had 15 before the drop.
    EXPECT_EQ(columnInFile("ADVANCE"), QStringList({"<null>", "<null>", "5"}));
}

TEST_F(CtlTool, AOnceAddLeavesAFileWithoutRepeatAsItWas)
{
    // The column is dropped before the add, so the add meets a file without REPEAT. It has to work
    // without the column and must not add it for a value that only says "once".
    dropRepeatColumn();
    ASSERT_EQ(ctl({"add", "Once", "--at", "10:15"}), ctl::Done) << err();
    EXPECT_EQ(out(), "added 1: fires 22.12.2026 10:15 (2026-12-22 10:15, in 36 min)\n");
    EXPECT_FALSE(fileHasRepeat());
    ASSERT_EQ(ctl({"list", "--json"}), ctl::Done) << err();
    const QJsonObject once = QJsonDocument::fromJson(output.out.toUtf8()).array().at(0).toObject();
    // The two fields differ for a single event: "repeat" gives the stored text, which is empty
    // here, while "rule" names what is followed.
    EXPECT_EQ(once.value("repeat").toString(), "");
    EXPECT_EQ(once.value("rule").toString(), "once");
    // The first repeating event brings the column.
    ASSERT_EQ(ctl({"add", "Daily", "--at", "10:20", "--repeat", "daily"}), ctl::Done) << err();
    EXPECT_TRUE(fileHasRepeat());
    // The row written before the column existed reads as null and must not have become a repeating
    // event.
    EXPECT_EQ(columnInFile("REPEAT"), QStringList({"<null>", "daily"}));
}

struct GapCase
{
    const char* name;
    QDateTime now;
    const char* state; // of both rows: the once-row is listed with --all
};

class CtlSkippedHour : public CtlTool, public ::testing::WithParamInterface<GapCase>
{
};

// In Berlin the clock goes from 01:59 to 03:00 on 28 March 2027: rows written for the skipped hour fire with
// 03:00, and the list says so before, in and after the gap.
TEST_P(CtlSkippedHour, ListGivesTheFirstMinuteAfterTheGapAsDue)
{
    const ZoneScope berlin("Europe/Berlin");
    clock.set(GetParam().now);
    // Both times fall into the hour that does not exist, at different minutes and with and without
    // a repeat rule. Both must come out as due at 03:00, not moved on by an hour to 03:30 and
    // 03:15.
    seed({{{"SUBJECT", "once"}, {"COMPLETIONDATE", "28.03.2027"}, {"TIME", "02:30"}},
          {{"SUBJECT", "series"}, {"COMPLETIONDATE", "28.03.2027"}, {"TIME", "02:15"}, {"REPEAT", "daily"}}});
    ASSERT_EQ(ctl({"list", "--json", "--all"}), ctl::Done) << err();
    const QJsonArray rows = QJsonDocument::fromJson(output.out.toUtf8()).array();
    ASSERT_EQ(rows.size(), 2) << out();
    for (const auto& value : rows) {
        const QJsonObject row = value.toObject();
        EXPECT_EQ(row.value("due").toString(), "2027-03-28T03:00") << out();
        EXPECT_EQ(row.value("state").toString(), GetParam().state) << out();
    }
}

// The moments sit on both sides of the change. At 01:59:30 the next minute is already 03:00. At
// 03:00:10 the due minute is still running, so the events are upcoming, and at 03:01 it is over.
// The series then counts as passed as well: the list does not move it on to the next day.
INSTANTIATE_TEST_SUITE_P(
    Berlin, CtlSkippedHour,
    ::testing::Values(GapCase{"TheEveningBefore", QDateTime(QDate(2027, 3, 27), QTime(22, 0)), "upcoming"},
                      GapCase{"TheLastMinuteBefore", QDateTime(QDate(2027, 3, 28), QTime(1, 59, 30)), "upcoming"},
                      GapCase{"TheFirstMinuteAfter", QDateTime(QDate(2027, 3, 28), QTime(3, 0, 10)), "upcoming"},
                      GapCase{"LaterThatNight", QDateTime(QDate(2027, 3, 28), QTime(3, 1)), "passed"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CtlTool, ListKeepsPassedSeriesAndNamesUnknownRules)
{
    // The two events of 21 December differ only in having a rule. Without --all the passed single
    // event disappears from the list while the passed series stays, as it still has further dates.
    seed({{{"SUBJECT", "passed once"}, {"COMPLETIONDATE", "21.12.2026"}, {"TIME", "09:00"}},
          {{"SUBJECT", "passed series"}, {"COMPLETIONDATE", "21.12.2026"}, {"TIME", "09:00"}, {"REPEAT", "weekly"}},
          {{"SUBJECT", "kept day"}, {"COMPLETIONDATE", "28.02.2027"}, {"TIME", "09:00"}, {"REPEAT", "monthly:31"}},
          {{"SUBJECT", "odd rule"}, {"COMPLETIONDATE", "23.12.2026"}, {"TIME", "09:00"}, {"REPEAT", "hourly"}}});
    ASSERT_EQ(ctl({"list"}), ctl::Done) << err();
    EXPECT_EQ(out(), "ID  WHEN              REPEAT   KIND  STATE   SUBJECT        PATH\n"
                     "2   21.12.2026 09:00  weekly         passed  passed series\n"
                     "4   23.12.2026 09:00  hourly                 odd rule\n"
                     "3   28.02.2027 09:00  monthly                kept day\n");
    // An unknown rule does not make the event useless: it keeps its place in the list and fires
    // once. The remark goes to the error output and the command still succeeds.
    EXPECT_EQ(err(), "kelvory-ctl: event 4: the repeat rule \"hourly\" is none of daily, weekdays, weekly, monthly "
                     "or yearly: it fires once\n");
    ASSERT_EQ(ctl({"list", "--json", "--all"}), ctl::Done) << err();
    const QJsonArray rows = QJsonDocument::fromJson(output.out.toUtf8()).array();
    ASSERT_EQ(rows.size(), 4);
    // The order by due time puts event 4 at index 2 and event 3 at index 3. For "hourly" the rule
    // is null, not "once", so a script can tell an unknown rule from none. "monthly:31" keeps its
    // day in "repeat" but is plain "monthly" as a rule.
    EXPECT_EQ(rows.at(2).toObject().value("repeat").toString(), "hourly");
    EXPECT_TRUE(rows.at(2).toObject().value("rule").isNull());
    EXPECT_EQ(rows.at(3).toObject().value("repeat").toString(), "monthly:31");
    EXPECT_EQ(rows.at(3).toObject().value("rule").toString(), "monthly");
}

TEST_F(CtlTool, ListSaysACalendarRuleInWords)
{
    seed(
        {{{"SUBJECT", "dentist"},
          {"COMPLETIONDATE", "23.12.2026"},
          {"TIME", "10:00"},
          {"REPEAT", "FREQ=WEEKLY;UNTIL=20270331T235959;INTERVAL=2;BYDAY=MO,WE"}},
         {{"SUBJECT", "review"},
          {"COMPLETIONDATE", "25.12.2026"},
          {"TIME", "10:00"},
          {"REPEAT", "FREQ=MONTHLY;BYDAY=-1FR"}},
         {{"SUBJECT", "pills"}, {"COMPLETIONDATE", "22.12.2026"}, {"TIME", "10:00"}, {"REPEAT", "FREQ=DAILY;COUNT=10"}},
         {{"SUBJECT", "tick"}, {"COMPLETIONDATE", "24.12.2026"}, {"TIME", "10:00"}, {"REPEAT", "FREQ=SECONDLY"}}});
    ASSERT_EQ(ctl({"list"}), ctl::Done) << err();
    // A rule that is followed appears in words: BYDAY=-1FR becomes "on the last Friday".
    // FREQ=SECONDLY can be read but is not followed, so the table shows its stored text instead
    // and the error output gives the reason. The column grows with its longest text.
    EXPECT_EQ(
        out(),
        "ID  WHEN              REPEAT                                                   KIND  STATE  SUBJECT  PATH\n"
        "3   22.12.2026 10:00  Daily, 10 times                                                       pills\n"
        "1   23.12.2026 10:00  Every 2 weeks on Monday and Wednesday, until 31.03.2027               dentist\n"
        "4   24.12.2026 10:00  FREQ=SECONDLY                                                         tick\n"
        "2   25.12.2026 10:00  Every month on the last Friday                                        review\n");
    EXPECT_EQ(err(), "kelvory-ctl: event 4: Once: Kelvory does not follow the rule \"Every second\"\n");
    ASSERT_EQ(ctl({"list", "--json"}), ctl::Done) << err();
    const QJsonArray rows = QJsonDocument::fromJson(output.out.toUtf8()).array();
    ASSERT_EQ(rows.size(), 4);
    // By due time event 1 is at index 1 and event 4 at index 2. A calendar rule gets the fixed
    // word "custom"; its wording is in "words" and its exact text in "repeat".
    EXPECT_EQ(rows.at(1).toObject().value("rule").toString(), "custom");
    EXPECT_EQ(rows.at(1).toObject().value("words").toString(),
              "Every 2 weeks on Monday and Wednesday, until 31.03.2027");
    EXPECT_EQ(rows.at(1).toObject().value("repeat").toString(),
              "FREQ=WEEKLY;UNTIL=20270331T235959;INTERVAL=2;BYDAY=MO,WE");
    EXPECT_TRUE(rows.at(2).toObject().value("rule").isNull());
}

TEST_F(CtlTool, ListCutsLongTextsToTheirColumnsAndJsonKeepsThemWhole)
{
    const QString subject = QString(100 * 1024, u'S');
    const QString path = "/usr/bin/" + QString(200, u'p');
    const QString kind = QString(50, u'k'); // no kind: it alarms only
    const QString fits = QString(40, u'x'); // exactly as wide as its column
    const QString day = QString(100, u'd');
    const QString rule = QString(30, u'r');
    // The path of the last row has 58 letters and two emoji of two UTF-16 units each, 62 in all,
    // against a column of 60. Room for 59 units before the ellipsis would end in the middle of the
    // first emoji, so the cut has to come after the 58 letters.
    seed({{{"SUBJECT", subject},
           {"COMPLETIONDATE", "22.12.2026"},
           {"TIME", "10:00"},
           {"EVENT", "Run Program"},
           {"EVENTPATH", path}},
          {{"SUBJECT", fits}, {"COMPLETIONDATE", "22.12.2026"}, {"TIME", "11:00"}, {"EVENT", kind}},
          {{"SUBJECT", "odd"}, {"COMPLETIONDATE", day}, {"TIME", "09:00"}, {"REPEAT", rule}},
          {{"SUBJECT", "wide 😀"},
           {"COMPLETIONDATE", "22.12.2026"},
           {"TIME", "12:00"},
           {"EVENT", "Open Website"},
           {"EVENTPATH", QString(58, u'w') + "😀😀"}}});
    ASSERT_EQ(ctl({"list"}), ctl::Done) << err();
    const QStringList lines = output.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << out();
    // A bound on the whole line: the subject of 102400 characters must not come through, nor may
    // the blanks that fill up the other rows grow with it.
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 200) << line.left(300).toStdString();

    const QString& header = lines[0];
    const QString& first = lines[1];
    // A cut text fills its column exactly, ellipsis included: 39 letters and the ellipsis make 40
    // for the subject, and 9 characters of "/usr/bin/" with 50 letters and the ellipsis make 60
    // for the path.
    EXPECT_TRUE(first.endsWith("  " + QString(39, u'S') + "…  /usr/bin/" + QString(50, u'p') + "…"))
        << first.toStdString();
    EXPECT_THAT(lines[2].toStdString(), HasSubstr((QString(15, u'k') + "…").toStdString()));
    EXPECT_TRUE(lines[2].endsWith(fits)) << "a text as wide as its column stays whole: " << lines[2].toStdString();
    // A surrogate pair is cut whole or not at all.
    EXPECT_TRUE(lines[3].endsWith(QString(58, u'w') + "…")) << lines[3].toStdString();
    // The event with the unreadable day never falls due and so comes last, although its time is
    // the earliest. Its day is cut to 32 characters and its rule to 16, each counted with the
    // ellipsis.
    EXPECT_THAT(lines[4].toStdString(), HasSubstr((QString(31, u'd') + "…").toStdString()));
    EXPECT_THAT(lines[4].toStdString(), HasSubstr((QString(15, u'r') + "…").toStdString()));
    // The columns stay aligned under their headings.
    for (const auto& [heading, rowIndex, text] :
         {std::tuple{"SUBJECT", 1, "SSS"}, std::tuple{"SUBJECT", 2, "xxx"}, std::tuple{"SUBJECT", 4, "odd"},
          std::tuple{"PATH", 1, "/usr/bin/"}, std::tuple{"STATE", 4, "never due"}, std::tuple{"KIND", 2, "kkk"}})
        EXPECT_EQ(lines[rowIndex].indexOf(text), header.indexOf(heading)) << heading << " in row " << rowIndex;

    ASSERT_EQ(ctl({"list", "--json"}), ctl::Done) << err();
    const QJsonArray rows = QJsonDocument::fromJson(output.out.toUtf8()).array();
    ASSERT_EQ(rows.size(), 4);
    // Cutting is a matter of the table alone. Scripts that read the JSON get the texts in full
    // length, even the subject of 100 KiB.
    EXPECT_EQ(rows.at(0).toObject().value("subject").toString(), subject);
    EXPECT_EQ(rows.at(0).toObject().value("path").toString(), path);
    EXPECT_EQ(rows.at(1).toObject().value("kind").toString(), kind);
    EXPECT_EQ(rows.at(3).toObject().value("date").toString(), day);
    EXPECT_EQ(rows.at(3).toObject().value("repeat").toString(), rule);
}

TEST_F(CtlTool, RemovesRefusesAndUnrefusesByIdEachOnItsOwn)
{
    seed({{{"SUBJECT", "a"}}, {{"SUBJECT", "b"}}, {{"SUBJECT", "c"}}});
    ASSERT_EQ(ctl({"refuse", "1", "3"}), ctl::Done) << err();
    EXPECT_EQ(out(), "refused 1\nrefused 3\n");
    EXPECT_EQ(columnInFile("COMPLETE"), QStringList({"TRUE", "<null>", "TRUE"}));
    ASSERT_EQ(ctl({"unrefuse", "3"}), ctl::Done) << err();
    // Unrefusing writes "FALSE" instead of going back to null, so the third row differs from the
    // second, which was never refused.
    EXPECT_EQ(columnInFile("COMPLETE"), QStringList({"TRUE", "<null>", "FALSE"}));

    // An unknown id is refused; the others are still carried out.
    EXPECT_EQ(ctl({"remove", "2", "9", "1"}), ctl::Refused);
    EXPECT_EQ(out(), "removed 2\nremoved 1\n");
    EXPECT_EQ(err(), "kelvory-ctl: no event with id 9\n");
    EXPECT_EQ(subjectsInFile(), QStringList({"c"}));
}

TEST_F(CtlTool, ALockedFileGivesTheBusyMessageAndWritesNothing)
{
    seed({{{"SUBJECT", "a"}, {"COMPLETIONDATE", "24.12.2026"}, {"TIME", "08:00"}}});
    // The fixture's second connection holds the lock until the COMMIT below. It shuts out readers
    // as well, which is why list fails in the same way as the commands that write.
    otherExec("BEGIN EXCLUSIVE");
    // The 200 ms are the busy timeout that the fixture sets in the context. The one text has to
    // fit all four commands, each of which waits that long before giving up.
    const std::string busy = "kelvory-ctl: " + QDir::current().absoluteFilePath("qrd.mdb").toStdString() +
                             " is busy: gave up after waiting 200 ms for another program's lock; not done\n";
    for (const QStringList& args : {QStringList{"add", "B", "--at", "10:00"}, QStringList{"remove", "1"},
                                    QStringList{"refuse", "1"}, QStringList{"list"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(ctl(args), ctl::Refused);
        EXPECT_EQ(err(), busy);
        EXPECT_EQ(out(), "");
    }
    otherExec("COMMIT");
    EXPECT_EQ(subjectsInFile(), QStringList({"a"}));
    EXPECT_EQ(columnInFile("COMPLETE"), QStringList({"<null>"}));
    // Once the lock is gone the same command goes through, so the failed attempts left no lock of
    // their own behind.
    EXPECT_EQ(ctl({"add", "B", "--at", "10:00"}), ctl::Done) << err();
}

TEST_F(CtlTool, HelpNamesEveryCommandOptionAndForm)
{
    ASSERT_EQ(ctl({"--help"}), ctl::Done);
    for (const char* word : {"add SUBJECT --at WHEN",
                             "--run CMD",
                             "--open ADDRESS",
                             "--kill NAME",
                             "--download ADDRESS",
                             "--shutdown",
                             "--restart",
                             "--sound FILE",
                             "--priority",
                             "--notes TEXT",
                             "--repeat RULE",
                             "weekdays",
                             "list [--all] [--json]",
                             "remove ID",
                             "refuse ID",
                             "unrefuse ID",
                             "-C DIR",
                             "--version",
                             "2026-12-24 09:00",
                             "2026-12-24T09:00",
                             "tomorrow 09:00",
                             "+15m",
                             "+2h",
                             "Exit codes: 0",
                             "LC_TIME"}) {
        EXPECT_THAT(out(), HasSubstr(word));
    }
    const std::string help = out();
    // --help wins over the command it follows: the full help is printed and no list is made.
    ASSERT_EQ(ctl({"list", "--help"}), ctl::Done);
    EXPECT_EQ(out(), help);
    ASSERT_EQ(ctl({"--version"}), ctl::Done);
    const std::string version = out();
    // Splits the output after its first line into the version and the licence notice. If there
    // were no line break, npos + 1 would wrap to 0, the first part would be empty and the pattern
    // below would not match.
    const std::size_t notice = version.find('\n') + 1;
    EXPECT_THAT(version.substr(0, notice), ::testing::MatchesRegex("kelvory-ctl [0-9]+\\.[0-9]+\\.[0-9]+\n"));
    EXPECT_EQ(version.substr(notice), kelvory::kLicenceNotice);
}

} // namespace

TEST_F(CtlTool, FileArgumentsAreRelativeToTheCallerNotToTheFolder)
{
    // Gives the export an event to write, so that the import further down has one to read.
    ASSERT_EQ(ctl({"add", "Tea", "--at", "+30m"}), 0) << err();
    const QString folder = QDir::currentPath();
    QTemporaryDir caller;
    QDir::setCurrent(caller.path());
    // The event file comes from the folder named with -C, but rel.ics is resolved against the
    // folder the command was called from. That path has to be settled before -C changes the
    // current folder.
    EXPECT_EQ(ctl({"-C", folder, "export", "-o", "rel.ics"}), 0) << err();
    EXPECT_TRUE(QFile::exists(caller.filePath("rel.ics")));
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath("rel.ics")));
    QTemporaryDir other;
    QStringList report;
    ASSERT_EQ(initWorkingFolder(other.path(), &report), 0);
    QDir::setCurrent(caller.path()); // -C changed into the folder, as the process of the command does
    // The folder given here holds no rel.ics, so the import can succeed only if the name is again
    // taken relative to the caller's folder.
    EXPECT_EQ(ctl({"-C", other.path(), "import", "rel.ics"}), 0) << err();
    // Goes back to the fixture's folder before the temporary ones are deleted at the end of the
    // test, so the process is not left in a folder that no longer exists.
    QDir::setCurrent(folder);
}

TEST_F(CtlTool, WritesInTheFormatsTheProgramInTheFolderRecorded)
{
    // The program runs under en_US and recorded it; this command runs under de_DE (cron with another LANG).
    QFile recorded(path("clock-formats"));
    ASSERT_TRUE(recorded.open(QIODevice::WriteOnly));
    recorded.write("en_US.UTF-8\n");
    recorded.close();
    // The recorded formats win over the German ones in the context, since the program in this
    // folder has to recognise the texts: the row gets "12/22/2026" and "10:22 AM".
    ASSERT_EQ(ctl({"add", "Theirs", "--at", "2026-12-22 10:22"}), 0) << err();
    // --own-formats stands before the command as a global option. With it the recorded locale is
    // passed over and the row gets the German texts of the context.
    ASSERT_EQ(ctl({"--own-formats", "add", "Own", "--at", "2026-12-22 10:23"}), 0) << err();
    EXPECT_EQ(columnInFile("COMPLETIONDATE"), QStringList({"12/22/2026", "22.12.2026"}));
    EXPECT_EQ(columnInFile("TIME"), QStringList({"10:22 AM", "10:23"}));
}
