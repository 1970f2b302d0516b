/*
 * Checks the shared behaviour of menu screens: moving the highlight with a pad, giving way to
 * popups, working through a queue of start-up popups, scaling a layout, choosing a default name,
 * switching scenes and staying inside a TV's overscan. Small probe subclasses record what the base
 * class calls, and the tests compare those records with the state of the kit widgets, the popup
 * controller and the log. One group runs on the shared popup fixture, the other on a fixture here
 * that writes its own scene files. Time moves when a test steps the world, so script frames and
 * step counts have to agree. Resolution, scaling ratios and device facts outlive a single object,
 * so tests that change the ratios or the device facts put them back at the end.
 */
#include "ui/UIController.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoredSettings.h"
#include "engine/text/TextCase.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitText.h"
#include "engine/ui/KitTextMesh.h"

#include "PopupFixture.h"
#include "content/SnowboardConst.h"
#include "content/SnowboardMenuHelper.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqOverscanHelper.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqPlayerProfile.h"
#include "framework/TqWorldInfo.h"
#include "input/TqControllerBase.h"
#include "platform/TqEtcetera.h"
#include "platform/TqGameNetwork.h"
#include "platform/TqHeadlessDevice.h"
#include "platform/TqMediationController.h"
#include "platform/TqPlugins.h"
#include "platform/TqScreen.h"
#include "support/TempDir.h"
#include "ui/TqTextController.h"
#include "ui/UIOverscan.h"

#include <filesystem>
#include <fstream>

using test::PopupFixture;
using Navigation = Tq_SnowboardGame::LegacyInput::TqInput_Old::eInputNavigation;

namespace
{

// Replaces two of the base class's hooks with recorders: one counts how often the popup queue ran
// dry, the other keeps the experience amounts in the order they were granted. Neither calls the
// base version, so a test sees the notification without its usual effect.
class TestScreen : public UIController
{
    ENGINE_CLASS(TestScreen)

public:
    void OnQueueComplete() override { ++completed; }
    void UpdateProfileExpInfo(int exp) override { granted.push_back(exp); }
    int completed = 0;
    std::vector<int> granted;
};

const engine::ClassInfo& TestScreen::StaticClass()
{
    // Built on the first call and shared afterwards. The scene files written by SceneSwitch refer
    // to this class by the same text, so the name has to change in both places.
    static const engine::ClassInfo info = engine::ClassBuilder<TestScreen, UIController>("Tests.TestScreen").Build();
    return info;
}
ENGINE_REGISTER_CLASS(TestScreen);

// A screen that takes the pad's navigation and ok as every menu screen does.
class PadScreen : public UIController
{
    ENGINE_CLASS(PadScreen)

public:
    // Binding and unbinding follow the enabled state, which is why a screen that has been disabled
    // no longer reacts to ok.
    void EnableImpl() override { BindMenuNavigation(); }
    void DisableImpl() override { UnbindMenuNavigation(); }
    // Reached through its registered name and not by a direct call: the nav buttons carry the
    // string "Picked".
    void Picked() { ++picked; }
    int picked = 0;
    using UIController::HighlightRestore;
    // These forwarders, with the using declaration above, let a test drive the highlight handling
    // directly, without a real popup or pad event.
    void Park() { ParkHighlight(); }
    void Restore(HighlightRestore aMode) { RestoreHighlight(aMode); }
    void BindPopups(HighlightRestore aMode) { BindPopupHighlight(aMode); }
    void UnbindPopups() { UnbindPopupHighlight(); }
    // True between a popup's open and done events, as long as the screen is bound to them.
    bool PopupShows() const { return m_localPopupOpend; }
};

const engine::ClassInfo& PadScreen::StaticClass()
{
    // The registered method name must match the string MakePlayAndShop hands to AddNavButton, or
    // ok on an item would have nothing to invoke.
    static const engine::ClassInfo info =
        engine::ClassBuilder<PadScreen, UIController>("Tests.PadScreen").Method("Picked", &PadScreen::Picked).Build();
    return info;
}
ENGINE_REGISTER_CLASS(PadScreen);

// Makes a kit button whose click method is "On" plus its name, so "Play" gives "OnPlay". The
// object is not yet part of any screen's navigation; that takes a separate AddNavButton call,
// which one test leaves out on purpose.
engine::SceneObject* NavButton(const std::string& aName)
{
    engine::SceneObject* object = engine::SceneObject::Create(aName);
    object->AddComponent<engine::KitButton>()->methodToInvoke = "On" + aName;
    return object;
}

// A pad screen with Play and Shop side by side; ok on either picks.
struct PlayAndShop
{
    PadScreen* screen = nullptr;
    engine::SceneObject* play = nullptr;
    engine::SceneObject* shop = nullptr;
};

// Links the two items to each other: Shop is in Play's second list, the one a push to the right
// consults, and Play is in Shop's first. The remaining lists stay empty. Play is added first,
// which makes it the item that gets the highlight when there is no better choice.
PlayAndShop MakePlayAndShop()
{
    PlayAndShop items;
    items.screen = engine::SceneObject::Create("Screen")->AddComponent<PadScreen>();
    items.play = NavButton("Play");
    items.shop = NavButton("Shop");
    const NavigationAction highlight = NavigationAction::HighLightItem;
    items.screen->AddNavButton(items.play, {}, {engine::Ref<engine::SceneObject>(items.shop)}, {}, {}, "Picked",
                               highlight, highlight);
    items.screen->AddNavButton(items.shop, {engine::Ref<engine::SceneObject>(items.play)}, {}, {}, {}, "Picked",
                               highlight, highlight);
    return items;
}

// Gives null for an unset button reference, so a comparison with the highlighted owner fails as an
// ordinary expectation instead of dereferencing nothing.
engine::SceneObject* ObjectOfButton(const engine::Ref<engine::KitButton>& aButton)
{
    return aButton ? &aButton->GetSceneObject() : nullptr;
}

// A signed-in game service whose alias a test chooses.
class AliasNetwork : public TqPlugin::TqGameNetwork
{
    ENGINE_CLASS(AliasNetwork)

public:
    // Hands back the field unchanged, so cleaning and validating the alias is left entirely to the
    // code under test.
    std::string GetPlayerAlias() override { return alias; }
    std::string alias;
};

const engine::ClassInfo& AliasNetwork::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<AliasNetwork, TqPlugin::TqGameNetwork>("Tests.AliasNetwork").Build();
    return info;
}
ENGINE_REGISTER_CLASS(AliasNetwork);

} // namespace

