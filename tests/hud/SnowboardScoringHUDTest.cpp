/*
 * Raises the events a rider, a snowflake or a loop would raise and reads back what the scoring
 * display shows and what it adds to the player's score. The fixture wires a game, a controller
 * with its player state, a pawn with the scoring component and the display into one test world.
 * Events act at once, while delays and labels that follow a multiplier need world frames to pass.
 * Most checks therefore come in pairs, one shortly before a delay ends and one shortly after.
 */
#include "hud/SnowboardScoringHUD.h"

#include "engine/scene/SceneObject.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardScoringDefinition.h"
#include "framework/TqController.h"
#include "framework/TqPawn.h"
#include "framework/TqWorldInfo.h"
#include "hud/SnowboardScoringMessageManager.h"
#include "rules/SnowboardGame.h"
#include "rules/SnowboardLoopTheLoopController.h"
#include "rules/SnowboardPickup.h"
#include "rules/SnowboardPlayerState.h"
#include "rules/SnowboardScoringComponent.h"
#include "rules/SnowboardScoringMultiplier.h"
#include "rules/SnowboardSpeedBoostMultiplier.h"
#include "support/TestWorld.h"
#include "ui/PointsRoller.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

// The scoring display driven by a rider's scoring events: the two trick lines and their
// delays, the pickup points it alone adds to the score, the multiplier labels and, in
// boardercross, the boost stage.
namespace
{

using Trick = SnowboardScoringTrick;
using Lines = std::pair<std::string, std::string>;

class ScoringDisplay : public ::testing::Test
{
protected:
    void SetUp() override { Make(eSnowboardGameMode::Freestyle); }

    // Builds a whole set of objects for one game mode and points the fixture's members at it.
    // SetUp has already made a Freestyle set, so a test that calls this again works on the second
    // set from then on.
    void Make(eSnowboardGameMode aMode)
    {
        engine::SceneObject* rules = engine::SceneObject::Create("Rules");
        rules->SetActive(false);
        auto* game = rules->AddComponent<SnowboardGame>();
        // The mode is set and the game made active before the display exists, because the display
        // differs by mode: in boardercross it has no points roller.
        game->gameMode = aMode;
        Tq_GameplayFramework::TqWorldInfo::Instance()->setActiveGame(game);
        controller = engine::SceneObject::Create("Controller")->AddComponent<Tq_GameplayFramework::TqController>();
        state = engine::SceneObject::Create("State")->AddComponent<SnowboardPlayerState>();
        controller->SetPlayerState(state);
        engine::SceneObject* rider = engine::SceneObject::Create("Rider");
        auto* pawn = rider->AddComponent<Tq_GameplayFramework::TqPawn>();
        scoring = rider->AddComponent<SnowboardScoringComponent>();
        engine::SceneObject* hud = engine::SceneObject::Create("HUD");
        display = hud->AddComponent<SnowboardScoringHUD>();
        display->m_messageManager = hud->AddComponent<SnowboardScoringMessageManager>();
        display->Create();
        // The display gets its controller before the controller takes the pawn, and the pawn's
        // object already carries the scoring component by then. The frame stepped at the end lets
        // the new components start before a test raises its first event.
        display->SetController(controller);
        controller->Posess(pawn);
        world.Step();
    }

    static SnowboardScoringTrickRef NewTrick()
    {
        return std::make_shared<Trick>(eScoringTrickStartType::jump, false, eJumpSide::None);
    }
    // Flips are counted in full turns and spins in half turns, as the trick names are: (1, 0)
    // passes 2 pi on the first axis, and (0, 2) passes 2 x pi on the second. Calls add up on the
    // same trick, which is how a test lays a flip over an earlier spin.
    static void Rotate(Trick& aTrick, float aFlips, float aHalfSpins)
    {
        aTrick.UpdateTrick({aFlips * 2.0f * std::numbers::pi_v<float>, aHalfSpins * std::numbers::pi_v<float>, 0.0f},
                           {}, engine::Vector3::Up(), 0.0f, eJumpSide::None);
    }

    Lines Shown() const { return {display->CurrentTrickLine(), display->PreviousTrickLine()}; }
    // Adding 0.5 before the cast rounds to the nearest frame, so a quotient slightly below a whole
    // number loses no frame: 0.5 s is 25 frames and 0.3 s is 15.
    void Seconds(float aSeconds) { world.Step(static_cast<int>(aSeconds / 0.02f + 0.5f)); }

    // Joins each shown message's first line and its points, giving for example "Snowflake! 0", so
    // that one comparison covers the text, the points and the order.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const SnowboardScoringMessage& message : display->ShownMessages())
        {
            texts.push_back(message.Messages().front() + " " + std::to_string(message.Points()));
        }
        return texts;
    }

    test::TestWorld world;
    Tq_GameplayFramework::TqController* controller = nullptr;
    SnowboardPlayerState* state = nullptr;
    SnowboardScoringComponent* scoring = nullptr;
    SnowboardScoringHUD* display = nullptr;
};

