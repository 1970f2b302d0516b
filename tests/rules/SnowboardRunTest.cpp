/*
 * Starts a game the way the menus would, steps it at a fixed rate and looks at the rules, the HUD
 * and the stored results. The fixture registers a scene built from a track description, hands a
 * player and a pending game to the world info, and loads the scene. From there a test steps the
 * world itself or lets the riding helpers do it until the run ends and its replay loads. Options
 * such as rivals or a kept intro are fixture fields and must be set before the start. Awkward
 * moments, such as touching the finish in mid-air, are made by calling the game's own handlers.
 */
#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipList.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassInfo.h"
#include "engine/reflection/Value.h"
#include "engine/render/RenderResourceList.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardMenuHelper.h"
#include "content/SnowboardPlayerInfo.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqCameraManager.h"
#include "framework/TqCinematicViewpoint.h"
#include "framework/TqController.h"
#include "framework/TqGameResults.h"
#include "framework/TqGameStartInfo.h"
#include "framework/TqGameState.h"
#include "framework/TqWorldInfo.h"
#include "hud/SessionResultHandler.h"
#include "hud/SnowboardHUD.h"
#include "hud/SnowboardScoringHUD.h"
#include "hud/SnowboardScoringMessageManager.h"
#include "hud/SnowboardTutorialController.h"
#include "hud/TrickListHandler.h"
#include "input/TqControllerBase.h"
#include "input/TqControllerJoystick.h"
#include "input/TqInput_Old.h"
#include "rider/SnowboardController.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardFinishTrigger.h"
#include "rules/SnowboardGame.h"
#include "rules/SnowboardLevelAudioController.h"
#include "rules/SnowboardLevelInfo.h"
#include "rules/SnowboardPlayerResults.h"
#include "rules/SnowboardPlayerState.h"
#include "rules/SnowboardScoringComponent.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "tools/RideSession.h"
#include "tools/TrackBuilder.h"
#include "tools/TrackDescription.h"
#include "ui/PointsRoller.h"
#include "ui/PopUpController.h"
#include "ui/UISoundController.h"
#include "ui/Utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Whole runs of each game mode on a small built track, through the shipped rules-object
// templates, rider and HUD: the rider rides down without input, spins off a kicker when
// the test asks, crosses the finish, and the run ends in its results and replay.
namespace
{

using Tq_GameplayFramework::TqGameState;
using Tq_GameplayFramework::TqPlayerState;
using Tq_GameplayFramework::TqWorldInfo;

constexpr const char* TRACK_SCENE = "RunTestTrack";
// Upper bound on the game clock for a ride. It lies beyond the countdown and the one-minute limit,
// so a run that fails to end cannot loop for ever.
constexpr float RUN_SECONDS = 90.0f;
// By this time the countdown, about 5 seconds, is over. Tests that need points already banked ride
// to one second past it.
constexpr float INJECT_SECONDS = 8.0f;
constexpr float PI = std::numbers::pi_v<float>;

// Writes the track as JSON. Without a finish the run can end only by the clock; without a kicker
// the feature list is empty. The time limit is one minute, and the finish lies halfway down the
// 300 m slope.
std::string Track(const std::string& aMode, bool aFinish = true, bool aKicker = true)
{
    return R"({"name": "RunTest", "mode": ")" + aMode + R"(", "levelName": "Run Test",
               "overrides": [{"gameMode": ")" +
           aMode + R"(", "timeLimit": 1}],
               "slope": {"step": 10, "berm": {"height": 2, "width": 4}, "shoulder": 10,
                         "sections": [{"length": 30, "gradient": 6, "width": 30},
                                      {"length": 270, "gradient": 14, "width": 30}]},
               "spawns": [{"name": "start", "at": 8, "height": 1}],)" +
           (aFinish ? R"("finish": {"at": 150, "height": 6, "depth": 4},)" : "") +
           R"("outOfBounds": {"depth": 20, "margin": 60}, "boundary": {"height": 6, "thickness": 2},
               "features": [)" +
           (aKicker ? R"({"kind": "kicker", "at": 60, "length": 6, "width": 24, "height": 1.5})" : "") + "]}";
}

// A TV remote with a key held, so the input makes its slot the active one.
class HeldRemote : public Tq_SnowboardGame::LegacyInput::TqControllerBase
{
public:
    HeldRemote() { SetJoystickSlot(1); }
    std::string Name() const override { return "Remote"; }
    bool IsAvailable() const override { return true; }
    Tq_SnowboardGame::LegacyInput::eControllerType Type() const override
    {
        return Tq_SnowboardGame::LegacyInput::eControllerType::TVOSRemote;
    }
    bool HasKeyActivity() const override { return true; }
};

