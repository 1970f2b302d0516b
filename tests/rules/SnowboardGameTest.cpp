#include "rules/SnowboardGame.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/MathCodecs.h"
#include "engine/scene/Application.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardConst.h"
#include "framework/TqController.h"
#include "framework/TqFrameworkConst.h"
#include "framework/TqGameDatabase.h"
#include "framework/TqGameResults.h"
#include "framework/TqGameState.h"
#include "framework/TqHUD.h"
#include "framework/TqLevelInfo.h"
#include "framework/TqPawn.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqPlayerState.h"
#include "framework/TqSpawnPoint.h"
#include "framework/TqWorldInfo.h"
#include "rider/SnowboardController.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Tq_GameplayFramework;

namespace
{

// Seconds per step. The fixture's world is built with it and the run test divides durations by it,
// so both must use the same value.
constexpr float FRAME = 0.02f;
constexpr float TOLERANCE = 1e-3f;

// One list shared by the watchers of the live run and of the replay. It outlives a test, so SetUp
// clears it.
std::vector<std::string>& Stages()
{
    static std::vector<std::string> stages;
    return stages;
}

class RunPlayerState : public TqPlayerState
{
    ENGINE_CLASS(RunPlayerState)

public:
    void Start() override
    {
        // The base Start goes first so that the flags set below are the ones left standing.
        TqPlayerState::Start();
        // No intro fly-by on this track.
        isLoadedIntoGame = true;
        isReadyToPlay = true;
        isCinematic = false;
    }
    // Passes the current Score on, and the caller owns the new object.
    std::unique_ptr<TqPlayerResults> CreatePlayerResults() const override
    {
        return std::make_unique<TqPlayerResults>("player", false, Score);
    }
};

// Moves forward while its controller's input is unlocked; its distance is replicated so
// the replay can be compared with the run.
class RunPawn : public TqPawn
{
    ENGINE_CLASS(RunPawn)

public:
    // Counts only on the owning pawn. The replay's pawn adds nothing itself, so its distance can
    // come only from replicated samples.
    void FixedUpdate() override
    {
        const TqController* owner = Controller();
        if (NetAuthority() == eNetworkAuthority::Owner && owner && !owner->IsInputLocked())
        {
            distance += 1.0f;
        }
        if (NetAuthority() == eNetworkAuthority::SimulatedProxy)
        {
            // Keeps the largest value seen. Being static, it can still be read once the exit scene
            // has replaced the track and its pawn.
            replayedDistance = std::max(replayedDistance, distance);
        }
        TqPawn::FixedUpdate();
    }
    // Picks the role from the player info: a replay player makes the pawn a proxy, and a missing
    // controller or info counts as a live run.
    void OnPosess(TqController* aController) override
    {
        TqPawn::OnPosess(aController);
        const bool replay = aController && aController->PlayerInfo() && aController->PlayerInfo()->IsReplay();
        SetNetAuthority(replay ? eNetworkAuthority::SimulatedProxy : eNetworkAuthority::Owner);
        if (!replay && aController)
        {
            // Holds distance at zero until the countdown unlocks the input. Without this the start
            // of the run would be counted too.
            aController->LockInput();
        }
    }
    float distance = 0.0f;
    static inline float replayedDistance = 0.0f;
};

// Records the order of the game's stages. It sits on the same object as the rules, and its
// handlers are registered by name in StaticClass; a handler left out there would lose its
// reflected entry.
class StageWatcher : public TqFrameworkBehaviour
{
    ENGINE_CLASS(StageWatcher)

public:
    void OnGameStart() { Stages().push_back("start"); }
    void OnGameEnd() { Stages().push_back("end"); }
    void OnGameExit() { Stages().push_back("exit"); }
    void OnReplayEnd() { Stages().push_back("replay end"); }
};

const engine::ClassInfo& RunPlayerState::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<RunPlayerState, TqPlayerState>("Tests.RunPlayerState").Build();
    return info;
}

const engine::ClassInfo& RunPawn::StaticClass()
{
    // The replicated field is what carries distance to the proxy pawn. Without it replayedDistance
    // would stay at zero.
    static const engine::ClassInfo info =
        engine::ClassBuilder<RunPawn, TqPawn>("Tests.RunPawn")
            .Replicated("distance", &RunPawn::distance, engine::Visibility::Public, false, 1.0f)
            .Build();
    return info;
}

