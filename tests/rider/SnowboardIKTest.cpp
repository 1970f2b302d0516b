/*
 * Drives the foot and hand IK of a snowboard rider by hand and reads back the goals, weights and
 * rotations left on the animator. Weight blends advance by stepping a test world, while the pose
 * tests first set the pawn's mode, the rail point or the grab and then call the IK pass
 * themselves. The foot goal is smoothed from pass to pass in smoothedLocalSpaceIK, so tests that
 * go through several different goals clear that vector between cases. Expected positions are
 * worked out in rider or mesh space and moved to world space before they are compared.
 */
#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "rider/SnowboardFeetIK.h"
#include "rider/SnowboardHandIK.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using engine::AvatarIKGoal;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using Mode = eSnowboardPawnMode;
using GrabType = SnowboardGrabTrick::eGrabType;
using GrabHand = SnowboardGrabTrick::eGrabHand;

// Seconds per frame of the test world. Frame counts below turn into time through it: 5 frames are
// 0.1 s.
constexpr float FRAME = 0.02f;
constexpr float TOLERANCE = 1e-4f;

void ExpectNear(Vector3 aActual, Vector3 aExpected)
{
    EXPECT_NEAR(aActual.x, aExpected.x, TOLERANCE);
    EXPECT_NEAR(aActual.y, aExpected.y, TOLERANCE);
    EXPECT_NEAR(aActual.z, aExpected.z, TOLERANCE);
}

// Weight blends on a lone IK component, driven by frames.
class SnowboardIKWeightTest : public ::testing::Test
{
protected:
    // Members are initialised in the order they are declared, so the world exists before the next
    // line creates a scene object.
    test::TestWorld world{FRAME};
    SnowboardFeetIK* ik = SceneObject::Create("Mesh")->AddComponent<SnowboardFeetIK>();
};

TEST_F(SnowboardIKWeightTest, BlendsToTheTargetOverTheGivenTime)
{
    EXPECT_FLOAT_EQ(ik->IKWeight(), 1.0f);
    ik->TransitionToIKWeight(0.0f, 0.2f);

    // 0.1 s is half of the 0.2 s blend, so an even blend stands near 0.5. The wide bounds leave
    // room for a frame more or less and for the shape of the curve.
    world.Step(5);
    EXPECT_GT(ik->IKWeight(), 0.3f);
    EXPECT_LT(ik->IKWeight(), 0.7f);

    // 15 frames make 0.3 s, past the end of the blend. The weight must rest on exactly 0 and not
    // run below it.
    world.Step(10);
    EXPECT_FLOAT_EQ(ik->IKWeight(), 0.0f);
}

TEST_F(SnowboardIKWeightTest, NewBlendStopsTheRunningOne)
{
    ik->TransitionToIKWeight(0.0f, 0.2f);
    world.Step(5);
    const float midway = ik->IKWeight();
    // The new blend starts from about 0.5 and heads back up. Had the first one kept running, it
    // would go on pulling the weight down to 0.
    ik->TransitionToIKWeight(1.0f, 1.0f);

    // Past the end of the first blend: the second still runs from where the first stood.
    world.Step(10);
    // The second blend is 0.2 s into its 1 s, so from 0.5 an even blend has reached about 0.6:
    // above the starting point, yet far from done.
    EXPECT_GT(ik->IKWeight(), midway);
    EXPECT_LT(ik->IKWeight(), 0.9f);

    // 60 frames since the second blend began are 1.2 s, enough for its full second.
    world.Step(50);
    EXPECT_FLOAT_EQ(ik->IKWeight(), 1.0f);
}

TEST_F(SnowboardIKWeightTest, DisableIKHoldsZeroWhileTheBlendGoesOnUnderneath)
{
    ik->TransitionToIKWeight(0.0f, 1.0f);
    // The flag masks the weight that is read and leaves the blend alone, which the checks after
    // the loop prove.
    ik->DisableIK = true;
    for (int frame = 0; frame < 10; ++frame)
    {
        world.Step();
        EXPECT_FLOAT_EQ(ik->IKWeight(), 0.0f);
    }
    ik->DisableIK = false;
    world.Step();
    // 11 frames are 0.22 s of a 1 s blend, so an even blend stands near 0.78. Had it paused while
    // IK was disabled, only one frame would count and the weight would be about 0.98, above the
    // upper bound.
    EXPECT_GT(ik->IKWeight(), 0.5f);
    EXPECT_LT(ik->IKWeight(), 0.95f);
}

