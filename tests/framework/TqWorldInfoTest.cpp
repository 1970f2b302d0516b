/*
 * Checks the persistent world object that turns a pending game description into a running rules
 * object. A test registers a template, queues a description that names it, and then either calls
 * InstantiateGame by hand or loads a scene, which leads to the same. The world object makes a
 * separate instance from the template, applies the named overrides and forgets the description;
 * restart, replay and quit then build on the running game. A level info object must be in the
 * scene before a game can be made. Other tests cover message recording, the fixed-step count and
 * the player list.
 */
#include "framework/TqWorldInfo.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include "framework/TqGame.h"
#include "framework/TqGameDatabase.h"
#include "framework/TqLevelInfo.h"
#include "framework/TqNetworkHash.h"
#include "framework/TqNetworkHashRecorder.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqPlayerProfile.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Tq_GameplayFramework;

// A base rules class with a setting of its own that subclasses may not override.
class TestGameBase : public TqGame
{
    ENGINE_CLASS(TestGameBase)

public:
    // Lets a test see that an override named basePrivate left the value at 0.
    int BasePrivate() const { return basePrivate; }

private:
    int basePrivate = 0;
};

// The rules object under test: its run stays inert so that only the world object acts.
class TestGame : public TestGameBase
{
    ENGINE_CLASS(TestGame)

public:
    void Start() override {}
    void Update() override {}

    const std::string& GameModeName() const { return gameModeName; }
    int MaxPlayers() const { return maxPlayers; }
    int BonusLives() const { return bonusLives; }

private:
    // Private, but declared in the template's own class, so an override may set it, unlike
    // basePrivate one level up.
    int bonusLives = 1;
};

// Adds nothing to its base; being a proper subclass is all the player type test needs.
class TestPlayerInfo : public TqPlayerInfo
{
    ENGINE_CLASS(TestPlayerInfo)
};

ENGINE_REGISTER_CLASS(TestGameBase);
ENGINE_REGISTER_CLASS(TestGame);
ENGINE_REGISTER_CLASS(TestPlayerInfo);

const engine::ClassInfo& TestGameBase::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TestGameBase, TqGame>("Tests.TestGameBase")
            .Field("basePrivate", &TestGameBase::basePrivate, engine::Visibility::Private)
            .Build();
    return info;
}

const engine::ClassInfo& TestGame::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TestGame, TestGameBase>("Tests.TestGame")
                                              .Field("bonusLives", &TestGame::bonusLives, engine::Visibility::Private)
                                              .Build();
    return info;
}

const engine::ClassInfo& TestPlayerInfo::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TestPlayerInfo, TqPlayerInfo>("Tests.TestPlayerInfo").Build();
    return info;
}

// Pending games find the template by this object name, and the match is case-sensitive.
constexpr const char* TEMPLATE_NAME = "TestMode";
constexpr const char* MENU_SCENE = "Menu";
constexpr const char* TRACK_SCENE = "Track";

class TqWorldInfoTest : public ::testing::Test
{
protected:
    // Puts the template in the template scene and lists it in the database, whose ownership passes
    // to Resources. The raw gameTemplate pointer does not own the component; its scene object
    // does.
    void SetUp() override
    {
        engine::Engine& engine = world.Engine();
        engine::SceneObject* object = engine.CreateObject(TEMPLATE_NAME, &engine.GetTemplateScene());
        gameTemplate = object->AddComponent<TestGame>();
        auto database = std::make_unique<TqGameDatabase>();
        database->GameModeTemplates.emplace_back(gameTemplate);
        engine::Resources::Register(TqGameDatabase::RESOURCE_NAME, std::move(database));

        engine::SceneManager::SetBuildList({MENU_SCENE, TRACK_SCENE});
        // Track brings its own level info, so loading it with a game pending is enough to make a
        // rules object.
        engine::SceneManager::RegisterBuilder(
            TRACK_SCENE, [](engine::Scene&) { engine::SceneObject::Create("Level")->AddComponent<TqLevelInfo>(); });
        worldInfo = TqWorldInfo::Instance();
    }

