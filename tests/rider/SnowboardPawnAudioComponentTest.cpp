/*
 * Checks a rider's audio component by setting the rider's state by hand and looking at which audio
 * source plays which clip. Build makes the object and starts the component, and BuildAudible also
 * sends the event that ends the opening silence. The tests then call the rider hooks directly or
 * broadcast framework events, and step the world where the component has to notice a change. Each
 * Build refills the body, rider and audio pointers, so a test that builds again looks at the
 * newest rider while the earlier ones stay in the world.
 */
#include "rider/SnowboardPawnAudioComponent.h"

#include "engine/audio/AudioClipList.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqFrameworkBehaviour.h"
#include "framework/TqGame.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "rider/SnowboardPawn.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using engine::AudioSource;
using Mode = eSnowboardPawnMode;
using Tq_GameplayFramework::TqFrameworkBehaviour;
using Tq_GameplayFramework::TqWorldInfo;

constexpr float FRAME = 0.02f;
constexpr float TOLERANCE = 1e-5f;

// A rider whose own per-frame work is off, so each test sets its state by hand.
class AudibleRider : public SnowboardPawn
{
    ENGINE_CLASS(AudibleRider)

public:
    // With the updates empty, a pawnMode written by a test stays as written and the rider fires no
    // hooks from its frame work, so each test has to call the hooks it wants to hear.
    void Start() override {}
    void Update() override {}
    void FixedUpdate() override {}
};

ENGINE_REGISTER_CLASS(AudibleRider);

const engine::ClassInfo& AudibleRider::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<AudibleRider, SnowboardPawn>("Tests.AudibleRider").Build();
    return info;
}

// Cuts the quotient to a whole number and adds one frame, so the steps cover at least the time
// asked for: 1.9 s gives 95 + 1 = 96 frames, which is 1.92 s at FRAME per step.
int Frames(float aSeconds)
{
    return static_cast<int>(aSeconds / FRAME) + 1;
}

// A source without a clip gives an empty name, so a mismatch is reported as a failed comparison
// instead of reading through an empty reference.
std::string ClipOf(const AudioSource& aSource)
{
    return aSource.clip ? aSource.clip->GetName() : std::string();
}

// How the rider template's mesh container looks when the audio starts.
struct Dressing
{
    // When false, Build makes neither the container nor a mesh, and the mesh field is not looked
    // at.
    bool hasContainer = true;
    // No value leaves the container empty. The default name is one that gets the female voice
    // clips, which the bail cases of the hook test rely on.
    std::optional<std::string> mesh = "character_joyce_rig(Clone)";
};

class SnowboardPawnAudioComponentTest : public ::testing::Test
{
protected:
    // The clips are registered before any Build, since the component has already looked them up by
    // the time Build returns. The first test counts failed lookups in the log and expects none.
    void SetUp() override { engine::AudioClipList::Register(); }

    // The rider object with body, rider, mesh container and the audio component, started.
    void Build(const Dressing& aDressing = {})
    {
        engine::SceneObject* object = engine::SceneObject::Create("Rider");
        body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        rider = object->AddComponent<AudibleRider>();
        // The container and its mesh are in place before the audio component starts, because the
        // voice clips are picked from the mesh name by the end of Build.
        if (aDressing.hasContainer)
        {
            engine::SceneObject* container =
                engine::SceneObject::Create(std::string(SnowboardPawnAudioComponent::MESH_CONTAINER_NAME));
            container->GetTransform().SetParent(&object->GetTransform());
            if (aDressing.mesh)
            {
                engine::SceneObject::Create(*aDressing.mesh)->GetTransform().SetParent(&container->GetTransform());
            }
        }
        audio = object->AddComponent<SnowboardPawnAudioComponent>();
        rider->allComponents = {engine::Ref<SnowboardPawnComponent>(audio)};
        // The first step starts the component, so its sources and clips exist when Build returns.
        world.Step();
    }

    // Built and past the intro, riding in aMode.
    void BuildAudible(Mode aMode)
    {
        Build();
        TqFrameworkBehaviour::FrameworkEvent("OnCinematicEnd");
        // Writing the field directly fires no mode hook. The tests step the world afterwards where
        // the component has to act on the new mode.
        rider->pawnMode = aMode;
    }