TEST_F(PopupFixture, NavigationTakesTheFirstUsableListedNeighbourAndPushesAndPops)
{
    auto* screen = engine::SceneObject::Create("Screen")->AddComponent<TestScreen>();
    engine::SceneObject* play = NavButton("Play");
    engine::SceneObject* hidden = NavButton("Hidden");
    engine::SceneObject* orphan = NavButton("Orphan");
    engine::SceneObject* shop = NavButton("Shop");
    // Turns plain object pointers into a candidate list in the given order; that order is the
    // preference order the navigation follows.
    const auto on = [](std::initializer_list<engine::SceneObject*> aObjects) {
        UIController::Candidates candidates;
        for (engine::SceneObject* object : aObjects)
        {
            candidates.emplace_back(object);
        }
        return candidates;
    };
    const NavigationAction highlight = NavigationAction::HighLightItem;
    // Shop comes last among Play's neighbours, so reaching it proves that both earlier candidates
    // were passed over.
    screen->AddNavButton(play, {}, on({hidden, orphan, shop}), {}, {}, std::nullopt, highlight, highlight);
    // Hidden gets a record of its own, so being hidden is the one thing that rules it out. Orphan
    // is the opposite case: visible, but never added.
    screen->AddNavButton(hidden, {}, {}, {}, {}, std::nullopt, highlight, highlight);
    screen->AddNavButton(shop, on({play}), {}, {}, {}, std::nullopt, highlight, highlight);
    hidden->GetComponent<engine::KitButton>()->Hide(true);

    // With nothing highlighted yet, opening the pad puts the highlight on the first item added,
    // Play.
    screen->OnGamePadOpen();
    ASSERT_NE(screen->currentNav, nullptr);
    EXPECT_EQ(screen->currentNav->owner.Get(), play);
    Tq_SnowboardGame::LegacyInput::eInputEvent event;
    screen->OnChangeNavigation(Navigation::Right, event);
    // Hidden is skipped, Orphan has no record of its own: Shop.
    EXPECT_EQ(screen->currentNav->owner.Get(), shop);
    EXPECT_EQ(play->GetComponent<engine::KitButton>()->GetControlState(), engine::KitControlState::NORMAL);
    EXPECT_EQ(shop->GetComponent<engine::KitButton>()->GetControlState(), engine::KitControlState::OVER);
    // Shop has no neighbour above, so the push is logged and the highlight stays where it was
    // instead of being lost.
    screen->OnChangeNavigation(Navigation::Up, event);
    EXPECT_TRUE(world.Logs().Contains("OnChangeNavigation -> Up no Nav!"));
    EXPECT_EQ(screen->currentNav->owner.Get(), shop);

    // Pushing jumps to Play and remembers Shop; popping returns to it.
    screen->PushNavBy(play);
    EXPECT_EQ(screen->currentNav->owner.Get(), play);
    screen->PopNav();
    EXPECT_EQ(screen->currentNav->owner.Get(), shop);
    screen->ItemDeselect();
    EXPECT_EQ(screen->currentNav, nullptr);
    // After a deselect there is no current item to continue from, so the search starts again at
    // the first usable one.
    screen->FindNextNav();
    EXPECT_EQ(screen->currentNav->owner.Get(), play);

    // While a popup shows the screen leaves the game pad to it.
    popup->ShowSmallInfoPopup("b", "t", nullptr, std::nullopt, false);
    // Play does have a usable neighbour to the right, as shown above, so staying on it can only
    // come from the open popup.
    screen->OnChangeNavigation(Navigation::Right, event);
    EXPECT_EQ(screen->currentNav->owner.Get(), play);
}

