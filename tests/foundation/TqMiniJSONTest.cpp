#include "foundation/TqMiniJSON.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{

using Tq_GameplayFramework::Support::TqJsonValue;
using Tq_GameplayFramework::Support::TqMiniJSON;
using Tq_GameplayFramework::Support::TqSecuredLong;

TEST(TqMiniJSONTest, WritesTablesArraysAndTheTaggedForms)
{
    TqJsonValue::Table table = {
        {"name", "A\"b\\c\n\xC3\xA9"},
        {"on", true},
        {"n", 2.5},
        {"none", TqJsonValue()},
        {"list", TqJsonValue::List{1.0, "x"}},
        {"v2", engine::Vector2(1.0f, -0.5f)},
        {"v3", engine::Vector3(1.0f, 2.0f, 3.0f)},
        {"q", engine::Quaternion(0.0f, 0.0f, 0.0f, 1.0f)},
        {"mode", std::int32_t{3}},
        {"sl", TqSecuredLong(1234567890123)},
        {"empty", TqJsonValue::Table{}},
    };
    EXPECT_EQ(TqMiniJSON::jsonEncode(table),
              "{\"name\":\"A\\\"b\\\\c\\n\\u00e9\", \"on\":true, \"n\":2.5, \"none\":null, \"list\":[1, \"x\"], "
              "\"v2\":(v2,1,-0.5), \"v3\":(v3,1,2,3), \"q\":(q,0,0,0,1), \"mode\":(e,3), "
              "\"sl\":(sl,1234567890123), \"empty\":{}}");
}

TEST(TqMiniJSONTest, ReadsBackWhatItWrites)
{
    const TqJsonValue read = TqMiniJSON::jsonDecode(
        "  {\"v\":(V3,1,2,3), \"e\":(e,4), \"s\":(sl,-77), \"a\":[1, 2], \"o\":{}, \"t\":\"\\u00e9\\/\", \"b\":true}");
    ASSERT_TRUE(TqMiniJSON::lastDecodeSuccessful());
    EXPECT_EQ(*read.Member("v")->As<engine::Vector3>(), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(*read.Member("e")->As<std::int32_t>(), 4);
    EXPECT_EQ(read.Member("s")->As<TqSecuredLong>()->Data(), -77);
    ASSERT_EQ(read.Member("a")->As<TqJsonValue::List>()->size(), 2u);
    EXPECT_EQ(*read.Member("a")->As<TqJsonValue::List>()->at(1).As<double>(), 2.0);
    EXPECT_TRUE(read.Member("o")->As<TqJsonValue::Table>()->empty());
    EXPECT_EQ(*read.Member("t")->As<std::string>(), "&#x00e9;/");
    EXPECT_EQ(*read.Member("b")->As<bool>(), true);
    EXPECT_EQ(TqMiniJSON::getLastErrorIndex(), -1);
    EXPECT_EQ(TqMiniJSON::getLastErrorSnippet(), "");
}

TEST(TqMiniJSONTest, TextAfterTheFirstValueIsIgnored)
{
    EXPECT_EQ(*TqMiniJSON::jsonDecode("  true tail").As<bool>(), true);
    EXPECT_TRUE(TqMiniJSON::lastDecodeSuccessful());
    EXPECT_TRUE(TqMiniJSON::jsonDecode("(zz,1)").IsNone());
    EXPECT_TRUE(TqMiniJSON::lastDecodeSuccessful());
}

TEST(TqMiniJSONTest, MalformedTextGivesNothingWithTheErrorPlace)
{
    struct Case
    {
        const char* text;
        int index;
        const char* snippet;
    };
    const Case cases[] = {
        {"}", 0, "}"},
        {"{\"a\" 1}", 6, "\"a\" 1}"},
        {"{\"key\":[1, 2, ", 13, "1, 2, "},
        {"[\"open", 6, "\"open"},
        {"(v3,1,2", 7, "3,1,2"},
        {"(v2,a,b)", 8, ",a,b)"},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.text);
        test::LogCapture log;
        EXPECT_TRUE(TqMiniJSON::jsonDecode(entry.text).IsNone());
        EXPECT_FALSE(TqMiniJSON::lastDecodeSuccessful());
        EXPECT_EQ(TqMiniJSON::getLastErrorIndex(), entry.index);
        EXPECT_EQ(TqMiniJSON::getLastErrorSnippet(), entry.snippet);
        EXPECT_EQ(log.Count(engine::LogType::Warning, "TqMiniJSON: unreadable text"), 1);
    }
}

TEST(TqMiniJSONTest, UnknownCharactersLogNoToken)
{
    test::LogCapture log;
    EXPECT_FALSE(TqMiniJSON::hashtableFromJson("{x:1}").has_value());
    EXPECT_TRUE(log.Contains("noTokenx"));
    EXPECT_TRUE(TqMiniJSON::arrayListFromJson("[1]").has_value());
    EXPECT_FALSE(TqMiniJSON::arrayListFromJson("{}").has_value());
}

TEST(TqMiniJSONTest, PadLeft)
{
    EXPECT_EQ(TqMiniJSON::PadLeft("7", 3, '0'), "007");
    EXPECT_EQ(TqMiniJSON::PadLeft("1234", 3, '0'), "1234");
}

} // namespace
