#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

class Culture;

// Numbers to text with the game's runtime's numeric format strings: the standard formats
// D, E, F, G, N, P and X with an optional precision ("N0", "D2", "F1"), any other text as
// a custom picture ("0.#", "00"). An empty format is "G". Rounding is half away from
// zero on the value already cut to its type's precision (7 digits for float, 15 for
// double), and a value that rounds to zero is written without a minus sign, as that
// runtime did. NaN and infinities are written with the culture's symbols whatever the
// format. The currency and round-trip formats are not supported.
class NumberFormatter
{
public:
    // nullopt when aFormat is not valid for the type: an unknown standard letter, or "D"
    // or "X" of a floating value.
    static std::optional<std::string> Format(std::int32_t aValue, std::string_view aFormat, const Culture& aCulture);
    static std::optional<std::string> Format(std::int64_t aValue, std::string_view aFormat, const Culture& aCulture);
    static std::optional<std::string> Format(std::uint64_t aValue, std::string_view aFormat, const Culture& aCulture);
    static std::optional<std::string> Format(float aValue, std::string_view aFormat, const Culture& aCulture);
    static std::optional<std::string> Format(double aValue, std::string_view aFormat, const Culture& aCulture);

    // Appends an exponent such as "E+05": the symbol, "-" for negative exponents or "+" when
    // aPositiveSign is set, then at least aMinDigits digits.
    static void AppendExponent(std::string& aText, int aExponent, char aSymbol, int aMinDigits, bool aPositiveSign);
};

} // namespace engine
