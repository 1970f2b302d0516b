/*
 * Turns layout vectors into text and back, applies presets and switches hands, then compares the
 * stored values with where the controls stand. The parser case needs no world. The others share a
 * fixture that opens a settings store in a temporary folder, builds a HUD with a controller and
 * steps once before it takes the edit-mode handler. They write through the handler and read back
 * through its static getters, so a value passes through the store. The playing hand is global and
 * is set back after each of these cases.
 */
#include "hud/SnowboardEditModeHandler.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/KitButton.h"

#include "content/SnowboardConst.h"
#include "hud/SnowboardHUD.h"
#include "rider/SnowboardController.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

// The stored touch layout: its vector text, the presets and the left-hand mirror.
namespace
{

using Editor = SnowboardEditModeHandler;

TEST(SnowboardEditModeHandler, StoredVectorsReadBackAndBadTextReadsAsUsableVectors)
{
    // -2/3 has no finite decimal or binary form, so it tests the text's precision harder than
    // whole numbers would.
    const engine::Vector3 stored(-2.0f / 3.0f, 21.6f, 0.0f);
    EXPECT_EQ(Editor::ParseUIData(Editor::FormatUIData(stored)), stored);
    struct Case
    {
        const char* text;
        engine::Vector3 expected;
    };
    // Fewer than three fields give the zero vector and a fourth is dropped. A bad field costs only
    // itself: "x|2|nan" keeps its 2. 1e39 is above the largest float, about 3.4e38, and reads as 0
    // like infinity.
    const Case cases[] = {
        {"", {}},
        {"1|2", {}},
        {"1|2|3", {1, 2, 3}},
        {"1|2|3|4", {1, 2, 3}},
        {"x|2|nan", {0, 2, 0}},
        {"1e39|-1e39|inf", {0, 0, 0}},
        {"||", {}},
    };
    for (const Case& test : cases)
    {
        EXPECT_EQ(Editor::ParseUIData(test.text), test.expected) << test.text;
    }
}

class EditMode : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::StoredSettings::Open(data.Path());
        hud = engine::SceneObject::Create("HUD")->AddComponent<SnowboardHUD>();
        hud->SetController(engine::SceneObject::Create("C")->AddComponent<SnowboardController>());
        world.Step();
        editor = hud->editModeHandler.Get();
        ASSERT_NE(editor, nullptr);
    }
    void TearDown() override
    {
        SnowboardConst::PLAYING_HAND = PlayingHand::RightHanded;
        engine::StoredSettings::Close();
    }

    // Members are destroyed in reverse order, so the world goes before the folder it used.
    test::TempDir data;
    test::TestWorld world;
    SnowboardHUD* hud = nullptr;
    Editor* editor = nullptr;
};

TEST_F(EditMode, NoStoredLayoutIsTheTemplateRightHandedAtPresetZero)
{
    EXPECT_EQ(Editor::GetHandSettings(), 0);
    EXPECT_EQ(Editor::GetUIData(SnowboardConst::KEY_GRAB_BUTTON), engine::Vector3());
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // The block is 200 of 480 layout units wide, scaled to pixels: 533.3 on a screen 1280 wide.
    // The bottom block keeps its 480 unscaled.
    EXPECT_FLOAT_EQ(editor->SideUIBlock.width, 200.0f * width / 480.0f);
    EXPECT_FLOAT_EQ(editor->SideUIBlock.height, height);
    EXPECT_EQ(editor->BottomUIBlock.width, 480.0f);
    EXPECT_GT(hud->ollieBTN->WorldRect().Center().x, 0.0f);
}

TEST_F(EditMode, PresetTwoStoresItsOffsetsAndLeftHandMirrorsTheButtons)
{
    editor->SetLayout(2);
    EXPECT_EQ(Editor::GetUIData(SnowboardConst::KEY_GRAB_BUTTON), engine::Vector3(-1, 0, 0));
    EXPECT_EQ(Editor::GetUIData(SnowboardConst::KEY_GRIND_BUTTON), engine::Vector3(-2.0f / 3.0f, 2.0f / 3.0f, 0));
    EXPECT_EQ(Editor::GetUIData(SnowboardConst::KEY_KICK_BUTTON), engine::Vector3(0, 1, 0));
    EXPECT_EQ(Editor::GetUIData(SnowboardConst::KEY_OLLIE_BUTTON), engine::Vector3());
    EXPECT_EQ(Editor::GetUIData(SnowboardConst::KEY_STICK_BASE_OFFSET), engine::Vector3());
    EXPECT_EQ(engine::StoredSettings::GetInt(SnowboardConst::KEY_UI_LAYOUT), 2);

    // Taken while still right-handed, as the reference for the mirror about world x = 0.
    const float rightX = hud->ollieBTN->WorldRect().Center().x;
    Editor::SaveHandSettings(1);
    editor->SetLayout(1);
    EXPECT_EQ(SnowboardConst::PLAYING_HAND, PlayingHand::LeftHanded);
    EXPECT_EQ(Editor::GetUIData(SnowboardConst::KEY_STICK_BASE_OFFSET), SnowboardConst::LEFT_HAND_POSITION_OFFSET);
    // Back in play the button container moves to the left-hand side too.
    hud->ChangeUIMode(SnowboardHUD::eUIMode::normal);
    hud->UpdateUIForNormalMode();
    EXPECT_NEAR(hud->ollieBTN->WorldRect().Center().x, -rightX, 1e-3f);
    EXPECT_GT(hud->stickBaseBTN->WorldRect().Center().x, 0.0f);
    // The grab button's preset offset moves it toward the middle on either side.
    EXPECT_NEAR(hud->grabBTN->GetTransform().GetLocalPosition().x, 0.5f, 1e-4f);
}

TEST_F(EditMode, TwoHandSwitchesGiveTheFirstStickBack)
{
    Editor::SaveUIData(SnowboardConst::KEY_STICK_BASE_OFFSET, {1.0f, 2.0f, 0.0f});
    editor->uiInitialized = false;
    editor->UpdateUIForEditMode();
    const engine::Vector2 first = hud->stickBaseBTN->WorldRect().Center();
    editor->SyncStickWithHand(1);
    const engine::Vector3 left = SnowboardConst::LEFT_HAND_POSITION_OFFSET;
    // The mirror stores left.x - x and leaves y alone. Done twice it gives left.x - (left.x - 1) =
    // 1, the first offset again.
    EXPECT_EQ(Editor::GetUIData(SnowboardConst::KEY_STICK_BASE_OFFSET), engine::Vector3(left.x - 1.0f, 2.0f, 0.0f));
    editor->SyncStickWithHand(0);
    EXPECT_EQ(Editor::GetUIData(SnowboardConst::KEY_STICK_BASE_OFFSET), engine::Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(hud->stickBaseBTN->WorldRect().Center(), first);
}

} // namespace