const engine::ClassInfo& StageWatcher::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<StageWatcher, TqFrameworkBehaviour>("Tests.StageWatcher")
                                              .Method("OnGameStart", &StageWatcher::OnGameStart)
                                              .Method("OnGameEnd", &StageWatcher::OnGameEnd)
                                              .Method("OnGameExit", &StageWatcher::OnGameExit)
                                              .Method("OnReplayEnd", &StageWatcher::OnReplayEnd)
                                              .Build();
    return info;
}

ENGINE_REGISTER_CLASS(RunPlayerState);
ENGINE_REGISTER_CLASS(RunPawn);
ENGINE_REGISTER_CLASS(StageWatcher);

// Writes a field by its reflected name, which also reaches fields that are not public. ASSERT
// needs a void function and leaves only this helper, so a caller carries on after a failure here.
void SetField(engine::Component& aComponent, const std::string& aName, const engine::Value& aValue)
{
    const engine::ClassInfo& info = aComponent.GetClass();
    const engine::FieldInfo* field = info.FindField(aName);
    ASSERT_NE(field, nullptr) << aName;
    ASSERT_TRUE(info.SetValue(info.FromObject(&aComponent), *field, aValue)) << aName;
}

// Puts the object in the engine's template scene instead of the active one, so a template is not
// itself part of the track.
template <class T>
T* MakeTemplate(const std::string& aName)
{
    engine::Engine& engine = engine::Engine::Instance();
    return engine.CreateObject(aName, &engine.GetTemplateScene())->AddComponent<T>();
}

// Object references are written to fields as instance ids, so the object must exist before its id
// is taken.
engine::Value Id(const engine::Object* aObject)
{
    return engine::Value(aObject->GetInstanceId());
}

// The whole run on a track built in code: the world object makes the rules object from
// the start description, the countdown unlocks input, the time limit ends the run, the
// track reloads as the replay, and the replay's end loads the exit scene.
class SnowboardGameRun : public ::testing::Test
{
protected:
    // Order matters: the templates come first because the rules refer to them by id, and the
    // pending game is set before a test loads the track.
    void SetUp() override
    {
        Stages().clear();
        RunPawn::replayedDistance = 0.0f;
        SnowboardGame* rules = MakeTemplate<SnowboardGame>("RunRules");
        // The state and the watcher share the rules' object, so they belong to the same template.
        rules->GetSceneObject().AddComponent<TqGameState>();
        rules->GetSceneObject().AddComponent<StageWatcher>();
        SetField(*rules, "playerControllerTemplate", Id(MakeTemplate<TqController>("Controller")));
        SetField(*rules, "replicationControllerTemplate", Id(MakeTemplate<TqController>("Replication")));
        SetField(*rules, "playerStateTemplate", Id(MakeTemplate<RunPlayerState>("PlayerState")));
        SetField(*rules, "pawnTemplate", Id(MakeTemplate<RunPawn>("Pawn")));
        SetField(*rules, "hudTemplate", Id(MakeTemplate<TqHUD>("Hud")));
        rulesTemplate = rules;
        // Runs on every load of the track, for the live run and again for the replay. It reads
        // rulesTemplate through the fixture at load time, not at registration.
        engine::SceneManager::RegisterBuilder("RunTrack", [this](engine::Scene&) {
            engine::SceneObject::Create("start")->AddComponent<TqSpawnPoint>();
            engine::Engine& engine = engine::Engine::Instance();
            // The level is created inside the build bracket and activated by hand afterwards, so
            // its game mode is already set when it wakes.
            engine.BeginBuild();
            auto* level = engine::SceneObject::Create("Level")->AddComponent<TqLevelInfo>();
            SetField(*level, "defaultGameModeTemplate", Id(rulesTemplate));
            engine.EndBuild();
            engine.ActivateTree(level->GetSceneObject());
        });
        engine::SceneManager::RegisterBuilder("RunExit", [](engine::Scene&) {});
        engine::SceneManager::SetBuildList({"RunTrack", "RunExit"});
        auto database = std::make_unique<TqGameDatabase>();
        database->GameModeTemplates.emplace_back(rules);
        engine::Resources::Register("TqGameDatabase", std::move(database));
        TqWorldInfo* world = TqWorldInfo::Instance();
        world->AddPlayer(std::make_shared<TqPlayerInfo>("Player", false, false, false));
        // The first name matches the rules template's object name, and RunExit is a scene
        // registered above.
        TqGameStartInfo start("RunRules", "RunExit", "RunExit");
        // The limit is in minutes: 0.05 gives the 3 seconds that the run test expects.
        start.GameParams.emplace_back("timeLimit", engine::Value(0.05));
        world->SetPendingGame(start);
    }

