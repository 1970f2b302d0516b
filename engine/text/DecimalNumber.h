#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine
{

// A number as significant decimal digits, the form every numeric format works from:
// value = 0.digits x 10^scale. Floating values are first cut to the precision the game's
// runtime used (7 digits for float, 15 for double), which is why 0.1f prints as "0.1".
struct DecimalNumber
{
    static constexpr int INT32_PRECISION = 10;
    static constexpr int INT64_PRECISION = 19;
    static constexpr int UINT64_PRECISION = 20;
    static constexpr int FLOAT_PRECISION = 7;
    static constexpr int DOUBLE_PRECISION = 15;

    std::string digits; // no leading or trailing zeros; empty for zero
    int scale = 0;
    bool isNegative = false;
    int precision = 0; // significant digits the source type carries

    static DecimalNumber FromInteger(std::uint64_t aMagnitude, bool aIsNegative, int aPrecision);
    // aValue must be finite; aSignificantDigits in 1..17.
    static DecimalNumber FromFloating(double aValue, int aSignificantDigits);

    bool IsZero() const { return digits.empty(); }
    // Keeps the first aPosition digits, rounding half away from zero as the runtime did;
    // a number that becomes zero loses its sign.
    void Round(int aPosition);
    // The digit at aIndex, or '0' past the end.
    char DigitAt(std::size_t aIndex) const { return aIndex < digits.size() ? digits[aIndex] : '0'; }
};

} // namespace engine