    // The order matters twice: the first test compares this list with the components in the order
    // they sit on the object, and it uses the index to tell the three looping sources (1 to 3)
    // from the rest.
    std::vector<AudioSource*> AllSources() const
    {
        std::vector<AudioSource*> sources;
        for (const engine::Ref<AudioSource>& source :
             {audio->PawnAudioSource, audio->BoardSlideSource, audio->BoardAirSource, audio->BoardBoostSource,
              audio->BoardCarveLeftSource, audio->BoardCarveRightSource, audio->BoardBrakeSource,
              audio->BoardBailSource, audio->BoardGrindSource, audio->BoardCollisionSource, audio->BoardGroundSource,
              audio->BoardVoiceSource, audio->BoardRotateSource, audio->BoardJacketSource})
        {
            sources.push_back(source.Get());
        }
        return sources;
    }

    void AddMainPlayer(AudioLevel aLevel)
    {
        auto profile = std::make_unique<SnowboardPlayerProfile>();
        // The level is set first because the profile is moved into the player on the next
        // statement, and the local pointer is empty after that.
        profile->SetSfxLevel(aLevel);
        TqWorldInfo::Instance()->AddPlayer(
            std::make_shared<Tq_GameplayFramework::TqPlayerInfo>("Player", false, false, false, std::move(profile)));
    }

    // Fills in just the collider, whose object carries the tag that decides the clip:
    // collision_tree plays the clip of that name, while Untagged plays collision_object.
    engine::Collision BumpInto(const std::string& aTag)
    {
        engine::SceneObject* wall = engine::SceneObject::Create("Wall");
        wall->SetTag(aTag);
        engine::Collision collision;
        collision.collider = wall->AddComponent<engine::BoxCollider>();
        return collision;
    }

    test::TestWorld world;
    engine::Rigidbody* body = nullptr;
    AudibleRider* rider = nullptr;
    SnowboardPawnAudioComponent* audio = nullptr;
};

} // namespace

TEST_F(SnowboardPawnAudioComponentTest, BuildsFourteenQuietSourcesOnItsChild)
{
    Build();
    engine::SceneObject* sources = audio->AudioSources.Get();
    ASSERT_NE(sources, nullptr);
    EXPECT_EQ(sources->GetName(), "Audio Sources");
    EXPECT_EQ(sources->GetTransform().GetParent(), &rider->GetTransform());
    EXPECT_EQ(sources->GetTransform().GetLocalPosition(), engine::Vector3::Zero());
    EXPECT_EQ(sources->GetComponents<AudioSource>().size(), 14u);
    EXPECT_EQ(sources->GetComponents<AudioSource>(), AllSources());

    const AudioSource& spare = *audio->PawnAudioSource;
    EXPECT_EQ(spare.rolloffMode, engine::AudioRolloffMode::Logarithmic);
    EXPECT_FLOAT_EQ(spare.spatialBlend, 0.0f);
    const std::vector<AudioSource*> all = AllSources();
    // Starts at 1 because the source at index 0 is set up differently: logarithmic rolloff and a
    // spatial blend of 0, checked above.
    for (std::size_t i = 1; i < all.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(all[i]->rolloffMode, engine::AudioRolloffMode::Linear);
        EXPECT_FLOAT_EQ(all[i]->minDistance, 15.0f);
        EXPECT_FLOAT_EQ(all[i]->maxDistance, 100.0f);
        EXPECT_FLOAT_EQ(all[i]->spatialBlend, 1.0f);
        EXPECT_FALSE(all[i]->playOnAwake);
        EXPECT_EQ(all[i]->loop, i <= 3) << "only the slide, air and boost sources loop";
        EXPECT_FALSE(all[i]->IsPlaying());
    }
    EXPECT_EQ(ClipOf(*audio->BoardAirSource), "snowboard_inair");
    EXPECT_EQ(ClipOf(*audio->BoardBoostSource), "timeattack_boostfx");
    EXPECT_EQ(ClipOf(*audio->BoardCarveLeftSource), "snowboard_onswitch");
    EXPECT_EQ(ClipOf(*audio->BoardCarveRightSource), "snowboard_onswitch");
    EXPECT_EQ(ClipOf(*audio->BoardBrakeSource), "snowboard_break");
    EXPECT_EQ(world.Logs().Count("Cannot find audio resource"), 0) << world.Logs().Dump();
}

