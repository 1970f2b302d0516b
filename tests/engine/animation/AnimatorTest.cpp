/*
 * Checks the Animator: parameters, transitions, cross-fades, layers, IK passes and bone look-up.
 * Controllers are either built in code by TwoStates, with each test adding its own transitions, or
 * loaded as the RiderController asset; MakeAnimator attaches one to a new object. Time moves in
 * two ways: Advance moves one animator by an exact number of seconds, while world.Step runs whole
 * frames, which the IK tests need for their passes. The probe components write into static lists
 * that outlive a test, so a test that reads one clears it first.
 */
#include "engine/animation/Animator.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using engine::AnimatorConditionMode;
using engine::AnimatorControllerParameterType;

constexpr float TOLERANCE = 1e-4f;
// An exact binary fraction, so exit times land on a step without rounding.
constexpr float STEP = 0.125f;

// Shared by all IkProbe instances; a function-local static, so it exists by the first call
// whatever the initialisation order.
std::vector<int>& IkCalls()
{
    static std::vector<int> calls;
    return calls;
}

// Records the IK layers it is called for and sets a goal from inside the pass.
class IkProbe : public engine::Component
{
    ENGINE_CLASS(IkProbe)

public:
    void OnAnimatorIK(int aLayerIndex) override
    {
        IkCalls().push_back(aLayerIndex);
        auto* animator = GetComponent<engine::Animator>();
        // Read before anything is written, so it shows what the pass itself put into the goal: the
        // position of the left-hand bone. The bone test compares it afterwards.
        seenLeftHand = animator->GetIKPosition(engine::AvatarIKGoal::LeftHand);
        animator->SetIKPosition(engine::AvatarIKGoal::RightHand, engine::Vector3(1.0f, 2.0f, 3.0f));
        // Only position and position weight are set. The rotation weight is left alone so that a
        // test can see it stay at 0.
        animator->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, 0.75f);
    }

    // Stays zero until a pass has reached this probe.
    engine::Vector3 seenLeftHand = engine::Vector3::Zero();
};

const engine::ClassInfo& IkProbe::StaticClass()
{
    // No method is listed because OnAnimatorIK is a virtual override and is not looked up by name.
    static const engine::ClassInfo info = engine::ClassBuilder<IkProbe, engine::Component>("Tests.IkProbe").Build();
    return info;
}

ENGINE_REGISTER_CLASS(IkProbe);

std::vector<std::string>& IkObjects()
{
    static std::vector<std::string> objects;
    return objects;
}

// Records which object's animator ran its IK pass, in pass order.
class IkOrderProbe : public engine::Component
{
    ENGINE_CLASS(IkOrderProbe)

public:
    // The layer index is ignored, so a controller with several IK layers would add an object's
    // name once per layer. The order test turns on a single one.
    void OnAnimatorIK(int /*aLayerIndex*/) override { IkObjects().push_back(GetSceneObject().GetName()); }
};

const engine::ClassInfo& IkOrderProbe::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<IkOrderProbe, engine::Component>("Tests.IkOrderProbe").Build();
    return info;
}

ENGINE_REGISTER_CLASS(IkOrderProbe);

engine::AnimatorState State(std::string aName, float aLength, bool aLoop = true)
{
    engine::AnimatorState state;
    // Has to come before the next line, which moves aName away. State "A" gets the clip "A_clip",
    // so tests can tell state names from clip names.
    state.clip = aName + "_clip";
    state.name = std::move(aName);
    state.length = aLength;
    state.loop = aLoop;
    return state;
}

engine::AnimatorTransition Transition(std::string aFrom, std::string aTo,
                                      std::vector<engine::AnimatorCondition> aConditions, float aDuration = 0.0f)
{
    engine::AnimatorTransition transition;
    transition.from = std::move(aFrom);
    transition.to = std::move(aTo);
    transition.conditions = std::move(aConditions);
    // With the default of 0 the target is the current state at the end of the same Advance; a
    // longer duration, in seconds, gives a fade with both clips listed. aFrom may be "*", which
    // matches any state.
    transition.duration = aDuration;
    return transition;
}

