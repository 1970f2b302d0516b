/*
 * Converts a domain name through a libidn2 function looked up at run time, and reports a missing
 * function and a failed conversion alike as nullopt.
 */
#include "engine/text/Idna.h"

#include "engine/text/TextLibraries.h"

#include <cstdlib>

namespace engine
{

std::optional<std::string> Idna::ToAscii(std::string_view aDomain)
{
    const TextLibraries::ToAscii toAscii = TextLibraries::Idn2ToAscii();
    if (toAscii == nullptr)
    {
        return std::nullopt;
    }
    // The C function needs a terminated string, which a string_view does not promise.
    const std::string domain(aDomain);
    char* output = nullptr;
    // Transitional processing maps names as the first IDNA standard did.
    const int result = toAscii(domain.c_str(), &output, IDN2_NFC_INPUT | IDN2_TRANSITIONAL);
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
