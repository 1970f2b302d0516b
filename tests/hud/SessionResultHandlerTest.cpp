/*
 * Loads the results screen as a scene and checks what a finished run does to the player's profile,
 * the popups, the labels, the sharing services, the local boards and the daily reward. A test
 * normally hands over a run with Finish, then loads the screen with Open, closes the popup chain
 * and steps the world so that the experience count and delayed answers advance. Finish has to come
 * before Open, because the screen works from the previous game results. The profile and the static
 * settings outlive a scene load, so several visits within one test build on each other.
 */
#include "hud/SessionResultHandler.h"

#include "engine/localization/Localization.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/EncryptedStore.h"
#include "engine/storage/StoredSettings.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardLocalLeaderboard.h"
#include "content/SnowboardMenuHelper.h"
#include "content/SnowboardPlayerInfo.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/TqSystemInfo.h"
#include "framework/TqFrameworkConst.h"
#include "framework/TqGameResults.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "hud/CongratsHandler.h"
#include "platform/PluginDatabase.h"
#include "platform/TqApplication.h"
#include "platform/TqDailyReward.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"
#include "platform/TqSharing.h"
#include "platform/TqTime.h"
#include "rules/SnowboardPlayerResults.h"
#include "rules/SnowboardPlayerState.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "ui/PopUpController.h"
#include "ui/SnowboardDailyReward.h"
#include "ui/Utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using Tq_GameplayFramework::TqGameResults;
using Tq_GameplayFramework::TqWorldInfo;

namespace
{

constexpr const char* OBJECTIVE_1 = "DB_FREESTYLE_ROCKIES1_ACHIEVEMENT_01";
constexpr const char* OBJECTIVE_2 = "DB_FREESTYLE_ROCKIES1_ACHIEVEMENT_02";
// Progress in the profile is kept under this id, while the run's results name the same track
// "Level1".
constexpr const char* LEVEL1_ID = "DB_FREESTYLE_ROCKIES_01";

// The defaults describe a completed freestyle run of 1000 points, so a test sets just the fields
// it is about. One flag, completed, goes into the player's own results and matchComplete into
// those of the whole game; an unfinished run clears both.
struct FinishedRun
{
    std::int64_t score = 1000;
    bool completed = true;
    bool matchComplete = true;
    eSnowboardGameMode mode = eSnowboardGameMode::Freestyle;
    std::string level = "Level1";
    std::vector<std::string> objectives;
    int flagsMissed = 0;
    double totalTime = 60.0;
    float longestAir = 2.0f;
};

// Gives each test a folder of its own, a persistent camera and popup, and one local player with a
// reset profile.
class SessionResults : public ::testing::Test
{
protected:
    SessionResults()
    {
        engine::DataPaths::SetDataFolder(data.Path());
        engine::StoredSettings::Open(data.Path());
        // These settings are static, so they are set here instead of relying on what an earlier
        // test left; the destructor puts the template path back.
        SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/1280/";
        SnowboardConst::GAME_MODE = eSnowboardGameMode::Freestyle;
        SnowboardConst::GAME_TYPE = eGameType::Singleplayer;
        SnowboardMenuHelper::Instance().trackSelectionHandlerHelper.SESSION_HAS_NEW_TRACK = false;
        for (const char* name : {"UI_Camera", "PopUp"})
        {
            engine::SceneObject* object = engine::SceneObject::Create(name);
            // Open loads another scene, which would destroy ordinary objects; the camera and the
            // popup have to survive it.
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
        auto owned = std::make_unique<SnowboardPlayerProfile>(
            std::string(Tq_GameplayFramework::TqFrameworkConst::PROFILE_KEY_LIST));
        owned->Reset();
        owned->SetCurrentTrack(LEVEL1_ID);
        // The raw pointer is taken before ownership moves to the player info. It stays valid as
        // long as that player keeps the profile, so the local player must not be removed during a
        // test.
        profile = owned.get();
        TqWorldInfo::Instance()->AddPlayer(
            std::make_shared<SnowboardPlayerInfo>("local", false, false, false, std::move(owned)));
    }
    ~SessionResults() override
    {
        SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/";
        engine::StoredSettings::Close();
    }

    // Publishes a run as the previous game's results. The returned object is the same one the
    // screen reads, so a test can compare its run id or best combo, or mark its experience as
    // consumed, after handing it over.
    std::shared_ptr<SnowboardPlayerResults> Finish(const FinishedRun& aRun)
    {
        auto results = std::make_shared<TqGameResults>();
        auto local = std::make_shared<SnowboardPlayerResults>("local", false, aRun.score, 400, 5, 4, aRun.completed,
                                                              1.0f, 6.0f, aRun.longestAir, aRun.totalTime, 30.0, 15.0f,
                                                              4.0f, 0.0f, aRun.flagsMissed, aRun.score, 0, 0);
        *local->unlockedObjectives = aRun.objectives;
        results->playerStateList.push_back(local);
        results->isMatchComplete = aRun.matchComplete;
        results->gameMode = aRun.mode;
        results->levelName = aRun.level;
        results->levelID = aRun.level;
        TqWorldInfo::Instance()->SetPreviousGameResults(results);
        return local;
    }

    // Loads the screen's scene anew and steps one frame before looking the handler up. The result
    // can be null if no handler exists, so callers that need it assert first.
    SessionResultHandler* Open()
    {
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow("session_results"));
        world.Step();
        return engine::FindObjectOfType<SessionResultHandler>();
    }

