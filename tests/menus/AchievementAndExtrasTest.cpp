/*
 * Drives the achievements screen and the extras screen through the shared menu fixture and checks
 * what a player would see. Each test opens a screen, then either calls its handlers directly or
 * presses controls by name through a KitPlayer, and reads the result back from the object tree,
 * the popup or static state. The extras tests depend on a remembered page that is static, so their
 * fixture sets it before each test and again afterwards. Steps inside a test build on each other,
 * so their order matters.
 */
#include "engine/ui/KitButton.h"
#include "engine/ui/KitPlayer.h"

#include "MenuFixture.h"
#include "content/SnowboardConst.h"
#include "framework/TqAchievement.h"
#include "menus/AchievementHandler.h"
#include "menus/ExtrasMenuHandler.h"
#include "menus/MenuSettings.h"
#include "platform/TqApplication.h"

#include <gtest/gtest.h>

namespace
{

using Extras = ExtrasMenuHandler::ExtrasMenuState;

class AchievementTest : public test::MenuFixture
{
protected:
    // Takes the one-based number used in the object names, while achievementPageIndex counts from
    // zero: index 2 goes with PAGE_3. A page under an inactive ancestor counts as not shown.
    static bool PageShown(AchievementHandler* aScreen, int aPage)
    {
        const engine::SceneObject* page =
            Find(aScreen->templateGO.Get(), "ACHIEVEMENTS_LIST/PAGE_" + std::to_string(aPage));
        return page != nullptr && page->IsActiveInHierarchy();
    }
};

TEST_F(AchievementTest, ThePagesWrapBothWays)
{
    AchievementHandler* screen = Open<AchievementHandler>("AchievementHandler");
    EXPECT_TRUE(PageShown(screen, 1));
    // Going left from index 0 must wrap to the last of three pages, index 2; going right from
    // there wraps back to 0.
    screen->OnLeftArrow();
    EXPECT_EQ(screen->achievementPageIndex, 2);
    EXPECT_TRUE(PageShown(screen, 3));
    EXPECT_FALSE(PageShown(screen, 1));
    screen->OnRightArrow();
    EXPECT_EQ(screen->achievementPageIndex, 0);
    // The last move goes through the button itself, so the layout's binding is covered as well as
    // the handler: from index 0 it leads to PAGE_2.
    engine::KitPlayer pad(world.Engine());
    ASSERT_TRUE(pad.Press("BTN_RIGHT_ARROW")) << pad.Error();
    EXPECT_TRUE(PageShown(screen, 2));
}

TEST_F(AchievementTest, ARowShowsItsMarkRewardAndProgress)
{
    AchievementHandler* screen = Open<AchievementHandler>("AchievementHandler");
    engine::SceneObject* row = Find(screen->templateGO.Get(), "PAGE_1/ROW_1");
    ASSERT_NE(row, nullptr);
    auto* updater = row->GetComponent<SnowboardAchievementInfoUpdater>();
    ASSERT_NE(updater, nullptr);
    auto* entry = updater->achievement->GetComponent<Tq_GameplayFramework::TqAchievement>();
    ASSERT_NE(entry, nullptr);
    const engine::KitToggle* mark = Find(row, "MARK")->GetComponent<engine::KitToggle>();
    EXPECT_EQ(mark->GetStateIndex(), SnowboardAchievementInfoUpdater::MARK_OPEN);
    // The expected texts are built from the entry the row points at, so changes to rewards or
    // descriptions don't break the test.
    EXPECT_EQ(Label(row, "REWARD"), std::to_string(entry->EXPValue()) + " " +
                                        engine::Localization::Instance().Get("global_achievements_exp_text"));
    EXPECT_EQ(Label(row, "TEXT"), entry->GetDescription(false) + entry->GetAchievementProgressString(profile));

    profile->SetAchievementUnlocked(entry->GetSceneObject().GetName());
    // Right and then left returns to the same page, so the row is looked at again after it has
    // been left with the new unlock in the profile.
    screen->OnRightArrow();
    screen->OnLeftArrow();
    // The completed look is expected only when the entry itself counts as unlocked for this
    // profile.
    if (entry->IsUnlocked(profile))
    {
        EXPECT_EQ(mark->GetStateIndex(), SnowboardAchievementInfoUpdater::MARK_COMPLETED);
        EXPECT_EQ(Label(row, "TEXT"), entry->GetDescription(false)) << "no progress once completed";
    }
    screen->OnBack();
    EXPECT_EQ(SwitchedTo(), SnowboardConst::MAIN_MENU);
}

class ExtrasTest : public test::MenuFixture
{
protected:
    ExtrasTest()
    {
        // Both values are static and outlive a test. The page decides what the screen shows on
        // opening, and the URL gives the logo test a known value to compare with after a declined
        // popup.
        ExtrasMenuHandler::currentState = Extras::SoundTab;
        TqApplication::OpenURL("");
    }
    // Resets the page again so that a test which leaves NotDefined or the credits behind doesn't
    // affect whatever opens this screen next.
    ~ExtrasTest() override { ExtrasMenuHandler::currentState = Extras::SoundTab; }

