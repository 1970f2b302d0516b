/*
 * Decides by a case-insensitive match against a fixed model list.
 */
#include "content/SnowboardDeviceQuality.h"

#include "platform/TqEtcetera.h"

#include <algorithm>
#include <cctype>

namespace
{

std::string Lower(std::string aText)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(aText.begin(), aText.end(), aText.begin(),
                   [](unsigned char aChar) { return static_cast<char>(std::tolower(aChar)); });
    return aText;
}

} // namespace

bool SnowboardDeviceQuality::HasShieldEffects()
{
    const std::string model = Lower(TqEtcetera::Facts().deviceModel);
    return std::any_of(c_DevicesWithEffects.begin(), c_DevicesWithEffects.end(),
                       [&model](const std::string& aDevice) { return Lower(aDevice) == model; });
}
