/*
 * Puts real objective components into a running freestyle course and drives them by hand. A test
 * creates an objective under a name, sets its parameters, binds it to the run's profile, then
 * raises the events the game would raise or calls the end-of-run handler itself. The outcome is
 * read back from three places under that same name: the profile's unlock record, the run's list,
 * and the announcements the fixture collects. The events and flags involved are static and outlast
 * a test, so the fixture clears them on the way out.
 */
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassInfo.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

#include "CourseRunFixture.h"
#include "content/SnowboardLevelDefinition.h"
#include "content/SnowboardLevelProgress.h"
#include "framework/TqController.h"
#include "hud/SnowboardHUD.h"
#include "hud/SnowboardScoringHUD.h"
#include "rules/BoardercrossCourseElements.h"
#include "rules/SnowboardLoopTheLoopController.h"
#include "rules/SnowboardObjectiveAirTime.h"
#include "rules/SnowboardObjectiveCrossXGateWithXSecondsLeft.h"
#include "rules/SnowboardObjectiveEvents.h"
#include "rules/SnowboardObjectiveGrab.h"
#include "rules/SnowboardObjectiveKovel.h"
#include "rules/SnowboardObjectiveLoopTheLoop.h"
#include "rules/SnowboardObjectiveMinimumScore.h"
#include "rules/SnowboardObjectiveNoBail.h"
#include "rules/SnowboardObjectiveNoOutOfBounds.h"
#include "rules/SnowboardObjectiveParTime.h"
#include "rules/SnowboardObjectiveSecretArea.h"
#include "rules/SnowboardObjectiveSecretAreaGrind.h"
#include "rules/SnowboardObjectiveSlide.h"
#include "rules/SnowboardObjectiveSnowflake.h"
#include "rules/SnowboardObjectiveTrick.h"
#include "rules/SnowboardObjectiveTrickPoints.h"
#include "rules/SnowboardObjectiveTricksLanded.h"
#include "rules/SnowboardPickup.h"
#include "rules/SnowboardSecretAreaController.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

