// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "scheduler/WinExit.h"
#include "platform/SessionExit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace kelvory;
using ::testing::_;
using ::testing::DoAll;
using ::testing::InSequence;
using ::testing::Return;
using ::testing::SetArgPointee;
using ::testing::StrictMock;

// Readable QString values in failure messages.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Takes the place of the real system, so no test can end the session it runs in. The tests wrap it
// in StrictMock, which turns a call without an expectation into a failure. The bool result and the
// number written through errorCode are what TWinExit gets to see of a request.
class FakeSessionExit : public SessionExit
{
  public:
    MOCK_METHOD(bool, powerOff, (bool force, uint* errorCode), (override));
    MOCK_METHOD(bool, reboot, (bool force, uint* errorCode), (override));
    MOCK_METHOD(bool, logOff, (bool force, uint* errorCode), (override));
};

} // namespace

// ---------------------------------------------------------------- settings and flags

struct FlagsCase
{
    TWinExit::TWinExitType type;
    bool unconditional;
    uint flags;
};

// Unconditional adds 4 to the value of the type: reboot goes from 2 to 6 and power off from 8 to
// 12. ewpowshut already contains the 4, so it is 12 either way.
TEST(WinExitFlags, EachTypeWithAndWithoutUnconditional)
{
    const FlagsCase cases[] = {
        {TWinExit::ewLogoff, false, 0},   {TWinExit::ewLogoff, true, 4},    {TWinExit::ewReboot, false, 2},
        {TWinExit::ewReboot, true, 6},    {TWinExit::ewShutDown, false, 1}, {TWinExit::ewShutDown, true, 5},
        {TWinExit::ewPowerOff, false, 8}, {TWinExit::ewPowerOff, true, 12}, {TWinExit::ewpowshut, false, 12},
        {TWinExit::ewpowshut, true, 12},
    };
    for (const FlagsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " unconditional " << c.unconditional);
        EXPECT_EQ(TWinExit::flagsFor(c.type, c.unconditional), c.flags);
        // The same row is checked through the static function and through an object's settings, so
        // the two cannot drift apart. The strict fake also proves that reading the flags makes no
        // request.
        TWinExit exit(nullptr, std::make_shared<StrictMock<FakeSessionExit>>());
        exit.setExitWinType(c.type);
        exit.setUnconditional(c.unconditional);
        EXPECT_EQ(exit.Flags(), c.flags);
    }
}

// Pins the number behind each type; one inserted in the middle would shift those after it.
TEST(WinExitFlags, TypesKeepTheirOrder)
{
    EXPECT_EQ(int(TWinExit::ewLogoff), 0);
    EXPECT_EQ(int(TWinExit::ewReboot), 1);
    EXPECT_EQ(int(TWinExit::ewShutDown), 2);
    EXPECT_EQ(int(TWinExit::ewPowerOff), 3);
    EXPECT_EQ(int(TWinExit::ewpowshut), 4);
}

TEST(WinExitSettings, NewComponentDefaults)
{
    QObject owner;
    // The owner deletes the component as its QObject child, so the test must not. No fake is
    // passed in here, which is why this test reads properties and does not call Execute.
    auto* exit = new TWinExit(&owner);
    EXPECT_EQ(exit->parent(), &owner);
    EXPECT_EQ(exit->ExitWinType(), TWinExit::ewReboot);
    EXPECT_FALSE(exit->Unconditional());
    // Follows from the two defaults above: reboot without unconditional is 2.
    EXPECT_EQ(exit->Flags(), 2u);
    EXPECT_TRUE(exit->LastError().isEmpty());
    EXPECT_EQ(exit->PlatformKind(), 3);
}

TEST(WinExitSettings, SettingOnlyStores)
{
    // No expectation is set, so any call to the system from a setter would fail the test.
    auto system = std::make_shared<StrictMock<FakeSessionExit>>();
    TWinExit exit(nullptr, system);
    exit.setExitWinType(TWinExit::ewPowerOff);
    exit.setUnconditional(true);
    EXPECT_EQ(exit.ExitWinType(), TWinExit::ewPowerOff);
    EXPECT_TRUE(exit.Unconditional());
    EXPECT_TRUE(exit.LastError().isEmpty());
    // The strict fake fails the test on any request.
}

// Enabling and disabling both report success, leave the error text empty and make no request to
// the system.
TEST(WinExitSettings, SetPrivilegeSucceedsWithoutTouchingLastError)
{
    auto system = std::make_shared<StrictMock<FakeSessionExit>>();
    TWinExit exit(nullptr, system);
    EXPECT_TRUE(exit.SetPrivilege(QStringLiteral("SeShutdownPrivilege"), true));
    EXPECT_TRUE(exit.SetPrivilege(QStringLiteral("SeShutdownPrivilege"), false));
    EXPECT_TRUE(exit.LastError().isEmpty());
}

// ---------------------------------------------------------------- requests through a fake system

enum class Request
{
    powerOff,
    reboot,
    logOff
};

// The request a type must lead to, and the force argument that must go with it.
struct RequestCase
{
    TWinExit::TWinExitType type;
    bool unconditional;
    Request request;
    // Differs from unconditional in one row: ewpowshut forces even when unconditional is false.
    bool force;
};

