#include "ui/UIMenuBase.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitText.h"

#include "PopupFixture.h"
#include "platform/TqMediationController.h"
#include "support/StandInAdSystem.h"

using test::PopupFixture;

namespace
{

class ShopScreen : public UIMenuBase
{
    ENGINE_CLASS(ShopScreen)

public:
    void OnPopupOpen() override { ++opened; }
    void OnPopupDone() override { ++done; }
    int opened = 0;
    int done = 0;
};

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
    EXPECT_TRUE(world.Logs().Contains("no layout template at Prefabs/UI/1280/1280"));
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
    ads->videoAdRequestFailedEevent.Raise();
    EXPECT_FALSE(popup->IsPopupActive()) << "no video was asked for on this screen";

    network->videoLoaded = true;
    screen->TryWatchVideo();
    EXPECT_EQ(network->videosShown, 1);
    EXPECT_TRUE(engine::KitManager::Instance().IsInputLocked());
    EXPECT_FALSE(popup->IsPopupActive());

    network->videoLoaded = false;
    screen->TryWatchVideo();
    EXPECT_EQ(network->videosShown, 1);
    ASSERT_TRUE(popup->IsPopupActive());
    EXPECT_EQ(popup->currentPopUp, PopupType::InfoPopup);
    EXPECT_FALSE(engine::KitManager::Instance().IsInputLocked());
    EXPECT_EQ(screen->opened, 1);
}
