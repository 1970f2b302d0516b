/*
 * Drives the game network plugin against a scripted headless service and checks what it raises,
 * stores and logs. The fixture listens to the static events, starts the registry and scripts the
 * sign-in answers; a test then makes requests, waits for the answers and compares event counts
 * with the stored state. Login choice, achievements and best scores outlive a restart, while the
 * plugin object is fetched anew. The last fixture-free test covers the base class that stands in
 * when the service is switched off.
 */
#include "platform/TqGameNetwork.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/StoredSettings.h"

#include "PlatformWorld.h"
#include "platform/PluginDatabase.h"
#include "platform/TqPlugins.h"

#include <gtest/gtest.h>

#include <map>

using namespace TqPlugin;
using State = TqGameNetwork::eGameNetworkLoginState;

namespace
{

// Passed to Wait() after a request, since answers do not arrive within the call itself. It must
// stay longer than the service takes to answer, or the counts would be read too early.
constexpr float ANSWER_WAIT = 1.0f;

// The registry with the platform game service switched on, and a count of every event.
class TqGameNetworkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Listen(TqGameNetwork::OnLoggedInEvent, "loggedIn");
        Listen(TqGameNetwork::OnLoginFailedEvent, "loginFailed");
        Listen(TqGameNetwork::OnNotAuthenticatedEvent, "notAuthenticated");
        Listen(TqGameNetwork::OnReportScoreSuccessful, "scoreOk");
        Listen(TqGameNetwork::OnReportScoreFailed, "scoreFailed");
        Listen(TqGameNetwork::OnReportAchievementSuccessful, "achievementOk");
        Listen(TqGameNetwork::OnReportAchievementFailed, "achievementFailed");
        Start();
    }
    // The events are static and outlive the fixture, and the handlers capture this. Left
    // registered, they would write into a destroyed m_events during the next test.
    void TearDown() override
    {
        for (auto& [event, token] : m_tokens)
        {
            event->Remove(token);
        }
    }

    void Listen(engine::Event<>& aEvent, const std::string& aName)
    {
        m_tokens.emplace_back(&aEvent, aEvent.Add([this, aName] { ++m_events[aName]; }));
    }
    // A start of the game: the registry, its plugins' start step, the service's script.
    void Start(std::vector<std::string> aSignIn = {"success"})
    {
        // The order matters: the setting decides which class the registry creates, the cast needs
        // the Android one, and the script must be in place before the step that runs the plugins'
        // start.
        PluginDatabase::Instance()->GooglePlay.gameNetworkEnabled = true;
        m_network = dynamic_cast<TqGameNetworkAndroid*>(m_platform.Registry().GameNetwork());
        ASSERT_NE(m_network, nullptr);
        m_network->Service().Script().signIn = std::move(aSignIn);
        m_platform.World().Step(1);
    }
    // Fetches m_network again through Start(), so a pointer kept from before the restart must not
    // be used. Listeners and m_events are untouched, and counts run on across restarts.
    void Restart(std::vector<std::string> aSignIn)
    {
        m_platform.Restart();
        Start(std::move(aSignIn));
    }
    void SignIn()
    {
        m_network->Login();
        m_platform.Wait(ANSWER_WAIT);
    }

    test::PlatformWorld m_platform;
    TqGameNetworkAndroid* m_network = nullptr;
    // Counts by event name. Reading a name that was never raised creates it with 0, so a check for
    // zero needs no preparation.
    std::map<std::string, int> m_events;
    std::vector<std::pair<engine::Event<>*, engine::EventToken>> m_tokens;
};

} // namespace

// Follows the stored choice through its states: none, userLogin after a success, still userLogin
// after a later failure, then userLogout. In that last state Login() is ignored until the state is
// set to userLogin again.
TEST_F(TqGameNetworkTest, TheLoginChoiceIsStoredAcrossRestarts)
{
    EXPECT_FALSE(engine::StoredSettings::HasKey(TqGameNetwork::LOGIN_STATE_KEY)) << "fresh install";
    EXPECT_EQ(TqGameNetwork::GameNetworkLoginState(), State::none);
    SignIn();
    EXPECT_TRUE(m_network->IsAuthenticated());
    EXPECT_EQ(m_network->GetPlayerAlias(), "PowderHound");
    EXPECT_EQ(m_events["loggedIn"], 1);
    EXPECT_EQ(TqGameNetwork::GameNetworkLoginState(), State::userLogin);

    Restart({"fail"});
    EXPECT_FALSE(m_network->IsAuthenticated());
    EXPECT_EQ(m_network->GetPlayerAlias(), "");
    SignIn();
    EXPECT_EQ(m_events["loginFailed"], 1);
    EXPECT_EQ(m_network->LoginFailedCount(), 1);
    EXPECT_EQ(TqGameNetwork::GameNetworkLoginState(), State::userLogin) << "a failure after choosing keeps it";

    m_network->Logout();
    EXPECT_EQ(TqGameNetwork::GameNetworkLoginState(), State::userLogout);
    Restart({"success"});
    SignIn();
    EXPECT_FALSE(m_network->IsAuthenticated()) << "no automatic sign-in after signing out";
    EXPECT_FALSE(m_network->IsChangingLoginState());
    EXPECT_EQ(m_events["loggedIn"], 1);
    TqGameNetwork::SetGameNetworkLoginState(State::userLogin);
    SignIn();
    EXPECT_TRUE(m_network->IsAuthenticated()) << "the player asked again";
}

