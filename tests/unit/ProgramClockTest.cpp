// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// The seam tests set the time through: the program's clock follows the newest test clock that lives.
#include "core/Clock.h"

#include <gtest/gtest.h>

#include <memory>

using namespace kelvory;

namespace {

const QDateTime kMorning(QDate(2031, 2, 17), QTime(9, 5, 20));
const QDateTime kEvening(QDate(2034, 8, 3), QTime(18, 40, 5));

bool nearSystemTime(const QDateTime& t)
{
    return qAbs(t.secsTo(QDateTime::currentDateTime())) < 60;
}

} // namespace

TEST(ProgramClock, FollowsTheNewestTestClockAndGoesBackToTheSystemAfterTheLast)
{
    const Clock& clock = programClock();
    EXPECT_TRUE(nearSystemTime(clock.now()));
    auto first = std::make_unique<ScopedClock>(kMorning);
    EXPECT_EQ(clock.now(), kMorning);
    EXPECT_EQ(clock.today(), kMorning.date());
    EXPECT_EQ(clock.time(), kMorning.time());
    EXPECT_EQ(clock.msecsSinceEpoch(), kMorning.toMSecsSinceEpoch());
    auto second = std::make_unique<ScopedClock>(kEvening);
    EXPECT_EQ(clock.now(), kEvening);
    first->advance(60);
    EXPECT_EQ(clock.now(), kEvening);
    // Ended out of order, as shared owners may end them: the one still alive is read.
    first.reset();
    EXPECT_EQ(clock.now(), kEvening);
    second->set(kMorning);
    EXPECT_EQ(clock.now(), kMorning);
    second.reset();
    EXPECT_TRUE(nearSystemTime(clock.now()));
    EXPECT_LT(qAbs(clock.msecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch()), 60000);
}

TEST(ProgramClock, ATestClockMadeWithoutAMomentStandsWhereTheClockStood)
{
    const ScopedClock outer(kMorning);
    const ScopedClock inner;
    EXPECT_EQ(programClock().now(), kMorning);
}