    static bool Shown(ExtrasMenuHandler* aScreen, std::string_view aPath)
    {
        const engine::SceneObject* found = Find(aScreen->templateGO.Get(), aPath);
        return found != nullptr && found->IsActiveInHierarchy();
    }
};

TEST_F(ExtrasTest, ALogoOpensTheArtistsPageOnlyAfterTheConfirmation)
{
    ExtrasMenuHandler* screen = Open<ExtrasMenuHandler>("ExtrasMenuHandler");
    EXPECT_TRUE(Shown(screen, "SOUND"));
    EXPECT_FALSE(Shown(screen, "CREDITS"));
    EXPECT_FALSE(Shown(screen, "BUTTONS/SOUND_BTN")) << "both tab toggles are hidden";
    engine::KitPlayer pad(world.Engine());
    ASSERT_TRUE(pad.Press("3_LOGO")) << pad.Error();
    ASSERT_TRUE(popup->IsPopupActive());
    popup->OnSmallCancel();
    EXPECT_EQ(TqApplication::LastOpenedURL(), "") << "declined: nothing opens";
    // Pressing again after declining shows that the logo stays usable and asks anew.
    ASSERT_TRUE(pad.Press("3_LOGO")) << pad.Error();
    popup->OnSmallConfirm();
    const MenuSettings* settings = MenuSettings::Instance();
    ASSERT_NE(settings, nullptr);
    // Logo names count from one and the links from zero, so 3_LOGO belongs to artistLinks[2].
    EXPECT_EQ(TqApplication::LastOpenedURL(), settings->artistLinks[2]);
}

TEST_F(ExtrasTest, TheRememberedPageSurvivesTheShopButNotTheMainMenu)
{
    // Must be set before Open, because the screen picks its first page from this value.
    ExtrasMenuHandler::currentState = Extras::CreditPage;
    ExtrasMenuHandler* screen = Open<ExtrasMenuHandler>("ExtrasMenuHandler");
    EXPECT_TRUE(Shown(screen, "CREDITS"));
    EXPECT_FALSE(Shown(screen, "SOUND"));
    screen->OnSoundOption();
    EXPECT_EQ(ExtrasMenuHandler::currentState, Extras::SoundTab);
    EXPECT_TRUE(Shown(screen, "SOUND"));
    // Returns to the credits, since OnSoundOption has just changed the page; otherwise the shop
    // would be entered with the sound page remembered.
    screen->OnCreditOption();
    screen->OnBuyPts();
    // Entering the shop stores the page as an integer in the helper and leaves currentState alone,
    // while OnContinue resets it to NotDefined.
    EXPECT_EQ(ExtrasMenuHandler::CachedHelper().SKATEBOARD_ROOM_STATE, static_cast<int>(Extras::CreditPage));
    EXPECT_EQ(ExtrasMenuHandler::currentState, Extras::CreditPage);
    screen->OnContinue();
    EXPECT_EQ(ExtrasMenuHandler::currentState, Extras::NotDefined);
}

// A row wired by the screen's arrow binding: long swipes over its "TAB" page both ways,
// short ones and presses do not.
TEST_F(ExtrasTest, ALongSwipeOverAnArrowRowsTabCallsTheArrowOfItsDirection)
{
    ExtrasMenuHandler* screen = Open<ExtrasMenuHandler>("ExtrasMenuHandler");
    engine::SceneObject* row = engine::SceneObject::Create("ROW");
    for (const char* name : {"LEFT", "RIGHT", "TAB"})
    {
        engine::SceneObject* child = engine::SceneObject::Create(name);
        child->GetTransform().SetParent(&row->GetTransform(), false);
        child->AddComponent<engine::KitButton>();
    }
    // The children must exist by now, as the binding works on this row. The methods are passed by
    // name: the first for the left arrow, the second for the right.
    screen->SetArrowCallBack(row, "OnSoundOption", "OnCreditOption");
    auto* tab = Find(row, "TAB")->GetComponent<engine::KitButton>();
    struct Case
    {
        engine::KitPointerKind kind;
        float dx;
        Extras shown;
    };
    const float beyond = SnowboardConst::LONG_SWIPE_DX + 1.0f;
    // The cases run in order on one shared page. A swipe to the left moves from sound to credits,
    // and one to the right moves back. The last two would lead to credits if they counted, so
    // staying on sound proves they were ignored; the third travels exactly LONG_SWIPE_DX, which
    // shows that the limit itself is not enough.
    const Case cases[] = {
        {engine::KitPointerKind::RELEASE, -beyond, Extras::CreditPage},
        {engine::KitPointerKind::RELEASE_OFF, beyond, Extras::SoundTab},
        {engine::KitPointerKind::RELEASE, -SnowboardConst::LONG_SWIPE_DX, Extras::SoundTab},
        {engine::KitPointerKind::PRESS, -beyond, Extras::SoundTab},
    };
    for (const Case& test : cases)
    {
        engine::KitPointerEvent pointer;
        pointer.evt = test.kind;
        pointer.origPos = {300.0f, 100.0f};
        // Only the horizontal distance from origPos differs between cases, and it is what decides
        // whether a release is a long swipe.
        pointer.devicePos = {300.0f + test.dx, 100.0f};
        tab->OnInput(pointer);
        EXPECT_EQ(ExtrasMenuHandler::currentState, test.shown) << test.dx;
    }
}

} // namespace