class SnowboardRunTest : public ::testing::Test
{
protected:
    // The templates the run is made of are loaded from here, so fixtures that override SetUp call
    // this first.
    void SetUp() override { engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS); }

    // Returns whether the scene loaded, not whether a game came up: for an unknown rules name it
    // still returns true and Game() is null.
    bool Start(const std::string& aRules, const std::string& aTrack)
    {
        engine::AudioClipList::Register();
        engine::RenderResourceList::Register();
        // The builder runs when the scene loads, so it holds its own copy of the track text.
        engine::SceneManager::RegisterBuilder(TRACK_SCENE, [this, aTrack](engine::Scene&) {
            std::optional<TrackDescription> track = TrackDescription::Parse(aTrack, "RunTest.json");
            ASSERT_TRUE(track.has_value());
            TrackBuilder::Build(*track);
            // The track is built before the extras run, so they can look up what it contains, such
            // as the level info.
            if (sceneExtras)
            {
                sceneExtras();
            }
        });
        engine::SceneManager::SetBuildList({TRACK_SCENE, RideSession::EXIT_SCENE});
        // A script with no events: the rider gets no steering, and what happens depends only on
        // the slope and on the test.
        engine::Input::SetBackend(engine::ScriptedInputBackend::FromText(R"({"events": []})", "run test"));
        Tq_SnowboardGame::LegacyInput::TqInput_Old::Instance()->AddController(
            std::make_unique<Tq_SnowboardGame::LegacyInput::TqControllerJoystick>(true));
        auto profile = std::make_unique<SnowboardPlayerProfile>();
        // A fresh profile for each run, so nothing unlocked or stored elsewhere leaks in.
        profile->Reset();
        TqWorldInfo* info = TqWorldInfo::Instance();
        info->AddPlayer(std::make_shared<SnowboardPlayerInfo>("Rider", false, false, false, std::move(profile)));
        for (int rival = 0; rival < rivals; ++rival)
        {
            // Rivals come without a profile; only the first player has one to record into.
            info->AddPlayer(std::make_shared<SnowboardPlayerInfo>("Rival", false, false, false));
        }
        // Must be set before the load, since the scene takes its rules from the pending game. Both
        // exits lead to the exit scene of the build list.
        info->SetPendingGame(
            Tq_GameplayFramework::TqGameStartInfo(aRules, RideSession::EXIT_SCENE, RideSession::EXIT_SCENE, {}));
        if (!engine::SceneManager::LoadSceneNow(TRACK_SCENE))
        {
            return false;
        }
        // Gives the game two frames to come up before the intro is skipped or a test looks at it.
        world.Step(2);
        if (skipIntro)
        {
            RideSession::SkipIntro();
        }
        return true;
    }

    // Looked up at each call rather than kept, because the game goes away with its scene. Null for
    // unknown rules and once the replay has ended.
    SnowboardGame* Game() const { return dynamic_cast<SnowboardGame*>(TqWorldInfo::Instance()->ActiveGame()); }
    // The first player, who is the one with the profile. Null while there is no game, no state or
    // no player yet.
    SnowboardPlayerState* Player() const
    {
        SnowboardGame* game = Game();
        const TqGameState* state = game ? game->GameState() : nullptr;
        return state && !state->PlayerStates.empty()
                   ? dynamic_cast<SnowboardPlayerState*>(state->PlayerStates.front().Get())
                   : nullptr;
    }

    // Rides until the live run is over, spinning whenever the rider is in the air.
    void RideToTheEnd(float aSeconds = RUN_SECONDS)
    {
        // aSeconds is a point on the game clock, not a duration: a ride to 9 seconds followed by a
        // ride with the default goes on from 9 up to 90.
        while (engine::Time::GameTime() < aSeconds)
        {
            SnowboardGame* game = Game();
            if (!game || game->IsReplay() || (game->GameState() && game->GameState()->GameOver))
            {
                return;
            }
            if (SnowboardPawn* rider = RideSession::FindRider())
            {
                auto* scoring = rider->GetSceneObject().GetComponent<SnowboardScoringComponent>();
                // The listener is added once, when the rider's scoring is first found. Adding it
                // again on a later ride would count each trick twice.
                if (scoring && !bound)
                {
                    bound = true;
                    scoring->OnTrickConsumed().Add(
                        [this](SnowboardScoringTrickRef aTrick) { banked += aTrick->GetPoints(); });
                }
                // One spin landed mid-run, through the rider's own scoring hooks.
                if (inject && scoring && engine::Time::GameTime() > INJECT_SECONDS)
                {
                    // Cleared before the spin, so a fixture injects one spin at most, however many
                    // rides the test makes.
                    inject = false;
                    // Going into the air opens a trick, the update gives it 3 PI, that is 540
                    // degrees, and going back to the ground lands it. Only the scoring is told;
                    // the rider itself keeps riding.
                    scoring->OnPawnModeChanged(eSnowboardPawnMode::OnGround, eSnowboardPawnMode::InAir);
                    scoring->CurrentTrick()->UpdateTrick({0.0f, 3.0f * PI, 0.0f}, {}, engine::Vector3::Up(), 0.5f,
                                                         eJumpSide::Backside);
                    scoring->OnPawnModeChanged(eSnowboardPawnMode::InAir, eSnowboardPawnMode::OnGround);
                }
            }
            world.Step();
        }
    }

    // Steps on until the replay has loaded (or the exit scene, for a tutorial).
    void RunToTheReplay()
    {
        // At 50 steps a second this waits 4 seconds at most and then returns without complaint, so
        // a caller that needs the replay checks for it.
        for (int frame = 0; frame < 200 && !(Game() && Game()->IsReplay()); ++frame)
        {
            world.Step();
        }
    }

    // The centre messages of the first player's HUD.
    const SnowboardScoringMessageManager* Messages() const
    {
        // A link in this chain can be missing while a scene comes or goes; the result is then null
        // and the test decides what that means.
        const SnowboardPlayerState* player = Player();
        const auto* controller = player ? player->Controller.Get() : nullptr;
        const auto* hud = controller ? dynamic_cast<SnowboardHUD*>(controller->HUD()) : nullptr;
        const SnowboardScoringHUD* scoring = hud ? hud->m_scoringHUD.Get() : nullptr;
        return scoring ? scoring->m_messageManager.Get() : nullptr;
    }

    SnowboardHUD* Hud() const
    {
        const SnowboardPlayerState* player = Player();
        const auto* controller = player ? player->Controller.Get() : nullptr;
        return controller ? dynamic_cast<SnowboardHUD*>(controller->HUD()) : nullptr;
    }

    // The boardercross speedometer's value and unit.
    std::string SpeedLabels() const
    {
        const SnowboardPlayerState* player = Player();
        const auto* controller = player ? player->Controller.Get() : nullptr;
        const auto* hud = controller ? dynamic_cast<SnowboardHUD*>(controller->HUD()) : nullptr;
        const SnowboardScoringHUD* scoring = hud ? hud->m_scoringHUD.Get() : nullptr;
        const engine::KitText* amount = scoring ? scoring->boardercrossSpeedAmount.Get() : nullptr;
        const engine::KitText* measure = scoring ? scoring->boardercrossSpeedMeasure.Get() : nullptr;
        // Number and unit with a space between, so a caller can read the number from the front and
        // search for the unit. Empty when there is no such label.
        return amount && measure ? amount->ShownText() + " " + measure->ShownText() : std::string();
    }

    static std::vector<std::string> Texts(const std::vector<SnowboardScoringMessage>& aMessages)
    {
        std::vector<std::string> texts;
        for (const SnowboardScoringMessage& message : aMessages)
        {
            // Takes the first line of a message, so a message passed in must have at least one.
            texts.push_back(message.Messages().front());
        }
        return texts;
    }

    // Runs at 50 frames a second; the frame counts in the tests follow from it, such as 100 steps
    // for 2 seconds.
    test::TestWorld world{1.0 / 50.0};
    // Called while the scene is being built, after the track, for objects a test wants in place
    // from the start.
    std::function<void()> sceneExtras;
    // Set to false by tests that look at what happens during the intro.
    bool skipIntro = true;
    // Number of players added after the first.
    int rivals = 0;
    // Whether the bank listener has been added; a test that adds a listener of its own sets it
    // too.
    bool bound = false;
    // Set to false by tests whose counts or positions an extra trick would disturb.
    bool inject = true;
    // Sum of the points of consumed tricks, kept by the listener apart from the player's score, so
    // the two can be compared.
    std::int64_t banked = 0;
};

class SnowboardTrickModeRunTest : public SnowboardRunTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(SnowboardTrickModeRunTest, BanksTricksReachesTheFinishAndStoresItsResults)
{
    const std::string rules = GetParam();
    ASSERT_TRUE(Start(rules, Track("Freestyle")));
    ASSERT_NE(Game(), nullptr);
    // Only the start of the name is compared: rfind from position 0 gives 0 exactly when the name
    // begins with the rules' name.
    EXPECT_EQ(Game()->GetSceneObject().GetName().rfind(rules, 0), 0u);
    // Rides just long enough for the injected spin to be banked, so the finish below comes with a
    // score above zero.
    RideToTheEnd(INJECT_SECONDS + 1.0f);
    // The rider reaches the finish line, and touches it again before the run ends.
    SnowboardFinishTrigger* finish = SnowboardFinishTrigger::GetInstance();
    SnowboardPawn* rider = RideSession::FindRider();
    ASSERT_TRUE(finish && rider);
    auto* body = rider->GetSceneObject().GetComponent<engine::Collider>();
    ASSERT_NE(body, nullptr);
    // The touch is made by hand, so the test need not wait for the rider to reach the line.
    finish->OnTriggerEnter(*body);
    // A second touch must leave both the finish state and the score as the first one set them.
    finish->OnTriggerEnter(*body);
    RideToTheEnd();
    SnowboardPlayerState* player = Player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->PlayerFinishState(), TqPlayerState::eFinishState::LEVEL_COMPLETE);
    EXPECT_GT(banked, 0);
    EXPECT_EQ(player->Score, banked) << "the score is the banked trick points";
    EXPECT_NE(SnowboardFinishTrigger::GetInstance(), nullptr);

    RunToTheReplay();
    const Tq_GameplayFramework::TqGameResults* results = TqWorldInfo::Instance()->PreviousGameResults();
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->PlayerStateList().size(), 1u);
    const auto* record = dynamic_cast<const SnowboardPlayerResults*>(results->PlayerStateList().front().get());
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->hasCompletedTrack);
    EXPECT_EQ(record->Score(), banked);
    ASSERT_TRUE(Game() && Game()->IsReplay());

    // The replayed rider crosses the finish again: the replay goes on, nothing is stored twice.
    for (int frame = 0; frame < 1500 && Game() && Game()->IsReplay(); ++frame)
    {
        // Up to 30 seconds of replay, enough for the recorded ride to pass the finish once more.
        world.Step();
    }
    // Compares the object itself: a replay that stored results of its own would have put another
    // one here.
    EXPECT_EQ(TqWorldInfo::Instance()->PreviousGameResults(), results);
}

