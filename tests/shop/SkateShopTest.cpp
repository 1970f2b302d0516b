/*
 * Drives two shop screens, SkateShopHandler and the engine-UI UIShop, against the headless store
 * and checks what a purchase does to the profile, the input lock, the popups and the analytics
 * file. The fixture adds a player with 1000 experience but leaves the store unstarted, so a test
 * that needs prices or purchases calls StartStore before it opens a screen. Answers arrive as the
 * platform's time advances, which is why a purchase test presses, checks the pending state, waits,
 * and checks again. The final test works without the fixture and covers the achievement queue's
 * hand-over to a UIMenuBase screen.
 */
#include "engine/reflection/ClassBuilder.h"
#include "engine/render/Screen.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/EncryptedStore.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitText.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

#include "PlatformWorld.h"
#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerInfo.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/TqSystemInfo.h"
#include "framework/TqPlayerProfile.h"
#include "framework/TqWorldInfo.h"
#include "platform/PluginDatabase.h"
#include "platform/TqAnalyticsSink.h"
#include "platform/TqHeadlessStore.h"
#include "platform/TqIAP.h"
#include "platform/TqMediationController.h"
#include "platform/TqPlugins.h"
#include "rules/SnowboardAchievementController.h"
#include "shop/SkateShopHandler.h"
#include "shop/UIShop.h"
#include "shop/UIShopButton.h"
#include "support/TestWorld.h"
#include "ui/PopUpController.h"
#include "ui/SnowboardPluginHandler.h"
#include "ui/UIMenuBase.h"
#include "ui/Utils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using Keys = IAPKeys::ProductKeys;

namespace
{

// Long enough for the headless store to answer; it has to stay below SnowboardConst::IAP_TIME_OUT,
// or a wait for an answer would run into the time-out as well.
constexpr float STORE_SECONDS = 1.0f;
constexpr int SETTLE_FRAMES = 10;

// Counts matching lines, not matches: a line that holds the text twice adds one. The whole file is
// read at each call, so the result is a running total and not the lines added since the last call.
// A file that can't be opened gives 0.
int AnalyticsLines(const std::string& aText)
{
    std::ifstream file(TqPlugin::TqAnalyticsSink::FilePath());
    int count = 0;
    for (std::string line; std::getline(file, line);)
    {
        count += line.find(aText) != std::string::npos ? 1 : 0;
    }
    return count;
}

// The platform started as the loading screen starts it, a main player whose profile has
// its experience, and the shop scene.
class SkateShopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A static that outlives the test, so TearDown sets its path again.
        SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/1280/";
        engine::Screen::SetResolution(1280, 720, false);
        engine::EncryptedStore::Open(platform.Folder().Path());
        auto owned = std::make_unique<SnowboardPlayerProfile>();
        owned->profileName = "PROFILES";
        owned->profileEXP = 1000;
        // The raw pointer is taken before the move below, after which owned is null; the player
        // info then owns the profile.
        profile = owned.get();
        Tq_GameplayFramework::TqWorldInfo::Instance()->AddPlayer(
            std::make_shared<SnowboardPlayerInfo>("local", false, false, false, std::move(owned)));
        registry = &platform.Registry();
        glue = SnowboardPluginHandler::GetInstance();
        platform.World().Step();
    }
    // The popup events are static, so handlers left by one test would still be called in the next.
    // The platform member is destroyed only after this runs, so the encrypted store closes while
    // the folder object still exists.
    void TearDown() override
    {
        SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/";
        PopUpController::onPopupOpen.Clear();
        PopUpController::onPopupDone.Clear();
        engine::EncryptedStore::Close();
    }

    // Returns once the wait is over, so a screen opened afterwards finds the product list in
    // place.
    void StartStore()
    {
        glue->Initialize();
        registry->IAP()->RefreshProductIdentifiers();
        registry->IAP()->SendProductListRequest();
        platform.Wait(STORE_SECONDS);
    }

    // Loads the scene anew on each call and points shop at the handler found there, so a test
    // should use the reference from its latest call.
    SkateShopHandler& Open()
    {
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow("skate_shop"));
        platform.World().Step(SETTLE_FRAMES);
        shop = engine::FindObjectOfType<SkateShopHandler>();
        EXPECT_NE(shop, nullptr);
        // Dismisses a popup that is up after the load, so that later IsPopupActive checks speak
        // only of popups the test itself caused.
        if (PopUpController* popup = PopUpController::GetInstance(); popup != nullptr && popup->IsPopupActive())
        {
            popup->OnDone();
            platform.World().Step();
        }
        return *shop;
    }

    // Narrows the search from the button to its NORMAL state to the PRICE label, because the same
    // child names are looked up under different buttons. A missing label gives an empty string,
    // which fails the comparison instead of crashing on a null label. Needs Open to have set shop.
    std::string Price(const char* aButton) const
    {
        engine::SceneObject* button = Utils::FindChildByName(shop->templateGO.Get(), aButton, true);
        engine::SceneObject* normal = Utils::FindChildByName(button, "NORMAL", true);
        engine::SceneObject* price = Utils::FindChildByName(normal, "PRICE", true);
        return price != nullptr ? price->GetComponent<engine::KitText>()->ShownText() : std::string();
    }

    static std::string IdOf(Keys aKey) { return SkateShopHandler::ProductIdOf(aKey); }

    test::PlatformWorld platform;
    TqPlugin::TqPlugins* registry = nullptr;
    SnowboardPluginHandler* glue = nullptr;
    SnowboardPlayerProfile* profile = nullptr;
    // Null until Open has run.
    SkateShopHandler* shop = nullptr;
};

