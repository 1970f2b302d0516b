/*
 * Feeds replicated data straight into a game state and watches which reactions reach the rules
 * object, controllers, HUDs and player states. The fixture puts a stub transport and recording
 * doubles around the game state, so no network and no running game are needed. Each test picks a
 * network mode, adds players, then calls OnPawnReplicationUpdate with a travel time and the
 * received keys. Only a connected client may react to the flags, while the countdown is shortened
 * in the other modes too.
 */
#include "framework_later/TqGameState.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/SceneObject.h"

#include "LaterRun.h"
#include "framework_later/TqController.h"
#include "framework_later/TqGame.h"
#include "framework_later/TqHUD.h"
#include "framework_later/TqMultiplayerInterface.h"
#include "framework_later/TqPlayerInfo.h"
#include "framework_later/TqWorldInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace TqGameplay;
using eFinishState = TqPlayerState::eFinishState;

// A transport that drops whatever it is given. The tests steer it by its network mode and by the
// connected flag, which HasNetworkAgent reports.
class ClientInterface : public TqMultiplayerInterface
{
public:
    void DispatchHash(std::shared_ptr<TqNetworkHash>, bool) override {}
    void MatchmakeJoinGame(const std::string&, std::int32_t, bool, const std::string&) override {}
    void Connect() override {}
    void Disconnect() override {}
    void ShutDown() override {}
    std::int32_t UserCount() override { return 2; }
    std::int32_t GetMasterServerPing() override { return 0; }
    void SendCommand(const std::string&) override {}
    void SendFrameworkEvent(const std::string&) override {}
    bool HasNetworkAgent() override { return connected; }

    bool connected = true;
};

// Notes the calls the game state makes of the rules object.
class CountdownRules : public TqGame
{
    ENGINE_CLASS(CountdownRules)

public:
    // Records the seconds without calling the base class, so no real countdown starts; EndGame
    // likewise only counts and leaves the run going.
    void BeginStartCountdownGameTimer(float aSeconds) override { countdowns.push_back(aSeconds); }
    void EndGame() override { ++ends; }

    std::vector<float> countdowns;
    int ends = 0;
};

// Counts calls in place of the base behaviour, so a test can tell one skip or clear from none or
// several.
class ScoreHud : public TqHUD
{
    ENGINE_CLASS(ScoreHud)

public:
    void SkipCinematic() override { ++skips; }
    void ClearScore() override { ++clears; }

    int skips = 0;
    int clears = 0;
};

const engine::ClassInfo& CountdownRules::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<CountdownRules, TqGame>("Tests.Later.CountdownRules").Build();
    return info;
}

const engine::ClassInfo& ScoreHud::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<ScoreHud, TqHUD>("Tests.Later.ScoreHud").Build();
    return info;
}

// Borrowed pointers to the parts of one player. The components live on their scene objects, so
// dropping an entry from the list destroys nothing.
struct Player
{
    laterrun::RunPlayerState* state = nullptr;
    TqController* controller = nullptr;
    ScoreHud* hud = nullptr;
};

// A game state of a run whose rules object is never started, with a transport in the mode
// each case sets and one player per entry of its remote flags.
class LaterGameStateReactions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TqWorldInfo* world = TqWorldInfo::Instance();
        // The fixture keeps a share of the transport, so a test can still change its mode and
        // connection after it has been installed.
        world->SetNetworkInterface(transport);
        auto* rulesObject = engine::SceneObject::Create("Rules");
        // Deactivated before the component is added; in the other order the rules object could
        // start up and run a game of its own.
        rulesObject->SetActive(false);
        rules = rulesObject->AddComponent<CountdownRules>();
        // The inactive rules object is entered as the active game by hand, so that the game state
        // finds it.
        world->setActiveGame(rules);
        gameState = engine::SceneObject::Create("Game")->AddComponent<TqGameState>();
    }

    void AddPlayers(std::initializer_list<bool> aRemoteFlags)
    {
        for (bool remote : aRemoteFlags)
        {
            Player player;
            player.state = engine::SceneObject::Create("State")->AddComponent<laterrun::RunPlayerState>();
            player.state->PlayerInfo = std::make_shared<TqPlayerInfo>("P", false, remote, false, nullptr);
            player.controller = engine::SceneObject::Create("Controller")->AddComponent<TqController>();
            player.hud = engine::SceneObject::Create("Hud")->AddComponent<ScoreHud>();
            player.controller->SetHud(player.hud);
            // Input starts locked and the score starts at 500, so that an unlock and a cleared
            // score are visible changes.
            player.controller->LockInput();
            player.state->Controller = player.controller;
            player.state->Score = 500;
            gameState->PlayerStates.emplace_back(player.state);
            players.push_back(player);
        }
    }

    // Every flag set, every key received.
    void ReceiveAll(float aTravelTime)
    {
        TqHashtable received;
        for (const char* key : {"AllPlayersReady", "GameStartUnlock", "SkipGameIntro", "GameOver", "TimeRunOut"})
        {
            // The keys say which fields arrived, while the values are read from the game state's
            // own members. That is why both are filled in before the update is passed on.
            received.Set(key, true);
        }
        gameState->AllPlayersReady = true;
        gameState->GameStartUnlock = true;
        gameState->SkipGameIntro = true;
        gameState->GameOver = true;
        gameState->TimeRunOut = true;
        gameState->OnPawnReplicationUpdate(aTravelTime, received);
    }

    laterrun::LaterRun run;
    std::shared_ptr<ClientInterface> transport = std::make_shared<ClientInterface>();
    CountdownRules* rules = nullptr;
    TqGameState* gameState = nullptr;
    std::vector<Player> players;
};

} // namespace