TEST_F(SnowboardPawnAudioComponentTest, LiveRunIsSilentUntilTheCinematicEndsAndAReplayIsNot)
{
    Build();
    // In the air the rotate source would play, as it does after the event below, so its silence
    // here comes from the cinematic and not from the mode.
    rider->pawnMode = Mode::InAir;
    world.Step(3);
    EXPECT_FALSE(audio->AudioSources->IsActiveSelf());
    EXPECT_FALSE(audio->BoardRotateSource->IsPlaying());
    TqFrameworkBehaviour::FrameworkEvent("OnCinematicEnd");
    world.Step();
    EXPECT_TRUE(audio->AudioSources->IsActiveSelf());
    EXPECT_TRUE(audio->BoardRotateSource->IsPlaying());

    // A rules object kept inert, only to mark the run as a replay.
    engine::SceneObject* rules = engine::SceneObject::Create("Rules");
    rules->SetActive(false);
    auto* game = rules->AddComponent<Tq_GameplayFramework::TqGame>();
    game->SetIsReplay(true);
    TqWorldInfo::Instance()->setActiveGame(game);
    // The new component gets no OnCinematicEnd, since the event above was sent before it existed.
    // Its active sources therefore come from the replay flag, which has to be set before this
    // Build.
    Build();
    EXPECT_TRUE(audio->AudioSources->IsActiveSelf());
}

// Both a missing container and an empty one fall back to the male clips, but just the missing
// container logs a warning. The robot uses its hard bail clip for the soft bail too.
TEST_F(SnowboardPawnAudioComponentTest, VoiceSetFollowsTheDressedMesh)
{
    struct Case
    {
        const char* label;
        Dressing dressing;
        const char* hard;
        const char* soft;
    };
    const std::vector<Case> cases = {
        {"no mesh yet", {true, std::nullopt}, "snowboard_hardbailmale", "snowboard_softbailmale"},
        {"male rider", {true, "character_maverick_rig(Clone)"}, "snowboard_hardbailmale", "snowboard_softbailmale"},
        {"robot", {true, "character_shred_rig(Clone)"}, "snowboard_hardbailrobot", "snowboard_hardbailrobot"},
        {"female rider", {true, "character_zoey_rig(Clone)"}, "snowboard_hardbailfemale", "snowboard_softbailfemale"},
        {"no container", {false, std::nullopt}, "snowboard_hardbailmale", "snowboard_softbailmale"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The log is shared by all passes, so it is emptied before each one to make the warning
        // count belong to the current case.
        world.Logs().Clear();
        Build(c.dressing);
        ASSERT_TRUE(audio->SnowboardBailHard && audio->SnowboardBailSoft);
        EXPECT_EQ(audio->SnowboardBailHard->GetName(), c.hard);
        EXPECT_EQ(audio->SnowboardBailSoft->GetName(), c.soft);
        EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "CharacterMeshContainer"),
                  c.dressing.hasContainer ? 0 : 1);
    }
}

