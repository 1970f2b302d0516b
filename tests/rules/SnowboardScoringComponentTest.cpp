/*
 * Checks how a trick travels from take-off to score, and what a bail, a respawn or a grind does to
 * it on the way. Mode changes open and close tricks, a landed trick waits a tenth of a second, and
 * banking it then raises the combo sum. A second fixture hands finished tricks straight to the
 * player state, and a last test covers experience rewards. The scoring definition sits in a shared
 * database object, so tests that change it put it back before they end.
 */
#include "rules/SnowboardScoringComponent.h"

#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include "content/SnowboardEXPGenerator.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardPlayerProfile.h"
#include "rules/SnowboardGame.h"
#include "rules/SnowboardPlayerResults.h"
#include "rules/SnowboardPlayerState.h"
#include "support/TestWorld.h"
#include "tests/rider/ModeTestRider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

// The scoring component driven through the rider's hooks, with the rider's rotation fed
// into the current trick directly; its events are logged in the order they come.
namespace
{

using Mode = eSnowboardPawnMode;
using Grab = SnowboardGrabTrick::eGrabType;
constexpr float PI = std::numbers::pi_v<float>;
constexpr float FRAME = 0.02f;

// The rules' worked grind numbers use the slide points' construction defaults, not the
// shipped tuning: held for one test, then put back.
class DefaultSlidePoints
{
public:
    // m_saved is filled in the initialiser list, before the body overwrites the shared definition;
    // a later copy would save the defaults instead.
    DefaultSlidePoints()
        : m_saved(Definition())
    {
        const SnowboardScoringDefinition defaults;
        SnowboardScoringDefinition& definition = Definition();
        definition.SlidePoints = defaults.SlidePoints;
        definition.SlidePointsPerMeter = defaults.SlidePointsPerMeter;
        definition.SlidePointsOmegaMeters = defaults.SlidePointsOmegaMeters;
        definition.SlidePointsPerMeterAfterOmegaMeters = defaults.SlidePointsPerMeterAfterOmegaMeters;
        definition.SlidePointsMultiplierAtZeroBalance = defaults.SlidePointsMultiplierAtZeroBalance;
        definition.SlidePointsMultiplierAtOneHundredBalance = defaults.SlidePointsMultiplierAtOneHundredBalance;
    }
    // Puts back the whole definition, not just the slide fields. As a destructor it also runs when
    // a fatal assertion leaves the test early.
    ~DefaultSlidePoints() { Definition() = m_saved; }
    DefaultSlidePoints(const DefaultSlidePoints&) = delete;
    DefaultSlidePoints& operator=(const DefaultSlidePoints&) = delete;

private:
    static SnowboardScoringDefinition& Definition() { return SnowboardGameDatabase::Instance()->ScoringDefinition; }

    const SnowboardScoringDefinition m_saved;
};

class SnowboardScoringComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
        scoring = engine::SceneObject::Create("Rider")->AddComponent<SnowboardScoringComponent>();
        Log(scoring->OnTrickStart(), "start");
        Log(scoring->OnTrickChanged(), "changed");
        Log(scoring->OnTrickLanded(), "landed");
        Log(scoring->OnTrickPreConsumed(), "preconsumed");
        Log(scoring->OnTrickConsumed(), "consumed");
        Log(scoring->OnTrickBailed(), "bailed");
        Log(scoring->OnTrickReset(), "reset");
        scoring->OnPointsLost().Add(
            [this](std::int64_t aPoints) { events.push_back("lost " + std::to_string(aPoints)); });
        scoring->OnLanded().Add([this] { events.push_back("onlanded"); });
        scoring->OnSpecialTrick().Add([this](SnowboardScoringTrickRef, SnowboardScoringActiveSpecialTrick aSpecial) {
            events.push_back("special " + std::to_string(static_cast<int>(aSpecial.Type)));
        });
    }

    // Turns an event into text such as "landed 144". The points are read when the event fires, so
    // one trick can show 0 at its start and 144 on landing.
    void Log(SnowboardScoringComponent::TrickDelegate& aEvent, std::string aName)
    {
        aEvent.Add([this, aName](SnowboardScoringTrickRef aTrick) {
            events.push_back(aName + (aTrick ? " " + std::to_string(aTrick->GetPoints()) : std::string(" none")));
        });
    }

    // Take-off, then the given half spins in one frame.
    void Air(float aHalfSpins)
    {
        // The mode change comes first so that the rotation goes to the trick this take-off opens;
        // its start event therefore shows 0 points.
        scoring->OnPawnModeChanged(Mode::OnGround, Mode::InAir);
        scoring->CurrentTrick()->UpdateTrick({0.0f, aHalfSpins * PI, 0.0f}, {}, engine::Vector3::Up(), FRAME,
                                             eJumpSide::None);
    }
    void Land() { scoring->OnPawnModeChanged(Mode::InAir, Mode::OnGround); }
    void Wait(float aSeconds)
    {
        const float until = engine::Time::GameTime() + aSeconds;
        // Game time is a float sum of steps and may end a hair short of the target; without the
        // margin that would cost one step more. Wait(0.06f) takes three steps.
        while (engine::Time::GameTime() < until - 1e-4f)
        {
            world.Step();
        }
    }

    test::TestWorld world{FRAME};
    SnowboardScoringComponent* scoring = nullptr;
    std::vector<std::string> events;
};

