/*
 * Checks a JSON-like text format from three sides: values written and read back, loose text that
 * the reader still accepts, and malformed text that it turns down. Besides plain JSON the format
 * has parenthesised tokens, such as (v3,1,2,3) for a vector. The outcome of the last decode is
 * kept in static state, so the error getters have to be asked before the next decode.
 */
#include "framework_later/support/TqPlainJSON.h"

#include "framework_later/support/TqSecuredLong.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

using TqGameplay::Support::PlainJsonExtensions;
using TqGameplay::Support::TqEnumValue;
using TqGameplay::Support::TqHashtable;
using TqGameplay::Support::TqHashValue;
using TqGameplay::Support::TqJsonValue;
using TqGameplay::Support::TqPlainJSON;
using TqGameplay::Support::TqSecuredLong;

TqHashtable One(const char* aKey, TqHashValue aValue)
{
    TqHashtable table;
    table.Set(aKey, std::move(aValue));
    return table;
}

struct TokenCase
{
    TqHashValue written;
    std::string text;
    // What the text decodes to, which need not be the written type: int32 5 comes back as the
    // double 5.0, an enumeration as its 32-bit number and a character as a string.
    TqJsonValue read;
};

TEST(TqPlainJSON, CustomTokensAndNumbersWriteAndReadAsTheTableSays)
{
    const TokenCase cases[] = {
        {engine::Vector3(1.0f, 2.5f, -3.0f), "{\"pos\":(v3,1,2.5,-3)}", engine::Vector3(1.0f, 2.5f, -3.0f)},
        {engine::Vector2(0.1f, 4.0f), "{\"pos\":(v2,0.1,4)}", engine::Vector2(0.1f, 4.0f)},
        {engine::Quaternion(0.0f, 0.0f, 0.0f, 1.0f), "{\"pos\":(q,0,0,0,1)}", engine::Quaternion(0, 0, 0, 1)},
        {TqEnumValue{nullptr, 3}, "{\"pos\":(e,3)}", std::int32_t{3}},
        {std::int32_t{5}, "{\"pos\":5}", 5.0},
        {std::int64_t{-7}, "{\"pos\":-7}", -7.0},
        {0.1f, "{\"pos\":0.100000001490116}", 0.100000001490116},
        {char16_t{'x'}, "{\"pos\":\"x\"}", "x"},
        {std::string("a\n\xC3\xA9"), "{\"pos\":\"a\\n\\u00e9\"}", "a\n&#x00e9;"},
    };
    for (const TokenCase& token : cases)
    {
        EXPECT_EQ(PlainJsonExtensions::toJson(One("pos", token.written)), token.text);
        const auto table = PlainJsonExtensions::hashtableFromJson(token.text);
        ASSERT_TRUE(table.has_value()) << token.text;
        ASSERT_EQ(table->size(), 1u);
        EXPECT_EQ(table->front().second.data, token.read.data) << token.text;
    }
}

TEST(TqPlainJSON, SecuredLongTokenKeepsTheValueUnderANewKey)
{
    const TqSecuredLong value(42, 9);
    const std::string text = TqPlainJSON::jsonEncode(TqJsonValue(value));
    // The text holds the plain 42 and no trace of key 9, so the reader has to supply a key of its
    // own.
    EXPECT_EQ(text, "(sl,42)");
    const TqJsonValue read = TqPlainJSON::jsonDecode(text);
    ASSERT_NE(read.As<TqSecuredLong>(), nullptr);
    EXPECT_EQ(read.As<TqSecuredLong>()->Data(), 42);
}

TEST(TqPlainJSON, LenientReaderAcceptsLooseCommasAndSpacing)
{
    TqHashtable two;
    two.Set("a", true);
    two.Set("b", std::string("t"));
    EXPECT_EQ(PlainJsonExtensions::toJson(two), "{\"a\":true, \"b\":\"t\"}");
    EXPECT_EQ(PlainJsonExtensions::toJson({{"k", "v"}}), "{\"k\":\"v\"}");

    const auto spaced = PlainJsonExtensions::hashtableFromJson("{\"a\": (v3,1,2,3)}");
    ASSERT_TRUE(spaced.has_value());
    EXPECT_EQ(spaced->front().second.data, TqJsonValue(engine::Vector3(1, 2, 3)).data);
    // An unknown token gives an empty value under its key, and the table is still returned.
    EXPECT_TRUE(PlainJsonExtensions::hashtableFromJson("{\"a\":(zz,1)}")->front().second.IsNone());

    const TqJsonValue::List counted = {1.0, 2.0, 3.0};
    EXPECT_EQ(*PlainJsonExtensions::arrayListFromJson("[1 2 3]"), counted);
    EXPECT_EQ(PlainJsonExtensions::arrayListFromJson("[1,2,]")->size(), 2u);
    EXPECT_FALSE(PlainJsonExtensions::arrayListFromJson("{}").has_value());

    std::string out;
    EXPECT_TRUE(TqPlainJSON::serializeObjectOrArray(TqJsonValue(counted), out));
    // A bare number is refused, and out stays as the call before filled it.
    EXPECT_FALSE(TqPlainJSON::serializeObjectOrArray(TqJsonValue(1.0), out));
    EXPECT_EQ(out, "[1, 2, 3]");
}

struct Malformed
{
    const char* text;
    int errorIndex;
    const char* snippet;
};

TEST(TqPlainJSON, MalformedTextsGiveNothingAndTellWhereReadingStopped)
{
    test::LogCapture log;
    // The index tells where reading stopped, and the snippet begins five characters before it, or
    // at the start if there are fewer. For "[1, (v3,1,2" reading stops at 11, the end, so the
    // snippet starts at 6 and is "3,1,2".
    const Malformed cases[] = {
        {"]", 0, "]"},
        {"{\"a\":}", 5, "{\"a\":}"},
        {"[1, (v3,1,2", 11, "3,1,2"},
        {"[(v3,1,x,3)]", 11, ",x,3)]"},
        {"[(q,1,2)]", 8, ",1,2)]"},
        {"  -", 3, "  -"},
        {"\"open", 5, "\"open"},
    };
    for (const Malformed& bad : cases)
    {
        EXPECT_TRUE(TqPlainJSON::jsonDecode(bad.text).IsNone()) << bad.text;
        EXPECT_FALSE(TqPlainJSON::lastDecodeSuccessful()) << bad.text;
        EXPECT_EQ(TqPlainJSON::getLastErrorIndex(), bad.errorIndex) << bad.text;
        EXPECT_EQ(TqPlainJSON::getLastErrorSnippet(), bad.snippet) << bad.text;
    }
    EXPECT_FALSE(TqPlainJSON::jsonDecode("true").IsNone());
    EXPECT_TRUE(TqPlainJSON::lastDecodeSuccessful());
    EXPECT_EQ(TqPlainJSON::getLastErrorSnippet(), "");
}

} // namespace
