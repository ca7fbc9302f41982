// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "core/Translations.h"

#include <gtest/gtest.h>

#include <map>

using namespace kelvory;

namespace {

struct LanguageCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // A variable left out of the map counts as unset.
    std::map<std::string, QString> env;
    QStringList languages;
};

class UserLanguages : public ::testing::TestWithParam<LanguageCase>
{
};

TEST_P(UserLanguages, FollowGettextsOrder)
{
    const LanguageCase& c = GetParam();
    // Stands in for the real environment, so the results do not depend on the machine's own locale
    // settings.
    const auto env = [&c](const char* name) {
        const auto found = c.env.find(name);
        return found == c.env.end() ? QString() : found->second;
    };
    EXPECT_EQ(userLanguages(env), c.languages);
}

// The locale comes from LC_ALL, then LC_MESSAGES, then LANG. Its encoding and modifier are dropped
// and the bare language follows: "de_AT.UTF-8" gives de_AT, de. Entries of LANGUAGE go ahead of
// these, without the empty ones, so ":fr::" with a German LANG gives fr, de_DE, de. LANGUAGE
// counts only beside a real locale: with C, C.UTF-8, POSIX or no locale at all, the list is empty.
INSTANTIATE_TEST_SUITE_P(
    Environments, UserLanguages,
    ::testing::Values(
        LanguageCase{"nothing_set", {}, {}}, LanguageCase{"lang", {{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de"}},
        LanguageCase{"modifier_dropped", {{"LANG", "de_DE.UTF-8@euro"}}, {"de_DE", "de"}},
        LanguageCase{"language_only", {{"LANG", "fr"}}, {"fr"}},
        LanguageCase{
            "lc_messages_before_lang", {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_AT.UTF-8"}}, {"de_AT", "de"}},
        LanguageCase{"lc_all_before_lc_messages",
                     {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LC_ALL", "ko_KR.UTF-8"}},
                     {"ko_KR", "ko"}},
        LanguageCase{"language_list_first",
                     {{"LANG", "en_US.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}, {"LANGUAGE", "fr:de_CH:de"}},
                     {"fr", "de_CH", "de", "en_US", "en"}},
        LanguageCase{"empty_entries_skipped", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ":fr::"}}, {"fr", "de_DE", "de"}},
        LanguageCase{"c_ignores_language", {{"LANG", "C"}, {"LANGUAGE", "de"}}, {}},
        LanguageCase{"c_utf8_ignores_language", {{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "de"}}, {}},
        LanguageCase{
            "posix_ignores_language", {{"LC_MESSAGES", "POSIX"}, {"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}}, {}},
        LanguageCase{"no_locale_ignores_language", {{"LANGUAGE", "de"}}, {}}),
    [](const ::testing::TestParamInfo<LanguageCase>& param) { return std::string(param.param.name); });

} // namespace
