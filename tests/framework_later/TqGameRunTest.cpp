/*
 * Runs whole games on a test track and checks what the rules object, world object, controllers,
 * pawns and replay dispatcher do together. A test first adds players to the world object, then
 * loads the track through the fixture, which hands over a start record and steps until a rules
 * object is active. Starting the game gives a pawn, ending it leads after a delay to a second
 * rules object that plays the recording back. Pointers taken from the live game belong to that
 * game, so the tests fetch the active game and its controllers again for the replay.
 */
#include "engine/math/Vector3.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "LaterRun.h"
#include "framework_later/TqCameraManager.h"
#include "framework_later/TqCinematicViewpoint.h"
#include "framework_later/TqController.h"
#include "framework_later/TqGame.h"
#include "framework_later/TqGameResults.h"
#include "framework_later/TqGameState.h"
#include "framework_later/TqHUD.h"
#include "framework_later/TqNetworkHash.h"
#include "framework_later/TqPawn.h"
#include "framework_later/TqPlayerInfo.h"
#include "framework_later/TqPlayerState.h"
#include "framework_later/TqReplayDispatcher.h"
#include "framework_later/TqWorldInfo.h"
#include "framework_later/support/TqSplineFollower.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace TqGameplay;
using laterrun::Events;
using laterrun::LaterRun;

class LaterGameRun : public ::testing::Test
{
protected:
    TqWorldInfo* World() const { return TqWorldInfo::Instance(); }

    // Loads the track with a start record naming the template; returns the rules object.
    TqGame* LoadTrack(std::vector<GameParam> aParams = {})
    {
        TqGameStartInfo start;
        start.GameModeTemplate = LaterRun::TEMPLATE_NAME;
        start.GameParams = std::move(aParams);
        // The record has to be in place before the scene loads, because the rules object is
        // created from it during the load. It is used once: afterwards the pending game reads
        // null.
        World()->SetPendingGame(start);
        engine::SceneManager::LoadScene(LaterRun::TRACK_SCENE);
        // The load is not finished when LoadScene returns; the steps let the rules object come up
        // before it is read.
        run.world.Step(2);
        return World()->ActiveGame();
    }

    LaterRun run;
};