// On a connected client every received flag has its reaction: the countdown starts
// shortened by the travel time, input unlocks, the cinematic skip follows 0.25 s later,
// the run ends, and local players without a finish time out with no score.
TEST_F(LaterGameStateReactions, AConnectedClientFollowsEveryReceivedFlag)
{
    transport->SetNetMode(eNetworkMode::Client);
    AddPlayers({false, true});
    players[0].state->SetPlayerFinishState(eFinishState::NONE);

    ReceiveAll(0.5f);

    // A countdown of 4 s less 0.5 s of travel leaves 3.5 s, and the rules object is given the
    // shortened figure, so client and server finish together.
    EXPECT_FLOAT_EQ(gameState->StartCountdownTimer, 3.5f);
    EXPECT_EQ(rules->countdowns, std::vector<float>{3.5f});
    EXPECT_FALSE(players[0].controller->IsInputLocked());
    // Unlocking covers remote players as well, unlike the time-out below, which is limited to
    // local ones.
    EXPECT_FALSE(players[1].controller->IsInputLocked());
    EXPECT_EQ(rules->ends, 1);
    EXPECT_EQ(players[0].state->PlayerFinishState(), eFinishState::TIME_OUT);
    EXPECT_EQ(players[0].state->Score, 0);
    EXPECT_EQ(players[0].hud->clears, 1);
    // The remote player's result is the server's to give.
    EXPECT_EQ(players[1].state->PlayerFinishState(), eFinishState::NONE);
    EXPECT_EQ(players[1].state->Score, 500);
    EXPECT_EQ(players[1].hud->clears, 0);

    // The skip is delayed, so it must not have happened yet; the 20 steps then carry the run past
    // the 0.25 s.
    EXPECT_EQ(players[0].hud->skips, 0);
    run.world.Step(20);
    EXPECT_EQ(players[0].hud->skips, 1);
    EXPECT_EQ(players[1].hud->skips, 1);
}

// A server, a client without a live connection and a single-player run only shorten the
// countdown; a client that receives a cleared flag does nothing for it.
TEST_F(LaterGameStateReactions, OnlyAConnectedClientReactsAndOnlyToSetFlags)
{
    // Each case fails the condition in its own way: the server and the single player have a live
    // connection but the wrong mode, the client has the right mode but no connection.
    struct Case
    {
        const char* name;
        eNetworkMode mode;
        bool connected;
    };
    for (const Case& each :
         {Case{"server", eNetworkMode::Server, true}, Case{"unconnected client", eNetworkMode::Client, false},
          Case{"single player", eNetworkMode::None, true}})
    {
        SCOPED_TRACE(each.name);
        transport->SetNetMode(each.mode);
        transport->connected = each.connected;
        // Every round shortens the countdown, so it is set back to 4 s first; 4 less 1 s of travel
        // gives 3 each time.
        gameState->StartCountdownTimer = 4.0f;
        players.clear();
        // Both lists are emptied together. Otherwise the game state would keep players of the
        // previous case, and index 0 would not be the player just added.
        gameState->PlayerStates.clear();
        rules->countdowns.clear();
        AddPlayers({false});

        ReceiveAll(1.0f);

        EXPECT_FLOAT_EQ(gameState->StartCountdownTimer, 3.0f);
        EXPECT_TRUE(rules->countdowns.empty());
        EXPECT_TRUE(players[0].controller->IsInputLocked());
        EXPECT_EQ(rules->ends, 0);
        EXPECT_EQ(players[0].state->PlayerFinishState(), eFinishState::NONE);
        // Steps past the skip delay before looking, so a skip that was merely scheduled would be
        // caught too.
        run.world.Step(20);
        EXPECT_EQ(players[0].hud->skips, 0);
    }

    transport->SetNetMode(eNetworkMode::Client);
    transport->connected = true;
    TqHashtable received;
    // The table says true while the member is set to false below. No reaction follows, so the
    // member decides and the key only marks it as received.
    received.Set("GameOver", true);
    received.Set("TimeRunOut", true);
    gameState->GameOver = false;
    gameState->TimeRunOut = false;
    gameState->OnPawnReplicationUpdate(0.0f, received);
    // The count is never reset in this test, so 0 also confirms that none of the three earlier
    // cases ended the run.
    EXPECT_EQ(rules->ends, 0);
    // This is still the player added for the single-player case, now seen by a connected client.
    EXPECT_EQ(players[0].state->PlayerFinishState(), eFinishState::NONE);
}
