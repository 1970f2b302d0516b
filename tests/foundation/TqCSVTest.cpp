#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "foundation/TqCSVDictionary.h"
#include "foundation/TqCSVParser.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{

using TqPlugin::TqUtilities::TqCSVDictionary;
using TqPlugin::TqUtilities::TqCSVParser;

using Lines = std::vector<std::string>;

TEST(TqCSVParserTest, SplitsLinesOutsideQuotesAndDropsAOneCharacterTail)
{
    EXPECT_EQ(TqCSVParser::GetCVSLines("a,b\r\n\"x\ny\",z\nlast"), (Lines{"a,b\r", "\"x\ny\",z", "last"}));
    EXPECT_EQ(TqCSVParser::GetCVSLines("a\nb"), (Lines{"a"}));
    EXPECT_EQ(TqCSVParser::GetCVSLines("a\nbc"), (Lines{"a", "bc"}));
}

TEST(TqCSVParserTest, ColumnsOfTheDataLines)
{
    TqCSVParser::SetBuffer("Products\r\nid,price\r\nboard_1,10\r\nboard_2,20\r\n\"a,b\",30\r\n");
    EXPECT_EQ(TqCSVParser::GetCSVColumn(0), (Lines{"board_1", "board_2", "\"a"}));
    EXPECT_EQ(TqCSVParser::GetCSVColumn(1), (Lines{"10", "20", "b\""}));
    EXPECT_EQ(TqCSVParser::GetCSVColumn(5), (Lines{"", "", ""}));
}

TEST(TqCSVParserTest, ColumnBeforeALoadLogsAndGivesNothing)
{
    TqCSVParser::SetBuffer("");
    test::LogCapture log;
    EXPECT_FALSE(TqCSVParser::GetCSVColumn(0).has_value());
    EXPECT_TRUE(log.Contains("IsCSVLoaded not loaded"));
}

TEST(TqCSVParserTest, LoadsAFileOfTheStreamingAssetsFolder)
{
    test::TestWorld world;
    test::TempDir folder;
    std::filesystem::create_directories(folder.Path() / "StreamingAssets");
    std::ofstream(folder.Path() / "StreamingAssets" / "ids.csv") << "t\nid\nA\nB\n";
    const std::filesystem::path previous = engine::Resources::AssetsRoot();
    engine::Resources::SetAssetsRoot(folder.Path());
    TqCSVParser::SetBuffer("");
    engine::Transform& runner = engine::SceneObject::Create("loader")->GetTransform();
    runner.StartCoroutine(TqCSVParser::ParseCSVFile("missing.csv"));
    EXPECT_FALSE(TqCSVParser::IsCSVLoaded());
    runner.StartCoroutine(TqCSVParser::ParseCSVFile("ids.csv"));
    EXPECT_EQ(TqCSVParser::GetCSVColumn(0), (Lines{"A", "B"}));
    engine::Resources::SetAssetsRoot(previous);
}

TEST(TqCSVDictionaryTest, PairsWordsAcrossLinesAndKeepsQuotedCommas)
{
    const TqCSVDictionary dictionary("\"title\",\"Big, bold\"\nspeed,12\r\nspeed,14\n\"\",orphan,tail");
    EXPECT_EQ(dictionary.Get("title"), "Big, bold");
    EXPECT_EQ(dictionary.Get("speed"), "14");
    EXPECT_EQ(dictionary.Get("orphan"), "tail");
    test::LogCapture log;
    EXPECT_EQ(dictionary.Get("nope"), "");
    EXPECT_TRUE(log.Contains("Missing key from TqCSVDictionary:nope"));
}

TEST(TqCSVDictionaryTest, AQuoteRightAfterABareWordIsSkipped)
{
    const TqCSVDictionary dictionary("key\"value\"");
    EXPECT_EQ(dictionary.Get("key"), "value");
}

} // namespace