TEST_F(PopupFixture, RealPadEventsMoveTheScreenAndTheOpenPopupConsumesOk)
{
    // The stick is pushed at frames 1, 4 and 8 and returns to the centre after each push, so they
    // count as separate moves. Button 0 goes down at 11 and 13. The steps below, 3 + 4 + 4 + 2 +
    // 2, make 15 frames and cover script frames 0 to 14; changing one means changing the other.
    engine::Input::SetBackend(engine::ScriptedInputBackend::FromText(
        R"({"events": [{"frame": 0, "connect": "Pad"}, {"frame": 1, "stick": [1, 0]}, {"frame": 2, "stick": [0, 0]},
            {"frame": 4, "stick": [1, 0]}, {"frame": 6, "stick": [0, 0]},
            {"frame": 8, "stick": [1, 0]}, {"frame": 10, "stick": [0, 0]},
            {"frame": 11, "padButton": 0}, {"frame": 12, "padButton": 0, "down": false},
            {"frame": 13, "padButton": 0}, {"frame": 14, "padButton": 0, "down": false}]})",
        "pad.json"));
    const PlayAndShop items = MakePlayAndShop();
    PadScreen* screen = items.screen;
    engine::SceneObject* play = items.play;
    engine::SceneObject* shop = items.shop;

    // The first push is the pad's first activity: it takes the focus; the next one moves it.
    world.Step(3);
    ASSERT_NE(screen->currentNav, nullptr);
    EXPECT_EQ(screen->currentNav->owner.Get(), play);
    world.Step(4);
    EXPECT_EQ(screen->currentNav->owner.Get(), shop);

    // Opened after the second push has been played and before the third at frame 8, so that third
    // push meets the popup. Its highlight starts on No, and the push moves it to Yes.
    popup->ShowSmallYesNoPopup("b", "t", target, "Yes", "No");
    ASSERT_NE(popup->currentNav, nullptr);
    EXPECT_EQ(popup->currentNav->owner.Get(), ObjectOfButton(popup->noBTN));
    world.Step(4);
    EXPECT_EQ(popup->currentNav->owner.Get(), ObjectOfButton(popup->yesBTN));
    EXPECT_EQ(screen->currentNav->owner.Get(), shop) << "the screen under the popup stays put";
    // Covers the first button press, at frame 11. It answers the popup with Yes and must not also
    // reach the item highlighted on the screen below.
    world.Step(2);
    EXPECT_FALSE(popup->IsPopupActive());
    EXPECT_EQ(target->calls, std::vector<std::string>{"Yes"});
    EXPECT_EQ(screen->picked, 0) << "the popup consumed the ok it handled";
    // The second press, at frame 13, finds no popup, so the same button now picks Shop on the
    // screen.
    world.Step(2);
    EXPECT_EQ(screen->picked, 1);

    // Disabled screens hear nothing more.
    screen->SetEnabled(false);
    using namespace Tq_SnowboardGame::LegacyInput;
    // Raises ok straight on the controller, since the script has no presses left. The count
    // staying at 1 shows that disabling the screen removed its binding.
    TqInput_Old::Instance()->CurrentController()->OnOk(eControllerType::HID);
    EXPECT_EQ(screen->picked, 1);
}

TEST_F(PopupFixture, APopupParksTheHighlightAndItsCloseBringsItBackAsTheScreenAsks)
{
    // A single push at frame 1 is all this test needs: everything before the first Step runs with
    // no pad in use, everything after it with one.
    engine::Input::SetBackend(engine::ScriptedInputBackend::FromText(
        R"({"events": [{"frame": 0, "connect": "Pad"}, {"frame": 1, "stick": [1, 0]}, {"frame": 2, "stick": [0, 0]}]})",
        "pad.json"));
    const PlayAndShop items = MakePlayAndShop();
    PadScreen* screen = items.screen;
    engine::SceneObject* play = items.play;
    engine::SceneObject* shop = items.shop;
    using Mode = PadScreen::HighlightRestore;
    // Null stands for no highlight at all, which is a valid state here and not an error.
    const auto focus = [screen] { return screen->currentNav != nullptr ? screen->currentNav->owner.Get() : nullptr; };

    // No pad in use yet: only the tutorial's way puts a highlight back (the first item).
    screen->SetNavBy(shop);
    screen->Park();
    EXPECT_EQ(focus(), nullptr);
    screen->Restore(Mode::WhilePadInUse);
    EXPECT_EQ(focus(), nullptr);
    screen->Restore(Mode::Always);
    EXPECT_EQ(focus(), play);

    // Plays the script's push, after which the pad counts as in use and the milder restore mode
    // works too.
    world.Step(3);
    screen->SetNavBy(shop);
    screen->Park();
    // Parking has to reset the button's look as well as clear the current item, or Shop would
    // still appear selected under the popup.
    EXPECT_EQ(shop->GetComponent<engine::KitButton>()->GetControlState(), engine::KitControlState::NORMAL);
    screen->Restore(Mode::WhilePadInUse);
    EXPECT_EQ(focus(), shop);
    screen->Park();
    // With a pad in use both modes agree: the item that was parked comes back, not the first one.
    screen->Restore(Mode::Always);
    EXPECT_EQ(focus(), shop);

    // The parked item went away while the popup showed: the first item that still shows.
    screen->Park();
    // Deactivated after parking, so the remembered item is no longer usable when the restore looks
    // for it.
    shop->SetActive(false);
    screen->Restore(Mode::WhilePadInUse);
    EXPECT_EQ(focus(), play);
}

