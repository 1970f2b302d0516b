#include "ui/StoredSettingsExt.h"

#include "engine/core/Log.h"
#include "engine/storage/StoredSettings.h"

#include <charconv>

void StoredSettingsExt::SetLong(std::string_view key, std::int64_t value)
{
    engine::StoredSettings::SetString(key, std::to_string(value));
}

std::optional<std::int64_t> StoredSettingsExt::GetLong(std::string_view key, std::int64_t defaultValue)
{
    const std::string text = engine::StoredSettings::GetString(key, std::to_string(defaultValue));
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
    {
        engine::Log::Error("StoredSettingsExt: \"" + std::string(key) + "\" holds \"" + text +
                           "\", not a 64-bit integer");
        return std::nullopt;
    }
    return value;
}

void StoredSettingsExt::SetInt(std::string_view key, int value)
{
    engine::StoredSettings::SetInt(key, value);
}

int StoredSettingsExt::GetInt(std::string_view key, int defaultValue)
{
    return engine::StoredSettings::GetInt(key, defaultValue);
}

void StoredSettingsExt::SetString(std::string_view key, std::string_view value)
{
    engine::StoredSettings::SetString(key, value);
}

std::string StoredSettingsExt::GetString(std::string_view key, std::string_view defaultValue)
{
    return engine::StoredSettings::GetString(key, defaultValue);
}

void StoredSettingsExt::SetFloat(std::string_view key, float value)
{
    engine::StoredSettings::SetFloat(key, value);
}

float StoredSettingsExt::GetFloat(std::string_view key, float defaultValue)
{
    return engine::StoredSettings::GetFloat(key, defaultValue);
}

void StoredSettingsExt::Save()
{
    engine::StoredSettings::Save();
}

bool StoredSettingsExt::HasKey(std::string_view key)
{
    return engine::StoredSettings::HasKey(key);
}

void StoredSettingsExt::DeleteKey(std::string_view key)
{
    engine::StoredSettings::DeleteKey(key);
}

void StoredSettingsExt::DeleteAll()
{
    engine::Log::Info("deleteall");
    engine::StoredSettings::DeleteAll();
}
