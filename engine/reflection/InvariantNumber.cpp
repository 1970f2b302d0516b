/*
 * Turns numbers into text and back with fixed ASCII rules, never consulting a locale. Formatting
 * reduces a value to its shortest round-trip digits and a decimal scale, then lays these out
 * plainly or with an exponent. The integer parsers share one magnitude reader and differ in their
 * range checks; the floating-point parser tries the special words first, then rewrites the text
 * into a form std::from_chars takes. Each parser returns nullopt for text it cannot take whole.
 */
#include "engine/reflection/InvariantNumber.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine
{
namespace
{

// Above these many leading digits the original runtime switches to an exponent, unless
// the shortest form itself has more digits.
constexpr int DOUBLE_FIXED_DIGITS = 15;
constexpr int FLOAT_FIXED_DIGITS = 7;
// Values below 1e-4 are written with an exponent.
constexpr int MIN_FIXED_SCALE = -3;
// So 1e-5 is written "1E-05", while exponents of three digits keep them all.
constexpr int MIN_EXPONENT_DIGITS = 2;
constexpr std::uint64_t DECIMAL_BASE = 10;

bool IsWhite(char aChar)
{
    return aChar == ' ' || (aChar >= '\t' && aChar <= '\r');
}

bool IsDigit(char aChar)
{
    return aChar >= '0' && aChar <= '9';
}

std::string_view Trim(std::string_view aText)
{
    while (!aText.empty() && IsWhite(aText.front()))
    {
        aText.remove_prefix(1);
    }
    while (!aText.empty() && IsWhite(aText.back()))
    {
        aText.remove_suffix(1);
    }
    return aText;
}

// aWord must be given in lower case, since only the letters of aText are folded.
bool EqualsIgnoringCase(std::string_view aText, std::string_view aWord)
{
    return std::equal(aText.begin(), aText.end(), aWord.begin(), aWord.end(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

// The decimal digits of a shortest round-trip form and the power of ten of the point
// after them: value = 0.digits * 10^scale.
struct Decimal
{
    bool isNegative = false;
    std::string digits;
    // 123.45 is held as digits "12345" with scale 3, and 0.00123 as "123" with scale -2.
    int scale = 0;
};

// Takes finite, non-zero values; FormatShortest deals with the others first. The type F matters:
// std::to_chars finds the shortest digits for that type, so 0.1f gives "1" and not the longer
// digits the same value needs as a double.
template <class F>
Decimal ToDecimal(F aValue)
{
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), aValue, std::chars_format::scientific);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    Decimal decimal;
    std::size_t at = 0;
    if (text[at] == '-')
    {
        decimal.isNegative = true;
        ++at;
    }
    for (; at < text.size() && text[at] != 'e'; ++at)
    {
        if (text[at] != '.')
        {
            decimal.digits.push_back(text[at]);
        }
    }
    int exponent = 0;
    // Scientific form always has an 'e', and the loop stopped on it. std::from_chars refuses a
    // leading plus, hence the skip below.
    const char* exponentStart = text.data() + at + 1;
    if (*exponentStart == '+')
    {
        ++exponentStart;
    }
    std::from_chars(exponentStart, text.data() + text.size(), exponent);
    // The text has one digit before the point and Decimal has none, so the scale is one higher:
    // 1.2345e+02 becomes scale 3.
    decimal.scale = exponent + 1;
    return decimal;
}

std::string Scientific(const Decimal& aDecimal)
{
    std::string text = aDecimal.digits.substr(0, 1);
    if (aDecimal.digits.size() > 1)
    {
        text += '.';
        text += aDecimal.digits.substr(1);
    }
    const int exponent = aDecimal.scale - 1;
    std::string exponentDigits = std::to_string(std::abs(exponent));
    exponentDigits.insert(
        0, static_cast<std::size_t>(std::max(0, MIN_EXPONENT_DIGITS - static_cast<int>(exponentDigits.size()))), '0');
    return text + (exponent < 0 ? "E-" : "E+") + exponentDigits;
}

std::string Fixed(const Decimal& aDecimal)
{
    const int count = static_cast<int>(aDecimal.digits.size());
    // Zeros go between the point and the digits: "123" with scale -2 gives "0.00123".
    if (aDecimal.scale <= 0)
    {
        return "0." + std::string(static_cast<std::size_t>(-aDecimal.scale), '0') + aDecimal.digits;
    }
    // The digits end at or before the point, so zeros fill the gap: "12" with scale 4 gives
    // "1200".
    if (aDecimal.scale >= count)
    {
        return aDecimal.digits + std::string(static_cast<std::size_t>(aDecimal.scale - count), '0');
    }
    const auto split = static_cast<std::size_t>(aDecimal.scale);
    return aDecimal.digits.substr(0, split) + "." + aDecimal.digits.substr(split);
}

template <class F>
std::string FormatShortest(F aValue, int aFixedDigits)
{
    if (std::isnan(aValue))
    {
        return "NaN";
    }
    if (std::isinf(aValue))
    {
        return aValue < 0 ? "-Infinity" : "Infinity";
    }
    if (aValue == 0)
    {
        // Negative zero compares equal to 0, so only the sign bit tells them apart.
        return std::signbit(aValue) ? "-0" : "0";
    }
    const Decimal decimal = ToDecimal(aValue);
    // For a double, 1e14 has scale 15 and stays fixed, while 1e15 has scale 16 and becomes
    // "1E+15". 1234567890123456 also has scale 16 but sixteen digits, so it stays fixed. At the
    // small end 0.0001 has scale -3 and is fixed, and 0.00001 becomes "1E-05".
    const int maxFixedScale = std::max(static_cast<int>(decimal.digits.size()), aFixedDigits);
    const bool isScientific = decimal.scale > maxFixedScale || decimal.scale < MIN_FIXED_SCALE;
    return (decimal.isNegative ? "-" : "") + (isScientific ? Scientific(decimal) : Fixed(decimal));
}

// The magnitude of a signed integer text, and whether it had a minus sign.
std::optional<std::pair<std::uint64_t, bool>> ParseMagnitude(std::string_view aText)
{
    aText = Trim(aText);
    bool isNegative = false;
    if (!aText.empty() && (aText.front() == '+' || aText.front() == '-'))
    {
        isNegative = aText.front() == '-';
        aText.remove_prefix(1);
    }
    if (aText.empty())
    {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    for (char digit : aText)
    {
        const auto digitValue = static_cast<std::uint64_t>(digit - '0');
        // The limit is tested before multiplying, so magnitude cannot wrap: after
        // 1844674407370955161 a 5 still fits in 64 bits and a 6 does not. For a non-digit
        // digitValue is meaningless, but IsDigit fails first.
        if (!IsDigit(digit) || magnitude > (std::numeric_limits<std::uint64_t>::max() - digitValue) / DECIMAL_BASE)
        {
            return std::nullopt;
        }
        magnitude = magnitude * DECIMAL_BASE + digitValue;
    }
    return std::pair{magnitude, isNegative};
}

std::optional<double> ParseSpecial(std::string_view aText)
{
    bool isNegative = false;
    if (!aText.empty() && (aText.front() == '+' || aText.front() == '-'))
    {
        isNegative = aText.front() == '-';
        aText.remove_prefix(1);
    }
    if (EqualsIgnoringCase(aText, "infinity"))
    {
        return isNegative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    // A sign before "nan" is accepted and dropped.
    if (EqualsIgnoringCase(aText, "nan"))
    {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::nullopt;
}

// Checks the invariant float grammar and returns the text std::from_chars reads, with
// the leading plus and the thousands separators removed.
std::optional<std::string> NormaliseFloatText(std::string_view aText)
{
    std::string text;
    std::size_t at = 0;
    if (at < aText.size() && (aText[at] == '+' || aText[at] == '-'))
    {
        if (aText[at] == '-')
        {
            text += '-';
        }
        ++at;
    }
    int mantissaDigits = 0;
    // Commas are dropped anywhere after the first digit, with no check of group sizes: "1,234" and
    // "12,34" both give "1234".
    for (; at < aText.size() && (IsDigit(aText[at]) || (aText[at] == ',' && mantissaDigits > 0)); ++at)
    {
        if (aText[at] != ',')
        {
            text += aText[at];
            ++mantissaDigits;
        }
    }
    if (at < aText.size() && aText[at] == '.')
    {
        text += aText[at++];
        for (; at < aText.size() && IsDigit(aText[at]); ++at, ++mantissaDigits)
        {
            text += aText[at];
        }
    }
    // There must be a digit on at least one side of the point: ".5" and "5." pass, "." and "e5" do
    // not.
    if (mantissaDigits == 0)
    {
        return std::nullopt;
    }
    if (at < aText.size() && (aText[at] == 'e' || aText[at] == 'E'))
    {
        text += 'e';
        ++at;
        if (at < aText.size() && (aText[at] == '+' || aText[at] == '-'))
        {
            text += aText[at++];
        }
        const std::size_t exponentStart = at;
        for (; at < aText.size() && IsDigit(aText[at]); ++at)
        {
            text += aText[at];
        }
        if (at == exponentStart)
        {
            return std::nullopt;
        }
    }
    // Anything left over, such as a unit or a second point, refuses the whole text.
    if (at != aText.size())
    {
        return std::nullopt;
    }
    return text;
}

} // namespace

std::string InvariantNumber::Format(double aValue)
{
    return FormatShortest(aValue, DOUBLE_FIXED_DIGITS);
}

std::string InvariantNumber::Format(float aValue)
{
    return FormatShortest(aValue, FLOAT_FIXED_DIGITS);
}

std::optional<std::int64_t> InvariantNumber::ParseInt(std::string_view aText)
{
    const auto parsed = ParseMagnitude(aText);
    if (!parsed)
    {
        return std::nullopt;
    }
    const auto [magnitude, isNegative] = *parsed;
    constexpr auto MAX = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (isNegative)
    {
        // The negative range reaches one further than the positive. Magnitude 9223372036854775808
        // gets its own case because it does not fit in an int64_t to be negated.
        if (magnitude > MAX + 1)
        {
            return std::nullopt;
        }
        return magnitude == MAX + 1 ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > MAX)
    {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(magnitude);
}

std::optional<std::uint64_t> InvariantNumber::ParseUInt(std::string_view aText)
{
    const auto parsed = ParseMagnitude(aText);
    // "-0" is taken as 0; any other negative number is refused, not wrapped.
    if (!parsed || (parsed->second && parsed->first != 0))
    {
        return std::nullopt;
    }
    return parsed->first;
}

std::optional<double> InvariantNumber::ParseDouble(std::string_view aText)
{
    aText = Trim(aText);
    if (const std::optional<double> special = ParseSpecial(aText))
    {
        return special;
    }
    const std::optional<std::string> text = NormaliseFloatText(aText);
    if (!text)
    {
        return std::nullopt;
    }
    double value = 0.0;
    const auto result = std::from_chars(text->data(), text->data() + text->size(), value);
    // A number too large for a double, such as "1e999", sets an error code and so gives nullopt,
    // not infinity.
    if (result.ec != std::errc() || result.ptr != text->data() + text->size())
    {
        return std::nullopt;
    }
    return value;
}

} // namespace engine