TEST_F(SnowboardScoringComponentTest, AStraightAirScoresNothingAndIsNeverBanked)
{
    // With no rotation and no grab the trick is worth 0, so landing reports onlanded but no landed
    // event.
    Air(0.0f);
    Land();
    Wait(0.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"changed 0", "start 0", "onlanded"}));
    EXPECT_FALSE(scoring->IsInvoking("CheckTrickBank"));
}

TEST_F(SnowboardScoringComponentTest, ALandedSpinIsBankedATenthOfASecondLater)
{
    Air(3.0f); // 540: 180 x 0.8
    Land();
    EXPECT_EQ(events.back(), "landed 144");
    // 0.06 s is short of the bank delay; the next 0.1 s brings the total to 0.16 s.
    Wait(0.06f);
    EXPECT_EQ(events.back(), "landed 144");
    Wait(0.1f);
    const std::vector<std::string> tail(events.end() - 2, events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"preconsumed 144", "consumed 144"}));
    EXPECT_TRUE(scoring->LandedTricks().empty());
    EXPECT_EQ(scoring->ScoringMultiplier().PointsSum(), 144);
}

TEST_F(SnowboardScoringComponentTest, ABailBeforeTheBankLosesTheLandedAndTheCurrentTrick)
{
    Air(3.0f);
    Land();
    Air(1.0f); // 180: 30 x 0.8
    Wait(0.04f);
    events.clear();
    scoring->OnPawnModeChanged(Mode::InAir, Mode::Bailed);
    // The open trick is reported first, then the landed one, then one loss for both: 24 + 144 =
    // 168.
    EXPECT_EQ(events, (std::vector<std::string>{"bailed 24", "bailed 144", "lost 168"}));
    Wait(0.2f);
    EXPECT_EQ(events.size(), 3u) << "the bank call was cancelled";
    EXPECT_EQ(scoring->ScoringMultiplier().PointsSum(), 0);
}

TEST_F(SnowboardScoringComponentTest, TwoLandingsWithinTheBankTimeAreBankedTogetherInOrder)
{
    Air(3.0f);
    Land();
    Air(1.0f);
    Land();
    events.clear();
    Wait(0.16f);
    EXPECT_EQ(events, (std::vector<std::string>{"preconsumed 144", "consumed 144", "preconsumed 24", "consumed 24"}));
}

TEST_F(SnowboardScoringComponentTest, ARespawnDropsEverythingWithOnlyAReset)
{
    Air(3.0f);
    Land();
    Air(1.0f);
    events.clear();
    // The landed 144 vanishes without an event and its pending bank does not fire; just the open
    // trick reports a reset.
    scoring->OnPawnRespawn();
    Wait(0.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"reset 24"}));
}

