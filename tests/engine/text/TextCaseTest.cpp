/*
 * Checks culture-independent case mapping on UTF-8 text and the case-insensitive comparison.
 * Tables hold letters that map in both directions and text that neither direction may touch;
 * mappings that do not return to their start have a test of their own. The comparison cases fix
 * the sign of the order as well as equality.
 */
#include "engine/text/TextCase.h"

#include <gtest/gtest.h>

namespace
{

// Each row is tested from lower to upper and back, so a letter belongs here only if both
// directions agree. Final sigma, for example, would fail, because its upper case maps back to the
// ordinary sigma.
struct CaseRow
{
    const char* lower;
    const char* upper;
};

// Pairs that map both ways.
constexpr CaseRow CASE_PAIRS[] = {
    {"abc xyz 123", "ABC XYZ 123"},
    {"\u00E0\u00E9\u00EE\u00F5\u00FC\u00E7\u00F1\u00F8\u00FE",
     "\u00C0\u00C9\u00CE\u00D5\u00DC\u00C7\u00D1\u00D8\u00DE"},
    {"\u00FF", "\u0178"},
    {"\u0105\u010D\u0119\u0142\u0144\u0153\u0161\u017C\u017E\u0151",
     "\u0104\u010C\u0118\u0141\u0143\u0152\u0160\u017B\u017D\u0150"},
    {"\u043F\u0440\u0438\u0432\u0435\u0442 \u0451\u0436 \u044F",
     "\u041F\u0420\u0418\u0412\u0415\u0422 \u0401\u0416 \u042F"},
    {"\u03B1\u03B2\u03B3 \u03C3 \u03AC\u03AD\u03CC\u03CE", "\u0391\u0392\u0393 \u03A3 \u0386\u0388\u038C\u038F"},
    {"\uFF46\uFF55\uFF4C\uFF4C", "\uFF26\uFF35\uFF2C\uFF2C"},
};

// Left as they are by both mappings.
constexpr const char* CASELESS[] = {
    "\u65E5\u672C\u8A9E \uD55C\uAD6D\uC5B4 \u3072\u3089\u304C\u306A", // CJK, Hangul, kana
    "\xF0\x9F\x98\x80 ! 0",                                           // emoji, punctuation, digits
    "\u0131\u0130",                                                   // Turkish i's keep their case
    "\u0138\u0149",                                                   // no case pair
};

} // namespace

TEST(TextCase, MapsCasePairsBothWays)
{
    for (const CaseRow& row : CASE_PAIRS)
    {
        SCOPED_TRACE(row.lower);
        EXPECT_EQ(engine::TextCase::ToUpperInvariant(row.lower), row.upper);
        EXPECT_EQ(engine::TextCase::ToLowerInvariant(row.upper), row.lower);
    }
}

TEST(TextCase, LeavesCaselessTextUnchanged)
{
    for (const char* text : CASELESS)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(engine::TextCase::ToUpperInvariant(text), text);
        EXPECT_EQ(engine::TextCase::ToLowerInvariant(text), text);
    }
}

TEST(TextCase, OneWayMappings)
{
    // Sharp s stays as it is instead of expanding to "SS".
    EXPECT_EQ(engine::TextCase::ToUpperInvariant("stra\u00DFe"), "STRA\u00DFE");
    EXPECT_EQ(engine::TextCase::ToUpperInvariant("\u03C2"), "\u03A3"); // final sigma
    EXPECT_EQ(engine::TextCase::ToUpperInvariant("\u00B5"), "\u039C"); // micro sign
    EXPECT_EQ(engine::TextCase::ToUpperInvariant("\u017F"), "S");      // long s
    // The upper case of the micro sign comes back as the Greek letter U+03BC, not as U+00B5, so
    // upper then lower can change a text.
    EXPECT_EQ(engine::TextCase::ToLowerInvariant("\u039C"), "\u03BC");
}

TEST(TextCase, InvalidBytesBecomeReplacementCharacter)
{
    // The byte 0xFF cannot occur in UTF-8. It is replaced rather than copied, and the valid letter
    // before it is still mapped.
    EXPECT_EQ(engine::TextCase::ToUpperInvariant("a\xFF"), "A\uFFFD");
}

TEST(TextCase, ComparesIgnoringCase)
{
    // Results are exactly -1, 0 or 1, and a text that is a prefix of the other sorts first. In the
    // last ordering case U+FF41 folds to the unit 0xFF21, while the emoji starts with the unit
    // 0xD83D, so the result is 1; comparing UTF-8 bytes or code points would give the opposite.
    EXPECT_EQ(engine::TextCase::CompareIgnoreCase("Hello", "hELLO"), 0);
    EXPECT_EQ(engine::TextCase::CompareIgnoreCase("abc", "ABD"), -1);
    EXPECT_EQ(engine::TextCase::CompareIgnoreCase("abd", "ABC"), 1);
    EXPECT_EQ(engine::TextCase::CompareIgnoreCase("ab", "ABC"), -1);
    // Ordered by UTF-16 units: U+FF21 sorts after a surrogate pair.
    EXPECT_EQ(engine::TextCase::CompareIgnoreCase("\uFF41", "\xF0\x9F\x98\x80"), 1);
    EXPECT_TRUE(engine::TextCase::EqualsIgnoreCase("\u041F\u0420\u0418\u0412\u0415\u0422",
                                                   "\u043F\u0440\u0438\u0432\u0435\u0442"));
    EXPECT_FALSE(engine::TextCase::EqualsIgnoreCase("galaxy s5", "GALAXY S6"));
}
