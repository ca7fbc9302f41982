// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "host/Settings.h"
#include "platform/SoundOutput.h"
#include "scheduler/AlarmTexts.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kelvory;

namespace {

// Checks the helpers behind a ringing alarm: reading a count from settings text, the volume curve
// of a rising sound, and the texts built from alarm subjects and notes. Tables of cases stream the
// input into the failure message, so a failing row can be told from its neighbours. The tests
// share no state. The day-long test differs in feeding the result of ringJoined back in as its
// next input, so it checks what builds up over many alarms.
TEST(RingSettings, ACountIsAWholeNumberInItsRangeOrTheDefault)
{
    struct Case
    {
        const char* text;
        int value;
        bool known;
    };
    // Empty text is accepted and gives the default 1, while 0 is a value of its own. Text above
    // the limit falls back too: "61" gives 1, not 60.
    const Case cases[] = {
        {"", 1, true},    {"0", 0, true},    {" 5 ", 5, true},  {"60", 60, true}, {"61", 1, false},
        {"-1", 1, false}, {"1.5", 1, false}, {"two", 1, false}, {"3m", 1, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected flag, so a parseCount that leaves it unwritten
        // fails the check.
        bool known = !c.known;
        EXPECT_EQ(Settings::parseCount(QString::fromLatin1(c.text), 1, 60, &known), c.value) << c.text;
        EXPECT_EQ(known, c.known) << c.text;
    }
}

TEST(RingRise, TheGainRisesEvenlyInDecibelsFromLowToFull)
{
    EXPECT_DOUBLE_EQ(SoundOutput::riseGain(0, 0), 1.0) << "no rise: full at once";
    EXPECT_DOUBLE_EQ(SoundOutput::riseGain(0, 4000), SoundOutput::kLowGain);
    EXPECT_DOUBLE_EQ(SoundOutput::riseGain(4000, 4000), 1.0);
    // Past its end the rise stays at full gain instead of following the curve further up.
    EXPECT_DOUBLE_EQ(SoundOutput::riseGain(9000, 4000), 1.0);
    // Half way is half the decibels.
    EXPECT_NEAR(20 * std::log10(SoundOutput::riseGain(2000, 4000)), 10 * std::log10(SoundOutput::kLowGain), 1e-9);
    // Starting from 0 with a strict comparison also demands that the first gain, at 0 ms, is above
    // silence.
    double before = 0;
    for (int at = 0; at <= 4000; at += 250) {
        const double gain = SoundOutput::riseGain(at, 4000);
        EXPECT_GT(gain, before) << at;
        before = gain;
    }
}

TEST(AlarmTexts, NotesAreShortenedByLinesAndCharactersAndMarkedSo)
{
    struct Case
    {
        QString notes;
        QString shown;
    };
    const QString longLine(400, QLatin1Char('x'));
    // An emoji across the cut is dropped whole.
    const QString emojiAtCut = QString(kNoteChars - 1, QLatin1Char('y')) + QString::fromUtf8("😀") + "tail";
    // The emoji takes two QChars, so after kNoteChars - 1 letters the limit falls between its
    // halves. That is why the expected text has one character fewer before the mark.
    const Case cases[] = {
        {"", ""},
        {"  kettle \n", "kettle"},
        {"a\r\nb", "a\nb"},
        {"1\n2\n3\n4", "1\n2\n3\n4"},
        {"1\n2\n3\n4\n5", "1\n2\n3\n4…"},
        {longLine, QString(kNoteChars, QLatin1Char('x')) + "…"},
        {emojiAtCut, QString(kNoteChars - 1, QLatin1Char('y')) + "…"},
        {"<b>&amp; ask", "<b>&amp; ask"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shortNotes(c.notes), c.shown) << c.notes.toStdString();
}

TEST(AlarmTexts, TheBodyIsTheMessageThenTheNotes)
{
    AlertEvent event;
    event.subject = "tea";
    event.kind = "Only Alarm";
    event.time = "09:05";
    event.date = "22.12.2026";
    EXPECT_EQ(notificationBody(event), "Subject: tea Event: Only Alarm Time: 09:05,22.12.2026");
    event.notes = "green";
    EXPECT_EQ(notificationBody(event), "Subject: tea Event: Only Alarm Time: 09:05,22.12.2026\ngreen");
}

TEST(AlarmTexts, TheRingIsNamedByEachSubjectOnce)
{
    EXPECT_EQ(ringName({}), "");
    EXPECT_EQ(ringName({"tea"}), "tea");
    // The empty subject leaves no stray comma, and the second "tea" is dropped in favour of the
    // first.
    EXPECT_EQ(ringName({"tea", "", "cake", "tea"}), "tea, cake");
    EXPECT_EQ(ringName({"tea", "cake"}, true), "\u2026, tea, cake");
}

TEST(AlarmTexts, ARingTakenOverAllDayKeepsEachSubjectOnceAndOnlyTheNewest)
{
    // One alarm a minute for a day, each taking over the ring of the one before: a repeated event, then
    // events of their own.
    for (const bool distinct : {false, true}) {
        QStringList ringing;
        bool earlier = false;
        for (int minute = 0; minute < 1440; ++minute)
            ringing = ringJoined(ringing, distinct ? QStringLiteral("soak %1").arg(minute) : "tea", &earlier);
        if (distinct) {
            // Fatal on a mismatch, because first() and last() below need a list that is not empty.
            ASSERT_EQ(ringing.size(), kRingSubjects);
            // Subjects run from 0 to 1439, so a limit of 3, say, would leave 1437, 1438 and 1439.
            EXPECT_EQ(ringing.first(), QStringLiteral("soak %1").arg(1440 - kRingSubjects));
            EXPECT_EQ(ringing.last(), "soak 1439");
        } else {
            EXPECT_EQ(ringing, QStringList{"tea"});
        }
        EXPECT_EQ(earlier, distinct);
        // Nor does the room behind the list grow with the alarms.
        EXPECT_LE(ringing.capacity(), 2 * kRingSubjects);
    }
    bool earlier = false;
    // An empty subject is kept as an entry here; ringName is what leaves it out of the text.
    EXPECT_EQ(ringJoined({"tea"}, "", &earlier), (QStringList{"tea", ""}));
    // A subject already in the list keeps its place and does not move to the end.
    EXPECT_EQ(ringJoined({"tea", "cake"}, "tea", &earlier), (QStringList{"tea", "cake"}));
    EXPECT_FALSE(earlier);
}

} // namespace