TEST_F(SnowboardScoringComponentTest, RepeatedGrabsOfOneTypeLoseAQuarterThenHalf)
{
    // Entry i is the penalty read before grab i is made: none for the first Melon, a quarter after
    // one, half after two and still half after three. Indy is counted separately.
    const std::vector<float> expected{0.0f, 0.25f, 0.5f, 0.5f, 0.0f};
    const std::vector<Grab> grabs{Grab::Melon, Grab::Melon, Grab::Melon, Grab::Melon, Grab::Indy};
    for (std::size_t i = 0; i < grabs.size(); ++i)
    {
        EXPECT_FLOAT_EQ(scoring->GetGrabPenalty(grabs[i]), expected[i]) << i;
        Air(0.0f);
        scoring->OnPawnDoGrabTrick(SnowboardGrabTrick(grabs[i]));
        scoring->OnPawnGrabTrickReleased(SnowboardGrabTrick(grabs[i]));
        Land();
    }
    // Indy has been used once by now, so without the clearing its penalty would be 0.25.
    scoring->OnPawnModeChanged(Mode::OnGround, Mode::Bailed);
    EXPECT_FLOAT_EQ(scoring->GetGrabPenalty(Grab::Indy), 0.0f) << "a bail clears the history";
}

TEST_F(SnowboardScoringComponentTest, AnAirIntoAGrindClosesTheAirAndTheGrindEndsOnTheGround)
{
    const DefaultSlidePoints slidePoints;
    using Grind = SnowboardGrindTrick;
    const Grind slide(Grind::eGrindType::BoardSlide, Grind::eGrindSide::Frontside);
    Air(3.0f);
    scoring->OnPawnModeChanged(Mode::InAir, Mode::Grinding);
    scoring->OnStartGrind(slide);
    // One metre along the rail. The grind opens at 250 x 0.8 = 200 and this metre adds 400 x 0.8 =
    // 320, which gives 520.
    scoring->CurrentTrick()->UpdateTrick({}, {1.0f, 0.0f, 0.0f}, engine::Vector3::Up(), FRAME, eJumpSide::None);
    scoring->OnPawnModeChanged(Mode::Grinding, Mode::OnGround);
    // The rider touches the ground before the grind is ended, so the log has onlanded ahead of the
    // final changed and landed events.
    scoring->OnEndGrind(slide);
    // Grind: (250 + 400 x 1) x 1 (balance 0) x 0.8.
    const std::vector<std::string> expected{"changed 0",   "start 0",  "landed 144",  "changed 0",
                                            "changed 200", "onlanded", "changed 520", "landed 520"};
    EXPECT_EQ(events, expected);
    EXPECT_FLOAT_EQ(scoring->GetGrindPenalty(Grind::eGrindType::BoardSlide), 0.25f);
}

TEST_F(SnowboardScoringComponentTest, ASpecialTrickIsAnnouncedOnceWhenFound)
{
    scoring->OnPawnModeChanged(Mode::OnGround, Mode::InAir);
    scoring->OnPawnDoGrabTrick(SnowboardGrabTrick(Grab::Mute));
    scoring->CurrentTrick()->UpdateTrick({-2.0f * PI, 0.0f, 0.0f}, {}, engine::Vector3::Up(), 0.5f, eJumpSide::None);
    scoring->OnPawnGrabTrickReleased(SnowboardGrabTrick(Grab::Mute));
    // A second release meets the same finished special trick, and the count of 1 shows that it is
    // not announced again.
    scoring->OnPawnGrabTrickReleased(SnowboardGrabTrick(Grab::Mute));
    EXPECT_EQ(std::count(events.begin(), events.end(), "special 1"), 1) << "wild cat";
    EXPECT_EQ(scoring->CurrentTrick()->OnlySpecialTrick(), eSpecialTrick::wild_cat);
}

