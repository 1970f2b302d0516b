/*
 * Pins down the text that numbers turn into, for standard formats such as "N0", custom pictures
 * such as "0.#" and the empty format. Most cases are table rows that run through
 * TextFormat::ToString with the invariant culture. The per-language and rejection tests call
 * NumberFormatter::Format directly, because they need another culture or the empty result that
 * marks a refused format. Expected texts are compared exactly, so rounding, sign, grouping and
 * exponent width all count.
 */
#include "engine/text/NumberFormatter.h"

#include "engine/text/Culture.h"
#include "engine/text/FormatArg.h"
#include "engine/text/TextFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{

// The C++ type of the value is part of the case: 0.1f and 0.1 carry different precision, and -1 in
// 32 or 64 bits gives different hexadecimal text. Changing a literal's suffix or cast changes what
// is tested.
struct FormatCase
{
    engine::FormatArg value;
    const char* format;
    const char* expected;
};

// ToString answers a refused format with the value's default form, so a format that stops being
// accepted shows up here as a wrong text, not as a missing result.
std::string FormatInvariant(const engine::FormatArg& aValue, const char* aFormat)
{
    return engine::TextFormat::ToString(engine::Culture::Invariant(), aValue, aFormat);
}

void ExpectTable(const std::vector<FormatCase>& aCases)
{
    for (const FormatCase& c : aCases)
    {
        SCOPED_TRACE(std::string("format \"") + c.format + "\" expecting " + c.expected);
        EXPECT_EQ(FormatInvariant(c.value, c.format), c.expected);
    }
}

constexpr const char* NBSP = "\u00A0";

// The comments give the value behind each text; they must stay in step with the literals in
// UsesEachLanguageCulturesSeparators, which does the formatting.
struct CultureRow
{
    const char* code;
    std::string n0Positive; // 1234567
    std::string n0Negative; // -1234
    std::string n2;         // 1234.567
    std::string picture;    // 1.25 as "0.#"
    std::string general;    // 1.5 as "G"
};

// FR and RU group with a no-break space, so an ordinary space typed into these rows would look
// right and still fail.
const std::vector<CultureRow> CULTURE_ROWS = {
    {"EN", "1,234,567", "-1,234", "1,234.57", "1.3", "1.5"},
    {"FR", std::string("1") + NBSP + "234" + NBSP + "567", std::string("-1") + NBSP + "234",
     std::string("1") + NBSP + "234,57", "1,3", "1,5"},
    {"DE", "1.234.567", "-1.234", "1.234,57", "1,3", "1,5"},
    {"ES", "1.234.567", "-1.234", "1.234,57", "1,3", "1,5"},
    {"IT", "1.234.567", "-1.234", "1.234,57", "1,3", "1,5"},
    {"RU", std::string("1") + NBSP + "234" + NBSP + "567", std::string("-1") + NBSP + "234",
     std::string("1") + NBSP + "234,57", "1,3", "1,5"},
    {"PT", "1.234.567", "-1.234", "1.234,57", "1,3", "1,5"},
    {"KO", "1,234,567", "-1,234", "1,234.57", "1.3", "1.5"},
    {"ZH", "1,234,567", "-1,234", "1,234.57", "1.3", "1.5"},
    {"JA", "1,234,567", "-1,234", "1,234.57", "1.3", "1.5"},
};

} // namespace

TEST(NumberFormatter, UsesEachLanguageCulturesSeparators)
{
    for (const CultureRow& row : CULTURE_ROWS)
    {
        SCOPED_TRACE(row.code);
        const engine::Culture& culture = engine::Culture::ForLanguage(row.code);
        EXPECT_EQ(engine::NumberFormatter::Format(1234567, "N0", culture), row.n0Positive);
        EXPECT_EQ(engine::NumberFormatter::Format(-1234, "N0", culture), row.n0Negative);
        EXPECT_EQ(engine::NumberFormatter::Format(1234.567, "N2", culture), row.n2);
        EXPECT_EQ(engine::NumberFormatter::Format(1.25, "0.#", culture), row.picture);
        // An empty format means the general form, which is why the column described as "G" is
        // checked with "".
        EXPECT_EQ(engine::NumberFormatter::Format(1.5f, "", culture), row.general);
        // "D2" and "00" write neither group nor decimal separators, so their results are the same
        // in each culture.
        EXPECT_EQ(engine::NumberFormatter::Format(5, "D2", culture), "05");
        EXPECT_EQ(engine::NumberFormatter::Format(-5, "D2", culture), "-05");
        EXPECT_EQ(engine::NumberFormatter::Format(7, "00", culture), "07");
    }
}

