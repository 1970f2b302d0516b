#include "framework/TqLevelInfo.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

#include "framework/TqGame.h"
#include "framework/TqQualitySettings.h"

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqLevelInfo);

namespace
{
// The shaders take the dynamic lighting brightness as an offset from neutral.
constexpr float NEUTRAL_DYNAMIC_LIGHTING_BRIGHTNESS = 1.0f;
} // namespace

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
    sunDirection = aDirection.Normalized();
}

std::string TqLevelInfo::ToString() const
{
    return levelName + " Info";
}

void TqLevelInfo::Awake()
{
    engine::SceneManager::SceneLoaded().Add(this, &TqLevelInfo::OnSceneLoaded);
}

void TqLevelInfo::OnEnable()
{
    TqFrameworkBehaviour::OnEnable();
    TqLevelInfo* previous = instance.Get();
    if (previous && previous != this)
    {
        engine::Destroy(previous);
    }
    instance = this;
}

void TqLevelInfo::OnDisable()
{
    TqFrameworkBehaviour::OnDisable();
    // A level info replaced by a newer one is disabled after the newer one took over.
    if (instance.Get() == this)
    {
        instance.Reset();
    }
}

void TqLevelInfo::Start()
{
    TqFrameworkBehaviour::WorldInfo();
    if (const engine::SceneObject* flare = lightingInfo.SunFlareTemplate.Get())
    {
        lightingInfo.SunFlareInstance = engine::Instantiate(*flare);
    }
    UpdateShaders();
}

void TqLevelInfo::OnDestroy()
{
    engine::SceneManager::SceneLoaded().Remove(this, &TqLevelInfo::OnSceneLoaded);
}

TqGame* TqLevelInfo::GetDefaultGameModeTemplate() const
{
    return defaultGameModeTemplate.Get();
}

void TqLevelInfo::UpdateShaders()
{
    TakeLightingFromSun();
    SetLightingGlobals();
    SetWeatherGlobals();
}

void TqLevelInfo::OnSceneLoaded(engine::Scene& /*aScene*/)
{
    ApplyFog();
}

void TqLevelInfo::UpdateSunPosition()
{
    engine::SceneObject* flare = lightingInfo.SunFlareInstance.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (!flare || !lightingInfo.SunLight || !camera)
    {
        return;
    }
    const engine::Vector3 cameraPosition = camera->GetTransform().GetPosition();
    flare->GetTransform().SetPosition(cameraPosition - lightingInfo.SunDirection() * lightingInfo.SunFlareDistance);
}

void TqLevelInfo::ApplyFog()
{
    if (TqQualitySettings::FogQuality() <= eQualityLevel::Low)
    {
        engine::RenderSettings::SetFog(false);
    }
}

void TqLevelInfo::TakeLightingFromSun()
{
    const engine::Light* sun = lightingInfo.SunLight.Get();
    if (!sun)
    {
        return;
    }
    lightingInfo.SetSunDirection(sun->Forward());
    lightingInfo.SunBrightness = sun->intensity;
    lightingInfo.SunColor = sun->color;
}

void TqLevelInfo::SetLightingGlobals() const
{
    const LightingInfo& light = lightingInfo;
    engine::Shader::SetGlobalFloat("_DynamicLightingBrightness",
                                   light.DynamicLightingBrightness - NEUTRAL_DYNAMIC_LIGHTING_BRIGHTNESS);
    engine::Shader::SetGlobalColor("_AmbientColor", light.AmbientColor * light.AmbientBrightness);
    engine::Shader::SetGlobalColor("_ParticleColor", light.ParticleColor);
    engine::Shader::SetGlobalColor("_UnlitCharacterMultiply", light.UnlitCharacterColor);
    engine::Shader::SetGlobalColor("_SunColor", light.SunColor * light.SunBrightness);
    const engine::Vector3& sun = light.SunDirection();
    engine::Shader::SetGlobalVector("_SunDirection", engine::Vector4(sun.x, sun.y, sun.z, 0.0f));
}

void TqLevelInfo::SetWeatherGlobals() const
{
    const engine::Vector4& wind = weatherInfo.WindDirectionAndSpeed;
    const engine::Vector3 direction = engine::Vector3(wind.x, wind.y, wind.z).Normalized();
    engine::Shader::SetGlobalVector("_WindDirectionAndSpeed",
                                    engine::Vector4(direction.x, direction.y, direction.z, wind.w));
}

} // namespace Tq_GameplayFramework