engine::AnimatorTransition ExitTransition(std::string aFrom, std::string aTo, float aExitTime)
{
    // Starts without conditions, since the exit time alone is enough to make a transition valid. A
    // test may add conditions afterwards; then both must hold.
    engine::AnimatorTransition transition = Transition(std::move(aFrom), std::move(aTo), {});
    transition.hasExitTime = true;
    transition.exitTime = aExitTime;
    return transition;
}

engine::AnimatorControllerParameter Parameter(std::string aName, AnimatorControllerParameterType aType)
{
    engine::AnimatorControllerParameter parameter;
    parameter.name = std::move(aName);
    parameter.type = aType;
    return parameter;
}

// Two states A (looping) and B; tests add the transitions.
std::unique_ptr<engine::RuntimeAnimatorController> TwoStates(float aLengthA = 1.0f, bool aLoopA = true)
{
    // The caller owns the controller, and the animator is only handed a raw pointer to it. Layer 0
    // starts in A, the first state. B lasts 0.5 s and does not loop, so a step of 0.125 s moves
    // its normalized time by 0.25.
    auto controller = std::make_unique<engine::RuntimeAnimatorController>();
    controller->parameters = {Parameter("Go", AnimatorControllerParameterType::Bool),
                              Parameter("Jump", AnimatorControllerParameterType::Trigger),
                              Parameter("Speed", AnimatorControllerParameterType::Float)};
    engine::AnimatorControllerLayer layer;
    layer.name = "Base";
    layer.states = {State("A", aLengthA, aLoopA), State("B", 0.5f, false)};
    controller->layers = {layer};
    return controller;
}

engine::Animator* MakeAnimator(engine::RuntimeAnimatorController* aController)
{
    engine::SceneObject* object = engine::SceneObject::Create("Rider");
    auto* animator = object->AddComponent<engine::Animator>();
    // Set after the component was added to an active object, so the animator has to pick up its
    // controller later than its own creation. Null is allowed and gives an animator without
    // layers.
    animator->runtimeAnimatorController = aController;
    return animator;
}

// Callers pick the clip of highest weight; on a tie the earlier one in the list.
std::string Dominant(const engine::Animator& aAnimator, int aLayer = 0)
{
    std::string name;
    // Starts below any real weight so that a clip of weight 0 can still be chosen. With no clips
    // at all the result is an empty name.
    float best = -1.0f;
    for (const engine::AnimatorClipInfo& clip : aAnimator.GetCurrentAnimatorClipInfo(aLayer))
    {
        // Strictly greater, which is what keeps the earlier clip on a tie. In an even fade that is
        // the incoming one, as it is listed first.
        if (clip.weight > best)
        {
            best = clip.weight;
            name = clip.clipName;
        }
    }
    return name;
}

// Steps frames until the dominant clip of layer 0 changes, up to a limit; the names seen.
std::vector<std::string> DominantSequence(test::TestWorld& aWorld, engine::Animator& aAnimator, int aFrames)
{
    // The clip dominant before the first step opens the list, so an expected sequence begins with
    // the old clip. All aFrames frames are run even after a change, and a name is added only when
    // it differs from the last one.
    std::vector<std::string> sequence{Dominant(aAnimator)};
    for (int frame = 0; frame < aFrames; ++frame)
    {
        aWorld.Step();
        if (Dominant(aAnimator) != sequence.back())
        {
            sequence.push_back(Dominant(aAnimator));
        }
    }
    return sequence;
}

engine::RuntimeAnimatorController* RiderController()
{
    // The path is relative to the assets root and has no file extension, so the result depends on
    // the root in force when a test runs.
    return engine::Resources::Load<engine::RuntimeAnimatorController>("Animators/RiderController");
}

} // namespace

TEST(Animator, GrabPlaysStartThenIdleWhileHeldThenEndWhenReleased)
{
    test::TestWorld world;
    engine::Animator* animator = MakeAnimator(RiderController());
    ASSERT_TRUE(animator->HasController());
    animator->SetBool("InAir", true);
    // Lets the rider settle in the air loop first; the sequence below expects air_loop as its
    // opening clip.
    world.Step(20);
    animator->SetBool("DoingGrab", true);
    // Both parameters are set before the next step, so the transitions see the grab and its type
    // together.
    animator->SetInteger("GrabType", 2);
    EXPECT_EQ(DominantSequence(world, *animator, 40),
              (std::vector<std::string>{"air_loop", "melon_start", "melon_idle"}));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("MelonIdle"));

    // GrabType keeps its value; releasing the grab alone must lead through the end clip back to
    // the air loop.
    animator->SetBool("DoingGrab", false);
    EXPECT_EQ(DominantSequence(world, *animator, 40),
              (std::vector<std::string>{"melon_idle", "melon_end", "air_loop"}));
}

