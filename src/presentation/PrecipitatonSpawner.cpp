/*
 * Creates the camera's snow and boost effects when the component is enabled, and destroys them
 * when it is disabled. Each spawn step checks its own conditions, copies a template, hands the
 * copy its camera and records the emission rate and particle limit of the copy's first particle
 * system. Those recorded values are the baseline that QualityChanged scales from whenever quality
 * settings are applied. QualityChanged adjusts effects that already exist and spawns none, so the
 * quality at enable time decides which effects there are.
 */
#include "presentation/PrecipitatonSpawner.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "framework/TqCameraManager.h"
#include "framework/TqFrameworkBehaviour.h"
#include "framework/TqQualitySettings.h"
#include "framework/TqWorldInfo.h"
#include "presentation/BoostFX.h"
#include "presentation/Precipitator.h"
#include "rules/SnowboardGame.h"
#include "rules/SnowboardLevelInfo.h"

ENGINE_REGISTER_CLASS(PrecipitatonSpawner);

namespace
{

using Tq_GameplayFramework::eQualityLevel;
using Tq_GameplayFramework::TqQualitySettings;

// Min and Low scale the rate by a float factor and the limit by an integer divisor. Each pair
// stands for the same share (0.25 and 4, 0.5 and 2), so change both together or rate and limit
// thin out unequally.
constexpr float MIN_RATE_FACTOR = 0.25f;
constexpr int MIN_LIMIT_DIVISOR = 4;
constexpr float LOW_RATE_FACTOR = 0.5f;
constexpr int LOW_LIMIT_DIVISOR = 2;

} // namespace

const engine::ClassInfo& PrecipitatonSpawner::StaticClass()
{
    // The spawned effects, their baselines and the subscription flag are left out of the
    // registered fields, as they are run-time state that OnEnable and the spawn steps set up.
    static const engine::ClassInfo info =
        engine::ClassBuilder<PrecipitatonSpawner, engine::Component>("Tq_SnowboardGame.PrecipitatonSpawner")
            .Field("BoostTemplate", &PrecipitatonSpawner::BoostTemplate)
            .Field("cameraManager", &PrecipitatonSpawner::cameraManager)
            .Method("QualityChanged", &PrecipitatonSpawner::QualityChanged)
            .Build();
    return info;
}

void PrecipitatonSpawner::OnEnable()
{
    TqQualitySettings::OnQualitySettingsApplied.Add(this, &PrecipitatonSpawner::QualityChanged);
    subscribed = true;
    SpawnPrecipitation();
    SpawnBoost();
}

void PrecipitatonSpawner::OnDisable()
{
    // The flag pairs each Remove with an earlier Add, so a disable without a subscription removes
    // nothing.
    if (subscribed)
    {
        TqQualitySettings::OnQualitySettingsApplied.Remove(this, &PrecipitatonSpawner::QualityChanged);
        subscribed = false;
    }
    if (Precipitator* snow = precipitator.Get())
    {
        engine::Destroy(&snow->GetSceneObject());
    }
    if (BoostFX* boost = boostFX.Get())
    {
        engine::Destroy(&boost->GetSceneObject());
    }
    // Clearing the references makes the getters return null from here on, and lets the next
    // OnEnable start with no effects even if a spawn step returns early.
    precipitator = {};
    boostFX = {};
}

// Spawning and quality changes both pick the system through this helper, so a baseline is applied
// to the same system it was read from. Other particle systems in the effect keep their own values.
engine::ParticleSystem* PrecipitatonSpawner::FirstSystem(const engine::SceneObject& aEffect)
{
    return aEffect.GetComponentInChildren<engine::ParticleSystem>(true);
}