    // The popups of the chain, each closed as the player reads it, in order.
    std::vector<std::string> ClosePopups()
    {
        std::vector<std::string> bodies;
        PopUpController* popup = PopUpController::Existing();
        // The limit of 16 ends the loop if a popup keeps coming back, so such a fault fails the
        // test instead of hanging it.
        for (int shown = 0; popup && popup->IsPopupActive() && shown < 16; ++shown)
        {
            std::string body;
            // The popup has a large and a small body label; the one active in the hierarchy holds
            // the text being read.
            for (const engine::KitText* label : {popup->largeBodyText.Get(), popup->smallBodyText.Get()})
            {
                if (label && label->GetSceneObject().IsActiveInHierarchy())
                {
                    body = label->ShownText();
                }
            }
            bodies.push_back(body);
            popup->OnDone();
            // The frame after closing lets the next popup of the chain open before the loop looks
            // again.
            world.Step();
        }
        return bodies;
    }

    // The registry as the intro scene makes it, with the sharing services on or off.
    TqPlugins& Services(bool aSharing)
    {
        // The switches are set before the registry component is created, so it already finds them
        // in place when it starts.
        PluginDatabase* database = PluginDatabase::Instance();
        database->GooglePlay.mailEnabled = aSharing;
        database->GooglePlay.twitterEnabled = aSharing;
        auto* registry = engine::SceneObject::Create("TqPlugins")->AddComponent<TqPlugins>();
        // Drops requests recorded earlier, so a test sees just those it causes itself.
        TqPlugin::TqHeadlessServices::Clear();
        return *registry;
    }

    // A finished run that is shown and counted, ready for the player's taps.
    SessionResultHandler* ShownRun(const FinishedRun& aRun = {})
    {
        Finish(aRun);
        SessionResultHandler* screen = Open();
        // The count waits for the popups, so they are closed first; the 120 frames then let it run
        // to its end.
        ClosePopups();
        world.Step(120);
        return screen;
    }

    // The service's answer arrives and its popup is read, as one line, and closed.
    std::vector<std::string> Answered()
    {
        world.Step(90);
        std::vector<std::string> bodies = ClosePopups();
        for (std::string& body : bodies)
        {
            std::replace(body.begin(), body.end(), '\n', ' ');
            // If the body is nothing but blanks, the search returns npos and the erase empties the
            // string.
            body.erase(0, body.find_first_not_of(' '));
        }
        return bodies;
    }

    // A child that does not exist gives the same answer as a hidden one. A visible child under a
    // hidden parent counts as hidden too.
    bool Shown(SessionResultHandler& aScreen, const char* aName)
    {
        engine::SceneObject* found = Utils::FindChildByName(aScreen.Layout(), aName, true);
        return found && found->IsActiveInHierarchy();
    }

    // The marker text keeps an absent label apart from one that is present but empty.
    std::string Label(SessionResultHandler& aScreen, const char* aName)
    {
        engine::SceneObject* found = Utils::FindChildByName(aScreen.Layout(), aName, true);
        const auto* text = found ? found->GetComponent<engine::KitText>() : nullptr;
        return text ? text->ShownText() : std::string("(missing)");
    }