TEST_F(PopupFixture, ABoundScreenParksForEachPopupAndRestoresAsItBoundUntilUnbound)
{
    using Mode = PadScreen::HighlightRestore;
    const auto focus = [](const PadScreen* aScreen) {
        return aScreen->currentNav != nullptr ? aScreen->currentNav->owner.Get() : nullptr;
    };
    // Without a pad only the tutorial's way puts a highlight back (the first item).
    const struct
    {
        Mode mode;
        bool restored;
    } cases[] = {{Mode::WhilePadInUse, false}, {Mode::Always, true}};
    // Each round builds a fresh screen. The one from the round before is still around but has been
    // unbound, so the shared popup events no longer touch it.
    for (const auto& each : cases)
    {
        const PlayAndShop items = MakePlayAndShop();
        PadScreen* screen = items.screen;
        screen->BindPopups(each.mode);
        screen->SetNavBy(items.shop);
        // The events are raised by hand, without showing a popup, so the result depends on nothing
        // but the binding and its mode.
        PopUpController::onPopupOpen.Raise();
        EXPECT_TRUE(screen->PopupShows());
        EXPECT_EQ(focus(screen), nullptr);
        PopUpController::onPopupDone.Raise();
        EXPECT_FALSE(screen->PopupShows());
        // Shop was highlighted when the popup opened, but with no pad in use the forced mode gives
        // Play and the other mode leaves nothing highlighted.
        EXPECT_EQ(focus(screen), each.restored ? items.play : nullptr);

        screen->UnbindPopups();
        // Puts the highlight on Shop again so that the second open event has something to clear;
        // an unbound screen must leave both the flag and the highlight alone.
        screen->SetNavBy(items.shop);
        PopUpController::onPopupOpen.Raise();
        EXPECT_FALSE(screen->PopupShows());
        EXPECT_EQ(focus(screen), items.shop);
    }
}

TEST_F(PopupFixture, StartUpQueueRunsInOrderAndPendingRewardsShowOnePopupEach)
{
    auto* screen = engine::SceneObject::Create("Screen")->AddComponent<TestScreen>();
    std::vector<int> order;
    // A queued step is responsible for moving the queue on. The first does so by calling NextPopup
    // itself, the second leaves it to CheckPendingReward, which continues once no reward is left.
    screen->EnqueuePopup([&] {
        order.push_back(1);
        screen->NextPopup();
    });
    screen->EnqueuePopup([&] {
        order.push_back(2);
        screen->CheckPendingReward();
    });
    auto* mediator = engine::SceneObject::Create("Ads")->AddComponent<TqMediationController>();
    mediator->AddPendingReward(250);
    mediator->AddPendingReward(1200);
    // One call runs both steps, because the first calls NextPopup from inside itself. The second
    // then stops at the popup for 250, so the queue is not complete yet.
    screen->NextPopup();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(screen->completed, 0);
    ASSERT_TRUE(popup->IsPopupActive());
    EXPECT_NE(popup->smallBodyText->Text().find("250"), std::string::npos);
    // Closing the first reward's popup brings up the next one at once; closing that one ends the
    // rewards and completes the queue.
    popup->OnDone();
    ASSERT_TRUE(popup->IsPopupActive());
    // The amount is shown with a thousands separator, so 1200 has to be searched for as "1,200".
    EXPECT_NE(popup->smallBodyText->Text().find("1,200"), std::string::npos);
    popup->OnDone();
    EXPECT_FALSE(popup->IsPopupActive());
    EXPECT_EQ(screen->granted, (std::vector<int>{250, 1200}));
    EXPECT_EQ(screen->completed, 1);

    auto* empty = engine::SceneObject::Create("Empty")->AddComponent<TestScreen>();
    // A queue that never had a step completes straight away, so a screen with no popups is not
    // left waiting.
    empty->NextPopup();
    EXPECT_EQ(empty->completed, 1);
}

TEST_F(PopupFixture, APendingRewardIsMultipliedByTheBoughtExperienceBoost)
{
    auto profile = std::make_unique<SnowboardPlayerProfile>();
    profile->Set_bool_prof_p1(true);
    // Taken before the profile is moved into the player info, which owns it from then on. The raw
    // pointer is good for as long as that player exists.
    SnowboardPlayerProfile* player = profile.get();
    Tq_GameplayFramework::TqWorldInfo::Instance()->AddPlayer(
        std::make_shared<Tq_GameplayFramework::TqPlayerInfo>("local", false, false, false, std::move(profile)));
    // Comparing against the starting value keeps the check independent of how much experience a
    // new profile begins with.
    const std::int64_t before = player->profileEXP;
    auto* screen = engine::SceneObject::Create("Screen")->AddComponent<TestScreen>();
    engine::SceneObject::Create("Ads")->AddComponent<TqMediationController>()->AddPendingReward(250);
    screen->CheckPendingReward();
    EXPECT_EQ(player->profileEXP - before, 500) << "the double boost";
    // The popup must name the boosted amount, 250 x 2 = 500, and not the 250 that was pending.
    EXPECT_NE(popup->smallBodyText->Text().find("500"), std::string::npos);
}

