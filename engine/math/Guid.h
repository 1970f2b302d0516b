#pragma once

#include <string>
#include <string_view>

namespace engine
{

// Random identifiers in the 36-character "D" form: lower-case hex, 8-4-4-4-12.
class Guid
{
public:
    // A random version-4 GUID, from std::random_device (never the simulation Random).
    static std::string NewGuid();
    // "00000000-0000-0000-0000-000000000000".
    static std::string Empty();
    // True for the 36-character hyphenated form (hex digits of either case).
    static bool IsValid(std::string_view aText);
};

} // namespace engine
