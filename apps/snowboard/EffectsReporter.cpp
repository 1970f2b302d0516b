/*
 * Samples the riders' and the camera's effects frame by frame and turns them into counts, seconds
 * and yes-or-no facts. LateUpdate hands the frame time to WatchRider and WatchCamera, which read
 * the live objects and write to m_counts; Print turns m_counts into text. An event is counted by
 * comparing this frame's state with a bool kept from the look before, and a duration is a sum of
 * frame times. The scenery is not gathered along the way: SceneryLine searches the scene when
 * Print is called, so Print has to run while the ride's scene is still there.
 */
#include "EffectsReporter.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/render/FastBloom.h"
#include "engine/render/LODGroup.h"
#include "engine/render/LensFlareBatch.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "framework/TqQualitySettings.h"
#include "presentation/BlobShadow.h"
#include "presentation/BoostFX.h"
#include "presentation/Contrail.h"
#include "presentation/DirectionalShadow.h"
#include "presentation/PrecipitatonSpawner.h"
#include "presentation/Precipitator.h"
#include "presentation/SceneryAnimation.h"
#include "presentation/SceneryQuality.h"
#include "presentation/SnowTrail.h"
#include "presentation/SnowboardEffectsComponent.h"
#include "presentation/SpeedBlur.h"
#include "presentation/TqLenseFlares.h"
#include "rider/SnowboardPawn.h"

#include <algorithm>
#include <cstdio>

ENGINE_REGISTER_CLASS(EffectsReporter);

namespace
{

using Tq_GameplayFramework::TqQualitySettings;

// Emitting at a rate above zero: a spray switched on at a standstill shows nothing.
bool Shows(const engine::SceneObject* aEffect)
{
    if (aEffect == nullptr)
    {
        return false;
    }
    for (const engine::ParticleSystem* system : aEffect->GetComponentsInChildren<engine::ParticleSystem>(true))
    {
        // Both tests are needed: emission switched on at rate 0 does not count, at rate 40 it
        // does. One such system among the children settles it for the whole effect.
        if (system->emission.enabled && system->emission.rateOverTime > 0.0f)
        {
            return true;
        }
    }
    return false;
}

std::string Level(Tq_GameplayFramework::eQualityLevel aLevel)
{
    return std::string(engine::EnumName(aLevel));
}

} // namespace

const engine::ClassInfo& EffectsReporter::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<EffectsReporter, engine::Component>("Tools.EffectsReporter").Build();
    return info;
}

void EffectsReporter::LateUpdate()
{
    const float deltaTime = engine::Time::DeltaTime();
    for (const SnowboardPawn* rider : engine::FindObjectsOfType<SnowboardPawn>())
    {
        WatchRider(*rider, deltaTime);
    }
    WatchCamera(deltaTime);
}

void EffectsReporter::WatchRider(const SnowboardPawn& aRider, float aDeltaTime)
{
    // Without this component the rider is skipped altogether, its blob and directional shadow
    // included.
    const auto* effects = aRider.GetComponent<SnowboardEffectsComponent>();
    if (effects == nullptr)
    {
        return;
    }
    if (const SnowTrail* trail = effects->SnowboardTrailRenderer())
    {
        // Assigned rather than added, so a total read again next frame is not counted twice; with
        // no trail the last figure stays.
        m_counts.trailPoints = trail->PointsLaid();
    }
    if (const SnowTrail* trail = effects->SnowboardBailTrailRenderer())
    {
        m_counts.bailTrailPoints = trail->PointsLaid();
    }
    const bool landing = SnowboardEffectsComponent::IsEmitting(effects->SnowLandParticle());
    // Counts the frame in which the burst starts, not the frames it lasts: off, on, on, off, on
    // gives 2. m_landing must be stored after this line, or no start would be seen.
    m_counts.landingBursts += landing && !m_landing ? 1 : 0;
    m_landing = landing;
    const bool tree = SnowboardEffectsComponent::IsEmitting(effects->HitTreeParticle());
    m_counts.treeHits += tree && !m_tree ? 1 : 0;
    m_tree = tree;
    // Adds the whole frame to the total passed by reference when the effect shows: 30 frames of
    // 0.02 s make 0.6 s.
    auto seconds = [aDeltaTime](const engine::SceneObject* aEffect, float& aTotal) {
        if (Shows(aEffect))
        {
            aTotal += aDeltaTime;
        }
    };
    seconds(effects->SnowTrailParticle(), m_counts.spraySeconds);
    seconds(effects->SnowSkidParticle(), m_counts.skidSeconds);
    seconds(effects->BailingParticle(), m_counts.bailSpraySeconds);
    seconds(effects->GrindingParticle(), m_counts.sparkSeconds);
    const std::vector<Contrail*> contrails = effects->Contrails();
    // The first contrail stands for the set, so two contrails at once do not double the seconds.
    // The empty test comes first because front() on an empty vector is undefined.
    if (!contrails.empty() && contrails.front()->emit)
    {
        m_counts.contrailSeconds += aDeltaTime;
    }
    // Latched: once a shadow plane has been seen the flag stays true, and the lookups are no
    // longer made.
    m_counts.hasBlob = m_counts.hasBlob || (aRider.GetComponent<BlobShadow>() != nullptr &&
                                            aRider.GetComponent<BlobShadow>()->m_shadowPlane);
    if (const auto* shadow = aRider.GetComponent<DirectionalShadow>(); shadow != nullptr && shadow->ShadowMap())
    {
        m_counts.shadowMap = shadow->ShadowMap()->width;
    }
}