// The sixteen objective classes in a live run, bound to the run's profile and rider: what
// each counts, when it unlocks, that it records and announces once, and its description.
namespace
{

using Tq_GameplayFramework::TqAchievement;
using Tq_GameplayFramework::TqPlayerState;
using Grab = SnowboardGrabTrick::eGrabType;
using Grind = SnowboardGrindTrick::eGrindType;
constexpr float PI = std::numbers::pi_v<float>;

// Recipe for a made-up jump that Trick turns into a scoring trick. The defaults give a plain
// one-second air with no turn, flip or grab, which the tests use as the trick that should not
// count.
struct Air
{
    // Half turns about the up axis, so 4 is 720 degrees. The trick objective's spinCount is in the
    // same unit: Spin720 asks for 4, and the trick with 3 (540 degrees) leaves it locked.
    float halfSpins = 0.0f;
    // Whole turns; a negative number is a backflip, as the DoubleBack case relies on.
    float flips = 0.0f;
    float seconds = 1.0f;
    // Each grab with the seconds it is held, played one after another once the turn is done.
    std::vector<std::pair<Grab, float>> grabs = {};
};

// Needs no rider: a single update carries the whole rotation over aAir.seconds, then each grab
// gets an update of its own.
SnowboardScoringTrickRef Trick(const Air& aAir)
{
    auto trick = std::make_shared<SnowboardScoringTrick>(eScoringTrickStartType::jump, false, eJumpSide::None);
    // Flips turn about x and spins about y, in radians: flips = 2 gives 4 PI about x, halfSpins =
    // 4 gives 4 PI about y.
    trick->UpdateTrick({aAir.flips * 2.0f * PI, aAir.halfSpins * PI, 0.0f}, {}, engine::Vector3::Up(), aAir.seconds,
                       eJumpSide::None);
    for (const auto& [type, seconds] : aAir.grabs)
    {
        trick->StartGrab(SnowboardGrabTrick(type), 0.0f);
        // The grab's update passes no rotation, so holding a grab cannot change the spin or flip
        // count. Stopping it before the next one starts makes Mute and Indy two separate grabs.
        trick->UpdateTrick({}, {}, engine::Vector3::Up(), seconds, eJumpSide::None);
        trick->StopGrab();
    }
    return trick;
}

// A jump that lands on a rail and slides aMetres along x within one second. The grind is not
// stopped here, so the trick is handed over while still grinding.
SnowboardScoringTrickRef GrindTrick(Grind aType, float aMetres)
{
    auto trick = std::make_shared<SnowboardScoringTrick>(eScoringTrickStartType::jump, false, eJumpSide::None);
    trick->StartGrind(SnowboardGrindTrick(aType, SnowboardGrindTrick::eGrindSide::Frontside), 0.0f, 0.5f);
    trick->UpdateTrick({}, {aMetres, 0.0f, 0.0f}, engine::Vector3::Up(), 1.0f, eJumpSide::None);
    return trick;
}

// Writes a field by its reflected name. The ASSERT macros return only from this helper, so after a
// wrong name the caller carries on with the test already marked as failed.
void Set(engine::Component& aComponent, const std::string& aName, const engine::Value& aValue)
{
    const engine::ClassInfo& info = aComponent.GetClass();
    const engine::FieldInfo* field = info.FindField(aName);
    ASSERT_NE(field, nullptr) << aName;
    ASSERT_TRUE(info.SetValue(info.FromObject(&aComponent), *field, aValue)) << aName;
}

class SnowboardObjectivesTest : public test::CourseRunFixture
{
protected:
    // The objectives need a rider and a scoring component to bind to, so the run is started and
    // ridden off first. A failed assertion here makes the framework skip the test body.
    void SetUp() override
    {
        CourseRunFixture::SetUp();
        ASSERT_TRUE(Start("SnowboardFreestyleGame", Track("Freestyle", "", 0.0f)));
        RideOff();
        ASSERT_NE(Scoring(), nullptr);
        // Subscribes to each event in the list, so an announcement is caught whichever objective
        // class makes it.
        for (TqAchievement::AchievementEventHandler* event : SnowboardObjectiveEvents::Objectives())
        {
            event->Add([this](TqAchievement* aObjective, int aExp) {
                // One entry for each announcement, such as "Loop:250". An objective that announced
                // twice would leave two equal entries, and Announced would return 2.
                announced.push_back(aObjective->GetSceneObject().GetName() + ":" + std::to_string(aExp));
            });
        }
    }
    void TearDown() override
    {
        // The handlers added in SetUp capture this fixture. Left in place, they would write into a
        // destroyed object when a later test unlocks something.
        for (TqAchievement::AchievementEventHandler* event : SnowboardObjectiveEvents::Objectives())
        {
            event->Clear();
        }
        // Static flags keep their value from test to test. The Missed case, for one, leaves
        // OutOfBoundsFlag set, and a later objective would read it as its own run's.
        SnowboardSecretAreaController::SecretAreaFound = false;
        BoardercrossFlagController::OutOfBoundsFlag = false;
    }

    // An objective of the class, its parameters set as on a template, bound to the run.
    template <class T>
    T* Make(const std::string& aName, const std::function<void(T&)>& aSetup = {})
    {
        // The object's name is the key under which the profile, the run's list and the
        // announcements know the objective, so two objectives in one test must not share a name.
        T* objective = engine::SceneObject::Create(aName)->AddComponent<T>();
        // Announced searches for exactly this amount; change both together.
        Set(*objective, "expValue", 250);
        if (aSetup)
        {
            aSetup(*objective);
        }
        // Binding comes after the parameters, so the objective already holds its final values when
        // it is tied to the profile and the rider.
        objective->SetOwnerAfterInstantiation(profile);
        return objective;
    }
    bool Unlocked(const std::string& aName) const { return profile->GetIsObjectiveUnlocked(aName); }
    // Counts rather than finds, so that a double entry in the run's list shows up as 2.
    int Listed(const std::string& aName) const
    {
        return static_cast<int>(std::ranges::count(*Player()->unlockedObjectives, aName));
    }
    int Announced(const std::string& aName) const
    {
        return static_cast<int>(std::ranges::count(announced, aName + ":250"));
    }
    // Stands in for the bank at the end of a trick: listeners hear the trick as consumed without
    // the rider having to fly it.
    void Consume(SnowboardScoringTrickRef aTrick) { Scoring()->OnTrickConsumed().Raise(std::move(aTrick)); }
    // The step at which the objective unlocked, -1 for never; each step runs after the last.
    int UnlockStep(const std::string& aName, const std::vector<std::function<void()>>& aSteps)
    {
        int at = -1;
        for (std::size_t i = 0; i < aSteps.size(); ++i)
        {
            aSteps[i]();
            // Only the first step that finds it unlocked is kept, while the remaining steps still
            // run. An objective that counts on after its unlock is therefore exposed to more
            // tricks.
            if (at < 0 && Unlocked(aName))
            {
                at = static_cast<int>(i);
            }
        }
        return at;
    }