    // Declared before the world, so it is destroyed after it and the folder still exists while the
    // world is torn down.
    test::TempDir data;
    // A frame is a sixtieth of a second: Step(70) is about 1.17 seconds, Step(90) is 1.5 and
    // Step(120) is 2.
    test::TestWorld world{1.0 / 60.0};
    SnowboardPlayerProfile* profile = nullptr;
};

namespace
{

// A live match's transport that counts how it is let go.
class MatchTransport : public Tq_GameplayFramework::TqMultiplayerInterface
{
public:
    // The counters belong to the test body, because the world info drops the transport and the
    // counts are read after that.
    MatchTransport(int& aDisconnects, int& aShutDowns)
        : m_disconnects(aDisconnects)
        , m_shutDowns(aShutDowns)
    {
    }
    void DispatchHash(std::shared_ptr<Tq_GameplayFramework::TqNetworkHash>, bool) override {}
    void MatchmakeJoinGame(const std::string&, std::int32_t, bool, const std::string&) override {}
    void Connect() override {}
    void Disconnect() override { ++m_disconnects; }
    void ShutDown() override { ++m_shutDowns; }
    std::int32_t UserCount() override { return 2; }
    std::int32_t GetMasterServerPing() override { return 80; }
    void SendCommand(const std::string&) override {}
    void SendFrameworkEvent(const std::string&) override {}
    bool HasNetworkAgent() override { return true; }

private:
    int& m_disconnects;
    int& m_shutDowns;
};

} // namespace

TEST_F(SessionResults, AfterAMatchTheTransportThePendingRunAndTheRemotePlayersGoASecondLater)
{
    Finish({});
    int disconnects = 0;
    int shutDowns = 0;
    TqWorldInfo* info = TqWorldInfo::Instance();
    info->SetNetworkInterface(std::make_shared<MatchTransport>(disconnects, shutDowns));
    info->AddPlayer(std::make_shared<SnowboardPlayerInfo>("remote", false, true, false,
                                                          std::make_unique<SnowboardPlayerProfile>()));
    Open();
    // Set after the screen has opened, so it is the delayed cleanup that has to remove it.
    info->SetPendingGame(Tq_GameplayFramework::TqGameStartInfo("SnowboardFreestyleGame"));
    EXPECT_EQ(disconnects, 1);
    EXPECT_TRUE(info->HasNetworkInterface()) << "kept while the leaving goes out";
    // 70 frames pass the one-second delay; until then just the disconnect has gone out.
    world.Step(70);
    EXPECT_EQ(shutDowns, 1);
    EXPECT_FALSE(info->HasNetworkInterface());
    EXPECT_EQ(info->GetPendingGame(), nullptr);
    EXPECT_EQ(info->GetPlayers().size(), 1u) << "only the local player stays";
}

TEST_F(SessionResults, TheRunIsAppliedOnceWhateverReopensTheScreen)
{
    const auto local = Finish(FinishedRun{});
    // Read before the screen opens, since opening it already credits the experience.
    const std::int64_t expBefore = profile->profileEXP;
    SessionResultHandler* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->AppliedThisVisit());
    EXPECT_EQ(profile->GetCareerPoints(), 1000);
    EXPECT_EQ(profile->CompletedFreestyleSessions(), 1);
    // Finish records a longest slide of 6.0, which gives 3.0 here.
    EXPECT_FLOAT_EQ(profile->TotalMetersGrinded(), 3.0f) << "half the longest slide";
    EXPECT_EQ(profile->GetLevelProgress(LEVEL1_ID).highScore, 1000);
    EXPECT_GT(profile->profileEXP, expBefore);
    // The whole credit is in the profile at this point, while the screen's count has yet to run.
    EXPECT_EQ(profile->profileEXP - expBefore, screen->CreditedEXP());
    EXPECT_EQ(profile->lastAppliedRun, local->runId);
    const std::int64_t expAfter = profile->profileEXP;
    world.Step(120);
    EXPECT_FALSE(screen->IsSimulating());
    EXPECT_EQ(profile->profileEXP, expAfter) << "the roll shows the credit, it does not add it again";

    // A reload of the scene, the player leaving, and the same run arriving again.
    for (int visit = 0; visit < 3; ++visit)
    {
        if (visit == 1)
        {
            local->expWasConsumed = true;
        }
        if (visit == 2)
        {
            Finish(FinishedRun{})->runId = local->runId;
        }
        SessionResultHandler* again = Open();
        ASSERT_NE(again, nullptr);
        EXPECT_FALSE(again->AppliedThisVisit()) << "visit " << visit;
        EXPECT_FALSE(again->IsSimulating());
        EXPECT_EQ(profile->GetCareerPoints(), 1000);
        EXPECT_EQ(profile->CompletedFreestyleSessions(), 1);
        EXPECT_EQ(profile->profileEXP, expAfter);
    }
    // The stamp is saved: a fresh read of the store holds the applied run.
    auto stored = Tq_GameplayFramework::TqPlayerProfile::Load<SnowboardPlayerProfile>(
        Tq_GameplayFramework::TqFrameworkConst::PROFILE_KEY_LIST,
        engine::StoredSettings::GetString(SnowboardConst::encryptKey, ""));
    // Loading from the store instead of reading the live profile proves that the points, the
    // experience and the stamp were saved together.
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetCareerPoints(), 1000);
    EXPECT_EQ(stored->lastAppliedRun, local->runId);
    EXPECT_EQ(stored->profileEXP, expAfter);
}

TEST_F(SessionResults, ThePopupChainRunsHighScoreThenObjectivesInOrderBeforeTheCount)
{
    // A stored 500 is beaten by the run's 1000, which puts the high score popup at the head of the
    // chain.
    profile->SetHighScoreForLevel(LEVEL1_ID, 500);
    FinishedRun run;
    // The unknown name stands in the middle to show that it is logged and skipped without stopping
    // the objective after it.
    run.objectives = {OBJECTIVE_1, "NoSuchObjective", OBJECTIVE_2};
    Finish(run);
    SessionResultHandler* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(world.Logs().Contains("Invalid objective name for this level:NoSuchObjective"));
    // The screen already counts as simulating while its popups are still open.
    EXPECT_TRUE(screen->IsSimulating());
    const std::vector<std::string> bodies = ClosePopups();
    // More popups may follow the objectives, so the size is a lower bound; it also guards the
    // three indexes below.
    ASSERT_GE(bodies.size(), 3u);
    EXPECT_NE(bodies[0].find("high score"), std::string::npos) << bodies[0];
    EXPECT_NE(bodies[1].find("Objective"), std::string::npos) << bodies[1];
    EXPECT_NE(bodies[2].find("Objective"), std::string::npos) << bodies[2];
    EXPECT_NE(bodies[1], bodies[2]);
    EXPECT_EQ(profile->GetLevelProgress(LEVEL1_ID).highScore, 1000);
    EXPECT_GT(screen->BonusObjectiveEXP(), 0);
}

