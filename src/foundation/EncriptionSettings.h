#pragma once

#include "foundation/TqBaseSerializedMembers.h"

#include <string>

// The leaderboard cipher's shared key and IV, read from the data asset
// Resources/EncriptionSettings.json. The server must use the same values. Never log
// or display them.
class EncriptionSettings : public TqBaseSerializedMembers<EncriptionSettings>
{
    ENGINE_CLASS(EncriptionSettings)

public:
    static constexpr const char* DEFAULT_COMMON_KEY = "Kq7TzR2mVx9LbN4cYw8HdJ3f";
    static constexpr const char* DEFAULT_COMMON_IV = "mT3kWq9z";

    EncriptionSettings() = default;

    // The asset's values, or the defaults when the asset is missing or a value does
    // not fit the cipher (logged without the value).
    static std::string CommonKey();
    static std::string CommonIv();

    // Three 8-byte DES keys as 24 ASCII characters.
    std::string COMMON_KEY = DEFAULT_COMMON_KEY;
    // 8 ASCII characters.
    std::string COMMON_IV = DEFAULT_COMMON_IV;
};