// The point is projected onto the line through a and b and the fraction along it is limited to
// 0..1. With a to b running 2 up, height 0.5 gives 0.25 and lands at (1, 0.5, 0); height -1 gives
// -0.5 and ends at a; height 5 gives 2.5 and ends at b. The last case, b itself, sits right on the
// limit.
TEST(SnowboardFeetIKSegment, ClosestPointIsClampedToTheSegment)
{
    struct Case
    {
        Vector3 point;
        Vector3 expected;
    };
    const Vector3 a(1.0f, 0.0f, 0.0f);
    const Vector3 b(1.0f, 2.0f, 0.0f);
    const Case cases[] = {
        {{3.0f, 0.5f, 1.0f}, {1.0f, 0.5f, 0.0f}}, {{1.0f, -1.0f, 0.0f}, a}, {{0.0f, 5.0f, 0.0f}, b}, {b, b}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.point.y);
        ExpectNear(SnowboardFeetIK::GetClosestPointOnLineSegment(a, b, c.point), c.expected);
    }
}

// A rider with its physics component (no body: it stays where the test puts it) and the
// feet IK on the animator's object below it. The IK pass is called directly; one frame
// has run, so the frame's time step reads FRAME.
class SnowboardFeetIKTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The frame runs before the rider is created, so its components have not been updated when
        // a test begins.
        world.Step();
        ASSERT_FLOAT_EQ(engine::Time::DeltaTime(), FRAME);
        rider = SceneObject::Create("Rider");
        rider->GetTransform().SetPosition(RIDER_POSITION);
        pawn = rider->AddComponent<SnowboardPawn>();
        physics = rider->AddComponent<SnowboardPhysicsComponent>();
        // Puts the upper end of the leg segment 1 above the rider, the height at which rail points
        // are cut off.
        physics->legLength = 1.0f;
        SceneObject* mesh = SceneObject::Create("Mesh");
        mesh->GetTransform().SetParent(&rider->GetTransform(), false);
        animator = mesh->AddComponent<engine::Animator>();
        ik = mesh->AddComponent<SnowboardFeetIK>();
        // The link is set here by hand. NothingIsSetWithoutARiderOrAnimator takes it away again to
        // check the pass without it.
        ik->physicsComponent = physics;
    }

    // A rail along the rider's forward axis through the given point, in rider space.
    void GrindAt(Vector3 aLocalPoint)
    {
        pawn->pawnMode = Mode::Grinding;
        // The local point is added to the world position without any rotation. That holds only
        // because the fixture leaves the rider unrotated, so its axes match the world's.
        physics->closestGrindTrackPoint =
            GrindTrackPoint(RIDER_POSITION + aLocalPoint, Vector3::Forward(), false, nullptr);
    }

    // The foot goals for a foot centre at aLocalCentre, legSpacing apart along the rider's
    // forward axis (the left foot leads), each shifted by its ankle offset.
    void ExpectFeetAt(Vector3 aLocalCentre, Vector3 aLeftOffset = {}, Vector3 aRightOffset = {}) const
    {
        // The spacing is read from the component, so the check follows whatever value it has. Left
        // takes plus half and right minus half, which leaves the two goals legSpacing apart.
        const Vector3 halfSpacing = Vector3::Forward() * (ik->legSpacing * 0.5f);
        ExpectNear(animator->GetIKPosition(AvatarIKGoal::LeftFoot),
                   RIDER_POSITION + aLocalCentre + halfSpacing + aLeftOffset);
        ExpectNear(animator->GetIKPosition(AvatarIKGoal::RightFoot),
                   RIDER_POSITION + aLocalCentre - halfSpacing + aRightOffset);
    }

    // Away from the origin, so that a goal left in rider space would miss the expected world
    // position.
    static constexpr Vector3 RIDER_POSITION{5.0f, 0.0f, 3.0f};

    test::TestWorld world{FRAME};
    SceneObject* rider = nullptr;
    SnowboardPawn* pawn = nullptr;
    SnowboardPhysicsComponent* physics = nullptr;
    engine::Animator* animator = nullptr;
    SnowboardFeetIK* ik = nullptr;
};