// A spin still in the air at the finish lands on the run-out: the results wait for its
// bank, so the HUD, the run's results and the results screen show one score, and the
// HUD's total never goes back.
TEST_F(SnowboardRunTest, ATrickLandedAfterTheFinishCountsOnTheHudTheResultsAndTheResultsScreen)
{
    ASSERT_TRUE(Start("SnowboardFreestyleGame", Track("Freestyle")));
    RideToTheEnd(INJECT_SECONDS + 1.0f);
    const std::int64_t beforeFinish = Player()->Score;
    ASSERT_GT(beforeFinish, 0) << "the spin on the way down is banked";
    SnowboardPawn* rider = RideSession::FindRider();
    auto* scoring = rider->GetSceneObject().GetComponent<SnowboardScoringComponent>();
    // A Ref turns null when the roller is destroyed with its scene, and the lambda below relies on
    // that. A raw pointer would be left dangling.
    const engine::Ref<PointsRoller> roller = Hud()->m_scoringHUD->Roller();
    ASSERT_TRUE(scoring && roller);
    // Opens the second trick, another 540, and leaves it in the air while the finish is touched.
    scoring->OnPawnModeChanged(eSnowboardPawnMode::OnGround, eSnowboardPawnMode::InAir);
    const SnowboardScoringTrickRef runOut = scoring->CurrentTrick();
    runOut->UpdateTrick({0.0f, 3.0f * PI, 0.0f}, {}, engine::Vector3::Up(), 0.5f, eJumpSide::Backside);
    bool runOutBanked = false;
    // Compares the trick itself and not its points, and keeps the answer true once it has been,
    // whatever is banked afterwards.
    scoring->OnTrickConsumed().Add([&](SnowboardScoringTrickRef aTrick) { runOutBanked |= aTrick == runOut; });
    SnowboardFinishTrigger::GetInstance()->OnTriggerEnter(*rider->GetSceneObject().GetComponent<engine::Collider>());

    // The HUD's total as each frame shows it, and what it rolls towards; the HUD goes with
    // the run's scene when the replay loads.
    std::int64_t shown = 0;
    std::int64_t hudTarget = 0;
    auto watchHud = [&] {
        if (const PointsRoller* live = roller.Get())
        {
            EXPECT_GE(live->Total(), shown) << "at " << engine::Time::GameTime() << " s";
            shown = std::max(shown, live->Total());
            // What is shown plus what is still to be rolled in. With 300 shown and 200 to come,
            // the HUD is heading for 500.
            hudTarget = live->Total() + live->Current();
        }
    };
    // Two seconds is longer than the usual delay before the run exits, so the missing results
    // below can only be waiting for the trick.
    const float landAt = engine::Time::GameTime() + 2.0f;
    while (engine::Time::GameTime() < landAt)
    {
        world.Step();
        watchHud();
    }
    ASSERT_TRUE(Game()->GameState()->GameOver);
    EXPECT_EQ(TqWorldInfo::Instance()->PreviousGameResults(), nullptr) << "past the exit delay, still in the air";
    // Lands the trick; only now may the results be made and the replay load.
    scoring->OnPawnModeChanged(eSnowboardPawnMode::InAir, eSnowboardPawnMode::OnGround);
    while (Game() && !Game()->IsReplay())
    {
        world.Step();
        watchHud();
    }
    EXPECT_TRUE(runOutBanked) << "the run-out trick is banked";
    Tq_GameplayFramework::TqGameResults* results = TqWorldInfo::Instance()->PreviousGameResults();
    ASSERT_NE(results, nullptr);
    const auto* record = dynamic_cast<const SnowboardPlayerResults*>(results->PlayerStateList().front().get());
    ASSERT_NE(record, nullptr);
    const std::int64_t final = record->Score();
    EXPECT_GT(final, beforeFinish);
    // The results are compared with the sum over the bank events, so a trick lost or counted twice
    // on the way would show.
    EXPECT_EQ(final, banked) << "every banked trick counts, the run-out's too";
    EXPECT_EQ(hudTarget, final) << "the HUD rolls to the results' score";
    // The spin on the way down and the one on the run-out; tricks the rider makes alone may add to
    // them.
    EXPECT_GE(record->tricksLanded, 2);

    // The results screen of a shipped freestyle track, over these results.
    test::TempDir data;
    // Settings and saved data go to a temporary folder for this part of the test.
    engine::DataPaths::SetDataFolder(data.Path());
    engine::StoredSettings::Open(data.Path());
    // The layouts are kept by resolution, and the results screen is built from the set named here.
    // The path is static, so it is put back below.
    SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/1280/";
    SnowboardConst::GAME_MODE = eSnowboardGameMode::Freestyle;
    for (const char* name : {"UI_Camera", "PopUp"})
    {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        // The results screen uses these two objects, and loading its scene would otherwise destroy
        // them.
        engine::DontDestroyOnLoad(object);
        if (std::string(name) == "PopUp")
        {
            object->AddComponent<PopUpController>();
        }
        else
        {
            object->AddComponent<engine::KitCamera>();
        }
    }
    // The built test track is no shipped level, so the results borrow the name of one that the
    // screen can look up.
    results->levelName = "Level1";
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("session_results"));
    world.Step();
    const SessionResultHandler* screen = engine::FindObjectOfType<SessionResultHandler>();
    ASSERT_NE(screen, nullptr);
    engine::SceneObject* label = Utils::FindChildByName(screen->Layout(), "TEXT_TOTAL_SCORE", true);
    ASSERT_NE(label, nullptr);
    // Formatted with the same helper as the screen, so only the number itself can make a
    // difference.
    EXPECT_EQ(label->GetComponent<engine::KitText>()->ShownText(), Utils::FormatN0(final));
    SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/";
    engine::StoredSettings::Close();
}

