/*
 * Checks the transport base class through a minimal subclass: first the world with no transport,
 * then a transport on its own, then one plugged into TqWorldInfo. The base holds the mode and the
 * hosted level and raises the events, while the subclass answers the virtual calls and counts some
 * of them. The events are static, so listeners outlive the transport and the test that adds them
 * also clears them.
 */
#include "framework/TqMultiplayerInterface.h"

#include "framework/TqWorldInfo.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using Tq_GameplayFramework::eNetworkMode;
using Tq_GameplayFramework::TqMultiplayerInterface;
using Tq_GameplayFramework::TqNetworkHash;
using Tq_GameplayFramework::TqWorldInfo;

// The smallest transport: connected or not, and what it was asked.
class LoopTransport : public TqMultiplayerInterface
{
public:
    void DispatchHash(std::shared_ptr<TqNetworkHash>, bool) override { ++dispatched; }
    void MatchmakeJoinGame(const std::string&, std::int32_t, bool, const std::string&) override {}
    // Raises the event only. The connected flag is left alone here and in Disconnect, so a test
    // that needs a live link sets it by hand.
    void Connect() override { CallConnectedEvent(); }
    void Disconnect() override { CallDisconnectedEvent("left"); }
    void ShutDown() override { ++shutDowns; }
    std::int32_t UserCount() override { return 2; }
    // In milliseconds: the base divides by 1000, so 250 becomes the 0.25 seconds checked below.
    std::int32_t GetMasterServerPing() override { return 250; }
    void SendCommand(const std::string&) override {}
    void SendFrameworkEvent(const std::string&) override {}
    bool HasNetworkAgent() override { return connected; }
    // Lets a test raise the event from outside. Only the level is passed in; the mode that
    // listeners receive is added by the base.
    void ReadyToLoad(const std::string& aLevel) { CallReadyToLoadEvent(aLevel); }

    bool connected = false;
    int dispatched = 0;
    int shutDowns = 0;
};

TEST(TqMultiplayerInterfaceTest, WithoutATransportEveryNetworkPathIsInert)
{
    test::TestWorld world;
    TqWorldInfo* worldInfo = TqWorldInfo::Instance();
    EXPECT_FALSE(worldInfo->HasNetworkConnected());
    EXPECT_EQ(worldInfo->NetMode(), eNetworkMode::None);
    EXPECT_EQ(worldInfo->MultiplayerInterface(), nullptr);
}

TEST(TqMultiplayerInterfaceTest, ABaseTransportStoresTheHostedLevelAndRaisesItsEvents)
{
    LoopTransport transport;
    EXPECT_EQ(transport.NetMode(), eNetworkMode::None);
    EXPECT_FALSE(transport.IsPrivate());
    transport.HostGame("DB_BOARDERCROSS_ALPS_01", 3, true);
    EXPECT_EQ(transport.PendingLevel(), "DB_BOARDERCROSS_ALPS_01");
    EXPECT_FLOAT_EQ(transport.GetMasterServerPingSeconds(), 0.25f);

    std::string reason;
    std::pair<std::string, eNetworkMode> ready;
    // Both lambdas hold references to locals of this test, while the events are static. Without
    // the Clear calls at the end, a later event would write to variables that no longer exist.
    TqMultiplayerInterface::mmDisconnectedEvent.Add([&](const std::string& aReason) { reason = aReason; });
    TqMultiplayerInterface::mmReadyToLoadEvent.Add([&](const std::string& aLevel, eNetworkMode aMode) {
        ready = {aLevel, aMode};
    });
    transport.Connect(); // no listener: nothing happens
    transport.Disconnect();
    // Has to come before ReadyToLoad, because the event reports the mode the transport has at the
    // moment it is raised.
    transport.SetNetMode(eNetworkMode::Server);
    transport.ReadyToLoad("track");
    EXPECT_EQ(reason, "left");
    EXPECT_EQ(ready, std::make_pair(std::string("track"), eNetworkMode::Server));
    TqMultiplayerInterface::mmDisconnectedEvent.Clear();
    TqMultiplayerInterface::mmReadyToLoadEvent.Clear();
}

TEST(TqMultiplayerInterfaceTest, TheWorldUsesAGivenTransportAndShutsItDown)
{
    test::TestWorld world;
    TqWorldInfo* worldInfo = TqWorldInfo::Instance();
    // The test keeps its own shared pointer, so shutDowns can still be read once the world has let
    // go of the transport.
    auto transport = std::make_shared<LoopTransport>();
    worldInfo->SetNetworkInterface(transport);
    EXPECT_FALSE(worldInfo->HasNetworkConnected());
    transport->connected = true;
    transport->SetNetMode(eNetworkMode::Client);
    EXPECT_TRUE(worldInfo->HasNetworkConnected());
    EXPECT_EQ(worldInfo->NetMode(), eNetworkMode::Client);
    worldInfo->ClearNetworkInterface();
    EXPECT_EQ(transport->shutDowns, 1);
    // The transport's connected flag is still true, so a false answer here shows that the world no
    // longer asks it.
    EXPECT_FALSE(worldInfo->HasNetworkConnected());
}

} // namespace
