/*
 * Draws a grid of buttons that call the game network plugin, and writes its sign-in events to the
 * log. The plugin is looked up inside the button actions, so drawing the grid does not itself need
 * one. The event subscriptions last from OnEnable to OnDisable, which share four stored tokens.
 */
#include "tools/TestManagerGameNetwork.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/ui/ImmediateGui.h"

#include "platform/TqGameNetwork.h"
#include "platform/TqPlugins.h"
#include "tools/TestGrid.h"

#include <stdexcept>

ENGINE_REGISTER_CLASS(TestManagerGameNetwork);

namespace
{

using TqPlugin::TqGameNetwork;

TqGameNetwork& Network()
{
    // A missing registry and a registry without this plugin both end as null, so one check covers
    // the two cases and a caller that gets past it holds a real plugin.
    const TqPlugins* plugins = TqPlugins::Instance();
    TqGameNetwork* network = plugins != nullptr ? plugins->GameNetwork() : nullptr;
    if (network == nullptr)
    {
        throw std::runtime_error("no game network plugin");
    }
    return *network;
}

} // namespace

const engine::ClassInfo& TestManagerGameNetwork::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TestManagerGameNetwork, engine::Component>("TestManagerGameNetwork")
            .Field("LeaderboardID", &TestManagerGameNetwork::LeaderboardID)
            .Field("LeaderboardScore", &TestManagerGameNetwork::LeaderboardScore)
            .Field("AchievementID", &TestManagerGameNetwork::AchievementID)
            .Build();
    return info;
}

void TestManagerGameNetwork::OnEnable()
{
    engine::ImmediateGui::AddDrawer(*this);
    // The events are static members, so subscribing works before any plugin exists. OnDisable
    // needs the returned token to take the handler off; if it stayed, enabling the screen again
    // would log one login twice.
    m_loggedIn = TqGameNetwork::OnLoggedInEvent.Add([] { engine::Log::Info("Login successful"); });
    m_loginFailed = TqGameNetwork::OnLoginFailedEvent.Add([] { engine::Log::Error("Login failed"); });
    m_notAvailable = TqGameNetwork::OnNotAvailableEvent.Add([] { engine::Log::Warning("Game service not available"); });
    m_notAuthenticated = TqGameNetwork::OnNotAuthenticatedEvent.Add([] { engine::Log::Info("Not authenticated"); });
}

void TestManagerGameNetwork::OnDisable()
{
    engine::ImmediateGui::RemoveDrawer(*this);
    TqGameNetwork::OnLoggedInEvent.Remove(m_loggedIn);
    TqGameNetwork::OnLoginFailedEvent.Remove(m_loginFailed);
    TqGameNetwork::OnNotAvailableEvent.Remove(m_notAvailable);
    TqGameNetwork::OnNotAuthenticatedEvent.Remove(m_notAuthenticated);
}

void TestManagerGameNetwork::OnGUI()
{
    TestGrid::Button(0, 0, "Login", [] { Network().Login(); });
    // The id is read from the field when the action runs, not copied while drawing.
    TestGrid::Button(0, 1, "Show Leaderboard", [this] { Network().ShowLeaderboard(LeaderboardID); });
    TestGrid::Button(0, 2, "Report Leaderboard Score",
                     [this] { Network().ReportLeaderboardScore(LeaderboardScore, LeaderboardID); });
    TestGrid::Button(1, 0, "Reset Achievements", [] { Network().ResetAchievements(); });
    TestGrid::Button(1, 1, "Report Achievements", [this] { Network().ReportAchievements(AchievementID); });
    TestGrid::Button(1, 2, "Show Achievements", [] { Network().ShowAchievements(); });
    TestGrid::Back();
}