    void AddLevelInfo() { levelInfo = engine::SceneObject::Create("Level")->AddComponent<TqLevelInfo>(); }

    static TqGameStartInfo StartInfo(std::vector<GameParam> aParams = {})
    {
        // The second argument is the scene for a normal exit, the third the one for a forced quit.
        return TqGameStartInfo(TEMPLATE_NAME, "session_results", "main_menu", std::move(aParams));
    }

    // Null when no game runs or when the running one is of another class, so tests check it before
    // use.
    TestGame* ActiveTestGame() const { return dynamic_cast<TestGame*>(worldInfo->ActiveGame()); }

    test::TestWorld world;
    TestGame* gameTemplate = nullptr;
    TqLevelInfo* levelInfo = nullptr;
    TqWorldInfo* worldInfo = nullptr;
};

TEST_F(TqWorldInfoTest, InstanceIsOnePersistentObjectNamedWorldInfo)
{
    ASSERT_NE(worldInfo, nullptr);
    EXPECT_EQ(TqWorldInfo::Instance(), worldInfo);
    EXPECT_EQ(worldInfo->GetSceneObject().GetName(), "WorldInfo");
    // Living in the persistent scene keeps the object, and the pending game it holds, across scene
    // loads.
    EXPECT_EQ(worldInfo->GetSceneObject().GetScene(), &world.Engine().GetPersistentScene());
}

TEST_F(TqWorldInfoTest, PendingGameMakesTheRulesObjectAndIsForgotten)
{
    AddLevelInfo();
    worldInfo->SetPendingGame(StartInfo());

    worldInfo->InstantiateGame();

    TestGame* game = ActiveTestGame();
    ASSERT_NE(game, nullptr);
    // The rules object is a separate instance, so settings changed on it leave the template as it
    // was.
    EXPECT_NE(game, gameTemplate);
    EXPECT_EQ(worldInfo->ActiveGameTemplate(), gameTemplate);
    EXPECT_EQ(game->GetSceneToLoadOnExit(), "session_results");
    EXPECT_EQ(game->GetSceneToLoadOnQuit(), "main_menu");
    EXPECT_FALSE(game->IsReplay());
    // Forgetting the description matters: a later scene load would otherwise start the same game
    // again.
    EXPECT_EQ(worldInfo->GetPendingGame(), nullptr);
    EXPECT_TRUE(
        world.Logs().Contains("INSTANTIATING GAME. IS PENDING GAME NULL: Tq_GameplayFramework.TqGameStartInfo"));
    // A normal run starts a fresh recording.
    EXPECT_NE(worldInfo->ReplayDispatcher().NetworkHashRecorder(), nullptr);
}

TEST_F(TqWorldInfoTest, OverridesSetNonPublicSettingsByNameWithConversion)
{
    AddLevelInfo();
    // The first three are applied, converting where needed: 3 becomes 3.0 for timeLimit and the
    // text "5" becomes the number 5 for bonusLives. The last three are refused with one warning
    // each, which gives the count of 3.
    worldInfo->SetPendingGame(
        StartInfo({GameParam("timeLimit", 3), GameParam("gameModeName", "Race"), GameParam("bonusLives", "5"),
                   GameParam("isReplay", true), GameParam("basePrivate", 9), GameParam("hudTemplate", nullptr)}));

    worldInfo->InstantiateGame();

    TestGame* game = ActiveTestGame();
    ASSERT_NE(game, nullptr);
    EXPECT_FLOAT_EQ(game->TimeLimit(), 3.0f);
    EXPECT_EQ(game->GameModeName(), "Race");
    EXPECT_EQ(game->BonusLives(), 5);
    // Public flags and private settings of base classes cannot be overridden.
    EXPECT_FALSE(game->IsReplay());
    EXPECT_EQ(game->BasePrivate(), 0);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "names no overridable setting"), 3);
}