    // Entries of the form name:experience, in the order they were announced.
    std::vector<std::string> announced;
};

TEST_F(SnowboardObjectivesTest, EachTrickObjectiveCountsItsOwnTricksAndUnlocksOnce)
{
    // Both helpers only wrap the trick; it is built and consumed when the step runs. The recipe is
    // captured by value because the helper's argument is gone by then.
    const auto consume = [this](const Air& aAir) { return [this, aAir] { Consume(Trick(aAir)); }; };
    const auto grind = [this](Grind aType, float aMetres) {
        return [this, aType, aMetres] { Consume(GrindTrick(aType, aMetres)); };
    };
    // The worth of a 720 with a one-second Indy. InARow and OneBig use it as their threshold, so
    // their tricks meet it exactly, which shows that an equal score counts.
    const std::int64_t big = Trick({.halfSpins = 4, .grabs = {{Grab::Indy, 1.0f}}})->GetPoints();
    // If the plain trick were worth as much, it could not break the row in InARow.
    ASSERT_GT(big, Trick({})->GetPoints());
    struct Case
    {
        const char* name;
        // Makes the objective only when its case runs. Made with the table, it would already have
        // counted the tricks of the cases before it.
        std::function<void()> make;
        std::vector<std::function<void()>> steps;
        // Counted from 0. A value of 1 therefore also says that the first trick must leave the
        // objective locked.
        int unlocksAt;
    };
    // Each row places a trick that just fails next to one that passes. Air2 asks for more than 2
    // seconds: 2.0 leaves it locked, 2.01 unlocks it at step 1, and the 3-second air must not
    // unlock it again.
    const std::vector<Case> cases = {
        {"Air2",
         [&] { Make<SnowboardObjectiveAirTime>("Air2", [](auto& o) { o.airTime = 2.0f; }); },
         {consume({.seconds = 2.0f}), consume({.seconds = 2.01f}), consume({.seconds = 3.0f})},
         1},
        {"GrabHold",
         [&] {
             // With the grab type the hold is measured and not the air: a 3-second air with a
             // 1-second Melon fails, a 1.6-second hold passes the 1.5.
             Make<SnowboardObjectiveAirTime>("GrabHold", [](auto& o) {
                 o.airTime = 1.5f;
                 o.objectiveType = SnowboardObjectiveAirTime::eObjectiveType::grab;
             });
         },
         {consume({.seconds = 3.0f, .grabs = {{Grab::Melon, 1.0f}}}), consume({.grabs = {{Grab::Melon, 1.6f}}})},
         1},
        {"TwoGrabs",
         [&] {
             // Three tricks with at least two grabs each. The counts after the four steps are 1,
             // 1, 2 and 3: the single Mute adds nothing and takes nothing away, and three grabs
             // count as one trick.
             Make<SnowboardObjectiveGrab>("TwoGrabs", [](auto& o) {
                 o.grabCap = 2;
                 o.completionAmount = 3;
             });
         },
         {consume({.grabs = {{Grab::Mute, 0.2f}, {Grab::Indy, 0.2f}}}), consume({.grabs = {{Grab::Mute, 0.2f}}}),
          consume({.grabs = {{Grab::Mute, 0.2f}, {Grab::Indy, 0.2f}, {Grab::Tail, 0.2f}}}),
          consume({.grabs = {{Grab::Mute, 0.2f}, {Grab::Indy, 0.2f}}})},
         3},
        {"InARow",
         [&] {
             // The plain trick at step 2 sets the row back to nothing. The two good tricks before
             // it are lost, and the next three, at steps 3, 4 and 5, complete it.
             Make<SnowboardObjectiveTrickPoints>("InARow", [&](auto& o) {
                 o.trickPoints = static_cast<int>(big);
                 o.consecutiveTimes = 3;
             });
         },
         {consume({.halfSpins = 4, .grabs = {{Grab::Indy, 1.0f}}}),
          consume({.halfSpins = 4, .grabs = {{Grab::Indy, 1.0f}}}), consume({}),
          consume({.halfSpins = 4, .grabs = {{Grab::Indy, 1.0f}}}),
          consume({.halfSpins = 4, .grabs = {{Grab::Indy, 1.0f}}}),
          consume({.halfSpins = 4, .grabs = {{Grab::Indy, 1.0f}}})},
         5},
        {"OneBig",
         [&] {
             // consecutiveTimes keeps its default here, and one trick that reaches the points is
             // enough.
             Make<SnowboardObjectiveTrickPoints>("OneBig", [&](auto& o) { o.trickPoints = static_cast<int>(big); });
         },
         {consume({}), consume({.halfSpins = 4, .grabs = {{Grab::Indy, 1.0f}}})},
         1},
        {"DoubleBack",
         [&] {
             // Two forward flips have the right count but the wrong direction. Three backward ones
             // pass, so flipCount is a minimum.
             Make<SnowboardObjectiveTrick>("DoubleBack", [](auto& o) {
                 o.isFlip = true;
                 o.flipCount = 2;
                 o.flipDirection = SnowboardScoringTrick::eFlipDirection::backward;
             });
         },
         {consume({.flips = 2}), consume({.flips = -3})},
         1},
        {"IndyOnly",
         [&] {
             // A Melon alone has the right number of grabs but the wrong type. A Melon beside the
             // Indy does no harm.
             Make<SnowboardObjectiveTrick>("IndyOnly", [](auto& o) {
                 o.isGrab = true;
                 o.grabCount = 1;
                 o.grabType = Grab::Indy;
             });
         },
         {consume({.grabs = {{Grab::Melon, 0.5f}}}), consume({.grabs = {{Grab::Melon, 0.5f}, {Grab::Indy, 0.5f}}})},
         1},
        {"TwoBoardslides",
         [&] {
             // The nose slide between the two board slides neither counts nor breaks the count,
             // unlike the plain trick in InARow.
             Make<SnowboardObjectiveTrick>("TwoBoardslides", [](auto& o) {
                 o.isSlide = true;
                 o.grind = {Grind::BoardSlide};
                 o.completionAmount = 2;
             });
         },
         {grind(Grind::BoardSlide, 4.0f), grind(Grind::NoseSlide, 4.0f), grind(Grind::BoardSlide, 4.0f)},
         2},
        {"Spin720",
         [&] { Make<SnowboardObjectiveTrick>("Spin720", [](auto& o) { o.spinCount = 4; }); },
         {consume({.halfSpins = 3}), consume({.halfSpins = 4})},
         1},
        {"Slide3",
         [&] {
             // With meters at 3, the slide made with 4 must still leave this locked and the one
             // made with 8 must unlock it. Keep that in mind when changing either length.
             Make<SnowboardObjectiveSlide>("Slide3", [](auto& o) {
                 o.meters = 3;
                 o.localizedFeet = 10;
             });
         },
         {grind(Grind::FiftyFifty, 4.0f), grind(Grind::FiftyFifty, 8.0f)},
         1},
        {"Score",
         [&] { Make<SnowboardObjectiveMinimumScore>("Score", [](auto& o) { o.minimumScore = 5000; }); },
         {[this] { Player()->Score = 4999; }, consume({}), [this] { Player()->Score = 5000; }, consume({})},
         3},
    };
    // Objectives of earlier cases stay alive and keep hearing the later tricks. Their distinct
    // names keep the counts apart.
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        test.make();
        // The Score case shows when the score is looked at: it reaches 5000 at step 2, but the
        // unlock waits for the trick consumed at step 3.
        EXPECT_EQ(UnlockStep(test.name, test.steps), test.unlocksAt);
        // Four full turns, three backflips and two long grabs would meet several of the conditions
        // a second time, DoubleBack and IndyOnly among them. A repeated unlock would make the
        // counts below 2.
        Consume(Trick({.halfSpins = 8, .flips = -3, .grabs = {{Grab::Indy, 2.0f}, {Grab::Mute, 2.0f}}}));
        EXPECT_EQ(Announced(test.name), 1) << "announced once";
        EXPECT_EQ(Listed(test.name), 1) << "on the run's list once";
    }
}

