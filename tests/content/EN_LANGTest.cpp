/*
 * Checks the text keys the game uses against the localization tables among the test assets. The
 * first tests pin single keys; the others parse the JSON tables, first making sure English has a
 * text for each key looked up, then holding nine other languages to the English table. English is
 * thus the reference: a key or placeholder added there must be added to those nine as well.
 */
#include "content/EN_LANG.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace
{

nlohmann::json Table(const std::string& aCode)
{
    std::ifstream file(std::string(SNOWBOARD_TEST_ASSETS) + "/Localization/" + aCode + ".json");
    // With exceptions off, a missing or malformed file gives a discarded value instead of a throw;
    // is_object() is false for it, so a test can stop there with a clear failure.
    return nlohmann::json::parse(file, nullptr, false);
}

nlohmann::json EnglishTable()
{
    return Table("EN");
}

// The format items and line breaks of a text, sorted: a translation must keep them all.
std::vector<std::string> Placeholders(const std::string& aText)
{
    // Matches an item only when the brace closes right after the digits, such as {0} or {12}, or a
    // real line break.
    static const std::regex PLACEHOLDER(R"(\{\d+\}|\n)");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(aText.begin(), aText.end(), PLACEHOLDER); it != std::sregex_iterator(); ++it)
    {
        found.push_back(it->str());
    }
    // Sorting lets a translation change the word order: "{1} of {0}" and "{0}: {1}" both give {0},
    // {1}. Repeats stay in the list, so dropping one of two equal items still shows.
    std::sort(found.begin(), found.end());
    return found;
}

// Keys the game's code looks up besides those of the table.
const char* const CODE_KEYS[] = {
    "default_player_name",
    "result_meters_text",
    "result_feet_text",
    "popup_app_update_content_gp",
    "timespan_short_format_hms",
    "timespan_short_format_ms",
    "timespan_short_format_s",
    "cloud_conflict_total_time_played_D",
    "cloud_conflict_total_time_played_Ds",
    "cloud_conflict_total_time_played_H",
    "cloud_conflict_total_time_played_Hs",
    "cloud_conflict_total_time_played_M",
    "cloud_conflict_total_time_played_Ms",
    "engine_test_placeholder",
};

TEST(EN_LANG, TipsHoldThirtyTwoKeysInOrder)
{
    // Fatal on purpose, since the lines below index into the list. Indexes count from 0 and key
    // names from 1, so entry 7 is loading_tips8.
    ASSERT_EQ(EN_LANG::TIPS_STRING.size(), 32u);
    EXPECT_EQ(EN_LANG::TIPS_STRING.front(), "loading_tips1");
    EXPECT_EQ(EN_LANG::TIPS_STRING[7], "loading_tips8");
    EXPECT_EQ(EN_LANG::TIPS_STRING.back(), "loading_tips32");
}

TEST(EN_LANG, RiderKeysUseTheirKeyWords)
{
    EXPECT_EQ(EN_LANG::FED_TITLE, "char_selection_frederico_title");
    EXPECT_EQ(EN_LANG::FED_TITLE_ANALYTICS, "FRED");
    EXPECT_EQ(EN_LANG::ZOEY_BIO, "char_selection_zoey_bio");
    EXPECT_EQ(EN_LANG::OUTFIT_1A_TITLE, "char_selection_outfit_1A_title");
    EXPECT_EQ(EN_LANG::LEVEL3_TODO[4], "track_select_newyork_task5");
    EXPECT_EQ(EN_LANG::LEVEL_MM_TITLE[7], "mm_location_beach_text");
    EXPECT_EQ(EN_LANG::EXPERIENCE_POINTS, "in-app_text_amount_added");
}

TEST(EN_LANG, EnglishTableHoldsATextForEveryKeyTheGameLooksUp)
{
    const nlohmann::json table = EnglishTable();
    ASSERT_TRUE(table.is_object());
    std::vector<std::string> keys = EN_LANG::LocalizationKeys();
    keys.insert(keys.end(), std::begin(CODE_KEYS), std::end(CODE_KEYS));
    for (const std::string& key : keys)
    {
        SCOPED_TRACE(key);
        // Must be fatal: operator[] on a const JSON object is undefined for a key that is not
        // there.
        ASSERT_TRUE(table.contains(key));
        EXPECT_TRUE(table[key].is_string());
        EXPECT_FALSE(table[key].get<std::string>().empty());
    }
}

TEST(EN_LANG, EnglishFormatsKeepTheItemsTheirCallersPass)
{
    const nlohmann::json table = EnglishTable();
    // Each number is how many arguments the format takes, so its items run from 0 to one less.
    const std::pair<const char*, int> formats[] = {
        {"timespan_short_format_hms", 3},
        {"timespan_short_format_ms", 2},
        {"timespan_short_format_s", 1},
        {"cloud_conflict_total_time_played_Ds", 1},
        {"track_select_generic_objectives_unlock", 2},
        {"daily_reward_consume_body", 1},
        {"results_popup_achievements_completed_desc", 2},
    };
    for (const auto& [key, count] : formats)
    {
        SCOPED_TRACE(key);
        const std::string text = table.value(key, std::string());
        for (int item = 0; item < count; ++item)
        {
            // The closing brace is left out of the search so that an item with a format, such as
            // {0:00}, counts too.
            EXPECT_NE(text.find("{" + std::to_string(item)), std::string::npos);
        }
        // The next index must not appear, as no argument would fill it. For a count of 2, the text
        // needs {0 and {1 and must not have {2.
        EXPECT_EQ(text.find("{" + std::to_string(count)), std::string::npos);
    }
}

TEST(EN_LANG, EveryTableHoldsTheEnglishKeysWithTheirPlaceholders)
{
    const nlohmann::json english = EnglishTable();
    ASSERT_TRUE(english.is_object());
    for (const char* code : {"DE", "ES", "FR", "IT", "JA", "KO", "PT", "RU", "ZH"})
    {
        SCOPED_TRACE(code);
        const nlohmann::json table = Table(code);
        ASSERT_TRUE(table.is_object());
        // Equal sizes, together with the check below that each English key is present, mean that a
        // table has no extra keys either.
        EXPECT_EQ(table.size(), english.size());
        for (const auto& [key, text] : english.items())
        {
            SCOPED_TRACE(key);
            ASSERT_TRUE(table.contains(key));
            ASSERT_TRUE(table[key].is_string());
            EXPECT_FALSE(table[key].get<std::string>().empty());
            EXPECT_EQ(Placeholders(table[key].get<std::string>()), Placeholders(text.get<std::string>()));
        }
    }
}

} // namespace
