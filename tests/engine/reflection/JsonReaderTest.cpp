/*
 * Feeds the same text to the engine's two parse functions and to nlohmann's parser, then demands
 * equal documents or an exception from both sides. One helper does the comparing; the tests supply
 * it with hand-picked texts, deep nesting, and the JSON files found under the asset directory.
 */
#include "engine/reflection/JsonReader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace
{

// The quick reader must give exactly nlohmann's document, kinds and key order included,
// and refuse exactly what nlohmann refuses.
void ExpectSameAsNlohmann(const std::string& aText)
{
    SCOPED_TRACE(aText);
    std::optional<nlohmann::ordered_json> expected;
    // Only nlohmann's own parse stands inside the try. If the engine's reader throws on text
    // nlohmann accepts, the exception leaves the helper and fails the test instead of passing for
    // an agreed refusal.
    try
    {
        expected = nlohmann::ordered_json::parse(aText);
    }
    catch (const nlohmann::json::exception&)
    {
        EXPECT_THROW(engine::ParseOrderedJson(aText), nlohmann::json::exception);
        EXPECT_THROW(engine::ParseJson(aText), nlohmann::json::exception);
        return;
    }
    const nlohmann::ordered_json ordered = engine::ParseOrderedJson(aText);
    EXPECT_EQ(ordered, *expected);
    // nlohmann's == takes 1 and 1.0 as equal; the dumps differ, so they catch a number read as the
    // wrong kind.
    EXPECT_EQ(ordered.dump(), expected->dump());
    const nlohmann::json sorted = engine::ParseJson(aText);
    EXPECT_EQ(sorted, nlohmann::json::parse(aText));
    EXPECT_EQ(sorted.dump(), nlohmann::json::parse(aText).dump());
}

TEST(JsonReaderTest, ReadsWhatNlohmannReadsAndRefusesWhatItRefuses)
{
    // Among the malformed UTF-8 rows, c3 lacks its second byte, c0 af is an overlong form, ed a0
    // 80 encodes a surrogate, and f4 90 80 80 lies above U+10FFFF.
    const char* const texts[] = {
        // Documents as the assets write them, and every kind of value.
        R"({"b": 1, "a": [true, false, null, -2, 3.5, "x"], "c": {"z": {}, "y": []}})",
        " \t\r\n[ 1 , 2 ]\n",
        R"("top-level text")",
        "0",
        "-0",
        "18446744073709551615",
        "-9223372036854775808",
        "1e3",
        "1E-2",
        "-1.25e+2",
        "0.1",
        // Out of range or past the quick reader: nlohmann decides.
        "18446744073709551616",
        "-9223372036854775809",
        "1e400",
        "1e-400",
        // Repeated keys: first place, last value.
        R"({"a": 1, "b": 2, "a": {"c": 3}})",
        // Escapes and UTF-8.
        R"("q\" b\\ s\/ \b\f\n\r\t")",
        R"("\u0041\u00e9\u20ac\u0000")",
        R"("\ud83d\ude00")",
        "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\"",
        "\xef\xbb\xbf{\"bom\": 1}",
        // Malformed texts.
        "",
        "   ",
        "{",
        "[1,]",
        "{\"a\":1,}",
        "{\"a\" 1}",
        "{a: 1}",
        "[1 2]",
        "01",
        "-",
        "1.",
        ".5",
        "1e",
        "+1",
        "tru",
        "nul",
        "[1] x",
        "\"open",
        "\"bad \\x escape\"",
        "\"\\u12\"",
        "\"\\u12G4\"",
        "\"tab\there\"",
        "\"\xc3\"",
        "\"\xc0\xaf\"",
        "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"",
        "\"\xff\"",
        "{\"a\": [1, {\"b\": }]}",
    };
    for (const char* text : texts)
    {
        ExpectSameAsNlohmann(text);
    }
    // A thousand levels that close properly, then the same with one bracket short.
    ExpectSameAsNlohmann(std::string(1000, '[') + std::string(1000, ']'));
    ExpectSameAsNlohmann(std::string(1000, '[') + std::string(999, ']'));
}

TEST(JsonReaderTest, ReadsEveryAssetDocumentAsNlohmannDoes)
{
    const std::filesystem::path root = SNOWBOARD_TEST_ASSETS;
    int documents = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    {
        if (entry.path().extension() != ".json")
        {
            continue;
        }
        // Binary mode keeps line endings as they are on disk.
        std::ifstream stream(entry.path(), std::ios::binary);
        std::stringstream text;
        text << stream.rdbuf();
        SCOPED_TRACE(entry.path().string());
        ExpectSameAsNlohmann(text.str());
        ++documents;
    }
    // Without a minimum, a wrong or empty asset directory would pass with nothing compared.
    EXPECT_GT(documents, 100);
}

} // namespace
