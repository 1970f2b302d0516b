/*
 * Checks trimming, splitting, prefix tests, replacement, number parsing and rounding. Parsers
 * return an empty optional for input they refuse, so each one has accepted cases, including the
 * limits of its type, and refused cases just beyond them. Parsing follows one fixed form
 * regardless of language, with a point as the decimal sign. Only replacing an empty text is
 * checked for a log message.
 */
#include "engine/text/TextUtil.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Pieces = std::vector<std::string>;

TEST(TextUtil, TrimRemovesUnicodeWhiteSpace)
{
    EXPECT_EQ(engine::TextUtil::Trim("  a  b \t\r\n"), "a  b");
    // These spaces take two or three bytes each in UTF-8, so trimming has to work on whole
    // characters.
    EXPECT_EQ(engine::TextUtil::Trim("\u00A0\u3000x\u2009"), "x");
    EXPECT_EQ(engine::TextUtil::Trim(" \u00A0 "), "");
    EXPECT_EQ(engine::TextUtil::Trim(""), "");
    EXPECT_EQ(engine::TextUtil::TrimStart("  a "), "a ");
    EXPECT_EQ(engine::TextUtil::TrimEnd("  a "), "  a");
    EXPECT_EQ(engine::TextUtil::Trim("\u00E9 "), "\u00E9"); // a non-space sharing a lead byte's range
}

TEST(TextUtil, SplitKeepsEmptyPiecesUnlessAsked)
{
    // Four separators give five pieces, including the empty one after the last comma.
    EXPECT_EQ(engine::TextUtil::Split("a,b,,c,", ","), (Pieces{"a", "b", "", "c", ""}));
    EXPECT_EQ(engine::TextUtil::Split("a,b,,c,", ",", engine::SplitOptions::RemoveEmptyEntries),
              (Pieces{"a", "b", "c"}));
    EXPECT_EQ(engine::TextUtil::Split("1::2::3", "::"), (Pieces{"1", "2", "3"}));
    // An empty text still gives one empty piece, and an empty separator gives the text whole, so
    // in neither case is the list empty.
    EXPECT_EQ(engine::TextUtil::Split("", ","), (Pieces{""}));
    EXPECT_EQ(engine::TextUtil::Split("abc", ""), (Pieces{"abc"}));
}

TEST(TextUtil, StartsAndEndsWithAreOrdinal)
{
    EXPECT_TRUE(engine::TextUtil::StartsWith("samsung gt-i9300", "samsung"));
    EXPECT_FALSE(engine::TextUtil::StartsWith("Samsung", "samsung"));
    EXPECT_TRUE(engine::TextUtil::EndsWith("Rider(Clone)", "(Clone)"));
    // An empty suffix matches any text.
    EXPECT_TRUE(engine::TextUtil::EndsWith("x", ""));
}

TEST(TextUtil, ReplaceAllReplacesLeftToRightWithoutRescanning)
{
    EXPECT_EQ(engine::TextUtil::ReplaceAll("BACK  FLIP  360", "  ", " "), "BACK FLIP 360");
    // The match at 0 uses up two letters, and the one left is too short to match, hence "ba". In
    // the next case the inserted "bb" is not searched again; otherwise the replacement would never
    // end.
    EXPECT_EQ(engine::TextUtil::ReplaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(engine::TextUtil::ReplaceAll("abc", "b", "bb"), "abbc");
    EXPECT_EQ(engine::TextUtil::ReplaceAll("abc", "x", "y"), "abc");
}

TEST(TextUtil, ReplaceAllOfEmptyTextLogsAndKeepsText)
{
    test::LogCapture log;
    // An empty text would match at every position, so the call changes nothing and only logs.
    EXPECT_EQ(engine::TextUtil::ReplaceAll("abc", "", "x"), "abc");
    EXPECT_TRUE(log.Contains("TextUtil: cannot replace an empty text")) << log.Dump();
}

TEST(TextUtil, ParsesInt32WithSignAndSurroundingSpace)
{
    // Leading zeros do not mean octal: "007" is 7. The negative limit lies one further from zero
    // than the positive one, so a parser that builds the magnitude in 32 signed bits and negates
    // it last would fail on the final row.
    const struct
    {
        const char* text;
        std::int32_t value;
    } cases[] = {{"0", 0},
                 {"42", 42},
                 {" -17 ", -17},
                 {"+5", 5},
                 {"\t007\n", 7},
                 {"-0", 0},
                 {"2147483647", std::numeric_limits<std::int32_t>::max()},
                 {"-2147483648", std::numeric_limits<std::int32_t>::min()}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::TextUtil::TryParseInt(c.text), c.value);
    }
}