TEST_F(SnowboardScoringComponentTest, TheComboRisesWithBankedPointsAndDecaysEveryFiveSeconds)
{
    SnowboardScoringMultiplier& combo = scoring->ScoringMultiplier();
    const std::pair<int, float> levels[] = {{0, 1}, {499, 1}, {500, 2}, {1500, 3}, {2500, 4}, {4999, 4}, {6000, 5}};
    for (const auto& [points, level] : levels)
    {
        EXPECT_EQ(SnowboardScoringMultiplier::GetPointsToPointsMultiplier(points), level) << points;
    }
    // 3000 points are level 4. Each full reduce time drops the sum to the floor of the level
    // below: 1500 for level 3, 500 for level 2, then 0, where it stays.
    combo.SetPointsSum(3000);
    const std::int64_t chain[] = {1500, 500, 0, 0};
    for (const std::int64_t sum : chain)
    {
        combo.Update(nullptr, SnowboardScoringMultiplier::MULTIPLIER_REDUCE_TIME);
        EXPECT_EQ(combo.PointsSum(), sum);
    }
    // 60 km/h at speed stat 0.5: 1 + 0.5 x (350 + 200) / 100.
    combo.SetCombinedSpeedStat(0.5f);
    // The updates above had no rider, so no speed was recorded and the factor stays 1 despite the
    // stat.
    EXPECT_FLOAT_EQ(combo.SpeedBonusMultiplier(), 1.0f);
}

// The factor is 1 up to 20 km/h and rises linearly to 3 + 7 x stat at 100 km/h; the speed
// is taken on the ground only, kept in the air and dropped by a bail.
TEST_F(SnowboardScoringComponentTest, TheSpeedFactorRisesFromTwentyToOneHundredKmhOnTheGround)
{
    SnowboardScoringMultiplier& combo = scoring->ScoringMultiplier();
    ModeTestRider rider(Mode::OnGround, ModeTestRider::Shape::Trigger);
    struct Case
    {
        float stat;
        float kmh;
        float factor;
    };
    // For stat 0.5 the top is 3 + 7 x 0.5 = 6.5. 60 km/h is halfway from 20 to 100, so the factor
    // is 1 + 5.5 x 0.5 = 3.75; at 150 km/h it stays at 6.5.
    const Case cases[] = {
        {0.5f, 60.0f, 3.75f}, {0.5f, 20.0f, 1.0f}, {0.5f, 100.0f, 6.5f},
        {0.5f, 150.0f, 6.5f}, {0.0f, 60.0f, 2.0f}, {1.0f, 80.0f, 7.75f},
    };
    for (const Case& c : cases)
    {
        combo.SetCombinedSpeedStat(c.stat);
        rider.body->SetVelocity({0.0f, 0.0f, c.kmh / 3.6f});
        combo.Update(rider.pawn, FRAME);
        EXPECT_NEAR(combo.LastSpeed(), c.kmh, 1e-3f);
        EXPECT_NEAR(combo.SpeedBonusMultiplier(), c.factor, 1e-4f) << c.stat << " at " << c.kmh << " km/h";
    }
    // The last case left stat 1 and 80 km/h in place, so the factor is still 7.75; 500 points are
    // level 2.
    combo.SetPointsSum(500);
    EXPECT_NEAR(combo.PointsMultiplier(), 2.0f * 7.75f, 1e-4f) << "level 2 times the factor";

    rider.pawn->pawnMode = Mode::InAir;
    // 1 m/s is 3.6 km/h and would pull the factor down to 1 if it were read in the air.
    rider.body->SetVelocity({0.0f, 0.0f, 1.0f});
    combo.Update(rider.pawn, FRAME);
    EXPECT_NEAR(combo.LastSpeed(), 80.0f, 1e-3f) << "the last grounded speed";
    rider.pawn->pawnMode = Mode::Bailed;
    combo.Update(rider.pawn, FRAME);
    EXPECT_FLOAT_EQ(combo.SpeedBonusMultiplier(), 1.0f);

    rider.pawn->pawnMode = Mode::OnGround;
    rider.body->SetVelocity({0.0f, 0.0f, 60.0f / 3.6f});
    combo.Update(rider.pawn, FRAME);
    combo.OnTrickBailed(nullptr);
    EXPECT_FLOAT_EQ(combo.LastSpeed(), 0.0f) << "a bail event drops it too";
}

