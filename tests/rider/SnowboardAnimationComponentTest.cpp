/*
 * Checks how the rider's state becomes animator parameters, layer weights, clips and IK weights,
 * and how clips report back to the rider. A bare rider with a mesh, an animator and both IK
 * components is put together by hand, and its own per-frame methods are empty, so its fields keep
 * what a test writes until the animation calls back. Plain state is set on the fields and picked
 * up at the next world step, while mode changes go through ChangeMode, which also delivers the
 * hook. StepUntil then records the clips that follow.
 */
#include "rider/SnowboardAnimationComponent.h"

#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "foundation/TqTimer.h"
#include "rider/SnowboardFeetIK.h"
#include "rider/SnowboardHandIK.h"
#include "rider/SnowboardPawn.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Mode = eSnowboardPawnMode;
using GrabType = SnowboardGrabTrick::eGrabType;
using GrindType = SnowboardGrindTrick::eGrindType;
using GrindSide = SnowboardGrindTrick::eGrindSide;

// Has to equal the step length of the test world, because Frames turns seconds into steps with it.
constexpr float FRAME = 0.02f;
constexpr float TOLERANCE = 1e-4f;

// A rider whose own per-frame work is off, so each test sets its state by hand. The calls
// the animation makes back into it are the real ones.
class AnimatedRider : public SnowboardPawn
{
    ENGINE_CLASS(AnimatedRider)

public:
    void Start() override {}
    void Update() override {}
    void FixedUpdate() override {}
};

// Notes the rider hooks through which the rider answers the animation.
class RiderHookLog : public SnowboardPawnComponent
{
    ENGINE_CLASS(RiderHookLog)

public:
    void OnPawnGrabTrickEngaged(SnowboardGrabTrick aGrabTrick) override { engaged.push_back(aGrabTrick.Type()); }
    void OnPawnFinishRecoverFromBail() override { ++recoveries; }

    std::vector<GrabType> engaged;
    int recoveries = 0;
};

ENGINE_REGISTER_CLASS(AnimatedRider);
ENGINE_REGISTER_CLASS(RiderHookLog);

const engine::ClassInfo& AnimatedRider::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<AnimatedRider, SnowboardPawn>("Tests.AnimatedRider").Build();
    return info;
}

const engine::ClassInfo& RiderHookLog::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<RiderHookLog, SnowboardPawnComponent>("Tests.RiderHookLog").Build();
    return info;
}

engine::RuntimeAnimatorController* RiderController()
{
    return engine::Resources::Load<engine::RuntimeAnimatorController>("Animators/RiderController");
}

// The extra frame makes up for the truncation: 1.0 s gives 50 + 1 = 51 steps, and a quotient that
// rounding left at 49.99 still gives 50.
int Frames(float aSeconds)
{
    return static_cast<int>(aSeconds / FRAME) + 1;
}

// The rider object as the template builds it: body, rider, the mesh with its animator and
// IK below it, then the animation component and a hook log.
class SnowboardAnimationComponentTest : public ::testing::Test
{
protected:
    void SetUp() override { Build(RiderController()); }

    // Can be called again within a test. It creates another rider and points all the fixture's
    // fields at it, so pointers taken from the fixture before the call refer to the previous one.
    void Build(engine::RuntimeAnimatorController* aController)
    {
        engine::SceneObject* object = engine::SceneObject::Create("Rider");
        body = object->AddComponent<engine::Rigidbody>();
        // Without gravity the body has just the motion that a test gives it, which matters to the
        // spin check.
        body->SetUseGravity(false);
        rider = object->AddComponent<AnimatedRider>();
        engine::SceneObject* mesh = engine::SceneObject::Create("Mesh");
        mesh->GetTransform().SetParent(&object->GetTransform());
        animator = mesh->AddComponent<engine::Animator>();
        // Assigned before the first world step, so the animator has its controller from its first
        // frame on.
        animator->runtimeAnimatorController = aController;
        feet = mesh->AddComponent<SnowboardFeetIK>();
        hand = mesh->AddComponent<SnowboardHandIK>();
        animation = object->AddComponent<SnowboardAnimationComponent>();
        animation->feetIK = feet;
        animation->handIK = hand;
        log = object->AddComponent<RiderHookLog>();
        // Filled by hand, since this rider's Start does nothing. These two are then the ones the
        // rider's hooks reach.
        rider->allComponents = {engine::Ref<SnowboardPawnComponent>(animation),
                                engine::Ref<SnowboardPawnComponent>(log)};
        // One step lets the components start before a test touches them.
        world.Step();
    }