TEST(Animator, BailPlaysItsEndClipOnceRecoveringThenRides)
{
    test::TestWorld world;
    engine::Animator* animator = MakeAnimator(RiderController());
    animator->SetBool("RecoveringFromBail", false);
    animator->SetInteger("BailType", 4);
    animator->SetTrigger("OnBail");
    // After 60 frames, 1.2 s, the bail clip must still hold, because the recovery flag is false.
    world.Step(60);
    EXPECT_EQ(Dominant(*animator), "bail_extreme");
    // GetBool also reads triggers. False means the transition into the bail has used the trigger
    // up.
    EXPECT_FALSE(animator->GetBool("OnBail"));

    animator->SetBool("RecoveringFromBail", true);
    EXPECT_EQ(DominantSequence(world, *animator, 150),
              (std::vector<std::string>{"bail_extreme", "bail_extreme_end", "ride_loop"}));
}

TEST(Animator, CrossFadeListsIncomingFirstWithWeightsSummingToOne)
{
    test::TestWorld world;
    auto controller = TwoStates();
    controller->layers[0].transitions = {Transition("A", "B", {{"Go", AnimatorConditionMode::If, 0.0f}}, 0.5f)};
    engine::Animator* animator = MakeAnimator(controller.get());
    animator->SetBool("Go", true);
    // The first Advance only starts the fade, at weight 0. Its time counts from the next one:
    // 0.125 of 0.5 s gives B 0.25.
    animator->Advance(STEP);
    EXPECT_TRUE(animator->IsInTransition(0));

    animator->Advance(STEP);
    std::vector<engine::AnimatorClipInfo> clips = animator->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].clipName, "B_clip");
    EXPECT_NEAR(clips[0].weight, 0.25f, TOLERANCE);
    EXPECT_NEAR(clips[1].weight, 0.75f, TOLERANCE);
    EXPECT_EQ(Dominant(*animator), "A_clip");
    // During a fade the current state is still the one being left, even once the incoming clip
    // weighs more; the target is read through the Next call.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("B"));

    animator->Advance(STEP);
    clips = animator->GetCurrentAnimatorClipInfo(0);
    EXPECT_FLOAT_EQ(clips[0].weight, 0.5f);
    // An even split, decided by order: B is listed first and so wins the tie.
    EXPECT_EQ(Dominant(*animator), "B_clip");

    // Adds 0.25 s, which brings the fade to its full 0.5 s. B has been running since the fade
    // began, so its own time is 0.5 s as well, exactly one length.
    animator->Advance(2.0f * STEP);
    EXPECT_FALSE(animator->IsInTransition(0));
    ASSERT_EQ(animator->GetCurrentAnimatorClipInfo(0).size(), 1u);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0].weight, 1.0f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f / 0.5f, TOLERANCE);

    // Read into the storage the fade filled: only the one clip playing now is left.
    animator->GetCurrentAnimatorClipInfo(0, clips);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clipName, "B_clip");
    EXPECT_FLOAT_EQ(clips[0].weight, 1.0f);
}

TEST(Animator, TriggerFiresItsTransitionOnceAndIsReset)
{
    test::TestWorld world;
    auto controller = TwoStates();
    controller->layers[0].transitions = {Transition("A", "B", {{"Jump", AnimatorConditionMode::If, 0.0f}}),
                                         ExitTransition("B", "A", 1.0f)};
    engine::Animator* animator = MakeAnimator(controller.get());
    animator->SetTrigger("Jump");
    world.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("B"));
    EXPECT_FALSE(animator->GetBool("Jump"));
    // Forty frames are 0.8 s, more than the 0.5 s of B, so B ends and returns to A. Staying in A
    // shows that the trigger was used only once.
    world.Step(40);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));

    animator->SetTrigger("Jump");
    // Withdrawn before any step has looked at it, so the transition must not happen.
    animator->ResetTrigger("Jump");
    world.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
}

