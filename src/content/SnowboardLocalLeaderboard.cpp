/*
 * Keeps append-only score boards in the key-value settings, with one count key per board and a few
 * keys per row. Saving formats the date, writes the row's fields at the index equal to the current
 * count, then raises the count. Loading walks the rows below that count, fills absent fields with
 * defaults and sorts only the returned copy, so stored order stays the order of saving. Scores
 * travel as decimal text and are parsed again on reading.
 */
#include "content/SnowboardLocalLeaderboard.h"

#include "engine/core/Log.h"
#include "engine/storage/StoredSettings.h"
#include "engine/text/DateText.h"
#include "engine/text/TextUtil.h"

#include "content/SnowboardConst.h"
#include "foundation/TqDebug.h"

#include <algorithm>
#include <optional>

namespace
{

using engine::StoredSettings;

constexpr std::size_t FAKE_ROW_COUNT = 15;
constexpr const char* FAKE_DATE = "12/12/12";
constexpr const char* FAKE_RIDER = "MAVERICK";
constexpr const char* DEFAULT_NAME = "EMPTY";
constexpr const char* DEFAULT_DATE = "0/0/0";
constexpr const char* DEFAULT_RIDER = "MAVERICK";

// No separator stands between row number and field: row 3 of the combo board keeps its name under
// COMBO_KEY_LOCAL_SCORE_COUNTER_3NAME. Saving and loading must both build keys here, or stored
// rows would no longer be found.
std::string RowKey(const std::string& aCounter, int aRow, const char* aField)
{
    return aCounter + "_" + std::to_string(aRow) + aField;
}

// Month/day/year as plain numbers, whatever the culture.
std::string PlainDate(const engine::LocalDate& aDate)
{
    return std::to_string(aDate.month) + "/" + std::to_string(aDate.day) + "/" + std::to_string(aDate.year);
}

// The board's rows by its count key, within 0 and MAX_BOARD_ROWS.
int RowCount(const std::string& aCounter)
{
    const int stored = StoredSettings::GetInt(aCounter, 0);
    // A stored -3 becomes 0 and a stored 250000 becomes 100000. Reading does not rewrite the key,
    // so the warning returns on each read until a save stores a new count.
    const int count = std::clamp(stored, 0, SnowboardLocalLeaderboard::MAX_BOARD_ROWS);
    if (count != stored)
    {
        engine::Log::Warning("SnowboardLocalLeaderboard: the count key " + aCounter + " holds " +
                             std::to_string(stored) + "; the board is read as " + std::to_string(count) + " rows");
    }
    return count;
}

// The new row's index, or none when the board is full.
std::optional<int> AppendRow(const std::string& aCounter, const std::string& aName, std::int64_t aScore,
                             const std::string& aDate, const std::string* aRider)
{
    // Rows are numbered from 0, so the current count is also the index of the next free row.
    const int row = RowCount(aCounter);
    if (row == SnowboardLocalLeaderboard::MAX_BOARD_ROWS)
    {
        engine::Log::Warning("SnowboardLocalLeaderboard: the board " + aCounter + " is full; the row is not added");
        return std::nullopt;
    }
    // Only the row's fields are written here; the caller raises the count afterwards. Until then
    // readers do not see the row, and a save that stops in between leaves an index that the next
    // save overwrites.
    StoredSettings::SetString(RowKey(aCounter, row, "NAME"), aName);
    StoredSettings::SetString(RowKey(aCounter, row, "SCORE"), std::to_string(aScore));
    StoredSettings::SetString(RowKey(aCounter, row, "DATE"), aDate);
    // The career board passes null, so its rows get no CHARNAME key.
    if (aRider != nullptr)
    {
        StoredSettings::SetString(RowKey(aCounter, row, "CHARNAME"), *aRider);
    }
    return row;
}

// Reads a whole board into memory. The rider flag must match how the board was saved, since it
// decides whether CHARNAME is looked up; without it the record's rider name is left as
// constructed.
std::vector<RecordTemplate> ReadBoard(const std::string& aCounter, bool aHasRider, bool aLogScores)
{
    const int count = RowCount(aCounter);
    std::vector<RecordTemplate> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row)
    {
        RecordTemplate record;
        // An absent field takes its default, so a gap in the stored data still yields a row and
        // the result has exactly as many rows as the count.
        record.name = StoredSettings::GetString(RowKey(aCounter, row, "NAME"), DEFAULT_NAME);
        record.score = SnowboardLocalLeaderboard::GetLong(RowKey(aCounter, row, "SCORE"), 0);
        record.date = StoredSettings::GetString(RowKey(aCounter, row, "DATE"), DEFAULT_DATE);
        if (aHasRider)
        {
            record.char_name = StoredSettings::GetString(RowKey(aCounter, row, "CHARNAME"), DEFAULT_RIDER);
        }
        if (aLogScores)
        {
            TqDebug::Log(RowKey(aCounter, row, "SCORE->") + std::to_string(record.score));
        }
        rows.push_back(std::move(record));
    }
    // Rows that the sorter treats as equal keep the order in which they were saved, because the
    // sort is stable.
    std::stable_sort(rows.begin(), rows.end(), RecordListSorter());
    return rows;
}

} // namespace

