/*
 * Runs the multiplayer patch against small hand-built scenes and checks what it removes, renames
 * and relinks. A subclass reports the patch as needed, because the plain class only logs that it
 * is skipped. Each test builds the objects by the names the patch looks for, constructs the
 * subclass as a temporary, and then inspects the scene, the tips table or the menu links. The
 * patch keeps static state (a has-run flag, a tween delay) and edits global tables, so the fixture
 * resets these around each test.
 */
#include "rules/TqMultiplayerCrashWorkaround.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/Value.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Tween.h"

#include "content/EN_LANG.h"
#include "content/SnowboardGameDatabase.h"
#include "hud/TutorialHandler.h"
#include "rules/SnowboardAchievementCompletionProgress.h"
#include "support/TestWorld.h"
#include "ui/LoadingScreenHandler.h"
#include "ui/UIController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using engine::SceneObject;

// The same patch, reported as still needed.
class ActiveWorkaround : public TqMultiplayerCrashWorkaround
{
public:
    // Apply has to be called from this constructor: while the base constructor runs, virtual calls
    // still resolve to the base class, and the override below would not be seen.
    ActiveWorkaround() { Apply(); }

protected:
    eWorkaroundState GetEngineWorkaroundState() override { return eWorkaroundState::Active; }
};

// The main menu screen lives above the rules; the patch knows it by its class name.
class MainMenuHandler : public UIController
{
    ENGINE_CLASS(MainMenuHandler)

public:
    void Start() override {}
};

ENGINE_REGISTER_CLASS(MainMenuHandler);

const engine::ClassInfo& MainMenuHandler::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<MainMenuHandler, UIController>("MainMenuHandler").Build();
    return info;
}

// The parent link goes through the transforms, so creation order decides the child order that
// ChildNames later reports.
SceneObject* Child(SceneObject* aParent, const char* aName)
{
    SceneObject* child = SceneObject::Create(aName);
    child->GetTransform().SetParent(&aParent->GetTransform());
    return child;
}

std::vector<std::string> ChildNames(const SceneObject& aParent)
{
    std::vector<std::string> names;
    const engine::Transform& transform = aParent.GetTransform();
    for (std::size_t i = 0; i < transform.GetChildCount(); ++i)
    {
        names.push_back(transform.GetChild(i)->GetSceneObject().GetName());
    }
    return names;
}

class TqMultiplayerCrashWorkaroundTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The flag is static and survives from test to test; left at true, the once-only steps
        // would not run again.
        TqMultiplayerCrashWorkaround::s_bDidRun = false;
        // Loading screens of earlier tests may have pruned the table.
        EN_LANG::TIPS_STRING.clear();
        for (int i = 1; i <= 32; ++i)
        {
            EN_LANG::TIPS_STRING.push_back("loading_tips" + std::to_string(i));
        }
        // Kept as a copy, so a test can prove that a skipped patch left the whole table alone.
        m_fullTips = EN_LANG::TIPS_STRING;
    }
    void TearDown() override
    {
        // Checked after every test, so a failure that the patch catches and merely logs still
        // fails the test that caused it.
        EXPECT_FALSE(m_world.Logs().Contains("Workaround exception:")) << m_world.Logs().Dump();
        TqMultiplayerCrashWorkaround::s_bDidRun = false;
        TqMultiplayerCrashWorkaround::s_fTweenDelay = 0.0f;
        EN_LANG::TIPS_STRING = m_tips;
        // Comes after the table is put back, because the pool is filled from it; the other order
        // would leave the pool with this test's tips.
        LoadingScreenHandler::InitializeTipPool();
    }

    test::TestWorld m_world;
    // Initialised when the fixture is constructed, before SetUp rewrites the table, so it holds
    // what earlier tests left and TearDown can restore exactly that.
    std::vector<std::string> m_tips = EN_LANG::TIPS_STRING;
    std::vector<std::string> m_fullTips;
};

TEST_F(TqMultiplayerCrashWorkaroundTest, ItOnlySaysItIsSkipped)
{
    SceneObject* button = SceneObject::Create("MULTIPLAYER");
    // The unnamed temporary is enough, since the constructor does the work and nothing is needed
    // from the object afterwards.
    TqMultiplayerCrashWorkaround();
    EXPECT_TRUE(m_world.Logs().Contains("<color=green>TqEngineWorkaround</color> Skipping workaround ..."));
    EXPECT_TRUE(button->IsActiveSelf());
    EXPECT_FALSE(TqMultiplayerCrashWorkaround::s_bDidRun);
    EXPECT_EQ(EN_LANG::TIPS_STRING, m_fullTips);
}