TEST(Animator, ExitTimeAndClipEndLeaveTheStateAtTheRightStep)
{
    struct Case
    {
        const char* label;
        bool loop;
        // Fraction of the state's length; 1.0 is the end of the clip.
        float exitTime;
        // Step from which "Go" is true; 0 means from the very start, as steps count from 1.
        int conditionFromStep;
        int expectedStep;
    };
    // State A is 1 s long; steps are STEP seconds.
    const Case cases[] = {
        {"clip end of a non-looping state", false, 1.0f, 0, 8},
        {"fraction of a looping state", true, 0.5f, 0, 4},
        {"fraction missed, reached on the next loop", true, 0.5f, 5, 12},
        {"past the end of a non-looping state, any later step", false, 0.5f, 10, 10},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.label);
        test::TestWorld world;
        auto controller = TwoStates(1.0f, testCase.loop);
        engine::AnimatorTransition transition = ExitTransition("A", "B", testCase.exitTime);
        transition.conditions = {{"Go", AnimatorConditionMode::If, 0.0f}};
        controller->layers[0].transitions = {transition};
        engine::Animator* animator = MakeAnimator(controller.get());
        // 0 stands for not having left yet. It also ends the loop, so the first step in B is the
        // one compared. If A is never left within 20 steps, 0 fails the check.
        int left = 0;
        for (int step = 1; step <= 20 && left == 0; ++step)
        {
            animator->SetBool("Go", step >= testCase.conditionFromStep);
            animator->Advance(STEP);
            left = animator->GetCurrentAnimatorStateInfo(0).IsName("B") ? step : 0;
        }
        EXPECT_EQ(left, testCase.expectedStep);
    }
}

TEST(Animator, NonLoopingStateWithoutTransitionCountsPastItsEnd)
{
    test::TestWorld world;
    auto controller = TwoStates(0.5f, false);
    engine::Animator* animator = MakeAnimator(controller.get());
    animator->speed = 2.0f;
    // At double speed 0.5 s counts as 1.0 s, two lengths of the 0.5 s state. Normalized time is
    // not held at 1, which lets exit times work past the end.
    animator->Advance(0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f, TOLERANCE);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
}

TEST(Animator, ConditionsCompareNumbersWithTheirThresholds)
{
    struct Case
    {
        AnimatorConditionMode mode;
        float value;
        bool fires;
    };
    // All thresholds are 0.5, which a float holds exactly, so Equals and NotEqual are not upset by
    // rounding. Greater and Less are strict: the threshold itself does not fire them.
    const Case cases[] = {
        {AnimatorConditionMode::Greater, 0.6f, true}, {AnimatorConditionMode::Greater, 0.5f, false},
        {AnimatorConditionMode::Less, 0.4f, true},    {AnimatorConditionMode::Less, 0.5f, false},
        {AnimatorConditionMode::Equals, 0.5f, true},  {AnimatorConditionMode::NotEqual, 0.5f, false},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(static_cast<int>(testCase.mode));
        test::TestWorld world;
        auto controller = TwoStates();
        controller->layers[0].transitions = {Transition("A", "B", {{"Speed", testCase.mode, 0.5f}})};
        engine::Animator* animator = MakeAnimator(controller.get());
        animator->SetFloat("Speed", testCase.value);
        animator->Advance(STEP);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).IsName("B"), testCase.fires);
    }
}

TEST(Animator, AnyStateTransitionWinsAndDoesNotRestartItsTarget)
{
    test::TestWorld world;
    auto controller = TwoStates();
    // The A to A transition stands first and has the same condition, so only the priority of "*"
    // can bring the animator to B.
    controller->layers[0].transitions = {Transition("A", "A", {{"Go", AnimatorConditionMode::If, 0.0f}}),
                                         Transition("*", "B", {{"Go", AnimatorConditionMode::If, 0.0f}})};
    engine::Animator* animator = MakeAnimator(controller.get());
    animator->SetBool("Go", true);
    animator->Advance(STEP);
    // "Go" is still true here and "*" matches B too. Starting B over would put its time back to 0;
    // instead it has moved on by one step, 0.125 / 0.5 = 0.25.
    animator->Advance(STEP);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("B"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, STEP / 0.5f, TOLERANCE);
}