TEST_F(SnowboardObjectivesTest, TricksLandedCountsBankedTricksAtTheNextLanding)
{
    Make<SnowboardObjectiveTricksLanded>("Landed2", [](auto& o) { o.tricksLanded = 2; });
    SnowboardScoringComponent& scoring = *Scoring();
    // A landing with no bank before it. If landings were what counts, this one and the next would
    // already make two and unlock the objective.
    scoring.OnTrickLanded().Raise(Trick({}));
    scoring.OnTrickPreConsumed().Raise(Trick({}));
    scoring.OnTrickLanded().Raise(Trick({}));
    EXPECT_FALSE(Unlocked("Landed2"));
    // The second bank brings the count to 2, and the landing that follows is where it is tested.
    scoring.OnTrickPreConsumed().Raise(Trick({}));
    scoring.OnTrickLanded().Raise(Trick({}));
    EXPECT_TRUE(Unlocked("Landed2"));
}

TEST_F(SnowboardObjectivesTest, NoBailAndNoMissedFlagDecideAtTheEndOfACompletedRun)
{
    auto* clean = Make<SnowboardObjectiveNoBail>("Clean");
    auto* bailed = Make<SnowboardObjectiveNoBail>("Bailed");
    auto* flags = Make<SnowboardObjectiveNoOutOfBounds>("Flags");
    // Both NoBail objectives are bound to this rider, so the event marks the two of them.
    Scoring()->OnTrickBailed().Raise(Trick({}));
    EXPECT_TRUE(clean->didPlayerBail) << "a bail of the bound rider counts";
    // Puts Clean back to a run without a bail, so that one run can show both outcomes.
    clean->didPlayerBail = false;
    bailed->OnPawnBail(Trick({}));
    // Calls the handlers directly instead of ending the run, so the same objectives can be asked
    // before and after the finish state changes.
    const auto end = [&] {
        clean->OnGameEnd();
        bailed->OnGameEnd();
        flags->OnGameEnd();
    };
    end();
    EXPECT_FALSE(Unlocked("Clean")) << "a run still going is no finish";
    // The first end has unlocked nothing and must not have used the objectives up: the same calls
    // now decide.
    Player()->SetPlayerFinishState(TqPlayerState::eFinishState::LEVEL_COMPLETE);
    end();
    EXPECT_TRUE(Unlocked("Clean"));
    EXPECT_TRUE(Unlocked("Flags"));
    EXPECT_FALSE(Unlocked("Bailed"));

    // A fresh objective is needed, because Flags is already unlocked and would stay so whatever
    // the flag says.
    auto* missed = Make<SnowboardObjectiveNoOutOfBounds>("Missed");
    BoardercrossFlagController::OutOfBoundsFlag = true;
    missed->OnGameEnd();
    EXPECT_FALSE(Unlocked("Missed"));
}