TEST_F(SnowboardScoringComponentTest, BoostTiersAddUpToSixSecondsAndABailEndsNothingOutsideBoardercross)
{
    SnowboardSpeedBoostMultiplier& boost = scoring->SpeedBoostMultiplier();
    boost.AddSpeedBoost(124);
    EXPECT_FALSE(boost.IsBoosting());
    boost.AddSpeedBoost(125);
    EXPECT_FLOAT_EQ(boost.SpeedPointTimer(), 2.0f);
    boost.ResetTimer();
    boost.AddSpeedBoost(1000);
    EXPECT_FLOAT_EQ(boost.SpeedPointTimer(), 4.0f);
    // 3 s left plus 4 s for 1000 points would be 7 s, so the sum is cut to 6.
    boost.m_speedPointTimer = 3.0f;
    boost.AddSpeedBoost(1000);
    EXPECT_FLOAT_EQ(boost.SpeedPointTimer(), 6.0f);
    boost.AddSpeedBoost(2500);
    EXPECT_FLOAT_EQ(boost.SpeedPointTimer(), 6.0f);

    // No boardercross run: banked tricks buy nothing and a bail leaves the timer.
    scoring->OnPawnModeChanged(Mode::OnGround, Mode::Bailed);
    EXPECT_FLOAT_EQ(boost.SpeedPointTimer(), 6.0f);
    boost.ResetTimer();
    // Three half spins already score 144, over the lowest tier's 125, so a boost bought by these
    // eight would last at least 2 s and still be running after the wait.
    Air(8.0f);
    Land();
    Wait(0.2f);
    EXPECT_FALSE(boost.IsBoosting());
}

class SnowboardPlayerStateTest : public ::testing::Test
{
protected:
    void SetUp() override { engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS); }

    // Hands a finished trick to the player state directly. The landing is set first because
    // distance penalties are measured from banked landings.
    SnowboardScoringTrickRef Banked(engine::Vector3 aLanding, float aHalfSpins, float aAir)
    {
        auto trick = std::make_shared<SnowboardScoringTrick>(eScoringTrickStartType::jump, false, eJumpSide::None);
        trick->UpdateTrick({0.0f, aHalfSpins * PI, 0.0f}, {}, engine::Vector3::Up(), aAir, eJumpSide::None);
        trick->SetLandPosition(aLanding);
        state->OnTrickPreConsumed(trick);
        return trick;
    }

    test::TestWorld world{FRAME};
    // Members are built in order, so the world exists before this object is created; SetUp and its
    // assets root come later.
    SnowboardPlayerState* state = engine::SceneObject::Create("State")->AddComponent<SnowboardPlayerState>();
};

TEST_F(SnowboardPlayerStateTest, BankedTricksScoreAndNearbyLandingsCostADistancePenalty)
{
    SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    ASSERT_NE(database, nullptr);
    // The ratios are shared between tests, so they are written back below. The checks in between
    // are EXPECTs, which do not leave the test when they fail.
    const std::vector<float> saved = database->ScoringDefinition.TrickDistancePenaltyRatios;
    database->ScoringDefinition.TrickDistancePenaltyRatios = {0.0f, 0.25f, 0.5f};
    Banked({0, 0, 0}, 3.0f, 1.5f);
    Banked({3, 0, 0}, 1.0f, 0.5f);
    Banked({100, 0, 0}, 0.0f, 2.0f);
    EXPECT_EQ(state->Score, 144 + 24);
    EXPECT_EQ(state->ConsumedTricks(), 3);
    EXPECT_EQ(state->GetBestCombo(), 144);
    EXPECT_FLOAT_EQ(state->GetLongestAir(), 2.0f);
    EXPECT_FLOAT_EQ(state->GetTotalAir(), 4.0f);
    // The ratio is picked by the number of banked landings nearby. This point has none, the
    // closest being 47 units away; (100, 0, 4) has one and costs 0.25; (1, 0, 0) has two, at 1 and
    // 2 units, and costs 0.5.
    EXPECT_FLOAT_EQ(state->GetDistancePenalty({50, 0, 0}), 0.0f);
    EXPECT_FLOAT_EQ(state->GetDistancePenalty({100, 0, 4}), 0.25f);
    EXPECT_FLOAT_EQ(state->GetDistancePenalty({1, 0, 0}), 0.5f);
    database->ScoringDefinition.TrickDistancePenaltyRatios.clear();
    EXPECT_FLOAT_EQ(state->GetDistancePenalty({1, 0, 0}), 0.0f) << "no ratio table, no penalty";
    database->ScoringDefinition.TrickDistancePenaltyRatios = saved;

    auto bailed = std::make_shared<SnowboardScoringTrick>(eScoringTrickStartType::jump, false, eJumpSide::None);
    // Bailed at 0 points, so it is not counted, and neither is the null below. Only the 540
    // between them is: 3 banked + 1 bailed = 4 tricks.
    state->OnTrickBailed(bailed);
    bailed->UpdateTrick({0.0f, 3.0f * PI, 0.0f}, {}, engine::Vector3::Up(), 1.0f, eJumpSide::None);
    state->OnTrickBailed(bailed);
    state->OnTrickBailed(nullptr);
    const auto results = state->CreatePlayerResults();
    const auto& record = dynamic_cast<const SnowboardPlayerResults&>(*results);
    EXPECT_EQ(record.numberOfTricks, 4);
    EXPECT_EQ(record.tricksBailed(), 1);
    EXPECT_EQ(record.totalPointsLost, 144);
    EXPECT_EQ(record.Score(), 0) << "no stored results yet";

    state->SetPlayerFinishState(Tq_GameplayFramework::TqPlayerState::eFinishState::LEVEL_COMPLETE);
    Banked({200, 0, 0}, 3.0f, 1.5f);
    EXPECT_EQ(state->Score, 144 + 24 + 144) << "a trick banked on the run-out after the finish still counts";
    EXPECT_EQ(state->ConsumedTricks(), 4);
    // 1.5 + 0.5 + 2 + 1.5 = 5.5; the bailed trick's 1 s of air is left out.
    EXPECT_FLOAT_EQ(dynamic_cast<const SnowboardPlayerResults&>(*state->CreatePlayerResults()).totalAirTime, 5.5f)
        << "the results' air time is the banked tricks'";
}

