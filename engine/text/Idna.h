#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// Internationalised domain names (libidn2).
class Idna
{
public:
    // The ASCII form of a UTF-8 domain name ("xn--" labels), or nullopt when the name
    // cannot be converted.
    static std::optional<std::string> ToAscii(std::string_view aDomain);
};

} // namespace engine
