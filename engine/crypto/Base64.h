#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// Standard Base64 (RFC 4648 alphabet, "=" padding) over byte strings.
class Base64
{
public:
    static std::string Encode(std::string_view aBytes);

    // Whitespace anywhere is ignored, as the game's runtime did. Anything else outside the
    // alphabet, misplaced padding or a length that is not a multiple of four logs a warning
    // and gives nullopt.
    static std::optional<std::string> Decode(std::string_view aText);
};

} // namespace engine