TEST(Animator, PlayAndCrossFadeJumpToNamedStates)
{
    test::TestWorld world;
    auto controller = TwoStates();
    engine::Animator* animator = MakeAnimator(controller.get());
    // Takes effect at once, without an Advance. The last argument is a normalized time, so B
    // starts halfway through.
    animator->Play("B", 0, 0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("B"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);

    // The duration is in seconds. Unlike a fade started by a condition, this one is already under
    // way when Advance is called, so a single step gives 0.125 / 0.5 = 0.25.
    animator->CrossFadeInFixedTime("A", 0.5f);
    animator->Advance(STEP);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_NEAR(animator->GetCurrentAnimatorClipInfo(0)[0].weight, 0.25f, TOLERANCE);

    animator->Play("Missing");
    // Asked twice on purpose: the warning for a missing state is written once.
    animator->Play("Missing");
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "no state 'Missing'"), 1);
}

TEST(Animator, LayerWeightsStartAtTheDefaultsAndClamp)
{
    test::TestWorld world;
    engine::Animator* animator = MakeAnimator(RiderController());
    ASSERT_EQ(animator->GetLayerCount(), 2);
    EXPECT_EQ(animator->GetLayerName(1), "ReversedStance");
    EXPECT_EQ(animator->GetLayerIndex("ReversedStance"), 1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
    animator->SetLayerWeight(1, 0.4f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.4f);
    // Weights are held to the range 0 to 1, so 1.5 is stored as 1.
    animator->SetLayerWeight(1, 1.5f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);

    // The three calls on a layer that does not exist return 0, do nothing and return an empty
    // list, and together they log a single warning.
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(5), 0.0f);
    animator->SetLayerWeight(5, 1.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorClipInfo(5).empty());
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "no layer 5"), 1);
}

TEST(Animator, UnknownOrMistypedParametersLogOnceAndKeepDefaults)
{
    test::TestWorld world;
    engine::Animator* animator = MakeAnimator(RiderController());
    animator->SetFloat("Nope", 2.0f);
    animator->SetFloat("Nope", 3.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Nope"), 0.0f);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "'Nope' does not exist"), 1);

    // SpeedPct is a Float. A write of the wrong kind is dropped with a warning, not converted, so
    // the value stays 0.
    animator->SetInteger("SpeedPct", 3);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "'SpeedPct' is a Float, not a Int"), 1);
    EXPECT_FLOAT_EQ(animator->GetFloat("SpeedPct"), 0.0f);

    // The hash of a name reaches the same parameter as the name itself.
    animator->SetFloat(engine::Animator::StringToHash("SpeedPct"), 0.7f);
    EXPECT_FLOAT_EQ(animator->GetFloat("SpeedPct"), 0.7f);
}

TEST(Animator, ParameterIdsWriteWhatNamesReadAndFollowAControllerChange)
{
    test::TestWorld world;
    auto twoStates = TwoStates();
    auto reordered = TwoStates();
    // Another controller with the parameter at another slot, beside one of another kind.
    reordered->parameters = {Parameter("Go", AnimatorControllerParameterType::Float),
                             Parameter("Speed", AnimatorControllerParameterType::Float),
                             Parameter("Jump", AnimatorControllerParameterType::Trigger)};
    engine::Animator* animator = MakeAnimator(twoStates.get());
    engine::Animator* other = MakeAnimator(reordered.get());
    // Ids are made from a name alone, without an animator, so one id can serve animators with
    // different controllers.
    const engine::AnimatorParameterId speed("Speed");
    const engine::AnimatorParameterId go("Go");
    const engine::AnimatorParameterId jump("Jump");

    animator->SetFloat(speed, 0.25f);
    animator->SetBool(go, true);
    animator->SetTrigger(jump);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.25f);
    EXPECT_TRUE(animator->GetBool("Go"));
    EXPECT_TRUE(animator->GetBool("Jump"));
    animator->SetFloat("Speed", 0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat(speed), 0.5f);
    EXPECT_TRUE(animator->GetBool(jump));

    // The same ids on another animator, then after this one binds the other controller.
    other->SetFloat(speed, 2.0f);
    EXPECT_FLOAT_EQ(other->GetFloat("Speed"), 2.0f);
    // Replacing the field is enough: the next parameter call has to bind the new controller and
    // find the id's slot again.
    animator->runtimeAnimatorController = reordered.get();
    animator->SetFloat(speed, 3.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 3.0f);
    // Both animators now share one controller, but the values belong to each animator, so the 3.0
    // must not show up here.
    EXPECT_FLOAT_EQ(other->GetFloat("Speed"), 2.0f);

    // Now of another kind: ignored with the by-name warning, once.
    animator->SetBool(go, true);
    animator->SetBool(go, true);
    EXPECT_FLOAT_EQ(animator->GetFloat("Go"), 0.0f);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "'Go' is a Float, not a Bool"), 1);
    const engine::AnimatorParameterId missing("Nope");
    animator->SetFloat(missing, 1.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat(missing), 0.0f);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "'Nope' does not exist"), 1);
}

