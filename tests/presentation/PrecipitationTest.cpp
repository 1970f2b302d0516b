/*
 * Checks the snow and the boost effect that a spawner attaches to the game camera. The fixture
 * provides a level with a snow template, Run installs the game mode, and MakeCamera sets the
 * particle quality and wakes a camera whose spawner decides what to create. Run therefore has to
 * come before MakeCamera. Later tests move that camera through trigger volumes, change the quality
 * while it lives, and ask for the boost's sway angle directly.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include "EffectsFixture.h"
#include "framework/TqCameraManager.h"
#include "framework/TqController.h"
#include "framework/TqWorldInfo.h"
#include "presentation/BoostFX.h"
#include "presentation/PrecipitatonSpawner.h"
#include "presentation/Precipitator.h"
#include "rules/SnowboardGame.h"
#include "rules/SnowboardLevelInfo.h"

namespace
{

using engine::Vector3;
using Tq_GameplayFramework::eQualityLevel;
using Tq_GameplayFramework::TqQualitySettings;

constexpr float TOLERANCE = 1e-3f;

class PrecipitationTest : public EffectsTest
{
protected:
    PrecipitationTest()
    {
        // The level carries the snow template, so it must exist before a camera wakes. Loading
        // works here because the base fixture has already set the assets root.
        auto* level = engine::SceneObject::Create("Level")->AddComponent<SnowboardLevelInfo>();
        level->precipitationInfo.precipitationTemplate =
            engine::Ref<engine::SceneObject>(engine::Resources::LoadTemplate("Particles/Weather/Snowfall"));
    }

    // A run of that mode, live or replayed; the rules object itself stays asleep.
    void Run(eSnowboardGameMode aMode, bool aReplay = false)
    {
        // Each call builds a new rules object and makes its game the active one, so a test can
        // switch modes between cameras.
        engine::SceneObject* rules = engine::SceneObject::Create("Rules");
        rules->SetActive(false);
        auto* game = rules->AddComponent<SnowboardGame>();
        game->gameMode = aMode;
        game->SetIsReplay(aReplay);
        Tq_GameplayFramework::TqFrameworkBehaviour::WorldInfo()->setActiveGame(game);
    }

    PrecipitatonSpawner* MakeCamera(eQualityLevel aParticles)
    {
        TqQualitySettings::particleQuality = aParticles;
        engine::SceneObject* object = engine::SceneObject::Create("GameCamera");
        // The camera sleeps until its template and manager are assigned, because the spawner
        // creates its effects on waking: tests look at them without a step in between.
        object->SetActive(false);
        object->AddComponent<engine::Camera>();
        manager = object->AddComponent<Tq_GameplayFramework::TqCameraManager>();
        auto* spawner = object->AddComponent<PrecipitatonSpawner>();
        spawner->BoostTemplate =
            engine::Ref<engine::SceneObject>(engine::Resources::LoadTemplate("Particles/Camera/BoostStreaks"));
        spawner->cameraManager = engine::Ref<Tq_GameplayFramework::TqCameraManager>(manager);
        object->SetActive(true);
        return spawner;
    }

    // The manager of the latest camera, null until MakeCamera has run. Moving its transform moves
    // the camera.
    Tq_GameplayFramework::TqCameraManager* manager = nullptr;
};

TEST_F(PrecipitationTest, QualityAndModeDecideWhatFollowsTheCamera)
{
    struct Case
    {
        eQualityLevel quality;
        eSnowboardGameMode mode;
        bool replay;
        bool snow;
        bool boost;
    };
    // Snow needs at least Med. Boost needs at least High, a Boardercross run and a live one. The
    // last two rows each differ from the Ultra row above them in one value, mode or replay, so
    // each shows that condition alone removing the boost.
    for (const Case& c : {Case{eQualityLevel::Low, eSnowboardGameMode::Boardercross, false, false, false},
                          Case{eQualityLevel::Med, eSnowboardGameMode::Boardercross, false, true, false},
                          Case{eQualityLevel::High, eSnowboardGameMode::Boardercross, false, true, true},
                          Case{eQualityLevel::Ultra, eSnowboardGameMode::Boardercross, false, true, true},
                          Case{eQualityLevel::Ultra, eSnowboardGameMode::Freestyle, false, true, false},
                          Case{eQualityLevel::Ultra, eSnowboardGameMode::Boardercross, true, true, false}})
    {
        Run(c.mode, c.replay);
        const PrecipitatonSpawner* spawner = MakeCamera(c.quality);
        SCOPED_TRACE(static_cast<int>(c.quality));
        EXPECT_EQ(spawner->GetPrecipitator() != nullptr, c.snow);
        EXPECT_EQ(spawner->GetBoostFX() != nullptr, c.boost);
    }
}

TEST_F(PrecipitationTest, SnowFallsSeventeenMetresAheadAndBoostStartsOff)
{
    Run(eSnowboardGameMode::Boardercross);
    const PrecipitatonSpawner* spawner = MakeCamera(eQualityLevel::High);
    const Precipitator* snow = spawner->GetPrecipitator();
    // The offset is local to the snow's parent, so the flakes stay 17 ahead wherever the camera
    // looks.
    EXPECT_EQ(snow->GetTransform().GetLocalPosition(), Vector3(0.0f, 0.0f, 17.0f));
    EXPECT_TRUE(snow->IsEmitting());
    BoostFX* boost = spawner->GetBoostFX();
    EXPECT_FALSE(boost->IsActive());
    EXPECT_EQ(boost->GetTransform().GetParent()->GetSceneObject().GetName(), "Boost");
    // The effect exists from the moment the camera wakes but stays silent. Enabling emission is
    // what starts its particle system.
    boost->EnableEmission(true);
    EXPECT_TRUE(boost->IsActive());
    EXPECT_TRUE(boost->ParticleSystems()[0]->IsPlaying());
}

TEST_F(PrecipitationTest, ReverbVolumesStopAndRestartTheSnow)
{
    Run(eSnowboardGameMode::Freestyle);
    const PrecipitatonSpawner* spawner = MakeCamera(eQualityLevel::Med);
    // Each volume is a trigger 10 deep and centred on its z, so the one at 100 reaches from 95 to
    // 105 and the three never overlap.
    auto volume = [](const char* aName, float aZ) {
        engine::SceneObject* object = engine::SceneObject::Create(aName);
        object->GetTransform().SetPosition(Vector3(0.0f, 0.0f, aZ));
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(Vector3(20.0f, 20.0f, 10.0f));
        box->SetIsTrigger(true);
    };
    volume("reverbon_01", 100.0f);
    volume("reverboff_01", 200.0f);
    volume("Gate", 300.0f);
    const Precipitator* snow = spawner->GetPrecipitator();
    // The names decide: entering "reverbon_" stops the snow and "reverboff_" restarts it. At 150
    // the camera is in no volume and the snow stays off, so leaving one does not undo it. "Gate"
    // is an equal box with another name and changes nothing.
    for (const auto& [z, emitting] :
         {std::pair{100.0f, false}, std::pair{150.0f, false}, std::pair{200.0f, true}, std::pair{300.0f, true}})
    {
        manager->GetTransform().SetPosition(Vector3(0.0f, 0.0f, z));
        // The camera is placed by hand, so the world needs some steps to notice which volume it is
        // in.
        m_world.Step(3);
        EXPECT_EQ(snow->IsEmitting(), emitting) << "camera at " << z;
    }
}

TEST_F(PrecipitationTest, LowerQualityThinsTheSnowAndARaisedOneRestoresIt)
{
    Run(eSnowboardGameMode::Freestyle);
    const PrecipitatonSpawner* spawner = MakeCamera(eQualityLevel::Med);
    engine::ParticleSystem* system = spawner->GetPrecipitator()->ParticleSystems()[0].Get();
    system->main.maxParticles = 301;
    // Low keeps a half and Min a quarter, with fractions dropped: 301 becomes 150 and then 75. The
    // caller passes the full values each time, so the reductions do not pile up; working from the
    // current 150, Min would give 37.
    PrecipitatonSpawner::ApplyQualityBias(system, eQualityLevel::Low, 100.0f, 301);
    EXPECT_EQ(system->main.maxParticles, 150);
    EXPECT_FLOAT_EQ(system->emission.rateOverTime, 50.0f);
    PrecipitatonSpawner::ApplyQualityBias(system, eQualityLevel::Min, 100.0f, 301);
    EXPECT_EQ(system->main.maxParticles, 75);
    EXPECT_FLOAT_EQ(system->emission.rateOverTime, 25.0f);

    // The full rate is read from the template because the calls above have already changed the
    // live system's own.
    const float rate = engine::Resources::LoadTemplate("Particles/Weather/Snowfall")
                           ->GetComponent<engine::ParticleSystem>()
                           ->emission.rateOverTime;
    TqQualitySettings::particleQuality = eQualityLevel::Low;
    // Applying the settings is what reaches systems that already exist. Going back to Med must
    // give the full rate again, which works only if the original is remembered rather than scaled
    // up from the current value.
    TqQualitySettings::ApplyQualitySettings();
    EXPECT_FLOAT_EQ(system->emission.rateOverTime, rate * 0.5f);
    TqQualitySettings::particleQuality = eQualityLevel::Med;
    TqQualitySettings::ApplyQualitySettings();
    EXPECT_FLOAT_EQ(system->emission.rateOverTime, rate);
}

TEST_F(PrecipitationTest, BoostSwaysWithTheRidersHeading)
{
    EffectsRider rider;
    rider.Activate();
    // The first argument stays fixed, so the sign comes from the rider's heading alone: forward
    // gives no sway, and right and left give equal and opposite angles.
    for (const auto& [heading, angle] : {std::pair{Vector3::Forward(), 0.0f}, std::pair{Vector3::Right(), -20.487f},
                                         std::pair{Vector3::Left(), 20.487f}})
    {
        rider.object->GetTransform().SetRotation(engine::Quaternion::LookRotation(heading));
        EXPECT_NEAR(BoostFX::SwayAngle(Vector3::Right(), *rider.pawn), angle, TOLERANCE);
    }
    // The rider still faces left from the last turn of the loop, where the angle was +20.487, so a
    // reversed stance flips the sign.
    rider.pawn->reversedStance = true;
    EXPECT_NEAR(BoostFX::SwayAngle(Vector3::Right(), *rider.pawn), -20.487f, TOLERANCE);
    // A jump overrides both heading and stance and brings the angle to zero.
    rider.pawn->inAirFromJump = true;
    EXPECT_FLOAT_EQ(BoostFX::SwayAngle(Vector3::Right(), *rider.pawn), 0.0f);
}

} // namespace
