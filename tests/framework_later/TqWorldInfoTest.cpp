/*
 * Drives the TqWorldInfo singleton through players, pending games and the network interface, and
 * checks the outcome through its getters, the captured log and the counters of a recording
 * transport. The fixture owns a LaterRun, so each test starts with a new one, and the singleton is
 * fetched at each use instead of being kept.
 */
#include "framework_later/TqWorldInfo.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include "LaterRun.h"
#include "framework_later/TqGame.h"
#include "framework_later/TqLevelInfo.h"
#include "framework_later/TqMultiplayerInterface.h"
#include "framework_later/TqPlayerInfo.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using namespace TqGameplay;
using laterrun::LaterRun;

// Adds nothing to its base; being a distinct derived type is all the strict subclass check needs.
class NamedPlayerInfo : public TqPlayerInfo
{
public:
    using TqPlayerInfo::TqPlayerInfo;
};

// A transport that records what the framework asks of it.
class RecordingInterface : public TqMultiplayerInterface
{
public:
    void DispatchHash(std::shared_ptr<TqNetworkHash>, bool) override { ++dispatched; }
    void MatchmakeJoinGame(const std::string&, std::int32_t, bool, const std::string&) override {}
    void Connect() override {}
    void Disconnect() override {}
    void ShutDown() override { ++shutDowns; }
    std::int32_t UserCount() override { return 1; }
    std::int32_t GetMasterServerPing() override { return 250; }
    void SendCommand(const std::string&) override {}
    void SendFrameworkEvent(const std::string&) override {}
    // The field behind this answer starts false and is flipped by the test, which opens the route
    // for SendHash.
    bool HasNetworkAgent() override { return connected; }

    using TqMultiplayerInterface::CallConnectedEvent;

    bool connected = false;
    int dispatched = 0;
    int shutDowns = 0;
};

class LaterWorldInfo : public ::testing::Test
{
protected:
    TqWorldInfo* World() const { return TqWorldInfo::Instance(); }

    LaterRun run;
};

TEST_F(LaterWorldInfo, PlayersInitListenersRunOnceForTheFirstPlayer)
{
    int calls = 0;
    TqWorldInfo::AddPlayersInitListener([&calls] { ++calls; });
    World()->AddPlayer(std::make_shared<TqPlayerInfo>("One", false, false, false));
    World()->AddPlayer(std::make_shared<TqPlayerInfo>("Two", false, false, false));
    EXPECT_EQ(calls, 1);
    // A listener added after the first player runs at once. The total is 1 + 10 = 11; a second run
    // of the earlier listener would make it 12.
    TqWorldInfo::AddPlayersInitListener([&calls] { calls += 10; });
    EXPECT_EQ(calls, 11);
}

TEST_F(LaterWorldInfo, DefaultPlayerTypeTakesOnlyStrictSubclasses)
{
    EXPECT_FALSE(TqWorldInfo::SetDetfaultPlayerType<TqPlayerInfo>());
    EXPECT_TRUE(run.world.Logs().Contains("Specified type is not a subclass of TqGameplay.TqPlayerInfo"));
    EXPECT_TRUE(TqWorldInfo::SetDetfaultPlayerType<NamedPlayerInfo>());
    EXPECT_EQ(TqWorldInfo::DefaultPlayerInfoType(), typeid(NamedPlayerInfo));
}

// Local numbers count only local players, and only a local human keeps a profile.
TEST_F(LaterWorldInfo, PlayerInfoNumbersAndProfiles)
{
    auto profile = std::make_shared<laterrun::RunProfile>();
    auto remote = std::make_shared<TqPlayerInfo>("Far", false, true, false, profile);
    World()->AddPlayer(remote);
    auto first = std::make_shared<TqPlayerInfo>("Near", false, false, false, profile);
    World()->AddPlayer(first);
    // This one is not added to the world, yet it gets number 1, the next after "Near". "Far" was
    // added first but is remote, so it takes no number.
    const TqPlayerInfo ai("Bot", true, false, false, profile);
    EXPECT_EQ(first->GetPlayerNumber(), 0);
    EXPECT_EQ(ai.GetPlayerNumber(), 1);
    EXPECT_EQ(first->SavedProfile(), profile.get());
    EXPECT_EQ(remote->SavedProfile(), nullptr);
    EXPECT_EQ(ai.SavedProfile(), nullptr);
    EXPECT_EQ(first->GetName(), TqPlayerInfo::DEFAULT_PLAYERNAME);
    World()->RemoveRemotePlayers();
    EXPECT_EQ(World()->GetPlayers().size(), 1u);
}