TEST(Animator, WithoutControllerEverythingReadsEmpty)
{
    test::TestWorld world;
    engine::Animator* animator = MakeAnimator(nullptr);
    // Frames must run without a controller, and the reads below give empty results.
    world.Step(2);
    EXPECT_EQ(animator->GetLayerCount(), 0);
    EXPECT_TRUE(animator->GetCurrentAnimatorClipInfo(0).empty());
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName(""));
}

TEST(Animator, BadTransitionsAreDroppedWithOneLineEach)
{
    test::TestWorld world;
    auto controller = TwoStates();
    // The three entries have an unknown target, an unknown parameter, and neither a condition nor
    // an exit time. With "Go" set, keeping the last one as always true would leave A at once, so
    // staying in A shows that it was dropped.
    controller->layers[0].transitions = {Transition("A", "Nowhere", {{"Go", AnimatorConditionMode::If, 0.0f}}),
                                         Transition("A", "B", {{"Ghost", AnimatorConditionMode::If, 0.0f}}),
                                         Transition("A", "B", {})};
    engine::Animator* animator = MakeAnimator(controller.get());
    animator->SetBool("Go", true);
    animator->Advance(STEP);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "unknown state"), 1);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "unknown parameter 'Ghost'"), 1);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "neither conditions nor an exit time"), 1);
}

TEST(Animator, IkPassCallsEveryComponentForEachIkLayerWithItsIndex)
{
    test::TestWorld world;
    IkCalls().clear();
    auto controller = TwoStates();
    // The copies are made before any ikPass is set. Layer 1 therefore stays without a pass, and
    // the expected indices skip from 0 to 2.
    controller->layers.resize(3, controller->layers[0]);
    controller->layers[0].ikPass = true;
    controller->layers[2].ikPass = true;
    engine::Animator* animator = MakeAnimator(controller.get());
    auto* probe = animator->GetSceneObject().AddComponent<IkProbe>();
    world.Step(2);
    EXPECT_EQ(IkCalls(), (std::vector<int>{0, 2, 0, 2}));
    // The goal written inside the pass can still be read after the frame is over.
    EXPECT_EQ(animator->GetIKPosition(engine::AvatarIKGoal::RightHand), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 0.75f);
    EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(engine::AvatarIKGoal::RightHand), 0.0f);

    probe->SetEnabled(false);
    // A disabled component is passed over, so the count stays at the four calls from the first two
    // frames.
    world.Step();
    EXPECT_EQ(IkCalls().size(), 4u);
}

void ExpectSameBits(engine::Vector3 aActual, engine::Vector3 aExpected)
{
    // Compared field by field with plain float equality, which allows no tolerance and names the
    // axis that differs when a check fails.
    EXPECT_EQ(aActual.x, aExpected.x);
    EXPECT_EQ(aActual.y, aExpected.y);
    EXPECT_EQ(aActual.z, aExpected.z);
}

void ExpectSameBits(engine::Quaternion aActual, engine::Quaternion aExpected)
{
    EXPECT_EQ(aActual.x, aExpected.x);
    EXPECT_EQ(aActual.y, aExpected.y);
    EXPECT_EQ(aActual.z, aExpected.z);
    EXPECT_EQ(aActual.w, aExpected.w);
}

