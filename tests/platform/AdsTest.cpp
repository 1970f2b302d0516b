/*
 * Checks the advertising layer from SDK callbacks up to the mediation controller the game talks
 * to. Callbacks arriving on other threads are queued and run on the main thread when the world
 * steps, which is why the tests step or wait before looking at results. The ad tests share a
 * fixture that holds the platform world and starts the ad system on request, and a recorder that
 * turns controller events into lines whose order can be compared. Banners, interstitials, rewarded
 * videos, failures and the debug overlay are each driven this way against a headless SDK and its
 * logs.
 */
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImmediateGui.h"

#include "PlatformWorld.h"
#include "platform/OstrelBridge.h"
#include "platform/OstrelEvents.h"
#include "platform/OstrelHeadlessSdk.h"
#include "platform/OvDebugGUI.h"
#include "platform/TqApplication.h"
#include "platform/TqMediationController.h"
#include "platform/TqPlugins.h"
#include "support/StandInAdSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using TqMediation::eSceneAdSize;
using Reachability = TqPlugin::TqApplication::NetworkReachability;

namespace
{

// Waits used throughout the ad tests: the first has to outlast a load, the second a whole full
// screen ad together with its closing event.
constexpr float LOAD_SECONDS = 2.0f;
constexpr float SHOW_SECONDS = 16.0f;
// The amount the controller is expected to report; the video test compares it with RewardAmount
// before relying on it.
constexpr int REWARD = 250;

// Every controller event, as one line each.
class AdEvents
{
public:
    // The handlers capture this object's address, so a recorder must stay where it was built while
    // the mediator raises events. Reward amounts are not recorded here, because OnRewardReceived
    // carries a number; the test that needs them adds its own handler.
    explicit AdEvents(TqMediationController& aMediator)
    {
        aMediator.videoAdReadyEevent.Add([this] { lines.push_back("video ready"); });
        aMediator.videoAdRequestFailedEevent.Add([this] { lines.push_back("video failed"); });
        aMediator.videoAdRequestCancelledEvent.Add([this] { lines.push_back("video closed"); });
        aMediator.fullscreenAdReadyEvent.Add([this] { lines.push_back("interstitial ready"); });
        aMediator.fullscreenAdClosedEvent.Add([this] { lines.push_back("interstitial closed"); });
        aMediator.offerRequestFailedEevent.Add([this] { lines.push_back("offer failed"); });
        aMediator.pendingRewardReceivedEvent.Add([this] { lines.push_back("pending reward"); });
    }

    std::vector<std::string> lines;
};

// The registry with the publisher SDK configured and the Ostrel ad system started, as
// the game glue leaves them.
class AdsFixture : public ::testing::Test
{
protected:
    // Stops short of starting any ads, so a test can first record events, script failures or put
    // in another ad system.
    void SetUp() override
    {
        registry = &platform.Registry();
        mediator = registry->MediationController();
        platform.World().Step();
    }

    // The configuration is loaded before the SDK is initialised, and the mediator is added before
    // mediation starts. The two steps at the end let callbacks queued by the start run before the
    // test goes on.
    void StartAds()
    {
        ASSERT_TRUE(OstrelBridge::LoadConfig("{\"version\":\"1\"}"));
        OstrelBridge::Ads::Initialize({});
        mediator->AddMediator(TqMediation::eMediator::Ostrel, nullptr);
        mediator->StartMediation();
        platform.World().Step(2);
    }

    test::PlatformWorld platform;
    // Both pointers refer to objects reached through the platform member and are not owned here.
    // They are null until SetUp has run.
    TqPlugin::TqPlugins* registry = nullptr;
    TqMediationController* mediator = nullptr;
};

} // namespace