TEST_F(SnowboardObjectivesTest, CourseObjectivesCountGatesPickupsLoopsAndAreas)
{
    Make<SnowboardObjectiveCrossXGateWithXSecondsLeft>("Gate3", [](auto& o) {
        o.GateNumber = 3;
        o.TimeLeft = 20.0;
    });
    // Gate 4 has time to spare but is the wrong gate. Gate 3 with exactly 20 seconds left is
    // enough, so the limit itself counts.
    BoardercrossTimegateController::OnGateCrossed.Raise(4, 30.0);
    EXPECT_FALSE(Unlocked("Gate3"));
    BoardercrossTimegateController::OnGateCrossed.Raise(3, 20.0);
    EXPECT_TRUE(Unlocked("Gate3"));

    Make<SnowboardObjectiveSnowflake>("Flakes3", [](auto& o) { o.pickupAmount = 3; });
    // Goes two past the goal of 3. The extra flakes must change nothing, which the counts at the
    // end of the test confirm.
    for (int flake = 1; flake <= 5; ++flake)
    {
        SnowboardPickupSnowflake::OnSnowflakePickedUp.Raise();
        EXPECT_EQ(Unlocked("Flakes3"), flake >= 3) << flake;
    }

    Make<SnowboardObjectiveLoopTheLoop>("Loop");
    SnowboardLoopTheLoopController::OnLoopTheLoop.Raise();
    // The second loop is there for the same check: one unlock, one announcement.
    SnowboardLoopTheLoopController::OnLoopTheLoop.Raise();
    EXPECT_TRUE(Unlocked("Loop"));

    // K, O and V from an earlier run; E then L.
    Make<SnowboardObjectiveKovel>("Kovel", [](auto& o) { o.levelKey = TRACK_ID; });
    // These three are stored after the objective is bound and without an event, so it can learn of
    // them only by reading the profile when a later letter arrives.
    for (int letter = 0; letter < 3; ++letter)
    {
        profile->SetItemPickupByIndexForLevel(TRACK_ID, static_cast<std::int16_t>(letter), true);
    }
    // Each new letter is stored first and announced second, so the profile is up to date when the
    // objective hears of it. Index 4 is the last of the five.
    profile->SetItemPickupByIndexForLevel(TRACK_ID, 3, true);
    SnowboardPickupLetter::OnItemPickedUp.Raise(3);
    EXPECT_FALSE(Unlocked("Kovel"));
    profile->SetItemPickupByIndexForLevel(TRACK_ID, 4, true);
    SnowboardPickupLetter::OnItemPickedUp.Raise(4);
    EXPECT_TRUE(Unlocked("Kovel"));

    auto* areas = Make<SnowboardObjectiveSecretArea>("TwoAreas", [](auto& o) { o.numberOfAreas = 2; });
    // The flag carries one area at a time: it is raised, a frame passes, and the objective takes
    // it down again. A second area needs the flag set anew.
    SnowboardSecretAreaController::SecretAreaFound = true;
    world.Step();
    EXPECT_FALSE(SnowboardSecretAreaController::SecretAreaFound) << "the objective counts the area";
    EXPECT_FALSE(Unlocked("TwoAreas"));
    SnowboardSecretAreaController::SecretAreaFound = true;
    world.Step();
    EXPECT_TRUE(Unlocked("TwoAreas"));

    // The area objective would take the flag first in a frame.
    engine::DestroyImmediate(&areas->GetSceneObject());
    Make<SnowboardObjectiveSecretAreaGrind>("AreaGrind");
    // Reports a rider on a rail, but no area has been found, so the next frame unlocks nothing.
    Scoring()->OnTrickUpdate().Raise(GrindTrick(Grind::FiftyFifty, 1.0f));
    world.Step();
    EXPECT_FALSE(Unlocked("AreaGrind"));
    // No new trick update is raised here. The grind reported earlier has to be remembered for the
    // area to count.
    SnowboardSecretAreaController::SecretAreaFound = true;
    world.Step();
    EXPECT_TRUE(Unlocked("AreaGrind"));

    // TwoAreas is still checked although its object is destroyed: the run's list and the
    // announcements hold names, not the objective itself.
    for (const char* name : {"Gate3", "Flakes3", "Loop", "Kovel", "TwoAreas", "AreaGrind"})
    {
        EXPECT_EQ(Announced(name), 1) << name;
        EXPECT_EQ(Listed(name), 1) << name;
    }
    // The HUD shows each unlock (the track's own objectives met here too).
    const auto* hud = dynamic_cast<SnowboardHUD*>(Player()->Controller->HUD());
    ASSERT_TRUE(hud && hud->m_scoringHUD.Get());
    std::vector<std::vector<std::string>> shown;
    for (const SnowboardScoringMessage& message : hud->m_scoringHUD->ShownMessages())
    {
        // The HUD shows other kinds of message too, so only objective messages with some text are
        // compared.
        if (message.Type() == SnowboardScoringMessage::eMessageType::objective && !message.Messages().empty())
        {
            shown.push_back(message.Messages());
        }
    }
    EXPECT_GE(shown.size(), 6u);
    // The title, then the objective's description on a line of its own.
    EXPECT_EQ(std::ranges::count(shown, std::vector<std::string>{"Objective complete!", "Collect 3 snowflakes"}), 1);
}

