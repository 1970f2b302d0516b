/*
 * Checks how a JSON pointer or a byte offset becomes a "line:column" place, both counted from 1,
 * and how an nlohmann error message is cut down to its reason. Places are compared as text through
 * ToString.
 */
#include "engine/reflection/JsonTextPlace.h"

#include <gtest/gtest.h>

#include <string>

using engine::JsonTextPlace;

namespace
{

struct PlaceCase
{
    const char* text;
    // In a JSON pointer ~1 stands for a slash and ~0 for a tilde inside a key, so /a~1b names the
    // key a/b.
    const char* pointer;
    const char* place;
};

// Strings holding brackets, commas, quotes and slashes must not be taken for structure;
// columns count characters, so a word in Cyrillic before the value counts one per letter.
constexpr PlaceCase VALUE_CASES[] = {
    {R"({"events": 5})", "/events", "1:12"},
    {R"({"a": "],}{[\"", "events": [1, {"k": "x"}, 3]})", "/events/1", "1:32"},
    {R"({"a": "],}{[\"", "events": [1, {"k": "x"}, 3]})", "/events/1/k", "1:38"},
    {"{\"note\": \"снег\",\n   \"events\": [\n  [1, 2],\n  {}\n]}", "/events/1", "4:3"},
    {"{\"снег\": 1, \"b\": 2}", "/b", "1:18"},
    {R"({"a/b": 1, "c~d": 2})", "/c~0d", "1:19"},
    {R"({"a/b": 1, "c~d": 2})", "/a~1b", "1:9"},
    // Nothing there: the deepest container on the way.
    {R"({"events": [1, 2]})", "/events/7", "1:12"},
    {R"({"steps": []})", "/missing/0", "1:1"},
    {"  \n  [true]", "", "2:3"},
};

} // namespace

TEST(JsonTextPlace, FindsWhereTheValueOfAPointerStarts)
{
    for (const PlaceCase& c : VALUE_CASES)
    {
        SCOPED_TRACE(std::string(c.text) + " " + c.pointer);
        EXPECT_EQ(JsonTextPlace::OfValue(c.text, c.pointer).ToString(), c.place);
    }
}

TEST(JsonTextPlace, ByteOffsetsPastTheEndStopAfterTheLastCharacter)
{
    EXPECT_EQ(JsonTextPlace::AtByte("", 0).ToString(), "1:1");
    // The second line holds two spaces and a bracket, so the place after its last character is
    // column 4.
    EXPECT_EQ(JsonTextPlace::AtByte("{\n  [", 99).ToString(), "2:4");
    // The accented letter takes bytes 1 and 2; byte 3 is the closing quote, the third character.
    EXPECT_EQ(JsonTextPlace::AtByte("\"é\"", 3).ToString(), "1:3");
}

TEST(JsonTextPlace, ReasonDropsTheIdAndPlaceAndQuotesBinaryBytes)
{
    // The raw byte 0x89 comes out as the four characters \x89, which keeps the reason printable.
    EXPECT_EQ(JsonTextPlace::Reason("[json.exception.parse_error.101] parse error at line 1, column 1: syntax error "
                                    "while parsing value - invalid literal; last read: '\x89'"),
              "syntax error while parsing value - invalid literal; last read: '\\x89'");
    EXPECT_EQ(JsonTextPlace::Reason("[json.exception.out_of_range.406] number overflow parsing '1e999'"),
              "number overflow parsing '1e999'");
}