TEST_F(TqMultiplayerCrashWorkaroundTest, AppliedItDropsTheMultiplayerAchievementsAndTipsOnce)
{
    SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    ASSERT_NE(database, nullptr);
    // Remembered so the two achievements added below can be cut off the end again; the database is
    // shared with other tests.
    const std::size_t shipped = database->AchievementDefinitions.size();
    auto achievement = [database](SnowboardAchievementCompletionProgress::CompletionType aType) {
        auto* progress = SceneObject::Create("goal")->AddComponent<SnowboardAchievementCompletionProgress>();
        progress->progressType = aType;
        database->AchievementDefinitions.emplace_back(&progress->GetSceneObject());
        return progress;
    };
    const auto* versus = achievement(SnowboardAchievementCompletionProgress::CompletionType::Multiplayer);
    const auto* freestyle = achievement(SnowboardAchievementCompletionProgress::CompletionType::Freestyle);

    ActiveWorkaround();
    EXPECT_TRUE(m_world.Logs().Contains("<color=red>TqEngineWorkaround</color> Applying workaround ..."));
    EXPECT_FALSE(versus->IsAvailable());
    EXPECT_TRUE(freestyle->IsAvailable());
    // The fixture fills in 32 tips and the patch takes out two of them, numbers 2 and 14, leaving
    // 30.
    ASSERT_EQ(EN_LANG::TIPS_STRING.size(), 30u);
    for (const char* tip : {"loading_tips2", "loading_tips14"})
    {
        EXPECT_EQ(std::count(EN_LANG::TIPS_STRING.begin(), EN_LANG::TIPS_STRING.end(), tip), 0) << tip;
    }
    EXPECT_EQ(LoadingScreenHandler::tipPool.size(), EN_LANG::TIPS_STRING.size()) << "the pool is refilled";
    EXPECT_TRUE(TqMultiplayerCrashWorkaround::s_bDidRun);

    // Made again, the once-only steps stay done: a tip put back is left alone.
    EN_LANG::TIPS_STRING.emplace_back("loading_tips2");
    // The has-run flag is still true here, so the tip put back at the end of the table must
    // survive this second construction.
    ActiveWorkaround();
    EXPECT_EQ(EN_LANG::TIPS_STRING.back(), "loading_tips2");
    database->AchievementDefinitions.resize(shipped);
}