TEST_F(SnowboardObjectivesTest, ParTimeMeasuresTheRunAgainstItsLimitAndNeedsAFinish)
{
    auto* par = Make<SnowboardObjectiveParTime>("Par35", [](auto& o) { o.parTime = 35; });
    auto* slow = Make<SnowboardObjectiveParTime>("Par34", [](auto& o) { o.parTime = 34; });
    Tq_GameplayFramework::TqGameState* state = Game()->GameState();
    ASSERT_FLOAT_EQ(Game()->TimeLimit(), 1.0f);
    // The limit is one minute, so 25 seconds left means a run of 60 - 25 = 35 seconds. That just
    // meets a par of 35 and misses one of 34.
    state->TimeRemaining = 25.0;
    par->OnGameEnd();
    EXPECT_FALSE(Unlocked("Par35")) << "no finish, no par";
    Player()->SetPlayerFinishState(TqPlayerState::eFinishState::LEVEL_COMPLETE);
    par->OnGameEnd();
    slow->OnGameEnd();
    EXPECT_TRUE(Unlocked("Par35"));
    EXPECT_FALSE(Unlocked("Par34"));
    // The par is given in seconds and written as minutes and seconds.
    EXPECT_NE(par->GetDescription(false).find("0:35"), std::string::npos) << par->GetDescription(false);
}

