/*
 * Exercises the in-air mode of the rider's physics: when flips and spins are allowed, how strong a
 * flip is, and how bounces, halfpipe walls, the respawn timer, leg friction and boardercross act
 * on the rider. A test writes input and state onto the pawn, enters the mode, runs a step, and
 * steps the world only when forces have to turn into velocity or new colliders have to be picked
 * up. Values gathered during an air phase start afresh on entry, so tests with several cases
 * mostly enter and leave the mode once per case.
 */
#include "rider/SnowboardInAirPhysics.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/serialization/JsonUtility.h"

#include "ModeTestRider.h"
#include "foundation/TqTimer.h"
#include "framework/TqCameraManager.h"
#include "framework/TqController.h"
#include "framework/TqWorldInfo.h"
#include "input/TqControllerBase.h"
#include "input/TqInput_Old.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"
#include "rules/SnowboardGame.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace engine;

namespace
{
constexpr float TOLERANCE = 1e-4f;

class TiltPad : public Tq_SnowboardGame::LegacyInput::TqControllerBase
{
public:
    std::string Name() const override { return "TiltPad"; }
    bool IsAvailable() const override { return true; }
    Tq_SnowboardGame::LegacyInput::eControllerType Type() const override
    {
        return Tq_SnowboardGame::LegacyInput::eControllerType::Hardware;
    }
    bool UsesTiltControls() const override { return true; }
};

// A rider whose pawn and physics component are switched off after set-up, so that the
// test drives the in-air mode alone and the engine only integrates the body.
class SnowboardInAirPhysicsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const ModeTestRider rider(eSnowboardPawnMode::None, ModeTestRider::Shape::Trigger);
        body = rider.body;
        leg = rider.leg;
        pawn = rider.pawn;
        physics = rider.physics;
        controller = SceneObject::Create("Controller")->AddComponent<Tq_GameplayFramework::TqController>();
        // The qualified name calls TqPawn's own version directly and passes over an override in
        // the derived pawn.
        pawn->Tq_GameplayFramework::TqPawn::OnPosess(controller);
        pawn->draggedVelocityVector = Vector3::Forward();
        // Both distances start far off, so the ground counts as near only where a test says so.
        pawn->GroundDistance = FAR_AWAY;
        pawn->WorldGroundHit.distance = FAR_AWAY;
    }

    SnowboardInAirPhysics& Mode() { return physics->inAirPhysics; }
    void Enter() { Mode().OnEnterMode(*physics); }
    void Step() { Mode().PhysicsModeFixedUpdate(); }

    // The timer the mode started on the physics component since the list had aCount entries.
    Tq_Timers::TqTimer* TimerAddedAfter(std::size_t aCount) const
    {
        // The newest timer is at the back. The caller counts the list before entering; an
        // unchanged size gives null, which the tests assert against.
        return physics->Timers().size() > aCount ? physics->Timers().back() : nullptr;
    }

    static constexpr float FAR_AWAY = 100.0f;
    test::TestWorld world;
    Rigidbody* body = nullptr;
    WheelCollider* leg = nullptr;
    SnowboardPawn* pawn = nullptr;
    SnowboardPhysicsComponent* physics = nullptr;
    Tq_GameplayFramework::TqController* controller = nullptr;
};

// Creates a box with the given centre, full size and tag. Callers step the world before entering
// the mode so that rays can meet it, and deactivate it afterwards so that it does not reach into
// the next case.
SceneObject& MakeWall(Vector3 aCentre, Vector3 aSize, const std::string& aTag)
{
    SceneObject& wall = *SceneObject::Create("Wall");
    wall.GetTransform().SetPosition(aCentre);
    wall.SetTag(aTag);
    wall.AddComponent<BoxCollider>()->SetSize(aSize);
    return wall;
}
} // namespace

TEST_F(SnowboardInAirPhysicsTest, EntryUnlocksFlipsForAJumpOrAReleasedStickOnly)
{
    struct Case
    {
        bool fromJump;
        float flipStick;
        bool flipEnabled;
    };
    // A jump unlocks flips even with the stick held. Otherwise the stick decides: 1 and -1 count
    // as held, 0.4 as released.
    const Case cases[] = {{true, 1.0f, true}, {false, 1.0f, false}, {false, -1.0f, false}, {false, 0.4f, true}};
    for (const Case& c : cases)
    {
        // Cleared first, so that a true value can only come from entry.
        pawn->FlipEnabled = false;
        pawn->inAirFromJump = c.fromJump;
        pawn->spinFlipInput = {0.0f, c.flipStick};
        Enter();
        EXPECT_EQ(pawn->FlipEnabled, c.flipEnabled) << c.fromJump << " " << c.flipStick;
        Mode().OnExitMode();
        EXPECT_FALSE(pawn->FlipEnabled);
    }
}

