/*
 * Makes the enabled level component the shared instance and passes its lighting, weather and fog
 * on to rendering. OnEnable and OnDisable, both inactive outside play, take up and give back the
 * instance and the scene-load subscription that calls ApplyFog. Start creates the sun flare and
 * then sets the shader values. Lighting and weather are optional, and an absent one is skipped.
 */
#include "framework_later/TqLevelInfo.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"

#include "foundation/TqLevelShading.h"
#include "framework_later/TqGame.h"
#include "framework_later/TqQualitySettings.h"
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
    TqPattern::TqLevelShading::BecomeInstance(instance, this);
    // OnDisable needs the stored token to end this subscription; otherwise a disabled level could
    // go on reacting to scene loads.
    m_sceneLoadedToken = engine::SceneManager::SceneLoaded().Add([this](engine::Scene&) { ApplyFog(); }, this);
}

void TqLevelInfo::OnDisable()
{
    if (!engine::Application::IsPlaying())
    {
        return;
    }
    TqFrameworkBehaviour::OnDisable();
    TqPattern::TqLevelShading::LeaveInstance(instance, this);
    engine::SceneManager::SceneLoaded().Remove(m_sceneLoadedToken);
}

void TqLevelInfo::Start()
{
    if (engine::Application::IsPlaying())
    {
        TqWorldInfo::Instance();
        if (lightingInfo && lightingInfo->SunFlareTemplate.Get())
        {
            // The copy is kept in lightingInfo, which UpdateSunPosition later hands to
            // PlaceSunFlare.
            lightingInfo->SunFlareInstance = engine::Instantiate(*lightingInfo->SunFlareTemplate.Get());
        }
    }
    // This stands outside the play check, so the shader values are set when not playing as well.
    UpdateShaders();
}

void TqLevelInfo::UpdateShaders()
{
    if (lightingInfo)
    {
        // The sun's values are taken into lightingInfo first, so that the globals set next carry
        // them.
        TqPattern::TqLevelShading::TakeLightingFromSun(*lightingInfo);
        TqPattern::TqLevelShading::SetLightingGlobals(*lightingInfo);
    }
    if (weatherInfo)
    {
        TqPattern::TqLevelShading::SetWindGlobal(weatherInfo->WindDirectionAndSpeed);
    }
}

void TqLevelInfo::UpdateSunPosition()
{
    if (lightingInfo)
    {
        TqPattern::TqLevelShading::PlaceSunFlare(*lightingInfo);
    }
}

void TqLevelInfo::ApplyFog()
{
    // Quality is read at each call, so a changed setting shows at the next scene load or direct
    // call.
    TqPattern::TqLevelShading::ApplyFog(TqQualitySettings::FogQuality() > eQualityLevel::Low);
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
