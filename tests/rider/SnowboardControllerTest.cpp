/*
 * Checks how a controller gathers input offers and passes them to its rider: strongest offer,
 * grabs, grinds, stance switches, input locking, tilt and stick sensitivity. Tests offer input
 * through the Set and Trigger methods or a TestDevice, then run LateUpdate or step the world, and
 * read the outcome from the pawn, the controller or the StanceSwitchProbe. Offers last for one
 * frame, so a held stick has to be offered again before each step. The active game, the player
 * list, the input devices and the steering constants are shared outside the fixture, so some tests
 * depend on the order of their cases or on the clean-up in TearDown.
 */
#include "rider/SnowboardController.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqPlayerResults.h"
#include "framework/TqPlayerState.h"
#include "framework/TqWorldInfo.h"
#include "input/TqControllerBase.h"
#include "input/TqInput_Old.h"
#include "rider/SnowboardAIController.h"
#include "rider/SnowboardNetworkController.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPawnComponent.h"
#include "rider/SnowboardPlayerController.h"
#include "rules/SnowboardGame.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Tq_GameplayFramework::TqPlayerInfo;
using Tq_GameplayFramework::TqPlayerState;
using Tq_GameplayFramework::TqWorldInfo;
using Tq_SnowboardGame::LegacyInput::eControllerType;
using Tq_SnowboardGame::LegacyInput::TqControllerBase;
using Tq_SnowboardGame::LegacyInput::TqInput_Old;
using eGrabDirection = SnowboardGrabTrick::eGrabDirection;
using eGrindDirection = SnowboardGrindTrick::eGrindDirection;

namespace
{

// Seconds per world step. The step counts in the tests are built on it: 10 steps are 0.2 s and 50
// steps are 1 s.
constexpr float FRAME = 0.02f;
constexpr float TOLERANCE = 1e-4f;

class ControllerTestPlayerState : public TqPlayerState
{
    ENGINE_CLASS(ControllerTestPlayerState)

public:
    // The results are made from the score at the time of the call, with a fixed name, so a
    // finished run can be turned into results without a real player.
    std::unique_ptr<Tq_GameplayFramework::TqPlayerResults> CreatePlayerResults() const override
    {
        return std::make_unique<Tq_GameplayFramework::TqPlayerResults>("player", false, Score);
    }
};

// Records the stance switches the rider reports.
class StanceSwitchProbe : public SnowboardPawnComponent
{
    ENGINE_CLASS(StanceSwitchProbe)

public:
    void OnPawnSwitchStance(eReorientDirection aDirection) override { switches.push_back(aDirection); }

    std::vector<eReorientDirection> switches;
};

const engine::ClassInfo& ControllerTestPlayerState::StaticClass()
{
    // A function-local static is built on the first call and then kept, so all callers get a
    // reference to the same class info.
    static const engine::ClassInfo info =
        engine::ClassBuilder<ControllerTestPlayerState, TqPlayerState>("Tests.ControllerTestPlayerState").Build();
    return info;
}

const engine::ClassInfo& StanceSwitchProbe::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<StanceSwitchProbe, SnowboardPawnComponent>("Tests.StanceSwitchProbe").Build();
    return info;
}

ENGINE_REGISTER_CLASS(ControllerTestPlayerState);
ENGINE_REGISTER_CLASS(StanceSwitchProbe);

// A device that reports whatever the test sets.
class TestDevice final : public TqControllerBase
{
public:
    std::string Name() const override { return "Test"; }
    bool IsAvailable() const override { return true; }
    eControllerType Type() const override { return eControllerType::Hardware; }
    bool UsesTiltControls() const override { return usesTilt; }
    float GetAxis(TqInput_Old::eAxis aAxis) const override
    {
        // Only the first two axes carry a value; any other axis reads as centred, so it cannot add
        // input a test did not ask for.
        return aAxis == TqInput_Old::eAxis::Axis0 ? x : (aAxis == TqInput_Old::eAxis::Axis1 ? y : 0.0f);
    }