TEST_F(SnowboardInAirPhysicsTest, HeldStickKeepsFlipsLockedUntilReleasedOrAGrabIsTargeted)
{
    struct Case
    {
        float laterStick;
        SnowboardGrabTrick::eGrabType grab;
        bool unlocked;
    };
    // The first case holds the stick throughout and stays locked. The second lets it fall to 0.4,
    // and the third keeps holding it but targets a grab; either is enough to unlock.
    const Case cases[] = {
        {1.0f, SnowboardGrabTrick::eGrabType::None, false},
        {0.4f, SnowboardGrabTrick::eGrabType::None, true},
        {1.0f, SnowboardGrabTrick::eGrabType::Melon, true},
    };
    for (const Case& c : cases)
    {
        pawn->spinFlipInput = {0.0f, 1.0f};
        pawn->targetGrabTrick = SnowboardGrabTrick();
        Enter();
        Step();
        // The lock has to survive a step with the stick still held, or the later unlock would
        // prove nothing.
        ASSERT_FALSE(pawn->FlipEnabled);
        pawn->spinFlipInput = {0.0f, c.laterStick};
        pawn->targetGrabTrick = SnowboardGrabTrick(c.grab);
        Step();
        EXPECT_EQ(pawn->FlipEnabled, c.unlocked) << c.laterStick;
        EXPECT_EQ(Mode().CanFlip(), c.unlocked);
        Mode().OnExitMode();
    }
}

TEST_F(SnowboardInAirPhysicsTest, TiltControlsAllowFlipsInEveryAirPhase)
{
    using Tq_SnowboardGame::LegacyInput::TqInput_Old;
    TqInput_Old* input = TqInput_Old::Instance();
    ASSERT_NE(input, nullptr);
    auto pad = std::make_unique<TiltPad>();
    pad->SetJoystickSlot(1);
    // Ownership of the pad moves to the input object here. Its slot is set beforehand because pad
    // is empty after the move.
    input->AddController(std::move(pad));
    input->SetInputSlot(1);

    // With an ordinary controller this held stick and no jump would leave flips locked.
    pawn->spinFlipInput = {0.0f, 1.0f};
    Enter();
    EXPECT_TRUE(pawn->FlipEnabled);
    // CanFlip must hold even with the flag cleared, so tilt controls do not depend on it. A
    // forward hop still bars flips, tilt or not.
    pawn->FlipEnabled = false;
    EXPECT_TRUE(Mode().CanFlip());
    pawn->inAirFromHopForward = true;
    EXPECT_FALSE(Mode().CanFlip());
}

TEST_F(SnowboardInAirPhysicsTest, SpinIsLockedRightAfterARailAndOutOfIdle)
{
    struct Case
    {
        bool fromGrind;
        bool fromIdle;
        float airTime;
        bool canSpin;
    };
    // After a rail, spin is still locked at 0.3 s and free at 0.4 s, so the limit lies between
    // them. Out of idle it stays locked even after a full second.
    const Case cases[] = {
        {true, false, 0.3f, false},
        {true, false, 0.4f, true},
        {false, false, 0.0f, true},
        {false, true, 1.0f, false},
    };
    // One entry serves all cases, because the answer follows the pawn's flags and air time as they
    // are at the call.
    Enter();
    for (const Case& c : cases)
    {
        pawn->inAirFromGrind = c.fromGrind;
        pawn->inAirFromIdle = c.fromIdle;
        pawn->airTime = c.airTime;
        EXPECT_EQ(Mode().CanSpin(), c.canSpin) << c.fromGrind << " " << c.fromIdle << " " << c.airTime;
    }
}