TEST_F(TqMultiplayerCrashWorkaroundTest, TheMainMenuLosesItsMultiplayerButtonAndTheShopTakesItsPlace)
{
    SceneObject* screen = SceneObject::Create("MainMenu");
    auto* menu = screen->AddComponent<MainMenuHandler>();
    SceneObject* layout = SceneObject::Create("MAIN_MENU_1280");
    menu->templateGO = layout;
    SceneObject* bigAir = Child(layout, "BIGAIR");
    SceneObject* boardercross = Child(layout, "BOARDERCROSS");
    SceneObject* multiplayer = Child(layout, "MULTIPLAYER");
    SceneObject* shop = Child(layout, "SHOP");
    SceneObject* tab = Child(Child(layout, "MORE_GAMES"), "TAB");
    const auto action = NavigationAction::HighLightItem;
    // The four lists are the up, down, left and right neighbours in that order of reading for the
    // first two: up is bigAir and down is multiplayer. The three buttons form a chain through the
    // multiplayer one, which the patch has to close.
    menu->AddNavButton(boardercross, {}, {}, {bigAir}, {multiplayer}, "OnBoardercross", action, action);
    menu->AddNavButton(multiplayer, {}, {}, {boardercross}, {shop}, "OnMultiPlayer", action, action);
    menu->AddNavButton(shop, {}, {}, {multiplayer}, {}, "OnShop", action, action);
    // Stands in for the menu's slide-in that is still under way when the patch runs. At 5 s it is
    // far longer than the patch's own 0.35 s, so the duration tells which tween is left.
    engine::Tween::MoveTo(*shop, {0.27f, 1.74f, 0.0f}, 5.0f, engine::EaseType::Linear);

    TqMultiplayerCrashWorkaround::s_fTweenDelay = 0.35f;
    ActiveWorkaround();
    EXPECT_FALSE(multiplayer->IsActiveSelf());
    // The shop starts 20 units to the right of its resting place, 0.27 + 20 = 20.27, with y and z
    // already final.
    EXPECT_EQ(shop->GetTransform().GetLocalPosition(), engine::Vector3(20.27f, 1.74f, 0.0f));
    ASSERT_EQ(shop->GetComponents<engine::Tween>().size(), 1u) << "the menu's own slide is stopped";
    EXPECT_FLOAT_EQ(shop->GetComponent<engine::Tween>()->duration, 0.35f);

    EXPECT_EQ(menu->GetNavigationObject(multiplayer), nullptr);
    // Three buttons were added and one is gone. The lookup above returns null for it, so no link
    // can lead through its entry.
    ASSERT_EQ(menu->navButtonList.size(), 2u);
    const UIButtonNavigation* down = menu->GetNavigationObject(boardercross);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->upNav, UIController::Candidates{bigAir});
    // The gap is closed from both sides: boardercross now leads down to the shop, and the shop
    // leads up to boardercross. Links that did not touch the removed button, such as up to bigAir,
    // stay as they were.
    EXPECT_EQ(down->downNav, UIController::Candidates{shop});
    EXPECT_EQ(down->leftNav, UIController::Candidates{tab});
    EXPECT_EQ(down->CallBack(), "OnBoardercross");
    const UIButtonNavigation* last = menu->GetNavigationObject(shop);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->upNav, UIController::Candidates{boardercross});
    EXPECT_TRUE(last->downNav.empty());
    EXPECT_EQ(last->leftNav, UIController::Candidates{tab});
    EXPECT_EQ(last->CallBack(), "OnShop");
    EXPECT_EQ(last->selectionAction, NavigationAction::HighLightItem);

    m_world.Step(20);
    EXPECT_NEAR(shop->GetTransform().GetLocalPosition().x, 0.27f, 1e-4f) << "slid home in 0.35 s";
}

TEST_F(TqMultiplayerCrashWorkaroundTest, TheHowToPlayPagesCloseUpOverTheMultiplayerPages)
{
    SceneObject* screen = SceneObject::Create("TUTORIAL_1280");
    auto* tutorial = screen->AddComponent<TutorialHandler>();
    tutorial->EnableControllerMode();
    SceneObject* pages = Child(screen, "PAGES");
    for (const char* name : {"1", "2", "2_NO_MULTIPLAYER", "3", "4", "5", "6", "6_GENERIC", "7", "7_GENERIC"})
    {
        Child(pages, name);
    }
    // Both pointers are taken before the patch runs, because afterwards the names have moved on:
    // the object found as 4 is then called 3.
    SceneObject* noMultiplayer = engine::SceneObject::Find("2_NO_MULTIPLAYER");
    SceneObject* fourth = engine::SceneObject::Find("4");

    ActiveWorkaround();
    // The old 2 and 3 disappear, 2_NO_MULTIPLAYER becomes 2, and each later page moves down by
    // one, so 4 turns into 3 and 7_GENERIC into 6_GENERIC. Ten children become eight.
    EXPECT_EQ(ChildNames(*pages), (std::vector<std::string>{"1", "2", "3", "4", "5", "5_GENERIC", "6", "6_GENERIC"}));
    EXPECT_EQ(noMultiplayer->GetName(), "2");
    EXPECT_EQ(fourth->GetName(), "3");
    // Eight children make six pages, because a _GENERIC child shares the number of its plain
    // sibling.
    EXPECT_EQ(tutorial->PageCount(), 6);
    const engine::ClassInfo& kind = tutorial->GetClass();
    std::vector<std::string> titles;
    // The titles are read by field name through reflection. There must be one per remaining page,
    // in page order.
    const engine::Value keys = kind.GetValue(tutorial, *kind.FindField("titlesKey"));
    for (const engine::Value& key : keys.AsList())
    {
        titles.push_back(key.ToText().value_or(""));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"tutorial_controls_title", "tutorial_title_modes",
                                                "tutorial_improve_title", "tutorial_skaterattributes_title",
                                                "tutorial_controls_options_title", "tutorial_controls_lets_started"}));
}

} // namespace