TEST_F(SkateShopTest, PricesComeFromTheStoreAndReadAsPurchaseWhileItHasNone)
{
    // Opened before StartStore on purpose, to see the label while there is no price.
    Open();
    EXPECT_EQ(Price("BTN_PRO"), "Buy") << "no product list yet";
    StartStore();
    Open();
    EXPECT_EQ(Price("BTN_PRO"), "$9.99");
    EXPECT_EQ(Price("BTN_ALL_RIDERS"), registry->IAP()->GetFormattedPrice(IdOf(Keys::BUNDLE_UNLOCK_CHARACTERS)));
}

// The experience goes from 1000 to 151000 with the doubled first bundle (2 * 75000) and to 161000
// with the plain second one (10000). The failed and the cancelled purchase leave it there.
TEST_F(SkateShopTest, TheFirstBundleIsDoubledAndLoggedOnceAndEachOutcomeReleasesTheOverlay)
{
    StartStore();
    SkateShopHandler& screen = Open();
    screen.OnPro();
    // No time has passed since the press, so the store can't have answered yet and both the
    // pending state and the lock must show.
    EXPECT_TRUE(screen.IsPurchasePending());
    EXPECT_TRUE(engine::KitManager::Instance().IsInputLocked());
    platform.Wait(STORE_SECONDS);
    EXPECT_FALSE(screen.IsPurchasePending());
    EXPECT_FALSE(engine::KitManager::Instance().IsInputLocked());
    EXPECT_EQ(profile->profileEXP, 1000 + 2 * 75000) << "the first bundle is doubled";
    EXPECT_TRUE(profile->HasPurchasedFirstBundle());
    PopUpController::GetInstance()->OnDone();

    screen.OnAmateur();
    platform.Wait(STORE_SECONDS);
    EXPECT_EQ(profile->profileEXP, 1000 + 2 * 75000 + 10000);
    // Both totals cover the two purchases so far: the second adds an ordinary purchase line but no
    // further first-time line.
    EXPECT_EQ(AnalyticsLines("Shop_FirstTimeEXPBundlePurchased"), 1);
    EXPECT_EQ(AnalyticsLines("Shop_EXPPurchased_NEW"), 2);
    PopUpController::GetInstance()->OnDone();

    // The outcome is set for one product id, so each of the next two purchases gets its own.
    TqPlugin::TqHeadlessStore::Instance()->SetOutcome(IdOf(Keys::BUNDLE_LEGEND_EXP), "fail");
    screen.OnLegend();
    platform.Wait(STORE_SECONDS);
    EXPECT_FALSE(screen.IsPurchasePending());
    ASSERT_TRUE(PopUpController::GetInstance()->IsPopupActive()) << "a failure shows the in-app error";
    PopUpController::GetInstance()->OnDone();

    TqPlugin::TqHeadlessStore::Instance()->SetOutcome(IdOf(Keys::BUNDLE_HALL_OF_FAME_EXP), "cancel");
    screen.OnHOF();
    platform.Wait(STORE_SECONDS);
    EXPECT_FALSE(screen.IsPurchasePending());
    EXPECT_FALSE(PopUpController::GetInstance()->IsPopupActive()) << "a cancel shows nothing";
    EXPECT_EQ(profile->profileEXP, 1000 + 2 * 75000 + 10000);
}