// Time is up with a trick in the air: it lands, and nothing of it is banked anywhere.
TEST_F(SnowboardRunTest, ATrickLandedAfterTheTimeOutIsDroppedEverywhere)
{
    // No finish on this track, so the run can end only by time.
    ASSERT_TRUE(Start("SnowboardFreestyleGame", Track("Freestyle", false)));
    RideToTheEnd(INJECT_SECONDS + 1.0f);
    SnowboardPawn* rider = RideSession::FindRider();
    auto* scoring = rider->GetSceneObject().GetComponent<SnowboardScoringComponent>();
    ASSERT_NE(scoring, nullptr);
    // The spin on the way down has already been banked, so the checks below compare with the state
    // at this point and not with zero.
    const int bankedBefore = Player()->ConsumedTricks();
    const std::int64_t consumedBefore = banked;
    scoring->OnPawnModeChanged(eSnowboardPawnMode::OnGround, eSnowboardPawnMode::InAir);
    scoring->CurrentTrick()->UpdateTrick({0.0f, 3.0f * PI, 0.0f}, {}, engine::Vector3::Up(), 0.5f, eJumpSide::Backside);
    // Ends the run while the trick is still open, which spares the test the full minute.
    Game()->GameTimeOver();
    world.Step(10);
    scoring->OnPawnModeChanged(eSnowboardPawnMode::InAir, eSnowboardPawnMode::OnGround);
    const PointsRoller* roller = Hud()->m_scoringHUD->Roller();
    ASSERT_NE(roller, nullptr);
    world.Step(10);
    // The spin banked before the time-out is gone from the score as well: a freestyle run that
    // does not finish is worth nothing.
    EXPECT_EQ(Player()->Score, 0);
    // The number of tricks is kept even though their points are not.
    EXPECT_EQ(Player()->ConsumedTricks(), bankedBefore);
    EXPECT_EQ(banked, consumedBefore) << "no bank event reaches the display or anyone else";
    // The HUD has to return to zero too, with nothing left to roll in.
    EXPECT_EQ(roller->Total() + roller->Current(), 0);
    RunToTheReplay();
    const Tq_GameplayFramework::TqGameResults* results = TqWorldInfo::Instance()->PreviousGameResults();
    ASSERT_NE(results, nullptr);
    const auto* record = dynamic_cast<const SnowboardPlayerResults*>(results->PlayerStateList().front().get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Score(), 0);
    EXPECT_EQ(record->tricksLanded, bankedBefore);
    EXPECT_FALSE(record->hasCompletedTrack);
}

// The constants' safe area is empty, so on every screen the score group moves right and
// the trick lines left by half the layout's width: the layout places them so that they
// land where the HUD shows them, inside the screen.
TEST_F(SnowboardRunTest, TheScoreGroupComboLabelsAndTrickLinesShiftForTheSafeArea)
{
    ASSERT_TRUE(Start("SnowboardFreestyleGame", Track("Freestyle")));
    const engine::SceneObject* layout = Hud()->UI_HUD_GO.Get();
    ASSERT_NE(layout, nullptr);
    // The layout's place and the way each moves: 18 screen units, whatever the layout's
    // own width scale.
    struct Placed
    {
        const char* path;
        float layoutX;
        float direction;
    };
    for (const Placed& entry :
         {Placed{"TOP/SCORE", -25.0f, 1.0f}, Placed{"TOP/TRICKS/TRICK_CURRENT_TEXT", 18.0f, -1.0f},
          Placed{"TOP/TRICKS/TRICK_PREVIOUS_TEXT", 18.0f, -1.0f}})
    {
        const engine::Transform* found = layout->GetTransform().Find(entry.path);
        ASSERT_NE(found, nullptr) << entry.path;
        // The shift is 18 units on screen, so it is divided by the parent's scale to get local
        // units. At a scale of 1 the score group goes from -25 to -7 and the trick lines from 18
        // to 0.
        const float scale = found->GetParent()->GetLossyScale().x;
        EXPECT_NEAR(found->GetLocalPosition().x, entry.layoutX + entry.direction * 18.0f / scale, 1e-3f) << entry.path;
        // Checked in world units: half the screen is 18 wide, so 17 leaves a small margin at the
        // edge.
        EXPECT_LT(std::abs(found->GetPosition().x), 17.0f) << entry.path << " is on the screen";
    }
}

// The three modes whose score is made of tricks. The race scores its remaining time and has a test
// of its own.
INSTANTIATE_TEST_SUITE_P(TrickModes, SnowboardTrickModeRunTest,
                         ::testing::Values("SnowboardFreestyleGame", "SnowboardBigAirGame", "SnowboardHalfpipeGame"));

class SnowboardRunFiguresTest : public SnowboardRunTest, public ::testing::WithParamInterface<const char*>
{
};

// The record's air time is the banked tricks' (the kicker's straight air is none), and the
// top speed is the one the boardercross HUD reports every frame (the only panel showing it).
TEST_P(SnowboardRunFiguresTest, TheRecordHoldsTheBankedAirAndTheRacesTopSpeed)
{
    const std::string rules = GetParam();
    // No made-up spin here: air and tricks should come only from what the rider does on the track.
    inject = false;
    ASSERT_TRUE(Start(rules, Track(rules == "SnowboardBoardercrossGame" ? "Boardercross" : "Freestyle")));
    float topSpeed = 0.0f;
    float airborne = 0.0f;
    float bankedAir = 0.0f;
    int bankedTricks = 0;
    std::string speedShown;
    float speedNow = 0.0f;
    // Rides as RideToTheEnd does, but measures speed and air after each frame. The game is fetched
    // again each time round, since it can go away during a step.
    for (SnowboardGame* game = Game();
         game && !game->IsReplay() && !game->GameState()->GameOver && engine::Time::GameTime() < RUN_SECONDS;
         game = Game())
    {
        const SnowboardPlayerState* player = Player();
        // Taken before the step: the frame in which the rider crosses the line still belongs to
        // the live run.
        const bool live = game->GameState()->GameStartUnlock && player &&
                          player->PlayerFinishState() == TqPlayerState::eFinishState::NONE;
        world.Step();
        const SnowboardPawn* rider = RideSession::FindRider();
        if (auto* scoring = rider && !bound
                                ? RideSession::FindRider()->GetSceneObject().GetComponent<SnowboardScoringComponent>()
                                : nullptr)
        {
            // Claims the fixture's flag for this listener, which is added once and adds up air
            // time and tricks instead of points.
            bound = true;
            scoring->OnTrickConsumed().Add([&](SnowboardScoringTrickRef aTrick) {
                bankedAir += aTrick->GetAirTime();
                ++bankedTricks;
            });
        }
        if (live && rider && rider->Body())
        {
            // Metres per second to km/h: 10 m/s is 36 km/h.
            topSpeed = std::max(topSpeed, rider->Body()->GetVelocity().Magnitude() * 3.6f);
            airborne += rider->PawnMode() == eSnowboardPawnMode::InAir ? engine::Time::DeltaTime() : 0.0f;
            // Sampled once, after the countdown, when the rider is under way. The label and the
            // body's speed are read in the same frame so that they can be compared.
            if (rules == "SnowboardBoardercrossGame" && speedShown.empty() && engine::Time::GameTime() > 8.0f)
            {
                speedShown = SpeedLabels();
                // Kilometres to miles: 36 km/h is about 22.4 mph.
                speedNow = rider->Body()->GetVelocity().Magnitude() * 3.6f * 0.62137f;
            }
        }
    }
    if (rules == "SnowboardBoardercrossGame")
    {
        // atof reads the leading number and stops at the unit. The margin of 1 allows for what the
        // label rounds away.
        EXPECT_NEAR(std::atof(speedShown.c_str()), speedNow, 1.0) << speedShown << ": the HUD's speed, in mph";
        EXPECT_NE(speedShown.find(" MPH"), std::string::npos) << speedShown;
    }
    RunToTheReplay();
    const Tq_GameplayFramework::TqGameResults* results = TqWorldInfo::Instance()->PreviousGameResults();
    ASSERT_TRUE(results && !results->PlayerStateList().empty());
    const auto* record = dynamic_cast<const SnowboardPlayerResults*>(results->PlayerStateList().front().get());
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->hasCompletedTrack);
    EXPECT_EQ(record->tricksLanded, bankedTricks);
    // The rider was in the air for over a second more than the banked tricks account for, so the
    // jump off the kicker did happen and was left out of the record.
    EXPECT_GT(airborne, bankedAir + 1.0f) << "the kicker's straight air is no trick";
    EXPECT_FLOAT_EQ(record->totalAirTime, bankedAir);
    if (rules == "SnowboardBoardercrossGame")
    {
        // The record may be higher than what was measured here, because it goes on after the
        // finish while the loop stops measuring there.
        EXPECT_GE(record->topSpeed, 0.99f * topSpeed) << "km/h, the run-out after the finish included";
        EXPECT_GT(record->topSpeed, 20.0f);
        EXPECT_LT(record->topSpeed, 100.0f);
    }
    else
    {
        // The trick modes do not show the speed panel, so nothing reports a speed to record.
        EXPECT_FLOAT_EQ(record->topSpeed, 0.0f);
    }
}