    bool usesTilt = false;
    float x = 0.0f;
    float y = 0.0f;
};

// A rider whose own updates do not run, so only the controller changes it; the player
// controller possesses it and reads no device unless a test adds one.
class SnowboardControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The rider has to exist first because MakeRider creates the controller that receives the
        // player state. A test that calls MakeRider again gets a controller on which this state is
        // not set.
        MakeRider(eSnowboardPawnMode::OnGround);
        playerState = engine::SceneObject::Create("PlayerState")->AddComponent<ControllerTestPlayerState>();
        controller->SetPlayerState(playerState);
    }

    void TearDown() override
    {
        // The sensitivity tests change these static values through the controller. Without the
        // reset, a later test that expects 1.0 would see what an earlier one left behind.
        SnowboardConst::STEERING_VALUE = 1.0f;
        SnowboardConst::INTERP_VALUE = 1.0f;
    }

    void MakeRider(eSnowboardPawnMode aMode)
    {
        engine::SceneObject* object = engine::SceneObject::Create("Rider");
        // The object stays inactive while it is put together and the pawn is disabled before
        // activation, so the pawn is at no point enabled on an active object.
        object->SetActive(false);
        pawn = object->AddComponent<SnowboardPawn>();
        probe = object->AddComponent<StanceSwitchProbe>();
        pawn->SetEnabled(false);
        object->SetActive(true);
        // The probe is entered in the pawn's component list by hand, as the pawn's own start-up is
        // not relied on to collect it.
        pawn->allComponents.emplace_back(probe);
        // Current and pending mode are set alike, so no mode change is left waiting.
        pawn->pawnMode = aMode;
        pawn->pendingPawnMode = aMode;
        // The fixture now points to the new pair. An earlier rider and controller are not
        // destroyed here and stay in the scene.
        controller = engine::SceneObject::Create("Controller")->AddComponent<SnowboardPlayerController>();
        controller->Posess(pawn);
    }

    TestDevice* AddDevice()
    {
        auto device = std::make_unique<TestDevice>();
        // Taken before the move, because the unique_ptr is empty afterwards. The input system owns
        // the device from then on, and the test keeps this plain pointer to change the axes.
        TestDevice* raw = device.get();
        TqInput_Old::Instance()->AddController(std::move(device));
        return raw;
    }

    void SetActiveGameMode(eSnowboardGameMode aMode)
    {
        engine::SceneObject* object = engine::SceneObject::Create("Rules");
        // The object is never switched on: the game is here to carry a mode, not to run its rules.
        object->SetActive(false);
        auto* game = object->AddComponent<SnowboardGame>();
        game->gameMode = aMode;
        TqWorldInfo::Instance()->setActiveGame(game);
    }

    // One frame in which the trick stick is held at aX.
    void TrickFrame(float aX)
    {
        // The offer must come before the step that uses it, and again for each frame, since an
        // offer does not carry over.
        controller->SetPawnHorizontalTrickInput(aX);
        world.Step();
    }

    // As a member, the world exists before SetUp creates objects in it and is destroyed after
    // TearDown has run.
    test::TestWorld world{FRAME};
    SnowboardPawn* pawn = nullptr;
    StanceSwitchProbe* probe = nullptr;
    SnowboardPlayerController* controller = nullptr;
    ControllerTestPlayerState* playerState = nullptr;
};

} // namespace