// Five types share three requests: shut down, power off and ewpowshut all end in powerOff, and
// only the force argument sets ewpowshut apart.
TEST(WinExitExecute, EachTypeMakesItsRequestWithItsForce)
{
    const RequestCase cases[] = {
        {TWinExit::ewLogoff, false, Request::logOff, false},     {TWinExit::ewLogoff, true, Request::logOff, true},
        {TWinExit::ewReboot, false, Request::reboot, false},     {TWinExit::ewReboot, true, Request::reboot, true},
        {TWinExit::ewShutDown, false, Request::powerOff, false}, {TWinExit::ewShutDown, true, Request::powerOff, true},
        {TWinExit::ewPowerOff, false, Request::powerOff, false}, {TWinExit::ewPowerOff, true, Request::powerOff, true},
        {TWinExit::ewpowshut, false, Request::powerOff, true},   {TWinExit::ewpowshut, true, Request::powerOff, true},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " unconditional " << c.unconditional);
        // A new fake per row, so no expectation is left over from the row before.
        auto system = std::make_shared<StrictMock<FakeSessionExit>>();
        switch (c.request) {
        case Request::powerOff:
            // WillOnce asks for exactly one call. The force value must match, while the underscore
            // accepts any pointer for the error number.
            EXPECT_CALL(*system, powerOff(c.force, _)).WillOnce(Return(true));
            break;
        case Request::reboot:
            EXPECT_CALL(*system, reboot(c.force, _)).WillOnce(Return(true));
            break;
        case Request::logOff:
            EXPECT_CALL(*system, logOff(c.force, _)).WillOnce(Return(true));
            break;
        }
        TWinExit exit(nullptr, system);
        exit.setExitWinType(c.type);
        exit.setUnconditional(c.unconditional);
        EXPECT_TRUE(exit.Execute());
        EXPECT_TRUE(exit.LastError().isEmpty());
        // Checks here that the request was made, instead of waiting until the last shared_ptr
        // releases the fake.
        testing::Mock::VerifyAndClearExpectations(system.get());
    }
}

TEST(WinExitExecute, ResultPassesThrough)
{
    auto system = std::make_shared<StrictMock<FakeSessionExit>>();
    // Reboot is expected because it is the default type. The index in SetArgPointee counts from
    // zero, so 1 is errorCode: the second call stores 31 there and then returns false.
    EXPECT_CALL(*system, reboot(false, _)).WillOnce(Return(true)).WillOnce(DoAll(SetArgPointee<1>(31u), Return(false)));
    TWinExit exit(nullptr, system);
    EXPECT_TRUE(exit.Execute());
    EXPECT_FALSE(exit.Execute());
    EXPECT_EQ(exit.LastError(), QStringLiteral("Error: 31"));
}

TEST(WinExitExecute, RefusalSetsLastErrorAndSuccessKeepsIt)
{
    auto system = std::make_shared<StrictMock<FakeSessionExit>>();
    {
        // Both expectations match the same call. Without the sequence GoogleMock would try the
        // newer one first, and the refusal would not come before the success.
        InSequence order;
        EXPECT_CALL(*system, powerOff(false, _)).WillOnce(DoAll(SetArgPointee<1>(5u), Return(false)));
        EXPECT_CALL(*system, powerOff(false, _)).WillOnce(Return(true));
    }
    TWinExit exit(nullptr, system);
    exit.setExitWinType(TWinExit::ewPowerOff);
    EXPECT_FALSE(exit.Execute());
    EXPECT_EQ(exit.LastError(), QStringLiteral("Error: 5"));
    EXPECT_TRUE(exit.Execute());
    // Success does not clear the text, so the result of Execute tells whether a request worked,
    // not whether LastError is empty.
    EXPECT_EQ(exit.LastError(), QStringLiteral("Error: 5"));
}

TEST(WinExitExecute, ErrorNumberIsUnsignedDecimal)
{
    auto system = std::make_shared<StrictMock<FakeSessionExit>>();
    // The largest 32-bit unsigned value; formatted as a signed number it would read -1.
    EXPECT_CALL(*system, logOff(true, _)).WillOnce(DoAll(SetArgPointee<1>(4294967295u), Return(false)));
    TWinExit exit(nullptr, system);
    exit.setExitWinType(TWinExit::ewLogoff);
    exit.setUnconditional(true);
    EXPECT_FALSE(exit.Execute());
    EXPECT_EQ(exit.LastError(), QStringLiteral("Error: 4294967295"));
}

// Execute keeps no memory of an earlier success: each call reaches the system again, and Times(2)
// fails on fewer or more.
TEST(WinExitExecute, TwoCallsMakeTwoRequests)
{
    auto system = std::make_shared<StrictMock<FakeSessionExit>>();
    EXPECT_CALL(*system, reboot(false, _)).Times(2).WillRepeatedly(Return(true));
    TWinExit exit(nullptr, system);
    EXPECT_TRUE(exit.Execute());
    EXPECT_TRUE(exit.Execute());
}