// Goals take their bones' poses lazily: a read after the rig has moved still sees, to the
// bit, the pose the bone had at the pass, and the next pass takes the new pose.
TEST(Animator, IkGoalsHoldTheBonePoseOfTheirPass)
{
    test::TestWorld world;
    auto controller = TwoStates();
    controller->layers[0].ikPass = true;
    controller->bones = {{engine::HumanBodyBones::LeftHand, "Hips/Arm/L_Hand"},
                         {engine::HumanBodyBones::RightHand, "Hips/Arm/R_Hand"}};
    engine::Animator* animator = MakeAnimator(controller.get());
    engine::Transform& rider = animator->GetTransform();
    engine::SceneObject* track = engine::SceneObject::Create("Track");
    // Puts the rider under another object, so the rig can also be moved from above the animator.
    rider.SetParent(&track->GetTransform());
    engine::Transform* parent = &rider;
    for (const char* name : {"Hips", "Arm", "L_Hand"})
    {
        engine::Transform& link = engine::SceneObject::Create(name)->GetTransform();
        link.SetParent(parent, false);
        // Each link is shifted, turned and unevenly scaled, so the hand's world pose depends on
        // the whole chain. Recomputing it in any slightly different way would show in the exact
        // comparison.
        link.SetLocalPosition(engine::Vector3(0.3f, 0.7f, -0.2f));
        link.SetLocalRotation(engine::Quaternion::Euler(engine::Vector3(10.0f, 35.0f, -20.0f)));
        link.SetLocalScale(engine::Vector3(1.1f, 0.9f, 1.3f));
        parent = &link;
    }
    engine::Transform& rightHand = engine::SceneObject::Create("R_Hand")->GetTransform();
    // After the loop parent is L_Hand, so its parent is Arm, and both hands become children of the
    // same bone.
    rightHand.SetParent(parent->GetParent(), false);
    track->GetTransform().SetPositionAndRotation(engine::Vector3(5.0f, -2.0f, 9.0f),
                                                 engine::Quaternion::Euler(engine::Vector3(0.0f, 70.0f, 5.0f)));
    // No probe is attached, so nothing reads the goals during this pass. The first read comes
    // after the rig has moved.
    world.Step();
    const engine::Transform& leftHand = *parent;
    // Copies, taken before anything moves; leftHand itself will follow the rig.
    const engine::Vector3 leftAtPass = leftHand.GetPosition();
    const engine::Quaternion leftTurnAtPass = leftHand.GetRotation();
    const engine::Vector3 rightAtPass = rightHand.GetPosition();

    // The rig is changed at three depths: above the rider, at the rider, and at Arm, directly
    // above both hands. Each of these alters the hands' world pose without touching the hands
    // themselves.
    track->GetTransform().Translate(engine::Vector3(1.0f, 0.0f, 0.0f));
    rider.Rotate(engine::Vector3(0.0f, 15.0f, 0.0f));
    leftHand.GetParent()->SetLocalScale(engine::Vector3(2.0f, 2.0f, 2.0f));
    ExpectSameBits(animator->GetIKPosition(engine::AvatarIKGoal::LeftHand), leftAtPass);
    ExpectSameBits(animator->GetIKRotation(engine::AvatarIKGoal::LeftHand), leftTurnAtPass);
    ExpectSameBits(animator->GetIKPosition(engine::AvatarIKGoal::RightHand), rightAtPass);

    world.Step();
    ExpectSameBits(animator->GetIKPosition(engine::AvatarIKGoal::LeftHand), leftHand.GetPosition());
    ExpectSameBits(animator->GetIKRotation(engine::AvatarIKGoal::LeftHand), leftHand.GetRotation());
    // Guards the checks above: if the moves had left the hand where it was, holding the old pose
    // would prove nothing.
    EXPECT_NE(animator->GetIKPosition(engine::AvatarIKGoal::LeftHand), leftAtPass);
}

