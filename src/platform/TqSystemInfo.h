#pragma once

#include <string>
#include <string_view>

// Device information as the game needs it.
class TqSystemInfo
{
public:
    // The stored-settings key of the per-installation identifier when the default one
    // is not wanted.
    static inline std::string CUSTOM_UUID;
    static constexpr std::string_view DEFAULT_UUID_KEY = "TqUUID";

    // The per-installation identifier: a GUID made, stored and saved on first use.
    static std::string deviceUniqueIdentifier();
};