TEST_F(SnowboardObjectivesTest, DescriptionsFillTheirNumbersInTheCulturesFormat)
{
    EXPECT_EQ(Make<SnowboardObjectiveMinimumScore>("S", [](auto& o) { o.minimumScore = 12345; })->GetDescription(false),
              "Score 12,345 points");
    EXPECT_EQ(Make<SnowboardObjectiveTricksLanded>("L", [](auto& o) { o.tricksLanded = 1000; })->GetDescription(false),
              "Land 1,000 tricks");
    // With consecutiveTimes set, the text is the sentence for a row of tricks; without it, a
    // single trick is described, as the language test below shows.
    EXPECT_EQ(Make<SnowboardObjectiveTrickPoints>("R",
                                                  [](auto& o) {
                                                      o.trickPoints = 1500;
                                                      o.consecutiveTimes = 3;
                                                  })
                  ->GetDescription(false),
              "Land 3 tricks in a row worth 1,500 points each");
    EXPECT_EQ(Make<SnowboardObjectiveSnowflake>("F", [](auto& o) { o.pickupAmount = 12; })->GetDescription(false),
              "Collect 12 snowflakes");
    // Feet and metres are separate fields and the text prints whichever applies. The 50 is not
    // worked out from the 15, which would come to about 49.
    auto* slide = Make<SnowboardObjectiveSlide>("M", [](auto& o) {
        o.meters = 15;
        o.localizedFeet = 50;
    });
    profile->SetUnitType(eUnitType::Imperial);
    EXPECT_EQ(slide->GetDescription(false), "Slide a rail for 50 feet");
    // The same objective is asked again after the switch, so the unit has to be read at each call.
    profile->SetUnitType(eUnitType::Metric);
    EXPECT_EQ(slide->GetDescription(false), "Slide a rail for 15 meters");
}