// The race is included here, since air time and tricks go into its record as well.
INSTANTIATE_TEST_SUITE_P(EveryMode, SnowboardRunFiguresTest,
                         ::testing::Values("SnowboardFreestyleGame", "SnowboardBigAirGame", "SnowboardHalfpipeGame",
                                           "SnowboardBoardercrossGame"));

TEST_F(SnowboardRunTest, ABoardercrossRunScoresTheTimeLeftAtTheFinish)
{
    ASSERT_TRUE(Start("SnowboardBoardercrossGame", Track("Boardercross")));
    // Two different clocks that happen to share a number: the game's limit counts in minutes and
    // the race's allowance in seconds, so the race clock runs out long before the other.
    EXPECT_FLOAT_EQ(Game()->TimeLimit(), 60.0f) << "the background limit";
    ASSERT_NE(Player(), nullptr);
    EXPECT_DOUBLE_EQ(Player()->TotalTime(), 60.0) << "the track's allowance";
    RideToTheEnd();
    SnowboardPlayerState* player = Player();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->PlayerFinishState(), TqPlayerState::eFinishState::LEVEL_COMPLETE);
    EXPECT_GT(player->TimeAttackTimeLeft, 10.0);
    EXPECT_LT(player->TimeAttackTimeLeft, 55.0);
    // The whole score is the time part; nothing else is added to it.
    EXPECT_EQ(player->Score, player->BaseTimeAttackScore);
    // 7500 points for each second left, so 40 seconds would give 300,000. The margin of 1 covers
    // the rounding to a whole number.
    EXPECT_NEAR(static_cast<double>(player->Score), 7500.0 * player->TimeAttackTimeLeft, 1.0);
}

// The label is looked up again only when the stance or the language changes: each change
// shows on the frame after it.
TEST_F(SnowboardRunTest, TheStanceLabelFollowsTheStanceAndTheLanguage)
{
    inject = false;
    ASSERT_TRUE(Start("SnowboardFreestyleGame", Track("Freestyle", false, false)));
    SnowboardPawn* rider = RideSession::FindRider();
    const SnowboardHUD* hud = Hud();
    ASSERT_TRUE(rider && hud);
    ASSERT_EQ(rider->Stance(), eStanceType::Regular);
    // In the air the stance stays as it is set: the hop off the start after the GO.
    for (int frame = 0; frame < 1000 && !Game()->GameState()->GameStartUnlock; ++frame)
    {
        world.Step();
    }
    for (int frame = 0; frame < 1000 && rider->PawnMode() != eSnowboardPawnMode::InAir; ++frame)
    {
        world.Step();
    }
    ASSERT_EQ(rider->PawnMode(), eSnowboardPawnMode::InAir);
    EXPECT_EQ(hud->StanceText(), "Regular");
    rider->SetReversedStance(true);
    // The label is refreshed by the HUD's frame, so a step is needed after the stance or the
    // language changes.
    world.Step();
    EXPECT_EQ(hud->StanceText(), "Switch");
    engine::Localization& localization = engine::Localization::Instance();
    localization.SetLanguage(engine::LanguageCode::RU);
    world.Step();
    // The text is copied and English restored before anything is compared, because the language is
    // shared with other tests.
    const std::string russian = hud->StanceText();
    localization.SetLanguage(engine::LanguageCode::EN);
    EXPECT_EQ(russian, "Свитч");
    world.Step();
    EXPECT_EQ(hud->StanceText(), "Switch");
}

// The game checks every frame whether a rider waits for a respawn and takes it up at once.
TEST_F(SnowboardRunTest, ARiderWaitingForARespawnIsRespawnedByTheGame)
{
    inject = false;
    ASSERT_TRUE(Start("SnowboardFreestyleGame", Track("Freestyle", false, false)));
    RideToTheEnd(8.0f);
    SnowboardPawn* rider = RideSession::FindRider();
    Tq_GameplayFramework::TqController* controller = rider ? rider->Controller() : nullptr;
    ASSERT_NE(controller, nullptr);
    // Distance down the slope. The spawn is at 8, and more than 20 is required here so that a
    // value under 20 at the end proves the rider was moved back.
    const float ridden = rider->GetTransform().GetPosition().z;
    ASSERT_GT(ridden, 20.0f);
    // The control: the same frames without a request must simply carry the rider further.
    world.Step(5);
    EXPECT_GT(rider->GetTransform().GetPosition().z, ridden) << "no respawn without a request";
    controller->RequiresPawnRespawn = true;
    world.Step();
    // The request is taken down in the very frame that handles it, so it cannot cause a second
    // respawn.
    EXPECT_FALSE(controller->RequiresPawnRespawn);
    world.Step(2);
    EXPECT_LT(rider->GetTransform().GetPosition().z, 20.0f) << "back at the start";
}

// The speed text's outline is the boost glow: lit exactly while the rider is boosting.
TEST_F(SnowboardRunTest, TheSpeedometerGlowsWhileTheRiderIsBoosting)
{
    ASSERT_TRUE(Start("SnowboardBoardercrossGame", Track("Boardercross")));
    // Six seconds takes the run past its countdown, with the race panel showing.
    while (engine::Time::GameTime() < 6.0f)
    {
        world.Step();
    }
    const SnowboardPlayerState* player = Player();
    const auto* controller = player ? player->Controller.Get() : nullptr;
    const auto* hud = controller ? dynamic_cast<SnowboardHUD*>(controller->HUD()) : nullptr;
    const SnowboardScoringHUD* scoring = hud ? hud->m_scoringHUD.Get() : nullptr;
    ASSERT_TRUE(scoring && scoring->SpeedBoost() && scoring->boardercrossSpeedAmount.Get());
    const engine::Transform* glow = scoring->boardercrossSpeedAmount->GetTransform().Find("EFFECT");
    ASSERT_NE(glow, nullptr) << "the speed text's effect copies";
    EXPECT_FALSE(glow->GetSceneObject().IsActiveSelf());
    // Sets the boost time by hand in place of an earned one. Two seconds is far more than the one
    // frame stepped, so the glow has to be on.
    scoring->SpeedBoost()->m_speedPointTimer = 2.0f;
    world.Step();
    EXPECT_TRUE(glow->GetSceneObject().IsActiveSelf());
    // Ends the boost early, and the next frame must put the glow out.
    scoring->SpeedBoost()->ResetTimer();
    world.Step();
    EXPECT_FALSE(glow->GetSceneObject().IsActiveSelf());
}