void EffectsReporter::WatchCamera(float aDeltaTime)
{
    for (const PrecipitatonSpawner* spawner : engine::FindObjectsOfType<PrecipitatonSpawner>())
    {
        if (const Precipitator* snow = spawner->GetPrecipitator())
        {
            m_counts.hasSnow = true;
            const bool falling = snow->IsEmitting();
            // A stop needs snow that was falling at the last look: m_snow starts false, so snow
            // that has yet to begin is no stop, while on then off adds 1.
            m_counts.snowStops += !falling && m_snow ? 1 : 0;
            m_snow = falling;
            m_counts.snowSeconds += falling ? aDeltaTime : 0.0f;
        }
        if (const BoostFX* boost = spawner->GetBoostFX())
        {
            m_counts.hasBoost = true;
            const bool active = boost->IsActive();
            m_counts.boostBursts += active && !m_boost ? 1 : 0;
            m_boost = active;
            m_counts.boostSeconds += active ? aDeltaTime : 0.0f;
        }
        const engine::SceneObject& camera = spawner->GetSceneObject();
        m_counts.hasBloom = m_counts.hasBloom || camera.GetComponent<engine::FastBloom>() != nullptr;
        // With the component disabled the block is skipped and m_blur keeps its value, so
        // disabling it does not itself count as the blur going off.
        if (const SpeedBlur* blur = camera.GetComponent<SpeedBlur>(); blur != nullptr && blur->IsEnabled())
        {
            m_counts.hasBlur = true;
            // The blur's own on and off; frames blur only while the camera draws.
            const bool blurring = blur->BlurTarget() > 0.0f;
            // Both edges compare with the previous m_blur, so it is stored after them. Targets of
            // 0, 0.5, 0.5, 0 give one on and one off.
            m_counts.blurOn += blurring && !m_blur ? 1 : 0;
            m_counts.blurOff += !blurring && m_blur ? 1 : 0;
            m_blur = blurring;
        }
    }
}

// aPreset is only a label; the levels are read from TqQualitySettings at the call, so the preset
// has to be applied first.
std::string EffectsReporter::QualityLine(const std::string& aPreset)
{
    return "quality " + aPreset + ": particles " + Level(TqQualitySettings::ParticleQuality()) + ", shadows " +
           Level(TqQualitySettings::ShadowQuality()) + ", effects " + Level(TqQualitySettings::EffectsQuality()) +
           ", vegetation " + Level(TqQualitySettings::VegitationQuality()) + ", geometry " +
           Level(TqQualitySettings::EnvironmentGeometryQuality()) + ", props " +
           Level(TqQualitySettings::AnimatedPropQuality()) +
           (TqQualitySettings::UseLowResScene() ? ", low-res scene" : "");
}

std::string EffectsReporter::AnimatedSceneryText()
{
    const auto triggers = engine::FindObjectsOfType<SnowboardTriggeredAnimation>(true);
    const auto openers = engine::FindObjectsOfType<SnowboardAfterIntroAnimation>(true);
    const auto flares = engine::FindObjectsOfType<TqLenseFlareInterface::TqFlareSpawner>(true);
    const auto played = [](const auto& aList, auto aDone) {
        return static_cast<int>(std::count_if(aList.begin(), aList.end(), aDone));
    };
    char text[160];
    // AutoRotate and AutoSpin are added into one figure; the other pairs give how many have gone
    // off out of how many were found. snprintf writes at most 159 characters and the terminator.
    std::snprintf(text, sizeof text,
                  "props turning %zu, triggered %d of %zu, after the intro %d of %zu, flares %d of %zu",
                  engine::FindObjectsOfType<AutoRotate>(true).size() + engine::FindObjectsOfType<AutoSpin>(true).size(),
                  played(triggers, [](const auto* a) { return a->AnimationTriggered; }), triggers.size(),
                  played(openers, [](const auto* a) { return a->triggerAnimation; }), openers.size(),
                  played(flares, [](const auto* a) { return a->hasSpawned; }), flares.size());
    return text;
}