TEST_F(LaterWorldInfo, PendingRecordWaitsForALevelAndAKnownTemplate)
{
    TqGameStartInfo start;
    start.GameModeTemplate = "Missing";
    // The record has to survive two loads: the menu, which starts no game, and the track, where
    // the template "Missing" cannot be found.
    World()->SetPendingGame(start);
    engine::SceneManager::LoadScene("Menu");
    run.world.Step(2);
    EXPECT_NE(World()->GetPendingGame(), nullptr);
    engine::SceneManager::LoadScene(LaterRun::TRACK_SCENE);
    run.world.Step(2);
    EXPECT_EQ(World()->ActiveGame(), nullptr);
    ASSERT_NE(World()->GetPendingGame(), nullptr);
    EXPECT_EQ(World()->GetPendingGame()->GameModeTemplate, "Missing");

    // Clearing the record makes InstantiateGame fall back on the level's default template, and the
    // log says so.
    World()->SetPendingGame(std::nullopt);
    TqLevelInfo::Instance()->SetDefaultGameModeTemplate(run.rulesTemplate);
    World()->InstantiateGame();
    EXPECT_NE(World()->ActiveGame(), nullptr);
    EXPECT_TRUE(run.world.Logs().Contains("No pending game"));
}

// Without a transport the world runs single player; a transport is asked only when it
// reports a connection, and replay messages never reach it.
TEST_F(LaterWorldInfo, NetworkInterfaceRouting)
{
    EXPECT_EQ(World()->NetMode(), eNetworkMode::None);
    EXPECT_EQ(World()->MultiplayerInterface(), nullptr);
    EXPECT_TRUE(run.world.Logs().Contains("Error: A network interface has not been created"));

    auto transport = std::make_shared<RecordingInterface>();
    World()->SetNetworkInterface(transport);
    // Client is asked for, but the mode reads Server while the transport reports no connection.
    World()->SetNetMode(eNetworkMode::Client);
    EXPECT_EQ(World()->NetMode(), eNetworkMode::Server);
    // Of the three sends one arrives: the first finds no connection, the second passes, and the
    // third is a replay.
    World()->SendHash(nullptr, true, false);
    transport->connected = true;
    World()->SendHash(nullptr, true, false);
    World()->SendHash(nullptr, true, true);
    EXPECT_EQ(transport->dispatched, 1);
    EXPECT_FLOAT_EQ(transport->GetMasterServerPingSeconds(), 0.25f);

    // A server (or mode-None) interface does not broadcast a received framework event.
    transport->FrameworkEventReceived("OnGamePause");
    EXPECT_TRUE(laterrun::Events().empty());
    // Raising without listeners does nothing; with one, it is heard.
    transport->CallConnectedEvent();
    int heard = 0;
    // The event is static and outlives this test, while the listener holds a reference to a local
    // counter, so it has to be removed before the test returns.
    const engine::EventToken token = TqMultiplayerInterface::mmConnectedEvent.Add([&heard] { ++heard; });
    transport->CallConnectedEvent();
    TqMultiplayerInterface::mmConnectedEvent.Remove(token);
    EXPECT_EQ(heard, 1);

    // The local shared pointer keeps the transport alive after the world lets it go, so its
    // counter can still be read.
    World()->ClearNetworkInterface();
    EXPECT_EQ(transport->shutDowns, 1);
    EXPECT_FALSE(World()->HasNetworkInterface());
}

} // namespace