TEST_F(SnowboardRunTest, ABoardercrossRiderOutOfTimeScoresNothing)
{
    ASSERT_TRUE(Start("SnowboardBoardercrossGame", Track("Boardercross", false)));
    // The 200 seconds are only a cap; the ride returns as soon as the game is over.
    RideToTheEnd(200.0f);
    SnowboardPlayerState* player = Player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->PlayerFinishState(), TqPlayerState::eFinishState::TIME_OUT);
    // The fixture's spin was landed on the way, yet a race without a finish is worth nothing.
    EXPECT_EQ(player->Score, 0);
    EXPECT_FALSE(Game()->GameState()->TimeRunOut) << "the HUD's time-out, not the background limit";
}

TEST_F(SnowboardRunTest, ATutorialRunHasNoCountdownAndItsFinishFailsTheTask)
{
    ASSERT_TRUE(Start("SnowboardTutorialGame", Track("Tutorial", true, false)));
    // Three frames are enough for the input to unlock here, where the other modes count down for
    // seconds.
    world.Step(3);
    ASSERT_NE(Game()->GameState(), nullptr);
    EXPECT_TRUE(Game()->GameState()->GameStartUnlock) << "input unlocks at once";
    ASSERT_NE(SnowboardTutorialController::Instance(), nullptr);
    // The rider touches the finish line twice.
    SnowboardFinishTrigger* finish = SnowboardFinishTrigger::GetInstance();
    SnowboardPawn* rider = RideSession::FindRider();
    ASSERT_TRUE(finish && rider);
    auto* body = rider->GetSceneObject().GetComponent<engine::Collider>();
    ASSERT_NE(body, nullptr);
    // A frame passes between the touches, so the first failure has been dealt with when the second
    // arrives.
    finish->OnTriggerEnter(*body);
    world.Step();
    finish->OnTriggerEnter(*body);
    world.Step();
    // The first failure wins: a task that has failed ignores the second touch.
    EXPECT_EQ(SnowboardTutorialController::Instance()->FailedTasks(), 1);
    // In a tutorial the finish line fails the task but neither completes the run nor ends it.
    EXPECT_EQ(Player()->PlayerFinishState(), TqPlayerState::eFinishState::NONE);
    EXPECT_FALSE(Game()->GameState()->GameOver);
}

TEST_F(SnowboardRunTest, BadRulesInputIsLoggedOnceAndTheRunGoesOnOrEndsCleanly)
{
    // The scene itself loads, so the start succeeds; only the rules are missing.
    ASSERT_TRUE(Start("NoSuchGameMode", Track("Freestyle")));
    EXPECT_EQ(world.Logs().Count("NoSuchGameMode"), 1) << world.Logs().Dump();
    EXPECT_EQ(TqWorldInfo::Instance()->ActiveGame(), nullptr);
    // A second of frames without a game, which the rest of the scene has to survive.
    world.Step(50);
}

TEST_F(SnowboardRunTest, TheIntroViewpointsPlayUntilTheFadeThenTheHudCountsDown)
{
    // Filled by the scene extras below, and read after the skip, when the viewpoints may be gone;
    // the Refs cope with that.
    std::vector<engine::Ref<Tq_GameplayFramework::TqCinematicViewpoint>> intro;
    sceneExtras = [&intro] {
        engine::Value::List entries;
        for (const char* name : {"intro_01", "intro_02"})
        {
            engine::SceneObject* view = engine::SceneObject::Create(name);
            // Each view holds 3 s: the fly-by outlasts the wait below.
            auto* clip = view->AddComponent<engine::Animation>();
            // The clip must not start by itself: it is for the viewpoint to play it.
            clip->playAutomatically = false;
            clip->clips = {engine::AnimationClip{"shot", 3.0f, engine::WrapMode::Once, {}}};
            clip->clip = "shot";
            auto* viewpoint = view->AddComponent<Tq_GameplayFramework::TqCinematicViewpoint>();
            intro.emplace_back(viewpoint);
            // An object reference goes into a reflected list as the object's instance id.
            entries.emplace_back(viewpoint->GetInstanceId());
        }
        SnowboardLevelInfo* level = engine::FindObjectOfType<SnowboardLevelInfo>();
        ASSERT_NE(level, nullptr);
        const engine::ClassInfo& info = level->GetClass();
        // Written while the scene is being built, so the list is in place before the game looks
        // for an intro.
        ASSERT_TRUE(info.SetValue(info.FromObject(level), *info.FindField("cinematicViewpoints"), entries));
    };
    skipIntro = false;
    ASSERT_TRUE(Start("SnowboardFreestyleGame", Track("Freestyle")));
    SnowboardPlayerState* player = Player();
    ASSERT_NE(player, nullptr);
    const Tq_GameplayFramework::TqCameraManager* cameras = player->Controller->CameraManager();
    ASSERT_NE(cameras, nullptr);
    ASSERT_EQ(intro.size(), 2u);
    // An index of 0 or more means the camera manager has taken the viewpoint on; -1, expected
    // after the skip, means it no longer has it.
    EXPECT_GE(cameras->GetViewpointIndex(intro[0].Get()), 0);
    EXPECT_GE(cameras->GetViewpointIndex(intro[1].Get()), 0);
    EXPECT_FALSE(intro[0]->IsLastCinematicViewpoint());
    EXPECT_TRUE(intro[1]->IsLastCinematicViewpoint());
    // Two seconds, less than the first view's three, so the intro cannot have ended by itself.
    world.Step(100);
    EXPECT_TRUE(player->isCinematic) << "the intro waits for the player";
    EXPECT_FALSE(Game()->GameState()->GameStartUnlock);

    RideSession::SkipIntro();
    EXPECT_FALSE(player->isCinematic);
    EXPECT_EQ(cameras->GetViewpointIndex(intro[0].Get()), -1);
    EXPECT_EQ(cameras->GetViewpointIndex(intro[1].Get()), -1);
    const SnowboardScoringMessageManager* messages = Messages();
    ASSERT_NE(messages, nullptr);
    // Two seconds after the skip, at one number a second.
    world.Step(100);
    EXPECT_EQ(Texts(messages->ShownHistory()), (std::vector<std::string>{"3", "2"})) << "two seconds in";
    // Three more seconds, five since the skip: the countdown is through and the input is free.
    world.Step(150);
    EXPECT_TRUE(Game()->GameState()->GameStartUnlock);
    EXPECT_EQ(Texts(messages->ShownHistory()), (std::vector<std::string>{"3", "2", "1", "GO!"}));

    // The end of the run keeps only objective and time-up messages.
    using Message = SnowboardScoringMessage;
    // The helper returns a const manager; the cast lets the test queue a message directly instead
    // of meeting an objective.
    const_cast<SnowboardScoringMessageManager*>(messages)->QueueMessage(
        Message("ingame_msg_Achievement", Message::eMessageType::objective, 0, Message::eMessageEffect::pop_and_shake));
    // Ending the run sifts the queue, and the objective message has to survive it.
    Game()->GameTimeOver();
    EXPECT_EQ(Texts(messages->QueuedMessages()), (std::vector<std::string>{"ingame_msg_Achievement"}));
}