TEST(NumberFormatter, InvariantCultureGroupsWithCommaAndPoint)
{
    ExpectTable({
        {1234567, "N0", "1,234,567"},
        {-1234, "N0", "-1,234"},
        {1234.567, "N2", "1,234.57"},
        {1.25, "0.#", "1.3"},
    });
}

TEST(NumberFormatter, IntegerStandardFormats)
{
    // The number after D is a minimum: 123 as "D2" stays 123, and the minus sign is not counted,
    // so -42 as "D5" is -00042. X shows two's complement at the argument's own width, eight F's
    // for a 32-bit -1 and sixteen for a 64-bit one. G2 keeps two digits of 12345, and as the
    // exponent 4 is not below 2 it switches to 1.2E+04. The two minimum values have no positive
    // counterpart in their type, so negating them there would overflow.
    ExpectTable({
        {5, "D2", "05"},
        {-5, "D2", "-05"},
        {123, "D2", "123"},
        {0, "D", "0"},
        {7, "D1", "7"},
        {std::int64_t{-42}, "D5", "-00042"},
        {std::numeric_limits<std::int32_t>::min(), "", "-2147483648"},
        {std::numeric_limits<std::int64_t>::min(), "D", "-9223372036854775808"},
        {std::numeric_limits<std::uint64_t>::max(), "N0", "18,446,744,073,709,551,615"},
        {std::int64_t{9876543210}, "N0", "9,876,543,210"},
        {0, "N0", "0"},
        {1234, "N", "1,234.00"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFF"},
        {std::int64_t{-1}, "X", "FFFFFFFFFFFFFFFF"},
        {12345, "G2", "1.2E+04"},
        {5, "E0", "5E+000"},
        {42, "F1", "42.0"},
    });
}

TEST(NumberFormatter, FixedFormatsRoundHalfAwayFromZeroOnTheCutValue)
{
    // Halves move away from zero: 2.25 gives 2.3 and -0.5 gives -1, where half-to-even would give
    // 2.2 and 0. Grouping follows rounding, so 999.5 first becomes 1000 and then gains its comma.
    ExpectTable({
        {999.5, "N0", "1,000"},
        {2.25, "N1", "2.3"},
        {-0.5, "F0", "-1"},
        {2.45, "F1", "2.5"},
        {0.05, "F1", "0.1"},
        // 1.005 is stored as 1.00499999999999989...; cut to 15 digits it is 1.005.
        {1.005, "F2", "1.01"},
        {0.125, "0.00", "0.13"},
        // 16777217 as a float is 16777216, which 7 digits cut to 16777220.
        {16777217.0f, "N0", "16,777,220"},
        {1234567.0f, "N0", "1,234,567"},
    });
}

TEST(NumberFormatter, ValueRoundedToZeroLosesItsSign)
{
    // The sign is decided after rounding: -0.4 as "N0" leaves only the digit 0, so no minus is
    // written. Negative zero itself is treated the same way.
    ExpectTable({
        {-0.4, "N0", "0"},
        {-0.04, "0.#", "0"},
        {-0.001, "F2", "0.00"},
        {-0.0, "", "0"},
        {-0.0f, "N1", "0.0"},
    });
}

TEST(NumberFormatter, GeneralFloatUsesSevenSignificantDigits)
{
    // Plain notation holds while the exponent is at least -4 and below the precision: 1234567
    // (exponent 6) stays plain, 1e7 becomes 1E+07, and 1.2345678e-5 becomes scientific while
    // 0.0001 does not. 0.15f * 100.0f is slightly above 15 as a float, and seven digits hide that;
    // G9 asks for enough digits to show such differences.
    ExpectTable({
        {0.1f, "", "0.1"},
        {1.5f, "", "1.5"},
        {0.15f * 100.0f, "", "15"},
        {1234567.0f, "", "1234567"},
        {1e7f, "", "1E+07"},
        {16777216.0f, "", "1.677722E+07"},
        {1.2345678e-5f, "", "1.234568E-05"},
        {0.0001f, "", "0.0001"},
        {-2.5f, "G", "-2.5"},
        {std::numeric_limits<float>::max(), "", "3.402823E+38"},
        {0.1f, "G9", "0.100000001"},
    });
}

TEST(NumberFormatter, GeneralDoubleUsesFifteenSignificantDigits)
{
    // The same switch as for floats, but at precision 15: 123456789012345 has exponent 14 and
    // stays plain, 1e15 does not. 0.1 + 0.2 is 0.30000000000000004, which 15 digits reduce to 0.3,
    // while G17 exposes the stored value of 0.1. With G3 the limit drops to 3, so 1234.5 turns
    // scientific.
    ExpectTable({
        {123456789.0, "", "123456789"},
        {123456789012345.0, "", "123456789012345"},
        {1e15, "", "1E+15"},
        {1e-5, "", "1E-05"},
        {0.0001, "", "0.0001"},
        {0.1 + 0.2, "", "0.3"},
        {1.0 / 3.0, "", "0.333333333333333"},
        {-1.0 / 3.0, "G3", "-0.333"},
        {1234.5, "G3", "1.23E+03"},
        {1e-300, "g", "1e-300"},
        {0.1, "G17", "0.10000000000000001"},
    });
}

TEST(NumberFormatter, NonFiniteValuesUseTheSymbolsWhateverTheFormat)
{
    // The NaN row uses "D2", which a finite floating-point value refuses, so non-finite values
    // have to be handled before the format is judged.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    ExpectTable({
        {nan, "", "NaN"},
        {infinity, "", "Infinity"},
        {-infinity, "N2", "-Infinity"},
        {std::numeric_limits<float>::infinity(), "0.#", "Infinity"},
        {static_cast<float>(nan), "D2", "NaN"},
    });
}