// The rider and the game are cast once and kept; each follows a new possession, a new
// active game and one that is gone.
TEST_F(SnowboardControllerTest, TheRiderAndTheGameFollowPossessionAndTheWorldsGame)
{
    EXPECT_EQ(controller->Pawn(), pawn);
    SnowboardPawn* first = pawn;
    SnowboardPlayerController* firstController = controller;
    // This also makes a second controller that possesses the new rider. The first controller then
    // takes the rider over, and its kept cast has to change with it.
    MakeRider(eSnowboardPawnMode::OnGround);
    firstController->Posess(pawn);
    EXPECT_EQ(firstController->Pawn(), pawn);
    EXPECT_NE(firstController->Pawn(), first);
    // The controller is not told about the destruction, yet it must answer null and not a stale
    // pointer.
    engine::DestroyImmediate(&pawn->GetSceneObject());
    EXPECT_EQ(firstController->Pawn(), nullptr);

    SetActiveGameMode(eSnowboardGameMode::Boardercross);
    SnowboardGame* boardercross = SnowboardGame::Active();
    ASSERT_NE(boardercross, nullptr);
    EXPECT_TRUE(SnowboardGame::IsActiveGameMode(eSnowboardGameMode::Boardercross));
    SetActiveGameMode(eSnowboardGameMode::Tutorial);
    EXPECT_NE(SnowboardGame::Active(), boardercross);
    EXPECT_TRUE(SnowboardGame::IsActiveGameMode(eSnowboardGameMode::Tutorial));
    // With the game gone, asking for its mode has to give false instead of reading from a
    // destroyed object.
    engine::DestroyImmediate(&SnowboardGame::Active()->GetSceneObject());
    EXPECT_EQ(SnowboardGame::Active(), nullptr);
    EXPECT_FALSE(SnowboardGame::IsActiveGameMode(eSnowboardGameMode::Tutorial));
}

TEST_F(SnowboardControllerTest, StrongestOfferWinsPerInputAndTiesKeepTheFirst)
{
    struct OfferCase
    {
        std::vector<float> offers;
        float expected;
    };
    // Offers are compared by size without sign: -0.6 beats 0.4, and -0.9 still holds after 0.8.
    // With 0.5 and -0.5 the sizes are equal, so the first offer stays.
    const OfferCase cases[] = {{{0.4f, -0.6f}, -0.6f}, {{0.5f, -0.5f}, 0.5f}, {{-0.9f, 0.2f, 0.8f}, -0.9f}};
    for (const OfferCase& c : cases)
    {
        SCOPED_TRACE(c.expected);
        for (float offer : c.offers)
        {
            controller->SetPawnSteeringInput(offer);
            // Offered with the opposite sign, so the brake must end at the negated value; a mix-up
            // between the two inputs would show.
            controller->SetPawnBrakeInput(-offer);
        }
        controller->SetPawnSpeedInput(0.3f);
        // Spin and flip are compared as one vector. The lengths are 0.5, 0.5 and 0.45, so the
        // first offer stays whole. Choosing per axis would give -0.5 and 0.45 instead.
        controller->SetPawnSpinFlipInput({0.3f, 0.4f});
        controller->SetPawnSpinFlipInput({-0.5f, 0.0f});
        controller->SetPawnSpinFlipInput({0.0f, 0.45f});
        controller->LateUpdate();
        EXPECT_FLOAT_EQ(pawn->steeringInput, c.expected);
        EXPECT_FLOAT_EQ(pawn->brakeInput, -c.expected);
        EXPECT_FLOAT_EQ(pawn->speedInput, 0.3f);
        EXPECT_FLOAT_EQ(pawn->spinFlipInput.x, 0.3f);
        EXPECT_FLOAT_EQ(pawn->spinFlipInput.y, 0.4f);
    }
    // Every frame starts from zero, the brake included.
    controller->LateUpdate();
    // No offers were made before this update, so the values of the last case must be gone.
    EXPECT_FLOAT_EQ(pawn->steeringInput, 0.0f);
    EXPECT_FLOAT_EQ(pawn->brakeInput, 0.0f);
    EXPECT_FLOAT_EQ(pawn->spinFlipInput.Magnitude(), 0.0f);
}

