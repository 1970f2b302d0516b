/*
 * Pins down the text that numbers are written as and which texts are read back as numbers. Format
 * is held against exact strings for doubles and floats, while the parse functions return an
 * optional that is nullopt for text they refuse. The last test joins the two by parsing what
 * Format wrote.
 */
#include "engine/reflection/InvariantNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

using engine::InvariantNumber;

struct DoubleCase
{
    double value;
    const char* text;
};

TEST(InvariantNumber, FormatsDoublesInShortestRoundTripForm)
{
    // Size alone does not decide the notation: 1e15 has one significant digit and goes to exponent
    // form, while 1234567890123456, also sixteen places long, stays plain because its sixteen
    // digits fill them all.
    const DoubleCase CASES[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.5, "1.5"},
        {-0.1, "-0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {100.0, "100"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1234567890123456"},
        {123456789012345678.0, "1.2345678901234568E+17"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-300, "1.5E-300"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const DoubleCase& c : CASES)
    {
        // Comparing text makes the NaN and -0.0 rows count: as doubles, NaN equals nothing and
        // -0.0 equals 0.0.
        EXPECT_EQ(InvariantNumber::Format(c.value), c.text);
    }
}

TEST(InvariantNumber, FormatsFloatsWithTheirOwnShortestDigits)
{
    // Widened to double, 0.1f would print as 0.10000000149011612, so the shortest digits must be
    // found in float precision.
    EXPECT_EQ(InvariantNumber::Format(0.1f), "0.1");
    EXPECT_EQ(InvariantNumber::Format(1234567.0f), "1234567");
    EXPECT_EQ(InvariantNumber::Format(12345678.0f), "12345678");
    EXPECT_EQ(InvariantNumber::Format(1e7f), "1E+07");
    EXPECT_EQ(InvariantNumber::Format(3.4028235e38f), "3.4028235E+38");
}

TEST(InvariantNumber, ParsesIntegersWithSignAndWhiteSpaceOnly)
{
    // The magnitude is one more than the largest int64, so it cannot be read as a positive int64
    // and then negated.
    EXPECT_EQ(InvariantNumber::ParseInt(" -9223372036854775808 "), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(InvariantNumber::ParseInt("9223372036854775808"), std::nullopt);
    EXPECT_EQ(InvariantNumber::ParseInt("1.0"), std::nullopt);
    EXPECT_EQ(InvariantNumber::ParseInt("-"), std::nullopt);
    EXPECT_EQ(InvariantNumber::ParseInt("1 2"), std::nullopt);
    EXPECT_EQ(InvariantNumber::ParseUInt("-0"), 0u);
    EXPECT_EQ(InvariantNumber::ParseUInt("18446744073709551616"), std::nullopt);
}

TEST(InvariantNumber, ParsesFloatingTextAndSpecialWords)
{
    EXPECT_EQ(InvariantNumber::ParseDouble("+.5"), 0.5);
    EXPECT_EQ(InvariantNumber::ParseDouble("5."), 5.0);
    EXPECT_EQ(InvariantNumber::ParseDouble("1E-05"), 1e-5);
    EXPECT_EQ(InvariantNumber::ParseDouble("-Infinity"), -std::numeric_limits<double>::infinity());
    // NaN is unequal to itself, hence isnan; the 0.0 fallback makes a refused text fail.
    EXPECT_TRUE(std::isnan(InvariantNumber::ParseDouble("NaN").value_or(0.0)));
    EXPECT_EQ(InvariantNumber::ParseDouble("inf"), std::nullopt);
    EXPECT_EQ(InvariantNumber::ParseDouble(",5"), std::nullopt);
    EXPECT_EQ(InvariantNumber::ParseDouble("1e400"), std::nullopt);
}

TEST(InvariantNumber, ReadsBackEveryFormattedDouble)
{
    const double VALUES[] = {0.1, 2.0 / 3.0, 1e-7, 6.02214076e23, -123.456, 5e-324};
    for (double value : VALUES)
    {
        EXPECT_EQ(InvariantNumber::ParseDouble(InvariantNumber::Format(value)), value);
    }
}

} // namespace