TEST_F(SessionResults, TheHighScoreChangesOnlyWhenBeatenAndTheFirstScoreIsNotAnnounced)
{
    struct Case
    {
        std::int64_t stored;
        std::int64_t score;
        std::int64_t expected;
        bool popup;
    };
    // A stored -1 stands for no score yet: 1000 replaces it without a popup. An equal 1000 is no
    // improvement and 900 keeps the old value, while 500 followed by 1000 both replaces and
    // announces.
    const Case cases[] = {
        {-1, 1000, 1000, false}, {1000, 1000, 1000, false}, {1000, 900, 1000, false}, {500, 1000, 1000, true}};
    for (const Case& entry : cases)
    {
        profile->GetLevelProgress(LEVEL1_ID).highScore = entry.stored;
        FinishedRun run;
        run.score = entry.score;
        Finish(run);
        Open();
        // Looked at before anything is closed; a popup still open here is the announcement.
        const PopUpController* popup = PopUpController::Existing();
        EXPECT_EQ(popup && popup->IsPopupActive(), entry.popup) << entry.stored << " then " << entry.score;
        EXPECT_EQ(profile->GetLevelProgress(LEVEL1_ID).highScore, entry.expected);
        // Clears the chain so that the next case does not find this one's popup active.
        ClosePopups();
    }
}

TEST_F(SessionResults, TheExperienceIsTheRunsGainWithTheGeneratorAndOnlyBonusesForAnUnfinishedRun)
{
    // Turns on the doubling that the parity checks below look for.
    profile->Set_bool_prof_p1(true);
    FinishedRun finished;
    finished.objectives = {OBJECTIVE_1};
    Finish(finished);
    SessionResultHandler* screen = Open();
    ClosePopups();
    const std::int64_t objective = screen->BonusObjectiveEXP();
    // A doubled sum is even whatever the single amounts are, so the check does not depend on the
    // figures in the database.
    EXPECT_EQ(objective % 2, 0) << "the double generator multiplies the objectives' sum";
    // The credit is the sum of the run's gain, the objectives and the achievements, so taking the
    // two bonuses away leaves the run's own part.
    const std::int64_t runPart = screen->CreditedEXP() - objective - screen->BonusAchievementEXP();
    EXPECT_GT(runPart, 0);
    EXPECT_EQ(runPart % 2, 0);

    FinishedRun unfinished;
    unfinished.completed = false;
    unfinished.matchComplete = false;
    Finish(unfinished);
    // Taken after the finished run was counted, so an unchanged value means that the second run
    // added nothing.
    const int runs = profile->CompletedFreestyleSessions();
    SessionResultHandler* second = Open();
    ClosePopups();
    EXPECT_EQ(second->CreditedEXP(), second->BonusAchievementEXP()) << "no run part, no objectives";
    EXPECT_EQ(profile->CompletedFreestyleSessions(), runs) << "an unfinished match raises no counter";
}

TEST_F(SessionResults, CompletedRunCountersStopAtFifty)
{
    // Both sides of the limit: 49 still rises to 50, and 50 stays where it is.
    for (const int stored : {49, 50})
    {
        profile->SetCompletedFreestyleSessions(stored);
        Finish(FinishedRun{});
        Open();
        ClosePopups();
        EXPECT_EQ(profile->CompletedFreestyleSessions(), 50) << stored;
    }
}

TEST_F(SessionResults, PanelsShowEachModesFiguresInThePlayersUnits)
{
    FinishedRun race;
    race.mode = eSnowboardGameMode::Boardercross;
    race.level = "Boardercross01";
    race.flagsMissed = 2;
    race.totalTime = 65.05;
    // The mode is set here as well as in the run's results, so that both agree when the screen
    // opens.
    SnowboardConst::GAME_MODE = eSnowboardGameMode::Boardercross;
    Finish(race);
    SessionResultHandler* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Two missed flags show as 10,000, which is 5,000 for each.
    EXPECT_EQ(Label(*screen, "TEXT_FLAG_PENALTY"), "10,000");
    // 65.05 seconds split into 1 minute, 5 seconds and 5 hundredths.
    EXPECT_EQ(Label(*screen, "TEXT_TOTAL_TIME"), "01:05:05");
    EXPECT_EQ(Label(*screen, "TEXT_FLAGS_MISSED"), "2");
    ClosePopups();

    SnowboardConst::GAME_MODE = eSnowboardGameMode::Freestyle;
    FinishedRun freestyle;
    freestyle.longestAir = 1.04f;
    Finish(freestyle);
    screen = Open();
    EXPECT_EQ(Label(*screen, "TEXT_LONG_AIR"), "1.0");
    // The unit follows the rounded figure: 1.04 is shown as 1.0 and therefore takes the singular.
    EXPECT_EQ(Label(*screen, "TEXT_LONG_AIR_EXT"), "second");
    EXPECT_EQ(Label(*screen, "TEXT_TOTAL_SCORE"), "1,000");
    EXPECT_NE(Label(*screen, "TEXT_LONG_SLIDE").find("FT"), std::string::npos) << "a new profile is imperial";
}

