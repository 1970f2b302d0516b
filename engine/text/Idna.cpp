#include "engine/text/Idna.h"

#include <cstdlib>
#include <idn2.h>

namespace engine
{

std::optional<std::string> Idna::ToAscii(std::string_view aDomain)
{
    const std::string domain(aDomain);
    char* output = nullptr;
    // Transitional processing maps names as the first IDNA standard did.
    const int result = idn2_to_ascii_8z(domain.c_str(), &output, IDN2_NFC_INPUT | IDN2_TRANSITIONAL);
    if (result != IDN2_OK || output == nullptr)
    {
        std::free(output);
        return std::nullopt;
    }
    std::string ascii(output);
    std::free(output);
    return ascii;
}

} // namespace engine
