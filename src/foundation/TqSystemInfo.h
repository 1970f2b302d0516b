#pragma once

#include <string>
#include <string_view>

namespace TqPlugin
{

// The device identifier: one GUID per installation, kept in stored settings.
class TqSystemInfo
{
public:
    static constexpr std::string_view UUID_KEY = "TqUUID";
    // When set, the stored-settings key of the identifier instead of UUID_KEY.
    static inline std::string CUSTOM_UUID;

    // The stored identifier, or a new lower-case 8-4-4-4-12 GUID stored and saved at once.
    static std::string deviceUniqueIdentifier();
    // Not implemented on any platform: throws std::logic_error.
    static std::string GetOSVersion();
};

} // namespace TqPlugin

using TqPlugin::TqSystemInfo;
