/*
 * Opens and closes the debug graphics menu in three ways: by direct Display and Hide calls, by
 * typing the cheat GRAPHICS, and by the close button drawn in OnGUI. The fixture builds a small
 * scene with two objects for the menu to hide, one lookalike it must leave alone and the menu
 * itself, and it counts the OnQualitySettingsApplied events. Opening must apply nothing, while
 * closing brings the hidden objects back and applies the quality once.
 */
#include "tools/DebugGraphicsMenu.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImmediateGui.h"

#include "content/SnowboardCheat.h"
#include "framework/TqQualitySettings.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using Tq_GameplayFramework::TqQualitySettings;

class DebugGraphicsMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::ImmediateGui::ClearButtons();
        engine::ImmediateGui::ClearSliders();
        menuParts[0] = engine::SceneObject::Create("MAIN_MENU");
        menuParts[1] = engine::SceneObject::Create("MAIN_MENU_1280");
        other = engine::SceneObject::Create("OPTIONS_main_menu");
        menu = engine::SceneObject::Create("DebugGraphicsMenu")->AddComponent<DebugGraphicsMenu>();
        // The listener captures this, so its token has to be handed back in TearDown. A listener
        // left behind would write to a destroyed fixture when a later test applies the quality.
        applied = TqQualitySettings::OnQualitySettingsApplied.Add([this] { ++appliedCount; });
    }
    void TearDown() override { TqQualitySettings::OnQualitySettingsApplied.Remove(applied); }

    test::TestWorld world;
    engine::SceneObject* menuParts[2] = {};
    engine::SceneObject* other = nullptr;
    DebugGraphicsMenu* menu = nullptr;
    engine::EventToken applied;
    int appliedCount = 0;
};

} // namespace

TEST_F(DebugGraphicsMenuTest, OpeningHidesTheMainMenuObjectsAndClosingShowsThemAndAppliesTheQuality)
{
    EXPECT_TRUE(SnowboardCheat::IsRegistered("GRAPHICS"));
    menu->Display();
    EXPECT_TRUE(menu->showing);
    EXPECT_FALSE(menuParts[0]->IsActiveSelf());
    EXPECT_FALSE(menuParts[1]->IsActiveSelf());
    EXPECT_TRUE(other->IsActiveSelf()) << "the name holds main_menu, but not in capitals";
    EXPECT_EQ(appliedCount, 0);

    menu->Display();
    EXPECT_EQ(menu->mainmenuParts.size(), 2u) << "hidden objects are not collected twice";

    menu->Hide();
    EXPECT_FALSE(menu->showing);
    EXPECT_TRUE(menuParts[0]->IsActiveSelf());
    EXPECT_TRUE(menuParts[1]->IsActiveSelf());
    EXPECT_EQ(appliedCount, 1);

    // The cheat's registration follows the object's active state: switching the object off is
    // enough to take the name away.
    menu->GetSceneObject().SetActive(false);
    EXPECT_FALSE(SnowboardCheat::IsRegistered("GRAPHICS"));
}

TEST_F(DebugGraphicsMenuTest, TypingTheCheatOpensTheMenuAndTypingItAgainClosesIt)
{
    // The word is split over frames 1 and 2, so typed letters must carry over from one frame to
    // the next. The first three steps cover both halves; the next three reach frame 4, where the
    // whole word arrives at once.
    engine::Input::SetBackend(engine::ScriptedInputBackend::FromText(
        R"({"events": [{"frame": 1, "text": "GRAPH"}, {"frame": 2, "text": "ICS"}, {"frame": 4, "text": "GRAPHICS"}]})",
        "typed cheat"));
    world.Step(3);
    EXPECT_TRUE(menu->showing);
    EXPECT_FALSE(menuParts[0]->IsActiveSelf());
    world.Step(3);
    EXPECT_FALSE(menu->showing);
    EXPECT_TRUE(menuParts[0]->IsActiveSelf());
    EXPECT_EQ(appliedCount, 1);
}

TEST_F(DebugGraphicsMenuTest, TheMenuRowsSetTheLevelsAndItsCloseButtonClosesIt)
{
    menu->options = {"shadowQuality", "fogQuality"};
    menu->closeButton = "Close";
    TqQualitySettings::SetShadowQuality(Tq_GameplayFramework::eQualityLevel::Low);
    menu->Display();
    // Slider 1 is the second row, the fog; its 3 becomes High while the undragged shadow row shows
    // Low. Drag and press are queued first because the single OnGUI pass picks up both.
    engine::ImmediateGui::DragSlider(1, 3.0f);
    engine::ImmediateGui::PressButton("Close");
    menu->OnGUI();
    EXPECT_EQ(engine::ImmediateGui::Labels().at(0), "shadowQuality");
    EXPECT_EQ(engine::ImmediateGui::Labels().at(1), "Low");
    EXPECT_EQ(TqQualitySettings::FogQuality(), Tq_GameplayFramework::eQualityLevel::High);
    EXPECT_FALSE(menu->showing);
    EXPECT_EQ(appliedCount, 1);
    // The menu closes in the middle of its own gui pass, and the scopes that pass opened must be
    // closed all the same.
    EXPECT_TRUE(engine::ImmediateGui::OpenScopes().empty());
}

TEST(DebugGraphicsMenu, ARowShowsTheLevelsNameAndRoundsTheSliderHalvesToEven)
{
    struct Case
    {
        float dragged;
        int level;
    };
    // Halves go to the even neighbour, so 2.5 falls to 2 but 3.5 rises to 4. The 9.0 lies past the
    // top level and ends at 4.
    constexpr Case CASES[] = {{2.5f, 2}, {3.5f, 4}, {1.4f, 1}, {9.0f, 4}};
    for (const Case& c : CASES)
    {
        SCOPED_TRACE(c.dragged);
        engine::ImmediateGui::ClearSliders();
        engine::ImmediateGui::DragSlider(0, c.dragged);
        EXPECT_EQ(DebugGraphicsMenu::DrawOption(0, "Fog"), c.level);
    }
    engine::ImmediateGui::ClearButtons();
    EXPECT_EQ(DebugGraphicsMenu::DrawOption(4, "Shadows"), 4);
    EXPECT_EQ(engine::ImmediateGui::Labels(), (std::vector<std::string>{"Shadows", "Ultra"}));
    EXPECT_EQ(engine::ImmediateGui::OpenHorizontalGroups(), 0);
}