    // Steps until aDone holds (at most aFrames); the base-layer clips that took over meanwhile.
    std::vector<std::string> StepUntil(const std::function<bool()>& aDone, int aFrames)
    {
        // Notes a clip when the name differs from the frame before. The clip playing at the call
        // is therefore not in the list, and one that came and went within a single step would be
        // missed. A condition that stays false makes this run for the full number of frames.
        std::vector<std::string> clips;
        std::string last = animation->LastStateName;
        for (int frame = 0; frame < aFrames && !aDone(); ++frame)
        {
            world.Step();
            if (animation->LastStateName != last)
            {
                last = animation->LastStateName;
                clips.push_back(last);
            }
        }
        return clips;
    }

    void ChangeMode(Mode aMode)
    {
        // The field is written before the hook is called, so a hook that looks at the rider
        // already sees the new mode. The call goes to the animation directly, so the log does not
        // hear of it.
        const Mode previous = rider->pawnMode;
        rider->pawnMode = aMode;
        animation->OnPawnModeChanged(previous, aMode);
    }

    test::TestWorld world;
    engine::Rigidbody* body = nullptr;
    AnimatedRider* rider = nullptr;
    engine::Animator* animator = nullptr;
    SnowboardFeetIK* feet = nullptr;
    SnowboardHandIK* hand = nullptr;
    SnowboardAnimationComponent* animation = nullptr;
    RiderHookLog* log = nullptr;
};

} // namespace

TEST_F(SnowboardAnimationComponentTest, ModeBooleansFollowTheRider)
{
    struct Case
    {
        Mode mode;
        bool recovering;
        bool reorienting;
        std::vector<std::string> expectedTrue;
    };
    // RecoveringFromBail is expected in all rows but one: it is off just while the rider lies
    // bailed and is not yet recovering. A reorienting rider on the ground counts as in the air and
    // on the ground at once.
    const std::vector<Case> cases = {
        {Mode::None, false, false, {"RecoveringFromBail"}},
        {Mode::InAir, false, false, {"InAir", "RecoveringFromBail"}},
        {Mode::OnGround, false, false, {"OnGround", "RecoveringFromBail"}},
        {Mode::OnGround, false, true, {"InAir", "OnGround", "RecoveringFromBail"}},
        {Mode::Idle, false, false, {"Idle", "RecoveringFromBail"}},
        {Mode::Grinding, false, false, {"Grinding", "RecoveringFromBail"}},
        {Mode::Bailed, false, false, {"Bailed"}},
        {Mode::Bailed, true, false, {"Bailed", "RecoveringFromBail"}},
        {Mode::Noclip, false, false, {"Noclip", "RecoveringFromBail"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.recovering ? " recovering" : "") +
                     (c.reorienting ? " reorienting" : ""));
        // The fields are written without the mode hook, so these booleans have to come from the
        // state read at each step.
        rider->pawnMode = c.mode;
        rider->recoveringFromBail = c.recovering;
        rider->reorienting = c.reorienting;
        world.Step();
        // All seven names are checked for each case. The cases share one rider, so a boolean left
        // on by the case before would be caught.
        for (const char* name : {"InAir", "OnGround", "Idle", "Grinding", "Bailed", "Noclip", "RecoveringFromBail"})
        {
            const bool expected = std::find(c.expectedTrue.begin(), c.expectedTrue.end(), name) != c.expectedTrue.end();
            EXPECT_EQ(animator->GetBool(name), expected) << name;
        }
    }

    rider->pawnMode = Mode::OnGround;
    rider->grabInProgress = true;
    rider->targetGrabTrick = SnowboardGrabTrick(GrabType::Indy);
    rider->bailType = eBailType::SlideBackward;
    rider->switchingStance = true;
    world.Step();
    EXPECT_TRUE(animator->GetBool("DoingGrab"));
    // The numbers are written out instead of cast from the enums, so a reordered enum fails here.
    EXPECT_EQ(animator->GetInteger("GrabType"), 10);
    EXPECT_EQ(animator->GetInteger("BailType"), 3);
    // Switching stance is what turns this on; the rider is on the ground and has not jumped.
    EXPECT_TRUE(animator->GetBool("InAirFromJump"));
}