std::string SnowboardLocalLeaderboard::ScoreCounterKey(std::string_view levelID)
{
    return std::string("SCORE_") + KEY_LOCAL_SCORE_COUNTER + "_" + std::string(levelID);
}

std::string SnowboardLocalLeaderboard::ComboCounterKey()
{
    return std::string("COMBO_") + KEY_LOCAL_SCORE_COUNTER;
}

std::string SnowboardLocalLeaderboard::CareerCounterKey()
{
    return std::string("CAREER_") + KEY_LOCAL_SCORE_COUNTER;
}

void SnowboardLocalLeaderboard::SaveLocalScore(const std::string& name, const std::string& levelID,
                                               std::int64_t totalScore, const std::string& charName)
{
    const std::string counter = ScoreCounterKey(levelID);
    // Track rows store the date in the current culture's short form, while combo and career rows
    // use the fixed month/day/year form. The text is frozen when saved, so a later change of
    // culture does not alter old rows.
    const std::string date = engine::DateText::ShortDate(engine::Culture::Current(), engine::DateText::Today());
    const std::optional<int> row = AppendRow(counter, name, totalScore, date, &charName);
    // Leaving here keeps the count unchanged for a full board and avoids reading the empty
    // optional below.
    if (!row)
    {
        return;
    }
    TqDebug::Log("Index: " + std::to_string(*row) + " name: " + name + " level: " + levelID +
                 " score: " + std::to_string(totalScore));
    // Raising the count last is what publishes the row: after saving at index 7 the count is 8.
    StoredSettings::SetInt(counter, *row + 1);
}

void SnowboardLocalLeaderboard::SaveLocalCombo(const std::string& name, std::int64_t totalScore,
                                               const std::string& charName)
{
    const std::string counter = ComboCounterKey();
    if (const std::optional<int> row =
            AppendRow(counter, name, totalScore, PlainDate(engine::DateText::Today()), &charName))
    {
        StoredSettings::SetInt(counter, *row + 1);
    }
}

void SnowboardLocalLeaderboard::SaveLocalCareerScore(const std::string& name, std::int64_t totalScore)
{
    const std::string counter = CareerCounterKey();
    if (const std::optional<int> row =
            AppendRow(counter, name, totalScore, PlainDate(engine::DateText::Today()), nullptr))
    {
        StoredSettings::SetInt(counter, *row + 1);
    }
}

std::vector<RecordTemplate> SnowboardLocalLeaderboard::GetLocalScore(const std::string& levelID)
{
    return ReadBoard(ScoreCounterKey(levelID), true, true);
}

std::vector<RecordTemplate> SnowboardLocalLeaderboard::GetLocalCombo()
{
    return ReadBoard(ComboCounterKey(), true, false);
}

std::vector<RecordTemplate> SnowboardLocalLeaderboard::GetLocalCareer()
{
    return ReadBoard(CareerCounterKey(), false, false);
}

std::vector<RecordTemplate> SnowboardLocalLeaderboard::GetFakeScore(const std::string& /*levelID*/)
{
    // The parentheses matter: they select the count-and-character constructor, giving a name of
    // the maximum length made of W.
    const RecordTemplate row{std::string(SnowboardConst::MAX_PLAYER_NAME_LENGTH, 'W'),
                             SnowboardConst::MAX_CAREER_POINTS, FAKE_DATE, FAKE_RIDER};
    return std::vector<RecordTemplate>(FAKE_ROW_COUNT, row);
}

void SnowboardLocalLeaderboard::SetLong(const std::string& key, std::int64_t value)
{
    StoredSettings::SetString(key, std::to_string(value));
}

std::int64_t SnowboardLocalLeaderboard::GetLong(const std::string& key, std::int64_t defaultValue)
{
    // A missing key returns the default's own text, which parses back to the default without a
    // warning. Only text that is present but not a number reaches the warning below.
    const std::string text = StoredSettings::GetString(key, std::to_string(defaultValue));
    const std::optional<std::int64_t> value = engine::TextUtil::TryParseLong(text);
    if (!value)
    {
        engine::Log::Warning("SnowboardLocalLeaderboard: the stored score " + key + " is not a number; read as " +
                             std::to_string(defaultValue));
        return defaultValue;
    }
    return *value;
}