std::string EffectsReporter::SceneryLine() const
{
    int trees[3] = {0, 0, 0};
    int fixedTrees = 0;
    // Trees the collision culler or the camera's height culling switched off count too.
    const auto allTreeConfigurators = engine::FindObjectsOfType<TreeConfigurator>(true);
    for (const TreeConfigurator* tree : allTreeConfigurators)
    {
        const engine::Transform* levels[3] = {tree->high.Get(), tree->med.Get(), tree->low.Get()};
        for (int i = 0; i < 3; ++i)
        {
            // IsActiveSelf looks at the level's own switch, so a tree culled higher up still
            // counts at its level. A tree with a LODGroup is left out here and falls into the
            // by-distance remainder.
            if (levels[i] != nullptr && levels[i]->GetSceneObject().IsActiveSelf() &&
                tree->GetComponent<engine::LODGroup>() == nullptr)
            {
                ++trees[i];
                ++fixedTrees;
            }
        }
    }
    const int allTrees = static_cast<int>(allTreeConfigurators.size());
    int crowdsShown = 0;
    const auto crowds = engine::FindObjectsOfType<SnowboardCrowdSpawner>(true);
    for (const SnowboardCrowdSpawner* crowd : crowds)
    {
        // Unlike a tree level, a crowd counts as shown only if its parents are active too.
        crowdsShown += crowd->GetSceneObject().IsActiveInHierarchy() ? 1 : 0;
    }
    int decorations = 0;
    const auto spawners = engine::FindObjectsOfType<DecorationSpawner>();
    for (const DecorationSpawner* spawner : spawners)
    {
        // Counts spawners that have children, not the children: one with 5 adds 1.
        decorations += spawner->GetTransform().GetChildCount() > 0 ? 1 : 0;
    }
    char line[384];
    // The by-distance figure is what remains: 10 trees, 7 of them without a LODGroup and with one
    // active level each, leave 3. The temporary string from AnimatedSceneryText lives until the
    // call ends, so its c_str() stays valid.
    std::snprintf(line, sizeof line,
                  "trees %d (LOD0 %d, LOD1 %d, LOD2 %d, by distance %d), crowds %d of %zu, decorations %d of %zu, %s",
                  allTrees, trees[0], trees[1], trees[2], allTrees - fixedTrees, crowdsShown, crowds.size(),
                  decorations, spawners.size(), AnimatedSceneryText().c_str());
    return line;
}

void EffectsReporter::Print(const std::string& aScene, std::ostream& aOut) const
{
    const Counts& c = m_counts;
    char line[640];
    std::snprintf(line, sizeof line,
                  "effects %s: %d trail points, %d bail-trail points, %d landing bursts, %d tree hits, spray %.1f s, "
                  "skid %.1f s, bail spray %.1f s, sparks %.1f s, contrails %.1f s\n",
                  aScene.c_str(), c.trailPoints, c.bailTrailPoints, c.landingBursts, c.treeHits, c.spraySeconds,
                  c.skidSeconds, c.bailSpraySeconds, c.sparkSeconds, c.contrailSeconds);
    aOut << line;
    std::string camera = "camera " + aScene + ": ";
    camera +=
        c.hasSnow ? "snow falls (stopped " + std::to_string(c.snowStops) + "x by reverb volumes)" : "no falling snow";
    if (c.hasBoost)
    {
        std::snprintf(line, sizeof line, ", %d boost streak bursts (%.1f s)", c.boostBursts, c.boostSeconds);
        camera += line;
    }
    else
    {
        camera += ", no boost streaks";
    }
    camera += c.hasBlur ? ", speed blur on " + std::to_string(c.blurOn) + "x, off " + std::to_string(c.blurOff) + "x"
                        : ", no speed blur";
    camera += c.hasBloom ? ", bloom" : ", no bloom";
    aOut << camera << "\n";
    // The brackets are needed, as << binds tighter than the conditional operator. A shadowMap of 0
    // means that no map has been seen.
    aOut << "shadows " << aScene << ": " << (c.hasBlob ? "blob shadow" : "no blob shadow") << ", "
         << (c.shadowMap > 0 ? "directional shadow " + std::to_string(c.shadowMap) + " px" : "no directional shadow")
         << "\n";
    aOut << "scenery " << aScene << ": " << SceneryLine() << "\n";
}
