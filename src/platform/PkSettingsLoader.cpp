#include "platform/PkSettingsLoader.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Resources.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace
{

constexpr const char* STREAMING_ASSETS_FOLDER = "StreamingAssets";

} // namespace

namespace TqPlugin
{

ENGINE_REGISTER_CLASS(PkSettingsLoader);

const engine::ClassInfo& PkCheatSettings::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<PkCheatSettings, TqSerializableJson>("TqPlugin.PkCheatSettings").Build();
    return info;
}

std::filesystem::path PkCheatSettings::SettingsPath()
{
    return engine::Resources::AssetsRoot() / STREAMING_ASSETS_FOLDER / SETTINGS_FILE_NAME;
}

const engine::ClassInfo& PkSettingsLoader::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<PkSettingsLoader, TqPattern::TqSingleton<PkSettingsLoader>>("TqPlugin.PkSettingsLoader")
            .NonSerialized("JSONCachedSettings", &PkSettingsLoader::JSONCachedSettings)
            .Build();
    return info;
}

engine::Routine PkSettingsLoader::LoadSettings()
{
    const std::filesystem::path path = PkCheatSettings::SettingsPath();
    std::string text;
    std::error_code error;
    if (std::filesystem::exists(path, error))
    {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream contents;
        if (file.is_open())
        {
            contents << file.rdbuf();
        }
        if (!file.is_open() || file.bad())
        {
            engine::Log::Error("Exception when ReadAllText settings:" + path.string() + " could not be read");
        }
        else
        {
            text = contents.str();
        }
    }
    if (!text.empty())
    {
        engine::Log::Info("Cheat settings loaded!\n" + text);
        JSONCachedSettings = std::move(text);
    }
    co_return;
}

} // namespace TqPlugin
