/*
 * Checks how the game state leads players from loading to the countdown. Once all are loaded and
 * one is ready, it skips the intro, then tells the HUDs to skip their cinematics, and asks the
 * game for a countdown when the cinematics are over. The fixture supplies a game that merely
 * records countdown requests and HUDs that count skips. Time passes only as the tests step the
 * world.
 */
#include "framework/TqGameState.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"

#include "framework/TqController.h"
#include "framework/TqGame.h"
#include "framework/TqHUD.h"
#include "framework/TqPlayerState.h"
#include "framework/TqWorldInfo.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using namespace Tq_GameplayFramework;

// Records the countdowns it is asked to begin; its own run stays inert.
class CountdownGame : public TqGame
{
    ENGINE_CLASS(CountdownGame)

public:
    // Start and Update are emptied so that the real rules do not act beside the game state under
    // test.
    void Start() override {}
    void Update() override {}
    // Keeps each request, so a test can check the length asked for and also that it was asked
    // once.
    void BeginStartCountdownGameTimer(float aSeconds) override { countdowns.push_back(aSeconds); }

    std::vector<float> countdowns;
};

class CountingHud : public TqHUD
{
    ENGINE_CLASS(CountingHud)

public:
    void SkipCinematic() override { ++skips; }

    int skips = 0;
};

class TestPlayerState : public TqPlayerState
{
    ENGINE_CLASS(TestPlayerState)

public:
    std::unique_ptr<TqPlayerResults> CreatePlayerResults() const override
    {
        return std::make_unique<TqPlayerResults>(ToString(), false, Score);
    }
};

ENGINE_REGISTER_CLASS(CountdownGame);
ENGINE_REGISTER_CLASS(CountingHud);
ENGINE_REGISTER_CLASS(TestPlayerState);

const engine::ClassInfo& CountdownGame::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<CountdownGame, TqGame>("Tests.CountdownGame").Build();
    return info;
}

const engine::ClassInfo& CountingHud::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<CountingHud, TqHUD>("Tests.CountingHud").Build();
    return info;
}

const engine::ClassInfo& TestPlayerState::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TestPlayerState, TqPlayerState>("Tests.TestPlayerState").Build();
    return info;
}

// Written in the cases as a pair: {true, false} is a player who has loaded but is not ready.
struct PlayerFlags
{
    bool loaded;
    bool ready;
};

class TqGameStateTest : public ::testing::Test
{
protected:
    void SetUp() override { MakeRules(); }

    // A rules object with its game state, recorded as the world's active game.
    void MakeRules()
    {
        engine::SceneObject* rules = engine::SceneObject::Create("Rules");
        game = rules->AddComponent<CountdownGame>();
        state = rules->AddComponent<TqGameState>();
        // Recorded last, when the rules object already carries both its components.
        TqWorldInfo::Instance()->setActiveGame(game);
    }

    // A player state whose controller shows a HUD, as a local human player has.
    TestPlayerState* AddPlayer(PlayerFlags aFlags)
    {
        engine::SceneObject* object = engine::SceneObject::Create("Player");
        auto* controller = object->AddComponent<TqController>();
        auto* hud = object->AddComponent<CountingHud>();
        // The HUD hangs on the controller and the controller on the player state, which gives the
        // game state a way from a player to the HUD it must call.
        controller->SetHud(hud);
        auto* player = object->AddComponent<TestPlayerState>();
        player->Controller = controller;
        player->isLoadedIntoGame = aFlags.loaded;
        player->isReadyToPlay = aFlags.ready;
        state->PlayerStates.emplace_back(player);
        huds.push_back(hud);
        return player;
    }

    // Frames of an eighth of a second: the quarter-second skip is due two frames later.
    static constexpr double FRAME_SECONDS = 0.125;
    static constexpr float COUNTDOWN_SECONDS = 4.0f;
    test::TestWorld world{FRAME_SECONDS};
    CountdownGame* game = nullptr;
    TqGameState* state = nullptr;
    std::vector<CountingHud*> huds;
};

// No frame is stepped, so the authority must already be settled once the component has been added
// in SetUp.
TEST_F(TqGameStateTest, WithoutANetworkTheGameStateIsTheOwner)
{
    EXPECT_EQ(state->NetAuthority(), TqReplicatedBehaviour::eNetworkAuthority::Owner);
    EXPECT_TRUE(world.Logs().Contains("Net Authority Set Owner for Game State"));
}

// One ready player is enough, but one who has not loaded holds everybody back, even when both are
// ready. With no players the test must fail, though "all loaded" would hold for an empty list.
TEST_F(TqGameStateTest, ReadyTestWaitsForAllLoadedAndOneReady)
{
    struct Case
    {
        const char* name;
        std::vector<PlayerFlags> players;
        bool passes;
    };
    const std::vector<Case> cases = {
        {"both loaded, second ready", {{true, false}, {true, true}}, true},
        {"one not loaded, both ready", {{true, true}, {false, true}}, false},
        {"loaded, nobody ready", {{true, false}}, false},
        {"no players", {}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Gives each case a new game state with an empty player list. Otherwise the players of
        // earlier cases would count in the later ones.
        MakeRules();
        for (const PlayerFlags& flags : c.players)
        {
            AddPlayer(flags);
        }
        world.Step();
        EXPECT_EQ(state->SkipGameIntro, c.passes);
    }
}

TEST_F(TqGameStateTest, HudsSkipTheirCinematicsAQuarterSecondAfterTheReadyTest)
{
    AddPlayer({true, true});
    AddPlayer({true, false});

    world.Step();
    ASSERT_TRUE(state->SkipGameIntro);
    // Only 0.125 s have passed since the ready test, half of the delay, so no skip may have come
    // yet.
    world.Step();
    EXPECT_EQ(huds[0]->skips, 0);
    // Reaches the quarter second and goes one frame past it. A count of exactly one shows that the
    // skip came and was not repeated.
    world.Step(2);
    EXPECT_EQ(huds[0]->skips, 1);
    EXPECT_EQ(huds[1]->skips, 1);
}

TEST_F(TqGameStateTest, CountdownOfFourSecondsBeginsOnceTheLastCinematicEnds)
{
    TestPlayerState* player = AddPlayer({true, true});
    // The ready test passes in these frames, but the player is still in the cinematic, so no
    // countdown may begin.
    world.Step(5);
    EXPECT_TRUE(game->countdowns.empty());
    EXPECT_FALSE(state->AllPlayersReady);

    player->isCinematic = false;
    world.Step(5);

    // Comparing the whole vector checks the length and the count together: one request of 4 s over
    // five frames.
    EXPECT_EQ(game->countdowns, std::vector<float>{COUNTDOWN_SECONDS});
    EXPECT_TRUE(state->AllPlayersReady);
}

// Both getters divide seconds by 60, so 90 s reads as 1.5. The invalid time gets no special
// treatment: it reads as -180, which is -10800 s.
TEST_F(TqGameStateTest, TimesReadInMinutes)
{
    struct Case
    {
        double seconds;
        float minutes;
    };
    constexpr Case CASES[] = {{90.0, 1.5f}, {TqGameState::INVALID_GAME_TIME, -180.0f}, {0.0, 0.0f}};
    for (const Case& c : CASES)
    {
        SCOPED_TRACE(c.seconds);
        state->TimeRemaining = c.seconds;
        state->ElapsedGameTime = c.seconds;
        EXPECT_FLOAT_EQ(state->TimeRemainingMinutes(), c.minutes);
        EXPECT_FLOAT_EQ(state->ElapsedGameMinutes(), c.minutes);
    }
}

} // namespace