TEST_F(SnowboardAnimationComponentTest, StanceLayerFollowsTheStanceUnlessAGrabOrFastSpinHoldsIt)
{
    rider->reversedStance = true;
    // The layer blends in over time, hence 1.6 s, or about 80 steps, before the weight is read.
    world.Step(Frames(1.6f));
    EXPECT_GT(animator->GetLayerWeight(1), 0.9f);
    EXPECT_TRUE(animation->animReverseStance);

    struct Case
    {
        const char* label;
        GrabType grab;
        float angularSpeed;
        bool frozen;
    };
    for (const Case& c : {Case{"still", GrabType::None, 0.0f, false}, Case{"grab", GrabType::Melon, 0.0f, true},
                          Case{"spin", GrabType::None, 3.0f, true}})
    {
        SCOPED_TRACE(c.label);
        // Each case starts with the animation reversed and the rider no longer so. If the stance
        // follows, the flag drops within one step; if a grab or a spin holds it, the flag stays
        // true.
        animation->animReverseStance = true;
        rider->reversedStance = false;
        rider->targetGrabTrick = SnowboardGrabTrick(c.grab);
        // The speed is about the vertical axis, and 3.0 is enough to count as a fast spin.
        body->SetAngularVelocity(engine::Vector3(0.0f, c.angularSpeed, 0.0f));
        world.Step();
        EXPECT_EQ(animation->animReverseStance, c.frozen);
    }
}

TEST_F(SnowboardAnimationComponentTest, OneLayerControllerGetsNoStanceLayerWeight)
{
    engine::RuntimeAnimatorController oneLayer;
    // The parameters are kept complete and just the layers are cut down to the first, so a
    // complaint can come from nothing but the missing stance layer.
    oneLayer.parameters = RiderController()->parameters;
    oneLayer.layers = {RiderController()->layers.front()};
    Build(&oneLayer);
    // A reversed stance is what would make the animation raise the weight of layer 1, which this
    // controller does not have.
    rider->reversedStance = true;
    world.Step(10);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "no layer"), 0) << world.Logs().Dump();
}

TEST_F(SnowboardAnimationComponentTest, IdleFidgetsRepeatEveryFiveToTenSecondsUntilTheRiderLeavesIdle)
{
    ChangeMode(Mode::Idle);
    for (int fidget = 0; fidget < 3; ++fidget)
    {
        SCOPED_TRACE(fidget);
        // The handle is kept to recognise the next timer: a new fidget is detected by the
        // component holding a different one.
        const Tq_Timers::TqTimerHandle armed = animation->IdleAnimationTimer;
        ASSERT_NE(armed, nullptr);
        EXPECT_GE(armed->timerLength, animation->minIdleAnimationDelay);
        EXPECT_LE(armed->timerLength, animation->maxIdleAnimationDelay);
        // Slightly more than the longest delay of 10 s, so a timer of any allowed length has run
        // out by then.
        StepUntil([&] { return animation->IdleAnimationTimer != armed; }, Frames(10.1f));
        ASSERT_NE(animation->IdleAnimationTimer, armed);
        const int variant = animator->GetInteger("IdleAnimation");
        EXPECT_TRUE(variant == 0 || variant == 1);
        // The timer just picks the variant; the animator gets up to a second to move into the
        // matching clip.
        StepUntil([&] { return animation->LastStateName.starts_with("fidget_"); }, Frames(1.0f));
        EXPECT_TRUE(animation->LastStateName.starts_with("fidget_")) << animation->LastStateName;
    }

    ChangeMode(Mode::OnGround);
    // Checked without a step in between, so the mode hook itself must drop the timer.
    EXPECT_EQ(animation->IdleAnimationTimer, nullptr);
    // Longer than the longest delay, so a timer armed again after leaving Idle would have shown
    // itself.
    world.Step(Frames(10.5f));
    EXPECT_EQ(animation->IdleAnimationTimer, nullptr);
}

