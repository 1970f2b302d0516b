/*
 * Checks the score boards kept on the device for combos, careers and single tracks, and the date
 * texts their rows carry. Rows are written through the save functions into the stored settings,
 * under a counter key and numbered field keys, and are read back as sorted lists. Some tests edit
 * those keys directly to imitate missing or damaged data. The settings store and the current
 * culture are process-wide, so the fixture opens the store on a temporary folder and resets both
 * afterwards.
 */
#include "content/SnowboardLocalLeaderboard.h"

#include "engine/storage/StoredSettings.h"
#include "engine/text/DateText.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace
{

using engine::StoredSettings;

class SnowboardLocalLeaderboardTest : public ::testing::Test
{
protected:
    void SetUp() override { StoredSettings::Open(m_data.Path()); }
    void TearDown() override
    {
        StoredSettings::Close();
        // Some tests switch to German, which would otherwise change the dates in later tests.
        engine::Culture::SetCurrent(engine::Culture::Invariant());
    }

private:
    test::TempDir m_data;
};

TEST_F(SnowboardLocalLeaderboardTest, AFreshDeviceHasEmptyBoards)
{
    EXPECT_TRUE(SnowboardLocalLeaderboard::GetLocalCombo().empty());
    EXPECT_TRUE(SnowboardLocalLeaderboard::GetLocalCareer().empty());
    EXPECT_TRUE(SnowboardLocalLeaderboard::GetLocalScore("DB_FREESTYLE_ROCKIES_01").empty());
}

TEST_F(SnowboardLocalLeaderboardTest, TrackRowsUseTheKeySchemeAndComeBackHighestFirst)
{
    const std::string track = "DB_FREESTYLE_ROCKIES_01";
    for (std::int64_t score : {500, 1500, 1000})
    {
        SnowboardLocalLeaderboard::SaveLocalScore("Kim", track, score, "RIDER_KIM");
    }
    const std::string counter = "SCORE_KEY_LOCAL_SCORE_COUNTER_DB_FREESTYLE_ROCKIES_01";
    // The counter holds the number of rows, and row n keeps its fields under the counter key plus
    // "_n" and the field name. Rows are stored in the order of saving, so 1000, saved third, is
    // row 2; sorting shows only in what is read back.
    EXPECT_EQ(StoredSettings::GetInt(counter), 3);
    EXPECT_EQ(StoredSettings::GetString(counter + "_2NAME"), "Kim");
    EXPECT_EQ(StoredSettings::GetString(counter + "_2SCORE"), "1000");
    EXPECT_EQ(StoredSettings::GetString(counter + "_2CHARNAME"), "RIDER_KIM");
    const auto rows = SnowboardLocalLeaderboard::GetLocalScore(track);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].score, 1500);
    EXPECT_EQ(rows[1].score, 1000);
    EXPECT_EQ(rows[2].score, 500);
    EXPECT_EQ(rows[0].char_name, "RIDER_KIM");
    EXPECT_TRUE(SnowboardLocalLeaderboard::GetLocalScore("OTHER").empty());
}

TEST_F(SnowboardLocalLeaderboardTest, MissingFieldsReadAsTheirDefaults)
{
    SnowboardLocalLeaderboard::SaveLocalCombo("Kim", 4200, "RIDER_KIM");
    StoredSettings::DeleteKey("COMBO_KEY_LOCAL_SCORE_COUNTER_0NAME");
    // The counter now claims two rows although one was saved. Row 0 lacks just its name, while row
    // 1 has no fields at all and is made of defaults.
    StoredSettings::SetInt("COMBO_KEY_LOCAL_SCORE_COUNTER", 2);
    const auto rows = SnowboardLocalLeaderboard::GetLocalCombo();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "EMPTY");
    EXPECT_EQ(rows[0].score, 4200);
    EXPECT_EQ(rows[0].char_name, "RIDER_KIM");
    EXPECT_EQ(rows[1].name, "EMPTY");
    EXPECT_EQ(rows[1].date, "0/0/0");
    EXPECT_EQ(rows[1].char_name, "MAVERICK");
}