// A world object, a rules object started from a start record, a pawn under a controller
// at the spawn point, and the run's life cycle in order through the replay to its end.
TEST_F(LaterGameRun, RunsFromStartRecordThroughReplayToItsEnd)
{
    // The test keeps its own share of the profile, so the raw pointer compared further down stays
    // valid.
    auto profile = std::make_shared<laterrun::RunProfile>();
    World()->AddPlayer(std::make_shared<TqPlayerInfo>("Rider", false, false, false, profile));

    TqGame* game =
        LoadTrack({GameParam("exitGameDelay", engine::Value(0.1)), GameParam("gameModeName", engine::Value("Race"))});
    ASSERT_NE(game, nullptr);
    // The id is copied because the live rules object gives way to the replay's, and comparing ids
    // later needs no access to the old object.
    const engine::ObjectId liveGame = game->GetInstanceId();
    EXPECT_EQ(game->GetSceneObject().GetName(), "Rules");
    EXPECT_EQ(game->GameModeName(), "Race");
    EXPECT_EQ(World()->GetPendingGame(), nullptr);
    // Loading only initializes the game; play waits for the explicit StartGame.
    EXPECT_EQ(Events(), std::vector<std::string>{"OnGameInitialize"});
    ASSERT_EQ(game->Controllers().size(), 1u);
    TqController* controller = game->Controllers().front();
    EXPECT_NE(controller->HUD(), nullptr);
    EXPECT_NE(controller->CameraManager(), nullptr);
    EXPECT_EQ(controller->PlayerInfo()->SavedProfile(), profile.get());
    // The time-limit timer waits, paused, for the mode to start it.
    EXPECT_DOUBLE_EQ(game->GameState()->TimeRemaining, 600.0);

    // The game opens the recording when play begins.
    World()->ReplayDispatcher().SetReplayStartFrame(TqWorldInfo::GlobalFixedFrameCount());
    game->StartGame();
    // The pawn is read without a step in between, so the first spawn has to happen inside
    // StartGame.
    TqPawn* pawn = controller->Pawn();
    ASSERT_NE(pawn, nullptr);
    EXPECT_EQ(pawn->Controller(), controller);
    EXPECT_EQ(pawn->GetTransform().GetPosition(), engine::Vector3(5, 2, 1));
    EXPECT_EQ(pawn->NetAuthority(), TqReplicatedBehaviour::eNetworkAuthority::Owner);
    EXPECT_TRUE(game->GameState()->MatchInProgress);

    game->EndGame();
    EXPECT_TRUE(game->GameState()->GameOver);
    // Ten steps cover the 0.1 s exit delay and the load that follows. The second OnGameInitialize
    // in the expected list comes from the replay's rules object.
    run.world.Step(10);

    EXPECT_EQ(Events(), (std::vector<std::string>{"OnGameInitialize", "OnGameEnd", "OnGameExit", "OnGameInitialize"}));
    ASSERT_NE(World()->previousGameResults, nullptr);
    EXPECT_TRUE(World()->previousGameResults->isMatchComplete);
    EXPECT_EQ(World()->previousGameResults->levelName, LaterRun::TRACK_SCENE);
    ASSERT_NE(World()->previousGameResults->LocalPlayerResults(), nullptr);

    TqGame* replay = World()->ActiveGame();
    ASSERT_NE(replay, nullptr);
    ASSERT_NE(replay->GetInstanceId(), liveGame);
    EXPECT_TRUE(replay->IsReplay());
    ASSERT_EQ(replay->Controllers().size(), 1u);
    TqController* replayController = replay->Controllers().front();
    // A replay gives local humans the replication controller and the replay HUD.
    EXPECT_NE(replayController->GetSceneObject().GetName().find("Replication"), std::string::npos);
    EXPECT_NE(replayController->HUD()->GetSceneObject().GetName().find("ReplayHud"), std::string::npos);

    replay->StartReplay();
    ASSERT_NE(replayController->Pawn(), nullptr);
    // The live pawn was Owner; the replayed one is a simulated proxy, as its state comes from
    // recorded messages.
    EXPECT_EQ(replayController->Pawn()->NetAuthority(), TqReplicatedBehaviour::eNetworkAuthority::SimulatedProxy);
    // Nothing here ends the replay by hand: it has to reach the end of the recording by itself
    // within these steps.
    run.world.Step(20);
    EXPECT_EQ(Events().back(), "OnReplayEnd");
    EXPECT_TRUE(run.world.Logs().Contains("StartReplayTrue"));
    EXPECT_TRUE(run.world.Logs().Contains("EndReplayTrue"));
}