TEST_F(TqWorldInfoTest, OverrideThatCannotConvertIsLoggedAndLeavesTheSetting)
{
    AddLevelInfo();
    worldInfo->SetPendingGame(StartInfo({GameParam("maxPlayers", "many")}));

    worldInfo->InstantiateGame();

    ASSERT_NE(ActiveTestGame(), nullptr);
    // "many" is not a number, so the setting stays at 2 and the game is still made, with one error
    // logged.
    EXPECT_EQ(ActiveTestGame()->MaxPlayers(), 2);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "GameParam \"maxPlayers\""), 1);
}

TEST_F(TqWorldInfoTest, WithoutPendingGameTheLevelDefaultIsUsed)
{
    AddLevelInfo();
    const engine::ClassInfo& levelClass = TqLevelInfo::StaticClass();
    ASSERT_TRUE(levelClass.SetValue(levelInfo, *levelClass.FindField("defaultGameModeTemplate"),
                                    engine::Value(gameTemplate->GetInstanceId())));

    worldInfo->InstantiateGame();

    EXPECT_TRUE(world.Logs().Contains("No pending game"));
    ASSERT_NE(ActiveTestGame(), nullptr);
    EXPECT_EQ(worldInfo->ActiveGameTemplate(), gameTemplate);
}

TEST_F(TqWorldInfoTest, NoTemplateMakesNoRulesObject)
{
    struct Case
    {
        const char* pendingTemplate;
        const char* expectedError;
    };
    // The first case has neither a pending game nor a level default; the second differs from
    // TestMode in letter case alone.
    const Case cases[] = {
        {nullptr, "Error: No pending game, or LevelInfo default game specified."},
        {"testmode", "Error: No game mode template named \"testmode\""},
    };
    AddLevelInfo();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expectedError);
        if (c.pendingTemplate)
        {
            worldInfo->SetPendingGame(TqGameStartInfo(c.pendingTemplate));
        }
        worldInfo->InstantiateGame();
        EXPECT_EQ(worldInfo->ActiveGame(), nullptr);
        EXPECT_EQ(world.Logs().Count(engine::LogType::Error, c.expectedError), 1);
    }
}

TEST_F(TqWorldInfoTest, SceneWithoutLevelInfoOrWithALiveGameMakesNone)
{
    worldInfo->SetPendingGame(StartInfo());
    // Even with a game pending, a scene without level info gets no rules object.
    worldInfo->InstantiateGame();
    EXPECT_EQ(worldInfo->ActiveGame(), nullptr);

    AddLevelInfo();
    worldInfo->InstantiateGame();
    TqGame* first = worldInfo->ActiveGame();
    worldInfo->SetPendingGame(StartInfo());
    worldInfo->InstantiateGame();
    EXPECT_EQ(worldInfo->ActiveGame(), first);
}

TEST_F(TqWorldInfoTest, InspectionStartsNoGameAndLogsNoMissingTemplate)
{
    AddLevelInfo();
    {
        // The scope object holds back games and the related error while it lives, and its
        // destructor lifts that at the closing brace.
        const TqWorldInfo::InspectionScope inspection;
        worldInfo->InstantiateGame();
        EXPECT_EQ(worldInfo->ActiveGame(), nullptr);
        EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "No pending game"), 0);
    }
    // The same call outside the scope logs the error, which shows that the silence came from the
    // scope.
    worldInfo->InstantiateGame();
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "No pending game"), 1);
}