// A race's figures as the run recorded them reach the panel, in the profile's unit: the
// top speed the HUD reported and the banked tricks' time in the air.
TEST_F(SessionResults, TheRaceStatsShowTheRecordedTopSpeedAndAirTimeInTheProfilesUnit)
{
    engine::SceneObject* holder = engine::SceneObject::Create("State");
    // The state is used again after the first screen has been loaded, so its object has to survive
    // scene loads.
    engine::DontDestroyOnLoad(holder);
    auto* state = holder->AddComponent<SnowboardPlayerState>();
    state->UpdateTopSpeed(62.3f);
    // A lower report after the peak must not replace it; 62.3 has to remain.
    state->UpdateTopSpeed(40.0f);
    // The two tricks add up to 4.46 seconds in the air, shown as 4.5.
    for (const float air : {3.0f, 1.46f})
    {
        auto trick = std::make_shared<SnowboardScoringTrick>(eScoringTrickStartType::jump, false, eJumpSide::None);
        trick->UpdateTrick({}, {}, engine::Vector3::Up(), air, eJumpSide::None);
        state->OnTrickPreConsumed(trick);
    }
    SnowboardConst::GAME_MODE = eSnowboardGameMode::Boardercross;
    // The recorded speed is in kilometres per hour. Metric shows it as it is, and imperial divides
    // by about 1.609: 62.3 becomes 38.7.
    const std::pair<eUnitType, const char*> units[] = {{eUnitType::Imperial, "38.7 MPH"},
                                                       {eUnitType::Metric, "62.3 KPH"}};
    for (const auto& [unit, speed] : units)
    {
        profile->SetUnitType(unit);
        auto results = std::make_shared<TqGameResults>();
        results->playerStateList.push_back(state->CreatePlayerResults());
        results->gameMode = eSnowboardGameMode::Boardercross;
        results->levelName = results->levelID = "Boardercross01";
        TqWorldInfo::Instance()->SetPreviousGameResults(results);
        SessionResultHandler* screen = Open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Label(*screen, "TEXT_TOP_SPEED"), speed);
        EXPECT_EQ(Label(*screen, "TEXT_TOTAL_AIR_TIME"), "4.5");
        EXPECT_EQ(Label(*screen, "TEXT_TOTAL_AIR_TIME_EXT"), "seconds");
        ClosePopups();
    }
}

TEST_F(SessionResults, ContinueSkipsTheCountFirstThenLeavesForTrackSelection)
{
    const auto local = Finish(FinishedRun{});
    SessionResultHandler* screen = Open();
    ClosePopups();
    ASSERT_TRUE(screen->IsSimulating());
    // The credit was given when the screen opened, so neither skipping the count nor leaving may
    // change this value.
    const std::int64_t credited = profile->profileEXP;
    screen->OnContinue();
    EXPECT_FALSE(screen->IsSimulating()) << "the first press shows the final values";
    // Skipping the count is not leaving; the run's experience is marked consumed on the second
    // press.
    EXPECT_FALSE(local->expWasConsumed);
    screen->OnContinue();
    // The scene change is not finished inside the call, so a few frames pass before its effects
    // are checked.
    world.Step(2);
    EXPECT_TRUE(local->expWasConsumed);
    EXPECT_EQ(SnowboardMenuHelper::Instance().KEY_CURRENT_SCENE, "track_selection");
    EXPECT_EQ(profile->profileEXP, credited);
}

TEST_F(SessionResults, ResultsWithoutARunOrATrackApplyNothingAndSayWhy)
{
    // Without results the screen still opens, logs the reason and leaves the profile alone.
    TqWorldInfo::Instance()->SetPreviousGameResults(nullptr);
    SessionResultHandler* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(world.Logs().Contains("Results screen without a run"));
    FinishedRun nowhere;
    // No track goes by this name, so even a completed run of 1000 points leaves the career at 0.
    nowhere.level = "Nowhere";
    Finish(nowhere);
    Open();
    EXPECT_TRUE(world.Logs().Contains("Results screen without a track"));
    EXPECT_EQ(profile->GetCareerPoints(), 0);
}

TEST_F(SessionResults, TheCongratulationsScreenIsMarkedSeenAndLeadsOnToTheSceneAskedFor)
{
    // The helper is shared between tests, so the target is emptied here; with none asked for, the
    // screen goes on to the main menu.
    SnowboardMenuHelper::Instance().congratsHandlerHelper.NEXT_SCENE.clear();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("congrats"));
    world.Step();
    auto* screen = engine::FindObjectOfType<CongratsHandler>();
    ASSERT_NE(screen, nullptr);
    // The mark is set by opening the screen, before Continue is pressed.
    EXPECT_TRUE(profile->sawCongratsScreen);
    EXPECT_FALSE(profile->CanShowCongratsScreen());
    screen->OnContinue();
    world.Step(2);
    EXPECT_EQ(SnowboardMenuHelper::Instance().congratsHandlerHelper.NEXT_SCENE, "main_menu");
    EXPECT_EQ(SnowboardMenuHelper::Instance().KEY_CURRENT_SCENE, "main_menu");
}