TEST_F(PopupFixture, ARejectedNameReopensTheEntry)
{
    auto* screen = engine::SceneObject::Create("Screen")->AddComponent<TestScreen>();
    // A name made of dots alone is refused. The player first gets an info popup, and closing that
    // one opens the input popup again.
    screen->OnConfirmNameChange("...");
    ASSERT_TRUE(popup->IsPopupActive());
    EXPECT_EQ(popup->currentPopUp, PopupType::InfoPopup);
    popup->OnDone();
    EXPECT_TRUE(popup->IsPopupActive());
    EXPECT_EQ(popup->currentPopUp, PopupType::InputPopup);
}

TEST_F(PopupFixture, LayoutLoadsScaledAndResizeClampsTheWidth)
{
    auto* screen = engine::SceneObject::Create("Screen")->AddComponent<TestScreen>();
    screen->templateName = "POPUP_";
    // The layout named by templateName is not there until a frame has run.
    world.Step();
    ASSERT_TRUE(screen->templateGO);
    EXPECT_FLOAT_EQ(screen->templateGO->GetTransform().GetLocalScale().x, SnowboardConst::DELTA_RATIO);
    // OnScreenResize overwrites both ratios, which are shared by everything that scales, so the
    // old values are kept here and written back at the end.
    const float savedDelta = SnowboardConst::DELTA_RATIO;
    const float savedWidth = SnowboardConst::WIDTH_RATIO;
    // A screen far narrower than any UI class: the ratio falls below 0.01, the scale stops there.
    engine::Screen::SetResolution(10, 2000, false);
    screen->OnScreenResize();
    EXPECT_LT(SnowboardConst::DELTA_RATIO, 0.01f);
    EXPECT_FLOAT_EQ(screen->templateGO->GetTransform().GetLocalScale().x, 0.01f);
    engine::Screen::SetResolution(1280, 720, false);
    screen->OnScreenResize();
    EXPECT_FLOAT_EQ(screen->templateGO->GetTransform().GetLocalScale().x, SnowboardConst::DELTA_RATIO);
    SnowboardConst::DELTA_RATIO = savedDelta;
    SnowboardConst::WIDTH_RATIO = savedWidth;
}

TEST_F(PopupFixture, AnEnabledScreenFollowsTheScreenPluginsResizesAndADisabledOneDoesNot)
{
    TqPlugins* registry = engine::SceneObject::Create("TqPlugins")->AddComponent<TqPlugins>();
    ASSERT_NE(registry->Screen(), nullptr);
    // Without this the later steps would prove nothing, since no resize would ever be reported.
    ASSERT_TRUE(registry->Screen()->CanScreenResize()) << "the shipped configuration reports resizes";
    auto* screen = engine::SceneObject::Create("Screen")->AddComponent<TestScreen>();
    screen->templateName = "POPUP_";
    world.Step();
    ASSERT_TRUE(screen->templateGO);
    const float savedDelta = SnowboardConst::DELTA_RATIO;
    const float savedWidth = SnowboardConst::WIDTH_RATIO;

    engine::Screen::SetResolution(10, 2000, false);
    // Unlike the previous test, nothing calls OnScreenResize here: the plugin has to notice the
    // new size during the frame and tell the screen.
    world.Step();
    EXPECT_TRUE(world.Logs().Contains("UIController->OnScreenResize: "));
    EXPECT_FLOAT_EQ(screen->templateGO->GetTransform().GetLocalScale().x, 0.01f) << "a real resize rescales";

    screen->SetEnabled(false);
    // At this size the ratio would be well above the minimum, so a scale still at 0.01 shows that
    // the disabled screen did not hear of the change.
    engine::Screen::SetResolution(1280, 720, false);
    world.Step();
    EXPECT_FLOAT_EQ(screen->templateGO->GetTransform().GetLocalScale().x, 0.01f) << "a disabled screen stops listening";
    screen->SetEnabled(true);
    // A size not used before in this test, so there is a real change to report once the screen
    // listens again.
    engine::Screen::SetResolution(1024, 768, false);
    world.Step();
    EXPECT_FLOAT_EQ(screen->templateGO->GetTransform().GetLocalScale().x, SnowboardConst::DELTA_RATIO);
    // Rules out that the scale matched merely because it was still at the lower limit.
    EXPECT_GT(SnowboardConst::DELTA_RATIO, 0.01f);

    engine::Screen::SetResolution(1280, 720, false);
    SnowboardConst::DELTA_RATIO = savedDelta;
    SnowboardConst::WIDTH_RATIO = savedWidth;
}

