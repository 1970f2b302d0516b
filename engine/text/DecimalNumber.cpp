/*
 * Builds the digit-and-scale form from integers and floating values and rounds it in place. Each
 * path ends with trailing zeros stripped and zero held as no digits, scale 0 and no sign, which is
 * what IsZero relies on.
 */
#include "engine/text/DecimalNumber.h"

#include <charconv>
#include <cmath>

namespace engine
{

namespace
{

constexpr std::size_t CHARS_BUFFER_SIZE = 40;

void StripTrailingZeros(std::string& aDigits)
{
    while (!aDigits.empty() && aDigits.back() == '0')
    {
        aDigits.pop_back();
    }
}

} // namespace

DecimalNumber DecimalNumber::FromInteger(std::uint64_t aMagnitude, bool aIsNegative, int aPrecision)
{
    DecimalNumber number;
    number.precision = aPrecision;
    if (aMagnitude == 0)
    {
        return number;
    }
    number.digits = std::to_string(aMagnitude);
    // The scale has to be taken before the zeros are stripped: 1200 becomes digits "12" with scale
    // 4.
    number.scale = static_cast<int>(number.digits.size());
    number.isNegative = aIsNegative;
    StripTrailingZeros(number.digits);
    return number;
}

DecimalNumber DecimalNumber::FromFloating(double aValue, int aSignificantDigits)
{
    DecimalNumber number;
    number.precision = aSignificantDigits;
    // Negative zero also compares equal here, so it loses its sign.
    if (aValue == 0.0)
    {
        return number;
    }
    // Scientific form "d.ddde+XX", correctly rounded to the requested digits.
    char buffer[CHARS_BUFFER_SIZE];
    // The precision argument counts digits after the point, hence one less than the significant
    // digits.
    const std::to_chars_result result = std::to_chars(buffer, buffer + CHARS_BUFFER_SIZE, std::fabs(aValue),
                                                      std::chars_format::scientific, aSignificantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t exponentAt = text.find('e');
    for (const char c : text.substr(0, exponentAt))
    {
        if (c != '.')
        {
            number.digits += c;
        }
    }
    int exponent = 0;
    const char* exponentBegin = text.data() + exponentAt + 1;
    // std::from_chars accepts a minus but not a plus.
    exponentBegin += *exponentBegin == '+' ? 1 : 0;
    std::from_chars(exponentBegin, result.ptr, exponent);
    // Moves the point in front of the first digit: 1.5e+02 is 0.15 x 10^3.
    number.scale = exponent + 1;
    number.isNegative = aValue < 0.0;
    StripTrailingZeros(number.digits);
    return number;
}

void DecimalNumber::Round(int aPosition)
{
    if (aPosition < 0)
    {
        digits.clear();
    }
    else if (static_cast<std::size_t>(aPosition) < digits.size())
    {
        const bool roundUp = digits[static_cast<std::size_t>(aPosition)] >= '5';
        digits.resize(static_cast<std::size_t>(aPosition));
        if (roundUp)
        {
            // Carries through trailing nines: 1996 cut to three digits becomes "2" with its scale
            // unchanged. If only nines were kept, or nothing was, a new leading 1 raises the
            // scale, as when 999 cut to two digits becomes 1000.
            while (!digits.empty() && digits.back() == '9')
            {
                digits.pop_back();
            }
            if (digits.empty())
            {
                digits.push_back('1');
                ++scale;
            }
            else
            {
                ++digits.back();
            }
        }
        StripTrailingZeros(digits);
    }
    if (digits.empty())
    {
        scale = 0;
        isNegative = false;
    }
}

} // namespace engine