    // Looks the game up afresh on each call, since the reload replaces it. Gives null when no game
    // is active or it is of another type.
    SnowboardGame* Game() const { return dynamic_cast<SnowboardGame*>(TqWorldInfo::Instance()->ActiveGame()); }

    test::TestWorld world{FRAME};
    SnowboardGame* rulesTemplate = nullptr;
};

} // namespace

TEST_F(SnowboardGameRun, RunsCountdownTimeLimitReplayAndExit)
{
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("RunTrack"));
    world.Step(2);
    SnowboardGame* game = Game();
    ASSERT_NE(game, nullptr);
    EXPECT_NEAR(game->TimeLimit(), 0.05f, TOLERANCE) << world.Logs().Dump();
    TqController* controller = game->Controllers().front();
    ASSERT_NE(controller->Pawn(), nullptr);
    EXPECT_TRUE(controller->IsInputLocked());
    EXPECT_EQ(Stages(), (std::vector<std::string>{"start"}));

    // Countdown of 4 s, with the 0.25 s cinematic skip before it.
    world.Step(static_cast<int>(4.5f / FRAME));
    // About 4.54 s have passed and the unlock comes at 4.25 s, so roughly 2.7 s remain, within the
    // 0.5 allowed around 3.
    ASSERT_TRUE(game->GameState()->GameStartUnlock);
    EXPECT_FALSE(controller->IsInputLocked());
    EXPECT_NEAR(game->GameState()->TimeRemaining, 3.0, 0.5);

    // A pause freezes the time limit.
    game->PauseGame();
    // 500 steps are 10 s, far beyond the 3 s limit, so a clock that kept running would end the
    // game here.
    world.Step(500);
    EXPECT_FALSE(game->GameState()->GameOver);
    game->ResumeGame();

    world.Step(static_cast<int>(3.5f / FRAME));
    // The run has ended by now, so the game is either still there and marked over, or already
    // gone.
    EXPECT_TRUE(Game() == nullptr || Game()->GameState()->GameOver);
    // Exactly one message shows that the time-out fires once and not on each later step.
    EXPECT_EQ(world.Logs().Count("GameTimeOver"), 1);
    const auto* pawn = dynamic_cast<RunPawn*>(controller->Pawn());
    const float runDistance = pawn ? pawn->distance : 0.0f;
    // One unit per fixed update gives about 150 over 3 s at 0.02 s, so 100 leaves a wide margin.
    EXPECT_GT(runDistance, 100.0f);

    // The exit delay, then the replay reloads the track.
    world.Step(static_cast<int>(1.5f / FRAME));
    ASSERT_NE(Game(), nullptr) << world.Logs().Dump();
    EXPECT_TRUE(Game()->IsReplay());
    // 450 steps outlast the 7.25 s of countdown and run together, leaving room for the replay to
    // finish and the exit scene to load.
    world.Step(static_cast<int>(9.0f / FRAME));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "RunExit");
    // Samples go out at most four times a second, so the replay may lag by one interval.
    constexpr float SAMPLE_LAG = 0.25f / FRAME;
    // 0.25 / 0.02 is 12.5 steps, and a step adds one unit, so a run of 150 may replay as about
    // 138.
    EXPECT_NEAR(RunPawn::replayedDistance, runDistance, SAMPLE_LAG);
    // The replay adds its own start, but closes with a replay end in place of end and exit.
    const std::vector<std::string> expected{"start", "end", "exit", "start", "replay end"};
    EXPECT_EQ(Stages(), expected);
    // The results are kept by the world object, so they can be read after the track is gone, and
    // they name the track, not the exit scene.
    const TqGameResults* results = TqWorldInfo::Instance()->PreviousGameResults();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->didTimeRunOut);
    EXPECT_EQ(results->levelName, "RunTrack");
}

namespace
{

struct SpawnPoint
{
    const char* name;
    bool initial;
    float z;
};

TqSpawnPoint* PlaceSpawnPoint(const SpawnPoint& aPoint)
{
    engine::SceneObject* object = engine::SceneObject::Create(aPoint.name);
    object->GetTransform().SetPosition(engine::Vector3(0.0f, 0.0f, aPoint.z));
    auto* point = object->AddComponent<TqSpawnPoint>();
    point->SetIsInitialSpawn(aPoint.initial);
    return point;
}

struct SpawnCase
{
    const char* what;
    eGameType gameType;
    bool remote;
    std::vector<SpawnPoint> points;
    // Zero stands for the default spawn. No case places a point at z 0, so the two cannot be
    // confused.
    float expectedZ;
};

} // namespace