TEST_F(PopupFixture, TheDefaultNameIsTheGameServicesCleanedAliasWhenItIsAValidName)
{
    const std::string fallback =
        engine::TextCase::ToUpperInvariant(engine::Localization::Instance().Get("default_player_name"));
    EXPECT_EQ(UIController::GetDefaultPlayerName(), fallback) << "no registry: the localised default";

    TqPlugins* registry = engine::SceneObject::Create("TqPlugins")->AddComponent<TqPlugins>();
    auto* network = engine::SceneObject::Create("Network")->AddComponent<AliasNetwork>();
    // Set directly on the registry, which skips the usual choice of a game service for the
    // platform.
    registry->m_gameNetwork = network;
    struct Case
    {
        const char* alias;
        std::string expected;
    };
    // Spaces and punctuation are dropped, letters become capitals and the result is cut to 12
    // characters: "AlpineSlopeStyleQueen" ends after "ALPINESLOPES". Other aliases are refused as
    // a whole and give the localised default: the plain word "Player", a name with a letter
    // outside ASCII, which is not shortened to "Jrg", and one with nothing left after cleaning.
    const Case cases[] = {
        {"PowderHound", "POWDERHOUND"},
        {"snow rider, 20!", "SNOWRIDER20"},
        {"AlpineSlopeStyleQueen", "ALPINESLOPES"},
        {"", fallback},
        {"Player", fallback},
        {"J\u00f6rg", fallback},
        {"?!", fallback},
    };
    for (const Case& c : cases)
    {
        network->alias = c.alias;
        EXPECT_EQ(UIController::GetDefaultPlayerName(), c.expected) << c.alias;
    }
    network->alias = "Powder Hound";
    // Emptied so that the lines found below come from the next call and not from the table above.
    world.Logs().Clear();
    UIController::GetDefaultPlayerName();
    EXPECT_TRUE(world.Logs().Contains("Player Alias=Powder Hound"));
    // The logged name has lost its space but kept its small letters, so cleaning happens before
    // the change to capitals.
    EXPECT_TRUE(world.Logs().Contains("Valid Player Alias=PowderHound"));
}

namespace
{

// A private assets folder with the menu scenes a switch passes through.
class SceneSwitch : public ::testing::Test
{
protected:
    SceneSwitch()
    {
        namespace fs = std::filesystem;
        fs::create_directories(assets.Path() / "Scenes");
        // Writes a scene with one object named "Screen" that carries the given component. The
        // stream is a temporary, so the file is flushed and closed by the end of the statement,
        // before anything reads it.
        auto scene = [this](const std::string& aName, const std::string& aComponent) {
            std::ofstream(assets.Path() / "Scenes" / (aName + ".json"))
                << R"({"scene": ")" << aName << R"(", "objects": [{"name": "Screen", "components": [{"type": ")"
                << aComponent << R"("}]}]})";
        };
        scene("main_menu", "Tests.TestScreen");
        scene("track_selection", "Tests.TestScreen");
        scene("Level1", "Tests.TestScreen");
        scene("dummy_scene", "DummyLoader");
        std::ofstream(assets.Path() / "Scenes/SceneList.json")
            << R"({"scenes": ["main_menu", "track_selection", "Level1", "dummy_scene"]})";
        // The old root has to be read before it is replaced, and the new one must be in place
        // before LoadBuildList looks for the scene list.
        previousRoot = engine::Resources::AssetsRoot();
        engine::Resources::SetAssetsRoot(assets.Path());
        engine::StoredSettings::Open(data.Path());
        engine::SceneManager::LoadBuildList();
    }
    ~SceneSwitch() override
    {
        // Runs before the members are destroyed, so the settings are closed while their folder
        // still exists.
        engine::StoredSettings::Close();
        engine::Resources::SetAssetsRoot(previousRoot);
    }
    // Expects a loaded scene that has a "Screen" object. A pointer obtained here belongs to that
    // scene, so it should not be used after a switch.
    UIController* Screen() { return engine::SceneObject::Find("Screen")->GetComponent<UIController>(); }
    // Frames until the named scene is loaded, at most `aLimit`.
    int StepUntil(const std::string& aScene, int aLimit)
    {
        // Steps first and looks afterwards, so the smallest result is 1, even if the scene was
        // already active. Running out of frames gives -1.
        for (int frame = 1; frame <= aLimit; ++frame)
        {
            world.Step();
            if (engine::SceneManager::GetActiveScene().GetName() == aScene)
            {
                return frame;
            }
        }
        return -1;
    }

    // Members are destroyed in reverse order: the world goes first, then the two folders it may
    // still be using.
    test::TempDir assets;
    test::TempDir data;
    std::filesystem::path previousRoot;
    test::TestWorld world;
};

} // namespace