TEST(OstrelEventsTest, CallbacksFromAnotherThreadRunOnTheMainThreadInOrderWithTheirContext)
{
    test::PlatformWorld platform;
    OstrelEvents::CreateInstance();
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::string> ran;
    bool onMain = true;
    auto record = OstrelEvents::OstrelEvent::CreateEvent("sys_ads_banner_loaded",
                                                         [&](const std::string& aName, const std::string& aData) {
                                                             onMain = onMain && std::this_thread::get_id() == main;
                                                             ran.push_back(aName + " " + aData);
                                                         });
    // Makes this listener stay after its first call. The second one keeps the default and is
    // dropped after a single emit, and the counts at the end rest on this difference.
    record->Behaviour = OstrelEvents::OstrelEvent::eBehaviour::always;
    // A context is an integer that stands for the listener, so it can travel through the SDK's
    // callback and be turned back into the listener there. It holds a reference, which is counted
    // below.
    const std::uintptr_t context = OstrelEvents::MakeContext(record);
    auto once = OstrelEvents::OstrelEvent::CreateEvent(
        "once", [&](const std::string& aName, const std::string&) { ran.push_back(aName); });
    const std::uintptr_t onceContext = OstrelEvents::MakeContext(once);

    std::thread sdk([&] {
        OstrelEvents::RunOnMainThread([&] {
            ran.push_back("first");
            // Queued while the queue is already being worked off. It runs in the same step, but
            // after the callbacks that were waiting before it, so it comes last in the expected
            // list.
            OstrelEvents::RunOnMainThread([&] { ran.push_back("queued by the first"); });
        });
        OstrelEvents::StaticEmitWithContextCallback(context, "sys_ads_banner_loaded", "{\"n\":1}");
        // A context of 0 stands for no listener, so this emit leaves no trace in the recorded
        // list.
        OstrelEvents::StaticEmitWithContextCallback(0, "ignored", "");
        OstrelEvents::StaticEmitWithContextCallback(onceContext, "once", "");
        OstrelEvents::StaticEmitWithContextCallback(context, "sys_ads_banner_loaded", "{\"n\":2}");
    });
    // Joining first makes it certain that the thread has queued everything, and lets the main
    // thread read the list without a race.
    sdk.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs on the calling thread";
    platform.World().Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "sys_ads_banner_loaded {\"n\":1}", "once",
                                             "sys_ads_banner_loaded {\"n\":2}", "queued by the first"}));
    EXPECT_TRUE(onMain);
    EXPECT_EQ(OstrelEvents::ActiveListenerCount(), 1u) << "the one-shot listener is gone, the lasting one stays";
    // The lasting listener keeps its one reference after two emits, while the one-shot listener's
    // reference was released with its single call.
    EXPECT_EQ(OstrelEvents::ContextReferences(context), 1);
    EXPECT_EQ(OstrelEvents::ContextReferences(onceContext), 0);
}

// Two plain functions with the same signature, so that a lookup can tell them apart by address
// alone and not by type.
void BannerLoaded(const std::string& /*aName*/, const std::string& /*aData*/) {}
void BannerFailed(const std::string& /*aName*/, const std::string& /*aData*/) {}

TEST(OstrelEventsTest, AListenerIsFoundByItsNameAndItsOwnCallbackOnly)
{
    test::PlatformWorld platform;
    OstrelEvents::Reset();
    const auto record = OstrelEvents::OstrelEvent::CreateEvent("sys_ads_banner_loaded", &BannerLoaded);
    // Name and callback must both match. The lookups after this change one of the two at a time,
    // and the lambda has the right name but is not a function pointer at all.
    EXPECT_EQ(OstrelEvents::FindOstrelEvent("sys_ads_banner_loaded", &BannerLoaded), record);
    EXPECT_EQ(OstrelEvents::FindOstrelEvent("sys_ads_banner_loaded", &BannerFailed), nullptr) << "another callback";
    EXPECT_EQ(OstrelEvents::FindOstrelEvent("sys_ads_banner_failed", &BannerLoaded), nullptr) << "another event";
    EXPECT_EQ(OstrelEvents::FindOstrelEvent("sys_ads_banner_loaded", [](const std::string&, const std::string&) {}),
              nullptr)
        << "a callable of another kind";
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a prefix test. The text between prefix and ending is left open.
    EXPECT_EQ(record->ToString().rfind("Context:[sys_ads_banner_loaded]-EventName[", 0), 0u) << record->ToString();
    EXPECT_TRUE(record->ToString().ends_with("]-Callback[]]")) << record->ToString();
    // The removal reports success, and the lookup that found the record before now returns null.
    EXPECT_TRUE(OstrelEvents::RemoveOstrelEvent(record));
    EXPECT_EQ(OstrelEvents::FindOstrelEvent("sys_ads_banner_loaded", &BannerLoaded), nullptr);
}