// The language in use writes the numbers: its group separator, not the English one.
TEST_F(SnowboardObjectivesTest, DescriptionNumbersAreWrittenAsTheLanguageInUseWritesThem)
{
    // Made once, before the language changes. The loop below therefore also shows that a
    // description is not kept from an earlier language.
    auto* score = Make<SnowboardObjectiveMinimumScore>("S", [](auto& o) { o.minimumScore = 12345; });
    auto* landed = Make<SnowboardObjectiveTricksLanded>("L", [](auto& o) { o.tricksLanded = 1000; });
    auto* trick = Make<SnowboardObjectiveTrickPoints>("P", [](auto& o) { o.trickPoints = 2500; });
    struct Case
    {
        engine::LanguageCode language;
        const char* score;
        const char* landed;
        const char* trick;
    };
    // The French numbers are grouped with a no-break space, written as an escape because it looks
    // just like a plain space but does not compare equal to one.
    const Case cases[] = {
        {engine::LanguageCode::EN, "Score 12,345 points", "Land 1,000 tricks", "Land a 2,500 point trick"},
        {engine::LanguageCode::DE, "Erziele 12.345 Punkte", "Lande 1.000 Tricks",
         "Lande einen Trick mit 2.500 Punkten"},
        {engine::LanguageCode::FR, "Marque 12\u00A0345 points", "Réussis 1\u00A0000 figures",
         "Réussis une figure à 2\u00A0500 points"},
        {engine::LanguageCode::JA, "12,345ポイント獲得", "トリックを1,000回決める", "2,500ポイントのトリックを決める"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(engine::LanguageCodeName(c.language));
        engine::Localization::Instance().SetLanguage(c.language);
        EXPECT_EQ(score->GetDescription(false), c.score);
        EXPECT_EQ(landed->GetDescription(false), c.landed);
        EXPECT_EQ(trick->GetDescription(false), c.trick);
    }
    // The localization is shared by the whole process, so the language is put back for the tests
    // that follow.
    engine::Localization::Instance().SetLanguage(engine::LanguageCode::EN);
}

TEST_F(SnowboardObjectivesTest, AnObjectiveTheProfileHoldsAnswersAtOnceAndAnnouncesNothing)
{
    // Stored before the objective is made, so that it is already met at the moment it is bound.
    profile->SetObjectiveUnlocked("Done");
    auto* done = Make<SnowboardObjectiveLoopTheLoop>("Done");
    EXPECT_TRUE(done->IsUnlocked(profile));
    // Meets the condition once more; an unlock from an earlier run must not be reported as news.
    SnowboardLoopTheLoopController::OnLoopTheLoop.Raise();
    EXPECT_EQ(Announced("Done"), 0);
    EXPECT_EQ(Listed("Done"), 0);

    // A template asked in the menus: no controller, so a trick test stays locked.
    auto* unbound = engine::SceneObject::Create("Menu")->AddComponent<SnowboardObjectiveMinimumScore>();
    EXPECT_FALSE(unbound->IsUnlocked(profile));
}

TEST_F(SnowboardObjectivesTest, TheSlideObjectiveNeedsTheAchievementQueue)
{
    auto* slide = Make<SnowboardObjectiveSlide>("NoQueue", [](auto& o) { o.meters = 1; });
    // Destroyed immediately, so the queue is gone by the time the slide is consumed on the next
    // line.
    engine::DestroyImmediate(&SnowboardAchievementController::instance.Get()->GetSceneObject());
    Consume(GrindTrick(Grind::FiftyFifty, 10.0f));
    EXPECT_FALSE(slide->IsUnlocked(profile));
    EXPECT_TRUE(world.Logs().Contains("Must be playing from level!"));
    // Once the profile holds the name the answer is yes even without the queue: the stored unlock
    // is enough.
    profile->SetObjectiveUnlocked("NoQueue");
    EXPECT_TRUE(slide->IsUnlocked(profile));
}

// Has no SetUp of its own, because its test must change the profile before the run creates the
// track's objectives.
class SnowboardTrackObjectivesTest : public test::CourseRunFixture
{
};

TEST_F(SnowboardTrackObjectivesTest, TheRunMakesTheTracksObjectivesThatAreStillOpenBearingTheirNames)
{
    const std::string done = "DB_FREESTYLE_ROCKIES1_ACHIEVEMENT_01";
    // The last argument edits the profile ahead of the run, so this objective counts as met in an
    // earlier one.
    ASSERT_TRUE(Start("SnowboardFreestyleGame", Track("Freestyle", "", 0.0f),
                      [&done](SnowboardPlayerProfile& aProfile) { aProfile.SetObjectiveUnlocked(done); }));
    std::vector<std::string> names;
    for (const TqAchievement* objective : engine::FindObjectsOfType<TqAchievement>())
    {
        names.push_back(objective->GetSceneObject().GetName());
    }
    EXPECT_EQ(std::ranges::count(names, done), 0) << "met in an earlier run";
    // Two of the track's own objectives and two global ones. Each must exist exactly once, under
    // the name the profile will store.
    for (const char* open : {"DB_FREESTYLE_ROCKIES1_ACHIEVEMENT_02", "DB_FREESTYLE_ROCKIES1_ACHIEVEMENT_05",
                             "Achievement_Global_13_LongGrind", "Achievement_Global_16_DoubleBackflip"})
    {
        EXPECT_EQ(std::ranges::count(names, std::string(open)), 1) << open;
    }
    EXPECT_EQ(std::ranges::count(names, std::string("Achievement_Global_01_CareerTotal")), 0)
        << "career totals are tested by the screens";
}

// The rider's reaction at the end rates the score as a percentage of the track's minimum
// score, each band from its lower bound; beating the stored high score is always the best.
TEST_F(SnowboardObjectivesTest, TheRiderReactsToTheScoreRatedAgainstTheTracksMinimum)
{
    const SnowboardLevelDefinition* level = profile->GetCurrentLevelDefinition();
    ASSERT_NE(level, nullptr);
    // The scores below are worked out from this minimum; if the level's data changes, the table
    // must follow.
    ASSERT_EQ(level->GetMinScore(), 20000);
    // Keeps the scores up to 25000 under the record, so that the bands decide them and not the
    // high-score rule.
    profile->GetLevelProgress(level->ID()).highScore = 30000;
    SnowboardPawn* rider = RideSession::FindRider();
    ASSERT_NE(rider, nullptr);
    using Reaction = eWinLoseReaction;
    // The lower bounds are 125, 100, 80, 60 and 40 percent of 20000, that is 25000, 20000, 16000,
    // 12000 and 8000. Each bound is paired with the score one below it, which falls into the next
    // band.
    const std::pair<std::int64_t, Reaction> cases[] = {
        {25000, Reaction::WinExcellent}, {24999, Reaction::WinGood},      {20000, Reaction::WinGood},
        {19999, Reaction::WinDecent},    {16000, Reaction::WinDecent},    {15999, Reaction::LoseNotBad},
        {12000, Reaction::LoseNotBad},   {11999, Reaction::LoseMediocre}, {8000, Reaction::LoseMediocre},
        {7999, Reaction::LoseBad},       {0, Reaction::LoseBad},          {30001, Reaction::WinExcellent},
    };
    for (const auto& [score, reaction] : cases)
    {
        Player()->Score = score;
        rider->pawnMode = eSnowboardPawnMode::Idle; // the rider reacts once it stands
        // Cleared for each row, so a reaction left over from the row before cannot pass for this
        // one.
        rider->pendingWinLoseReaction = Reaction::None;
        Game()->OnGameEnd();
        EXPECT_EQ(rider->pendingWinLoseReaction, reaction) << score;
    }
}

} // namespace