// With a full flip input only the flip torque acts: the upright spring is off, the
// board's right axis already lies on the flip axis and the velocity alignment is off.
TEST_F(SnowboardInAirPhysicsTest, FlipStrengthGrowsWithTheHighestGroundDistanceOfThePhase)
{
    struct Case
    {
        float groundDistance;
        float strength;
    };
    // Strength is the highest distance divided by 4, at most 1: 1 gives 0.25, 2 gives 0.5, and 8
    // is cut to 1. The 8 must come first because its spin is the yardstick for the rest. The 1
    // right after it also shows that entry forgets the earlier maximum.
    const Case cases[] = {{8.0f, 1.0f}, {1.0f, 0.25f}, {2.0f, 0.5f}, {4.0f, 1.0f}};
    float fullSpin = 0.0f;
    for (const Case& c : cases)
    {
        // Spin and rotation left from the case before would add to the measured flip, so both are
        // cleared.
        body->SetAngularVelocity(Vector3::Zero());
        body->GetTransform().SetRotation(Quaternion::Identity());
        pawn->inAirFromJump = true;
        pawn->spinFlipInput = {0.0f, 1.0f};
        Enter();
        pawn->GroundDistance = c.groundDistance;
        Step();
        world.Step();
        // With the rotation reset, the flip axis is the world's x axis.
        const float spin = body->GetAngularVelocity().x;
        if (fullSpin == 0.0f)
        {
            fullSpin = spin;
            ASSERT_GT(fullSpin, 0.0f);
        }
        EXPECT_NEAR(spin / fullSpin, c.strength, 1e-3f) << c.groundDistance;
        // Closer ground later in the phase does not weaken the flip again.
        pawn->GroundDistance = 0.0f;
        Step();
        EXPECT_NEAR(Mode().FlipControlPercentage(), c.strength, TOLERANCE) << c.groundDistance;
        world.Step();
        Mode().OnExitMode();
    }
}

// The deadzone applies to the normalised stick: a pure spin reads as full spin.
TEST_F(SnowboardInAirPhysicsTest, SpinBeyondTheDeadzoneEndsFlipStraighteningForThePhase)
{
    struct Case
    {
        engine::Vector2 stick;
        bool straightening;
    };
    // The first stick is about 0.92 long, so its x becomes 0.217 and stays inside the deadzone.
    // The second is about 0.95 long and reaches 0.316, outside it. The third is short but purely
    // sideways, so it normalises to -1.
    const Case cases[] = {{{0.2f, 0.9f}, true}, {{0.3f, 0.9f}, false}, {{-0.3f, 0.0f}, false}};
    for (const Case& c : cases)
    {
        Enter();
        ASSERT_TRUE(Mode().DoPerfectFlips());
        pawn->spinFlipInput = c.stick;
        Step();
        // Letting go of the stick must not bring straightening back; only a new entry does, as the
        // assertion at the top of the loop shows.
        pawn->spinFlipInput = {0.0f, 0.0f};
        Step();
        EXPECT_EQ(Mode().DoPerfectFlips(), c.straightening) << c.stick.x << " " << c.stick.y;
        Mode().OnExitMode();
    }
}

TEST_F(SnowboardInAirPhysicsTest, BounceCapsTheSpeedAndLocksFlipsOnlyJustAfterTheContact)
{
    struct Case
    {
        float contactAge;
        float speed;
    };
    // The body flies at 10, from 6 up and 8 forward, and the recorded bounce at 4. Contacts 0 and
    // 0.05 s old cap the speed to 4; one 0.2 s old no longer matters.
    const Case cases[] = {{0.0f, 4.0f}, {0.05f, 4.0f}, {0.2f, 10.0f}};
    for (const Case& c : cases)
    {
        pawn->inAirFromJump = true;
        Enter();
        body->SetVelocity({0.0f, 6.0f, 8.0f});
        Mode().RecordBounce(Time::GameTime() - c.contactAge, {0.0f, 4.0f, 0.0f});
        Step();
        const Vector3 velocity = body->GetVelocity();
        EXPECT_NEAR(velocity.Magnitude(), c.speed, TOLERANCE) << c.contactAge;
        // The cap scales the whole vector and keeps its direction: a factor of 0.4 gives (0, 2.4,
        // 3.2).
        EXPECT_NEAR(velocity.y / velocity.z, 6.0f / 8.0f, TOLERANCE);
        // The jump unlocked flips on entry, so a false value here comes from the recent bounce.
        // The comparison with 10 picks out the case that was not capped.
        EXPECT_EQ(pawn->FlipEnabled, c.speed == 10.0f) << c.contactAge;
        Mode().OnExitMode();
    }
}