TEST_F(SkateShopTest, AStoreThatNeverAnswersIsReleasedAfterTenSecondsAndASecondPressBuysNothing)
{
    StartStore();
    SkateShopHandler& screen = Open();
    TqPlugin::TqHeadlessStore::Instance()->SetOutcome(IdOf(Keys::BUNDLE_PRO_EXP), "never");
    screen.OnPro();
    // Cleared after the first press, so the count below holds just the two refused presses.
    platform.Logs().Clear();
    screen.OnPro();
    // Another product is refused too: the pending state belongs to the screen, not to a product.
    screen.OnSemiPro();
    EXPECT_EQ(platform.Logs().Count("a purchase is still waiting for the store"), 2);
    // Stops one second short of the limit; the next wait ends half a second past it. With the ten
    // seconds of the test's name, the checks fall at 9 and 10.5 seconds.
    platform.Wait(SnowboardConst::IAP_TIME_OUT - 1.0f);
    EXPECT_TRUE(screen.IsPurchasePending());
    platform.Wait(1.5f);
    EXPECT_FALSE(screen.IsPurchasePending());
    EXPECT_FALSE(engine::KitManager::Instance().IsInputLocked());
    EXPECT_FALSE(PopUpController::GetInstance()->IsPopupActive()) << "a time-out shows no popup";
    EXPECT_EQ(profile->profileEXP, 1000);
}

// The same screen refuses OnPro without becoming pending and then accepts OnQuadEXP, so the
// refusal concerns experience bundles and doesn't block the shop.
TEST_F(SkateShopTest, WithUnlimitedExperienceBundlesAreNotForSaleButTheQuadBoostIs)
{
    profile->SetUnlimitedEXP();
    StartStore();
    SkateShopHandler& screen = Open();
    screen.OnPro();
    EXPECT_FALSE(screen.IsPurchasePending());
    screen.OnQuadEXP();
    EXPECT_TRUE(screen.IsPurchasePending());
    platform.Wait(STORE_SECONDS);
    EXPECT_TRUE(profile->_bool_prof_p2());
    EXPECT_EQ(AnalyticsLines("Shop_ItemPurchased_NEW"), 1);
}

TEST_F(SkateShopTest, AVideoRewardGrantsTheConfiguredRewardTimesTheBoughtGenerator)
{
    // Set before the reward arrives, as this flag is what brings in the factor of four checked
    // below.
    profile->Set_bool_prof_p2(true);
    SkateShopHandler& screen = Open();
    // The argument is the event's own amount; if it were used, the profile would end at 1004 with
    // the same factor.
    screen.HandleUserReward(1);
    EXPECT_EQ(profile->profileEXP, 1000 + 4 * PluginDatabase::Instance()->DefaultReward())
        << "the reward event's own amount is not used";
}

TEST_F(SkateShopTest, AVideoThatFailsAtOnceUnlocksTheInputAndLeavesNoLateUnlockBehind)
{
    SkateShopHandler& screen = Open();
    engine::KitManager& kit = engine::KitManager::Instance();
    // No ad system is running, so the request fails before the watch step returns.
    screen.OnWatchVideo();
    PopUpController* popup = PopUpController::GetInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsPopupActive()) << "the no-video notice";
    EXPECT_FALSE(kit.IsInputLocked());
    // The test now takes a lock of its own and waits past the video's lock time. A delayed unlock
    // left over from the failed request would lift it and fail the check below.
    kit.LockInput();
    platform.Wait(SkateShopHandler::VIDEO_INPUT_LOCK + 1.0f);
    EXPECT_TRUE(kit.IsInputLocked()) << "a later lock is not the video's to lift";
    kit.UnlockInput();
}