TEST_F(SnowboardFeetIKTest, GrindingPlantsTheFeetOnTheRailPointBroughtOntoTheLeg)
{
    struct Case
    {
        const char* name;
        Vector3 railPoint;
        float centreHeight;
    };
    // Leg from the rider's position up to legLength 1; goals sit ikBuffer 0.12 above the
    // point and never lower than maxLegExtension 0.3.
    const Case cases[] = {{"on the leg", {0.0f, 0.5f, 0.0f}, 0.62f},
                          {"beside the leg", {0.3f, 0.5f, 0.0f}, 0.62f},
                          {"above the leg", {0.0f, 2.0f, 0.0f}, 1.12f},
                          {"behind the rider", {0.0f, -1.0f, 0.0f}, 0.3f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // From a zero vector the next pass must land on its goal at once, as the expected heights
        // demand. Without the reset the goal of the case before would still weigh in.
        ik->smoothedLocalSpaceIK = Vector3::Zero();
        GrindAt(c.railPoint);

        ik->OnAnimatorIK(0);

        ExpectFeetAt({0.0f, c.centreHeight, 0.0f});
    }
}

TEST_F(SnowboardFeetIKTest, FeetFollowTheIKWeightAndTurnAlongTheRidersRight)
{
    GrindAt({0.0f, 0.5f, 0.0f});
    ik->OnAnimatorIK(0);

    for (const AvatarIKGoal foot : {AvatarIKGoal::LeftFoot, AvatarIKGoal::RightFoot})
    {
        // The weights are compared with the component's own weight, not with a fixed number, so
        // the pass has to hand that value on for both position and rotation.
        EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(foot), ik->IKWeight());
        EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(foot), ik->IKWeight());
        // The feet stand across the board: they are spaced along the rider's forward axis while
        // the toes point to its right. The rail is level, so the foot's up stays world up.
        ExpectNear(animator->GetIKRotation(foot) * Vector3::Forward(), rider->GetTransform().Right());
        ExpectNear(animator->GetIKRotation(foot) * Vector3::Up(), Vector3::Up());
    }
}

TEST_F(SnowboardFeetIKTest, FootNormalTurnsTowardTheRailsUpByTheNormalDamping)
{
    // A rail falling at 45 degrees along the rider's forward axis: its up leans 45 degrees
    // forward. The normal starts upright and turns by FRAME / groundNormalDamping a pass.
    constexpr float RAIL_TILT = 45.0f;
    pawn->pawnMode = Mode::Grinding;
    physics->closestGrindTrackPoint = GrindTrackPoint(RIDER_POSITION + Vector3(0.0f, 0.5f, 0.0f),
                                                      Vector3(0.0f, -1.0f, 1.0f).Normalized(), false, nullptr);
    // The share of the remaining angle that one pass closes.
    const float step = FRAME / ik->groundNormalDamping;

    ik->OnAnimatorIK(0);
    const Vector3 footUp = animator->GetIKRotation(AvatarIKGoal::LeftFoot) * Vector3::Up();
    EXPECT_NEAR(Vector3::Angle(Vector3::Up(), footUp), RAIL_TILT * step, 0.01f);

    ik->OnAnimatorIK(0);
    const Vector3 secondUp = animator->GetIKRotation(AvatarIKGoal::LeftFoot) * Vector3::Up();
    // After two passes (1 - step) squared of the tilt is left. If step were 0.1, the first pass
    // would reach 4.5 degrees and the second 45 * (1 - 0.81) = 8.55.
    EXPECT_NEAR(Vector3::Angle(Vector3::Up(), secondUp), RAIL_TILT * (1.0f - (1.0f - step) * (1.0f - step)), 0.01f);
    // An angle has no sign, so this shows that the lean goes forward with the rail and not
    // backward.
    EXPECT_GT(secondUp.z, 0.0f);
}

TEST_F(SnowboardFeetIKTest, InTheAirTheGoalHangsAtTheInAirLegLengthAboveTheLowestExtension)
{
    struct Case
    {
        float inAirLegLength;
        float centreHeight;
    };
    // 0.4 is used as it stands, without the ikBuffer that a rail point gets. 0.1 lies below
    // maxLegExtension and is raised to 0.3.
    constexpr Case CASES[] = {{0.4f, 0.4f}, {0.1f, 0.3f}};
    pawn->pawnMode = Mode::InAir;
    for (const Case& c : CASES)
    {
        SCOPED_TRACE(c.inAirLegLength);
        ik->smoothedLocalSpaceIK = Vector3::Zero();
        ik->inAirLegLength = c.inAirLegLength;

        ik->OnAnimatorIK(0);

        ExpectFeetAt({0.0f, c.centreHeight, 0.0f});
    }
}