TEST_F(SnowboardInAirPhysicsTest, HalfpipeLaunchWithoutAWallBecomesAnOrdinaryAirPhase)
{
    struct Case
    {
        bool untaggedFloor;
        float airTime;
        bool stillHalfpipe;
    };
    // Without a wall the launch stays a halfpipe one at 0.05 s and is given up by 0.2 s. Hitting
    // something without the halfpipe tag ends it even at 0.05 s.
    const Case cases[] = {{false, 0.05f, true}, {false, 0.2f, false}, {true, 0.05f, false}};
    for (const Case& c : cases)
    {
        // Logs are cleared so that the check further down speaks for this case alone.
        world.Logs().Clear();
        SceneObject* floor =
            c.untaggedFloor ? &MakeWall({0.0f, -2.0f, 0.0f}, {10.0f, 1.0f, 10.0f}, "Untagged") : nullptr;
        world.Step();
        pawn->inAirFromHalfpipe = true;
        // Each case enters early in the flight, and the air time under test is set only
        // afterwards. The change is therefore seen by the step and not by entry.
        pawn->airTime = 0.05f;
        Enter();
        pawn->airTime = c.airTime;
        Step();
        EXPECT_EQ(pawn->inAirFromHalfpipe, c.stillHalfpipe) << c.untaggedFloor << " " << c.airTime;
        EXPECT_FALSE(world.Logs().Contains("TooFarFromGuide"));
        Mode().OnExitMode();
        if (floor != nullptr)
        {
            floor->SetActive(false);
        }
    }
}

// The rider's up points away from a halfpipe wall; its centre of mass is held as far from
// the wall as it sits above the rider's origin.
// The guide holds the centre of mass as far in front of the wall as it sits above the board
// (its height over the origin plus the leg), so the board flies along the wall's plane: a
// rider further out is drawn in, one closer or past the plane is pushed back in front of it.
TEST_F(SnowboardInAirPhysicsTest, HalfpipeGuideHoldsTheBoardOnTheWallsPlane)
{
    constexpr float COM_HEIGHT = 0.5f;
    constexpr float LEG = 2.0f;
    struct Case
    {
        float wallFaceX;
        float pushX;
    };
    // The rider's centre of mass is at x = 0.5 (its up points along +x): held 2.5 in front.
    const Case cases[] = {{-3.0f, -1.0f}, {-1.5f, 1.0f}, {0.7f, 1.0f}};
    for (const Case& c : cases)
    {
        // The box is 1 thick, so its centre lies 0.5 behind the face.
        SceneObject& wall = MakeWall({c.wallFaceX - 0.5f, 0.0f, 0.0f}, {1.0f, 10.0f, 10.0f}, "collision_halfpipe");
        body->GetTransform().SetPosition(Vector3::Zero());
        // Turns the rider's up to +x, away from the wall, so that its down points at it.
        body->GetTransform().SetRotation(Quaternion::FromToRotation(Vector3::Up(), Vector3::Right()));
        body->SetVelocity(Vector3::Zero());
        world.Step();
        // Centre of mass and leg length are set before entry, so the guide has them from its first
        // step on.
        Mode().centerOfMass = {0.0f, COM_HEIGHT, 0.0f};
        physics->legLength = LEG;
        pawn->inAirFromHalfpipe = true;
        pawn->airTime = 0.0f;
        Enter();
        ASSERT_TRUE(pawn->inAirFromHalfpipe) << c.wallFaceX;
        EXPECT_FALSE(Mode().DoPerfectFlips());
        EXPECT_NEAR(Vector3::Distance(Mode().GetHalfpipeGuideNormal(), Vector3::Right()), 0.0f, TOLERANCE);
        Step();
        world.Step();
        EXPECT_TRUE(pawn->inAirFromHalfpipe) << c.wallFaceX;
        // pushX carries the expected sign, so the product is positive only if the body moves the
        // right way. How fast it moves is left open.
        EXPECT_GT(body->GetVelocity().x * c.pushX, 0.0f) << c.wallFaceX;
        EXPECT_FALSE(world.Logs().Contains("TooFarFromGuide")) << c.wallFaceX;
        Mode().OnExitMode();
        wall.SetActive(false);
    }
}