TEST_F(SnowboardControllerTest, TrickDirectionOfTheStickCountsADiagonalAsVertical)
{
    struct DirectionCase
    {
        float x;
        float y;
        eGrabDirection grab;
        eGrindDirection grind;
    };
    // A direction counts beyond 0.5, not at it: -0.51 gives Left, while 0.5 on both axes gives
    // None or Center. Vertical is tested first, so -0.7 with -0.6 gives Down although the sideways
    // part is larger.
    const DirectionCase cases[] = {
        {0.6f, 0.6f, eGrabDirection::Up, eGrindDirection::Up},
        {0.3f, -0.3f, eGrabDirection::None, eGrindDirection::Center},
        {-0.7f, -0.6f, eGrabDirection::Down, eGrindDirection::Down},
        {0.8f, 0.2f, eGrabDirection::Right, eGrindDirection::Right},
        {-0.51f, 0.0f, eGrabDirection::Left, eGrindDirection::Left},
        {0.5f, 0.5f, eGrabDirection::None, eGrindDirection::Center},
    };
    for (const DirectionCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(SnowboardController::GetGrabDirection(c.x, c.y), c.grab);
        EXPECT_EQ(SnowboardController::GetGrindDirection(c.x, c.y), c.grind);
    }
}

TEST_F(SnowboardControllerTest, OnlyTheFirstGrabButtonHeldGetsItsGrab)
{
    pawn->pawnMode = pawn->pendingPawnMode = eSnowboardPawnMode::InAir;
    const SnowboardGrabTrick frontUp(SnowboardGrabTrick::eGrabHand::Front, eGrabDirection::Up);

    controller->SetPawnVerticalTrickInput(0.8f);
    controller->TriggerPawnFrontGrab();
    controller->LateUpdate();
    EXPECT_TRUE(controller->frontGrabActive);
    EXPECT_EQ(pawn->DesiredGrabTrick(), frontUp);

    // The stick is not offered in this frame. The grab still has to be the Up one, so its
    // direction was kept from the first press and not read again.
    controller->TriggerPawnFrontGrab();
    controller->TriggerPawnRearGrab();
    controller->LateUpdate();
    EXPECT_FALSE(controller->rearGrabActive);
    EXPECT_EQ(pawn->DesiredGrabTrick(), frontUp);

    // Letting go of the button that got no grab must leave the other button's grab alone.
    controller->TriggerReleasePawnRearGrab();
    EXPECT_EQ(pawn->DesiredGrabTrick(), frontUp);

    controller->TriggerReleasePawnFrontGrab();
    EXPECT_FALSE(controller->frontGrabActive);
    EXPECT_EQ(pawn->DesiredGrabTrick().Type(), SnowboardGrabTrick::eGrabType::None);
}

TEST_F(SnowboardControllerTest, GrindTryOutlivesTheButtonByHalfASecondAndAPressRenewsIt)
{
    pawn->pawnMode = pawn->pendingPawnMode = eSnowboardPawnMode::InAir;
    controller->TriggerPawnStartTryGrind();
    world.Step();
    ASSERT_TRUE(pawn->IsTryingToGrind());

    // Released, pressed again 0.2 s later and held: the first release never ends the try.
    controller->TriggerPawnEndTryGrind();
    world.Step(10);
    // This press comes 0.2 s after the release. The 30 steps that follow bring the time since that
    // release to 0.8 s, well past the half second at which it would have ended the try.
    controller->TriggerPawnStartTryGrind();
    world.Step(30);
    EXPECT_TRUE(pawn->IsTryingToGrind());

    // Released for good: still trying just before 0.5 s, over just after.
    controller->TriggerPawnEndTryGrind();
    // 24 steps are 0.48 s, just inside the half second; the 4 further steps bring it to 0.56 s.
    world.Step(24);
    EXPECT_TRUE(pawn->IsTryingToGrind());
    world.Step(4);
    EXPECT_FALSE(pawn->IsTryingToGrind());
}