TEST_F(SessionResults, SharingGoesThroughTheServicesAndOnlyTheFirstPostOfACompletedRunIsRewarded)
{
    TqPlugins& registry = Services(true);
    SessionResultHandler* screen = ShownRun();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Shown(*screen, "BTN_MAIL"));
    EXPECT_TRUE(Shown(*screen, "BTN_TWITTER"));

    screen->OnMail();
    ASSERT_FALSE(TqPlugin::TqHeadlessServices::Requests().empty());
    EXPECT_EQ(TqPlugin::TqHeadlessServices::Requests().back(), "e-mail composer: subject \"" +
                                                                   SnowboardConst::APP_NAME + "\", body \"" +
                                                                   screen->GetSocialRegularMSG() + "\"");
    EXPECT_EQ(Answered(), std::vector<std::string>{"Your e-mail is on its way."});
    // The cast to a reference throws if the registry holds another mail class, so the script
    // cannot silently go to the wrong object. From here on the scripted service answers with a
    // failure.
    dynamic_cast<TqPlugin::TqMailAndroid&>(*registry.Mail()).Script().mail = "fail";
    screen->OnMail();
    EXPECT_EQ(Answered(), std::vector<std::string>{"Your e-mail could not be sent. Please try again later."});

    const std::int64_t before = profile->profileEXP;
    screen->OnTwitter(); // signs in, then posts
    const std::vector<std::string> reward = Answered();
    // Signing in and posting together bring a single popup, the one that announces the reward.
    ASSERT_EQ(reward.size(), 1u);
    EXPECT_NE(reward[0].find("1,000"), std::string::npos) << reward[0];
    EXPECT_EQ(profile->profileEXP, before + 1000);
    EXPECT_TRUE(profile->HasTwitterPosted());
    screen->OnTwitter();
    // The second post is thanked for but pays nothing; the profile already remembers the rewarded
    // one.
    EXPECT_EQ(Answered(), std::vector<std::string>{"Your post was shared. Nice!"});
    EXPECT_EQ(profile->profileEXP, before + 1000);

    // A later screen, a fresh first post of its own, still no second reward; then a refusal.
    SessionResultHandler* later = ShownRun();
    // Opening the later screen credits its own run, so the baseline is read after that and not
    // carried over from above.
    const std::int64_t next = profile->profileEXP;
    later->OnTwitter();
    EXPECT_EQ(Answered(), std::vector<std::string>{"Your post was shared. Nice!"});
    EXPECT_EQ(profile->profileEXP, next);
    EXPECT_FALSE(later->UserSharedTwitter());
    dynamic_cast<TqPlugin::TqTwitterAndroid&>(*registry.Twitter()).Script().post = "fail";
    later->OnTwitter();
    EXPECT_EQ(Answered(), std::vector<std::string>{"Your post could not be shared. Please try again later."});
}

TEST_F(SessionResults, AnUnfinishedRunsFirstPostEarnsNothing)
{
    Services(true);
    FinishedRun quit;
    quit.completed = false;
    quit.matchComplete = false;
    SessionResultHandler* screen = ShownRun(quit);
    // Read once the screen has opened and counted, so that bonuses credited with the run do not
    // look like a reward for the post.
    const std::int64_t before = profile->profileEXP;
    screen->OnTwitter();
    EXPECT_EQ(Answered(), std::vector<std::string>{"Your post was shared. Nice!"});
    EXPECT_EQ(profile->profileEXP, before);
    EXPECT_FALSE(profile->HasTwitterPosted()) << "the reward waits for a completed run";
}

// A platform without the services: their bases log the not-supported line, and nothing
// pretends that a share failed or succeeded.
TEST_F(SessionResults, WithoutTheSharingServicesTheButtonsHideAndASharePromisesNothing)
{
    // Two ways to be without sharing: a registry whose services are switched off, and no registry
    // at all.
    for (const bool registry : {true, false})
    {
        if (registry)
        {
            Services(false);
        }
        SessionResultHandler* screen = ShownRun();
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(Shown(*screen, "BTN_MAIL"));
        EXPECT_FALSE(Shown(*screen, "BTN_TWITTER"));
        EXPECT_FALSE(Shown(*screen, "BTN_SHARE_VIDEO"));
        const std::int64_t before = profile->profileEXP;
        // The log keeps growing over both passes, so the lines are counted as a difference from
        // here.
        const int notSupported = world.Logs().Count(TqPlugin::TqPluginBase::NOT_SUPPORTED);
        screen->OnMail();
        screen->OnTwitter();
        screen->OnVideoShare();
        EXPECT_TRUE(Answered().empty()) << registry;
        EXPECT_EQ(profile->profileEXP, before);
        // Mail, sign-in, and the recorder's metadata and sharing view.
        EXPECT_EQ(world.Logs().Count(TqPlugin::TqPluginBase::NOT_SUPPORTED) - notSupported, registry ? 4 : 0);
        // Removed at once, so that the second pass runs without a registry.
        engine::DestroyImmediate(engine::SceneObject::Find("TqPlugins"));
    }
}