// A rider leaving the lip still turning to the wall looks past its top onto the deck: the
// guide then finds the wall level with the rider, on the side its up leans away from.
TEST_F(SnowboardInAirPhysicsTest, HalfpipeGuideFindsTheWallLevelWithARiderLookingOntoTheDeck)
{
    // The wall's face is at x = 1. The deck covers x from -0.5 to 0.9 with its top at y = -1.5,
    // and has the same tag, so the tag alone cannot tell the two apart.
    SceneObject& wall = MakeWall({1.5f, 0.0f, 0.0f}, {1.0f, 20.0f, 10.0f}, "collision_halfpipe");
    SceneObject& deck = MakeWall({0.2f, -2.0f, 0.0f}, {1.4f, 1.0f, 10.0f}, "collision_halfpipe");
    body->GetTransform().SetPosition(Vector3::Zero());
    // Up leans 30 degrees from world up toward the pipe (-x): along its down the ray meets a
    // floor before the wall, level it meets the wall.
    body->GetTransform().SetRotation(Quaternion::AngleAxis(30.0f, Vector3::Forward()));
    body->SetVelocity(Vector3::Zero());
    world.Step();
    Mode().centerOfMass = Vector3::Zero();
    pawn->inAirFromHalfpipe = true;
    pawn->airTime = 0.0f;
    Enter();
    EXPECT_TRUE(pawn->inAirFromHalfpipe);
    EXPECT_NEAR(Vector3::Distance(Mode().GetHalfpipeGuideNormal(), Vector3::Left()), 0.0f, TOLERANCE);
    Mode().OnExitMode();
    wall.SetActive(false);
    deck.SetActive(false);
}

TEST_F(SnowboardInAirPhysicsTest, StayingInTheAirTooLongRequestsARespawnAndLandingStopsTheTimer)
{
    Enter();
    // Counting from 0 presumes that the component held no timers before this first entry.
    Tq_Timers::TqTimer* timer = TimerAddedAfter(0);
    ASSERT_NE(timer, nullptr);
    EXPECT_NEAR(timer->timerLength, Mode().inAirRespawnTime, TOLERANCE);
    timer->ManualTick(Mode().inAirRespawnTime);
    // One more tick after the full length takes the timer past its end, whether it fires on
    // reaching the length or only beyond it.
    timer->ManualTick(Time::FixedDeltaTime());
    EXPECT_TRUE(controller->RequiresPawnRespawn);
    Mode().OnExitMode();

    controller->RequiresPawnRespawn = false;
    const std::size_t before = physics->Timers().size();
    Enter();
    Tq_Timers::TqTimer* second = TimerAddedAfter(before);
    ASSERT_NE(second, nullptr);
    Mode().OnExitMode();
    // The same ticks that set the flag above are given to the timer after exit; being stopped, it
    // must not ask for a respawn.
    second->ManualTick(Mode().inAirRespawnTime);
    second->ManualTick(Time::FixedDeltaTime());
    EXPECT_FALSE(controller->RequiresPawnRespawn);
}

TEST_F(SnowboardInAirPhysicsTest, LegFrictionIsOffInTheAirAndComesBackOnExit)
{
    // The stiffnesses differ, so each curve has to get its own value back.
    leg->sidewaysFriction.stiffness = 1.5f;
    leg->forwardFriction.stiffness = 2.0f;
    Enter();
    EXPECT_EQ(leg->sidewaysFriction.stiffness, 0.0f);
    EXPECT_EQ(leg->forwardFriction.stiffness, 0.0f);
    Mode().OnExitMode();
    EXPECT_EQ(leg->sidewaysFriction.stiffness, 1.5f);
    EXPECT_EQ(leg->forwardFriction.stiffness, 2.0f);
}