TEST_F(SnowboardRunTest, PauseHandsTheInputToTheMenusAndStopsTheLevelSound)
{
    ASSERT_TRUE(Start("SnowboardFreestyleGame", Track("Freestyle")));
    engine::SceneObject* ambience = engine::SceneObject::Find("Ambience");
    ASSERT_NE(ambience, nullptr) << "every track plays its wind";
    auto* source = ambience->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source && source->clip && ambience->GetComponent<SnowboardLevelAudioController>());
    // Six seconds, past the countdown, so the pause comes in a running game.
    world.Step(300);
    ASSERT_TRUE(Game()->GameState()->GameStartUnlock);
    // The profile stores a step, which picks the actual volume from the table of factors.
    const auto level = static_cast<std::size_t>(SnowboardGame::currentProfile()->GetSfxLevel());
    EXPECT_FLOAT_EQ(source->volume, SnowboardConst::SOUNDFX_FACTOR[level]) << "the profile's sound-effect level";
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());

    using Tq_SnowboardGame::LegacyInput::TqInput_Old;
    // A pause changes three things together: multi-touch, the input mode and the level's sound.
    // Resuming has to bring back each of them.
    Game()->PauseGame();
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    EXPECT_EQ(TqInput_Old::Existing()->GameInputMode(), TqInput_Old::eGameInputMode::UI);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NE(UISoundController::GetInstance(), nullptr);
    world.Step(50);
    Game()->ResumeGame();
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());
    EXPECT_EQ(TqInput_Old::Existing()->GameInputMode(), TqInput_Old::eGameInputMode::Game);
    EXPECT_TRUE(source->IsPlaying());
    // The source is stopped by the pause and not held at its position, so it plays from 0 again.
    EXPECT_FLOAT_EQ(source->GetTime(), 0.0f) << "the level sound starts again from its start";
}

TEST_F(SnowboardRunTest, TheReplayIsTimedForTheVideoFromItsStartToItsEnd)
{
    ASSERT_TRUE(Start("SnowboardFreestyleGame", Track("Freestyle")));
    world.Step(300);
    // Ends the run at once; a run that timed out gets its replay too.
    Game()->GameTimeOver();
    RunToTheReplay();
    world.Step(2);
    ASSERT_TRUE(Game() && Game()->IsReplay());
    const SnowboardMenuHelper& menus = SnowboardMenuHelper::Instance();
    const float start = menus.RecordingStartTime;
    EXPECT_GT(start, 0.0f);
    // Still zero while the replay plays, so a stop time left from elsewhere cannot satisfy the
    // last check.
    EXPECT_EQ(menus.RecordingStopTime, 0.0f);
    // Up to a minute of frames; once the replay is over there is no active game.
    for (int frame = 0; frame < 3000 && Game(); ++frame)
    {
        world.Step();
    }
    EXPECT_EQ(Game(), nullptr) << "the replay has ended";
    EXPECT_GT(menus.RecordingStopTime, start);
}

TEST_F(SnowboardRunTest, ARaceIsWonByTheRacerTheScoringDisplayShowsFirst)
{
    // Has to be set before Start, which adds the players.
    rivals = 1;
    ASSERT_TRUE(Start("SnowboardBoardercrossGame", Track("Boardercross")));
    const TqGameState* state = Game()->GameState();
    ASSERT_EQ(state->PlayerStates.size(), 2u);
    auto* one = dynamic_cast<SnowboardPlayerState*>(state->PlayerStates[0].Get());
    auto* two = dynamic_cast<SnowboardPlayerState*>(state->PlayerStates[1].Get());
    ASSERT_TRUE(one && two);
    auto* hud = dynamic_cast<SnowboardHUD*>(one->Controller->HUD());
    ASSERT_TRUE(hud && hud->m_scoringHUD);
    auto* riderOne = dynamic_cast<SnowboardPawn*>(one->Controller->Pawn());
    auto* riderTwo = dynamic_cast<SnowboardPawn*>(two->Controller->Pawn());
    ASSERT_TRUE(riderOne && riderTwo);
    // The reaction waits for a rider standing still: both brake to a stand at the start.
    for (int frame = 0; frame < 100 && (riderOne->PawnMode() != eSnowboardPawnMode::Idle ||
                                        riderTwo->PawnMode() != eSnowboardPawnMode::Idle);
         ++frame)
    {
        world.Step();
    }
    // From here the end of the game goes by the places on the scoring display and not by points
    // against the track's minimum.
    Game()->SetIsMultiplayerGame(true);
    SnowboardScoringHUD& scoring = *hud->m_scoringHUD;
    // The display is given both racers by hand, so the result depends only on the place set in the
    // loop.
    scoring.PlayerOneState = one;
    scoring.PlayerTwoState = two;

    using Place = SnowboardScoringHUD::ePlayerPlaceState;
    // Second comes before first, so both riders must change their reaction in the second pass; one
    // left from the first pass would fail.
    for (const Place place : {Place::SECOND, Place::FIRST})
    {
        scoring.PlayerOnePlace = place;
        Game()->OnGameEnd();
        const bool oneWins = place == Place::FIRST;
        EXPECT_EQ(riderOne->pendingWinLoseReaction,
                  oneWins ? eWinLoseReaction::WinExcellent : eWinLoseReaction::LoseBad);
        EXPECT_EQ(riderTwo->pendingWinLoseReaction,
                  oneWins ? eWinLoseReaction::LoseBad : eWinLoseReaction::WinExcellent);
    }
}

// The HUD's beeps, each with the clock it sounded at; cleared with the test.
class SnowboardTimerRunTest : public SnowboardRunTest
{
protected:
    // Listens to the HUD's sounds for the whole test and keeps only the two timer beeps.
    void SetUp() override
    {
        SnowboardRunTest::SetUp();
        // The HUD's level sounds, as the game's start-up lists them.
        engine::AudioClipList::Register("Audio/Level_FX");
        SnowboardHUD::OnSoundPlayed.Add([this](const std::string& aName) {
            if (aName != BEEP && aName != END_BEEP)
            {
                return;
            }
            const SnowboardHUD* hud = Hud();
            const bool race = Game() && Game()->gameMode == eSnowboardGameMode::Boardercross;
            // The race has its own clock on the HUD and the other modes use the game's time. -1
            // marks a sound heard with no HUD to ask.
            const double clock = !hud ? -1.0 : race ? hud->TimeAttackTimeLeft() : Game()->GameState()->TimeRemaining;
            sounds.emplace_back(aName, clock);
        });
    }
    // The event is static and its handler captures this fixture, so it must not stay behind.
    void TearDown() override { SnowboardHUD::OnSoundPlayed.Clear(); }

    // Steps until the clock reads at most aSeconds or aFrames have passed.
    void StepUntil(const std::function<double()>& aClock, double aSeconds, int aFrames = 2000)
    {
        // The game is checked before the clock is read, because the clocks passed in read the
        // state or the HUD of the run.
        for (int frame = 0; frame < aFrames && Game() && aClock() > aSeconds; ++frame)
        {
            world.Step();
        }
    }

    static constexpr const char* BEEP = "ingame_timer_runningout_beep";
    // Also the sound of the GO, so the tests clear the list once the countdown is over.
    static constexpr const char* END_BEEP = "ingame_go_beep";
    // The length of one step of the fixture's world; the tests allow two of them, 0.04 seconds, as
    // tolerance.
    static constexpr double FRAME_SECONDS = 1.0 / 50.0;
    // The beeps in the order they sounded, with the seconds left at that moment.
    std::vector<std::pair<std::string, double>> sounds;
};

