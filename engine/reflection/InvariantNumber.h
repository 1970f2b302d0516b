#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// Culture-invariant number text as the original runtime writes and parses it: the
// shortest text that reads back to the same value, switching to "E+XX" exponents where
// that runtime does. Used by value conversion and both object text formats, which must
// not depend on a number culture.
class InvariantNumber
{
public:
    // Non-finite values as "Infinity", "-Infinity" and "NaN".
    static std::string Format(double aValue);
    static std::string Format(float aValue);

    // Surrounding white space and a leading sign are allowed; integers take digits only.
    static std::optional<std::int64_t> ParseInt(std::string_view aText);
    static std::optional<std::uint64_t> ParseUInt(std::string_view aText);
    // Also takes a fraction, an exponent, thousands separators in the integral part and
    // the words "Infinity" and "NaN" in any case.
    static std::optional<double> ParseDouble(std::string_view aText);
};

} // namespace engine