void PrecipitatonSpawner::SpawnPrecipitation()
{
    const SnowboardLevelInfo* level = SnowboardLevelInfo::Instance();
    // Below Med, or in a scene without a level info, there is no snow and the precipitator
    // reference stays empty.
    if (TqQualitySettings::ParticleQuality() < eQualityLevel::Med || level == nullptr)
    {
        return;
    }
    const engine::SceneObject* snowTemplate = level->precipitationInfo.precipitationTemplate.Get();
    if (snowTemplate == nullptr)
    {
        return;
    }
    engine::SceneObject* copy = engine::Instantiate(*snowTemplate);
    auto* snow = copy->GetComponent<Precipitator>();
    // A template without the component cannot be attached to the camera, so the copy is destroyed
    // rather than left standing in the scene.
    if (snow == nullptr)
    {
        engine::Log::Warning("PrecipitatonSpawner: the precipitation template \"" + snowTemplate->GetName() +
                                 "\" has no Precipitator; the level has no precipitation",
                             this);
        engine::Destroy(copy);
        return;
    }
    snow->SetTarget(GetComponent<engine::Camera>());
    precipitator = engine::Ref<Precipitator>(snow);
    // Read from the fresh copy before any scaling. Reading them again after a change to Low would
    // take the halved values for the full ones. Without a particle system the baseline is not
    // updated, but ApplyQualityBias then gets null and does not use it.
    if (const engine::ParticleSystem* first = FirstSystem(*copy))
    {
        initPrecipitatorEmissionRate = first->emission.rateOverTime;
        initPrecipitatorMaxParticles = first->main.maxParticles;
    }
}

void PrecipitatonSpawner::SpawnBoost()
{
    if (TqQualitySettings::ParticleQuality() < eQualityLevel::High)
    {
        return;
    }
    // The cast gives null both when no game is active and when the active game is of another type,
    // so one null check below covers both.
    const auto* game =
        dynamic_cast<const SnowboardGame*>(Tq_GameplayFramework::TqFrameworkBehaviour::WorldInfo()->ActiveGame());
    const engine::SceneObject* boostTemplate = BoostTemplate.Get();
    if (game == nullptr || game->gameMode != eSnowboardGameMode::Boardercross || game->IsReplay() ||
        boostTemplate == nullptr)
    {
        return;
    }
    engine::SceneObject* parent = engine::SceneObject::Create("Boost");
    engine::SceneObject* copy = engine::Instantiate(*boostTemplate);
    auto* boost = copy->GetComponent<BoostFX>();
    if (boost == nullptr)
    {
        engine::Log::Warning("PrecipitatonSpawner: the boost template \"" + boostTemplate->GetName() +
                                 "\" has no BoostFX; the race has no boost streaks",
                             this);
        engine::Destroy(copy);
        return;
    }
    boost->SetTarget(parent, GetComponent<engine::Camera>(), cameraManager.Get());
    boostFX = engine::Ref<BoostFX>(boost);
    if (const engine::ParticleSystem* first = FirstSystem(*copy))
    {
        initBoostEmissionRate = first->emission.rateOverTime;
        initBoostMaxParticles = first->main.maxParticles;
    }
}

// Runs each time quality settings are applied. An effect that was not spawned, or is gone, gives a
// null reference and is skipped.
void PrecipitatonSpawner::QualityChanged()
{
    const eQualityLevel quality = TqQualitySettings::ParticleQuality();
    if (const Precipitator* snow = precipitator.Get())
    {
        ApplyQualityBias(FirstSystem(snow->GetSceneObject()), quality, initPrecipitatorEmissionRate,
                         initPrecipitatorMaxParticles);
    }
    if (const BoostFX* boost = boostFX.Get())
    {
        ApplyQualityBias(FirstSystem(boost->GetSceneObject()), quality, initBoostEmissionRate, initBoostMaxParticles);
    }
}

// Works from the baseline and not from the system's current values, so repeated calls do not
// compound. With a rate of 200 and a limit of 1000, Low gives 100 and 500, a following Min gives
// 50 and 250, and Med or higher returns to 200 and 1000. The limit uses integer division, so 10
// becomes 2 at Min.
void PrecipitatonSpawner::ApplyQualityBias(engine::ParticleSystem* system, eQualityLevel qualityLevel,
                                           float initEmissionRate, int initMaxParticles)
{
    if (system == nullptr)
    {
        return;
    }
    switch (qualityLevel)
    {
        case eQualityLevel::Min:
            system->emission.rateOverTime = initEmissionRate * MIN_RATE_FACTOR;
            system->main.maxParticles = initMaxParticles / MIN_LIMIT_DIVISOR;
            break;
        case eQualityLevel::Low:
            system->emission.rateOverTime = initEmissionRate * LOW_RATE_FACTOR;
            system->main.maxParticles = initMaxParticles / LOW_LIMIT_DIVISOR;
            break;
        default:
            // A raised quality gets the effect's own values back.
            system->emission.rateOverTime = initEmissionRate;
            system->main.maxParticles = initMaxParticles;
            break;
    }
}