TEST_F(SceneSwitch, OneSwitchPerDoubleRequestThroughTheIntermediateScene)
{
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("main_menu"));
    UIController* screen = Screen();
    engine::KitManager::Instance();
    // Switched off beforehand, so finding it on after the switch shows that the intermediate scene
    // turned it on.
    engine::KitManager::SetMultiTouchEnabled(false);
    screen->StartCoroutine(screen->LoadLevelByName("Level1", false));
    // Asked for while the first switch is under way, with the input already locked. This request
    // must be dropped, not queued.
    screen->StartCoroutine(screen->LoadLevelByName("track_selection", false));
    EXPECT_TRUE(engine::KitManager::Instance().IsInputLocked());
    const int frames = StepUntil("Level1", 20);
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames, 10);
    // Both entries name real menu scenes; the intermediate scene leaves no trace in them.
    EXPECT_EQ(SnowboardMenuHelper::Instance().KEY_PREV_SCENE, "main_menu");
    EXPECT_EQ(SnowboardMenuHelper::Instance().KEY_CURRENT_SCENE, "Level1");
    EXPECT_TRUE(engine::KitManager::MultiTouchEnabled()) << "the intermediate scene gives the kit every finger";
    // Ten more frames give a request that was merely postponed the chance to show itself.
    EXPECT_EQ(StepUntil("track_selection", 10), -1);
}

TEST_F(SceneSwitch, LeavingTrackSelectionWaitsTwoSeconds)
{
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("track_selection"));
    UIController* screen = Screen();
    screen->StartCoroutine(screen->LoadLevelByName("main_menu", true));
    // 2 s at 0.02 s a frame, then the intermediate scene.
    const int frames = StepUntil("main_menu", 200);
    // 2 s / 0.02 s = 100 frames is the least the wait can take; the upper bound leaves 14 more for
    // passing through the intermediate scene.
    EXPECT_GE(frames, 100);
    EXPECT_LT(frames, 115);
    EXPECT_EQ(SnowboardMenuHelper::Instance().KEY_PREV_SCENE, "track_selection");
    EXPECT_NE(SnowboardMenuHelper::Instance().KEY_CURRENT_SCENE, "dummy_scene");
    // The overlay is missing from this folder: one line, and the switch went on.
    EXPECT_TRUE(world.Logs().Contains("no loading overlay at Prefabs/UI/LOADING_SCREEN_1280"));
}

namespace
{

// Counts saves and notes the key instead of writing anything. The results go to variables of the
// test, because the profile itself is handed over to the player info; those variables must outlive
// its last save.
class CountingProfile : public Tq_GameplayFramework::TqPlayerProfile
{
public:
    explicit CountingProfile(int& aSaves, std::string& aKey)
        : m_saves(aSaves)
        , m_key(aKey)
    {
    }
    void Save(const std::string& encryptKey) override
    {
        ++m_saves;
        m_key = encryptKey;
    }

private:
    int& m_saves;
    std::string& m_key;
};

} // namespace

TEST_F(SceneSwitch, EachLocalProfileIsSavedOnceWithTheStoredKey)
{
    int localSaves = 0;
    int remoteSaves = 0;
    std::string key;
    std::string remoteKey;
    // Stored before the switch begins, since the save is expected to read the key from the
    // settings.
    engine::StoredSettings::SetString(SnowboardConst::encryptKey, "profile-key");
    auto* worldInfo = Tq_GameplayFramework::TqWorldInfo::Instance();
    worldInfo->AddPlayer(std::make_shared<Tq_GameplayFramework::TqPlayerInfo>(
        "local", false, false, false, std::make_unique<CountingProfile>(localSaves, key)));
    // Differs from the local player in the second of the three flags, and that is what should keep
    // its profile from being saved.
    worldInfo->AddPlayer(std::make_shared<Tq_GameplayFramework::TqPlayerInfo>(
        "remote", false, true, false, std::make_unique<CountingProfile>(remoteSaves, remoteKey)));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("main_menu"));
    UIController* screen = Screen();
    screen->StartCoroutine(screen->LoadLevelByName("Level1", false));
    // The repeated request is dropped as a whole, so it must not cause a second save either.
    screen->StartCoroutine(screen->LoadLevelByName("Level1", false));
    ASSERT_GT(StepUntil("Level1", 20), 0);
    EXPECT_EQ(localSaves, 1);
    EXPECT_EQ(key, "profile-key");
    EXPECT_EQ(remoteSaves, 0);
}

