/*
 * Runs whole games built from templates and checks what the rules object sets up, times, pauses
 * and takes down. The fixture adds one local player and fills in the rules template's references.
 * StartGame on the fixture clones that template and steps one frame, so a test begins with
 * controllers in place. The game's own StartGame, which brings the pawn, is a separate and later
 * call. The last test needs no rules object and checks the name cleaning alone.
 */
#include "framework/TqGame.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "framework/TqCameraManager.h"
#include "framework/TqController.h"
#include "framework/TqGameState.h"
#include "framework/TqHUD.h"
#include "framework/TqPawn.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqPlayerState.h"
#include "framework/TqWorldInfo.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Tq_GameplayFramework;

namespace
{

constexpr double TIME_TOLERANCE = 1e-4;

class GamePlayerState : public TqPlayerState
{
    ENGINE_CLASS(GamePlayerState)

public:
    std::unique_ptr<TqPlayerResults> CreatePlayerResults() const override
    {
        return std::make_unique<TqPlayerResults>("player", false, Score);
    }
};

const engine::ClassInfo& GamePlayerState::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<GamePlayerState, TqPlayerState>("Tests.GamePlayerState").Build();
    return info;
}

ENGINE_REGISTER_CLASS(GamePlayerState);

// Writes a field through its reflection data, by name, so a test can set one without a public
// setter. A failed ASSERT returns from this helper and marks the test as failed, but the caller
// goes on.
void SetField(engine::Component& aComponent, const std::string& aName, const engine::Value& aValue)
{
    const engine::ClassInfo& info = aComponent.GetClass();
    const engine::FieldInfo* field = info.FindField(aName);
    ASSERT_NE(field, nullptr) << aName;
    ASSERT_TRUE(info.SetValue(info.FromObject(&aComponent), *field, aValue)) << aName;
}

// A rules-object template with every template it needs, built in the template store, and
// one local human player in the world object.
class TqGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The player has to be known to the world object before a game starts, since starting sets
        // up a controller for each player found there.
        TqWorldInfo::Instance()->AddPlayer(std::make_shared<TqPlayerInfo>("Player", false, false, false));
        rulesTemplate = MakeTemplate<TqGame>("Rules");
        // The game state sits on the same template object, so cloning the rules brings a game
        // state along with them.
        rulesTemplate->GetSceneObject().AddComponent<TqGameState>();
        SetField(*rulesTemplate, "playerControllerTemplate", Id(MakeTemplate<TqController>("Controller")));
        SetField(*rulesTemplate, "replicationControllerTemplate", Id(MakeTemplate<TqController>("Replication")));
        SetField(*rulesTemplate, "playerStateTemplate", Id(MakeTemplate<GamePlayerState>("PlayerState")));
        SetField(*rulesTemplate, "pawnTemplate", Id(MakeTemplate<TqPawn>("Pawn")));
        SetField(*rulesTemplate, "hudTemplate", Id(MakeTemplate<TqHUD>("Hud")));
        SetField(*rulesTemplate, "cameraManagerTemplate", Id(MakeTemplate<TqCameraManager>("Cameras")));
    }

    template <class T>
    T* MakeTemplate(const std::string& aName)
    {
        engine::Engine& engine = world.Engine();
        // Made in the template scene, which keeps the template apart from the objects of the
        // running game.
        engine::SceneObject* object = engine.CreateObject(aName, &engine.GetTemplateScene());
        return object->AddComponent<T>();
    }
    // References between objects are set as instance ids, not as pointers.
    static engine::Value Id(const engine::Object* aObject) { return engine::Value(aObject->GetInstanceId()); }

    TqGame* StartGame(float aTimeLimitMinutes)
    {
        // Written on the template before cloning, so the new game already has its limit when it
        // starts. The value stays there until the next call replaces it.
        SetField(*rulesTemplate, "timeLimit", engine::Value(aTimeLimitMinutes));
        TqGame* game = engine::Instantiate(*rulesTemplate);
        // The first frame lets the clone start. Without it there would be no controllers to look
        // at.
        world.Step();
        return game;
    }

    test::TestWorld world;
    TqGame* rulesTemplate = nullptr;
};

} // namespace

TEST_F(TqGameTest, StartSetsUpEveryPlayerBelowTheRulesObject)
{
    TqGame* game = StartGame(10.0f);
    ASSERT_NE(game->GameState(), nullptr);
    // Stops the test when there is no controller, as front() on an empty list would be undefined.
    ASSERT_EQ(game->Controllers().size(), 1u);
    TqController* controller = game->Controllers().front();
    EXPECT_TRUE(controller->GetTransform().IsChildOf(game->GetTransform()));
    ASSERT_NE(controller->PlayerState(), nullptr);
    EXPECT_EQ(controller->PlayerState()->Controller.Get(), controller);
    EXPECT_NE(controller->HUD(), nullptr);
    EXPECT_NE(controller->CameraManager(), nullptr);
    const std::string& id = controller->PlayerInfo()->TempGUID();
    EXPECT_EQ(controller->GetName(), id + " Controller");
    // The rules object keeps its template's name with no clone suffix left on it.
    EXPECT_EQ(game->GetName(), "Rules");
}

