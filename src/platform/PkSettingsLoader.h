#pragma once

#include "engine/scene/Routine.h"

#include "foundation/TqSerializableJson.h"
#include "foundation/TqSingleton.h"

#include <filesystem>
#include <string>

namespace TqPlugin
{

// Base of a cheat-settings JSON record; the game's record adds the settings.
class PkCheatSettings : public TqSerializableJson
{
    ENGINE_CLASS(PkCheatSettings)

public:
    static constexpr const char* SETTINGS_FILE_NAME = "CheatSettings.txt";

    // "CheatSettings.txt" in the streaming-assets folder.
    static std::filesystem::path SettingsPath();
};

// Keeps the text of the cheat-settings file once its routine has read it. Nothing in the
// game starts the routine, so the text stays empty and the defaults apply.
class PkSettingsLoader : public TqPattern::TqSingleton<PkSettingsLoader>
{
    ENGINE_CLASS(PkSettingsLoader)

public:
    void ReadSettings() {}
    // Reads the settings file into JSONCachedSettings; a missing or empty file leaves it.
    engine::Routine LoadSettings();
    // The same from a path, or from an address when it holds "://".
    engine::Routine LoadSettingsFrom(std::string aPath);

    std::string JSONCachedSettings;
};

} // namespace TqPlugin