// The passes visit enabled animators only, always in the order they were awoken: one
// disabled and enabled again, or whose object was deactivated, takes its old place.
TEST(Animator, PassesRunEnabledAnimatorsInTheOrderTheyWereAwoken)
{
    test::TestWorld world;
    IkObjects().clear();
    auto controller = TwoStates();
    controller->layers[0].ikPass = true;
    std::vector<engine::Animator*> animators;
    for (const char* name : {"First", "Second", "Third"})
    {
        engine::Animator* animator = MakeAnimator(controller.get());
        // MakeAnimator gives every object the same name, and the probe records names, so they are
        // made distinct here.
        animator->GetSceneObject().SetName(name);
        animator->GetSceneObject().AddComponent<IkOrderProbe>();
        animators.push_back(animator);
    }
    // Two ways of dropping out are covered, the component disabled and its object deactivated.
    // Both happen after all three were awoken, so their order is already settled.
    animators[0]->SetEnabled(false);
    animators[1]->GetSceneObject().SetActive(false);
    world.Step();
    EXPECT_EQ(IkObjects(), (std::vector<std::string>{"Third"}));
    // Being left out applies to time as well: the disabled animator has not advanced.
    EXPECT_FLOAT_EQ(animators[0]->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    IkObjects().clear();
    // Enabled again in reverse, Second before First. An order taken from enabling would give
    // Third, Second, First.
    animators[1]->GetSceneObject().SetActive(true);
    animators[0]->SetEnabled(true);
    world.Step();
    EXPECT_EQ(IkObjects(), (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_GT(animators[0]->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST(Animator, BonesResolveThroughTheAnimatorMapThenTheControllerMap)
{
    test::TestWorld world;
    auto controller = TwoStates();
    controller->layers[0].ikPass = true;
    // Paths start below the animator's own object. "Hips/Missing" matches nothing yet; the object
    // is created further down.
    controller->bones = {{engine::HumanBodyBones::LeftHand, "Hips/L_Hand"},
                         {engine::HumanBodyBones::RightHand, "Hips/R_Hand"},
                         {engine::HumanBodyBones::Head, "Hips/Missing"}};
    engine::Animator* animator = MakeAnimator(controller.get());
    engine::SceneObject* hips = engine::SceneObject::Create("Hips");
    hips->GetTransform().SetParent(&animator->GetTransform());
    for (const char* name : {"L_Hand", "R_Hand", "R_Hand_Alt"})
    {
        engine::SceneObject::Create(name)->GetTransform().SetParent(&hips->GetTransform());
    }
    hips->GetTransform().Find("L_Hand")->SetPosition(engine::Vector3(4.0f, 5.0f, 6.0f));
    // Overrides the right hand only; the other bones still come from the controller's map.
    animator->boneMap = {{engine::HumanBodyBones::RightHand, "Hips/R_Hand_Alt"}};

    EXPECT_EQ(animator->GetBoneTransform(engine::HumanBodyBones::LeftHand), hips->GetTransform().Find("L_Hand"));
    EXPECT_EQ(animator->GetBoneTransform(engine::HumanBodyBones::RightHand), hips->GetTransform().Find("R_Hand_Alt"));
    // Head is mapped but its path leads nowhere, and Spine is in neither map. Both give null.
    EXPECT_EQ(animator->GetBoneTransform(engine::HumanBodyBones::Head), nullptr);
    EXPECT_EQ(animator->GetBoneTransform(engine::HumanBodyBones::Spine), nullptr);

    auto* probe = animator->GetSceneObject().AddComponent<IkProbe>();
    world.Step();
    // Shows that the pass fills a goal from its bone before the components are called.
    EXPECT_EQ(probe->seenLeftHand, engine::Vector3(4.0f, 5.0f, 6.0f));

    // A changed rig or map is found again: a bone that appears, one renamed away, a new map.
    engine::SceneObject* head = engine::SceneObject::Create("Missing");
    // Completes the path "Hips/Missing", so the earlier null result must not have been kept.
    head->GetTransform().SetParent(&hips->GetTransform());
    EXPECT_EQ(animator->GetBoneTransform(engine::HumanBodyBones::Head), &head->GetTransform());
    // Breaks the path in the controller's map. The transform still exists, so an answer remembered
    // from before would be wrong rather than null.
    hips->GetTransform().Find("L_Hand")->GetSceneObject().SetName("L_Hand_Old");
    EXPECT_EQ(animator->GetBoneTransform(engine::HumanBodyBones::LeftHand), nullptr);
    // Now the animator's map names the left hand too and goes before the controller's path, which
    // no longer matches.
    animator->boneMap = {{engine::HumanBodyBones::LeftHand, "Hips/L_Hand_Old"}};
    EXPECT_EQ(animator->GetBoneTransform(engine::HumanBodyBones::LeftHand), hips->GetTransform().Find("L_Hand_Old"));
}