TEST_F(SnowboardAnimationComponentTest, GrabEngagesOnItsHoldClipAndEndsWhenItsEndClipFinishes)
{
    ChangeMode(Mode::InAir);
    StepUntil([&] { return animation->LastStateName == "air_loop"; }, Frames(1.0f));
    ASSERT_EQ(animation->LastStateName, "air_loop");

    // The rider starts the grab the player asks for.
    rider->targetGrabTrick = SnowboardGrabTrick(GrabType::Melon);
    rider->grabInProgress = true;
    // The steps run inside this comparison. The list must be exact: the start clip, then the hold
    // clip on which the grab engages, and nothing between them.
    EXPECT_EQ(StepUntil([&] { return !log->engaged.empty(); }, Frames(1.0f)),
              (std::vector<std::string>{"melon_start", "melon_idle"}));
    EXPECT_EQ(log->engaged, std::vector<GrabType>{GrabType::Melon});
    EXPECT_TRUE(rider->animationInGrab);
    EXPECT_EQ(hand->trick.Type(), GrabType::Melon);
    // The hand is blended to its goal, so the weight is read 0.3 s later and not at the moment of
    // engaging.
    world.Step(Frames(0.3f));
    EXPECT_NEAR(hand->IKWeight(), 1.0f, TOLERANCE);

    // Button up: the rider's release check clears the target; the grab stays in progress.
    rider->targetGrabTrick = SnowboardGrabTrick();
    rider->currentGrabTrick = SnowboardGrabTrick();
    // The flag falls when the end clip has given way to the air clip, which is why air_loop is
    // already in the list.
    EXPECT_EQ(StepUntil([&] { return !rider->grabInProgress; }, Frames(1.0f)),
              (std::vector<std::string>{"melon_end", "air_loop"}));
    EXPECT_FALSE(rider->grabInProgress);
    EXPECT_FALSE(rider->animationInGrab);
    world.Step(Frames(0.3f));
    EXPECT_NEAR(hand->IKWeight(), 0.0f, TOLERANCE);
    // Still the one entry from before: passing through the end clip did not engage the grab a
    // second time.
    EXPECT_EQ(log->engaged.size(), 1u);
}

TEST_F(SnowboardAnimationComponentTest, BailRecoveryEndsWithTheBailEndClipOnlyWhileRecovering)
{
    struct Case
    {
        const char* label;
        bool standsUp;
        int recoveries;
    };
    for (const Case& c : {Case{"stands up", true, 1}, Case{"respawned", false, 0}})
    {
        SCOPED_TRACE(c.label);
        // A fresh rider and log for each case, so the recovery count starts at zero and no bail
        // state carries over.
        Build(RiderController());
        rider->bailType = eBailType::Fall;
        ChangeMode(Mode::Bailed);
        // Runs the full second to show that the fall clip holds and that no recovery is reported
        // while the rider just lies there.
        StepUntil([] { return false; }, Frames(1.0f));
        EXPECT_EQ(animation->LastStateName, "bail_fall");
        EXPECT_EQ(log->recoveries, 0);

        if (c.standsUp)
        {
            rider->recoveringFromBail = true;
        }
        else
        {
            // Leaving the bail by a mode change plays the same end clip, but the recovering flag
            // is not set, so the finished clip must not be reported as a recovery.
            ChangeMode(Mode::Idle);
        }
        const std::vector<std::string> clips = StepUntil([] { return false; }, Frames(2.0f));
        // Stops the test before the two entries are read from a list that may be too short.
        ASSERT_GE(clips.size(), 2u);
        EXPECT_EQ(clips[0], "bail_fall_end");
        EXPECT_EQ(clips[1], "ride_loop");
        EXPECT_EQ(log->recoveries, c.recoveries);
        // In the first case the rider's answer to the finished clip has cleared the flag; in the
        // second it was not set.
        EXPECT_FALSE(rider->recoveringFromBail);
    }
}

TEST_F(SnowboardAnimationComponentTest, FeetIKStaysOnlyWhereBothFeetTouch)
{
    struct Case
    {
        Mode mode;
        GrindType grind;
        float weight;
    };
    // In most rows the expected weight differs from the row before, so a weight that does not move
    // is noticed. The two grinds differ in the trick alone: the board slide turns the feet IK off
    // and the fifty-fifty keeps it on.
    for (const Case& c : {Case{Mode::InAir, GrindType::None, 0.0f}, Case{Mode::OnGround, GrindType::None, 1.0f},
                          Case{Mode::Grinding, GrindType::BoardSlide, 0.0f}, Case{Mode::Idle, GrindType::None, 1.0f},
                          Case{Mode::Grinding, GrindType::FiftyFifty, 1.0f}, Case{Mode::Bailed, GrindType::None, 0.0f}})
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + "/" + std::to_string(static_cast<int>(c.grind)));
        // Set before the mode changes, because the weight of a grinding rider depends on the trick
        // that is current when the hook arrives.
        rider->currentGrindTrick = SnowboardGrindTrick(c.grind, GrindSide::Frontside);
        ChangeMode(c.mode);
        // The weight blends, so it gets 0.3 s to settle before it is compared.
        world.Step(Frames(0.3f));
        EXPECT_NEAR(feet->IKWeight(), c.weight, TOLERANCE);
        // Holds outside grinding too, where the parameter must be back at the value for no trick.
        EXPECT_EQ(animator->GetInteger("GrindType"), static_cast<int>(c.grind));
    }
}