TEST_F(AdsFixture, ARewardedVideoLoadsShowsAndGrantsTheConfiguredRewardOrWaitsAsPending)
{
    StartAds();
    AdEvents events(*mediator);
    std::vector<int> rewards;
    // The token is kept so that this handler can be taken away later, as happens when a screen
    // closes.
    const engine::EventToken screen = mediator->OnRewardReceived.Add([&](int aAmount) { rewards.push_back(aAmount); });
    EXPECT_EQ(mediator->RewardAmount(), REWARD);
    EXPECT_FALSE(mediator->IsVideoAdLoaded(0));
    mediator->RequestVideoAd(0);
    platform.Wait(LOAD_SECONDS);
    // The video was requested for placement 0 and is asked about for placement 3.
    ASSERT_TRUE(mediator->IsVideoAdLoaded(3)) << "every placement asks for the one group";
    mediator->ShowVideoAd(0);
    EXPECT_TRUE(mediator->RestoreBannerAd());
    platform.Wait(SHOW_SECONDS);
    EXPECT_EQ(rewards, std::vector<int>{REWARD});
    EXPECT_EQ(events.lines, (std::vector<std::string>{"video ready", "video closed"}));

    // The next video ends after its screen went away: the reward waits for the next one.
    mediator->OnRewardReceived.Remove(screen);
    mediator->RequestVideoAd(0);
    platform.Wait(LOAD_SECONDS);
    mediator->ShowVideoAd(0);
    platform.Wait(SHOW_SECONDS);
    // Taking the pending reward also clears it: the first call gives 250, the second 0. The list
    // of received rewards still has its single entry from the first video.
    EXPECT_EQ(mediator->ConsumePendingReward(), REWARD);
    EXPECT_EQ(mediator->ConsumePendingReward(), 0);
    EXPECT_EQ(rewards.size(), 1u);
}