TEST_F(SnowboardControllerTest, ANewGrindRequestForgetsOnlyTheLatestPendingEnd)
{
    pawn->pawnMode = pawn->pendingPawnMode = eSnowboardPawnMode::InAir;
    controller->TriggerPawnStartTryGrind();
    world.Step();
    controller->TriggerPawnEndTryGrind();
    world.Step(5);
    // Two ends are now pending, one 0.1 s old and one new. The start that follows withdraws the
    // new one and leaves the older one running.
    controller->TriggerPawnEndTryGrind();
    controller->TriggerPawnStartTryGrind();
    // The first end is now 0.58 s old and has taken effect. The second would have been due at 0.6
    // s, so it cannot be what stopped the try.
    world.Step(24);
    EXPECT_FALSE(pawn->IsTryingToGrind());
}

TEST_F(SnowboardControllerTest, DoubleTapOfTheTrickStickSwitchesStance)
{
    struct TapCase
    {
        const char* name;
        std::vector<float> frames;
        std::vector<eReorientDirection> switches;
    };
    // Twelve centred frames between the taps put the second press 13 frames, or 0.26 s, after the
    // first, which is too late for a double tap.
    std::vector<float> slow = {-1.0f};
    slow.insert(slow.end(), 12, 0.0f);
    slow.push_back(-1.0f);
    // Pressing and releasing have separate thresholds: 0.65 is not yet a press, 0.4 already counts
    // as released and 0.6 does not. A tap to the other side breaks the pair, so left, right, left
    // gives no switch.
    const TapCase cases[] = {
        {"left", {-1.0f, 0.0f, -1.0f}, {eReorientDirection::Left}},
        {"right", {1.0f, 0.0f, 1.0f}, {eReorientDirection::Right}},
        {"released inside the release threshold", {-1.0f, -0.4f, -1.0f}, {eReorientDirection::Left}},
        {"never released", {-1.0f, -0.6f, -1.0f}, {}},
        {"never past the press threshold", {-0.65f, 0.0f, -0.65f}, {}},
        {"second tap too late", slow, {}},
        {"a tap to the other side in between", {-1.0f, 0.0f, 1.0f, 0.0f, -1.0f}, {}},
    };
    for (const TapCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case needs a new rider and controller, because a switch locks the next one and the
        // probe keeps what it has recorded.
        MakeRider(eSnowboardPawnMode::OnGround);
        for (float x : c.frames)
        {
            TrickFrame(x);
        }
        EXPECT_EQ(probe->switches, c.switches);
    }
}

TEST_F(SnowboardControllerTest, StanceSwitchIsLockedForASecond)
{
    // The third frame completes the double tap and switches. The fifth and seventh are further
    // taps to the same side, made 0.04 s and 0.08 s later, and must be ignored.
    for (float x : {-1.0f, 0.0f, -1.0f, 0.0f, -1.0f, 0.0f, -1.0f})
    {
        TrickFrame(x);
    }
    EXPECT_EQ(probe->switches.size(), 1u);
    EXPECT_FALSE(controller->canSwitchStance);

    // With the four frames already run since the switch, 50 more make 1.08 s, so the lock of a
    // second is over.
    world.Step(50);
    ASSERT_TRUE(controller->canSwitchStance);
    // Tapping to the other side keeps the left taps made during the lock from counting towards
    // this pair.
    for (float x : {1.0f, 0.0f, 1.0f})
    {
        TrickFrame(x);
    }
    EXPECT_EQ(probe->switches, (std::vector{eReorientDirection::Left, eReorientDirection::Right}));
}