TEST_F(TqGameNetworkTest, AFailedFirstSignInStopsAutomaticAttemptsAndLoginsNeverOverlap)
{
    Restart({"fail", "success"});
    m_network->Login();
    EXPECT_TRUE(m_network->IsChangingLoginState());
    // Sent while the first request is still open. Had it been accepted, the scripted "success"
    // would have followed the "fail" and the state below would not be userLogout.
    m_network->Login();
    m_platform.Wait(ANSWER_WAIT);
    EXPECT_EQ(m_events["loginFailed"], 1) << "the second request was ignored";
    EXPECT_EQ(m_network->LoginFailedCount(), 1);
    // The failure came while no choice was stored, so it counts as a refusal. With userLogin
    // already stored, the same failure leaves the state alone.
    EXPECT_EQ(TqGameNetwork::GameNetworkLoginState(), State::userLogout);

    m_network->Logout();
    EXPECT_TRUE(m_platform.Logs().Contains("TqGameNetworkAndroid::Logout"));

    // A sign-in before the start step does nothing; neither does a logout need one.
    auto* early = engine::SceneObject::Create("Early")->AddComponent<TqGameNetworkAndroid>();
    // Set to userLogin so that a stored sign-out cannot be the reason the login is ignored. What
    // remains is that this component has not had its start step.
    TqGameNetwork::SetGameNetworkLoginState(State::userLogin);
    early->Login();
    EXPECT_FALSE(early->IsChangingLoginState());
    EXPECT_FALSE(early->IsAuthenticated());
    early->Logout();
    EXPECT_EQ(TqGameNetwork::GameNetworkLoginState(), State::userLogout);
}

TEST_F(TqGameNetworkTest, ReportsWithoutASignedInPlayerOnlyRaiseNotAuthenticated)
{
    m_network->ReportAchievements("ach_first_run");
    m_network->ReportLeaderboardScore(1200, "lb_total");
    m_network->ReportIncrementalAchievements("ach_steps", 1, 10);
    m_network->ShowLeaderboard("lb_total");
    m_network->ShowAchievements();
    m_platform.Wait(ANSWER_WAIT);
    // One event for each of the five calls above, the two screens included.
    EXPECT_EQ(m_events["notAuthenticated"], 5);
    EXPECT_EQ(m_events["achievementOk"] + m_events["scoreOk"], 0);
    EXPECT_TRUE(TqHeadlessGameService::UnlockedAchievements().empty());
}

TEST_F(TqGameNetworkTest, AchievementsAndBestScoresAreRememberedByTheService)
{
    SignIn();
    m_network->ReportAchievements("ach_first_run");
    m_network->ReportAchievements("ach_first_run");
    m_network->ReportAchievements("ach_big_air");
    m_network->ReportLeaderboardScore(1200, "lb_total");
    m_network->ReportLeaderboardScore(900, "lb_total");
    m_network->ReportIncrementalAchievements("ach_steps", 3, 10);
    m_platform.Wait(ANSWER_WAIT);
    // Four achievement reports go out, the incremental one included, but three success events are
    // expected. The repeated "ach_first_run" is still stored once, as the list after the restart
    // shows.
    EXPECT_EQ(m_events["achievementOk"], 3);
    EXPECT_EQ(m_events["scoreOk"], 2);
    EXPECT_TRUE(m_platform.Logs().Contains("reportAchievementFinishedEvent: ach_big_air"));

    Restart({"success"});
    EXPECT_EQ(TqHeadlessGameService::UnlockedAchievements(),
              (std::vector<std::string>{"ach_first_run", "ach_big_air"}));
    EXPECT_EQ(TqHeadlessGameService::BestScore("lb_total"), 1200) << "the best score stays";
    EXPECT_EQ(TqHeadlessGameService::AchievementSteps("ach_steps"), 3);

    SignIn();
    // Set after SignIn() and before the reports, so the sign-in succeeds and the reports fail. The
    // score of 5000 would beat 1200, but a failed report leaves the stored best unchanged.
    m_network->Service().Script().reportAchievement = "fail";
    m_network->Service().Script().reportScore = "fail";
    m_network->ReportAchievements("ach_tree_hugger");
    m_network->ReportAchievements("forged\nid");
    m_network->ReportLeaderboardScore(5000, "lb_total");
    m_platform.Wait(ANSWER_WAIT);
    EXPECT_EQ(m_events["achievementFailed"], 2);
    EXPECT_EQ(m_events["scoreFailed"], 1);
    EXPECT_EQ(TqHeadlessGameService::UnlockedAchievements().size(), 2u) << "nothing is retried";
    EXPECT_EQ(TqHeadlessGameService::BestScore("lb_total"), 1200);
}