TEST_F(SnowboardFeetIKTest, GoalSmoothingUsesTheDampingOfTheModeAndDirection)
{
    struct Case
    {
        Mode mode;
        float from;
        float to;
        float damping;
    };
    // The wheel is not grounded, so the goal is the in-air leg length in both modes.
    const Case cases[] = {{Mode::OnGround, 0.4f, 0.6f, ik->groundedUpDamping},
                          {Mode::OnGround, 0.6f, 0.4f, ik->groundedDownDamping},
                          {Mode::InAir, 0.4f, 0.6f, ik->inAirUpDamping},
                          {Mode::InAir, 0.6f, 0.4f, ik->inAirDownDamping}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " from " + std::to_string(c.from));
        pawn->pawnMode = c.mode;
        ik->smoothedLocalSpaceIK = Vector3::Zero();
        ik->inAirLegLength = c.from;
        // Starting from zero, this pass only places the smoothed goal at the old length. The next
        // pass, after the length changes, is the one measured.
        ik->OnAnimatorIK(0);
        ik->inAirLegLength = c.to;

        ik->OnAnimatorIK(0);

        // A damping shorter than a frame would give a factor above 1 and overshoot, hence the
        // clamp. With a damping of 0.1 s the factor would be 0.2, and a goal going from 0.4 to 0.6
        // would stand at 0.44.
        const float factor = engine::Mathf::Clamp01(FRAME / c.damping);
        EXPECT_NEAR(ik->smoothedLocalSpaceIK.y, c.from + (c.to - c.from) * factor, TOLERANCE);
    }
}

TEST_F(SnowboardFeetIKTest, AnkleOffsetsApplyOnlyWhenAllFourBonesAreSet)
{
    SceneObject* mesh = SceneObject::Create("Bones");
    const auto bone = [mesh](const char* aName, Vector3 aPosition) {
        SceneObject* object = SceneObject::Create(aName);
        object->GetTransform().SetParent(&mesh->GetTransform(), false);
        object->GetTransform().SetPosition(aPosition);
        return &object->GetTransform();
    };
    // An offset runs from toe to ankle. The two differ in y and z, so swapping the feet would
    // show.
    const Vector3 leftOffset(-0.1f, 0.06f, 0.0f);
    const Vector3 rightOffset(-0.1f, 0.04f, 0.02f);
    engine::Transform* leftToe = bone("L_toe", {1.0f, 1.0f, 1.0f});
    engine::Transform* rightToe = bone("R_toe", {2.0f, 1.0f, 1.0f});
    engine::Transform* leftAnkle = bone("L_ankle", leftToe->GetPosition() + leftOffset);
    engine::Transform* rightAnkle = bone("R_ankle", rightToe->GetPosition() + rightOffset);
    GrindAt({0.0f, 0.5f, 0.0f});

    ik->Initialize(leftToe, rightToe, leftAnkle, rightAnkle);
    ik->OnAnimatorIK(0);
    ExpectFeetAt({0.0f, 0.62f, 0.0f}, leftOffset, rightOffset);

    // A single missing bone drops both offsets, even that of the complete left pair, and nothing
    // is kept from the first Initialize. The rail has not moved, so the smoothed goal needs no
    // reset.
    ik->Initialize(leftToe, rightToe, leftAnkle, nullptr);
    ik->OnAnimatorIK(0);
    ExpectFeetAt({0.0f, 0.62f, 0.0f});
}

TEST_F(SnowboardFeetIKTest, NothingIsSetWithoutARiderOrAnimator)
{
    GrindAt({0.0f, 0.5f, 0.0f});
    ik->physicsComponent = nullptr;
    ik->OnAnimatorIK(0);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 0.0f);

    ik->physicsComponent = physics;
    // The animator is gone after this, so the check below reads the IK component's own state
    // instead. A vector still at zero means that neither pass got as far as smoothing a goal.
    engine::DestroyImmediate(animator);
    ik->OnAnimatorIK(0);
    EXPECT_EQ(ik->smoothedLocalSpaceIK, Vector3::Zero());
}

