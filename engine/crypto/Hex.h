#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine
{

enum class HexCase
{
    Upper,
    Lower,
};

// Hexadecimal text for byte strings: two digits per byte, no separators. Used for cipher
// output and digests, where the case of the digits is part of the wire format.
class Hex
{
public:
    static std::string Encode(std::string_view aBytes, HexCase aCase = HexCase::Upper);

    // Accepts upper- and lower-case digits. Odd length or any other character logs a
    // warning and gives nullopt.
    static std::optional<std::string> Decode(std::string_view aText);
};

} // namespace engine