TEST_F(SnowboardLocalLeaderboardTest, CareerRowsCarryNoRiderAndAPlainMonthDayYear)
{
    engine::Culture::SetCurrent(engine::Culture::ForLanguage("DE"));
    // The score is too large for 32 bits, so it also shows that scores keep their full 64-bit
    // width.
    SnowboardLocalLeaderboard::SaveLocalCareerScore("Kim", 99'999'999'999);
    SnowboardLocalLeaderboard::SaveLocalScore("Kim", "T", 10, "R");
    EXPECT_FALSE(StoredSettings::HasKey("CAREER_KEY_LOCAL_SCORE_COUNTER_0CHARNAME"));
    const engine::LocalDate today = engine::DateText::Today();
    const auto career = SnowboardLocalLeaderboard::GetLocalCareer();
    ASSERT_EQ(career.size(), 1u);
    EXPECT_EQ(career[0].score, 99'999'999'999);
    EXPECT_EQ(career[0].char_name, "");
    // The career date ignores the German culture and has no padding, as in 7/4/2024, whereas the
    // track row below follows the culture.
    EXPECT_EQ(career[0].date,
              std::to_string(today.month) + "/" + std::to_string(today.day) + "/" + std::to_string(today.year));
    EXPECT_EQ(SnowboardLocalLeaderboard::GetLocalScore("T")[0].date,
              engine::DateText::ShortDate(engine::Culture::ForLanguage("DE"), today));
}

TEST_F(SnowboardLocalLeaderboardTest, AScoreThatIsNotANumberReadsAsZeroWithALogLine)
{
    SnowboardLocalLeaderboard::SaveLocalCombo("Kim", 5, "R");
    StoredSettings::SetString("COMBO_KEY_LOCAL_SCORE_COUNTER_0SCORE", "lots");
    // The capture starts after the bad text is stored, so the one warning counted comes from
    // reading it.
    test::LogCapture log;
    EXPECT_EQ(SnowboardLocalLeaderboard::GetLocalCombo()[0].score, 0);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "is not a number"), 1);
}

TEST_F(SnowboardLocalLeaderboardTest, ADamagedCountKeyIsLoggedAndReadWithinTheBoardsBounds)
{
    const std::string counter = SnowboardLocalLeaderboard::ComboCounterKey();
    struct Case
    {
        int stored;
        std::size_t rowsRead;
        std::size_t rowsAfterASave;
    };
    // This must be a compile-time constant: the braces below turn it into std::size_t, and
    // narrowing a run-time int there would not compile.
    const int full = SnowboardLocalLeaderboard::MAX_BOARD_ROWS;
    // A negative count reads as an empty board, so the save makes one row. A count above the limit
    // is cut to the limit, and the save adds no row.
    for (const Case& test : {Case{-4, 0, 1}, Case{full + 1, full, full}, Case{2'147'483'647, full, full}})
    {
        SCOPED_TRACE(test.stored);
        // The cases share one store, so rows from the previous case have to go first.
        StoredSettings::DeleteAll();
        StoredSettings::SetInt(counter, test.stored);
        test::LogCapture log;
        EXPECT_EQ(SnowboardLocalLeaderboard::GetLocalCombo().size(), test.rowsRead);
        SnowboardLocalLeaderboard::SaveLocalCombo("Kim", 77, "R");
        const auto rows = SnowboardLocalLeaderboard::GetLocalCombo();
        EXPECT_EQ(rows.size(), test.rowsAfterASave);
        ASSERT_FALSE(rows.empty());
        // For -4 the board grows from 0 to 1 and the saved 77 must come first; for the two
        // oversized counts it does not grow, and 77 must not be first.
        EXPECT_EQ(rows[0].score == 77, test.rowsAfterASave > test.rowsRead) << "a saved row reads back";
        EXPECT_GE(log.Count(engine::LogType::Warning, counter), 1);
    }
}

TEST_F(SnowboardLocalLeaderboardTest, FakeRowsAreTheWidestValues)
{
    const auto rows = SnowboardLocalLeaderboard::GetFakeScore("any");
    ASSERT_EQ(rows.size(), 15u);
    for (const RecordTemplate& row : rows)
    {
        EXPECT_EQ(row.name, "WWWWWWWWWWWW");
        EXPECT_EQ(row.score, 99'999'999'999);
        EXPECT_EQ(row.date, "12/12/12");
    }
}

TEST(DateTextTest, ShortDatesByCulture)
{
    // With 4 July, day and month differ and both have one digit, so the order and the zero padding
    // can be seen in each text.
    const engine::LocalDate date{2024, 7, 4};
    EXPECT_EQ(engine::DateText::ShortDate(engine::Culture::Invariant(), date), "07/04/2024");
    EXPECT_EQ(engine::DateText::ShortDate(engine::Culture::ForLanguage("EN"), date), "7/4/2024");
    EXPECT_EQ(engine::DateText::ShortDate(engine::Culture::ForLanguage("FR"), date), "04/07/2024");
    EXPECT_EQ(engine::DateText::ShortDate(engine::Culture::ForLanguage("DE"), date), "04.07.2024");
    EXPECT_EQ(engine::DateText::ShortDate(engine::Culture::ForLanguage("JA"), date), "2024/07/04");
}

} // namespace
