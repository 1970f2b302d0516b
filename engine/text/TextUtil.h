#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

enum class SplitOptions
{
    None,
    RemoveEmptyEntries,
};

// Everyday text operations with the game's runtime's rules. Comparisons are ordinal (byte
// for byte); case-insensitive comparison is in TextCase.
class TextUtil
{
public:
    // Trimming removes Unicode white space (ASCII white space, U+0085, U+00A0, U+1680,
    // U+2000-U+200A, U+2028, U+2029, U+202F, U+205F, U+3000).
    static std::string Trim(std::string_view aText);
    static std::string TrimStart(std::string_view aText);
    static std::string TrimEnd(std::string_view aText);

    // Empty pieces are kept unless asked otherwise; an empty separator gives the whole text.
    static std::vector<std::string> Split(std::string_view aText, std::string_view aSeparator,
                                          SplitOptions aOptions = SplitOptions::None);
    static bool StartsWith(std::string_view aText, std::string_view aPrefix) { return aText.starts_with(aPrefix); }
    static bool EndsWith(std::string_view aText, std::string_view aSuffix) { return aText.ends_with(aSuffix); }
    // Replaces every occurrence, left to right, without rescanning replaced text. An empty
    // aFrom logs a warning and returns the text unchanged.
    static std::string ReplaceAll(std::string_view aText, std::string_view aFrom, std::string_view aTo);

    // Invariant parsing: an optional sign and decimal digits ("." and an exponent for
    // floating values, or the symbols "NaN", "Infinity", "-Infinity"), with ASCII white
    // space allowed around. Anything else, or a value out of the type's range, gives
    // nullopt; a value too small to represent reads as zero.
    static std::optional<std::int32_t> TryParseInt(std::string_view aText);
    static std::optional<std::int64_t> TryParseLong(std::string_view aText);
    static std::optional<float> TryParseFloat(std::string_view aText);
    static std::optional<double> TryParseDouble(std::string_view aText);

    // To the nearest integer, halves to the even neighbour; the sign of zero is kept.
    static double RoundHalfEven(double aValue);
};

} // namespace engine