TEST_F(TqWorldInfoTest, SceneLoadAnnouncesThePendingGameThenMakesTheRulesObject)
{
    std::vector<std::string> announced;
    // The handler copies the name because the pointer refers to the pending game, which is dropped
    // once the rules object is made. Had the game been made first, the handler would note "none".
    auto token = TqWorldInfo::OnSceneChangeEvent.Add(
        [&announced](const TqGameStartInfo* aInfo) { announced.push_back(aInfo ? aInfo->GameModeTemplate : "none"); });
    worldInfo->SetPendingGame(StartInfo());

    engine::SceneManager::LoadScene(TRACK_SCENE);
    world.Step();
    // The event is static and the lambda refers to a local list, so it must be removed before the
    // test ends.
    TqWorldInfo::OnSceneChangeEvent.Remove(token);

    EXPECT_EQ(announced, std::vector<std::string>{TEMPLATE_NAME});
    EXPECT_NE(ActiveTestGame(), nullptr);
}

TEST_F(TqWorldInfoTest, StartReplayHandsTheSceneToACustomLoader)
{
    AddLevelInfo();
    worldInfo->SetPendingGame(StartInfo());
    worldInfo->InstantiateGame();
    std::vector<std::string> loaded;
    auto token = TqWorldInfo::CustomStartReplay.Add([&loaded](const std::string& aScene) { loaded.push_back(aScene); });

    worldInfo->StartReplay();
    TqWorldInfo::CustomStartReplay.Remove(token);

    EXPECT_EQ(loaded, std::vector<std::string>{engine::SceneManager::GetActiveScene().GetName()});
    const TqGameStartInfo* replay = worldInfo->GetPendingGame();
    ASSERT_NE(replay, nullptr);
    // The replay's description is built from the running game: same template and scenes, the
    // replay flag set and no overrides.
    EXPECT_TRUE(replay->IsReplay);
    EXPECT_EQ(replay->GameModeTemplate, TEMPLATE_NAME);
    EXPECT_EQ(replay->GameOverScene, "session_results");
    EXPECT_EQ(replay->GameQuitScene, "main_menu");
    EXPECT_TRUE(replay->GameParams.empty());
}

TEST_F(TqWorldInfoTest, RestartReloadsTheSceneIntoAFreshRun)
{
    worldInfo->SetPendingGame(StartInfo({GameParam("bonusLives", 4)}));
    engine::SceneManager::LoadScene(TRACK_SCENE);
    world.Step();
    // A Ref turns false when its target is destroyed, which a raw pointer could not show.
    const engine::Ref<TqGame> first = worldInfo->ActiveGame();
    ASSERT_TRUE(first);

    worldInfo->RestartGame();
    world.Step();

    // The reload destroyed the first run's rules object and made a new one.
    EXPECT_FALSE(first);
    TestGame* second = ActiveTestGame();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsReplay());
    // A rerun carries no overrides.
    EXPECT_EQ(second->BonusLives(), 1);
}

TEST_F(TqWorldInfoTest, QuitGameLoadsTheQuitOrTheExitScene)
{
    // The list is replaced to take in the two target scenes. Their empty builders add no level
    // info, so no game starts there.
    engine::SceneManager::SetBuildList({MENU_SCENE, TRACK_SCENE, "main_menu", "session_results"});
    engine::SceneManager::RegisterBuilder("main_menu", [](engine::Scene&) {});
    engine::SceneManager::RegisterBuilder("session_results", [](engine::Scene&) {});
    for (const bool forceClose : {true, false})
    {
        SCOPED_TRACE(forceClose);
        worldInfo->SetPendingGame(StartInfo());
        engine::SceneManager::LoadScene(TRACK_SCENE);
        world.Step();
        worldInfo->QuitGame(forceClose);
        world.Step();
        EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), forceClose ? "main_menu" : "session_results");
    }
}