TEST_F(TqGameTest, TimeLimitTimerWaitsPausedForTheCountdown)
{
    TqGame* game = StartGame(10.0f);
    world.Step(10);
    // 10 minutes are 600 s. After ten more frames the full time still remains, so the timer exists
    // but is not running yet.
    EXPECT_NEAR(game->GameState()->TimeRemaining, 600.0, TIME_TOLERANCE);
    // A limit of zero means no limit: the remaining time stays at the invalid value and does not
    // read as 0.
    TqGame* unlimited = StartGame(0.0f);
    world.Step(3);
    EXPECT_NEAR(unlimited->GameState()->TimeRemaining, TqGameState::INVALID_GAME_TIME, TIME_TOLERANCE);
}

// A request is refused before the game has started. Afterwards it is accepted, and asking again
// while one is waiting is accepted too.
TEST_F(TqGameTest, RespawnRequestsQueueOnceAndEndGameCancelsThem)
{
    TqGame* game = StartGame(10.0f);
    TqController* controller = game->Controllers().front();
    EXPECT_FALSE(game->RequestPawn(controller));
    game->StartGame();
    TqPawn* first = controller->Pawn();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(game->RequestPawn(controller));
    EXPECT_TRUE(game->RequestPawn(controller));
    world.Step(60);
    // After the wait the controller has another pawn than the one it began with, so the request
    // was carried out.
    EXPECT_NE(controller->Pawn(), first);
    TqPawn* second = controller->Pawn();
    EXPECT_TRUE(game->RequestPawn(controller));
    // Ending the game while the request is still waiting cancels it, so the same 60 frames now
    // leave the second pawn in place.
    game->EndGame();
    world.Step(60);
    EXPECT_EQ(controller->Pawn(), second);
}

TEST_F(TqGameTest, PauseFreezesTheTimersOnlyWhenPausable)
{
    TqGame* game = StartGame(10.0f);
    game->StartGame();
    // The game is ended before the pause, so it would be on its way to exiting. GameExiting
    // staying false for 200 frames shows that this wait is frozen.
    game->EndGame();
    game->PauseGame();
    EXPECT_TRUE(game->GameState()->GamePaused);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    world.Step(200);
    EXPECT_FALSE(game->GameState()->GameExiting);
    game->ResumeGame();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    // Set on the running game and not on the template, so it applies to the next call at once.
    SetField(*game, "pausable", engine::Value(false));
    game->PauseGame();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(game->GameState()->GamePaused);
    // Still one entry after two calls: the refused pause logged nothing.
    EXPECT_EQ(world.Logs().Count("Game: Game paused"), 1);
}

// A leaving player's pawn goes with its scene object; someone not in the run is only logged.
TEST_F(TqGameTest, DropPlayerTakesThePawnObjectAndPassesOverStrangers)
{
    TqGame* game = StartGame(10.0f);
    game->StartGame();
    TqController* controller = game->Controllers().front();
    TqPlayerState* player = controller->PlayerState();
    // A Ref reads as null once its object is gone, where a plain pointer would dangle. It is taken
    // before the drop, while the controller still has its pawn.
    const engine::Ref<engine::SceneObject> pawnObject(&controller->Pawn()->GetSceneObject());
    // Dropping nobody must leave the real player's pawn alone, which the check below confirms.
    game->DropPlayer(nullptr);
    EXPECT_TRUE(
        world.Logs().Contains("Game: Cannot drop player null because they are not participating in the current game"));
    EXPECT_NE(pawnObject.Get(), nullptr);

    game->DropPlayer(player);
    // The pawn's object is checked after a full frame, which leaves time for its removal.
    world.Step();
    EXPECT_EQ(pawnObject.Get(), nullptr);
    EXPECT_EQ(controller->HUD(), nullptr);
    EXPECT_TRUE(world.Logs().Contains("Game: Player " + player->ToString() + " has left the game"));
}

// The quit must not be requested inside the call itself. Stepping two frames covers the one-frame
// delay.
TEST_F(TqGameTest, EndReplayWithoutExitSceneQuitsOneFrameLater)
{
    TqGame* game = StartGame(10.0f);
    game->EndReplay();
    EXPECT_FALSE(world.Engine().IsQuitRequested());
    world.Step(2);
    EXPECT_TRUE(world.Engine().IsQuitRequested());
}

// Uses no fixture, as the function is static and needs no game. The world is still made first,
// because scene objects are created in it.
TEST(TqGameStatic, CleanSceneObjectNameCutsTheLastCloneSuffix)
{
    test::TestWorld world;
    engine::SceneObject* object = engine::SceneObject::Create("Hud(Clone)");
    const TqPlayerInfo owner("Player", false, false, false);
    // With an owner, the player's id and a space go in front: "Hud(Clone)" becomes the id followed
    // by " Hud".
    TqGame::CleanSceneObjectName(*object, &owner);
    EXPECT_EQ(object->GetName(), owner.TempGUID() + " Hud");
    // The cut runs from the last "(Clone)" to the end of the name, so the C behind it goes too,
    // while the earlier suffix stays. With no owner passed, nothing is put in front.
    object->SetName("A(Clone)B(Clone)C");
    TqGame::CleanSceneObjectName(*object);
    EXPECT_EQ(object->GetName(), "A(Clone)B");
}
