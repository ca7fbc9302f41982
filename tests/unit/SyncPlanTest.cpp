// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// The sync's decisions, case by case: records, rows here and the calendar's listing in, steps out.
#include "sync/SyncPlan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace kelvory::sync;

namespace {

// Runs plan, unknownResources and merge on inputs built by hand, with a fixed time in place of the
// clock. A PlanCase describes one event by its record, its row here and its listing there; inputOf
// turns that into a PlanInput, and the test expects one step or none. Deletions uses many events
// to see when a batch of deletions is held back. Merges covers the choice made once a changed
// event has been fetched.
const QDateTime kNow(QDate(2026, 12, 22), QTime(9, 0));
const QString kHref = QStringLiteral("/cal/u.ics");

enum class Rec
{
    None,   ///< never synced
    Synced, ///< hash H, ETag E1, due after now
    Passed, ///< the same, due before now (a once-event that went off here)
    NoRow,  ///< remembered without a row (passed, shown elsewhere, not for Kelvory)
};
enum class Here
{
    None,
    Same,     ///< hash H
    Changed,  ///< another hash
    NeverDue, ///< a row whose texts name no moment
};
enum class There
{
    Absent,
    Same,    ///< ETag E1
    Changed, ///< another ETag
};

// An empty expected means that no action is planned at all. The name becomes part of the
// googletest name, so it must be unique and hold no spaces or dashes.
struct PlanCase
{
    const char* name;
    Rec record;
    Here here;
    There there;
    std::optional<Step> expected;
    const char* machine = "me"; ///< the record's stamp
};

// Leaves a side out of the input altogether when it is None or Absent. Passed, None and Same, for
// example, give a record due at 08:50, no row, and a listing with E1, from which the plan should
// be Acknowledge.
PlanInput inputOf(const PlanCase& c)
{
    PlanInput in;
    in.now = kNow;
    in.machine = QStringLiteral("me");
    // Both ids count as this machine's own, but only the first is the current stamp. An unchanged
    // event stamped "raw-me" is sent again, while one stamped "other" is left alone.
    in.ownIds = {QStringLiteral("me"), QStringLiteral("raw-me")};
    if (c.record != Rec::None) {
        Record r;
        r.uid = QStringLiteral("u");
        r.href = kHref;
        r.etag = "E1";
        // An empty hash is what marks a record remembered without a row.
        r.hash = c.record == Rec::NoRow ? QByteArray() : QByteArray("H");
        // Ten minutes either side of kNow: this alone separates a once-event that went off from
        // one the user deleted.
        r.due = (c.record == Rec::Passed ? kNow.addSecs(-600) : kNow.addSecs(600)).toString("yyyy-MM-ddTHH:mm");
        r.machine = QLatin1String(c.machine);
        in.records.insert(r.uid, r);
    }
    // NeverDue keeps the hash H and differs from Same only in the flag.
    if (c.here != Here::None)
        in.local.insert(QStringLiteral("u"),
                        LocalState{c.here == Here::Changed ? "H2" : "H", c.here != Here::NeverDue});
    if (c.there != There::Absent)
        in.server.insert(kHref, c.there == There::Same ? "E1" : "E2");
    return in;
}

class Plans : public ::testing::TestWithParam<PlanCase>
{
};

TEST_P(Plans, OneEventGivesItsStep)
{
    const PlanCase& c = GetParam();
    const Plan p = plan(inputOf(c));
    if (c.expected) {
        // Fatal on a mismatch, because front() needs an entry.
        ASSERT_EQ(p.actions.size(), 1);
        EXPECT_EQ(int(p.actions.front().step), int(*c.expected));
        EXPECT_EQ(p.actions.front().uid, QStringLiteral("u"));
    } else {
        // The streamed part is evaluated only when the check fails, and then the list has a first
        // action to show.
        EXPECT_TRUE(p.actions.isEmpty()) << int(p.actions.front().step);
    }
    // One deletion on its own is not enough to be held for the user.
    EXPECT_EQ(p.held, 0);
}

// A change on one side outweighs a deletion on the other: DeletedHereChangedThere fetches and
// DeletedThereChangedHere resends. When both sides changed, the plan still says Fetch, and the
// choice is left to merge.
INSTANTIATE_TEST_SUITE_P(
    Cases, Plans,
    ::testing::Values(PlanCase{"NewHere", Rec::None, Here::Same, There::Absent, Step::SendNew},
                      PlanCase{"NewHereButNeverDue", Rec::None, Here::NeverDue, There::Absent, std::nullopt},
                      PlanCase{"UnchangedBothSides", Rec::Synced, Here::Same, There::Same, std::nullopt},
                      PlanCase{"ChangedHere", Rec::Synced, Here::Changed, There::Same, Step::SendChange},
                      PlanCase{"ChangedThere", Rec::Synced, Here::Same, There::Changed, Step::Fetch},
                      PlanCase{"ChangedBothSidesIsMerged", Rec::Synced, Here::Changed, There::Changed, Step::Fetch},
                      PlanCase{"DeletedHere", Rec::Synced, Here::None, There::Same, Step::DeleteThere},
                      PlanCase{"WentOffHere", Rec::Passed, Here::None, There::Same, Step::Acknowledge},
                      PlanCase{"DeletedHereChangedThere", Rec::Synced, Here::None, There::Changed, Step::Fetch},
                      PlanCase{"DeletedBothSides", Rec::Synced, Here::None, There::Absent, Step::Forget},
                      PlanCase{"DeletedThere", Rec::Synced, Here::Same, There::Absent, Step::DeleteHere},
                      PlanCase{"DeletedThereChangedHere", Rec::Synced, Here::Changed, There::Absent, Step::Resend},
                      PlanCase{"NoRowUnchangedThere", Rec::NoRow, Here::None, There::Same, std::nullopt},
                      PlanCase{"NoRowChangedThere", Rec::NoRow, Here::None, There::Changed, Step::Fetch},
                      PlanCase{"NoRowGoneThere", Rec::NoRow, Here::None, There::Absent, Step::Forget},
                      PlanCase{"SentWithTheRawMachineId", Rec::Synced, Here::Same, There::Same, Step::SendChange,
                               "raw-me"},
                      PlanCase{"SentByAnotherMachine", Rec::Synced, Here::Same, There::Same, std::nullopt, "other"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Plan, ResourcesNoRecordKnowsComeFirstInPathOrder)
{
    PlanInput in;
    Record r;
    r.uid = QStringLiteral("known");
    r.href = QStringLiteral("/cal/known.ics");
    r.etag = "E";
    r.hash = "H";
    in.records.insert(r.uid, r);
    // The known resource is listed as well and must not come back. The other two are given as b, a
    // and expected as a, b.
    in.server = {{QStringLiteral("/cal/b.ics"), "1"}, {r.href, "E"}, {QStringLiteral("/cal/a.ics"), "2"}};
    EXPECT_EQ(unknownResources(in), (QStringList{QStringLiteral("/cal/a.ics"), QStringLiteral("/cal/b.ics")}));
}

// Of the synced events, the first dropped ones are missing from the calendar's listing; accept
// stands for the user's consent.
struct DeletionsCase
{
    const char* name;
    int synced;
    int dropped;
    bool accept;
    int held; ///< 0: the deletions are planned
};

class Deletions : public ::testing::TestWithParam<DeletionsCase>
{
};

TEST_P(Deletions, ManyAtOnceWaitForTheUser)
{
    const DeletionsCase& c = GetParam();
    PlanInput in;
    in.now = kNow;
    in.acceptDeletions = c.accept;
    for (int i = 0; i < c.synced; ++i) {
        Record r;
        r.uid = QStringLiteral("u%1").arg(i);
        r.href = QStringLiteral("/cal/u%1.ics").arg(i);
        r.etag = "E";
        r.hash = "H";
        in.records.insert(r.uid, r);
        in.local.insert(r.uid, LocalState{"H", true});
        // With 10 synced and 6 dropped, u0 to u5 are missing there and u6 to u9 stay listed.
        if (i >= c.dropped)
            in.server.insert(r.href, "E");
    }
    const Plan p = plan(in);
    EXPECT_EQ(p.held, c.held);
    EXPECT_EQ(p.synced, c.synced);
    // Events still listed are unchanged and need no step, so the actions are the deletions alone.
    // A held batch plans none of them, not a part.
    EXPECT_EQ(p.actions.size(), c.held ? 0 : c.dropped);
    for (const Action& a : p.actions)
        EXPECT_EQ(int(a.step), int(Step::DeleteHere));
}

// The share alone does not decide: 3 of 3 go ahead, while 6 of 6 are held. With ten events the
// line lies between 5 and 6, and consent lets the full 6 of 6 through.
INSTANTIATE_TEST_SUITE_P(Cases, Deletions,
                         ::testing::Values(DeletionsCase{"AFew", 3, 3, false, 0},
                                           DeletionsCase{"HalfOrLess", 10, 5, false, 0},
                                           DeletionsCase{"MostOfThem", 10, 6, false, 6},
                                           DeletionsCase{"All", 6, 6, false, 6},
                                           DeletionsCase{"Accepted", 6, 6, true, 0}),
                         [](const auto& i) { return std::string(i.param.name); });

struct MergeCase
{
    const char* name;
    MergeInput in;
    Merge expected;
};

class Merges : public ::testing::TestWithParam<MergeCase>
{
};

TEST_P(Merges, AFetchedEventMeetsTheRowHere)
{
    // Compared as int so that a failure prints plain numbers for the enum values.
    EXPECT_EQ(int(merge(GetParam().in)), int(GetParam().expected));
}

// MergeInput is filled by position: flags for shown elsewhere, passed and a row here, then the
// hashes of the row, the record and the fetched event. L, H and N all differ, so both versions are
// kept; N, H and N already agree. Without a record hash there is no common base, and the fetched
// event replaces the row. A passed event is retired only when no row is here.
INSTANTIATE_TEST_SUITE_P(
    Cases, Merges,
    ::testing::Values(MergeCase{"ShownElsewhere", {true, false, true, "H", "H", "H"}, Merge::Retire},
                      MergeCase{"PassedBeforeItCame", {false, true, false, {}, {}, "N"}, Merge::Retire},
                      MergeCase{"PassedWithARowHere", {false, true, true, "H", "H", "N"}, Merge::Update},
                      MergeCase{"New", {false, false, false, {}, {}, "N"}, Merge::Insert},
                      MergeCase{"TheSameOnBothSides", {false, false, true, "N", "H", "N"}, Merge::Same},
                      MergeCase{"ChangedOnlyThere", {false, false, true, "H", "H", "N"}, Merge::Update},
                      MergeCase{"ChangedOnBothSides", {false, false, true, "L", "H", "N"}, Merge::KeepBoth},
                      MergeCase{"NeverSyncedHere", {false, false, true, "L", {}, "N"}, Merge::Update}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