TEST_F(SnowboardControllerTest, LockedInputBrakesFullyAndDropsHeldActions)
{
    // Give the lock something to drop: a jump in preparation and a held grab. Otherwise the checks
    // after it would pass on a rider that was idle anyway.
    pawn->preparingToJump = true;
    controller->TriggerPawnFrontGrab(eGrabDirection::Up);
    ASSERT_TRUE(controller->frontGrabActive);

    controller->LockInput();
    EXPECT_TRUE(pawn->JumpDisabled);
    EXPECT_FALSE(pawn->preparingToJump);
    EXPECT_FALSE(controller->frontGrabActive);

    // Offers made while locked must not reach the rider; the update passes on a full brake and
    // zeros instead.
    controller->SetPawnSteeringInput(0.8f);
    controller->SetPawnSpeedInput(1.0f);
    controller->SetPawnSpinFlipInput({1.0f, 0.0f});
    controller->LateUpdate();
    EXPECT_FLOAT_EQ(pawn->brakeInput, 1.0f);
    EXPECT_FLOAT_EQ(pawn->steeringInput, 0.0f);
    EXPECT_FLOAT_EQ(pawn->speedInput, 0.0f);
    EXPECT_FLOAT_EQ(pawn->spinFlipInput.Magnitude(), 0.0f);
}

TEST_F(SnowboardControllerTest, FinishingTheRunLocksTheInput)
{
    // The controller notices the finish by itself in its next update, and that same update already
    // applies the full brake, with no call to LockInput from the test.
    playerState->SetPlayerFinishState(TqPlayerState::eFinishState::TIME_OUT);
    controller->LateUpdate();
    EXPECT_TRUE(controller->IsInputLocked());
    EXPECT_FLOAT_EQ(pawn->brakeInput, 1.0f);
}

TEST_F(SnowboardControllerTest, UnlockingHopsTheRiderOffOutsideTheTutorial)
{
    struct UnlockCase
    {
        bool hasGame;
        eSnowboardGameMode mode;
        bool hops;
    };
    // The row without a game has to come first: nothing in the loop clears the active game, so it
    // would still be set for any later row.
    const UnlockCase cases[] = {{false, eSnowboardGameMode::None, true},
                                {true, eSnowboardGameMode::Boardercross, true},
                                {true, eSnowboardGameMode::Tutorial, false}};
    for (const UnlockCase& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        MakeRider(eSnowboardPawnMode::OnGround);
        if (c.hasGame)
        {
            SetActiveGameMode(c.mode);
        }
        // Switched on before unlocking, so a missing hop in the tutorial row comes from the game
        // mode and not from a rider with hopping turned off.
        pawn->hopEnabled = true;
        controller->LockInput();
        controller->UnlockInput();
        EXPECT_FALSE(controller->IsInputLocked());
        EXPECT_FALSE(pawn->JumpDisabled);
        EXPECT_EQ(pawn->InAirFromHopForward(), c.hops);
    }
}

TEST_F(SnowboardControllerTest, TiltRangesDependOnTheGround)
{
    struct TiltCase
    {
        bool grounded;
        engine::Vector2 tilt;
        engine::Vector2 expected;
    };
    // On the ground the vertical ranges differ by direction: 0.15 already gives 0.5, while -0.3
    // still gives 0. In the air, 0.55 and -0.55 give half input, 0.4 gives none and -0.7 gives the
    // full -1.
    const TiltCase cases[] = {
        {true, {0.5f, 0.0f}, {0.5f, 0.0f}},      {true, {-0.5f, 0.15f}, {-0.5f, 0.5f}},
        {true, {0.2f, -0.625f}, {0.0f, -0.5f}},  {true, {0.9f, -0.3f}, {1.0f, 0.0f}},
        {false, {0.55f, -0.55f}, {0.5f, -0.5f}}, {false, {-0.7f, 0.4f}, {-1.0f, 0.0f}},
    };
    for (const TiltCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.grounded << ": " << c.tilt.x << ", " << c.tilt.y);
        const engine::Vector2 input = controller->GetTiltInput(c.tilt, c.grounded);
        EXPECT_NEAR(input.x, c.expected.x, TOLERANCE);
        EXPECT_NEAR(input.y, c.expected.y, TOLERANCE);
    }
}