TEST_F(SessionResults, ShareTextsNameThePlayerTheScoreTheTrackAndTheRival)
{
    SessionResultHandler* screen = ShownRun();
    // The text uses the track's display name, not the "Level1" or the id that the results and the
    // profile go by.
    EXPECT_EQ(screen->GetSocialRegularMSG(), "PLAYER scored 1,000 points on Timberline Park. Can you beat that?");
    EXPECT_EQ(screen->GetSocialTwitterMSG(), "PLAYER scored 1,000 points on Timberline Park! #snowboarding");

    const std::string store = SnowboardConst::AppStoreURL();
    struct Case
    {
        std::int64_t rival;
        std::string mail;
        std::string post;
    };
    // The local player has 1000 points, so a rival with 900 loses, one with 1100 wins and one with
    // 1000 ties. A tie uses the same sentence for the mail and the post.
    const Case cases[] = {
        {900, "PLAYER raced KIM on Timberline Park: You won!",
         "PLAYER beat KIM in a race! Think you can do better? " + store},
        {1100, "PLAYER raced KIM on Timberline Park: You lost!", "KIM beat PLAYER in a race. Get revenge: " + store},
        {1000, "PLAYER and KIM finished neck and neck! Ride with us: " + store,
         "PLAYER and KIM finished neck and neck! Ride with us: " + store},
    };
    for (const Case& entry : cases)
    {
        auto results = std::make_shared<TqGameResults>();
        // The second argument is what sets the two entries apart: false for the local player, true
        // for the rival.
        results->playerStateList.push_back(std::make_shared<SnowboardPlayerResults>(
            "local", false, 1000, 400, 5, 4, true, 1.0f, 6.0f, 2.0f, 60.0, 30.0, 15.0f, 4.0f, 0.0f, 0, 1000, 0, 0));
        results->playerStateList.push_back(
            std::make_shared<SnowboardPlayerResults>("KIM", true, entry.rival, 0, 0, 0, true, 0.0f, 0.0f, 0.0f, 60.0,
                                                     0.0, 0.0f, 0.0f, 0.0f, 0, entry.rival, 0, 0));
        results->isMultiplayerGame = true;
        results->isMatchComplete = true;
        results->gameMode = eSnowboardGameMode::Freestyle;
        results->levelName = results->levelID = "Level1";
        TqWorldInfo::Instance()->SetPreviousGameResults(results);
        SessionResultHandler* race = Open();
        ASSERT_NE(race, nullptr);
        EXPECT_EQ(race->GetSocialMMMSG(), entry.mail) << entry.rival;
        // The same call that named the score for a single player run names the rival once the
        // results are marked as multiplayer.
        EXPECT_EQ(race->GetSocialTwitterMSG(), entry.post) << entry.rival;
        ClosePopups();
    }
}

TEST_F(SessionResults, EveryAppliedRunAddsOneRowToEachLocalBoardUnderTheProfilesName)
{
    const auto local = Finish(FinishedRun{});
    Open();
    ClosePopups();
    Open(); // the same run again adds nothing
    ClosePopups();
    // Closing and opening the settings again makes the boards below come from the disk and not
    // from memory.
    engine::StoredSettings::Close();
    engine::StoredSettings::Open(data.Path());
    // The expected rider is looked up through the profile, so the test does not depend on which
    // character a reset selects.
    const SnowboardCharacterDefinition* rider =
        SnowboardGameDatabase::Instance()->GetCharacterDefinition(profile->GetCurrentCharacterID());
    ASSERT_NE(rider, nullptr);
    const std::vector<RecordTemplate> track = SnowboardLocalLeaderboard::GetLocalScore(LEVEL1_ID);
    ASSERT_EQ(track.size(), 1u) << "kept on disk, once";
    EXPECT_EQ(track[0].name, "PLAYER");
    EXPECT_EQ(track[0].score, 1000);
    EXPECT_EQ(track[0].char_name, rider->LeaderboardLocalizationKey());
    const std::vector<RecordTemplate> combo = SnowboardLocalLeaderboard::GetLocalCombo();
    ASSERT_EQ(combo.size(), 1u);
    // The combo board stores the run's best combo, not its score.
    EXPECT_EQ(combo[0].score, local->bestCombo);
    const std::vector<RecordTemplate> career = SnowboardLocalLeaderboard::GetLocalCareer();
    ASSERT_EQ(career.size(), 1u);
    EXPECT_EQ(career[0].score, 1000) << "the career after the run";
}

TEST_F(SessionResults, TheNameEntryRefusesAnInvalidNameAndAsksAgain)
{
    SessionResultHandler* screen = ShownRun();
    PopUpController* popup = PopUpController::Existing();
    ASSERT_NE(popup, nullptr);
    // An empty name, one of punctuation alone, and one with an accented letter, which is refused
    // as a whole instead of losing that letter.
    for (const char* refused : {"", "!!! ???", "Émile"})
    {
        screen->OnKeyboardDone(refused);
        ASSERT_TRUE(popup->IsPopupActive()) << refused;
        EXPECT_NE(popup->largeBodyText->ShownText().find(engine::Localization::Instance().Get("popup_not_valid_text")),
                  std::string::npos);
        popup->OnDone();
        world.Step();
        EXPECT_TRUE(popup->IsPopupActive()) << "closing the warning reopens the entry";
        EXPECT_EQ(profile->GetPlayerName(), "PLAYER");
        // Puts the reopened entry away so that the next refused name starts without a popup.
        popup->HidePopup();
    }
    screen->OnKeyboardDone("kim lee");
    // An accepted name is stored in capitals and without its space.
    EXPECT_EQ(profile->GetPlayerName(), "KIMLEE");
    EXPECT_EQ(Label(*screen, "NAME"),
              engine::TextFormat::Format(engine::Localization::Instance().Get("profile_name_text"), "KIMLEE"));
    // Set to ON first, so that the OFF below can come from the cancel alone.
    profile->SetAutoSubmitScore(ToggleValue::ON);
    screen->OnKeyboardCancel();
    EXPECT_EQ(profile->GetAutoSubmitScore(), ToggleValue::OFF);
}

