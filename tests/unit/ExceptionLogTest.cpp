// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "host/ExceptionLog.h"
#include "core/Exceptions.h"
#include "core/Guard.h"

#include <gtest/gtest.h>

using namespace kelvory;

namespace {

/// Routes the application-wide handler into a log for the length of a test.
class LogFixture : public ::testing::Test
{
  protected:
    // The echo is switched off so that the expected errors do not clutter the test output.
    void SetUp() override
    {
        log.setEchoToStderr(false);
        setErrorHandler([this](const ErrorReport& r) { log.add(r.className, r.message); });
    }
    // The handler captures this fixture, so it must be taken out before the fixture is destroyed.
    void TearDown() override { setErrorHandler({}); }
    ExceptionLog log;
};

} // namespace

// Seven is the heading "Memo1" plus two lines, class and message, for each of three errors.
TEST_F(LogFixture, ThreeErrorsGiveSevenLinesInOrder)
{
    // guarded() catches the exception, passes it to the handler and returns false.
    EXPECT_FALSE(guarded([] { throw EConvertError("'25:00' is not a valid time"); }));
    EXPECT_FALSE(guarded([] { throw EDatabaseError("ADOTable1: Dataset not in edit or insert mode"); }));
    EXPECT_FALSE(guarded([] { throw EOleException("database is locked"); }));
    EXPECT_EQ(log.lines(), QStringList({
                               "Memo1",
                               "Hata : EConvertError",
                               "Açıklama : '25:00' is not a valid time",
                               "Hata : EDatabaseError",
                               "Açıklama : ADOTable1: Dataset not in edit or insert mode",
                               "Hata : EOleException",
                               "Açıklama : database is locked",
                           }));
}

// An EAbort ends the guarded step without a log entry, so the count stays at the one heading line.
// What ran before the throw is not undone.
TEST_F(LogFixture, EarlierStepsKeepTheirEffectAndAbortIsSilent)
{
    int steps = 0;
    guarded([&] {
        ++steps;
        throw EAbort("stop");
        ++steps;
    });
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(log.lineCount(), 1);
    EXPECT_TRUE(guarded([&] { ++steps; }));
    EXPECT_EQ(steps, 2);
}

TEST_F(LogFixture, ForeignErrorsAreLoggedToo)
{
    guarded([] { throw std::runtime_error("boom"); });
    // An int carries no message and no class, so the log falls back to "Exception" and "Unknown
    // error".
    guarded([] { throw 42; });
    EXPECT_EQ(log.lines().mid(1),
              QStringList({"Hata : Exception", "Açıklama : boom", "Hata : Exception", "Açıklama : Unknown error"}));
}

// The limit counts entries of two lines, not lines. Five entries with a limit of three drop 1 and
// 2, which leaves the heading and six lines.
TEST(ExceptionLog, KeepsTheFirstLineAndTheNewestEntries)
{
    ExceptionLog log;
    log.setEchoToStderr(false);
    log.setMaxEntries(3);
    for (int i = 1; i <= 5; ++i)
        log.add("EConvertError", QString::number(i));
    EXPECT_EQ(log.lines(), QStringList({"Memo1", "Hata : EConvertError", "Açıklama : 3", "Hata : EConvertError",
                                        "Açıklama : 4", "Hata : EConvertError", "Açıklama : 5"}));
}