TEST(NumberFormatter, ScientificAndPercentFormats)
{
    // E writes six decimals by default and at least three exponent digits. P multiplies by 100
    // before rounding, so 0.1234 becomes 12.34 and then 12.3, with a space before the percent
    // sign.
    ExpectTable({
        {12345.6789, "E", "1.234568E+004"},
        {0.000123, "e2", "1.23e-004"},
        {0.0, "E1", "0.0E+000"},
        {0.5, "P0", "50 %"},
        {0.1234, "P1", "12.3 %"},
        {-12.3456, "P", "-1,234.56 %"},
    });
}

TEST(NumberFormatter, CustomPictureFormats)
{
    // A 0 forces a digit and a # drops an insignificant zero, so 0.001 as "#.##" rounds to nothing
    // and even the point disappears. Commas after the last digit place divide by 1000 each:
    // 1234567890 as "0,," is 1234.56789, shown as 1235. A % in the picture multiplies by 100, and
    // quoted or backslashed characters are copied literally.
    ExpectTable({
        {7, "00", "07"},
        {-7, "00", "-07"},
        {123, "00", "123"},
        {1.25, "0.#", "1.3"},
        {1.0, "0.#", "1"},
        {0.04, "0.#", "0"},
        {1.25f, "00.0", "01.3"},
        {0.0005, "0.###", "0.001"},
        {0.001, "#.##", ""},
        {0, "#", ""},
        {1234567, "#,##0", "1,234,567"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {1234567890, "0,,", "1235"},
        {0.25, "0%", "25%"},
        {1234, "0.00E+00", "1.23E+03"},
        {0.00012, "0.0e0", "1.2e-4"},
        {5, "'#'0", "#5"},
        {5, "\\#0 pts", "#5 pts"},
    });
}

TEST(NumberFormatter, CustomSectionsForNegativeAndZero)
{
    // Sections are positive, negative and zero. The negative section gets no automatic minus, so
    // -2.5 is (2.5); if that section is empty, the first one is used with a minus, giving -3. The
    // zero section also takes values that round to zero: 0.01 as "0.0" is 0.0, hence "zero".
    ExpectTable({
        {2.5, "0.0;(0.0);zero", "2.5"},
        {-2.5, "0.0;(0.0);zero", "(2.5)"},
        {0, "0.0;(0.0);zero", "zero"},
        {0.01, "0.0;(0.0);zero", "zero"},
        {-3, "0;;zero", "-3"},
    });
}

TEST(NumberFormatter, RejectsFormatsTheTypeDoesNotAccept)
{
    // D and X are refused here because the value is floating-point; integers accept both. Q and C2
    // are refused even for an integer.
    EXPECT_EQ(engine::NumberFormatter::Format(1.5, "D2", engine::Culture::Invariant()), std::nullopt);
    EXPECT_EQ(engine::NumberFormatter::Format(1.5f, "X", engine::Culture::Invariant()), std::nullopt);
    EXPECT_EQ(engine::NumberFormatter::Format(5, "Q", engine::Culture::Invariant()), std::nullopt);
    EXPECT_EQ(engine::NumberFormatter::Format(5, "C2", engine::Culture::Invariant()), std::nullopt);
}