TEST_F(SnowboardPawnAudioComponentTest, RiderHooksPlayTheirClips)
{
    BuildAudible(Mode::OnGround);
    world.Step();
    struct Case
    {
        const char* label;
        std::function<void()> hook;
        std::function<AudioSource*()> source;
        const char* clip;
    };
    const auto grind = [this] { return audio->BoardGrindSource.Get(); };
    const auto ground = [this] { return audio->BoardGroundSource.Get(); };
    const auto voice = [this] { return audio->BoardVoiceSource.Get(); };
    // The bail kind is written before the hook runs, because the hook picks the voice clip from
    // it: Extreme gives the hard clip and Fall the soft one.
    const auto bail = [this](eBailType aType) {
        return [this, aType] {
            rider->bailType = aType;
            audio->OnPawnModeChanged(Mode::InAir, Mode::Bailed);
        };
    };
    const std::vector<Case> cases = {
        {"grab", [this] { audio->OnPawnDoGrabTrick(SnowboardGrabTrick(SnowboardGrabTrick::eGrabType::Melon)); }, grind,
         "snowboard_grab"},
        {"grind start", [this] { audio->OnStartGrind(SnowboardGrindTrick()); }, grind, "snowboard_beginslide"},
        {"eject", [this] { audio->OnPawnEjectFromGrind(eGrindEjectDirection::Left); }, grind, "snowboard_endslide"},
        {"stance switch", [this] { audio->OnPawnSwitchStance(eReorientDirection::Left); }, ground,
         "snowboard_onswitch"},
        {"jump", [this] { audio->OnPawnDoJump(); }, ground, "snowboard_onjump"},
        {"jump's jacket", [this] { audio->OnPawnDoJump(); }, [this] { return audio->BoardJacketSource.Get(); },
         "snowboard_jump_fabric"},
        {"soft landing", [this] { audio->OnPawnLand(); }, ground, "snowboard_landhard"},
        {"extreme bail", bail(eBailType::Extreme), voice, "snowboard_hardbailfemale"},
        {"fall", bail(eBailType::Fall), voice, "snowboard_softbailfemale"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Several cases share a source, so everything is stopped first and a playing source can be
        // credited to the hook under test. Stopping keeps the old clip, so the name check also
        // shows that the hook chose its own.
        for (AudioSource* source : AllSources())
        {
            source->Stop();
        }
        c.hook();
        EXPECT_TRUE(c.source()->IsPlaying());
        EXPECT_EQ(ClipOf(*c.source()), c.clip);
    }
}

// The pause is counted from the last bump that sounded. The refused bump after 96 frames does not
// restart it: 11 more frames bring the total to 107, or 2.14 s at FRAME per step, and the next
// bump is heard.
TEST_F(SnowboardPawnAudioComponentTest, BumpsSoundAtMostOncePerTwoSeconds)
{
    BuildAudible(Mode::OnGround);
    AudioSource& collision = *audio->BoardCollisionSource;
    audio->OnPawnBumpedWall(BumpInto("collision_tree"));
    EXPECT_TRUE(collision.IsPlaying());
    EXPECT_EQ(ClipOf(collision), "collision_tree");

    // Stopped by hand so that a later IsPlaying speaks for a new bump. The clip name is checked as
    // well, because a refused bump must leave the old clip in place.
    collision.Stop();
    audio->OnPawnBumpedWall(BumpInto("Untagged"));
    world.Step(Frames(1.9f));
    audio->OnPawnBumpedWall(BumpInto("Untagged"));
    EXPECT_FALSE(collision.IsPlaying());
    EXPECT_EQ(ClipOf(collision), "collision_tree");

    world.Step(Frames(0.2f));
    audio->OnPawnBumpedWall(BumpInto("Untagged"));
    EXPECT_TRUE(collision.IsPlaying());
    EXPECT_EQ(ClipOf(collision), "collision_object");
}

// Uses one source driven by the mode (rotate) and one started by a hook (ground), so that both
// ways of starting a sound are covered by the pause.
TEST_F(SnowboardPawnAudioComponentTest, PauseStopsEverySourceUntilResume)
{
    BuildAudible(Mode::InAir);
    world.Step();
    audio->OnPawnDoJump();
    ASSERT_TRUE(audio->BoardRotateSource->IsPlaying());
    ASSERT_TRUE(audio->BoardGroundSource->IsPlaying());

    TqFrameworkBehaviour::FrameworkEvent("OnGamePause");
    // Several frames pass while the mode is still InAir, to show that the component's update does
    // not start the rotate source again before the resume.
    world.Step(5);
    for (const AudioSource* source : AllSources())
    {
        EXPECT_FALSE(source->IsPlaying());
    }

    TqFrameworkBehaviour::FrameworkEvent("OnGameResume");
    world.Step();
    EXPECT_TRUE(audio->BoardRotateSource->IsPlaying());
}

TEST_F(SnowboardPawnAudioComponentTest, SoundEffectLevelScalesEveryVolumeAndOffIsSilent)
{
    struct Case
    {
        AudioLevel level;
        float volume;
    };
    for (const Case& c : {Case{AudioLevel::MEDIUM, 0.6f}, Case{AudioLevel::OFF, 0.0f}})
    {
        SCOPED_TRACE(static_cast<int>(c.level));
        // The player is in the world before the rider is built, since profileVolume is expected to
        // hold the level's value as soon as the build is done.
        AddMainPlayer(c.level);
        BuildAudible(Mode::InAir);
        EXPECT_NEAR(audio->profileVolume, c.volume, TOLERANCE);
        world.Step();
        audio->OnPawnDoJump();
        audio->OnPawnSwitchStance(eReorientDirection::Right);
        audio->OnPawnBumpedWall(BumpInto("collision_tree"));
        const bool audible = c.volume > 0.0f;
        EXPECT_EQ(audio->BoardRotateSource->IsPlaying(), audible);
        EXPECT_EQ(audio->BoardGroundSource->IsPlaying(), audible);
        EXPECT_EQ(audio->BoardCollisionSource->IsPlaying(), audible);
        if (audible)
        {
            // Jump and stance switch share the ground source, so this is the volume left by the
            // stance switch, the later of the two.
            EXPECT_NEAR(audio->BoardGroundSource->volume, c.volume, TOLERANCE);
        }
        // The player is taken out again so that the one added in the next pass can become the main
        // player.
        TqWorldInfo::Instance()->RemovePlayer(TqWorldInfo::Instance()->GetMainPlayer());
    }
}
