#include "content/SnowboardCheatSettings.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardCheatSettings);

const SnowboardCheatSettings SnowboardCheatSettings::s_defaultSettings;

const engine::ClassInfo& SnowboardCheatSettings::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardCheatSettings, TqSerializableJson>("SnowboardCheatSettings")
            .Field("UIType", &SnowboardCheatSettings::UIType)
            .Build();
    return info;
}

const SnowboardCheatSettings& SnowboardCheatSettings::CachedSettings()
{
    if (!s_cachedSettings && !s_jsonCachedSettings.empty() && s_jsonCachedSettings != s_rejectedSettings)
    {
        s_cachedSettings = FromJson<SnowboardCheatSettings>(s_jsonCachedSettings);
        if (!s_cachedSettings)
        {
            s_rejectedSettings = s_jsonCachedSettings;
        }
    }
    return s_cachedSettings ? *s_cachedSettings : s_defaultSettings;
}

void SnowboardCheatSettings::ResetCachedSettings()
{
    s_cachedSettings.reset();
    s_rejectedSettings.clear();
}