TEST_F(SkateShopTest, TheShopAnswersTheBannerSizeWhileItIsOpen)
{
    StartStore();
    TqMediationController* mediator = TqMediationController::Instance();
    ASSERT_NE(mediator, nullptr);
    // Other code may already have registered a callback, so the test compares with this count
    // instead of expecting zero.
    const std::size_t before = mediator->getBannerTypeForScene.size();
    Open();
    ASSERT_EQ(mediator->getBannerTypeForScene.size(), before + 1);
    // The shop's callback was added last, so back() is the one called here.
    EXPECT_EQ(mediator->getBannerTypeForScene.back()(), TqMediation::eSceneAdSize::NoBanner)
        << "a desktop is no large device";
    // Loading another scene ends the shop, which must take its callback out again and bring the
    // count back to where it was.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("ui_showcase"));
    platform.World().Step();
    EXPECT_EQ(mediator->getBannerTypeForScene.size(), before);
}

TEST_F(SkateShopTest, APendingRewardAnnouncedWhileTheShopIsEnabledIsGrantedAndOtherwiseWaits)
{
    StartStore();
    TqMediationController* mediator = TqMediationController::Instance();
    ASSERT_NE(mediator, nullptr);
    SkateShopHandler& screen = Open();
    // Granted during the call, without a wait: 1000 + 250 = 1250. The 100 announced after the shop
    // is disabled must leave that figure alone.
    mediator->AddPendingReward(250);
    EXPECT_EQ(profile->profileEXP, 1250);
    PopUpController* popup = PopUpController::GetInstance();
    ASSERT_TRUE(popup->IsPopupActive());
    popup->OnDone();

    screen.SetEnabled(false);
    mediator->AddPendingReward(100);
    EXPECT_EQ(profile->profileEXP, 1250) << "a disabled shop no longer hears the announcement";
}

TEST_F(SkateShopTest, EngineUIShopButtonsBuyTheirProductKeysAndAnUnknownKeyBuysNothing)
{
    StartStore();
    engine::SceneObject* screenObject = engine::SceneObject::Create("UIShop");
    auto make = [screenObject](const char* aName, Keys aKey) {
        engine::SceneObject* child = engine::SceneObject::Create(aName);
        child->GetTransform().SetParent(&screenObject->GetTransform());
        child->AddComponent<engine::UIButton>();
        auto* price = child->AddComponent<engine::UIText>();
        // The child is inactive while the shop button is added, so its key and price label are set
        // before it is activated.
        child->SetActive(false);
        auto* button = child->AddComponent<UIShopButton>();
        button->m_iapKey = aKey;
        button->m_price = price;
        child->SetActive(true);
        return button;
    };
    UIShopButton* pro = make("PRO", Keys::BUNDLE_PRO_EXP);
    UIShopButton* unknown = make("NONE", Keys::IAP_INVALID);
    // Added after the buttons, so they are already among its children when the screen starts.
    auto* shopScreen = screenObject->AddComponent<UIShop>();
    platform.World().Step(2);
    EXPECT_EQ(pro->m_price->GetText(), "$9.99");

    pro->GetButton()->onClick.Raise();
    EXPECT_TRUE(shopScreen->IsPurchasePending());
    platform.Wait(STORE_SECONDS);
    EXPECT_FALSE(shopScreen->IsPurchasePending());
    // Doubled as in the other shop, 1000 + 150000 = 151000, although the first-bundle mark stays
    // unset.
    EXPECT_EQ(profile->profileEXP, 1000 + 2 * 75000);
    EXPECT_FALSE(profile->HasPurchasedFirstBundle()) << "this shop never marks the first bundle";

    platform.Logs().Clear();
    unknown->GetButton()->onClick.Raise();
    EXPECT_FALSE(shopScreen->IsPurchasePending());
    EXPECT_EQ(platform.Logs().Count("the catalogue has no product"), 1);
}