// A double beep at 30 s, then one beep a whole second from 10 s down to 2 s and the end
// beep at 1 s, with the timer red from the first of them.
TEST_F(SnowboardTimerRunTest, TheLastTenSecondsBeepOnceASecondWithTheTimerRed)
{
    inject = false;
    ASSERT_TRUE(Start("SnowboardFreestyleGame", Track("Freestyle", false)));
    world.Step(300);
    SnowboardHUD* hud = Hud();
    ASSERT_TRUE(hud && Game()->GameState()->GameStartUnlock);
    const TqGameState& state = *Game()->GameState();
    const auto clock = [&state] { return state.TimeRemaining; };
    // Drops what the countdown played; from here only the timer's own beeps are collected.
    sounds.clear();
    // About half a minute of play, or 1500 frames, so the cap is raised to 3000.
    StepUntil(clock, 29.5, 3000);
    ASSERT_EQ(sounds.size(), 2u) << "the double beep";
    EXPECT_EQ(sounds[0].first, BEEP);
    EXPECT_EQ(sounds[1].first, BEEP);
    // The clock runs down, so the second beep of the pair, a tenth of a second later, has the
    // smaller reading.
    EXPECT_NEAR(sounds[1].second, sounds[0].second - 0.1, 2 * FRAME_SECONDS);

    sounds.clear();
    // Nothing may sound between the double beep and the last ten seconds.
    StepUntil(clock, 10.5);
    EXPECT_TRUE(sounds.empty());
    EXPECT_FALSE(hud->IsTimerRed());
    StepUntil(clock, 9.5);
    EXPECT_TRUE(hud->IsTimerRed());
    StepUntil(clock, 0.0);
    ASSERT_EQ(sounds.size(), 10u);
    for (int second = 10; second >= 1; --second)
    {
        // The beep for 10 s is at index 0 and the one for 1 s at index 9, hence 10 - second.
        const auto& [name, clock] = sounds[static_cast<std::size_t>(10 - second)];
        EXPECT_EQ(name, second == 1 ? END_BEEP : BEEP) << second;
        // A beep comes on the first frames at or below its second: the one for 7 may read from
        // just over 6.96 up to 7.
        EXPECT_LE(clock, second);
        EXPECT_GT(clock, second - 2 * FRAME_SECONDS) << "on the second";
    }
}

// The race beeps from 15 s on its own clock, starting with a hurry-up; a gate's extra time
// above 15 s ends the run of beeps and the red, and the next fall starts both again.
TEST_F(SnowboardTimerRunTest, ARaceHurriesAtFifteenSecondsAndAgainAfterTimeIsAdded)
{
    inject = false;
    ASSERT_TRUE(Start("SnowboardBoardercrossGame", Track("Boardercross", false)));
    world.Step(300);
    SnowboardHUD* hud = Hud();
    SnowboardPlayerState* player = Player();
    ASSERT_TRUE(hud && player && Game()->GameState()->GameStartUnlock);
    const auto left = [hud] { return hud->TimeAttackTimeLeft(); };
    // Jumps to just above the limit by adding a negative time: with 58.9 seconds left, this adds
    // -43.4.
    player->AddTotalTime(15.5 - left());
    sounds.clear();
    const std::string hurry = engine::Localization::Instance().Get("ingame_msg_hurryup");
    // A message may still be waiting behind another one, so those shown and those queued are
    // counted together.
    const auto hurries = [this, &hurry] {
        const std::vector<std::string> texts = Texts(Messages()->ShownHistory());
        const std::vector<std::string> queued = Texts(Messages()->QueuedMessages());
        return std::ranges::count(texts, hurry) + std::ranges::count(queued, hurry);
    };
    ASSERT_NE(Messages(), nullptr);
    StepUntil(left, 15.0);
    // One more frame lets the HUD react to the clock having reached 15.
    world.Step();
    EXPECT_TRUE(hud->IsTimerRed());
    EXPECT_EQ(hurries(), 1);
    StepUntil(left, 12.5);
    ASSERT_EQ(sounds.size(), 3u) << "beeps at 15, 14 and 13 s";
    EXPECT_LE(sounds[2].second, 13.0);

    player->AddTotalTime(8.0); // a gate lifts the clock to 20.5 s
    // The clock is at about 20.5 now, and the HUD gets two frames to take the red away.
    world.Step(2);
    EXPECT_FALSE(hud->IsTimerRed());
    // Five seconds of falling clock above the limit, in which the three beeps must stay the only
    // ones.
    StepUntil(left, 15.5);
    EXPECT_EQ(sounds.size(), 3u) << "no beep above 15 s";
    StepUntil(left, 15.0);
    world.Step();
    EXPECT_TRUE(hud->IsTimerRed());
    // Passing 15 again adds a fourth beep, as the first fall did.
    EXPECT_EQ(sounds.size(), 4u);
    EXPECT_EQ(hurries(), 2) << "a new hurry-up";
}

// A TV-remote player starting a run sees the trick list's first page once: closing it
// marks it seen, while the end of the intro only takes it away.
class SnowboardTrickListRunTest : public SnowboardRunTest, public ::testing::WithParamInterface<bool>
{
protected:
    // The layouts of the start-up's resolution, as the game's global start-up sets them.
    void SetUp() override
    {
        SnowboardRunTest::SetUp();
        SnowboardConst::UI_TEMPLATE_BASE_PATH = templates + SnowboardConst::GetResolutionText() + "/";
    }
    void TearDown() override { SnowboardConst::UI_TEMPLATE_BASE_PATH = templates; }

    // Initialised when the fixture is constructed, before SetUp changes the path, so TearDown can
    // put the original back.
    const std::string templates = SnowboardConst::UI_TEMPLATE_BASE_PATH;
};

TEST_P(SnowboardTrickListRunTest, ATvRemotePlayerSeesTheTrickListOnceUntilTheyCloseIt)
{
    const bool closedByPlayer = GetParam();
    // Added before the run starts, so that the remote is already the active controller when the
    // game decides whether to show the list.
    Tq_SnowboardGame::LegacyInput::TqInput_Old::Instance()->AddController(std::make_unique<HeldRemote>());
    // The remote's slot becomes the active one at the input's next poll.
    world.Step();
    // The list is up during the intro, so the intro must not be skipped by Start.
    skipIntro = false;
    ASSERT_TRUE(Start("SnowboardFreestyleGame", Track("Freestyle")));
    auto* list = dynamic_cast<TrickListHandler*>(Game()->TricklistHandler());
    ASSERT_NE(list, nullptr) << world.Logs().Dump();
    EXPECT_EQ(list->PageCount(), 1) << "the remote's first page only";
    if (closedByPlayer)
    {
        // Closing is what marks the list as seen in the profile.
        list->OnClose();
    }
    // The end of the intro removes the list in both variants, closed by the player or not.
    RideSession::SkipIntro();
    world.Step();
    EXPECT_EQ(Game()->TricklistHandler(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<TrickListHandler>(), nullptr);
    // The parameter is also the expected answer: true after a close, false when only the intro
    // took the list away.
    EXPECT_EQ(SnowboardGame::currentProfile()->GetHasShownTVOSRemoteTrickList(), closedByPlayer);
}

INSTANTIATE_TEST_SUITE_P(ClosedByThePlayerOrTheIntro, SnowboardTrickListRunTest, ::testing::Bool());

} // namespace
