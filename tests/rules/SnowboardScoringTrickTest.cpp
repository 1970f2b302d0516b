/*
 * Feeds rotation, grabs and grind movement by hand into single tricks and compares the points,
 * counts and special tricks that come out. Case tables describe a trick with a small struct, and a
 * builder function turns it into a trick in a fixed order: rotation, grabs, then multiplier and
 * penalty. The grind test drives its trick directly. Recognising a special trick and recording it
 * on the trick are separate steps, so they are tested apart.
 */
#include "rules/SnowboardScoringTrick.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardGameDatabase.h"
#include "rules/SnowboardScoringSpecialTrick.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

// The point rules and the special-trick table, checked against the rules' own worked
// numbers (the scoring definition's construction defaults).
namespace
{

using Grab = SnowboardGrabTrick::eGrabType;
using Grind = SnowboardGrindTrick::eGrindType;
constexpr float PI = std::numbers::pi_v<float>;

// Designated initialisers must name the fields in the order declared here, so moving a field
// breaks the case tables below.
struct Air
{
    // Counted in steps of 180 degrees, so 3 is a 540, and fractions are allowed. Flips count full
    // turns, and their sign gives the direction.
    float halfSpins = 0.0f;
    float flips = 0.0f;
    std::vector<std::pair<Grab, float>> grabs = {};
    bool switched = false;
    float multiplier = 1.0f;
    float penalty = 0.0f;
    eScoringTrickStartType start = eScoringTrickStartType::jump;
    eJumpSide side = eJumpSide::None;
};

// Spins and flips first (one frame), then each grab held for its seconds.
SnowboardScoringTrick Make(const Air& aAir)
{
    SnowboardScoringTrick trick(aAir.start, aAir.switched, aAir.side);
    // The rotation arrives in one call that takes no time; only the grabs below let time pass.
    trick.UpdateTrick({aAir.flips * 2.0f * PI, aAir.halfSpins * PI, 0.0f}, {}, engine::Vector3::Up(), 0.0f, aAir.side);
    for (const auto& [type, seconds] : aAir.grabs)
    {
        trick.StartGrab(SnowboardGrabTrick(type), 0.0f);
        trick.UpdateTrick({}, {}, engine::Vector3::Up(), seconds, aAir.side);
        // Each grab is closed before the next one starts, so its seconds do not run into the
        // following grab.
        trick.StopGrab();
    }
    trick.SetPointsMultiplier(aAir.multiplier);
    trick.SetDistancePenalty(aAir.penalty);
    return trick;
}

// The rules' worked grind numbers use the slide points' construction defaults, not the
// shipped tuning: held for one test, then put back.
class DefaultSlidePoints
{
public:
    DefaultSlidePoints()
        : m_saved(Definition())
    {
        // Only the slide fields are replaced; everything else in the definition keeps the value it
        // had.
        const SnowboardScoringDefinition defaults;
        SnowboardScoringDefinition& definition = Definition();
        definition.SlidePoints = defaults.SlidePoints;
        definition.SlidePointsPerMeter = defaults.SlidePointsPerMeter;
        definition.SlidePointsOmegaMeters = defaults.SlidePointsOmegaMeters;
        definition.SlidePointsPerMeterAfterOmegaMeters = defaults.SlidePointsPerMeterAfterOmegaMeters;
        definition.SlidePointsMultiplierAtZeroBalance = defaults.SlidePointsMultiplierAtZeroBalance;
        definition.SlidePointsMultiplierAtOneHundredBalance = defaults.SlidePointsMultiplierAtOneHundredBalance;
    }
    // Runs on every way out of the test's scope, so the tests that follow see the earlier values
    // again.
    ~DefaultSlidePoints() { Definition() = m_saved; }
    DefaultSlidePoints(const DefaultSlidePoints&) = delete;
    DefaultSlidePoints& operator=(const DefaultSlidePoints&) = delete;

private:
    static SnowboardScoringDefinition& Definition() { return SnowboardGameDatabase::Instance()->ScoringDefinition; }

