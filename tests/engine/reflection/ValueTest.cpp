/*
 * Holds Value to its conversion rules: each scalar conversion returns an optional, and nullopt
 * means the content has no such reading. Access by the wrong kind behaves differently, giving an
 * empty record, an empty list or a null id instead of an optional.
 */
#include "engine/reflection/Value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace
{

using engine::Value;

struct IntCase
{
    Value input;
    std::optional<std::int64_t> expected;
};

TEST(Value, ConvertsToIntAsTheGeneralConversionDoes)
{
    // Doubles round to the nearest integer with halves going to the even one, so 2.5 gives 2 and
    // 3.5 gives 4. Text gets no rounding: "12.5" is refused. So is 1e19, which lies above the
    // int64 limit of about 9.22e18.
    const IntCase CASES[] = {
        {Value("12"), 12},
        {Value(" -7 "), -7},
        {Value("+3"), 3},
        {Value(3.5), 4},
        {Value(2.5), 2},
        {Value(-2.5), -2},
        {Value(-3.5), -4},
        {Value(true), 1},
        {Value(std::uint64_t{5}), 5},
        {Value("12.5"), std::nullopt},
        {Value("abc"), std::nullopt},
        {Value("9223372036854775808"), std::nullopt},
        {Value(std::numeric_limits<std::uint64_t>::max()), std::nullopt},
        {Value(1e19), std::nullopt},
        {Value(std::numeric_limits<double>::quiet_NaN()), std::nullopt},
        {Value(), std::nullopt},
    };
    for (const IntCase& c : CASES)
    {
        // The empty Value may have no text, so the trace needs a fallback.
        SCOPED_TRACE(c.input.ToText().value_or("<no text>"));
        EXPECT_EQ(c.input.ToInt(), c.expected);
    }
}

TEST(Value, ConvertsToBoolFromNumbersAndWords)
{
    EXPECT_EQ(Value("true").ToBool(), true);
    EXPECT_EQ(Value(" FALSE ").ToBool(), false);
    EXPECT_EQ(Value("True").ToBool(), true);
    EXPECT_EQ(Value(1).ToBool(), true);
    EXPECT_EQ(Value(0).ToBool(), false);
    EXPECT_EQ(Value(-0.25).ToBool(), true);
    // A number converts by being nonzero, but text must be one of the two words, so "1" is refused
    // although Value(1) is true.
    EXPECT_EQ(Value("1").ToBool(), std::nullopt);
    EXPECT_EQ(Value("yes").ToBool(), std::nullopt);
}

TEST(Value, ConvertsToUnsignedOnlyWithinRange)
{
    EXPECT_EQ(Value(-1).ToUInt(), std::nullopt);
    EXPECT_EQ(Value("18446744073709551615").ToUInt(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(Value("-5").ToUInt(), std::nullopt);
    // The same halves-to-even rule as for signed integers: 1.5 lies between 1 and 2 and goes to 2.
    EXPECT_EQ(Value(1.5).ToUInt(), 2u);
}

TEST(Value, ConvertsToDoubleFromInvariantText)
{
    EXPECT_EQ(Value("2.5").ToDouble(), 2.5);
    EXPECT_EQ(Value("-1e3").ToDouble(), -1000.0);
    // The comma separates digit groups here and is not a decimal mark.
    EXPECT_EQ(Value("1,000.5").ToDouble(), 1000.5);
    EXPECT_EQ(Value(7).ToDouble(), 7.0);
    EXPECT_EQ(Value(false).ToDouble(), 0.0);
    EXPECT_EQ(Value("abc").ToDouble(), std::nullopt);
    EXPECT_EQ(Value("2,5e").ToDouble(), std::nullopt);
    EXPECT_EQ(Value("0x10").ToDouble(), std::nullopt);
    EXPECT_EQ(Value("").ToDouble(), std::nullopt);
}

TEST(Value, WritesTextAsTheOriginalRuntime)
{
    EXPECT_EQ(Value(true).ToText(), "True");
    EXPECT_EQ(Value(false).ToText(), "False");
    EXPECT_EQ(Value(-42).ToText(), "-42");
    EXPECT_EQ(Value(0.1).ToText(), "0.1");
    EXPECT_EQ(Value(1e20).ToText(), "1E+20");
    // A list has no text at all, which differs from having empty text.
    EXPECT_EQ(Value(Value::List{}).ToText(), std::nullopt);
}

TEST(Value, FindsRecordMembersByName)
{
    const Value record(Value::Record{{"x", Value(1)}, {"y", Value("two")}});
    // ASSERT stops the test on a null pointer; EXPECT would carry on to the dereference below.
    ASSERT_NE(record.Member("y"), nullptr);
    EXPECT_EQ(*record.Member("y"), Value("two"));
    EXPECT_EQ(record.Member("z"), nullptr);
    EXPECT_TRUE(Value(3).AsRecord().empty());
    EXPECT_TRUE(record.AsList().empty());
}

TEST(Value, KeepsObjectIds)
{
    const engine::ObjectId id{4, 9};
    EXPECT_EQ(Value(id).GetKind(), engine::ValueKind::ObjectRef);
    EXPECT_EQ(Value(id).AsRef(), id);
    EXPECT_TRUE(Value(5).AsRef().IsNull());
}

} // namespace