TEST_F(SnowboardControllerTest, TiltDeviceOnTheActiveSlotSteersThroughTheTiltRanges)
{
    TestDevice* device = AddDevice();
    device->usesTilt = true;
    device->x = 0.55f;
    // The device sits on slot 1 and the input system is switched to the same slot, so this is the
    // device the controller reads.
    device->SetJoystickSlot(1);
    TqInput_Old::Instance()->SetInputSlot(1);

    // A rider without a physics component counts as in the air.
    world.Step();
    // The raw 0.55 has become 0.5, as in the airborne row of the tilt table, which shows that the
    // value went through the tilt ranges.
    EXPECT_NEAR(pawn->steeringInput, 0.5f, TOLERANCE);
}

TEST_F(SnowboardControllerTest, StickSteeringFollowsAtTheRateOfTheSensitivity)
{
    struct SensitivityCase
    {
        SensitivityLevel level;
        float perSecond;
    };
    // Steering moves towards the stick at a fixed rate instead of jumping to 1. At 12 per second a
    // frame adds 0.24, so two frames give 0.48; at 3 per second they give 0.06 and then 0.12.
    const SensitivityCase cases[] = {{SensitivityLevel::MAX, 12.0f}, {SensitivityLevel::LOWEST, 3.0f}};
    for (const SensitivityCase& c : cases)
    {
        SCOPED_TRACE(c.perSecond);
        auto profile = std::make_unique<SnowboardPlayerProfile>();
        // The level is set while the test still holds the profile, which is moved into the player
        // info further down.
        profile->SetSensitivityLevel(c.level);
        TqWorldInfo* worldInfo = TqWorldInfo::Instance();
        for (const auto& player : worldInfo->GetPlayers())
        {
            worldInfo->RemovePlayer(player.get());
        }
        worldInfo->AddPlayer(std::make_shared<TqPlayerInfo>("Player", false, false, false, std::move(profile)));
        // A new rider starts with zero steering, so the second case does not build on the value
        // reached by the first.
        MakeRider(eSnowboardPawnMode::OnGround);
        TestDevice* device = AddDevice();
        device->x = 1.0f;

        world.Step();
        EXPECT_NEAR(pawn->steeringInput, c.perSecond * FRAME, TOLERANCE);
        world.Step();
        EXPECT_NEAR(pawn->steeringInput, 2.0f * c.perSecond * FRAME, TOLERANCE);
        // The device stays registered after its case, so its stick is centred to keep it from
        // steering in the next one.
        device->x = 0.0f;
    }
}

TEST_F(SnowboardControllerTest, SensitivityOutOfRangeKeepsTheSteeringValues)
{
    auto profile = std::make_unique<SnowboardPlayerProfile>();
    // MAX_LEVEL lies outside the usable levels, unlike MAX, which the test above uses as a real
    // setting.
    profile->SetSensitivityLevel(SensitivityLevel::MAX_LEVEL);
    TqWorldInfo::Instance()->AddPlayer(
        std::make_shared<TqPlayerInfo>("Player", false, false, false, std::move(profile)));
    world.Step();
    EXPECT_FLOAT_EQ(SnowboardConst::INTERP_VALUE, 1.0f);
    // The warning names the rejected level by its number, 5, and one step must log it exactly
    // once.
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "sensitivity level 5"), 1);
}

TEST(SnowboardControllers, AreRegisteredUnderTheGamesNames)
{
    const engine::ClassInfo* network = engine::ClassRegistry::Find("Tq_SnowboardGame.SnowboardNetworkController");
    const engine::ClassInfo* ai = engine::ClassRegistry::Find("Tq_SnowboardGame.SnowboardAIController");
    // Find gives null for an unknown name, so these assertions stop the test before either pointer
    // is used.
    ASSERT_NE(network, nullptr);
    ASSERT_NE(ai, nullptr);
    // The network controller must derive from SnowboardController, while the AI controller is held
    // to the more general TqController alone.
    EXPECT_TRUE(network->IsA(SnowboardController::StaticClass()));
    EXPECT_TRUE(ai->IsA(Tq_GameplayFramework::TqController::StaticClass()));
    EXPECT_NE(engine::ClassRegistry::Find("Tq_SnowboardGame.SnowboardPlayerController"), nullptr);
}