// The pawn's replicated position, recorded while the run is live, comes back in the
// replay with the same values on the same frames counted from the recording's start; and
// a chain of spline viewpoints runs to its end on the controller's camera.
TEST_F(LaterGameRun, ReplayPlaysTheRecordedPawnBackFrameByFrameAndACameraChainEnds)
{
    World()->AddPlayer(std::make_shared<TqPlayerInfo>("Rider", false, false, false));
    TqGame* game = LoadTrack({GameParam("exitGameDelay", engine::Value(0.1))});
    ASSERT_NE(game, nullptr);
    game->StartGame();
    TqController* controller = game->Controllers().front();
    TqPawn* pawn = controller->Pawn();
    ASSERT_NE(pawn, nullptr);

    TqReplayDispatcher& dispatcher = World()->ReplayDispatcher();
    const int recordStart = TqWorldInfo::GlobalFixedFrameCount();
    dispatcher.SetReplayStartFrame(recordStart);
    // Pairs of frame offset and x position, in the order the messages were recorded.
    std::vector<std::pair<int, float>> sent;
    for (int frame = 1; frame <= 60; ++frame)
    {
        // The integer division makes the position change only now and then: frames 1 to 6 give 0,
        // frames 7 to 13 give 1, and frames 56 to 60 give 8. The recording thus holds gaps as well
        // as changes, and the replay has to reproduce both.
        pawn->GetTransform().SetPosition(engine::Vector3(static_cast<float>(frame / 7), 0.0f, 0.0f));
        // The size before the step marks where this step's messages begin, so no message is
        // collected twice.
        const std::size_t before = dispatcher.Recorded().size();
        run.world.Step();
        for (std::size_t i = before; i < dispatcher.Recorded().size(); ++i)
        {
            const TqNetworkHash& message = *dispatcher.Recorded()[i];
            // A message without this key carries other data and is left out.
            if (const TqHashValue* position = message.Data.Find("replicatedPosition"))
            {
                // Frame numbers are global and keep growing into the replay, so they are stored
                // relative to the start. A message on frame 130 of a recording begun at 100
                // becomes 30.
                sent.emplace_back(message.FrameNumber - recordStart, position->As<engine::Vector3>()->x);
            }
        }
    }
    ASSERT_GE(sent.size(), 4u);
    game->EndGame();
    // Read before the replay is brought up, so it measures the live recording. It decides both how
    // long the replay is stepped and which sent entries are compared.
    const int recordLength = dispatcher.ReplayEndFrame() - recordStart;
    run.world.Step(10);

    TqGame* replay = World()->ActiveGame();
    ASSERT_NE(replay, nullptr);
    ASSERT_TRUE(replay->IsReplay());
    TqController* replayController = replay->Controllers().front();
    std::vector<std::pair<int, float>> applied;
    int replayStart = 0;
    replay->StartReplay();
    TqPawn* replayPawn = replayController->Pawn();
    ASSERT_NE(replayPawn, nullptr);
    // Taken after StartReplay and before any step, which makes it the counterpart of recordStart.
    // The handler below captures it by reference, so it must hold its value before the first
    // update arrives.
    replayStart = TqWorldInfo::GlobalFixedFrameCount();
    // The handler can only be added now, because the replay's pawn does not exist until
    // StartReplay has run.
    replayPawn->OnReplicationDataUpdated.Add([&](float, const TqHashtable& aData) {
        if (aData.Find("replicatedPosition"))
        {
            // Reads the pawn's replicated property and not the message, so the test proves that
            // the value was really applied.
            applied.emplace_back(TqWorldInfo::GlobalFixedFrameCount() - replayStart,
                                 replayPawn->ReplicatedPosition().x);
        }
    });
    // Five steps more than the recording is long, so an update applied past the end would show up
    // as an extra entry.
    run.world.Step(recordLength + 5);
    // Playback starts one frame after the recording's start and stops on its end frame.
    std::erase_if(sent, [recordLength](const auto& aSent) { return aSent.first == 0 || aSent.first >= recordLength; });
    // With a recordLength of 60, the entries on frames 1 to 59 remain. Frames and values have to
    // match exactly, without a tolerance.
    EXPECT_EQ(applied, sent);

    TqCameraManager* cameras = replayController->CameraManager();
    ASSERT_NE(cameras, nullptr);
    std::vector<TqCameraViewpoint*> chain;
    for (int i = 0; i < 2; ++i)
    {
        engine::SceneObject* object = engine::SceneObject::Create("Cinematic" + std::to_string(i));
        auto* spline = object->AddComponent<Support::TqSplineFollower>();
        // The camera path is 10 units long and takes 0.1 s, so both viewpoints can finish within
        // the 20 steps below.
        spline->m_points = {engine::Vector3(0, 5, 0), engine::Vector3(0, 5, 10)};
        spline->m_duration = 0.1f;
        auto* view = object->AddComponent<TqCinematicViewpointSpline>();
        // Only the second viewpoint is marked as last; the first has to hand over to it without
        // ending the chain.
        view->SetIsLastCinematicViewpoint(i == 1);
        chain.push_back(view);
    }
    int chainEnds = 0;
    // The event is static and outlives this test, while the handler refers to a local counter. It
    // therefore has to be removed by its token before the test returns.
    const auto token = TqCinematicViewpointSpline::OnLastCinematicViewpointEnd.Add([&chainEnds] { ++chainEnds; });
    cameras->SetViewpoints(chain);
    run.world.Step(20);
    TqCinematicViewpointSpline::OnLastCinematicViewpointEnd.Remove(token);
    // The last viewpoint stays active after the chain has ended; the camera is not left without
    // one.
    EXPECT_EQ(cameras->GetActiveViewpoint(), chain.back());
    EXPECT_GT(chainEnds, 0);
}

// No player is added before the load, so the exit comes as the first event, with no
// OnGameInitialize ahead of it.
TEST_F(LaterGameRun, NoPlayersEndsTheGameAtOnce)
{
    LoadTrack();
    EXPECT_TRUE(run.world.Logs().Contains("Game: No players exist to join the game. Ending game."));
    EXPECT_EQ(Events().front(), "OnGameExit");
}

