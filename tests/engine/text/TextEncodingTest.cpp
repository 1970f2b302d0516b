/*
 * Checks conversion between UTF-8 and UTF-16, and the operations that measure and cut UTF-8 text
 * in UTF-16 units. An emoji serves as the sample for characters that need two units, since bytes,
 * units and code points all give different counts for it. Malformed input is expected to yield
 * replacement characters instead of an error, while a start past the end is logged.
 */
#include "engine/text/TextEncoding.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{

constexpr const char* EMOJI = "\xF0\x9F\x98\x80"; // U+1F600, a surrogate pair in UTF-16

// Joining at run time keeps the emoji's last escape apart from what follows: in a single literal,
// "\x80b" would be read as one longer hexadecimal escape.
std::string WithEmoji(const char* aBefore, const char* aAfter)
{
    return std::string(aBefore) + EMOJI + aAfter;
}

} // namespace

TEST(TextEncoding, Utf16LengthCountsSurrogatePairsAsTwo)
{
    // Lengths are neither bytes nor characters: "a", emoji, "b" is six bytes and three characters
    // but 1 + 2 + 1 = 4 units.
    const struct
    {
        std::string text;
        std::size_t length;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"h\u00E9llo", 5},
        {"\u65E5\u672C\u8A9E", 3},
        {WithEmoji("a", "b"), 4},
        {WithEmoji("", "") + EMOJI, 4},
        {"\xFF\xFE", 2}, // each invalid byte reads as one U+FFFD
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::TextEncoding::Utf16Length(c.text), c.length);
    }
}

TEST(TextEncoding, Utf16SubstringCutsByUnitsAndDropsHalfPairs)
{
    const std::string text = WithEmoji("a", "b"); // units: a, high, low, b
    const struct
    {
        // Both numbers count UTF-16 units. The range 0,2 covers "a" and the high half, and 2,2
        // covers the low half and "b"; the half is dropped in both, so the result can be shorter
        // than asked. A start equal to the length, 4 here, gives an empty text.
        std::size_t start;
        std::size_t length;
        std::string expected;
    } cases[] = {
        {0, 2, "a"},                                 // ends inside the pair
        {2, 2, "b"},                                 // starts inside the pair
        {1, 2, EMOJI}, {0, 4, text}, {0, 100, text}, // clamped
        {4, 1, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.start) + "," + std::to_string(c.length));
        EXPECT_EQ(engine::TextEncoding::Utf16Substring(text, c.start, c.length), c.expected);
    }
    // Each accented letter is one unit but two bytes, so these three units are four bytes.
    EXPECT_EQ(engine::TextEncoding::Utf16Substring("h\u00E9llo w\u00F6rld", 1, 3), "\u00E9ll");
    EXPECT_EQ(engine::TextEncoding::Utf16Substring("\u65E5\u672C\u8A9E\u3067\u3059", 0, 12),
              "\u65E5\u672C\u8A9E\u3067\u3059");
}

TEST(TextEncoding, Utf16SubstringStartPastEndLogsAndGivesEmpty)
{
    test::LogCapture log;
    EXPECT_EQ(engine::TextEncoding::Utf16Substring("abc", 4, 1), "");
    EXPECT_TRUE(log.Contains("TextEncoding: substring start 4 is past the text length 3")) << log.Dump();
}

TEST(TextEncoding, ConvertsBetweenUtf8AndUtf16)
{
    const std::string utf8 = WithEmoji("a\u00E9\u65E5", "");
    const std::u16string utf16 = u"a\u00E9\u65E5\xD83D\xDE00";
    EXPECT_EQ(engine::TextEncoding::Utf8ToUtf16(utf8), utf16);
    EXPECT_EQ(engine::TextEncoding::Utf16ToUtf8(utf16), utf8);
}

TEST(TextEncoding, MalformedInputBecomesReplacementCharacters)
{
    // The literal is split so that "b" is not taken as another digit of the escape. The unpaired
    // high half is replaced and the letter after it survives.
    EXPECT_EQ(engine::TextEncoding::Utf16ToUtf8(u"a\xD83D"
                                                u"b"),
              "a\uFFFDb");
    EXPECT_EQ(engine::TextEncoding::Utf16ToUtf8(u"\xDE00"), "\uFFFD");
    EXPECT_EQ(engine::TextEncoding::Utf8ToUtf16("\xC0\xAF"), u"\xFFFD\xFFFD"); // overlong "/"
    // E6 97 begins a three-byte sequence that "a" interrupts. Each of the two bytes gets its own
    // U+FFFD, not one for the pair, and "a" is still read as a letter.
    EXPECT_EQ(engine::TextEncoding::Utf8ToUtf16("\xE6\x97"
                                                "a"),
              u"\xFFFD\xFFFD"
              u"a");                                                                               // cut short
    EXPECT_EQ(engine::TextEncoding::Utf8ToUtf16("\xED\xA0\x80"), u"\xFFFD\xFFFD\xFFFD");           // encoded surrogate
    EXPECT_EQ(engine::TextEncoding::Utf8ToUtf16("\xF4\x90\x80\x80"), u"\xFFFD\xFFFD\xFFFD\xFFFD"); // past U+10FFFF
}

TEST(TextEncoding, AsciiReplacesEachNonAsciiCodePoint)
{
    // One question mark per code point: the emoji gives a single one despite its two units and
    // four bytes.
    EXPECT_EQ(engine::TextEncoding::ToAscii("Caf\u00E9 \u65E5\u672C " + std::string(EMOJI)), "Caf? ?? ?");
    EXPECT_EQ(engine::TextEncoding::ToAscii("plain ~\x7F"), "plain ~\x7F");
}

TEST(TextEncoding, ContainsOnlyAsciiAllowsUpToU0080)
{
    EXPECT_TRUE(engine::TextEncoding::ContainsOnlyAscii("PLAYER_1"));
    // U+0080 is accepted and takes two bytes in UTF-8, so a test for bytes above 0x7F would give a
    // different answer.
    EXPECT_TRUE(engine::TextEncoding::ContainsOnlyAscii("\u0080"));
    EXPECT_FALSE(engine::TextEncoding::ContainsOnlyAscii("JOS\u00C9"));
    EXPECT_FALSE(engine::TextEncoding::ContainsOnlyAscii(EMOJI));
}