    const SnowboardScoringDefinition m_saved;
};

class SnowboardScoringTrickTest : public ::testing::Test
{
protected:
    // Stays at rest: time and movement reach each trick as arguments, so no test here steps it.
    test::TestWorld world;
};

TEST_F(SnowboardScoringTrickTest, PointsFollowTheRulesWorkedNumbers)
{
    struct Case
    {
        const char* what;
        Air air;
        std::int64_t points;
    };
    // A switched trick gains 15 percent: 30 x 0.8 x 1.15 = 27.6, cut to 27. A combo of 2 and a
    // penalty of 0.5 cancel out, so the first two cases both score 414. The 0.004 s grab keeps
    // only its flat 90 points: 90 x 0.8 = 72.
    const Case cases[] = {
        {"switched 540 melon 1.5 s",
         {.halfSpins = 3, .flips = 0, .grabs = {{Grab::Melon, 1.5f}}, .switched = true},
         414},
        {"same, combo x2, half distance penalty",
         {.halfSpins = 3,
          .flips = 0,
          .grabs = {{Grab::Melon, 1.5f}},
          .switched = true,
          .multiplier = 2.0f,
          .penalty = 0.5f},
         414},
        {"a 0.004 s grab rounds its per-second points to 0",
         {.halfSpins = 0, .flips = 0, .grabs = {{Grab::Melon, 0.004f}}},
         72},
        {"a switched 180 is cut toward zero (27.6)", {.halfSpins = 1, .flips = 0, .grabs = {}, .switched = true}, 27},
        {"four grabs of 1 s",
         {.halfSpins = 0, .flips = 0, .grabs = {{Grab::Melon, 1}, {Grab::Mute, 1}, {Grab::Indy, 1}, {Grab::Tail, 1}}},
         1272},
        {"seven half spins", {.halfSpins = 7, .flips = 0}, 1152},
        {"five flips", {.halfSpins = 0, .flips = 5}, 3024},
        {"a straight air", {.halfSpins = 0, .flips = 0}, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Make(c.air).GetPoints(), c.points) << c.what;
    }
    // The getters for single parts leave out the factor of 0.8: 1590 grab points become the 1272
    // above, 1440 spin points 1152 and 3780 flip points 3024.
    EXPECT_EQ(Make({.halfSpins = 0,
                    .flips = 0,
                    .grabs = {{Grab::Melon, 1}, {Grab::Mute, 1}, {Grab::Indy, 1}, {Grab::Tail, 1}}})
                  .GetGrabPoints(),
              1590);
    EXPECT_EQ(Make({.halfSpins = 7, .flips = 0}).GetSpinPoints(), 1440);
    EXPECT_EQ(Make({.halfSpins = 0, .flips = 5}).GetFlipPoints(), 3780);
    // Leaves out the combo but keeps the distance penalty: 414 x 0.5 = 207.
    EXPECT_EQ(Make({.halfSpins = 3,
                    .flips = 0,
                    .grabs = {{Grab::Melon, 1.5f}},
                    .switched = true,
                    .multiplier = 2.0f,
                    .penalty = 0.5f})
                  .GetPointsWithoutScoreMultiplier(),
              207);
}

TEST_F(SnowboardScoringTrickTest, HugeTricksAreCappedAndCountsRoundHalfToEven)
{
    // 40000 flips run far past the limit, so the total is held at the maximum.
    EXPECT_EQ(Make({.halfSpins = 0, .flips = 40000}).GetPoints(), SnowboardConst::MAX_TRICK_POINTS);
    // 90, 270 and 450 degrees of spin.
    EXPECT_EQ(Make({.halfSpins = 0.5f, .flips = 0}).HalfSpinCount(), 0);
    // 1.5 and 2.5 both give 2 because a tie goes to the even neighbour; rounding ties up would
    // give 2 and 3.
    EXPECT_EQ(Make({.halfSpins = 1.5f, .flips = 0}).HalfSpinCount(), 2);
    EXPECT_EQ(Make({.halfSpins = 2.5f, .flips = 0}).HalfSpinCount(), 2);

    // Turning back never lowers a count: 180 degrees, then back to 0.
    SnowboardScoringTrick trick(eScoringTrickStartType::jump, false, eJumpSide::None);
    trick.UpdateTrick({0.0f, PI, 0.0f}, {}, engine::Vector3::Up(), 0.1f, eJumpSide::None);
    // The rotation sums to 0 again, yet the count stays at 1 and keeps its 30 points.
    trick.UpdateTrick({0.0f, -PI, 0.0f}, {}, engine::Vector3::Up(), 0.1f, eJumpSide::None);
    EXPECT_EQ(trick.HalfSpinCount(), 1);
    EXPECT_EQ(trick.GetSpinPoints(), 30);
}

TEST_F(SnowboardScoringTrickTest, AGrindScoresByDistanceAndBalanceAndHalvesWhenBalanceIsLost)
{
    const DefaultSlidePoints slidePoints;
    SnowboardScoringTrick trick(eScoringTrickStartType::jump, false, eJumpSide::None);
    trick.StartGrind(SnowboardGrindTrick(Grind::BoardSlide, SnowboardGrindTrick::eGrindSide::Frontside), 0.0f, 0.5f);
    trick.UpdateTrick({}, {3.0f, 0.0f, 0.0f}, engine::Vector3::Up(), 1.0f, eJumpSide::None);
    EXPECT_FLOAT_EQ(trick.GrindDistance(), 3.0f);
    // (250 + 400 x 3) x 2 (balance 0.5) x 0.8 = 2320; losing the balance halves that to 1160.
    EXPECT_EQ(trick.GetPoints(), 2320);
    // The update lasted a second, but time on the rail is not air time.
    EXPECT_EQ(trick.GetAirTime(), 0.0f);
    trick.OnLostBalance();
    EXPECT_EQ(trick.GetPoints(), 1160);
    EXPECT_FALSE(trick.CanTrickConsumedBeDisplayed());
}

TEST_F(SnowboardScoringTrickTest, SpecialTricksAreRecognisedByTheTableWithRepetition)
{
    using S = eSpecialTrick;
    const auto halfpipe = eScoringTrickStartType::halfpipe;
    const auto jump = eScoringTrickStartType::jump;
    const auto fs = eJumpSide::Frontside;
    struct Case
    {
        const char* what;
        Air air;
        // Expected matches in the order the manager returns them; one trick can match more than
        // one entry.
        std::vector<SnowboardScoringActiveSpecialTrick> found;
    };
    // A back flip is a negative flip sum (regular stance).
    const Case cases[] = {
        {"flat back flip with a mute: wild cat",
         {.halfSpins = 0,
          .flips = -1,
          .grabs = {{Grab::Mute, 0.5f}},
          .switched = false,
          .multiplier = 1,
          .penalty = 0,
          .start = jump},
         {{S::wild_cat, 1}}},
        {"with a stalefish: nothing",
         {.halfSpins = 0,
          .flips = -1,
          .grabs = {{Grab::Stalefish, 0.5f}},
          .switched = false,
          .multiplier = 1,
          .penalty = 0,
          .start = jump},
         {}},
        {"the latest grab counts",
         {.halfSpins = 0,
          .flips = -1,
          .grabs = {{Grab::Melon, 0.3f}, {Grab::Seatbelt, 0.3f}},
          .switched = false,
          .multiplier = 1,
          .penalty = 0,
          .start = jump},
         {}},
        {"halfpipe FS back flip 540 with a grab: crippler",
         {.halfSpins = 3,
          .flips = -1,
          .grabs = {{Grab::Tail, 0.5f}},
          .switched = false,
          .multiplier = 1,
          .penalty = 0,
          .start = halfpipe,
          .side = fs},
         {{S::crippler, 1}}},
        {"with a melon also a chucky flip, after it",
         {.halfSpins = 3,
          .flips = -1,
          .grabs = {{Grab::Melon, 0.5f}},
          .switched = false,
          .multiplier = 1,
          .penalty = 0,
          .start = halfpipe,
          .side = fs},
         {{S::crippler, 1}, {S::chucky_flip, 1}}},
        {"two flips and 1080: crippler twice over",
         {.halfSpins = 6,
          .flips = -2,
          .grabs = {{Grab::Tail, 0.5f}},
          .switched = false,
          .multiplier = 1,
          .penalty = 0,
          .start = halfpipe,
          .side = fs},
         {{S::crippler, 2}}},
        {"five flips and 15 half spins: crippler 4 times",
         {.halfSpins = 15,
          .flips = -5,
          .grabs = {{Grab::Tail, 0.5f}},
          .switched = false,
          .multiplier = 1,
          .penalty = 0,
          .start = halfpipe,
          .side = fs},
         {{S::crippler, 4}}},
        {"two flips and 16 half spins: corkscrew twice",
         {.halfSpins = 16, .flips = -2, .grabs = {}, .switched = false, .multiplier = 1, .penalty = 0, .start = jump},
         {{S::corkscrew, 2}}},
        {"lando roll needs no flip",
         {.halfSpins = 3,
          .flips = 0,
          .grabs = {{Grab::Method, 0.5f}},
          .switched = false,
          .multiplier = 1,
          .penalty = 0,
          .start = jump,
          .side = fs},
         {{S::lando_roll, 1}}},
    };
    // The crippler's count grows with flips and spin together: one back flip with 3 half spins
    // gives 1, two with 6 give 2. Five flips with 15 half spins would make 5 by that measure, but
    // the count stops at 4.
    for (const Case& c : cases)
    {
        const std::vector<SnowboardScoringActiveSpecialTrick> found =
            SnowboardScoringSpecialTrickManager::GetActiveSpecialTricks(Make(c.air));
        // A size mismatch ends the test here, because the loop below indexes both lists by
        // position and would read past the shorter one.
        ASSERT_EQ(found.size(), c.found.size()) << c.what;
        for (std::size_t i = 0; i < found.size(); ++i)
        {
            EXPECT_EQ(found[i].Type, c.found[i].Type) << c.what;
            EXPECT_EQ(found[i].Count, c.found[i].Count) << c.what;
        }
    }
}

TEST_F(SnowboardScoringTrickTest, ATrickKeepsItsFirstSpecialTrickAndScoresItTimesItsCount)
{
    SnowboardScoringTrick trick = Make({.halfSpins = 6,
                                        .flips = -2,
                                        .grabs = {{Grab::Melon, 0.5f}},
                                        .switched = false,
                                        .multiplier = 1,
                                        .penalty = 0,
                                        .start = eScoringTrickStartType::halfpipe,
                                        .side = eJumpSide::Frontside});
    // Read before anything is recorded: the shape of the trick alone earns no special points.
    const std::int64_t before = trick.GetSpecialPoints();
    trick.SetSpecialTrickPerformed(eSpecialTrick::crippler, 2);
    // The trick already holds the crippler, so this one is not taken. The 800 below is the
    // crippler's alone, 400 for each of its two times.
    trick.SetSpecialTrickPerformed(eSpecialTrick::chucky_flip, 1);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(trick.OnlySpecialTrick(), eSpecialTrick::crippler);
    EXPECT_EQ(trick.GetSpecialPoints(), 800);
    EXPECT_TRUE(trick.IsSpecialTrickPerformedTimes(eSpecialTrick::crippler, 2));
    EXPECT_FALSE(trick.IsSpecialTrickPerformedTimes(eSpecialTrick::crippler, 3));
    // The count passes through unchanged and has no cap here: 7 gives 7, although the crippler's
    // recognition above stops at 4.
    EXPECT_EQ(SnowboardScoringTrick::GetSpecialTrickTimesMultiplicator(7), 7);
}

} // namespace
