/*
 * Turns integers and floating values into text by a standard letter format or a picture. The
 * public overloads reduce their argument to a magnitude, sign and precision, or to a double and
 * its precisions, and pass it to one routine for integers and one for floating values. These parse
 * the format: pictures go to CustomNumberFormat, while standard formats round a DecimalNumber and
 * then lay out its digits. A letter that does not suit the type yields nullopt, but NaN and the
 * infinities are answered before the format is read.
 */
#include "engine/text/NumberFormatter.h"

#include "engine/text/Culture.h"
#include "engine/text/CustomNumberFormat.h"
#include "engine/text/DecimalNumber.h"

#include <cmath>

namespace engine
{

namespace
{

constexpr int DEFAULT_EXPONENT_DIGITS = 6;
constexpr int SCIENTIFIC_EXPONENT_MIN_DIGITS = 3;
constexpr int GENERAL_EXPONENT_MIN_DIGITS = 2;
constexpr int GENERAL_SMALLEST_FIXED_SCALE = -3; // 0.0001 is still fixed, 0.00001 is not
constexpr int PERCENT_SCALE = 2;
constexpr int DOUBLE_EXTENDED_PRECISION = 17;
constexpr int FLOAT_EXTENDED_PRECISION = 9;
constexpr std::size_t MAX_PRECISION_CHARS = 2;
constexpr int HEX_BITS_PER_DIGIT = 4;
constexpr std::uint64_t HEX_DIGIT_MASK = 0xF;
constexpr int DECIMAL_BASE = 10;
constexpr char ASCII_CASE_BIT = 0x20;

// A parsed standard format, such as letter 'x' and digits 8 for "x8".
struct StandardFormat
{
    char letter; // as written; its case selects "E"/"e" and "X"/"x"
    int digits;  // -1 when no precision was given
    // Clearing the case bit is valid only for ASCII letters, which ParseStandard checks first.
    char Upper() const { return static_cast<char>(letter & ~ASCII_CASE_BIT); }
};

bool IsAsciiLetter(char aChar)
{
    return (aChar >= 'A' && aChar <= 'Z') || (aChar >= 'a' && aChar <= 'z');
}

// A letter with up to two digits is a standard format; anything else is a picture.
std::optional<StandardFormat> ParseStandard(std::string_view aFormat)
{
    if (aFormat.empty())
    {
        // An empty format means general notation.
        return StandardFormat{'G', -1};
    }
    // The length limit keeps the precision at 99 or less. It also sends "E+00" to the picture
    // formatter, while "E0" is still a standard format.
    if (!IsAsciiLetter(aFormat[0]) || aFormat.size() > 1 + MAX_PRECISION_CHARS)
    {
        return std::nullopt;
    }
    int digits = aFormat.size() > 1 ? 0 : -1;
    for (const char c : aFormat.substr(1))
    {
        if (c < '0' || c > '9')
        {
            return std::nullopt;
        }
        digits = digits * DECIMAL_BASE + (c - '0');
    }
    return StandardFormat{aFormat[0], digits};
}

std::string GroupDigits(const std::string& aInteger, const Culture& aCulture)
{
    std::string text;
    for (std::size_t i = 0; i < aInteger.size(); ++i)
    {
        const std::size_t remaining = aInteger.size() - i;
        // A separator goes before a digit when a multiple of three digits remains, except at the
        // start: 1234567 has 6 and then 3 left before the "2" and the "5".
        if (i > 0 && remaining % Culture::GROUP_SIZE == 0)
        {
            text += aCulture.GroupSeparator();
        }
        text += aInteger[i];
    }
    return text;
}

// Expects a number already rounded to aDecimals and writes no sign. DigitAt restores stripped
// zeros, so digits "12" with scale 4 give 1200.
std::string FormatFixed(const DecimalNumber& aNumber, int aDecimals, bool aGrouped, const Culture& aCulture)
{
    std::string text;
    std::size_t next = 0;
    if (aNumber.scale > 0)
    {
        std::string integer;
        for (int i = 0; i < aNumber.scale; ++i)
        {
            integer += aNumber.DigitAt(next++);
        }
        text += aGrouped ? GroupDigits(integer, aCulture) : integer;
    }
    else
    {
        text += '0';
    }
    if (aDecimals > 0)
    {
        text += aCulture.DecimalSeparator();
        // A negative scale counts the zeros between the point and the first digit: 0.005 has scale
        // -2 and gets two of them. The cap keeps a very small value within the requested decimals.
        const int leadingZeros = aNumber.scale < 0 ? std::min(-aNumber.scale, aDecimals) : 0;
        text.append(static_cast<std::size_t>(leadingZeros), '0');
        for (int i = leadingZeros; i < aDecimals; ++i)
        {
            text += aNumber.DigitAt(next++);
        }
    }
    return text;
}

// aDigits counts the digit before the point too. 1234.5 with "E2" arrives as "123" with scale 4
// and gives "1.23E+003".
std::string FormatScientific(const DecimalNumber& aNumber, int aDigits, char aSymbol, const Culture& aCulture)
{
    std::string text(1, aNumber.DigitAt(0));
    if (aDigits != 1)
    {
        text += aCulture.DecimalSeparator();
    }
    for (int i = 1; i < aDigits; ++i)
    {
        text += aNumber.DigitAt(static_cast<std::size_t>(i));
    }
    // The scale puts the point before the first digit and this notation puts it after, hence one
    // less. Zero has no exponent of its own.
    NumberFormatter::AppendExponent(text, aNumber.IsZero() ? 0 : aNumber.scale - 1, aSymbol,
                                    SCIENTIFIC_EXPONENT_MIN_DIGITS, true);
    return text;
}

// Fixed notation unless the exponent is below -4 or at least the precision.
std::string FormatGeneral(const DecimalNumber& aNumber, int aMaxDigits, char aSymbol, const Culture& aCulture)
{
    // The scale is the exponent plus one. For "G5", 1234567 rounds to 12346 with scale 7, above 5,
    // and gives "1.2346E+06".
    const bool scientific = aNumber.scale > aMaxDigits || aNumber.scale < GENERAL_SMALLEST_FIXED_SCALE;
    int digPos = scientific ? 1 : aNumber.scale;
    std::size_t next = 0;
    std::string text;
    if (digPos > 0)
    {
        for (; digPos > 0; --digPos)
        {
            text += aNumber.DigitAt(next++);
        }
    }
    else
    {
        text += '0';
    }
    // Digits are left after the integer part, or the value starts with zeros after the point.
    // Whole numbers get no separator, and trailing zeros never appear because the digits are
    // stripped.
    if (next < aNumber.digits.size() || digPos < 0)
    {
        text += aCulture.DecimalSeparator();
        // digPos is 0 here unless the value is below 0.1 in fixed notation; 0.0001 has -3 and gets
        // three zeros.
        text.append(static_cast<std::size_t>(-digPos), '0');
        text += aNumber.digits.substr(std::min(next, aNumber.digits.size()));
    }
    if (scientific)
    {
        NumberFormatter::AppendExponent(text, aNumber.scale - 1, aSymbol == 'G' ? 'E' : 'e',
                                        GENERAL_EXPONENT_MIN_DIGITS, true);
    }
    return text;
}

// Rounds aNumber in place, so the caller sees whether the sign survived: -0.001 with "F2" becomes
// plain 0.00. The text returned has no sign, and an unsupported letter gives nullopt.
std::optional<std::string> FormatBody(DecimalNumber& aNumber, const StandardFormat& aFormat, const Culture& aCulture)
{
    const int digits = aFormat.digits;
    switch (aFormat.Upper())
    {
        case 'F':
        case 'N': {
            const int decimals = digits < 0 ? Culture::NUMBER_DECIMAL_DIGITS : digits;
            // The position counts from the first significant digit, so the integer digits are
            // added: 1234.567 with two decimals keeps six. A carry may raise the scale, so the
            // layout must follow.
            aNumber.Round(aNumber.scale + decimals);
            return FormatFixed(aNumber, decimals, aFormat.Upper() == 'N', aCulture);
        }
        case 'E': {
            // The precision counts digits after the point; the one before it is added here.
            const int significant = (digits < 0 ? DEFAULT_EXPONENT_DIGITS : digits) + 1;
            aNumber.Round(significant);
            return FormatScientific(aNumber, significant, aFormat.letter, aCulture);
        }
        case 'G': {
            // "G" and "G0" both mean the full precision of the source type.
            const int maxDigits = digits < 1 ? aNumber.precision : digits;
            aNumber.Round(maxDigits);
            return FormatGeneral(aNumber, maxDigits, aFormat.letter, aCulture);
        }
        case 'P': {
            const int decimals = digits < 0 ? Culture::NUMBER_DECIMAL_DIGITS : digits;
            // Multiplies by 100 by moving the point, before rounding, so that the decimals apply
            // to the percentage: 0.1234 becomes "12.34 %".
            aNumber.scale += PERCENT_SCALE;
            aNumber.Round(aNumber.scale + decimals);
            return FormatFixed(aNumber, decimals, true, aCulture) + " " + std::string(Culture::PERCENT_SYMBOL);
        }
        default:
            return std::nullopt;
    }
}

// The sign goes in front once rounding has settled whether the value is still negative.
std::optional<std::string> FormatStandard(DecimalNumber aNumber, const StandardFormat& aFormat, const Culture& aCulture)
{
    std::optional<std::string> body = FormatBody(aNumber, aFormat, aCulture);
    if (body && aNumber.isNegative)
    {
        body->insert(0, Culture::NEGATIVE_SIGN);
    }
    return body;
}

// The sign does not count towards the width: -42 with "D5" gives "-00042". A precision of -1 adds
// no padding.
std::string FormatDecimal(std::uint64_t aMagnitude, bool aIsNegative, int aMinDigits)
{
    std::string digits = std::to_string(aMagnitude);
    if (aMinDigits > static_cast<int>(digits.size()))
    {
        digits.insert(0, static_cast<std::size_t>(aMinDigits) - digits.size(), '0');
    }
    return aIsNegative ? std::string(Culture::NEGATIVE_SIGN) + digits : digits;
}

std::string FormatHex(std::uint64_t aBits, bool aLowerCase, int aMinDigits)
{
    const char* const digitSet = aLowerCase ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string text;
    // The body runs at least once, so that zero gives "0" and not an empty string.
    do
    {
        text.insert(text.begin(), digitSet[aBits & HEX_DIGIT_MASK]);
        aBits >>= HEX_BITS_PER_DIGIT;
    } while (aBits != 0);
    if (aMinDigits > static_cast<int>(text.size()))
    {
        text.insert(0, static_cast<std::size_t>(aMinDigits) - text.size(), '0');
    }
    return text;
}

// aBits is the value's two's-complement pattern in its own width, for "X".
std::optional<std::string> FormatInteger(std::uint64_t aMagnitude, bool aIsNegative, std::uint64_t aBits,
                                         int aPrecision, std::string_view aFormat, const Culture& aCulture)
{
    const DecimalNumber number = DecimalNumber::FromInteger(aMagnitude, aIsNegative, aPrecision);
    const std::optional<StandardFormat> standard = ParseStandard(aFormat);
    if (!standard)
    {
        return CustomNumberFormat::Format(number, aFormat, aCulture);
    }
    const char upper = standard->Upper();
    // These formats print every digit, so they work from the magnitude directly. "G" with a
    // precision may round and takes the general path below.
    if ((upper == 'G' && standard->digits < 1) || upper == 'D')
    {
        return FormatDecimal(aMagnitude, aIsNegative, standard->digits);
    }
    if (upper == 'X')
    {
        return FormatHex(aBits, standard->letter == 'x', standard->digits);
    }
    return FormatStandard(number, *standard, aCulture);
}

// Chooses how many digits to extract before formatting. Only "E" and "G" can ask for more than the
// type's usual precision; other formats, pictures included, keep it and fill further places with
// zeros.
int FloatingPrecision(const std::optional<StandardFormat>& aFormat, int aPrecision, int aExtendedPrecision)
{
    if (!aFormat)
    {
        return aPrecision;
    }
    // "E" has one digit more than its precision, hence the minus 1. For float, "E6" still fits in
    // 7 digits while "E7" and "G8" switch to 9.
    const bool extended = (aFormat->Upper() == 'E' && aFormat->digits > aPrecision - 1) ||
                          (aFormat->Upper() == 'G' && aFormat->digits > aPrecision);
    return extended ? aExtendedPrecision : aPrecision;
}

std::optional<std::string> FormatFloating(double aValue, int aPrecision, int aExtendedPrecision,
                                          std::string_view aFormat, const Culture& aCulture)
{
    // Both special cases must be handled first, because FromFloating needs a finite value.
    if (std::isnan(aValue))
    {
        return std::string(Culture::NAN_SYMBOL);
    }
    if (std::isinf(aValue))
    {
        return std::string(aValue > 0 ? Culture::POSITIVE_INFINITY_SYMBOL : Culture::NEGATIVE_INFINITY_SYMBOL);
    }
    const std::optional<StandardFormat> standard = ParseStandard(aFormat);
    const DecimalNumber number =
        DecimalNumber::FromFloating(aValue, FloatingPrecision(standard, aPrecision, aExtendedPrecision));
    if (!standard)
    {
        return CustomNumberFormat::Format(number, aFormat, aCulture);
    }
    return FormatStandard(number, *standard, aCulture);
}

std::uint64_t Magnitude(std::int64_t aValue)
{
    // Negating as unsigned wraps modulo 2^64, so the smallest int64 gives 9223372036854775808
    // where a signed negation would overflow.
    return aValue < 0 ? 0 - static_cast<std::uint64_t>(aValue) : static_cast<std::uint64_t>(aValue);
}

} // namespace

std::optional<std::string> NumberFormatter::Format(std::int32_t aValue, std::string_view aFormat,
                                                   const Culture& aCulture)
{
    // Going through uint32_t keeps the pattern at 32 bits: -1 prints as FFFFFFFF with "X", not as
    // sixteen digits.
    return FormatInteger(Magnitude(aValue), aValue < 0, static_cast<std::uint32_t>(aValue),
                         DecimalNumber::INT32_PRECISION, aFormat, aCulture);
}

std::optional<std::string> NumberFormatter::Format(std::int64_t aValue, std::string_view aFormat,
                                                   const Culture& aCulture)
{
    return FormatInteger(Magnitude(aValue), aValue < 0, static_cast<std::uint64_t>(aValue),
                         DecimalNumber::INT64_PRECISION, aFormat, aCulture);
}

std::optional<std::string> NumberFormatter::Format(std::uint64_t aValue, std::string_view aFormat,
                                                   const Culture& aCulture)
{
    return FormatInteger(aValue, false, aValue, DecimalNumber::UINT64_PRECISION, aFormat, aCulture);
}

std::optional<std::string> NumberFormatter::Format(float aValue, std::string_view aFormat, const Culture& aCulture)
{
    return FormatFloating(aValue, DecimalNumber::FLOAT_PRECISION, FLOAT_EXTENDED_PRECISION, aFormat, aCulture);
}

std::optional<std::string> NumberFormatter::Format(double aValue, std::string_view aFormat, const Culture& aCulture)
{
    return FormatFloating(aValue, DecimalNumber::DOUBLE_PRECISION, DOUBLE_EXTENDED_PRECISION, aFormat, aCulture);
}

// Shared with the picture formatter, which omits the plus sign for "E0" and "E-0". aMinDigits only
// pads: with 2, an exponent of 5 gives "E+05" and 120 stays "E+120".
void NumberFormatter::AppendExponent(std::string& aText, int aExponent, char aSymbol, int aMinDigits,
                                     bool aPositiveSign)
{
    aText += aSymbol;
    if (aExponent < 0)
    {
        aText += Culture::NEGATIVE_SIGN;
    }
    else if (aPositiveSign)
    {
        aText += Culture::POSITIVE_SIGN;
    }
    // Widened before negation, so that even the smallest int has a positive counterpart.
    const std::string digits = std::to_string(aExponent < 0 ? -static_cast<long long>(aExponent) : aExponent);
    if (aMinDigits > static_cast<int>(digits.size()))
    {
        aText.append(static_cast<std::size_t>(aMinDigits) - digits.size(), '0');
    }
    aText += digits;
}

} // namespace engine