// The hand IK on the animator's object below a rider, turned a quarter about up so that
// its local offsets differ from world ones, with two grab entries and weight 1.
class SnowboardHandIKTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rider = SceneObject::Create("Rider");
        pawn = rider->AddComponent<SnowboardPawn>();
        SceneObject* mesh = SceneObject::Create("Mesh");
        mesh->GetTransform().SetParent(&rider->GetTransform(), false);
        mesh->GetTransform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        animator = mesh->AddComponent<engine::Animator>();
        hand = mesh->AddComponent<SnowboardHandIK>();
        // Each entry ties a local offset to one grab and to the rear or front hand. Which of the
        // rider's hands that means depends on the stance.
        hand->ikGoals = {{REAR_OFFSET, GrabType::Indy, GrabHand::Rear},
                         {FRONT_OFFSET, GrabType::Mute, GrabHand::Front}};
    }

    void RaiseWeightToOne()
    {
        // A blend of zero length, finished by a direct call to Update, so no world frame has to
        // run first.
        hand->TransitionToIKWeight(1.0f, 0.0f);
        hand->Update();
    }

    // A quarter turn about up takes local (x, y, z) to world (z, y, -x).
    static Vector3 QuarterTurn(Vector3 aLocal) { return {aLocal.z, aLocal.y, -aLocal.x}; }

    // The three components differ, so a mixed-up axis shows: the quarter turn makes this (0.3,
    // 0.2, -0.1).
    static constexpr Vector3 REAR_OFFSET{0.1f, 0.2f, 0.3f};
    static constexpr Vector3 FRONT_OFFSET{0.4f, 0.0f, -0.1f};
    static constexpr Vector3 ANIMATED_HAND{1.0f, 2.0f, 3.0f};
    static constexpr Vector3 OTHER_HAND{7.0f, 7.0f, 7.0f};

    test::TestWorld world{FRAME};
    SceneObject* rider = nullptr;
    SnowboardPawn* pawn = nullptr;
    engine::Animator* animator = nullptr;
    SnowboardHandIK* hand = nullptr;
};

TEST_F(SnowboardHandIKTest, StartsAtWeightZeroAndFindsItsRider)
{
    EXPECT_FLOAT_EQ(hand->IKWeight(), 0.0f);
    // The fixture never sets Pawn. The component sits on the child object and has to find the pawn
    // on the rider above it.
    EXPECT_EQ(hand->Pawn.Get(), pawn);
}

TEST_F(SnowboardHandIKTest, ReachingHandFollowsTheEntrysHandAndTheStance)
{
    struct Case
    {
        GrabType grab;
        bool reversed;
        AvatarIKGoal reaching;
        Vector3 localOffset;
    };
    // In the regular stance the rear hand is the left and the front hand the right. Reversing
    // swaps them and mirrors the offset's x. Indy reversed uses (-0.1, 0.2, 0.3), which turns into
    // world (0.3, 0.2, 0.1) and takes the right hand from (1, 2, 3) to (1.3, 2.2, 3.1).
    const Case cases[] = {{GrabType::Indy, false, AvatarIKGoal::LeftHand, REAR_OFFSET},
                          {GrabType::Indy, true, AvatarIKGoal::RightHand, {-0.1f, 0.2f, 0.3f}},
                          {GrabType::Mute, false, AvatarIKGoal::RightHand, FRONT_OFFSET},
                          {GrabType::Mute, true, AvatarIKGoal::LeftHand, {-0.4f, 0.0f, -0.1f}}};
    RaiseWeightToOne();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.grab)) + (c.reversed ? " reversed" : " regular"));
        const AvatarIKGoal other =
            c.reaching == AvatarIKGoal::LeftHand ? AvatarIKGoal::RightHand : AvatarIKGoal::LeftHand;
        pawn->reversedStance = c.reversed;
        // The pass adds its offset to the position already on the animator, so both hands are set
        // anew for each case. Otherwise the offsets would pile up.
        animator->SetIKPosition(c.reaching, ANIMATED_HAND);
        animator->SetIKPosition(other, OTHER_HAND);
        hand->UpdateHandOffsetInfo(SnowboardGrabTrick(c.grab));

        hand->OnAnimatorIK(0);

        EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(c.reaching), 1.0f);
        EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(other), 0.0f);
        ExpectNear(animator->GetIKPosition(c.reaching), ANIMATED_HAND + QuarterTurn(c.localOffset));
        ExpectNear(animator->GetIKPosition(other), OTHER_HAND);
    }
}

TEST_F(SnowboardHandIKTest, GrabWithoutAnEntryLeavesBothHandsToTheAnimation)
{
    RaiseWeightToOne();
    for (const AvatarIKGoal goal : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand})
    {
        // Starting from 1 makes the zeros below the work of the pass. The component's own weight
        // is 1 as well, so they can only come from the missing entry.
        animator->SetIKPositionWeight(goal, 1.0f);
        animator->SetIKPosition(goal, ANIMATED_HAND);
    }
    hand->UpdateHandOffsetInfo(SnowboardGrabTrick(GrabType::Method));

    hand->OnAnimatorIK(0);

    for (const AvatarIKGoal goal : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand})
    {
        EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(goal), 0.0f);
        ExpectNear(animator->GetIKPosition(goal), ANIMATED_HAND);
    }
}

} // namespace