TEST_F(PopupFixture, OnATvTheTitleAndTheBottomBarMoveInsideTheOverscan)
{
    engine::Screen::SetResolution(1280, 720, true);
    auto* camera = engine::SceneObject::Create("UI_Camera")->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // Half the view's height, so at 1280 x 720 the camera sees 5 units up and down and about 8.9
    // to each side.
    camera->orthographicSize = 5.0f;
    auto* screen = engine::SceneObject::Create("Screen")->AddComponent<TestScreen>();
    engine::SceneObject* layout = engine::SceneObject::Create("Layout");
    engine::SceneObject* background = engine::SceneObject::Create("BG_LAYER");
    background->GetTransform().SetParent(&layout->GetTransform(), false);
    engine::SceneObject* title = engine::SceneObject::Create("TITLE_TEXT");
    title->GetTransform().SetParent(&background->GetTransform(), false);
    auto* mesh = title->AddComponent<engine::KitTextMesh>();
    mesh->characterSize = 0.02f;
    title->AddComponent<engine::KitText>()->SetText("OPTIONS");
    title->AddComponent<TqTextController>();
    // On the screen, but close enough to its left edge to fall in the strip a TV may cut off.
    title->GetTransform().SetPosition({-8.4f, 3.0f, 10.0f});
    // Assigned by hand, so the title is looked up in this small tree and no layout needs to be
    // loaded.
    screen->templateGO = layout;

    // The bar stands outside the layout tree, so the screen has to find it without going through
    // templateGO.
    engine::SceneObject* buttons = engine::SceneObject::Create("BUTTONS");
    engine::SceneObject* back = engine::SceneObject::Create("BTN_BACK");
    back->GetTransform().SetParent(&buttons->GetTransform(), false);
    // With a height of 0.5 the button reaches from -5.05 to -4.55, slightly past the bottom of the
    // view at -5.
    back->GetTransform().SetPosition({-7.0f, -4.8f, 10.0f});
    back->AddComponent<engine::MeshRenderer>()->localBoundsSize = {1.0f, 0.5f, 1.0f};

    screen->AdaptTitleForTV();
    screen->AdaptBottomBarForTV();
    const engine::Rect margin = Tq_GameplayFramework::Support::TqCameraDrawOverscan::GetMarginRect(*camera);
    // Anchored on the left, the text grows to the right, so its left edge stays inside the margin
    // whatever the title's length.
    EXPECT_EQ(mesh->anchor, engine::TextAnchor::MiddleLeft);
    EXPECT_GE(mesh->GetBounds().Min().x, margin.x - 1e-3f);
    EXPECT_FALSE(Tq_GameplayFramework::Support::TqCameraDrawOverscan::IsOutOfBounds(
        *camera, back->GetComponent<engine::MeshRenderer>()->GetBounds()));
    // From -4.8 to -4.2 is six steps of 0.1. Stopping there, and not higher, shows that the move
    // ends with the first position that fits.
    EXPECT_NEAR(back->GetTransform().GetPosition().y, -4.2f, 1e-3f) << "up in steps of a tenth, just enough";
}

TEST_F(PopupFixture, OnATvAGroupOfKitButtonsEndsInsideTheMarginOfAMenuSizedCameraAndOnAPhoneNothingMoves)
{
    engine::Screen::SetResolution(1280, 720, true);
    engine::SceneObject* cameraObject = engine::SceneObject::Create("UI_Camera");
    // This view is 720 units high, not 10 as in the previous test, so a fixed small step would
    // need far more rounds to cross the margin.
    cameraObject->AddComponent<engine::KitCamera>()->virtualHeight = 720.0f;
    engine::SceneObject* layout = engine::SceneObject::Create("Layout");
    const auto button = [layout](const char* aName, float aX, float aY) {
        engine::SceneObject* object = engine::SceneObject::Create(aName);
        object->GetTransform().SetParent(&layout->GetTransform(), false);
        object->GetTransform().SetPosition({aX, aY, 10.0f});
        auto* kit = object->AddComponent<engine::KitButton>();
        kit->SetWidth(80.0f);
        kit->SetHeight(40.0f);
        return object;
    };
    // CORNER sits 20 units from the left and top edges of a 1280 x 720 view. BESIDE is 120 units
    // further in, and that distance has to survive the move.
    engine::SceneObject* corner = button("CORNER", -620.0f, 340.0f);
    engine::SceneObject* beside = button("BESIDE", -500.0f, 340.0f);

    struct Case
    {
        const char* profile;
        bool moves;
    };
    // The phone has to come first: the buttons are not put back between rounds, and the offset is
    // measured from where they were created.
    for (const Case c : {Case{"phone", false}, Case{"tvbox", true}})
    {
        SCOPED_TRACE(c.profile);
        ASSERT_TRUE(TqPlugin::TqHeadlessDevice::UseProfile(c.profile));
        ASSERT_EQ(UIOverscan::DeviceHasOverscan(), c.moves);
        if (UIOverscan::DeviceHasOverscan())
        {
            const engine::Camera* camera = UIOverscan::CameraNamed("UI_Camera");
            ASSERT_NE(camera, nullptr);
            // Both buttons are in the group list, but CORNER alone is in the second one, so BESIDE
            // has to follow without being named there.
            UIOverscan::MoveGroupInside(*camera, layout, {"CORNER", "BESIDE"}, {"CORNER"},
                                        UIOverscan::eOverscanAxis::XY);
            EXPECT_FALSE(Tq_GameplayFramework::Support::TqCameraDrawOverscan::IsOutOfBounds(
                *camera, corner->GetComponent<engine::Renderer>()->GetBounds()))
                << "a menu camera's 720 units are crossed within the failsafe";
        }
        const engine::Vector3 moved = corner->GetTransform().GetPosition() - engine::Vector3{-620.0f, 340.0f, 10.0f};
        // Into the view from the top left corner means right and down, so x must grow and y must
        // shrink on the TV, while the phone shows no such move.
        EXPECT_EQ(moved.x > 0.0f && moved.y < 0.0f, c.moves);
        EXPECT_NEAR(beside->GetTransform().GetPosition().x, -500.0f + moved.x, 1e-3f) << "carried along";
        EXPECT_NEAR(beside->GetTransform().GetPosition().y, 340.0f + moved.y, 1e-3f);
    }
    // Clears the device facts so that the TV profile chosen last does not stay in force after this
    // test.
    TqEtcetera::SetFacts({});
}