TEST_F(SkateShopTest, TheStoreSceneHoldsTheEngineUIShopWithPricedProductsAndThePlayerBar)
{
    StartStore();
    platform.Logs().Clear();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("store"));
    platform.World().Step(SETTLE_FRAMES);
    auto* store = engine::FindObjectOfType<UIShop>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(platform.Logs().Count("no layout template"), 0) << "the controls are the scene's own";
    // Reads a label by its path below the shop. A missing object or label gives "<missing>", so a
    // wrong path shows up as a readable mismatch.
    auto text = [store](const char* aPath) {
        engine::SceneObject* found = store->GetSceneObject().GetTransform().Find(aPath) != nullptr
                                         ? &store->GetSceneObject().GetTransform().Find(aPath)->GetSceneObject()
                                         : nullptr;
        const auto* label = found != nullptr ? found->GetComponent<engine::UIText>() : nullptr;
        return label != nullptr ? label->GetText() : std::string("<missing>");
    };
    EXPECT_EQ(store->GetSceneObject().GetComponentsInChildren<UIShopButton>().size(), 6U);
    EXPECT_EQ(text("BTN_PRO/PRICE"), "$9.99");
    EXPECT_EQ(text("BOTTOM_BAR/EXP"), "1,000");
    // This label holds more than the number, so the test searches in it and prints the full text
    // on failure.
    EXPECT_NE(text("PLAYER_EXP").find("1,000"), std::string::npos) << text("PLAYER_EXP");

    UIShopButton* pro = nullptr;
    for (UIShopButton* button : store->GetSceneObject().GetComponentsInChildren<UIShopButton>())
    {
        // Keeps the match already found when a later button has another key; pro stays null if
        // none matches.
        pro = button->m_iapKey == Keys::BUNDLE_PRO_EXP ? button : pro;
    }
    ASSERT_NE(pro, nullptr);
    pro->GetButton()->onClick.Raise();
    EXPECT_TRUE(store->IsPurchasePending());
    platform.Wait(STORE_SECONDS);
    EXPECT_FALSE(store->IsPurchasePending());
    EXPECT_GT(profile->profileEXP, 1000);
    // The bar rolls towards the new value over several frames, so it is read only after these
    // steps.
    platform.World().Step(SETTLE_FRAMES);
    EXPECT_EQ(text("BOTTOM_BAR/EXP"), Utils::FormatN0(profile->profileEXP))
        << "the player bar rolls to the experience the purchase added";
}

// An engine-UI screen that notes the experience the achievement queue hands it.
class AchievementListener : public UIMenuBase
{
    ENGINE_CLASS(AchievementListener)

public:
    void AchievementUnlocked(int aExpValue) override { heard.push_back(aExpValue); }
    std::vector<int> heard;
};

// Built at the first call and shared by later ones. It names UIMenuBase as the base, the type
// whose AchievementUnlocked the listener overrides.
const engine::ClassInfo& AchievementListener::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<AchievementListener, UIMenuBase>("Tests.AchievementListener").Build();
    return info;
}

TEST(AchievementQueue, ItsEndReachesTheEngineUiScreenBaseBelowIt)
{
    test::TestWorld world;
    auto* queue = engine::SceneObject::Create("Achievements")->AddComponent<SnowboardAchievementController>();
    auto* screen = engine::SceneObject::Create("Shop")->AddComponent<AchievementListener>();
    // Sets by hand the state the popups would leave behind: an achievement was added, 1500 is
    // summed up and nothing is queued. GetAchievement then takes its end path, hands over 1500
    // once and resets the sum to 0.
    queue->wasAchievementAdded = true;
    queue->AchievementEXPGain = 1500;
    queue->GetAchievement();
    EXPECT_EQ(screen->heard, (std::vector<int>{1500})) << "the queue, empty, hands over what its popups summed";
    EXPECT_EQ(queue->AchievementEXPGain, 0);
}

} // namespace