// The first spawn of each controller takes a start point by the game type; later ones the
// respawn point.
TEST(SnowboardGameSpawn, TheFirstSpawnTakesTheStartPointOfTheGameType)
{
    // In the first case start_a and start_b are both flagged and the later one wins with 20; mp1
    // is flagged but passed over, and start_late is not flagged. With mp1 and mp2 the remote racer
    // gets 30 and the local one 40.
    const std::vector<SpawnCase> cases = {
        {"single play: the last flagged start point",
         eGameType::Singleplayer,
         false,
         {{"start_a", true, 10}, {"start_b", true, 20}, {"mp1", true, 30}, {"start_late", false, 40}},
         20},
        {"single play without a flagged start point: the default spawn",
         eGameType::Singleplayer,
         false,
         {{"mp1", true, 30}, {"mp2", true, 40}},
         0},
        {"multiplayer, the local racer: side two",
         eGameType::Multiplayer,
         false,
         {{"mp1", true, 30}, {"mp2", true, 40}},
         40},
        {"multiplayer, the remote racer: side one",
         eGameType::Multiplayer,
         true,
         {{"mp1", true, 30}, {"mp2", true, 40}},
         30},
        {"multiplayer with one start point: the default spawn", eGameType::Multiplayer, false, {{"mp1", true, 30}}, 0},
    };
    // The game type is global, so it is saved here and put back after the loop. The loop uses only
    // EXPECT checks, because a failed ASSERT would return before the restore.
    const eGameType before = SnowboardConst::GAME_TYPE;
    for (const SpawnCase& c : cases)
    {
        // A new world for each case keeps the spawn points of the previous one out of the search.
        test::TestWorld world;
        SnowboardConst::GAME_TYPE = c.gameType;
        // Points are created in table order, which matters where the first or last match is
        // chosen.
        for (const SpawnPoint& point : c.points)
        {
            PlaceSpawnPoint(point);
        }
        auto* game = engine::SceneObject::Create("Rules")->AddComponent<SnowboardGame>();
        auto* controller = engine::SceneObject::Create("Controller")->AddComponent<TqController>();
        TqPlayerInfo player("Racer", false, c.remote, false);
        auto* state = engine::SceneObject::Create("State")->AddComponent<RunPlayerState>();
        state->PlayerInfo = &player;
        controller->SetPlayerState(state);
        // This call also marks the controller as spawned, so the same call below takes the respawn
        // path. Swapping or repeating the calls would change what is tested.
        EXPECT_NEAR(game->FindSpawnLocation(controller).Position.z, c.expectedZ, TOLERANCE) << c.what;
        EXPECT_TRUE(controller->HadInitialSpawn) << c.what;
        EXPECT_EQ(game->FindSpawnLocation(controller).Position, engine::Vector3::Zero())
            << c.what << ": a later spawn of a controller that is no rider's takes the default";
    }
    SnowboardConst::GAME_TYPE = before;
}

TEST(SnowboardGameSpawn, TheRespawnPointIsTheNearestAndTheFirstOfEquals)
{
    test::TestWorld world;
    for (const SpawnPoint& point : {SpawnPoint{"start", true, 0}, SpawnPoint{"respawn_a", false, 100},
                                    SpawnPoint{"respawn_b", false, 200}, SpawnPoint{"respawn_c", false, 200}})
    {
        PlaceSpawnPoint(point);
    }
    auto* game = engine::SceneObject::Create("Rules")->AddComponent<SnowboardGame>();
    // Must be the snowboard controller: it has the pawnPosition field that the search measures
    // from.
    auto* controller = engine::SceneObject::Create("Controller")->AddComponent<SnowboardController>();
    // At 140 the distances are 40 to respawn_a and 60 to respawn_b, giving 100. At 150 both are 50
    // away and the earlier point wins, again 100. At 30 the start point is a candidate too, and
    // its 30 beats 70.
    const struct
    {
        float riderZ;
        float expectedZ;
        const char* what;
    } cases[] = {
        {30.0f, 0.0f, "the start point is nearest"},
        {140.0f, 100.0f, "the nearest respawn point"},
        {150.0f, 100.0f, "of two equally near, the first"},
        {260.0f, 200.0f, "of two at the same place, the first"},
    };
    for (const auto& c : cases)
    {
        // Sets the rider's position directly, so no pawn has to be spawned or moved.
        SetField(*controller, "pawnPosition",
                 engine::FieldCodec<engine::Vector3>::Get(engine::Vector3(0, 0, c.riderZ)));
        EXPECT_NEAR(game->FindRespawnPoint(controller).Position.z, c.expectedZ, TOLERANCE) << c.what;
    }
}