// Where the later rules object differs from the earlier one of the same name.
TEST_F(LaterGameRun, DiffersFromTheEarlierRulesObject)
{
    World()->AddPlayer(std::make_shared<TqPlayerInfo>("Rider", false, false, false));
    // Overrides reach public fields only; a private or unknown name is passed over quietly.
    TqGame* game = LoadTrack({GameParam("isTimeUnlimited", engine::Value(true)), GameParam("nothing", engine::Value(1)),
                              GameParam("timeLimit", engine::Value(0))});
    ASSERT_NE(game, nullptr);
    // The start record asked for true, yet the value stays false, since the override does not
    // reach this field.
    EXPECT_FALSE(game->IsTimeUnlimited());
    EXPECT_EQ(run.world.Logs().Count(engine::LogType::Warning, "GameParam"), 0);
    // No time limit: the remaining time stays unset.
    EXPECT_DOUBLE_EQ(game->GameState()->TimeRemaining, TqGameState::INVALID_GAME_TIME);
    EXPECT_FLOAT_EQ(game->GameState()->TimeRemainingMinutes(), -180.0f);

    // A second request before the spawn: still one spawn queued.
    TqController* controller = game->Controllers().front();
    EXPECT_FALSE(game->RequestPawn(controller));
    game->StartGame();
    // Letting go of the pawn does not remove it; it stays in the world and is counted below.
    controller->UnPosess();
    EXPECT_TRUE(game->RequestPawn(controller));
    EXPECT_TRUE(game->RequestPawn(controller));
    run.world.Step(60);
    // One abandoned pawn and one new one make 2. If both requests had queued a spawn, there would
    // be 3.
    EXPECT_EQ(engine::FindObjectsOfType<TqPawn>().size(), 2u);

    // Pausing without pausable leaves time running but still tells everyone.
    game->pausable = false;
    game->PauseGame();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Events().back(), "OnGamePause");
}

// A leaving player loses the pawn component, not its scene object; a missing player reads empty.
TEST_F(LaterGameRun, DropPlayerTakesThePawnComponentAndPassesOverStrangers)
{
    World()->AddPlayer(std::make_shared<TqPlayerInfo>("Rider", false, false, false));
    TqGame* game = LoadTrack();
    ASSERT_NE(game, nullptr);
    game->StartGame();
    TqController* controller = game->Controllers().front();
    TqPlayerState* player = controller->PlayerState();
    // These handles read null once their target is destroyed, which a raw pointer could not show.
    // They are taken before the drop, while the controller still has its pawn.
    const engine::Ref<TqPawn> pawn(controller->Pawn());
    const engine::Ref<engine::SceneObject> pawnObject(&pawn->GetSceneObject());
    game->DropPlayer(nullptr);
    // The two spaces after "player" are where the name would stand; a null player leaves it blank.
    EXPECT_TRUE(
        run.world.Logs().Contains("Game: Cannot drop player  because they are not participating in the current game"));

    game->DropPlayer(player);
    // The removal is checked one step later, when the destruction has taken effect.
    run.world.Step(1);
    EXPECT_EQ(pawn.Get(), nullptr);
    EXPECT_NE(pawnObject.Get(), nullptr);
    EXPECT_EQ(controller->HUD(), nullptr);
    EXPECT_TRUE(run.world.Logs().Contains("Game: Player " + player->ToString() + " has left the game"));
}

TEST_F(LaterGameRun, CleansCloneSuffixesAndPrefixesTheOwner)
{
    engine::SceneObject* object = engine::SceneObject::Create("Pawn(Clone)(Clone)");
    // Each call removes one suffix: "Pawn(Clone)(Clone)" becomes "Pawn(Clone)" here, and the next
    // call takes the other. A null owner adds no prefix.
    TqGame::CleanSceneObjectName(*object, nullptr);
    EXPECT_EQ(object->GetName(), "Pawn(Clone)");
    const TqPlayerInfo owner("Rider", false, false, false);
    TqGame::CleanSceneObjectName(*object, &owner);
    EXPECT_EQ(object->GetName(), owner.TempGUID() + " Pawn");
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(owner.TempGUID().rfind("PLAYER", 0), 0u);
}

} // namespace