// The device going offline, as the engine reports it, is offline for the whole game.
TEST_F(AdsFixture, TheEnginesReachabilityIsTheGames)
{
    StartAds();
    // Set through the engine and read through the game's class here, then the other way round at
    // the end, so both must share one value.
    engine::Application::SetInternetReachability(Reachability::NotReachable);
    EXPECT_EQ(TqPlugin::TqApplication::internetReachability(), Reachability::NotReachable);
    mediator->ShowBannerAd();
    platform.Wait(LOAD_SECONDS);
    EXPECT_FALSE(mediator->HasBannerAd()) << "offline: no banner";
    TqPlugin::TqApplication::SetInternetReachability(Reachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(engine::Application::InternetReachability(), Reachability::ReachableViaLocalAreaNetwork);
}

TEST_F(AdsFixture, BannersFollowTheScreenAndTheNetworkAndInterstitialsShowOnceLoaded)
{
    StartAds();
    AdEvents events(*mediator);
    TqPlugin::TqApplication::SetInternetReachability(Reachability::NotReachable);
    mediator->ShowBannerAd();
    platform.Wait(LOAD_SECONDS);
    EXPECT_FALSE(mediator->HasBannerAd()) << "offline: no banner";
    // A refused offer also raises an event, which is why the line \"offer failed\" comes first in
    // the list compared further down.
    EXPECT_FALSE(mediator->ShowOffer());
    EXPECT_FALSE(mediator->HasRewardSupport());
    TqPlugin::TqApplication::SetInternetReachability(Reachability::ReachableViaLocalAreaNetwork);

    // Two callbacks with different answers show which one is used: the later NoBanner is reported
    // as the last size, while the banner asked for is still up.
    mediator->getBannerTypeForScene.push_back([] { return eSceneAdSize::FullBanner; });
    mediator->getBannerTypeForScene.push_back([] { return eSceneAdSize::NoBanner; });
    mediator->ShowBannerAd();
    platform.Wait(LOAD_SECONDS);
    EXPECT_TRUE(mediator->HasBannerAd());
    EXPECT_TRUE(mediator->IsBannerAdShowing());
    EXPECT_TRUE(mediator->SkipLBBanner()) << "the last callback set counts";
    EXPECT_EQ(mediator->LastAdSize(), eSceneAdSize::NoBanner);

    mediator->RequestInterstitialAd();
    // Requesting merely starts the load, so showing in the same moment is refused. After the wait
    // the same call succeeds.
    EXPECT_FALSE(mediator->ShowFullScreenAd()) << "not loaded yet";
    platform.Wait(LOAD_SECONDS);
    mediator->CloseBannerAd();
    EXPECT_TRUE(mediator->ShowFullScreenAd());
    EXPECT_TRUE(mediator->RestoreBannerAd());
    platform.Wait(SHOW_SECONDS);
    EXPECT_FALSE(mediator->HasBannerAd());
    EXPECT_EQ(events.lines, (std::vector<std::string>{"offer failed", "interstitial ready", "interstitial closed"}));

    // Locking counts, so two locks take two returns to the application to undo. The three rounds
    // below bring the count from 2 to 1, then to 0, and the third finds it free and shows the
    // banner.
    mediator->LockAutoUpdate();
    mediator->LockAutoUpdate();
    for (int focus = 0; focus < 3; ++focus)
    {
        mediator->CloseBannerAd();
        mediator->ShowVideoAd(0);
        mediator->ShowFullScreenAd();
        mediator->RequestInterstitialAd();
        platform.Wait(LOAD_SECONDS);
        ASSERT_TRUE(mediator->ShowFullScreenAd());
        platform.Wait(SHOW_SECONDS);
        mediator->ReloadBannerOnApplicationFocus();
        EXPECT_FALSE(mediator->RestoreBannerAd());
    }
    EXPECT_EQ(mediator->AutoUpdateLock(), 0);
    // Two of the three log lines come from the explicit calls near the start of this test, one
    // offline and one online. That leaves one for the loop.
    EXPECT_EQ(platform.Logs().Count("TqMediationController: ShowBannerAd"), 3) << "only the third return shows it";
}

TEST_F(AdsFixture, FailuresArriveAsEventsAndNothingReachesTheScreensWithoutAnAdSystem)
{
    AdEvents events(*mediator);
    // Without an ad system a video request fails at once, without any waiting, while an
    // interstitial request stays silent.
    mediator->RequestVideoAd(0);
    mediator->RequestInterstitialAd();
    EXPECT_EQ(mediator->ConsumePendingReward(), 0);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"video failed"})) << "no ad system yet";

    // The script is changed before the ads start, so that each group's first load already fails.
    for (OstrelAdGroupScript& group : OstrelNative::Script().groups)
    {
        group.load = "fail";
    }
    StartAds();
    // StartAds has already added a mediator, so this second one is turned down with an error and
    // the first stays in use.
    mediator->AddMediator(TqMediation::eMediator::Ostrel, nullptr);
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, "ONLY 1 MEDIATOR SUPPORTED"), 1);
    // Drops the failure recorded before the ads started, so the next comparison covers just the
    // two scripted ones.
    events.lines.clear();
    mediator->RequestInterstitialAd();
    mediator->RequestVideoAd(0);
    platform.Wait(LOAD_SECONDS);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"video failed"})) << "a failed interstitial raises nothing";
    EXPECT_EQ(platform.Logs().Count("Interstitial ad failed to load by: TqOstrel"), 1);

    OstrelBridge::Events::Emit("sys_ads_unknown", {});
    platform.World().Step(2);
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Warning, "no listener for event \"sys_ads_unknown\""), 1);
    // The JSON breaks off after the key. Broken text throws instead of returning false, so callers
    // have to be ready for an exception.
    EXPECT_THROW(OstrelBridge::LoadConfig("{\"version\": "), std::runtime_error);
}