TEST_F(SessionResults, TheLeaderboardButtonSignsInFirstAndThenOpensTheTracksBoard)
{
    TqPlugins& registry = Services(true);
    SessionResultHandler* screen = ShownRun();
    // The button has to start from a signed-out state, or the sign-in step would not be exercised.
    ASSERT_FALSE(registry.GameNetwork()->IsAuthenticated());
    screen->OnLB();
    world.Step(120);
    EXPECT_TRUE(registry.GameNetwork()->IsAuthenticated());
    EXPECT_EQ(world.Logs().Count("OnLeaderboardUIResult: "), 1) << "opened once the sign-in succeeded";
    // Raised by hand to show that the button's wait for a sign-in is used up after the first one.
    TqPlugin::TqGameNetwork::OnLoggedInEvent.Raise();
    world.Step(120);
    EXPECT_EQ(world.Logs().Count("OnLeaderboardUIResult: "), 1) << "a later sign-in opens nothing";
}

// The registry on the second day of the daily reward's count, offline: the screen then
// counts the offline run and saves the stored settings while the reward's popup shows.
class SessionResultsDailyReward : public SessionResults
{
protected:
    SessionResultsDailyReward()
    {
        // The clock reads the day field at each call, so changing the field moves the time. It is
        // installed before the registry is made, and the destructor has to remove it because it
        // captures this fixture.
        TqPlugin::TqTimeAndroid::SetSafeClock([this]() -> std::optional<TqPlugin::TqDateTime> {
            return TqPlugin::TqTime::MakeDate(2024, 7, day) + std::chrono::hours(12);
        });
        Services(false);
        int days = 0;
        // Taking the reward on day 1 starts the count, so the move to day 2 makes the next one
        // due.
        Reward().ConsumeReward(days);
        day = 2;
        TqApplication::SetInternetReachability(TqApplication::NetworkReachability::NotReachable);
        rewardPoints = SnowboardGameDatabase::Instance()->ScoringDefinition.DailyRewardsPoints.at(0);
    }
    // Runs before the base destructor and before the members go, so the clock is detached while
    // the day it reads still exists.
    ~SessionResultsDailyReward() override
    {
        TqApplication::SetInternetReachability(TqApplication::NetworkReachability::ReachableViaLocalAreaNetwork);
        TqPlugin::TqTimeAndroid::SetSafeClock(nullptr);
    }

    static TqDailyReward& Reward() { return *TqPlugins::Instance()->DailyReward(); }

    // What a process killed now leaves: both stores read back from the disk.
    static void Reopen()
    {
        engine::EncryptedStore::Close();
        engine::StoredSettings::Close();
        engine::StoredSettings::Open(engine::DataPaths::DataFolder());
    }

    std::int64_t StoredExperience()
    {
        auto stored = Tq_GameplayFramework::TqPlayerProfile::Load<SnowboardPlayerProfile>(
            Tq_GameplayFramework::TqFrameworkConst::PROFILE_KEY_LIST,
            engine::StoredSettings::GetString(SnowboardConst::encryptKey, ""));
        // No experience total here is negative, so -1 tells an absent profile from one with
        // nothing earned.
        return stored ? stored->profileEXP : -1;
    }

    int day = 1;
    std::int64_t rewardPoints = 0;
};

TEST_F(SessionResultsDailyReward, AKillWhileTheRewardIsShownKeepsItDue)
{
    Finish(FinishedRun{});
    SessionResultHandler* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->BonusDailyRewardEXP(), rewardPoints);
    // The popup is left open on purpose: the kill comes before the player has read it.
    ASSERT_TRUE(PopUpController::Existing()->IsPopupActive());
    EXPECT_FALSE(screen->AppliedThisVisit()) << "the run waits for the player to read the reward";
    // Dropping both stores and reading them back shows the state on the disk: the run is not
    // applied yet, and the reward is not marked as taken either.
    Reopen();
    EXPECT_TRUE(Reward().IsRewardAvailable()) << "nothing on the disk says the reward was taken";
}

TEST_F(SessionResultsDailyReward, TheRewardIsCreditedWithTheRunAndCollectedOnce)
{
    Finish(FinishedRun{});
    // Taken before the screen opens, so the difference later covers the run and the reward
    // together.
    const std::int64_t before = profile->profileEXP;
    SessionResultHandler* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Closing the reward's popup is what lets the run be applied, and the two are credited in one
    // go.
    const std::vector<std::string> popups = ClosePopups();
    ASSERT_FALSE(popups.empty());
    EXPECT_NE(popups.front().find(std::to_string(rewardPoints)), std::string::npos) << popups.front();
    ASSERT_TRUE(screen->AppliedThisVisit());
    // The reported credit has to equal the profile's real gain, so the reward is neither left out
    // nor added twice.
    EXPECT_EQ(screen->CreditedEXP() - (profile->profileEXP - before), 0);
    EXPECT_GE(screen->CreditedEXP(), rewardPoints);
    const std::int64_t after = profile->profileEXP;
    Reopen();
    EXPECT_EQ(StoredExperience(), after) << "the credit is saved";
    EXPECT_FALSE(Reward().IsRewardAvailable()) << "and the reward collected";

    // The next run of the day brings no second reward.
    Finish(FinishedRun{});
    SessionResultHandler* next = Open();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->BonusDailyRewardEXP(), 0);
    // With no reward popup to wait for, the run is applied as soon as the screen opens.
    EXPECT_TRUE(next->AppliedThisVisit());
}

} // namespace
