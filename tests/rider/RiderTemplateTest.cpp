/*
 * Instantiates the shipped rider template, possesses it with a controller that carries a player's
 * profile, and checks the dressed and wired result. The fixture does the loading and possession,
 * then lets ten frames pass, so each test begins with a rider that is dressed and visible.
 * Anything timed by the animator is awaited with StepUntil instead of a fixed frame count. The
 * possession depends on its order: choices in the profile, profile in the player info, info on the
 * state, state on the controller, and the pawn last.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClipList.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderResourceList.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardPlayerInfo.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqController.h"
#include "framework/TqFrameworkBehaviour.h"
#include "framework/TqPlayerState.h"
#include "rider/SnowboardAnimationComponent.h"
#include "rider/SnowboardBoardDresser.h"
#include "rider/SnowboardCharacterDresser.h"
#include "rider/SnowboardFeetIK.h"
#include "rider/SnowboardHandIK.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPawnAudioComponent.h"
#include "rider/SnowboardPhysicsComponent.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The shipped rider template, possessed for a player: dressing, animator, IK, board and
// sound wiring as the game gets them, and a grab timed by the simulated animator.
namespace
{

using engine::SceneObject;
using engine::Vector3;
using GrabType = SnowboardGrabTrick::eGrabType;

constexpr float TOLERANCE = 1e-4f;
// Frames to wait for an animator-timed event: 3 s at the test's 0.02 s frames.
constexpr int MAX_FRAMES = 150;
// Past the dresser's 0.1 s menu delay.
constexpr int SHOW_FRAMES = 10;

class PlayerStateProbe : public Tq_GameplayFramework::TqPlayerState
{
public:
    // The state serves here just to carry the player info to the controller, so it has no results
    // to offer.
    std::unique_ptr<Tq_GameplayFramework::TqPlayerResults> CreatePlayerResults() const override { return nullptr; }
};

// Joins the rider's hook list and keeps the grab hooks it hears.
class GrabHooks : public SnowboardPawnComponent
{
    ENGINE_CLASS(GrabHooks)

public:
    // Keeps the types in the order heard, so a test can compare the whole list and catch a hook
    // that fires twice.
    void OnPawnGrabTrickEngaged(SnowboardGrabTrick aGrab) override { engaged.push_back(aGrab.Type()); }
    void OnPawnGrabTrickReleased(SnowboardGrabTrick aGrab) override { released.push_back(aGrab.Type()); }

    std::vector<GrabType> engaged;
    std::vector<GrabType> released;
};

ENGINE_REGISTER_CLASS(GrabHooks);

const engine::ClassInfo& GrabHooks::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<GrabHooks, SnowboardPawnComponent>("Test.RiderTemplateGrabHooks").Build();
    return info;
}

class RiderTemplateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the registrations and the load below, which look for their files under this
        // root.
        engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
        engine::AudioClipList::Register();
        engine::RenderResourceList::Register();

        const SceneObject* original = engine::Resources::LoadTemplate("Rider/SnowboardRider");
        ASSERT_NE(original, nullptr);
        // The test works on a copy, so its changes do not reach the loaded template.
        rider = engine::Instantiate(*original);
        pawn = rider->GetComponent<SnowboardPawn>();
        ASSERT_NE(pawn, nullptr);

        auto profile = std::make_unique<SnowboardPlayerProfile>();
        // The profile is filled in before it is moved into the player info, because the local
        // pointer is empty after that. The tests look for these choices again: the board id is
        // also the name of its texture, and the outfit index counts from 0, so 1 selects the
        // texture ending in 02.
        profile->SetCurrentCharacterID("DB_CHARACTER_JOYCE");
        profile->SetCurrentBoardID("snowboard_07");
        profile->GetCharacterProgress("DB_CHARACTER_JOYCE").outfitIndex = 1;
        player = std::make_unique<SnowboardPlayerInfo>("player", false, false, false, std::move(profile));
        auto* state = SceneObject::Create("PlayerState")->AddComponent<PlayerStateProbe>();
        // A plain pointer: the fixture's player member owns the info and keeps it alive while the
        // test runs.
        state->PlayerInfo = player.get();
        auto* controller = SceneObject::Create("Controller")->AddComponent<Tq_GameplayFramework::TqController>();
        controller->SetPlayerState(state);
        // Comes last, because possession dresses the rider from the player info that the state has
        // to hold by now.
        controller->Posess(pawn);
        // Without a level info the dressed mesh shows after a short delay, as in the menus.
        world.Step(SHOW_FRAMES);
    }

    // Steps until the condition holds; false when it never did.
    bool StepUntil(const std::function<bool()>& aCondition)
    {
        // The condition is tested before each step and once more at the end. One that already
        // holds costs no step, and one met by the very last step still counts. It can run twice on
        // the same frame, so it must not change anything.
        for (int frame = 0; frame < MAX_FRAMES && !aCondition(); ++frame)
        {
            world.Step();
        }
        return aCondition();
    }

    std::string DominantClip() const
    {
        // Looks at the base layer alone and takes the first entry; with no clip playing the result
        // is empty and matches none of the clip names.
        const auto clips = rider->GetComponent<engine::Animator>()->GetCurrentAnimatorClipInfo(0);
        return clips.empty() ? std::string() : clips.front().clipName;
    }

    test::TestWorld world;
    std::unique_ptr<SnowboardPlayerInfo> player;
    SceneObject* rider = nullptr;
    SnowboardPawn* pawn = nullptr;
};

TEST_F(RiderTemplateTest, PossessionDressesTheRiderAndWiresAnimatorIKBoardAndSound)
{
    // Checked before the test does anything itself, so it covers loading, possession and dressing
    // in SetUp. On failure the collected log is printed.
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error) + world.Logs().Count(engine::LogType::Warning), 0)
        << world.Logs().Dump();

    const SnowboardCharacterDresser* dresser = pawn->CharacterDresser();
    ASSERT_NE(dresser, nullptr);
    ASSERT_NE(dresser->CharacterMeshInstance(), nullptr);
    const engine::SkinnedMeshRenderer* body = dresser->CharacterMesh();
    ASSERT_NE(body, nullptr);
    // Compares pointers, not contents: the renderer must hold the very object that the resource
    // system returns for this path.
    EXPECT_EQ(body->sharedMesh.Get(), engine::Resources::Load<engine::Mesh>("Meshes/Characters/character_joyce_rig"));
    EXPECT_EQ(body->GetSceneObject().GetLayer(), SceneObject::NameToLayer("shadow_caster"));
    // Guards the check above, which would also pass if the layer name were unknown and both sides
    // held the same negative value.
    EXPECT_GE(body->GetSceneObject().GetLayer(), 0);
    EXPECT_EQ(dresser->CharacterMaterial()->GetMainTexture(),
              engine::Resources::Load<engine::Texture>("Textures/Characters/DB_OUTFIT_JOYCE_02"));
    // The mesh is hidden at first, and SetUp's ten frames, 0.2 s, outlast the 0.1 s delay.
    EXPECT_TRUE(dresser->CharacterMeshContainer()->GetSceneObject().IsActiveInHierarchy());

    const SnowboardBoardDresser* boardDresser = pawn->BoardDresser();
    ASSERT_NE(boardDresser, nullptr);
    engine::SkinnedMeshRenderer* board = boardDresser->m_snowboardMesh.Get();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->sharedMesh.Get(),
              engine::Resources::Load<engine::Mesh>("Meshes/Boards/Game/snowboard_rigged_female"));
    EXPECT_EQ(board->GetMaterial()->GetMainTexture(),
              engine::Resources::Load<engine::Texture>("Textures/Boards/snowboard_07"));

    // The animator sees the dressed rig's bones through the controller's bone map.
    const auto* animation = rider->GetComponent<SnowboardAnimationComponent>();
    engine::Animator* animator = animation->CharacterAnimator.Get();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->HasController());
    // The names are shifted against each other: the dresser's foot is the animator's toes bone,
    // and the dresser's ankle is the animator's foot bone. Comparing foot with foot would fail.
    EXPECT_EQ(animator->GetBoneTransform(engine::HumanBodyBones::LeftToes), dresser->LeftFoot());
    EXPECT_EQ(animator->GetBoneTransform(engine::HumanBodyBones::RightFoot), dresser->RightAnkle());
    EXPECT_NE(animator->GetBoneTransform(engine::HumanBodyBones::RightHand), nullptr);

    const SnowboardFeetIK* feet = pawn->FeetIK();
    ASSERT_NE(feet, nullptr);
    // The animation must point at the same IK component as the pawn, or the weight it sets would
    // act on another one.
    EXPECT_EQ(animation->feetIK.Get(), feet);
    EXPECT_EQ(feet->physicsComponent.Get(), pawn->PhysicsComponent());
    EXPECT_EQ(feet->leftFoot.Get(), dresser->LeftFoot());
    EXPECT_EQ(feet->rightAnkle.Get(), dresser->RightAnkle());
    const SnowboardHandIK* hand = animation->handIK.Get();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->Pawn.Get(), pawn);
    EXPECT_EQ(hand->ikGoals.size(), 10u);

    // The board node sits between the toes with the mesh's long axis along them.
    const engine::Transform& leftToe = *dresser->LeftFoot();
    const engine::Transform& rightToe = *dresser->RightFoot();
    const Vector3 middle = (leftToe.GetPosition() + rightToe.GetPosition()) * 0.5f;
    EXPECT_LT((board->GetTransform().GetPosition() - middle).Magnitude(), TOLERANCE);
    const Vector3 toeToToe = (leftToe.GetPosition() - rightToe.GetPosition()).Normalized();
    // The absolute value accepts the board pointing at either foot. For unit vectors a dot product
    // of 1 or -1 means parallel, which is all that is asked.
    EXPECT_NEAR(std::abs(Vector3::Dot(board->GetTransform().Forward(), toeToToe)), 1.0f, TOLERANCE);

    // Silent through the intro; then the sources ride along and spin sounds play in the air.
    const auto* audio = rider->GetComponent<SnowboardPawnAudioComponent>();
    const engine::SceneObject* sources = audio->AudioSources.Get();
    ASSERT_NE(sources, nullptr);
    EXPECT_EQ(sources->GetTransform().GetParent(), &rider->GetTransform());
    EXPECT_FALSE(sources->IsActiveInHierarchy());
    // Sent by hand, since no intro runs in this test; the step after it lets the audio component
    // react.
    Tq_GameplayFramework::TqFrameworkBehaviour::FrameworkEvent("OnCinematicEnd");
    world.Step();
    EXPECT_TRUE(audio->BoardRotateSource->IsPlaying());
    EXPECT_LT((sources->GetTransform().GetPosition() - rider->GetTransform().GetPosition()).Magnitude(), TOLERANCE);
}

TEST_F(RiderTemplateTest, AGrabStartedInTheAirEngagesAndReleasesThroughTheAnimator)
{
    auto* hooks = SceneObject::Create("Hooks")->AddComponent<GrabHooks>();
    // Hooks reach the probe through this list, so it has to join before the grab starts.
    pawn->allComponents.emplace_back(hooks);
    const SnowboardHandIK* hand = rider->GetComponent<SnowboardHandIK>();
    // Waits for the settled air clip, so the grab starts from a known animation state and not in
    // the middle of a blend.
    ASSERT_TRUE(StepUntil([&] { return DominantClip() == "air_loop"; })) << DominantClip();
    ASSERT_EQ(pawn->PawnMode(), eSnowboardPawnMode::InAir);

    pawn->TryDoGrabTrick(SnowboardGrabTrick(GrabType::NoseGrab));
    // The call above just requests the grab. The engaged hook comes frames later, when the
    // animator has reached the hold clip, which is why that clip is expected two lines down.
    ASSERT_TRUE(StepUntil([&] { return !hooks->engaged.empty(); })) << DominantClip();
    EXPECT_EQ(hooks->engaged, std::vector<GrabType>{GrabType::NoseGrab});
    EXPECT_EQ(DominantClip(), "nosegrab_idle");
    // The exact comparison works because the weight has to arrive at its end value; one that just
    // comes close would run into the frame limit and fail.
    EXPECT_TRUE(StepUntil([&] { return hand->IKWeight() == 1.0f; }));

    pawn->TryReleaseGrab();
    // Letting go does not end the grab at once: it stays in progress until the animator is through
    // with it, and the released hook has been heard by then.
    ASSERT_TRUE(StepUntil([&] { return !pawn->GrabInProgress(); })) << DominantClip();
    EXPECT_EQ(hooks->released, std::vector<GrabType>{GrabType::NoseGrab});
    EXPECT_TRUE(StepUntil([&] { return hand->IKWeight() == 0.0f; }));
    // Still in the air, so it was the release that ended the grab and not a landing.
    EXPECT_EQ(pawn->PawnMode(), eSnowboardPawnMode::InAir);
}

} // namespace

TEST_F(RiderTemplateTest, TheBailedModeWearsThePhysicsMaterialTheTemplateNames)
{
    const SnowboardPhysicsComponent* physics = pawn->PhysicsComponent();
    ASSERT_NE(physics, nullptr);
    const engine::PhysicMaterial* bailed = physics->bailPhysics.physicsMaterialOverride.Get();
    ASSERT_NE(bailed, nullptr);
    // The same object as the loaded material, which shows that the template's reference was
    // resolved and not replaced by a default.
    EXPECT_EQ(bailed, engine::Resources::Load<engine::PhysicMaterial>("Physics/RiderBailed"));
    EXPECT_EQ(bailed->bounciness, 0.0f) << "a fallen rider does not bounce";
}