TEST_F(ScoringDisplay, AFlipOverASpinHasItsMomentThenBothLinesMoveOn)
{
    SnowboardScoringTrickRef trick = NewTrick();
    Rotate(*trick, 0.0f, 2.0f);
    scoring->OnTrickChanged().Raise(trick);
    const std::string spin = trick->GetGrabName(true);
    ASSERT_FALSE(spin.empty());
    EXPECT_EQ(Shown(), Lines(spin, ""));

    // The clock for the checks below starts here. At 0.5 s the flip is still alone, at 0.8 s the
    // swap of 0.66 s has happened, at 3.6 s both lines still stand, at 4.0 s they have moved on
    // (0.66 + 3 = 3.66), and at 7.2 s the lower line has gone too (6.66).
    Rotate(*trick, 1.0f, 0.0f);
    scoring->OnTrickChanged().Raise(trick);
    const std::string flip = trick->GetFlipName();
    EXPECT_EQ(Shown(), Lines(flip, "")) << "the flip takes the line at once";
    Seconds(0.5f);
    EXPECT_EQ(Shown(), Lines(flip, ""));
    Seconds(0.3f);
    EXPECT_EQ(Shown(), Lines(spin, flip)) << "after 0.66 s the spin comes back and the flip moves down";
    Seconds(2.8f);
    EXPECT_EQ(Shown(), Lines(spin, flip));
    Seconds(0.4f);
    EXPECT_EQ(Shown(), Lines("", spin)) << "3 s on the line, then 3 s below";
    Seconds(3.2f);
    EXPECT_EQ(Shown(), Lines("", ""));
}

TEST_F(ScoringDisplay, APlainFlipStaysAloneAndANewTrickIsNamedAfresh)
{
    SnowboardScoringTrickRef first = NewTrick();
    Rotate(*first, 1.0f, 0.0f);
    scoring->OnTrickChanged().Raise(first);
    const std::string flip = first->GetFlipName();
    Seconds(1.0f);
    EXPECT_EQ(Shown(), Lines(flip, "")) << "nothing waits behind a flip without spin or grab";

    // The second trick's first flip counts as a change although the count is the same.
    SnowboardScoringTrickRef second = NewTrick();
    Rotate(*second, 1.0f, 0.0f);
    // The grab gives this trick a second name to wait behind the flip, which the first trick did
    // not have. The flip shows first and the grab follows after 0.66 s.
    second->StartGrab(SnowboardGrabTrick(SnowboardGrabTrick::eGrabType::Indy), 0.0f);
    scoring->OnTrickChanged().Raise(second);
    EXPECT_EQ(Shown(), Lines(flip, ""));
    Seconds(0.7f);
    EXPECT_EQ(Shown(), Lines(second->GetGrabName(true), flip));

    scoring->OnPointsLost().Raise(400);
    EXPECT_EQ(Shown(), Lines("", "")) << "a bail clears both lines";
    // Long enough to outlast both the 0.66 s swap and the 3 s stay, so a call left over from
    // before the bail would show up here.
    Seconds(3.5f);
    EXPECT_EQ(Shown(), Lines("", "")) << "and no pending call brings a name back";
}

TEST_F(ScoringDisplay, SnowflakesAndLoopsAddTheirPointsToTheScoreAndTheRoller)
{
    const std::vector<int>& table = Trick::ScoringDefinition().SnowflakePoints;
    ASSERT_GE(table.size(), 2u);
    // A starting score other than 0 keeps the two roller values apart: the new points appear as
    // current while the total stays at 1000 until the roll has run.
    state->Score = 1000;
    SnowboardPickupSnowflake::OnSnowflakePickedUp.Raise();
    EXPECT_EQ(state->Score, 1000 + table[0]);
    EXPECT_EQ(state->NbSnowflakePickups(), 1);
    ASSERT_NE(display->Roller(), nullptr);
    EXPECT_EQ(display->Roller()->Current(), table[0]);
    EXPECT_EQ(display->Roller()->Total(), 1000);
    EXPECT_TRUE(display->Roller()->IsRolling());
    Seconds(1.5f);
    EXPECT_EQ(display->Roller()->Total(), 1000 + table[0]) << "the roll ends on the score";

    SnowboardLoopTheLoopController::OnLoopTheLoop.Raise();
    EXPECT_EQ(state->Score, 1000 + table[0] + SnowboardConst::LOOP_THE_LOOP_POINTS);

    // Past the end of the table a snowflake still counts and shows, for nothing.
    for (std::size_t taken = 1; taken < table.size() + 2; ++taken)
    {
        SnowboardPickupSnowflake::OnSnowflakePickedUp.Raise();
    }
    std::int64_t sum = 0;
    for (const int points : table)
    {
        sum += points;
    }
    EXPECT_EQ(state->Score, 1000 + sum + SnowboardConst::LOOP_THE_LOOP_POINTS);
    EXPECT_EQ(state->NbSnowflakePickups(), static_cast<int>(table.size()));
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), table.size() + 3);
    EXPECT_EQ(messages[1], "Loop-the-Loop " + std::to_string(SnowboardConst::LOOP_THE_LOOP_POINTS));
    EXPECT_EQ(messages.back(), "Snowflake! 0");
}

