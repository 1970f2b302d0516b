#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The stored settings with 64-bit integers besides (kept as their decimal text).
class StoredSettingsExt
{
public:
    static void SetLong(std::string_view key, std::int64_t value);
    // The default when the key is absent. A stored text that is not a 64-bit decimal integer
    // is a format error: it logs and reads as nothing, so the caller cannot take a made-up
    // value for the saved one; the stored text is left as it is.
    static std::optional<std::int64_t> GetLong(std::string_view key, std::int64_t defaultValue);
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void Save();
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};