TEST_F(SnowboardPlayerStateTest, TheSessionScoreStopsAtItsCap)
{
    // 100 below the cap, so a trick of 144 would overshoot by 44 and is cut.
    state->Score = 99'999'999 - 100;
    Banked({0, 0, 0}, 3.0f, 1.5f); // 144
    EXPECT_EQ(state->Score, 99'999'999);
    Banked({500, 0, 0}, 3.0f, 1.5f);
    EXPECT_EQ(state->Score, 99'999'999);
    EXPECT_EQ(state->ConsumedTricks(), 2) << "capped tricks are still kept";
}

TEST(SnowboardGameRewardsTest, ExperienceSlidesFromTheLowToTheHighRateAndGeneratorsMultiply)
{
    test::TestWorld world;
    SnowboardGame& game = *engine::SceneObject::Create("Rules")->AddComponent<SnowboardGame>();
    game.completionExpGain = 250;
    // r is points / maxPointsForEXP, held at 1 from 50000 on. The rate slides from 0.1 per point
    // at r 0 to 0.075 at r 1; GetLevelGain adds the 250 for completion.
    game.maxPointsForEXP = 50000.0f;
    EXPECT_EQ(game.GetLevelGainWithoutBase(0), 0);
    EXPECT_EQ(game.GetLevelGainWithoutBase(10000), 950); // r 0.2: 0.075 x 2000 + 0.1 x 8000
    EXPECT_EQ(game.GetLevelGain(50000), 3750 + 250);
    EXPECT_EQ(game.GetLevelGain(100000), 7500 + 250);
    // A zero range gives no ratio, so r counts as 0: 0.1 x 10000 = 1000.
    game.maxPointsForEXP = 0.0f;
    EXPECT_EQ(game.GetLevelGainWithoutBase(10000), 1000) << "no score range: the low rate";

    SnowboardPlayerProfile profile;
    EXPECT_EQ(SnowboardEXPGenerator::GetEXPReward(&profile, 100), 100);
    profile.Set_bool_prof_p1(true);
    EXPECT_EQ(SnowboardEXPGenerator::GetEXPReward(&profile, 100), 200);
    // The two flags multiply instead of adding up: 100 x 2 x 2 = 400, not 300.
    profile.Set_bool_prof_p2(true);
    EXPECT_EQ(SnowboardEXPGenerator::GetEXPReward(&profile, 100), 400);
}

} // namespace
