/*
 * Holds a track's level data and pushes its lighting, wind and fog into the renderer through the
 * TqLevelShading helpers. Two lifetimes run side by side: the scene-load subscription lasts from
 * Awake to OnDestroy, while the static instance follows OnEnable and OnDisable. Start makes the
 * sun flare and sends the shader values once, and fog is applied again after each scene load. The
 * reflection descriptions tie the fields to their names in the level data.
 */
#include "framework/TqLevelInfo.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"

#include "foundation/TqLevelShading.h"
#include "framework/TqGame.h"
#include "framework/TqQualitySettings.h"

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqLevelInfo);

const engine::ClassInfo& TqLevelInfo::LightingInfo::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<LightingInfo>("Tq_GameplayFramework.TqLevelInfo.LightingInfo")
            .Field("SunLight", &LightingInfo::SunLight)
            .SerializeField("sunDirection", &LightingInfo::sunDirection, engine::Visibility::Private)
            .Field("SunBrightness", &LightingInfo::SunBrightness)
            .Field("SunColor", &LightingInfo::SunColor)
            .Field("AmbientColor", &LightingInfo::AmbientColor)
            .Field("AmbientBrightness", &LightingInfo::AmbientBrightness)
            .Field("DynamicLightingBrightness", &LightingInfo::DynamicLightingBrightness)
            .Field("ParticleColor", &LightingInfo::ParticleColor)
            .Field("UnlitCharacterColor", &LightingInfo::UnlitCharacterColor)
            .Field("SunFlareTemplate", &LightingInfo::SunFlareTemplate)
            .Field("SunFlareDistance", &LightingInfo::SunFlareDistance)
            .NonSerialized("SunFlareInstance", &LightingInfo::SunFlareInstance)
            .Build();
    return info;
}

const engine::ClassInfo& TqLevelInfo::WeatherInfo::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<WeatherInfo>("Tq_GameplayFramework.TqLevelInfo.WeatherInfo")
            .Field("WindDirectionAndSpeed", &WeatherInfo::WindDirectionAndSpeed)
            .Build();
    return info;
}

const engine::ClassInfo& TqLevelInfo::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqLevelInfo, TqFrameworkBehaviour>("Tq_GameplayFramework.TqLevelInfo")
            .SerializeField("levelName", &TqLevelInfo::levelName, engine::Visibility::Protected)
            .SerializeField("defaultGameModeTemplate", &TqLevelInfo::defaultGameModeTemplate,
                            engine::Visibility::Protected)
            .Field("lightingInfo", &TqLevelInfo::lightingInfo)
            .Field("weatherInfo", &TqLevelInfo::weatherInfo)
            .SerializeField("levelOverrides", &TqLevelInfo::levelOverrides, engine::Visibility::Protected)
            .Build();
    return info;
}

void TqLevelInfo::LightingInfo::SetSunDirection(const engine::Vector3& aDirection)
{
    // Keeps the length out of the stored value: (0, -2, 0) is stored as (0, -1, 0).
    sunDirection = aDirection.Normalized();
}

std::string TqLevelInfo::ToString() const
{
    return levelName + " Info";
}

void TqLevelInfo::Awake()
{
    // Subscribed here and not in OnEnable, so a disabled level info still applies its fog rule
    // after a scene load.
    engine::SceneManager::SceneLoaded().Add(this, &TqLevelInfo::OnSceneLoaded);
}

void TqLevelInfo::OnEnable()
{
    TqFrameworkBehaviour::OnEnable();
    TqPattern::TqLevelShading::BecomeInstance(instance, this);
}

void TqLevelInfo::OnDisable()
{
    TqFrameworkBehaviour::OnDisable();
    TqPattern::TqLevelShading::LeaveInstance(instance, this);
}

void TqLevelInfo::Start()
{
    TqFrameworkBehaviour::WorldInfo();
    // The template is optional; without one SunFlareInstance stays unset.
    if (const engine::SceneObject* flare = lightingInfo.SunFlareTemplate.Get())
    {
        lightingInfo.SunFlareInstance = engine::Instantiate(*flare);
    }
    UpdateShaders();
}

void TqLevelInfo::OnDestroy()
{
    // Must mirror the Add in Awake with the same object and method, or the event would keep a
    // handler for a destroyed level info.
    engine::SceneManager::SceneLoaded().Remove(this, &TqLevelInfo::OnSceneLoaded);
}

TqGame* TqLevelInfo::GetDefaultGameModeTemplate() const
{
    // Null when the level names no default template, so callers have to check.
    return defaultGameModeTemplate.Get();
}

void TqLevelInfo::UpdateShaders()
{
    // Comes first because it works on the same lightingInfo that the next call sends to the
    // shaders; swapped, the globals would be set from the values held before the sun light was
    // read.
    TqPattern::TqLevelShading::TakeLightingFromSun(lightingInfo);
    TqPattern::TqLevelShading::SetLightingGlobals(lightingInfo);
    TqPattern::TqLevelShading::SetWindGlobal(weatherInfo.WindDirectionAndSpeed);
}

void TqLevelInfo::OnSceneLoaded(engine::Scene& /*aScene*/)
{
    // The loaded scene is ignored, since the rule depends on the quality setting alone.
    ApplyFog();
}

void TqLevelInfo::UpdateSunPosition()
{
    TqPattern::TqLevelShading::PlaceSunFlare(lightingInfo);
}

void TqLevelInfo::ApplyFog()
{
    // The comparison is strict, so Low itself passes false and the first level above it passes
    // true.
    TqPattern::TqLevelShading::ApplyFog(TqQualitySettings::FogQuality() > eQualityLevel::Low);
}

} // namespace Tq_GameplayFramework
