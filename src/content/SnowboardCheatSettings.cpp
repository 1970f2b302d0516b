/*
 * Parses the tester settings on demand and caches either the parsed record or the text that
 * failed, falling back to the defaults.
 */
#include "content/SnowboardCheatSettings.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Engine.h"

#include <utility>

ENGINE_REGISTER_CLASS(SnowboardCheatSettings);

const SnowboardCheatSettings SnowboardCheatSettings::s_defaultSettings;

const engine::ClassInfo& SnowboardCheatSettings::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardCheatSettings, TqPlugin::PkCheatSettings>("SnowboardCheatSettings")
            .Field("UIType", &SnowboardCheatSettings::UIType)
            .Build();
    return info;
}

// The reference points into the cached record or the defaults, so it must not be kept across
// ResetCachedSettings.
const SnowboardCheatSettings& SnowboardCheatSettings::CachedSettings()
{
    const TqPlugin::PkSettingsLoader* loader =
        engine::Engine::HasInstance() ? TqPlugin::PkSettingsLoader::Instance() : nullptr;
    // A rejected text is skipped while it stays the same; a different text is tried again.
    if (!s_cachedSettings && loader != nullptr && !loader->JSONCachedSettings.empty() &&
        loader->JSONCachedSettings != s_rejectedSettings)
    {
        s_cachedSettings = FromJson<SnowboardCheatSettings>(loader->JSONCachedSettings);
        if (!s_cachedSettings)
        {
            s_rejectedSettings = loader->JSONCachedSettings;
        }
    }
    return s_cachedSettings ? *s_cachedSettings : s_defaultSettings;
}

void SnowboardCheatSettings::SetJSONCachedSettings(std::string aText)
{
    // Without an engine the text is dropped. A record already parsed stays in force until
    // ResetCachedSettings.
    if (TqPlugin::PkSettingsLoader* loader =
            engine::Engine::HasInstance() ? TqPlugin::PkSettingsLoader::Instance() : nullptr)
    {
        loader->JSONCachedSettings = std::move(aText);
    }
}

void SnowboardCheatSettings::ResetCachedSettings()
{
    s_cachedSettings.reset();
    // Cleared too, so that even a text that failed before is parsed again.
    s_rejectedSettings.clear();
}