TEST_F(AdsFixture, TheDebugOverlayOffersTheConfiguredTriggersAndTheStateMachineRunsItsActions)
{
    OvDebugGUI& overlay = *OvDebugGUI::Instance();
    // The event list is built from the configuration. Without one the overlay logs an error and
    // falls back to idle instead of showing an empty list.
    overlay.SetState(OvDebugGUI::eState::events_gui);
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, "No config has been loaded"), 1);
    EXPECT_EQ(overlay.State(), OvDebugGUI::eState::idle);

    ASSERT_TRUE(OstrelBridge::LoadConfig(
        R"({"version":"2","events":{"triggers":[{"event":"sys_ads_banner_loaded"},{"event":"promo"}]}})"));
    overlay.SetState(OvDebugGUI::eState::events_gui);
    engine::ImmediateGui::ClearButtons();
    // The press is stored ahead of time and taken up when OnGUI draws a button with that label.
    // The event it emits reaches the log after the following steps.
    engine::ImmediateGui::PressButton("promo");
    overlay.OnGUI();
    // One button for each trigger in the order of the configuration, followed by the button that
    // hides the overlay.
    EXPECT_EQ(engine::ImmediateGui::Buttons(),
              (std::vector<std::string>{"sys_ads_banner_loaded", "promo", OvDebugGUI::HIDE_BUTTON}));
    EXPECT_TRUE(engine::ImmediateGui::OpenScopes().empty());
    platform.World().Step(2);
    EXPECT_EQ(platform.Logs().Count("Emit:[promo]:[{}]"), 1);
    engine::ImmediateGui::PressButton(OvDebugGUI::HIDE_BUTTON);
    overlay.OnGUI();
    EXPECT_EQ(overlay.State(), OvDebugGUI::eState::idle);
    engine::ImmediateGui::ClearButtons();

    std::vector<std::string> ran;
    Ostrel::Patterns::OvStateMachine<OvDebugGUI::eState> machine;
    // The machine starts in idle, for which no state was added. Updating and then leaving idle
    // logs one error in all and does not stop the change to the new state.
    machine.UpdateState();
    machine.AddState(OvDebugGUI::eState::events_gui,
                     Ostrel::Patterns::OvState([&] { ran.push_back("init"); }, [&] { ran.push_back("update"); },
                                               [&] { ran.push_back("finalize"); }));
    machine.SetState(OvDebugGUI::eState::events_gui);
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, "Missing OvState for OvStateMachine state:idle"), 1);
    machine.UpdateState();
    // Setting the state it is already in is not skipped: the state is finalized and initialised
    // again. That gives init, update, finalize, init.
    machine.SetState(OvDebugGUI::eState::events_gui);
    EXPECT_EQ(ran, (std::vector<std::string>{"init", "update", "finalize", "init"}));
    EXPECT_EQ(OvDebugGUI::Instance(), &overlay);
    engine::SceneObject::Create("Second")->AddComponent<OvDebugGUI>();
    platform.World().Step();
    EXPECT_EQ(OvDebugGUI::Instance(), &overlay) << "a second overlay destroys itself";
}

TEST_F(AdsFixture, NoBannerIsAskedForWhileAFullScreenAdShows)
{
    auto* network = mediator->GetSceneObject().AddComponent<test::StandInAdSystem>();
    mediator->UseAdSystem(*network);
    TqPlugin::TqApplication::SetInternetReachability(Reachability::ReachableViaLocalAreaNetwork);
    network->fullScreenShowing = true;
    mediator->ShowBannerAd();
    EXPECT_EQ(network->bannersShown, 0);
    EXPECT_EQ(platform.Logs().Count("Video or interstitial is showing, will not display banner ad"), 1);
    // The same call with the flag cleared now reaches the ad system, so the count goes from 0 to
    // 1. The request refused earlier was dropped and not saved up, or the count would be 2.
    network->fullScreenShowing = false;
    mediator->ShowBannerAd();
    EXPECT_EQ(network->bannersShown, 1);
}