TEST_F(ScoringDisplay, TheMultiplierShowsScaledPointsAndLeavesOneSecondAfterTheBonus)
{
    SnowboardScoringMultiplier& multiplier = scoring->ScoringMultiplier();
    // The multiplier is set through its points sum, so the conversion helper supplies the sum that
    // stands for a factor of 2. The display picks the change up in the next frame, hence the step
    // before each label check.
    multiplier.SetPointsSum(SnowboardScoringMultiplier::GetPointsMultiplierToPoints(2.0f));
    ASSERT_EQ(multiplier.UIMultiplier(), 2);
    world.Step();
    EXPECT_EQ(display->MultiplierLine(), "2X");

    state->Score = 0;
    SnowboardPickupSnowflake::OnSnowflakePickedUp.Raise();
    EXPECT_EQ(state->Score, Trick::ScoringDefinition().SnowflakePoints[0] * 2) << "pickups take the multiplier";

    multiplier.SetPointsSum(SnowboardScoringMultiplier::GetPointsMultiplierToPoints(3.0f));
    world.Step();
    EXPECT_EQ(display->MultiplierLine(), "3X");

    // Back to 1 and up again within the second: the labels never leave.
    multiplier.SetPointsSum(0);
    Seconds(0.6f);
    EXPECT_EQ(display->MultiplierLine(), "3X");
    // Rising again must cancel the pending removal. The first drop is 0.6 + 0.02 + 0.9 = 1.52 s
    // old when the label is checked at 0.9 s after the second drop, and it still stands, so the
    // second drop starts a fresh second.
    multiplier.SetPointsSum(SnowboardScoringMultiplier::GetPointsMultiplierToPoints(2.0f));
    world.Step();
    EXPECT_EQ(display->MultiplierLine(), "2X");

    multiplier.SetPointsSum(0);
    Seconds(0.9f);
    EXPECT_EQ(display->MultiplierLine(), "2X");
    Seconds(0.3f);
    EXPECT_EQ(display->MultiplierLine(), "") << "1 s after the bonus ended the labels fade";
}

TEST_F(ScoringDisplay, BoardercrossShowsTheBoostStageAndScoresNoPickups)
{
    // Replaces the Freestyle objects of SetUp; display, scoring and state below belong to the
    // boardercross set.
    Make(eSnowboardGameMode::Boardercross);
    EXPECT_EQ(display->Roller(), nullptr);
    // Compares addresses: the display reads the rider's own boost multiplier, so the AddTime and
    // ResetTimer calls below reach it without an event.
    EXPECT_EQ(display->SpeedBoostMultiplier(), &scoring->SpeedBoostMultiplier());
    SnowboardPickupSnowflake::OnSnowflakePickedUp.Raise();
    SnowboardLoopTheLoopController::OnLoopTheLoop.Raise();
    EXPECT_EQ(state->Score, 0) << "boardercross scores by time";
    // A pickup worth nothing still gets its message, with 0 points.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Snowflake! 0", "Loop-the-Loop 0"}));

    // Each smallest boost adds its 2 s: the stage rises with the time left.
    SnowboardSpeedBoostMultiplier& boost = scoring->SpeedBoostMultiplier();
    for (const int stage : {1, 2, 3})
    {
        boost.AddTime(SnowboardConst::BOARDERCROSS_BOOST_1_MIN_SCORE);
        world.Step();
        EXPECT_EQ(display->BoostStage(), stage) << boost.SpeedPointTimer() << " s of boost";
    }
    boost.ResetTimer();
    world.Step();
    EXPECT_EQ(display->BoostStage(), 0);
}

TEST_F(ScoringDisplay, TutorialProgressReadsAsAPercentForSpeedAndSlidesAndAsACountOtherwise)
{
    struct Case
    {
        int task;
        int value;
        int maximum;
        const char* line;
    };
    // Tasks 1 and 6 read as a percentage, capped at the maximum: 40 of 100 gives 40%, while 130
    // and 250 of 100 both give 100%. Tasks 2, 4 and 7 show value and maximum as they are,
    // including a value of 0.
    for (const Case& test :
         {Case{1, 40, 100, "Progress: 40%"}, Case{1, 130, 100, "Progress: 100%"}, Case{6, 250, 100, "Progress: 100%"},
          Case{2, 1, 2, "Progress: 1/2"}, Case{4, 0, 2, "Progress: 0/2"}, Case{7, 1, 1, "Progress: 1/1"}})
    {
        display->TutorialUpdateTask(test.task, test.value, test.maximum);
        EXPECT_EQ(display->TutorialTaskLine(), test.line) << "task " << test.task;
    }
    display->HideTutorialTask();
    EXPECT_EQ(display->TutorialTaskLine(), "");
}

} // namespace