TEST_F(TqGameNetworkTest, AScreenThatReportsNotAuthorizedSignsThePlayerOut)
{
    SignIn();
    m_network->ShowLeaderboard("lb_total");
    m_platform.Wait(ANSWER_WAIT);
    EXPECT_TRUE(m_platform.Logs().Contains("OnLeaderboardUIResult: UserClosedUI"));
    EXPECT_EQ(TqGameNetwork::GameNetworkLoginState(), State::userLogin) << "other statuses change nothing";

    // The status applies to the next screen that closes. NotAuthorized has the same result as a
    // logout: the player is signed out and userLogout is stored, which also blocks later automatic
    // sign-ins.
    m_network->Service().Script().uiStatus = "NotAuthorized";
    m_network->ShowAchievements();
    m_platform.Wait(ANSWER_WAIT);
    EXPECT_TRUE(m_platform.Logs().Contains("OnAchievementsUIResult: NotAuthorized"));
    EXPECT_EQ(TqGameNetwork::GameNetworkLoginState(), State::userLogout);
    EXPECT_FALSE(m_network->IsAuthenticated());

    m_network->ResetAchievements();
    EXPECT_TRUE(m_platform.Logs().Contains(TqPluginBase::NOT_SUPPORTED));
}

TEST(TqGameNetworkBaseTest, TheBaseAnswersNeutrallyAndRaisesNothing)
{
    test::PlatformWorld platform;
    // The setting must be off when the registry is first asked for, because that decides the
    // class. It can be turned on again at once, as the network object already exists.
    PluginDatabase::Instance()->GooglePlay.gameNetworkEnabled = false;
    TqGameNetwork* network = platform.Registry().GameNetwork();
    PluginDatabase::Instance()->GooglePlay.gameNetworkEnabled = true;
    ASSERT_NE(network, nullptr);
    EXPECT_FALSE(network->IsImplemented());
    int raised = 0;
    const engine::EventToken token = TqGameNetwork::OnNotAuthenticatedEvent.Add([&raised] { ++raised; });
    network->Login();
    network->ReportAchievements("ach_first_run");
    EXPECT_FALSE(network->IsAuthenticated());
    EXPECT_EQ(network->GetPlayerAlias(), "");
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(platform.Logs().Contains(TqPluginBase::NOT_SUPPORTED));
    // The handler holds a reference to the local variable raised, so it has to be removed before
    // the test returns.
    TqGameNetwork::OnNotAuthenticatedEvent.Remove(token);
}

TEST_F(TqGameNetworkTest, AFinishedRunReportsItsScoreBestComboAndCareerTotal)
{
    SignIn();
    m_network->ReportRunScores("grp.leaderboard_freestyle_rockies_01", 18250, 3400, 52000);
    // The first run reports three scores and this one two, 3 + 2 = 5. Its values of 99 are lower
    // than the earlier ones, so the best scores below stay as they were.
    m_network->ReportRunScores("", 99, 99, 99);
    m_platform.Wait(ANSWER_WAIT);
    EXPECT_EQ(m_events["scoreOk"], 5) << "a track without a board reports only the other two";
    EXPECT_EQ(TqHeadlessGameService::BestScore("grp.leaderboard_freestyle_rockies_01"), 18250);
    EXPECT_EQ(TqHeadlessGameService::BestScore("grp.leaderboard_best_combo"), 3400);
    EXPECT_EQ(TqHeadlessGameService::BestScore("grp.leaderboard_career"), 52000);
}
