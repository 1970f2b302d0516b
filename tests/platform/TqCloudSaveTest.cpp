/*
 * Checks the record that is stored in the cloud: its XML text, its debug output, its GUID history
 * and how it reads damaged input. A sample record with fixed values is written and compared
 * character by character, then read back and written again. The later tests build records of their
 * own to reach the history limit and the failures of parsing.
 */
#include "platform/TqCloudSave.h"

#include "engine/math/Guid.h"
#include "engine/ui/ImmediateGui.h"

#include "PlatformWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TqPlugin;

namespace
{

// Written in lower case, because that is the form a record gives back; the reading test feeds the
// first one in upper case and expects this text.
constexpr const char* GUID_A = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* GUID_B = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

// The angle brackets and quotes in the texts exercise escaping. The two floats, 0.5 and 12.25, are
// exact in binary, so their decimal text has no rounding digits.
TqCloudSave Sample()
{
    TqCloudSave record("Rider <1>", "<Profile exp=\"5\"/>", 0.5f, 12.25f, {GUID_A, GUID_B});
    record.DeviceName = "Pixel 7";
    // Month, day, minute and second have one digit each, so the expected text shows the zero
    // padding: 2024-07-01 13:05:09.
    record.SomeDate =
        TqTime::MakeDate(2024, 7, 1) + std::chrono::hours(13) + std::chrono::minutes(5) + std::chrono::seconds(9);
    return record;
}

} // namespace

TEST(TqCloudSaveTest, WritesTheExactDocumentAndReadsEveryMemberBack)
{
    test::PlatformWorld platform;
    // Element order, indentation and escapes are all part of the comparison. Angle brackets are
    // escaped in element text while quotes stay as they are.
    const std::string expected = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
                                 "<TqCloudSave xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                 "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
                                 "  <GUIDHistory>\n"
                                 "    <guid>0f8fad5b-d9cb-469f-a165-70867728950e</guid>\n"
                                 "    <guid>7c9e6679-7425-40de-944b-e07fc1f90ae7</guid>\n"
                                 "  </GUIDHistory>\n"
                                 "  <GameDataXML>&lt;Profile exp=\"5\"/&gt;</GameDataXML>\n"
                                 "  <TotalSecondsPlayed>0.5</TotalSecondsPlayed>\n"
                                 "  <DeviceName>Pixel 7</DeviceName>\n"
                                 "  <PlayerName>Rider &lt;1&gt;</PlayerName>\n"
                                 "  <GameProgress>12.25</GameProgress>\n"
                                 "  <SomeDate>2024-07-01 13:05:09</SomeDate>\n"
                                 "</TqCloudSave>";
    const std::string text = Sample().ToXML();
    // Cuts trailing newlines before comparing, so the check does not depend on whether the writer
    // ends the document with one.
    EXPECT_EQ(text.substr(0, text.find_last_not_of('\n') + 1), expected);

    // Elements in another order, and one a newer game might add, read the same.
    const std::string shuffled = "<TqCloudSave><SomeDate>2024-07-01 13:05:09</SomeDate><Extra>1</Extra>"
                                 "<PlayerName>P</PlayerName><TotalSecondsPlayed>INF</TotalSecondsPlayed>"
                                 "<GUIDHistory><guid>0F8FAD5B-D9CB-469F-A165-70867728950E</guid></GUIDHistory>"
                                 "</TqCloudSave>";
    // Elements that are absent here, such as the device name, do not make the read fail, and the
    // unknown Extra element is skipped. INF is accepted as a float.
    const std::unique_ptr<TqCloudSave> read = TqCloudSave::Read(shuffled);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->History(), std::vector<std::string>{GUID_A});
    EXPECT_EQ(read->SomeDateString(), "2024-07-01 13:05:09");
    EXPECT_EQ(read->PlayerName, "P");
    EXPECT_TRUE(std::isinf(read->TotalSecondsPlayed));

    const std::unique_ptr<TqCloudSave> back = TqCloudSave::Read(text);
    ASSERT_NE(back, nullptr);
    // Writing the record that was just read must give the same text, which covers every member in
    // one comparison.
    EXPECT_EQ(back->ToXML(), text);
    // The game data is followed by dots even when it is short enough to appear whole.
    EXPECT_EQ(back->ToString(),
              "SomeDateString={2024-07-01 13:05:09}DeviceName={Pixel 7}PlayerName={Rider <1>}"
              "GameDataXML={\n<Profile exp=\"5\"/>...\n}TotalSecondsPlayed={0.5}GameProgress={12.25}");
}

