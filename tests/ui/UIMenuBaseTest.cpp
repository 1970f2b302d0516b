#include "ui/UIMenuBase.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitText.h"

#include "PopupFixture.h"
#include "platform/TqMediationController.h"
#include "platform/TqPlugins.h"
#include "support/StandInAdSystem.h"
#include "ui/AchievementQueueEvent.h"

using test::PopupFixture;

namespace
{

// Records callbacks instead of acting on them: the overrides do not call the base versions, and
// the vector keeps both order and values.
class ShopScreen : public UIMenuBase
{
    ENGINE_CLASS(ShopScreen)

public:
    void OnPopupOpen() override { ++opened; }
    void OnPopupDone() override { ++done; }
    void AchievementUnlocked(int aExpValue) override { achievementExp.push_back(aExpValue); }
    int opened = 0;
    int done = 0;
    std::vector<int> achievementExp;
};

// The static local is built on the first call, so later calls return the same ClassInfo.
const engine::ClassInfo& ShopScreen::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<ShopScreen, UIMenuBase>("Tests.ShopScreen").Build();
    return info;
}

} // namespace

TEST_F(PopupFixture, AnEngineUiScreenGoesDeafUnderAKitPopup)
{
    auto* events = engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* screen = engine::SceneObject::Create("Shop")->AddComponent<ShopScreen>();
    world.Step();
    EXPECT_FALSE(world.Logs().Contains("no layout template")) << "its controls are its scene's own";
    EXPECT_TRUE(events->IsEnabled());
    popup->ShowSmallInfoPopup("body", "title", target, "Done", false);
    world.Step();
    EXPECT_FALSE(events->IsEnabled());
    EXPECT_EQ(screen->opened, 1);
    popup->OnDone();
    world.Step();
    EXPECT_TRUE(events->IsEnabled());
    EXPECT_EQ(screen->done, 1);
}

TEST_F(PopupFixture, ARewardedVideoShowsWhenLoadedAndAFailureSaysSoOnce)
{
    auto* ads = engine::SceneObject::Create("Ads")->AddComponent<TqMediationController>();
    auto* network = ads->GetSceneObject().AddComponent<test::StandInAdSystem>();
    ads->UseAdSystem(*network);
    auto* screen = engine::SceneObject::Create("Shop")->AddComponent<ShopScreen>();
    // Raised before any TryWatchVideo, so this failure belongs to no request and must not open a
    // popup.
    ads->videoAdRequestFailedEevent.Raise();
    EXPECT_FALSE(popup->IsPopupActive()) << "no video was asked for on this screen";

    network->videoLoaded = true;
    screen->TryWatchVideo();
    EXPECT_EQ(network->videosShown, 1);
    EXPECT_TRUE(engine::KitManager::Instance().IsInputLocked());
    EXPECT_FALSE(popup->IsPopupActive());

    // With nothing loaded, the second request leaves videosShown at 1, opens the info popup and
    // ends with input unlocked. Since opened is 1 after both requests, the played video did not
    // count as a popup.
    network->videoLoaded = false;
    screen->TryWatchVideo();
    EXPECT_EQ(network->videosShown, 1);
    ASSERT_TRUE(popup->IsPopupActive());
    EXPECT_EQ(popup->currentPopUp, PopupType::InfoPopup);
    EXPECT_FALSE(engine::KitManager::Instance().IsInputLocked());
    EXPECT_EQ(screen->opened, 1);
}

TEST_F(PopupFixture, TheAchievementQueuesEndReachesAnEnabledScreenOnly)
{
    auto* screen = engine::SceneObject::Create("Shop")->AddComponent<ShopScreen>();
    AchievementQueueEvent::OnComplete.Raise(300);
    screen->SetEnabled(false);
    // Raised while the screen is disabled, so 500 is dropped rather than delivered on re-enabling;
    // the list ends as 300, 700.
    AchievementQueueEvent::OnComplete.Raise(500);
    screen->SetEnabled(true);
    AchievementQueueEvent::OnComplete.Raise(700);
    EXPECT_EQ(screen->achievementExp, (std::vector<int>{300, 700}));
    screen->GetSceneObject().SetActive(false);
    EXPECT_FALSE(AchievementQueueEvent::OnComplete.HasListeners());
}

TEST_F(PopupFixture, TheBusySpinnerShowsForAVideoRequestAndGoesWithItsAnswerOrTheScreen)
{
    TqPlugins* registry = engine::SceneObject::Create("TqPlugins")->AddComponent<TqPlugins>();
    // The test adds only TqPlugins, so a controller must already exist once that component has
    // been added.
    TqMediationController* ads = TqMediationController::Instance();
    ASSERT_NE(ads, nullptr);
    auto* network = ads->GetSceneObject().AddComponent<test::StandInAdSystem>();
    ads->UseAdSystem(*network);
    const TqPlugin::TqActivityView& spinner = *registry->ActivityView();
    auto* screen = engine::SceneObject::Create("Shop")->AddComponent<ShopScreen>();
    constexpr const char* SHOWN = "SetActivityViewEnabled::aIsEnabled:True::aAutoCloseDelay:10";
    constexpr const char* HIDDEN = "SetActivityViewEnabled::aIsEnabled:False";

    for (const bool loaded : {true, false})
    {
        // Clearing per pass lets each count be exactly 1 instead of adding up over both passes.
        world.Logs().Clear();
        network->videoLoaded = loaded;
        screen->TryWatchVideo();
        EXPECT_EQ(world.Logs().Count(SHOWN), 1) << "loaded " << loaded;
        EXPECT_EQ(world.Logs().Count(HIDDEN), 1) << "loaded " << loaded;
        EXPECT_FALSE(spinner.IsShown()) << "the video, or the no-video popup, takes its place";
        popup->HidePopup();
    }

    // No world step follows, so the 10 second delay cannot be what hides the spinner; deactivating
    // the screen must do it.
    registry->ActivityView()->SetActivityViewEnabled(true, 10.0f);
    screen->GetSceneObject().SetActive(false);
    EXPECT_FALSE(spinner.IsShown()) << "a screen that goes takes its spinner with it";
}
