/*
 * Reads the cheat settings as raw text, from a local file or over the web, and caches it in
 * JSONCachedSettings without parsing it. LoadSettings supplies the default path, and
 * LoadSettingsFrom picks the source from the form of the path.
 */
#include "platform/PkSettingsLoader.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace
{

constexpr const char* STREAMING_ASSETS_FOLDER = "StreamingAssets";
constexpr const char* SCHEME_SEPARATOR = "://";

// The whole file; empty when it is missing (silently) or unreadable (logged).
std::string ReadFile(const std::filesystem::path& aPath)
{
    std::error_code error;
    // The overload with an error code does not throw; a path that cannot be examined counts as
    // missing.
    if (!std::filesystem::exists(aPath, error))
    {
        return {};
    }
    std::ifstream file(aPath, std::ios::binary);
    std::ostringstream contents;
    if (file.is_open())
    {
        // An empty file sets the fail bit on contents, not on file, so it is not reported as
        // unreadable below.
        contents << file.rdbuf();
    }
    if (!file.is_open() || file.bad())
    {
        engine::Log::Error("Exception when ReadAllText settings:" + aPath.string() + " could not be read");
        return {};
    }
    return contents.str();
}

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
    return LoadSettingsFrom(PkCheatSettings::SettingsPath().string());
}

// The path is taken by value so that the coroutine owns it across the wait; LoadSettings passes a
// temporary.
engine::Routine PkSettingsLoader::LoadSettingsFrom(std::string aPath)
{
    std::string text;
    if (aPath.find(SCHEME_SEPARATOR) != std::string::npos)
    {
        std::unique_ptr<engine::WebRequest> request = engine::WebClient::Instance().Get(aPath);
        co_await engine::WaitFor(*request);
        if (request->Error().empty())
        {
            text = std::string(request->Text());
        }
        else
        {
            engine::Log::Error("Exception when ReadAllText settings:" + request->Error());
        }
    }
    else
    {
        text = ReadFile(aPath);
    }
    // A failed or empty read keeps the text cached earlier.
    if (!text.empty())
    {
        engine::Log::Info("Cheat settings loaded!\n" + text);
        JSONCachedSettings = std::move(text);
    }
}

} // namespace TqPlugin
