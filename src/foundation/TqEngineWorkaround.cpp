#include "foundation/TqEngineWorkaround.h"

#include "engine/audio/AudioReverbZone.h"
#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

#include "content/EN_LANG.h"
#include "content/SnowboardGameDatabase.h"
#include "rules/SnowboardAchievementCompletionProgress.h"

#include <algorithm>
#include <exception>

ENGINE_REGISTER_CLASS(TqNoParticlesErrorWorkaroundComponent);

namespace
{

constexpr const char* MULTIPLAYER_TIPS[] = {"loading_tips2", "loading_tips14"};
constexpr const char* MULTIPLAYER_BUTTON = "MULTIPLAYER";

void SetRendererOn(engine::Component& aComponent, bool aOn)
{
    if (auto* renderer = aComponent.GetSceneObject().GetComponent<engine::ParticleSystemRenderer>())
    {
        renderer->SetEnabled(aOn);
    }
}

} // namespace

void TqEngineWorkaround::Apply()
{
    try
    {
        switch (GetEngineWorkaroundState())
        {
            case eWorkaroundState::Active:
                engine::Log::Info("<color=red>TqEngineWorkaround</color> Applying workaround ...");
                PerformWorkaround();
                break;
            case eWorkaroundState::Disabled:
                engine::Log::Info("<color=green>TqEngineWorkaround</color> Skipping workaround ...");
                break;
            case eWorkaroundState::Obsolete:
                engine::Log::Info("<color=yellow>TqEngineWorkaround</color> is obsolete. Please remove this workaround "
                                  "or change the engine version check if it is still needed.");
                break;
        }
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("Workaround exception:") + error.what());
    }
}

void TqNoParticlesErrorWorkaround::PerformWorkaround()
{
    for (engine::ParticleSystemRenderer* renderer : engine::FindObjectsOfType<engine::ParticleSystemRenderer>())
    {
        engine::SceneObject& object = renderer->GetSceneObject();
        if (object.GetComponent<TqNoParticlesErrorWorkaroundComponent>() == nullptr)
        {
            object.AddComponent<TqNoParticlesErrorWorkaroundComponent>();
        }
    }
}

void TqMultiplayerCrashWorkaround::PerformWorkaround()
{
    if (!s_bDidRun)
    {
        if (const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance())
        {
            for (const engine::Ref<engine::SceneObject>& definition : database->AchievementDefinitions)
            {
                engine::SceneObject* object = definition.Get();
                auto* progress = object ? object->GetComponent<SnowboardAchievementCompletionProgress>() : nullptr;
                if (progress != nullptr &&
                    progress->progressType == SnowboardAchievementCompletionProgress::CompletionType::Multiplayer)
                {
                    progress->isAvailable = false;
                }
            }
        }
        for (const char* tip : MULTIPLAYER_TIPS)
        {
            std::erase(EN_LANG::TIPS_STRING, tip);
        }
    }
    if (engine::SceneObject* button = engine::SceneObject::Find(MULTIPLAYER_BUTTON))
    {
        button->SetActive(false);
    }
    s_bDidRun = true;
}

void TqTVOSReverbZoneWorkaround::PerformWorkaround()
{
    for (engine::AudioReverbZone* zone : engine::FindObjectsOfType<engine::AudioReverbZone>())
    {
        engine::Log::Info("Destroying reverb zone:" + zone->GetSceneObject().GetName());
        engine::DestroyImmediate(&zone->GetSceneObject());
    }
}

void TqLightProbeCrashWorkaround::PerformWorkaround()
{
    for (engine::SkinnedMeshRenderer* renderer : engine::FindObjectsOfType<engine::SkinnedMeshRenderer>())
    {
        renderer->useLightProbes = false;
    }
}

const engine::ClassInfo& TqNoParticlesErrorWorkaroundComponent::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqNoParticlesErrorWorkaroundComponent, engine::Component>(
            "TqNoParticlesErrorWorkaroundComponent")
            .Build();
    return info;
}

void TqNoParticlesErrorWorkaroundComponent::Awake()
{
    SetRendererOn(*this, false);
}

void TqNoParticlesErrorWorkaroundComponent::LateUpdate()
{
    const auto* system = GetSceneObject().GetComponent<engine::ParticleSystem>();
    SetRendererOn(*this, system != nullptr && system->GetParticleCount() > 0);
}
