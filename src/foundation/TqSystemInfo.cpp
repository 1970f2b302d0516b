/*
 * Gives the device a lasting identifier by reading it from stored settings and creating it when
 * none is found; the OS version query throws.
 */
#include "foundation/TqSystemInfo.h"

#include "engine/math/Guid.h"
#include "engine/storage/StoredSettings.h"

#include <stdexcept>

namespace TqPlugin
{

std::string TqSystemInfo::deviceUniqueIdentifier()
{
    // CUSTOM_UUID picks the settings key, so changing it between calls switches to a different
    // identifier.
    const std::string key = CUSTOM_UUID.empty() ? std::string(UUID_KEY) : CUSTOM_UUID;
    std::string identifier = engine::StoredSettings::GetString(key);
    if (identifier.empty())
    {
        identifier = engine::Guid::NewGuid();
        engine::StoredSettings::SetString(key, identifier);
        engine::StoredSettings::Save();
    }
    return identifier;
}

std::string TqSystemInfo::GetOSVersion()
{
    throw std::logic_error("TqSystemInfo.GetOSVersion is not implemented");
}

} // namespace TqPlugin