TEST_F(SnowboardInAirPhysicsTest, BoardercrossPushesTheOwnRiderAlongItsCameraFromTheSecondStep)
{
    using Authority = Tq_GameplayFramework::TqReplicatedBehaviour::eNetworkAuthority;
    auto* game = SceneObject::Create("Game")->AddComponent<SnowboardGame>();
    // Switched off so that the game object only supplies its mode and does no work of its own when
    // the world steps.
    game->SetEnabled(false);
    game->gameMode = eSnowboardGameMode::Boardercross;
    Tq_GameplayFramework::TqFrameworkBehaviour::WorldInfo()->setActiveGame(game);
    auto* camera = SceneObject::Create("Camera")->AddComponent<Tq_GameplayFramework::TqCameraManager>();
    // The camera looks along +x while the pawn's heading is +z, so a push along x must come from
    // the camera.
    camera->GetTransform().SetForward(Vector3::Right());
    controller->SetCameraManager(camera);
    pawn->brakeInput = 0.0f;
    struct Case
    {
        Authority authority;
        bool pushed;
    };
    const Case cases[] = {{Authority::Owner, true}, {Authority::SimulatedProxy, false}};
    // The owner is pushed; a simulated proxy is not, though game mode, camera and controller are
    // the same.
    for (const Case& c : cases)
    {
        pawn->SetNetAuthority(c.authority);
        body->SetVelocity(Vector3::Zero());
        Enter();
        Step();
        world.Step();
        // The first step after entry must leave the body at rest, for the owner too; the push
        // begins with the second.
        EXPECT_NEAR(body->GetVelocity().Magnitude(), 0.0f, TOLERANCE);
        Step();
        world.Step();
        const Vector3 velocity = body->GetVelocity();
        EXPECT_EQ(velocity.x > 0.0f, c.pushed) << static_cast<int>(c.authority);
        EXPECT_NEAR(velocity.y, 0.0f, TOLERANCE);
        EXPECT_NEAR(velocity.z, 0.0f, TOLERANCE);
        Mode().OnExitMode();
    }
}

TEST(SnowboardInAirPhysics, TemplateTunesTheTuningValuesButNotTheAirPhaseState)
{
    SnowboardInAirPhysics mode;
    // The last two keys name state of the air phase. Loading still succeeds with them in the text,
    // but the checks below find that state at its starting values.
    const std::string text = R"({"maxFlipForce": 25, "halfpipeCorrectionRayMask": 4, "angularDrag": 2,
        "uprightOrientationSpring": {"maxTorque": 5}, "farthestDistanceFromGround": 9, "doPerfectFlips": false})";
    ASSERT_TRUE(JsonUtility::FromJson(text, &mode, SnowboardInAirPhysics::StaticClass()));
    EXPECT_EQ(mode.maxFlipForce, 25.0f);
    EXPECT_EQ(mode.halfpipeCorrectionRayMask, 4);
    EXPECT_EQ(mode.angularDrag, 2.0f);
    EXPECT_EQ(mode.uprightOrientationSpring.maxTorque, 5.0f);
    // The text sets only maxTorque of the nested spring, so its other values must keep their
    // defaults instead of being wiped.
    EXPECT_EQ(mode.uprightOrientationSpring.maxTorqueAngle, 180.0f);
    EXPECT_EQ(mode.FarthestDistanceFromGround(), 0.0f);
    EXPECT_TRUE(mode.DoPerfectFlips());
}

TEST_F(SnowboardInAirPhysicsTest, HelperVectorsOfTheAlignment)
{
    Enter();
    body->SetVelocity(Vector3::Forward() * 8.0f);
    const Vector3 target = Mode().GetVelocityAlignmentTargetVector();
    const Vector3 right = Mode().GetRightVelocityVector();
    // The right vector is square to the target, level and of length 1, whatever pitch the target
    // has.
    EXPECT_NEAR(Vector3::Dot(right, target), 0.0f, TOLERANCE);
    EXPECT_NEAR(right.y, 0.0f, TOLERANCE);
    EXPECT_NEAR(right.Magnitude(), 1.0f, TOLERANCE);
    // Forward cross right gives up in these axes, so a positive y puts the vector on the right
    // side. The small negative bound allows for rounding.
    EXPECT_GT(Vector3::Cross(target, right).y, -TOLERANCE) << "right of the target when seen from above";

    // The second argument works as a direction and need not have length 1. From (1, 0, 0) to the
    // point is (3, 2, -3); its dot product with (0, 0, 5) is -15, and divided by the squared
    // length 25 this gives -0.6. The result is (1, 0, -3), behind the start, so nothing is clamped
    // here, unlike the segment helper of the feet IK.
    const Vector3 onLine = SnowboardInAirPhysics::GetClosestPointOnLine(
        Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 5.0f), Vector3(4.0f, 2.0f, -3.0f));
    EXPECT_NEAR(Vector3::Distance(onLine, Vector3(1.0f, 0.0f, -3.0f)), 0.0f, TOLERANCE)
        << "the line runs on past both points";
}
