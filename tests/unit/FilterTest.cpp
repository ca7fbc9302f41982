// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "store/Filter.h"
#include "store/EventRecord.h"

#include <gtest/gtest.h>

using namespace kelvory;

namespace {

// Checks the parser that turns a filter text into a list of column and value conditions, and the
// reading of COMPLETE as true or false. Two tables drive the parser tests: kGood pairs each
// accepted text with the conditions it must give, and kBad lists texts that must be refused. A
// refused text has to give a reason with a position and leave the caller's filter untouched.
struct Good
{
    const char* text;
    std::vector<std::pair<int, const char*>> conditions;
};

// The numbers are column indexes, such as 0 for SUBJECT and 2 for TIME. Keywords and column names
// match in any case, a doubled quote stands for one, and a blank text gives no conditions.
const Good kGood[] = {
    {"(COMPLETIONDATE='22.12.2026') and (TIME='09:05')", {{1, "22.12.2026"}, {2, "09:05"}}},
    {"  ( completiondate = '12/22/26' )  AND  ( Time = '9:05 PM' ) ", {{1, "12/22/26"}, {2, "9:05 PM"}}},
    {"(SUBJECT='it''s')", {{0, "it's"}}},
    {"(SUBJECT='')", {{0, ""}}},
    {"(SUBJECT='a and (b)')", {{0, "a and (b)"}}},
    {"(NOTES='Ça')and(COMPLETE='TRUE')", {{7, "Ça"}, {8, "TRUE"}}},
    {"", {}},
    {"   ", {}},
};

const char* const kBad[] = {
    "COMPLETIONDATE='22.12.2026'",                 // no parentheses
    "(COMPLETIONDATE='22.12.2026') or (TIME='x')", // another operator
    "(COMPLETIONDATE<>'22.12.2026')",
    "(TIME='09:05') and",
    "(TIME='09:05'",
    "(TIME='09:05)",
    "(NOSUCH='x')",
    "(TIME=09:05)",
    "(TIME='a') andx (SUBJECT='b')",
    "(TIME='a'); DROP TABLE QRD",
    "(TIME='a') (SUBJECT='b')",
};

} // namespace

TEST(FilterParser, UnderstandsTheOneForm)
{
    for (const Good& g : kGood) {
        SCOPED_TRACE(g.text);
        Filter filter;
        QString error;
        ASSERT_TRUE(Filter::parse(QString::fromUtf8(g.text), &filter, &error)) << error.toStdString();
        ASSERT_EQ(filter.conditions.size(), g.conditions.size());
        for (size_t i = 0; i < g.conditions.size(); ++i) {
            EXPECT_EQ(filter.conditions[i].column, g.conditions[i].first);
            EXPECT_EQ(filter.conditions[i].value, QByteArray(g.conditions[i].second));
        }
    }
}

TEST(FilterParser, RefusesEveryOtherTextWithAReason)
{
    for (const char* text : kBad) {
        SCOPED_TRACE(text);
        Filter filter;
        // Put in beforehand so that a parser that clears or fills its output before failing is
        // noticed.
        filter.conditions.push_back({0, "kept"});
        QString error;
        EXPECT_FALSE(Filter::parse(QString::fromUtf8(text), &filter, &error));
        EXPECT_TRUE(error.contains("at position")) << error.toStdString();
        ASSERT_EQ(filter.conditions.size(), 1u) << "a failed parse leaves the output alone";
    }
}

TEST(EventRecord, CompleteReadsTrueByItsFirstLetter)
{
    for (const char* t : {"TRUE", "True", "t", "Yes", "y"})
        EXPECT_TRUE(readsTrue(QString::fromLatin1(t))) << t;
    // The text is not trimmed: " TRUE" starts with a space and so reads as false.
    for (const char* f : {"FALSE", "", "1", " TRUE", "no"})
        EXPECT_FALSE(readsTrue(QString::fromLatin1(f))) << f;
}