TEST(TextUtil, RejectsMalformedOrOverflowingIntegers)
{
    // Spaces are allowed around a number but not inside it, and a sign needs digits after it.
    // 2147483648 and -2147483649 are each one past a limit. U+0661 is a digit in Unicode, but only
    // 0 to 9 count.
    for (const char* text : {"", " ", "12a", "a12", "1 2", "1.0", "--1", "+", "-", "0x10", "2147483648", "-2147483649",
                             "99999999999", "\u0661"})
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(engine::TextUtil::TryParseInt(text), std::nullopt);
    }
}

TEST(TextUtil, ParsesInt64ToItsLimits)
{
    EXPECT_EQ(engine::TextUtil::TryParseLong("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(engine::TextUtil::TryParseLong("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(engine::TextUtil::TryParseLong(" 2147483648 "), std::int64_t{2147483648});
    EXPECT_EQ(engine::TextUtil::TryParseLong("9223372036854775808"), std::nullopt);
    EXPECT_EQ(engine::TextUtil::TryParseLong("-9223372036854775809"), std::nullopt);
    // This is 2 to the power of 64, which would wrap to 0 in an unsigned 64-bit sum; overflow has
    // to be noticed while the digits are added.
    EXPECT_EQ(engine::TextUtil::TryParseLong("18446744073709551616"), std::nullopt);
    EXPECT_EQ(engine::TextUtil::TryParseLong("12a"), std::nullopt);
}

TEST(TextUtil, ParsesFloatsInInvariantForm)
{
    // Digits may be missing on one side of the point but not on both. A value too small for a
    // float, such as 1e-50, is accepted as 0, whereas one that is too large is refused in the next
    // float test.
    const struct
    {
        const char* text;
        float value;
    } cases[] = {
        {"1.5", 1.5f},   {" -0.25 ", -0.25f}, {"1e5", 1e5f},    {"1E+05", 1e5f},
        {".5", 0.5f},    {"5.", 5.0f},        {"+2", 2.0f},     {"3.4028235e38", std::numeric_limits<float>::max()},
        {"1e-50", 0.0f}, {"0.1", 0.1f},       {"007.50", 7.5f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::TextUtil::TryParseFloat(c.text), c.value);
    }
    // NaN is unequal to itself, so EXPECT_EQ could not confirm it.
    EXPECT_TRUE(std::isnan(engine::TextUtil::TryParseFloat("NaN").value()));
    // Only the spelled-out names are shown to be accepted; the short "inf" and the lower-case
    // "nan" are refused below.
    EXPECT_EQ(engine::TextUtil::TryParseFloat("Infinity"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(engine::TextUtil::TryParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(engine::TextUtil::TryParseDouble("0.1"), 0.1);
    EXPECT_EQ(engine::TextUtil::TryParseDouble("1e308"), 1e308);
}

TEST(TextUtil, RejectsMalformedOrOverflowingFloats)
{
    // 3.5e38 and -1e39 fit in a double but not in a float, whose largest value is about 3.4e38, so
    // the range must be judged as a float. A comma is refused as the decimal sign.
    for (const char* text : {"", " ", "abc", "12a", "1.2.3", "1e", "e5", ".", "-", "1,5", "inf", "nan", "0x1p3", "1 e5",
                             "3.5e38", "1e400", "-1e39"})
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(engine::TextUtil::TryParseFloat(text), std::nullopt);
    }
    EXPECT_EQ(engine::TextUtil::TryParseDouble("1e309"), std::nullopt);
}

TEST(TextUtil, RoundHalfEvenSendsHalvesToTheEvenNeighbour)
{
    // A tie goes to the even side: 1.5 and 2.5 both give 2. 0.49999999999999994 is the double just
    // below 0.5; adding 0.5 and taking the floor would give 1, because the sum itself rounds up to
    // 1.
    const struct
    {
        double value;
        double rounded;
    } cases[] = {
        {0.5, 0.0},   {1.5, 2.0},     {2.5, 2.0},    {3.5, 4.0},       {-0.5, -0.0},
        {-1.5, -2.0}, {-2.5, -2.0},   {2.4999, 2.0}, {2.5000001, 3.0}, {0.49999999999999994, 0.0},
        {-7.0, -7.0}, {1e300, 1e300},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        const double rounded = engine::TextUtil::RoundHalfEven(c.value);
        EXPECT_EQ(rounded, c.rounded);
        // -0.0 equals 0.0 in a comparison, so the sign bit is checked apart: -0.5 must give
        // negative zero.
        EXPECT_EQ(std::signbit(rounded), std::signbit(c.rounded));
    }
    EXPECT_TRUE(std::isnan(engine::TextUtil::RoundHalfEven(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(engine::TextUtil::RoundHalfEven(-std::numeric_limits<double>::infinity()),
              -std::numeric_limits<double>::infinity());
}
