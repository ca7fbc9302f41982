// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "sync/ICalendar.h"
#include "CtlFixture.h"
#include "TestSupport.h"

#include <QFile>
#include <QRegularExpression>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace kelvory;
using namespace kelvory::test;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Runs iCalendar texts through the program's import and export and through ical::read, and checks
// the rows, messages and calendar text that result. Tests on the ICalendar fixture work on a store
// file: import() hands the bytes to ctl(), after which out(), err() and the file's columns are
// compared row by row, so the expected lists follow the order of the events. The ReadCase and
// long-line tests call ical::read alone and need no store. Expected dates depend on the fixture's
// fixed now and on the Europe/Berlin zone. Where a test imports its own export, it first deletes
// the rows, so that the events come in as new.
const QDateTime kNow = CtlFixture::kNow;

QByteArray fileText(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// DTSTAMP carries the time of writing, so two exports of the same rows may differ in it. The line
// break is removed with it, which leaves no blank line behind.
QByteArray withoutStamps(QByteArray text)
{
    return QString::fromUtf8(text).remove(QRegularExpression(QStringLiteral("DTSTAMP:[0-9TZ]+\r\n"))).toUtf8();
}

class ICalendar : public CtlFixture
{
  protected:
    // The "-" argument makes ctl read the calendar from context.input, so no file is needed.
    // Options go between the command and the "-"; the result is ctl's exit code.
    int import(const QByteArray& data, QStringList args = {})
    {
        context.input = data;
        return ctl(QStringList{"import"} << args << "-");
    }

    // Held as a member so that the zone lasts for the whole test; the expected local times below
    // are Berlin's.
    ZoneScope zone{"Europe/Berlin"};
};

// NULL and empty read alike to the program.
QStringList texts(QStringList column)
{
    // The pattern is anchored, so just a cell that is "<null>" as a whole becomes empty, not a
    // text that contains it.
    column.replaceInStrings(QRegularExpression(QStringLiteral("^<null>$")), QString());
    return column;
}

QByteArray programsFile()
{
    return fileText(QStringLiteral(KELVORY_ICAL_DIR "/programs.ics"));
}

class ICalendarRoundTrip : public ICalendar, public ::testing::WithParamInterface<const char*>
{
};

// Every kind of row Kelvory holds goes out and comes back with the same texts, in each locale's formats.
TEST_P(ICalendarRoundTrip, ExportImportExportGivesTheSameEvents)
{
    ASSERT_TRUE(TimeFormats::fromLocale(GetParam(), &context.formats)) << GetParam();
    // The name has a space and a non-ASCII letter, which the SOUNDPATH column must bring back
    // unchanged.
    const QString sound = path("bell ä.wav");
    QFile(sound).open(QIODevice::WriteOnly);
    // The texts hold commas, semicolons, a line break and a backslash, which iCalendar text has to
    // escape. The order matters below: "Web" is row 4, from which the "Kept" row is copied, and
    // "Again" is the seventh event, the one refused.
    const QList<QStringList> adds = {
        {"Tee, ünï; \"x\"", "--at", "tomorrow 21:05", "--notes", "zwei\nZeilen, mit; Zeichen\\", "--priority", "4"},
        {"Backup", "--at", "2027-01-31 02:00", "--run", "tar czf /tmp/x.tgz 'a b'", "--repeat", "monthly"},
        {"Stop", "--at", "2026-12-23 08:00", "--kill", "xeyes", "--repeat", "weekdays", "--sound", sound},
        {"Web", "--at", "2027-02-28 12:00", "--open", "https://example.com/?a=1;b=2", "--repeat", "yearly"},
        {"Down", "--at", "2026-12-24 00:00", "--download", "http://127.0.0.1/f", "--repeat", "daily"},
        {"Off", "--at", "2026-12-25 23:59", "--shutdown", "--repeat", "weekly", "--priority", "0"},
        {"Again", "--at", "2026-12-26 06:00", "--restart", "--priority", "2"},
    };
    for (const QStringList& add : adds)
        ASSERT_EQ(ctl(QStringList{"add"} << add), ctl::Done) << err();
    ASSERT_EQ(ctl({"refuse", "7"}), ctl::Done) << err();
    // A series on a month's end that keeps the day it means, as Kelvory writes it after 31 January.
    otherExec("INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT, REPEAT) SELECT 'Kept', COMPLETIONDATE, "
              "TIME, 'Only Alarm', 'monthly:30' FROM QRD WHERE rowid = 4");
    const QStringList columns = {"SUBJECT",   "COMPLETIONDATE", "TIME",  "EVENT", "EVENTPATH",
                                 "SOUNDPATH", "PRIORITY",       "NOTES", "REPEAT"};
    // Taken before the export and passed through texts(), since a NULL may come back as an empty
    // text.
    std::map<QString, QStringList> before;
    for (const QString& c : columns)
        before[c] = texts(columnInFile(c));
    // Kept apart from the other columns because COMPLETE is compared only as TRUE or not TRUE.
    const QStringList refusedBefore = columnInFile("COMPLETE");

    ASSERT_EQ(ctl({"export", "-o", path("first.ics")}), ctl::Done) << err();
    const QByteArray first = fileText(path("first.ics"));
    // How 'monthly:30' is written: of the days 28, 29 and 30 that a month has, BYSETPOS=-1 takes
    // the last. February 2027 gives the 28th, March the 30th. A plain BYMONTHDAY=30 would skip
    // February.
    EXPECT_THAT(first.toStdString(), HasSubstr("RRULE:FREQ=MONTHLY;BYMONTHDAY=28,29,30;BYSETPOS=-1"));
    EXPECT_THAT(first.toStdString(), HasSubstr("RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR"));
    EXPECT_THAT(first.toStdString(), HasSubstr("DTSTART;TZID=Europe/Berlin:"));
    EXPECT_THAT(first.toStdString(), HasSubstr("BEGIN:VTIMEZONE"));

    // With the rows still there the import would find its own events again and count them as
    // unchanged instead of new.
    otherExec("DELETE FROM QRD");
    context.input = first;
    // Without --with-actions the events would come in as "Only Alarm" and the EVENT and EVENTPATH
    // columns would differ.
    ASSERT_EQ(ctl({"import", "--with-actions", "-"}), ctl::Done) << err();
    // Seven events from adds and the "Kept" row inserted by SQL make eight.
    EXPECT_THAT(out(), HasSubstr("imported 8 new"));
    for (const QString& c : columns)
        EXPECT_EQ(texts(columnInFile(c)), before[c]) << c.toStdString();
    QStringList refusedAfter = columnInFile("COMPLETE");
    // value(i) gives an empty string for a row that is absent, so a short column fails the
    // comparison instead of reading out of range.
    for (int i = 0; i < refusedBefore.size(); ++i)
        EXPECT_EQ(refusedAfter.value(i) == "TRUE", refusedBefore[i] == "TRUE") << i;

    ASSERT_EQ(ctl({"export", "-o", path("second.ics")}), ctl::Done) << err();
    // Apart from DTSTAMP the two exports must match byte for byte, so this also catches a change
    // in the order of events or in properties that no column comparison above covers.
    EXPECT_EQ(withoutStamps(fileText(path("second.ics"))).toStdString(), withoutStamps(first).toStdString());
}

// GoogleTest allows only letters, digits and underscores in these names, so "de_DE.UTF-8" is cut
// to "de_DE".
INSTANTIATE_TEST_SUITE_P(Locales, ICalendarRoundTrip, ::testing::Values("de_DE.UTF-8", "en_US.UTF-8", "ko_KR.UTF-8"),
                         [](const auto& param) { return std::string(param.param).substr(0, 5); });

// Written after RFC 5545's examples as calendar programs write them: a VTIMEZONE, UTC times, all-day events,
// an alarm relative to the end, an absolute alarm of a to-do, folded lines, non-ASCII text, unknown properties.
TEST_F(ICalendar, ImportsWhatCalendarProgramsWriteAtTheLocalMinutes)
{
    ASSERT_EQ(import(programsFile()), ctl::Done) << err();
    EXPECT_THAT(out(), HasSubstr("imported 10 new, 0 updated, 0 unchanged; skipped 1 passed"));
    EXPECT_THAT(out(), HasSubstr("1 others"));
    EXPECT_EQ(subjectsInFile(), QStringList({"XYZ Project Review", "Annual Employee Review", "Our Blissful Anniversary",
                                             "Steuer", "Submit Quebec Income Tax Return for 2026", "한국어 회의",
                                             "Every other week", "Ten days", "Two days", "Gaps"}));
    // New York's 08:30 in daylight time while Berlin has just begun its own; 18:30 UTC in September; the
    // default minute of an all-day event; 15 hours before an all-day event's day; an absolute alarm; 09:00
    // in New York's winter; the rules of every other week, ten times, two weekdays, and one with an exception.
    EXPECT_EQ(columnInFile("COMPLETIONDATE"),
              QStringList({"30.03.2027", "03.09.2027", "02.11.2027", "14.04.2027", "01.05.2027", "06.01.2027",
                           "05.01.2027", "05.01.2027", "04.01.2027", "04.01.2027"}));
    EXPECT_EQ(columnInFile("TIME"),
              QStringList({"14:30", "20:30", "09:00", "09:00", "10:00", "15:00", "09:00", "09:00", "09:00", "09:00"}));
    EXPECT_EQ(columnInFile("REPEAT"),
              QStringList({"<null>", "<null>", "yearly", "<null>", "<null>", "weekly", "FREQ=WEEKLY;INTERVAL=2",
                           "FREQ=DAILY;COUNT=10", "FREQ=WEEKLY;BYDAY=MO,WE", "FREQ=DAILY\nEXDATE:20270105T090000"}));
    EXPECT_EQ(columnInFile("PRIORITY").value(1), "4");
    EXPECT_EQ(columnInFile("NOTES").value(0), "Project XYZ Review Meeting — Überblick über alle Phasen");
    EXPECT_EQ(columnInFile("EVENT"), QStringList(10, "Only Alarm"));
    // What still cannot come in is named, with its reason.
    EXPECT_THAT(err(), HasSubstr("\"Extra dates\" skipped: it adds occurrences (RDATE)"));
    // These four have rules that are followed, so they must not be among the skipped. The closing
    // quote in the search text ties "skipped" to the title itself.
    for (const char* comes : {"Every other week", "Ten days", "Two days", "Gaps"})
        EXPECT_THAT(err(), Not(HasSubstr(std::string(comes) + "\" skipped")));
}

// As Google Calendar and Outlook.com export a calendar: empty texts (X-WR-CALDESC, DESCRIPTION, LOCATION, an
// untitled event's SUMMARY), the calendar's own zone, an alarm ten minutes ahead, an all-day event.
TEST_F(ICalendar, ImportsAWebCalendarWithEmptyTexts)
{
    ASSERT_EQ(import(fileText(QStringLiteral(KELVORY_ICAL_DIR "/webcalendar.ics"))), ctl::Done) << err();
    EXPECT_THAT(out(), HasSubstr("imported 4 new, 0 updated, 0 unchanged"));
    // The event without a title comes in with an empty subject; it is not left out.
    EXPECT_EQ(subjectsInFile(), QStringList({"Standup", "Zahnarzt", "Geburtstag Anna", ""}));
    EXPECT_EQ(columnInFile("COMPLETIONDATE"), QStringList({"07.01.2027", "15.01.2027", "01.02.2027", "10.02.2027"}));
    // The alarm ten minutes ahead is a warning: the event keeps its own minute.
    EXPECT_EQ(columnInFile("TIME"), QStringList({"09:30", "14:00", "09:00", "18:00"}));
    EXPECT_EQ(columnInFile("ADVANCE"), QStringList({"10", "<null>", "<null>", "<null>"}));
    EXPECT_EQ(columnInFile("REPEAT"), QStringList({"weekly", "<null>", "<null>", "<null>"}));
    EXPECT_EQ(texts(columnInFile("NOTES")), QStringList({"", "", "Kuchen mitbringen", ""}));
}

// One readable calendar and the texts expected from its single event. The name becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct ReadCase
{
    const char* name;
    QByteArray text;
    const char* summary;
    const char* notes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReadCase. Failures then show the case's name instead of a dump of its bytes.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each property passed in must end with its own CRLF, because END:VEVENT follows directly. The
// start is already there, so the cases need only the property they are about.
QByteArray oneEvent(const QByteArray& properties)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART:20270105T090000Z\r\n" + properties +
           "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

// What calendars write that libical alone refuses or drops with an error.
const ReadCase kReadable[] = {
    {"EmptyTexts", oneEvent("SUMMARY:\r\nDESCRIPTION:\r\nLOCATION:\r\nCATEGORIES:\r\nX-ALT-DESC:\r\n"), "", ""},
    {"EmptyTextsWithParameters",
     oneEvent("SUMMARY;LANGUAGE=de:\r\nDESCRIPTION;ALTREP=\"cid:part1.0001@example.org\":\r\n"), "", ""},
    {"ByteOrderMark", "\xEF\xBB\xBF" + oneEvent("SUMMARY:A\r\n"), "A", ""},
    {"RelatedToUid", oneEvent("SUMMARY:A\r\nRELATED-TO;VALUE=UID:19960401-080045-4000F192713@example.com\r\n"), "A",
     ""},
    {"RelatedToUri",
     oneEvent("SUMMARY:A\r\nRELATED-TO;RELTYPE=PARENT;VALUE=URI:https://example.com/cal/parent.ics\r\n"), "A", ""},
    {"LinkUri", oneEvent("SUMMARY:A\r\nLINK;LINKREL=latest-version;VALUE=URI:https://example.com/e/latest\r\n"), "A",
     ""},
    {"LinkUid",
     oneEvent("SUMMARY:A\r\nLINK;VALUE=UID;LINKREL=\"https://example.com/linkrel/derivedFrom\":\r\n "
              "1234567890@example.com\r\n"),
     "A", ""},
    {"ConceptAndRefid",
     oneEvent("SUMMARY:A\r\nCONCEPT:https://example.com/event-types/arts/music\r\nREFID:trip-2027\r\n"), "A", ""},
    {"UnknownValueTypeOfText", oneEvent("SUMMARY:A\r\nDESCRIPTION;VALUE=X-MARKDOWN:**laut**\\, bitte\r\n"), "A",
     "**laut**, bitte"},
    {"LowerCaseNames", oneEvent("summary:A\r\nx-wr-calname:B\r\n"), "A", ""},
};

class ICalendarReadable : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(ICalendarReadable, ReadsTheEvent)
{
    const ical::Reading reading = ical::read(GetParam().text);
    ASSERT_TRUE(reading.ok()) << reading.errorLine << ": " << reading.error.toStdString();
    ASSERT_EQ(reading.events.size(), 1U);
    const ical::InEvent& e = reading.events.front();
    // ok() speaks for the reading as a whole; the event has a problem text of its own, which must
    // be empty too.
    EXPECT_EQ(e.problem, "");
    EXPECT_EQ(e.summary, GetParam().summary);
    EXPECT_EQ(e.notes, GetParam().notes);
}

INSTANTIATE_TEST_SUITE_P(Files, ICalendarReadable, ::testing::ValuesIn(kReadable),
                         [](const auto& param) { return std::string(param.param.name); });

// A long DESCRIPTION reads whole, written as one line or folded every 75 octets, right through UTF-8 sequences
// and escapes.
TEST(ICalendarLongLine, ReadsWhole)
{
    // Built side by side: written holds the escaped form, expected what it must read as. "a\,
    // b\nc; " in the file becomes "a, b", a line break and "c; "; the bare semicolon stands for
    // itself.
    QByteArray written = "DESCRIPTION:";
    QString expected;
    while (written.size() < 600 * 1024) {
        written += "Grüße € 𝄞 a\\, b\\nc; ";
        expected += QStringLiteral("Grüße € 𝄞 a, b\nc; ");
    }
    written += "Ende";
    expected += QStringLiteral("Ende");
    // A folded line holds at most 75 octets: 75 for the first, then a space and 74 more. The cut
    // takes no heed of characters. After the 12 octets of "DESCRIPTION:" each round adds 27, so
    // the first line ends 9 octets into the third round, after one of the three octets of "€". The
    // reader must join the lines before it decodes UTF-8.
    QByteArray byOctets = written.left(75);
    for (qsizetype at = 75; at < written.size(); at += 74)
        byOctets += "\r\n " + written.mid(at, 74);
    for (const QByteArray& line : {written, byOctets}) {
        const ical::Reading reading = ical::read(oneEvent("SUMMARY:A\r\n" + line + "\r\n"));
        ASSERT_TRUE(reading.ok()) << reading.error.toStdString();
        ASSERT_EQ(reading.events.size(), 1U);
        // Both sizes are in UTF-16 units, so they are compared with each other and not with the
        // octets of written.
        EXPECT_EQ(reading.events.front().notes.size(), expected.size());
        // A plain comparison in EXPECT_TRUE, since EXPECT_EQ would print both texts, hundreds of
        // kilobytes long, on a failure.
        EXPECT_TRUE(reading.events.front().notes == expected);
    }
}

TEST_F(ICalendar, TheSameFileTwiceAddsNothingAndAChangedEventUpdatesItsRow)
{
    ASSERT_EQ(import(programsFile()), ctl::Done) << err();
    ASSERT_EQ(import(programsFile()), ctl::Done) << err();
    EXPECT_THAT(out(), HasSubstr("imported 0 new, 0 updated, 10 unchanged"));
    EXPECT_EQ(subjectsInFile().size(), 10);

    QByteArray changed = programsFile();
    // Only the title and the start are changed, so the event must be recognised by something else
    // and its row updated. Should the text in the file ever differ from these patterns, replace()
    // would do nothing and the count of 1 updated below would fail.
    changed.replace("SUMMARY:XYZ Project Review", "SUMMARY:XYZ Review moved");
    changed.replace("DTSTART;TZID=America/New_York:20270330T083000", "DTSTART;TZID=America/New_York:20270330T100000");
    ASSERT_EQ(import(changed), ctl::Done) << err();
    EXPECT_THAT(out(), HasSubstr("imported 0 new, 1 updated, 9 unchanged"));
    EXPECT_EQ(subjectsInFile().value(0), "XYZ Review moved");
    // 10:00 in New York is 16:00 in Berlin, as both are on daylight time on 30 March 2027.
    EXPECT_EQ(columnInFile("TIME").value(0), "16:00");
    EXPECT_EQ(subjectsInFile().size(), 10);
}

TEST_F(ICalendar, UnsupportedRulesImportOnceWhenAskedAndPassedOnesWithAll)
{
    ASSERT_EQ(import(programsFile(), {"--once-for-unsupported", "--all"}), ctl::Done) << err();
    // The ten of the plain import, "Extra dates" through --once-for-unsupported and the passed
    // "Long ago" through --all.
    EXPECT_THAT(out(), HasSubstr("imported 12 new"));
    EXPECT_THAT(err(), HasSubstr("imported once"));
    const QStringList subjects = subjectsInFile();
    const qsizetype extra = subjects.indexOf("Extra dates");
    // indexOf() gives -1 for an absent title; stopping here keeps the REPEAT check below from
    // looking up a row that does not exist.
    ASSERT_GE(extra, 0);
    EXPECT_EQ(columnInFile("REPEAT").value(extra), "<null>");
    EXPECT_TRUE(subjects.contains("Long ago"));
}

TEST_F(ICalendar, ActionsComeInOnlyWhenAsked)
{
    ASSERT_EQ(ctl({"add", "Run", "--at", "tomorrow 10:00", "--run", "touch /tmp/x"}), ctl::Done) << err();
    ASSERT_EQ(ctl({"export", "-o", path("a.ics")}), ctl::Done) << err();
    // Deleted so that the event comes in as a new row; the existing one still has its command.
    otherExec("DELETE FROM QRD");
    ASSERT_EQ(import(fileText(path("a.ics"))), ctl::Done) << err();
    EXPECT_EQ(columnInFile("EVENT"), QStringList({"Only Alarm"}));
    // The command is dropped together with the action: the row keeps neither, and the message
    // names the option that would bring them in.
    EXPECT_EQ(columnInFile("EVENTPATH"), QStringList({""}));
    EXPECT_THAT(err(), HasSubstr("--with-actions"));
}

// One calendar that must be refused, with a part of the message expected in err(). A number
// between colons in that part, as in ":6:", is the line of the file that the message names.
struct MalformedCase
{
    const char* name;
    QByteArray text;
    const char* message;
};

void PrintTo(const MalformedCase& c, std::ostream* os)
{
    *os << c.name;
}

const QByteArray kHead = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:a\r\nSUMMARY:A\r\n";
const MalformedCase kMalformed[] = {
    {"BadDate", kHead + "DTSTART:2027-01-05 09:00\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", ":6: not a valid property"},
    {"NoColon", kHead + "DTSTART:20270105T090000\r\nJUST TEXT\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", ":7: not a valid"},
    {"WrongEnd", kHead + "DTSTART:20270105T090000\r\nEND:VTODO\r\nEND:VCALENDAR\r\n", ":7: END:VTODO where END:VEVENT"},
    {"Unended", kHead + "DTSTART:20270105T090000\r\n", "ends inside BEGIN:VEVENT of line 3"},
    {"NoCalendar", "hello\r\n", ":1: a line outside BEGIN:VCALENDAR"},
    {"BadRule", kHead + "DTSTART:20270105T090000\r\nRRULE:FREQ=SOMETIMES\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
     ":7: not a valid property"},
    {"NoSuchMonthOrHour", kHead + "DTSTART:20271345T250000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
     ":3: VEVENT \"A\" has a start, due or alarm time that is no date and time"},
    {"NoSuchDay", kHead + "DTSTART;VALUE=DATE:20270230\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
     ":3: VEVENT \"A\" has a start, due or alarm time that is no date and time"},
    {"EmptyStart", kHead + "DTSTART:\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", ":6: not a valid property"},
    {"StartOfAnUnknownType", kHead + "DTSTART;VALUE=UID:x\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
     ":6: not a valid property"},
    {"UnknownPropertyWithoutColon",
     kHead + "DTSTART:20270105T090000\r\nLINK;LINKREL=next\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
     ":7: not a valid property"},
    {"UnendedQuote",
     kHead + "DTSTART:20270105T090000\r\nLINK;LINKREL=\"https://a.example/x:y\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
     ":7: not a valid property"},
    {"ParameterWithoutValue", kHead + "DTSTART;TZID=Europe/Berlin;X:20270105T090000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
     ":6: not a valid property"},
    {"NotUtf8InAnUnknownProperty",
     kHead + "DTSTART:20270105T090000\r\nCONCEPT:caf\xe9\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
     ":7: the text is not UTF-8"},
    {"Nul",
     kHead + "DTSTART:20270105T090000\r\nDESCRIPTION:a" + QByteArray(1, '\0') + "b\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
     ":7: not a valid property"},
};

class ICalendarMalformed : public ICalendar, public ::testing::WithParamInterface<MalformedCase>
{
};

TEST_P(ICalendarMalformed, RefusesWithTheLineAndWritesNothing)
{
    QByteArray text = GetParam().text;
    ASSERT_EQ(import(text), ctl::Refused);
    EXPECT_THAT(err(), HasSubstr(GetParam().message));
    EXPECT_THAT(err(), HasSubstr("nothing imported"));
    // Refusing is not enough: no row may have been written by the time the error is found.
    EXPECT_TRUE(subjectsInFile().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, ICalendarMalformed, ::testing::ValuesIn(kMalformed),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ICalendar, ABrokenLineAfterGoodEventsWritesNone)
{
    QByteArray text = programsFile();
    // The bad event goes in after the good ones, so an import that wrote rows while still reading
    // would leave some behind.
    text.replace("END:VCALENDAR", "BEGIN:VEVENT\r\nDTSTART:tomorrow\r\nEND:VEVENT\r\nEND:VCALENDAR");
    ASSERT_EQ(import(text), ctl::Refused);
    EXPECT_TRUE(subjectsInFile().isEmpty());
}

TEST_F(ICalendar, AFileWithoutUidOrRepeatStaysAsItWasOnExport)
{
    // Brings the store file to the form without a REPEAT column; neither the add nor the exports
    // may put it back.
    dropRepeatColumn();
    ASSERT_EQ(ctl({"add", "A", "--at", "tomorrow 10:00"}), ctl::Done) << err();
    ASSERT_EQ(ctl({"export", "-o", path("a.ics")}), ctl::Done) << err();
    ASSERT_EQ(ctl({"export", "-o", path("b.ics")}), ctl::Done) << err();
    // Two exports of an unchanged file must agree in everything but the stamps, so a UID written
    // for a row that stores none has to come out the same each time.
    EXPECT_EQ(withoutStamps(fileText(path("a.ics"))), withoutStamps(fileText(path("b.ics"))));
    EXPECT_FALSE(fileHasRepeat());
    ASSERT_EQ(ctl({"list", "--json"}), ctl::Done) << err();
    EXPECT_THAT(out(), Not(HasSubstr("UID")));
    // Kelvory's own read of the file sees eleven columns and no UID, as before.
    openStore();
    EXPECT_EQ(subjects(*list), QStringList({"A"}));
}

TEST_F(ICalendar, RowsThatNeverFallDueAreLeftOutAndNamed)
{
    // The store's dates are in the form 24.12.2026 here, so this ISO date does not fit and the row
    // has no time at which it could fall due.
    seed({{{"SUBJECT", "Bad"}, {"COMPLETIONDATE", "2026-12-24"}, {"TIME", "08:39"}, {"EVENT", "Only Alarm"}}});
    ASSERT_EQ(ctl({"add", "Good", "--at", "tomorrow 10:00"}), ctl::Done) << err();
    // Without -o the calendar goes to output.data instead of a file.
    ASSERT_EQ(ctl({"export"}), ctl::Done) << err();
    EXPECT_THAT(output.data.toStdString(), HasSubstr("SUMMARY:Good"));
    EXPECT_THAT(output.data.toStdString(), Not(HasSubstr("SUMMARY:Bad")));
    // The row is named by its position: "Bad" was seeded first, before "Good" was added.
    EXPECT_THAT(err(), HasSubstr("event 1 left out"));
}

// Under UTC by any of its names the minute goes out as floating time, without a zone to carry.
TEST_F(ICalendar, ExportsFloatingTimeUnderEveryNameOfUtc)
{
    // Added while Berlin is the zone. The row holds a bare local date and minute, so the 09:00
    // stays 09:00 when the zone changes below.
    ASSERT_EQ(ctl({"add", "A", "--at", "2026-12-24 09:00"}), ctl::Done) << err();
    const char* const names[] = {"UTC",       "Etc/UTC", "Etc/UCT",   "UCT",          "Etc/Universal",
                                 "Universal", "Zulu",    "Etc/Zulu",  "GMT",          "Etc/GMT",
                                 "Etc/GMT0",  "GMT0",    "Greenwich", "Etc/Greenwich"};
    for (const char* name : names) {
        // Laid over the fixture's Berlin zone for one pass of the loop.
        ZoneScope utc(name);
        ASSERT_EQ(ctl({"export"}), ctl::Done) << name << ": " << err();
        const std::string text = output.data.toStdString();
        // The line breaks on both sides pin the whole line: a TZID parameter before the value or a
        // "Z" after it would not match.
        EXPECT_THAT(text, HasSubstr("\r\nDTSTART:20261224T090000\r\n")) << name;
        EXPECT_THAT(text, Not(HasSubstr("TZID"))) << name;
        EXPECT_THAT(text, Not(HasSubstr("VTIMEZONE"))) << name;
    }
}

struct PriorityCase
{
    const char* kelvory;
    int ical;
};

TEST(ICalendarPriority, MapsBothWays)
{
    // The scales run in opposite directions: iCalendar's 1 is the highest and 9 the lowest, so a
    // Kelvory priority p goes out as 9 - 2p, for example 3 as 3 and 4 as 1. An empty priority
    // pairs with 0, which iCalendar defines as undefined.
    const PriorityCase cases[] = {{"0", 9}, {"1", 7}, {"2", 5}, {"3", 3}, {"4", 1}, {"", 0}};
    for (const PriorityCase& c : cases) {
        EXPECT_EQ(ical::toIcalPriority(c.kelvory), c.ical) << c.kelvory;
        EXPECT_EQ(ical::fromIcalPriority(c.ical), c.kelvory) << c.ical;
    }
    // Even values are not written by the mapping above but do come in from others. 2 reads like 1,
    // 6 like 7 and 8 like 9, so such a value goes out again as its odd neighbour.
    EXPECT_EQ(ical::fromIcalPriority(2), "4");
    EXPECT_EQ(ical::fromIcalPriority(6), "1");
    EXPECT_EQ(ical::fromIcalPriority(8), "0");
}

} // namespace

namespace {

// Unlike oneEvent() this sets a title but no start, so the caller gives DTSTART and the rule, each
// line with its own CRLF.
QByteArray oneEventCalendar(const QByteArray& properties)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:s@example.com\r\nSUMMARY:S\r\n" + properties +
           "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

QByteArray rulesFile()
{
    return fileText(QStringLiteral(KELVORY_ICAL_DIR "/rules.ics"));
}

} // namespace

// As a phone writes them: every other Monday and Wednesday until March with an exception and a warning, the
// last Friday of each month, ten times daily, one occurrence moved and one cancelled; and what a hostile
// calendar may send, which is named and left out.
TEST_F(ICalendar, RulesExceptionsWarningsAndMovedOccurrencesComeIn)
{
    ASSERT_EQ(import(rulesFile()), ctl::Done) << err();
    // The moved occurrence has a row of its own, "Standup (moved)", besides the series it belongs
    // to.
    EXPECT_EQ(subjectsInFile(), QStringList({"Course", "Last Friday", "Pills", "Standup", "Standup (moved)"}));
    EXPECT_EQ(columnInFile("COMPLETIONDATE"),
              QStringList({"04.01.2027", "29.01.2027", "05.01.2027", "04.01.2027", "05.01.2027"}));
    EXPECT_EQ(columnInFile("TIME"), QStringList({"18:00", "10:00", "09:00", "09:30", "11:00"}));
    // A stored repeat is the rule, then after a line break the left-out times in local time,
    // separated by commas. The "Standup" series leaves out two of its five times, for the moved
    // and the cancelled occurrence; the moved one's own row does not repeat. UNTIL is held in
    // local time as well.
    EXPECT_EQ(columnInFile("REPEAT"),
              QStringList({"FREQ=WEEKLY;UNTIL=20270331T235959;INTERVAL=2;BYDAY=MO,WE\nEXDATE:20270106T180000",
                           "FREQ=MONTHLY;BYDAY=-1FR", "FREQ=DAILY;COUNT=10",
                           "FREQ=DAILY;COUNT=5\nEXDATE:20270105T093000,20270106T093000", "<null>"}));
    // The alarms before the start are warnings; the events keep their own minutes.
    EXPECT_EQ(columnInFile("ADVANCE"), QStringList({"15", "<null>", "1440", "<null>", "<null>"}));
    // Each skipped event must be named with its reason. The text for "Huge count" stops at
    // "COUNT=", so the number itself is not pinned.
    for (const char* named : {"\"Every second\" skipped: its rule FREQ=SECONDLY cannot be followed: it repeats every "
                              "second",
                              "\"Huge count\" skipped: its rule FREQ=DAILY;COUNT=",
                              "\"Never hourly\" skipped: its rule FREQ=HOURLY;BYMONTHDAY=30;BYMONTH=2 cannot be "
                              "followed: it repeats by the hour or minute on chosen days or times",
                              "\"Orphan\" skipped: it changes one occurrence (RECURRENCE-ID) of a series that is not "
                              "in the calendar"})
        EXPECT_THAT(err(), HasSubstr(named));
}

TEST_F(ICalendar, RulesGoOutAndComeBackUnchanged)
{
    ASSERT_EQ(import(rulesFile()), ctl::Done) << err();
    // Taken after the first import, as the reference for the second one. The comparison is between
    // two imports, so it shows what the export loses.
    const QStringList repeats = columnInFile("REPEAT");
    const QStringList advances = columnInFile("ADVANCE");
    const QStringList times = columnInFile("TIME");
    const QStringList dates = columnInFile("COMPLETIONDATE");
    ASSERT_EQ(ctl({"export", "-o", path("out.ics")}), ctl::Done) << err();
    const QByteArray exported = fileText(path("out.ics"));
    // The stored local end, 23:59:59 on 31 March, is 21:59:59 UTC because Berlin is then on summer
    // time, two hours ahead. The EXDATE keeps its local time and names the zone instead.
    EXPECT_THAT(exported.toStdString(), HasSubstr("RRULE:FREQ=WEEKLY;UNTIL=20270331T215959Z;INTERVAL=2;BYDAY=MO,WE"));
    EXPECT_THAT(exported.toStdString(), HasSubstr("EXDATE;TZID=Europe/Berlin:20270106T180000"));
    EXPECT_THAT(exported.toStdString(), HasSubstr("TRIGGER:-PT15M"));
    // An advance of 1440 minutes is 24 hours and is written as one day; the 15 minutes above stay
    // in minutes.
    EXPECT_THAT(exported.toStdString(), HasSubstr("TRIGGER:-P1D"));
    otherExec("DELETE FROM QRD");
    ASSERT_EQ(import(exported), ctl::Done) << err();
    EXPECT_EQ(columnInFile("REPEAT"), repeats);
    EXPECT_EQ(columnInFile("ADVANCE"), advances);
    EXPECT_EQ(columnInFile("TIME"), times);
    EXPECT_EQ(columnInFile("COMPLETIONDATE"), dates);
}

TEST_F(ICalendar, ASeriesThatBeganBeforeNowComesInAtItsNextOccurrenceWithItsCountLeft)
{
    ASSERT_EQ(
        import(oneEventCalendar("DTSTART:20261220T090000\r\nRRULE:FREQ=DAILY;COUNT=5\r\nEXDATE:20261223T090000\r\n")),
        ctl::Done)
        << err();
    // 20., 21. and 22. at 09:00 passed (now is 22.12. 09:39); 23. is left out but counts: 24. is the last.
    EXPECT_EQ(columnInFile("COMPLETIONDATE"), QStringList({"24.12.2026"}));
    // COUNT=1 counts the occurrence the row stands at: of five, three have passed and the left-out
    // one used up the fourth. The EXDATE is kept although its day now lies before the row's date.
    EXPECT_EQ(columnInFile("REPEAT"), QStringList({"FREQ=DAILY;COUNT=1\nEXDATE:20261223T090000"}));
    otherExec("DELETE FROM QRD");
    // A series whose occurrences all passed is a passed once-event.
    ASSERT_EQ(import(oneEventCalendar("DTSTART:20261219T090000\r\nRRULE:FREQ=DAILY;COUNT=3\r\n")), ctl::Done) << err();
    // The three occurrences fall on 19, 20 and 21 December, all before now, so no next one is left
    // to stand for the series.
    EXPECT_THAT(out(), HasSubstr("skipped 1 passed"));
    EXPECT_TRUE(subjectsInFile().isEmpty());
}
