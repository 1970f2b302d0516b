/*
 * Rides built tracks and checks what gates, flags, markers, letters, snowflakes, loops and secret
 * areas do to the player state, the profile and the HUD. A full test starts the run, subscribes to
 * static events, rides to the finish and goes on into the replay, where the same course must count
 * nothing again. Elements off the rider's line are touched by calling OnTriggerEnter with the
 * rider's collider, or with a stranger's to show it is ignored. The remaining tests cover the
 * random choice of snowflakes, the race score, a fading animator and the way a pickup is drawn.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"

#include "CourseRunFixture.h"
#include "content/SnowboardLevelProgress.h"
#include "framework/TqController.h"
#include "framework/TqGameResults.h"
#include "hud/SnowboardHUD.h"
#include "hud/SnowboardScoringHUD.h"
#include "hud/SnowboardTimegateMessageManager.h"
#include "rules/BoardercrossCourseElements.h"
#include "rules/BoardercrossSecondsRemovedAnimator.h"
#include "rules/SnowboardLoopTheLoopController.h"
#include "rules/SnowboardPickup.h"
#include "rules/SnowboardPickupSpawner.h"
#include "rules/SnowboardPlayerResults.h"
#include "rules/SnowboardSecretAreaController.h"
#include "rules/SnowflakeRandomGenerator.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Course elements, pickups, loops and secret areas built by the track builder and met by a
// real ride: each reacts to the first player's rider in the live run only.
namespace
{

using Tq_GameplayFramework::TqPlayerState;

// A gate at the start, two numbered gates, a missed-flag volume across the run and two
// position markers; a flag off to the side that the rider never touches.
const char* RACE = R"(
    {"kind": "timegate", "at": 12, "initial": true, "size": [30, 6, 2]},
    {"kind": "timegate", "number": 1, "at": 50, "size": [30, 6, 2]},
    {"kind": "timegate", "number": 2, "at": 100, "bonus": 5, "size": [30, 6, 2]},
    {"kind": "flag", "number": 1, "at": 75, "size": [30, 6, 2]},
    {"kind": "flag", "number": 2, "at": 75, "offset": 13, "size": [1, 1, 1], "height": 20},
    {"kind": "position", "number": 2, "at": 60, "size": [30, 6, 1]},
    {"kind": "position", "number": 1, "at": 110, "size": [30, 6, 1]})";

// A collider that is no rider.
engine::Collider& Stranger()
{
    // Each call leaves another object in the scene, which owns it; the reference is good for as
    // long as that object lives.
    engine::SceneObject* object = engine::SceneObject::Create("Stranger");
    return *object->AddComponent<engine::BoxCollider>();
}

// Returns the first component of the type whose scene object bears the name, or null if there is
// none. It is only unambiguous while names are unique within the type.
template <class T>
T* Named(const std::string& aName)
{
    for (T* component : engine::FindObjectsOfType<T>())
    {
        if (component->GetSceneObject().GetName() == aName)
        {
            return component;
        }
    }
    return nullptr;
}

class SnowboardCourseElementsTest : public test::CourseRunFixture
{
protected:
    // The events are static and their listeners capture locals of the test by reference, so none
    // may survive it.
    void TearDown() override
    {
        BoardercrossTimegateController::OnGateCrossed.Clear();
        SnowboardPickupLetter::OnItemPickedUp.Clear();
        SnowboardPickupSnowflake::OnSnowflakePickedUp.Clear();
        SnowboardLoopTheLoopController::OnLoopTheLoop.Clear();
    }
};

// One ride covers the whole race: gate reports, time bonuses, the missed flag, the position and
// the HUD messages, then the same elements after the finish and in the replay.
TEST_F(SnowboardCourseElementsTest, ARaceMeetsEachGateFlagAndMarkerOnceAndNotInItsReplay)
{
    ASSERT_TRUE(Start("SnowboardBoardercrossGame", Track("Boardercross", RACE)));
    std::vector<std::pair<int, double>> gates;
    // Added before the ride begins: the start gate stands at 12 m, just 4 m past the spawn, and
    // its report would otherwise be missed.
    BoardercrossTimegateController::OnGateCrossed.Add(
        [&gates](int aGate, double aLeft) { gates.emplace_back(aGate, aLeft); });
    EXPECT_FALSE(BoardercrossFlagController::OutOfBoundsFlag);
    RideOff();
    // Not the rider: nothing happens.
    Named<BoardercrossTimegateController>("TimeGate_01")->OnTriggerEnter(Stranger());
    // The stranger's touch above must not have used up gate 1, or the rider's own crossing would
    // be missing from the three reports below.
    RideToTheEnd();
    SnowboardPlayerState* player = Player();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->PlayerFinishState(), TqPlayerState::eFinishState::LEVEL_COMPLETE);

    ASSERT_EQ(gates.size(), 3u);
    EXPECT_EQ(gates[0].first, 0);
    EXPECT_EQ(gates[1].first, 1);
    EXPECT_EQ(gates[2].first, 2);
    // The track's time limit of 1 gives 60 s, and little of it is gone at the start gate.
    EXPECT_LE(gates[0].second, 60.0);
    EXPECT_GT(gates[0].second, 50.0);
    // Each report is taken before the gate's own bonus: gate 2 sees gate 1's 10 s only.
    EXPECT_LT(gates[2].second, gates[1].second + 10.0);
    // The ride between the gates takes less than the 10 s gained. If gate 1 reports 55, then 61 at
    // gate 2 fits, while 65 would mean no time had passed or the gate's own 5 s were already in.
    EXPECT_GT(gates[2].second, gates[1].second);
    // Gate 1 names no bonus and gives 10 s; gate 2 names 5.
    EXPECT_DOUBLE_EQ(player->TotalTime(), 60.0 + 10.0 + 5.0) << "the start gate adds nothing";
    // Flag 1 spans the run and is hit; flag 2 sits 13 m to the side and is not.
    EXPECT_EQ(player->FlagsMissed(), 1);
    EXPECT_TRUE(BoardercrossFlagController::OutOfBoundsFlag);
    EXPECT_EQ(player->HighestPosition, 1) << "the last marker crossed wins";

    const auto* hud = dynamic_cast<SnowboardHUD*>(player->Controller->HUD());
    ASSERT_TRUE(hud && hud->m_scoringHUD.Get());
    const SnowboardScoringHUD& scoring = *hud->m_scoringHUD.Get();
    EXPECT_TRUE(scoring.IsBoardercrossSpeedShown());
    // One message each for gates 1 and 2 and none for the start gate, so index 1 is gate 2 with
    // its 5 s.
    ASSERT_EQ(scoring.QueuedTimegateMessages().size(), 2u);
    EXPECT_DOUBLE_EQ(scoring.QueuedTimegateMessages()[1].SecondsGained(), 5.0);
    const SnowboardTimegateMessageManager* extensions = scoring.TimegateMessageManager();
    ASSERT_NE(extensions, nullptr);
    ASSERT_FALSE(extensions->ShownHistory().empty()) << "the gate's extension reaches its queue";
    EXPECT_DOUBLE_EQ(extensions->ShownHistory().back().SecondsGained(), 5.0);
    EXPECT_EQ(extensions->ShownHistory().back().Effect(), SnowboardTimegateMessage::eMessageEffect::pop);
    const auto& messages = scoring.ShownMessages();
    using eMessageType = SnowboardScoringMessage::eMessageType;
    EXPECT_EQ(std::ranges::count(messages, eMessageType::timegate_passed, &SnowboardScoringMessage::Type), 2);
    EXPECT_EQ(std::ranges::count(messages, eMessageType::missed_flag, &SnowboardScoringMessage::Type), 1);

    // Passing again, or anything after the finish, changes nothing.
    engine::Collider* body = RiderBody();
    ASSERT_NE(body, nullptr);
    Named<BoardercrossTimegateController>("TimeGate_01")->OnTriggerEnter(*body);
    BoardercrossFlagController* aside = Named<BoardercrossFlagController>("Flag_02");
    ASSERT_NE(aside, nullptr);
    // The rider never met this flag during the run, so it is the finish, not an earlier crossing,
    // that keeps it from counting.
    aside->OnTriggerEnter(*body);
    EXPECT_FALSE(aside->FlagCrossed);
    EXPECT_EQ(gates.size(), 3u);
    EXPECT_EQ(player->FlagsMissed(), 1);

    RunToTheReplay();
    ASSERT_TRUE(Game() && Game()->IsReplay());
    // The flag is static and was true at the end of the live run, so loading the replay has to
    // reset it.
    EXPECT_FALSE(BoardercrossFlagController::OutOfBoundsFlag) << "a new scene starts clear";
    // Up to 3000 frames, a minute at 50 a second, or until the replay ends.
    RideTheReplay();
    EXPECT_EQ(gates.size(), 3u) << "the replayed rider crosses no gate";
    EXPECT_FALSE(BoardercrossFlagController::OutOfBoundsFlag);
}

// Three letters for three cases: taken on the ride, taken by hand, and already owned. The replay
// has to tell the first two from the third.
TEST_F(SnowboardCourseElementsTest, LettersAreKeptInTheProfileAndShownAgainInTheReplay)
{
    // The rider rides through K; O lies off its line and is taken by hand; V was taken in
    // an earlier run.
    const std::string features = R"({"kind": "letter", "letter": "K", "at": 40, "height": 1},
                                    {"kind": "letter", "letter": "O", "at": 70, "offset": -12, "height": 1},
                                    {"kind": "letter", "letter": "V", "at": 100, "offset": -12, "height": 1})";
    // The preparation runs before the scene loads, so V, index 2, is already in the profile when
    // its spawner places it.
    ASSERT_TRUE(Start("SnowboardFreestyleGame", Track("Freestyle", features), [](SnowboardPlayerProfile& aProfile) {
        aProfile.SetItemPickupByIndexForLevel(TRACK_ID, 2, true);
    }));
    std::vector<int> picked;
    SnowboardPickupLetter::OnItemPickedUp.Add([&picked](int aIndex) { picked.push_back(aIndex); });
    RideOff();
    ASSERT_EQ(engine::FindObjectsOfType<SnowboardPickupLetter>().size(), 3u) << "each spawner places its letter";
    SnowboardPickupLetter* v = Named<SnowboardPickupLetter>("SnowboardPickupV");
    ASSERT_NE(v, nullptr) << "a spawned letter bears its template's name";
    // An owned letter is still spawned, but marked as taken and with its collider off, so the
    // rider can't pick it up again.
    EXPECT_TRUE(v->isPickedUp);
    EXPECT_FALSE(v->GetSceneObject().GetComponent<engine::Collider>()->IsEnabled());

    // Stops once game time reaches 15 s, which is enough for K at 40 m, so that O can be touched
    // while the run is still live.
    RideToTheEnd(15.0f);
    EXPECT_EQ(picked, std::vector<int>{0}) << "K on the rider's line";
    Named<SnowboardPickupLetter>("SnowboardPickupO")->OnTriggerEnter(*RiderBody());
    RideToTheEnd();
    EXPECT_EQ(picked, (std::vector<int>{0, 1}));
    const SnowboardLevelProgress& progress = profile->GetLevelProgress(TRACK_ID);
    EXPECT_TRUE(progress.IsItemUnlocked(0));
    EXPECT_TRUE(progress.IsItemUnlocked(1));
    // No letter of index 3 stands on this track, so its record must stay untouched.
    EXPECT_FALSE(progress.IsItemUnlocked(3));
    // The run's own list leaves out index 2, although the profile has it: it holds what this run
    // took, not what the player owns.
    EXPECT_EQ(*Player()->unlockedItems, (std::vector<int>{0, 1}));

    RunToTheReplay();
    ASSERT_TRUE(Game() && Game()->IsReplay());
    world.Step(2);
    SnowboardPickupLetter* k = Named<SnowboardPickupLetter>("SnowboardPickupK");
    ASSERT_NE(k, nullptr);
    // The profile holds K by now, so the replay can't go by the profile alone, or K would be
    // hidden just like V.
    EXPECT_FALSE(k->isPickedUp) << "the replay shows what its run took";
    EXPECT_TRUE(k->GetSceneObject().GetComponent<engine::Collider>()->IsEnabled());
    EXPECT_FALSE(Named<SnowboardPickupLetter>("SnowboardPickupO")->isPickedUp);
    EXPECT_TRUE(Named<SnowboardPickupLetter>("SnowboardPickupV")->isPickedUp) << "an earlier run's letter stays hidden";
    // Held as a Ref and tested on every frame. The collider going off is the sign that the
    // replayed rider took the letter, and the assertion after the loop tells that apart from the
    // letter being gone.
    const engine::Ref<engine::Collider> shownK = k->GetSceneObject().GetComponent<engine::Collider>();
    for (int frame = 0; frame < 1500 && shownK && shownK->IsEnabled(); ++frame)
    {
        world.Step();
    }
    ASSERT_TRUE(shownK.Get());
    EXPECT_FALSE(shownK->IsEnabled()) << "the replayed rider takes K";
    EXPECT_EQ(picked.size(), 2u) << "the replay stores nothing";
}

// Ten snowflakes are laid out and four survive. The choice is made in the live run, and the replay
// must use it again instead of drawing a new one.
TEST_F(SnowboardCourseElementsTest, SnowflakesAreThinnedOnceAndTheReplayKeepsTheSameOnes)
{
    std::string features;
    // Places them at 30, 40 and so on to 120 m, ten in all; the comma goes before each entry
    // except the first, as JSON allows no trailing one.
    for (int at = 30; at <= 120; at += 10)
    {
        features += std::string(features.empty() ? "" : ",") + R"({"kind": "snowflake", "at": )" + std::to_string(at) +
                    R"(, "height": 1})";
    }
    // The extra text is inserted in front of another key, so it has to bring its own trailing
    // comma.
    ASSERT_TRUE(Start("SnowboardFreestyleGame", Track("Freestyle", features, 150.0f, R"("snowflakeCount": 4,)")));
    int collected = 0;
    SnowboardPickupSnowflake::OnSnowflakePickedUp.Add([&collected] { ++collected; });
    RideOff();
    ASSERT_TRUE(SnowflakeRandomGenerator::snowflakesToKeep.has_value());
    // A copy, not a reference, so that the replay's choice can be compared with the one made here.
    const std::vector<int> kept = *SnowflakeRandomGenerator::snowflakesToKeep;
    EXPECT_EQ(kept.size(), 4u);
    EXPECT_EQ(engine::FindObjectsOfType<SnowboardPickupSnowflake>().size(), 4u);
    // Sorting puts equal indices side by side, which is what adjacent_find looks for. It is done
    // on a second copy so that kept retains its order for the comparison in the replay.
    std::vector<int> sorted = kept;
    std::ranges::sort(sorted);
    EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end()) << "four different snowflakes";
    RideToTheEnd();
    EXPECT_GE(collected, 1);
    EXPECT_LE(collected, 4);

    RunToTheReplay();
    world.Step(2);
    EXPECT_EQ(*SnowflakeRandomGenerator::snowflakesToKeep, kept);
    EXPECT_EQ(engine::FindObjectsOfType<SnowboardPickupSnowflake>().size(), 4u);
    // Remembered before the replay rides, since the listener is still subscribed and would count
    // any event the replay raised.
    const int live = collected;
    RideTheReplay(800);
    EXPECT_EQ(collected, live) << "a replayed snowflake raises nothing";
}

// Thirty points on a line, 10 units apart. The function returns indices into the list, so a
// difference of 1 means neighbours.
TEST_F(SnowboardCourseElementsTest, SpreadOutSnowflakesComeFromTheFarSide)
{
    std::vector<engine::Vector3> points;
    for (int i = 0; i < 30; ++i)
    {
        points.emplace_back(0.0f, 0.0f, static_cast<float>(i * 10));
    }
    EXPECT_EQ(SnowflakeRandomGenerator::GetRandomlyDistributedPoints(points, 30).size(), 30u);
    EXPECT_EQ(SnowflakeRandomGenerator::GetRandomlyDistributedPoints(points, 1).size(), 1u);
    // The choice is random, so it is repeated to give a bad pair a chance to turn up.
    for (int round = 0; round < 20; ++round)
    {
        const std::vector<int> chosen = SnowflakeRandomGenerator::GetRandomlyDistributedPoints(points, 2);
        ASSERT_EQ(chosen.size(), 2u);
        // The second is among the third of the rest farthest from the first.
        EXPECT_GE(std::abs(chosen[1] - chosen[0]), 10) << chosen[0] << " then " << chosen[1];
    }
}

// Calls the triggers by hand on a track without a finish. Loops count again on each pass, while a
// secret area, once found, remains found.
TEST_F(SnowboardCourseElementsTest, LoopsCountEveryPassAndSecretAreasStayFound)
{
    ASSERT_TRUE(Start("SnowboardFreestyleGame", Track("Freestyle", "", 0.0f)));
    RideOff();
    engine::Collider* body = RiderBody();
    ASSERT_NE(body, nullptr);
    auto* loop = engine::SceneObject::Create("LoopTrigger")->AddComponent<SnowboardLoopTheLoopController>();
    int loops = 0;
    SnowboardLoopTheLoopController::OnLoopTheLoop.Add([&loops] { ++loops; });
    // The profile's total is compared with this starting value, while the event count starts from
    // zero.
    const int before = profile->TotalLoopsCompleted();
    for (int pass = 0; pass < 3; ++pass)
    {
        loop->OnTriggerEnter(*body);
    }
    loop->OnTriggerEnter(Stranger());
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(profile->TotalLoopsCompleted(), before + 3);
    // Sets the total to its limit, so the next pass can raise the event but no longer the total.
    profile->SetTotalLoopsCompleted(999999);
    loop->OnTriggerEnter(*body);
    EXPECT_EQ(profile->TotalLoopsCompleted(), 999999) << "the total is capped";
    EXPECT_EQ(loops, 4) << "the pass still counts for the run";

    auto* area = engine::SceneObject::Create("Secret")->AddComponent<SnowboardSecretAreaController>();
    EXPECT_FALSE(SnowboardSecretAreaController::SecretAreaFound);
    area->OnTriggerEnter(Stranger());
    EXPECT_FALSE(SnowboardSecretAreaController::SecretAreaFound);
    area->OnTriggerEnter(*body);
    // Leaving and coming back must not undo the find. The member belongs to this one area; the
    // static flag is shared by them all.
    area->OnTriggerExit(*body);
    area->OnTriggerEnter(*body);
    EXPECT_TRUE(area->localAreaFound);
    EXPECT_TRUE(SnowboardSecretAreaController::SecretAreaFound);

    // Sets the finish state directly, as this track has no finish line to cross.
    Player()->SetPlayerFinishState(TqPlayerState::eFinishState::LEVEL_COMPLETE);
    loop->OnTriggerEnter(*body);
    EXPECT_EQ(loops, 4) << "nothing reacts after the finish";
}

// Covers a letter with an index no letter has and a spawner with no prefab set. Each must log and
// leave the run as it was.
TEST_F(SnowboardCourseElementsTest, BadPickupsLogOneLineAndChangeNothing)
{
    ASSERT_TRUE(Start("SnowboardFreestyleGame", Track("Freestyle", "", 0.0f)));
    RideOff();
    engine::Collider* body = RiderBody();
    ASSERT_NE(body, nullptr);
    engine::SceneObject* object = engine::SceneObject::Create("Letter");
    object->AddComponent<engine::SphereCollider>();
    auto* letter = object->AddComponent<SnowboardPickupLetter>();
    letter->index = 7;
    int picked = 0;
    SnowboardPickupLetter::OnItemPickedUp.Add([&picked](int) { ++picked; });
    // Lets one frame pass between creating the letter and touching it.
    world.Step();
    letter->OnTriggerEnter(*body);
    EXPECT_TRUE(world.Logs().Contains("INVALID PICKUP INDEX 7"));
    EXPECT_FALSE(letter->isPickedUp);
    EXPECT_EQ(picked, 0);
    EXPECT_TRUE(Player()->unlockedItems->empty());

    auto* spawner = engine::SceneObject::Create("Spawner")->AddComponent<SnowboardPickupSpawner>();
    // Nothing may be spawned here: the single letter found below is the one made by hand above.
    spawner->SpawnPickup();
    EXPECT_TRUE(world.Logs().Contains("No prefab for letter of that type."));
    EXPECT_EQ(engine::FindObjectsOfType<SnowboardPickupLetter>().size(), 1u);
}

// The animator must outlive 60 steps and be gone by 140, counting only steps in which game time
// runs.
TEST(BoardercrossSecondsRemovedAnimatorTest, FadesOutOverTheSlideInTimeThenGoes)
{
    test::TestWorld world;
    engine::SceneObject* object = engine::SceneObject::Create("Removed");
    object->AddComponent<BoardercrossSecondsRemovedAnimator>();
    world.Step(60);
    EXPECT_NE(engine::FindObjectOfType<BoardercrossSecondsRemovedAnimator>(), nullptr);
    engine::Time::SetTimeScale(0.0f);
    // These 200 paused steps are more than the whole lifetime. Were the fade to run on unscaled
    // time, the object would be gone here.
    world.Step(200);
    EXPECT_NE(engine::FindObjectOfType<BoardercrossSecondsRemovedAnimator>(), nullptr) << "paused, it holds";
    engine::Time::SetTimeScale(1.0f);
    world.Step(80);
    EXPECT_EQ(engine::FindObjectOfType<BoardercrossSecondsRemovedAnimator>(), nullptr);
}

// The race's score: 7500 points a second left, times the track's multiplier (truncated),
// less 5000 a missed flag, never below 0; a track not in the list keeps the base.
struct RaceScoreCase
{
    const char* levelName;
    int flagsMissed;
    // The base already contains the track's multiplier: 75001 * 1.5 = 112501.5, cut to 112501.
    // Only the missed flags separate it from the score.
    std::int64_t base;
    std::int64_t score;
};

// Joins the course fixture with a test parameter, so every row of the table gets a run of its own.
class SnowboardRaceScoreTest : public test::CourseRunFixture, public ::testing::WithParamInterface<RaceScoreCase>
{
};

// Uses up most of the clock, adds the missed flags and ends the game directly, so the score
// depends on no actual ride.
TEST_P(SnowboardRaceScoreTest, TheTimeLeftIsScaledByTheTrackAndEachMissedFlagCosts5000)
{
    std::string track = Track("Boardercross", "");
    const std::string shown = "Course Test";
    // Changes the level name inside the JSON text. The search finds the right place because the
    // track's other name, CourseTest, is written without the space.
    track.replace(track.find(shown), shown.size(), GetParam().levelName);
    ASSERT_TRUE(Start("SnowboardBoardercrossGame", track));
    SnowboardPlayerState* player = Player();
    ASSERT_NE(player, nullptr);
    // 10.0001 s left before the start: 75000.75 points round to an odd base, so the
    // multiplier's truncation shows.
    player->AddTotalTime(-49.9999);
    for (int flag = 0; flag < GetParam().flagsMissed; ++flag)
    {
        player->AddFlagMissed();
    }
    player->OnGameEnd();
    ASSERT_NEAR(player->TimeAttackTimeLeft, 10.0001, 1e-9);
    EXPECT_EQ(player->BaseTimeAttackScore, GetParam().base);
    // With 1000 missed flags the deduction is 5,000,000 against a base of 225003, and the score
    // stops at 0 instead of turning negative.
    EXPECT_EQ(player->Score, GetParam().score);
}

// 75001 x 1, 1.5, 2, 2.5, 3, each truncated.
INSTANTIATE_TEST_SUITE_P(EveryTrack, SnowboardRaceScoreTest,
                         ::testing::Values(RaceScoreCase{"Boardercross01", 0, 75001, 75001},
                                           RaceScoreCase{"Boardercross02", 3, 112501, 112501 - 15000},
                                           RaceScoreCase{"Boardercross03", 1, 150002, 150002 - 5000},
                                           RaceScoreCase{"Boardercross04", 2, 187502, 187502 - 10000},
                                           RaceScoreCase{"Boardercross05", 1000, 225003, 0},
                                           RaceScoreCase{"Course Test", 4, 75001, 75001 - 20000}),
                         [](const ::testing::TestParamInfo<RaceScoreCase>& aInfo) {
                             std::string name = aInfo.param.levelName;
                             // Test names may hold only letters, digits and underscores, so
                             // "Course Test" must lose its space.
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace

// Before the camera draws a pickup, it turns its forward axis away from the main camera and
// keeps its glow one unit behind it, on the side away from the camera.
TEST(SnowboardPickupDrawn, TurnsAwayFromTheMainCameraAndKeepsItsGlowBehind)
{
    const struct
    {
        const char* what;
        float cameraZ;
        bool turns;
    } cases[] = {
        {"the camera on the forward side: half a turn", 10.0f, true},
        {"the camera behind: no turn", -10.0f, false},
    };
    for (const auto& c : cases)
    {
        // A new world for each case, so that the camera and pickup of the first don't remain in
        // the second.
        test::TestWorld world{1.0 / 50.0};
        engine::SceneObject* eye = engine::SceneObject::Create("MainCamera");
        eye->SetTag("MainCamera");
        eye->GetTransform().SetPosition(engine::Vector3(0.0f, 0.0f, c.cameraZ));
        // Turns the camera towards the origin, where the pickup is: at z = 10 it needs half a
        // turn, at z = -10 none.
        eye->GetTransform().SetEulerAngles(engine::Vector3(0.0f, c.cameraZ > 0.0f ? 180.0f : 0.0f, 0.0f));
        eye->AddComponent<engine::Camera>();
        engine::SceneObject* object = engine::SceneObject::Create("Pickup");
        // Gives the camera something to draw, since the turn and the glow's placement happen just
        // before drawing.
        object->AddComponent<engine::MeshRenderer>();
        auto* pickup = object->AddComponent<SnowboardPickup>();
        engine::SceneObject* glow = engine::SceneObject::Create("Glow");
        pickup->glowParticle = glow;
        // One frame is enough to draw the pickup. The spin's 2 degrees leave the forward z at cos
        // 2° = 0.9994, which is 0.0006 short of 1 and within the tolerance of 0.001.
        world.Step();
        // The spin turns it by a frame's 2 degrees as well.
        EXPECT_NEAR(object->GetTransform().Forward().z, c.turns ? -1.0f : 1.0f, 1e-3f) << c.what;
        const engine::Vector3 at = glow->GetTransform().GetPosition();
        // The glow starts at the origin like the pickup. With the camera at z = 10 it must end at
        // -1, one unit beyond the pickup as the camera sees it.
        EXPECT_NEAR(at.z, c.cameraZ > 0.0f ? -1.0f : 1.0f, 1e-4f) << c.what;
        EXPECT_NEAR(at.x, 0.0f, 1e-4f) << c.what;
    }
}