TEST(TqCloudSaveTest, TheDebugGuiShowsEveryMemberThenTheHistoryInOrder)
{
    test::PlatformWorld platform;
    engine::ImmediateGui::ClearButtons();
    Sample().DrawDebugGUI();
    // The labels use the same name and value form as ToString, one per member, and then one per
    // GUID from the oldest at index 0 to the newest.
    EXPECT_EQ(engine::ImmediateGui::Labels(),
              (std::vector<std::string>{
                  "SomeDateString={2024-07-01 13:05:09}", "DeviceName={Pixel 7}", "PlayerName={Rider <1>}",
                  "GameDataXML={\n<Profile exp=\"5\"/>...\n}", "TotalSecondsPlayed={0.5}", "GameProgress={12.25}",
                  std::string("  GUIDHistory[0]={") + GUID_A + "}", std::string("  GUIDHistory[1]={") + GUID_B + "}"}));
    engine::ImmediateGui::ClearButtons();
}

TEST(TqCloudSaveTest, TheHistoryKeepsTheNewestThousandAndAnEmptyOneGetsAGuid)
{
    test::PlatformWorld platform;
    TqCloudSave record;
    EXPECT_EQ(record.PlayerName, "PLAYER");
    // Not a plain getter: on an empty history it makes a GUID and adds it. The history check below
    // would fail if a new one were made on each call.
    const std::string first = record.GetCurrentGUID();
    EXPECT_TRUE(engine::Guid::IsValid(first));
    EXPECT_EQ(record.History(), std::vector<std::string>{first}) << "the new GUID stays";
    // Starts at 1 because the history already holds the GUID made above; 999 more fill it to the
    // limit of 1000.
    for (int index = 1; index < TqCloudSave::MAX_GUID_HISTORY; ++index)
    {
        record.AddGUIDToHistory(engine::Guid::NewGuid());
    }
    ASSERT_EQ(record.GUIDHistory.size(), 1000u);
    EXPECT_TRUE(record.HistoryContainsGUID(first));
    // One more entry pushes out the one at the front, so the size stays at 1000. The current GUID
    // is the last entry.
    record.AddGUIDToHistory(GUID_A);
    EXPECT_EQ(record.GUIDHistory.size(), 1000u);
    EXPECT_FALSE(record.HistoryContainsGUID(first)) << "the oldest went";
    EXPECT_EQ(record.GetCurrentGUID(), GUID_A);
}

TEST(TqCloudSaveTest, ADateOfAnotherFormatKeepsTheReadingTimeAndBadTextReadsAsNothing)
{
    test::PlatformWorld platform;
    // One kind of fault each: day before month, a day that February does not have, hour 24, and a
    // missing time.
    for (const char* date : {"01/07/2024 13:05:09", "2024-02-30 10:00:00", "2024-07-01 24:00:00", "2024-07-01"})
    {
        const std::unique_ptr<TqCloudSave> read =
            TqCloudSave::Read(std::string("<TqCloudSave><SomeDate>") + date + "</SomeDate></TqCloudSave>");
        ASSERT_NE(read, nullptr) << date;
        // The record is still read, and its date becomes the device's time at that moment. The
        // five seconds allow for the time between the read and this comparison.
        EXPECT_LE(std::chrono::abs(read->SomeDate - TqTime::DeviceNow()), std::chrono::seconds(5)) << date;
    }
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, TqCloudSave::DATE_PARSE_ERROR), 4);

    // Nothing at all, plain text, a document cut off inside an element, another root element, and
    // a declaration without a root. All give null, so a caller has to check the result before
    // using it.
    for (const char* text : {"", "not xml", "<TqCloudSave><PlayerName>cut", "<Other/>", "<?xml version=\"1.0\"?>"})
    {
        EXPECT_EQ(TqCloudSave::Read(text), nullptr) << text;
    }
}