TEST_F(TqWorldInfoTest, ReplayMessagesReachTheRecorderAndLiveOnesAreDropped)
{
    worldInfo->ReplayDispatcher().ClearReplayRecorder();
    TqNetworkHashRecorder* recorder = worldInfo->ReplayDispatcher().NetworkHashRecorder();
    ASSERT_NE(recorder, nullptr);
    // Opens the recording so that the first message below can be kept.
    recorder->SetReplayStartFrame(TqWorldInfo::GlobalFixedFrameCount());

    // The last argument tells replay messages from live ones; with no network interface the live
    // one is not kept anywhere.
    worldInfo->SendHash(std::make_shared<TqNetworkHash>(), true, true);
    worldInfo->SendHash(std::make_shared<TqNetworkHash>(), true, false);

    EXPECT_EQ(recorder->NetworkHashes().size(), 1u);
}

TEST_F(TqWorldInfoTest, NetworkMembersAreInertWithoutAnInterface)
{
    // Asking for server mode without an interface logs an error and leaves the mode at None.
    worldInfo->SetNetMode(eNetworkMode::Server);
    EXPECT_EQ(worldInfo->NetMode(), eNetworkMode::None);
    EXPECT_FALSE(worldInfo->HasNetworkInterface());
    EXPECT_FALSE(worldInfo->HasNetworkConnected());
    EXPECT_EQ(worldInfo->MultiplayerInterface(), nullptr);
    EXPECT_TRUE(world.Logs().Contains("Error: A network interface has not been created"));
}

TEST_F(TqWorldInfoTest, FixedStepsAreCountedAcrossSceneLoads)
{
    // The counter is static, so the test measures the increase, 3 steps before the load and 2
    // after, and not a total.
    const int before = TqWorldInfo::GlobalFixedFrameCount();
    world.Step(3);
    engine::SceneManager::LoadScene(TRACK_SCENE);
    world.Step(2);
    EXPECT_EQ(TqWorldInfo::GlobalFixedFrameCount(), before + 5);
}

TEST_F(TqWorldInfoTest, OnlyProperSubclassesBecomeTheDefaultPlayerType)
{
    TqWorldInfo::SetDetfaultPlayerType(TestPlayerInfo::StaticClass());
    EXPECT_EQ(&TqWorldInfo::DefaultPlayerInfoType(), &TestPlayerInfo::StaticClass());

    // The base class itself is not a proper subclass and the profile does not derive from it, so
    // both are refused and the earlier choice stays.
    for (const engine::ClassInfo* refused : {&TqPlayerInfo::StaticClass(), &TqPlayerProfile::StaticClass()})
    {
        SCOPED_TRACE(refused->FullName());
        TqWorldInfo::SetDetfaultPlayerType(*refused);
        EXPECT_EQ(&TqWorldInfo::DefaultPlayerInfoType(), &TestPlayerInfo::StaticClass());
    }
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error,
                                 "Error: Attempt to set default player type failed. Specified type is not a "
                                 "subclass of Tq_GameplayFramework.TqPlayerInfo"),
              2);
}

TEST_F(TqWorldInfoTest, PlayersKeepTheirOrderAndLocalOnesCanBeListed)
{
    EXPECT_EQ(worldInfo->GetMainPlayer(), nullptr);
    auto main = std::make_shared<TqPlayerInfo>("main", false, false, false);
    // The third argument being true marks this player as remote.
    auto remote = std::make_shared<TqPlayerInfo>("remote", false, true, false);
    auto second = std::make_shared<TqPlayerInfo>("second", false, false, false);
    worldInfo->AddPlayer(main);
    worldInfo->AddPlayer(remote);
    worldInfo->AddPlayer(second);

    // Here that is the first player added; with an empty list the answer was null.
    EXPECT_EQ(worldInfo->GetMainPlayer(), main.get());
    EXPECT_EQ(worldInfo->GetLocalPlayers(), (std::vector<std::shared_ptr<TqPlayerInfo>>{main, second}));
    // Removal keeps the order of the players who stay.
    worldInfo->RemoveRemotePlayers();
    EXPECT_EQ(worldInfo->GetPlayers(), (std::vector<std::shared_ptr<TqPlayerInfo>>{main, second}));
}

} // namespace
