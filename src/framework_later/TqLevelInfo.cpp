#include "framework_later/TqLevelInfo.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "engine/scene/Application.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "framework_later/TqGame.h"
#include "framework_later/TqWorldInfo.h"

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqLevelInfo);

const engine::ClassInfo& TqLevelInfo::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqLevelInfo, TqFrameworkBehaviour>("TqGameplay.TqLevelInfo")
            .FullNameOnly()
            .Field("levelName", &TqLevelInfo::levelName)
            .SerializeField("DefaultGameModeTemplate", &TqLevelInfo::defaultGameModeTemplate)
            .Build();
    return info;
}

void TqLevelInfo::OnEnable()
{
    if (!engine::Application::IsPlaying())
    {
        return;
    }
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
    if (!engine::Application::IsPlaying())
    {
        return;
    }
    TqFrameworkBehaviour::OnDisable();
    if (instance.Get() == this)
    {
        instance = nullptr;
    }
}

void TqLevelInfo::Start()
{
    if (engine::Application::IsPlaying())
    {
        TqWorldInfo::Instance();
        if (lightingInfo && lightingInfo->SunFlareTemplate.Get())
        {
            lightingInfo->SunFlareInstance = engine::Instantiate(*lightingInfo->SunFlareTemplate.Get());
        }
    }
    UpdateShaders();
}

void TqLevelInfo::UpdateShaders()
{
    if (lightingInfo)
    {
        LightingInfo& lighting = *lightingInfo;
        if (const engine::Light* sun = lighting.SunLight.Get())
        {
            lighting.SetSunDirection(sun->GetTransform().Forward());
            lighting.SunBrightness = sun->intensity;
            lighting.SunColor = sun->color;
        }
        engine::Shader::SetGlobalFloat("_DynamicLightingBrightness", lighting.DynamicLightingBrightness - 1.0f);
        engine::Shader::SetGlobalColor("_AmbientColor", lighting.AmbientColor * lighting.AmbientBrightness);
        engine::Shader::SetGlobalColor("_ParticleColor", lighting.ParticleColor);
        engine::Shader::SetGlobalColor("_UnlitCharacterMultiply", lighting.UnlitCharacterColor);
        engine::Shader::SetGlobalColor("_SunColor", lighting.SunColor * lighting.SunBrightness);
        const engine::Vector3& direction = lighting.SunDirection();
        engine::Shader::SetGlobalVector("_SunDirection", engine::Vector4(direction.x, direction.y, direction.z, 0.0f));
    }
    if (weatherInfo)
    {
        const engine::Vector4& wind = weatherInfo->WindDirectionAndSpeed;
        const engine::Vector3 direction = engine::Vector3(wind.x, wind.y, wind.z).Normalized();
        engine::Shader::SetGlobalVector("_WindDirectionAndSpeed",
                                        engine::Vector4(direction.x, direction.y, direction.z, wind.w));
    }
}

void TqLevelInfo::UpdateSunPosition()
{
    if (!lightingInfo || !lightingInfo->SunLight.Get())
    {
        return;
    }
    engine::SceneObject* flare = lightingInfo->SunFlareInstance.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (flare && camera)
    {
        flare->GetTransform().SetPosition(camera->GetTransform().GetPosition() -
                                          lightingInfo->SunDirection() * lightingInfo->SunFlareDistance);
    }
}

TqGame* TqLevelInfo::DefaultGameModeTemplate() const
{
    return defaultGameModeTemplate.Get();
}

void TqLevelInfo::SetDefaultGameModeTemplate(TqGame* aTemplate)
{
    defaultGameModeTemplate = aTemplate;
}

} // namespace TqGameplay
