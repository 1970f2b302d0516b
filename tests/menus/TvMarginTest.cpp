/*
 * Loads each listed screen under a phone profile and a TV box profile and checks where its
 * controls end up. On the TV a control's drawn bounds must lie inside the margin of the UI camera;
 * on the phone its position must match the untouched layout template. The fixture prepares what
 * the screens read when they load: stored settings, a player with a profile, a popup controller
 * and the results of a finished run. All of that has to be in place before the first scene opens.
 */
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/StoredSettings.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerInfo.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqFrameworkConst.h"
#include "framework/TqGameResults.h"
#include "framework/TqOverscanHelper.h"
#include "framework/TqWorldInfo.h"
#include "platform/TqEtcetera.h"
#include "platform/TqHeadlessDevice.h"
#include "rules/SnowboardPlayerResults.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "ui/PopUpController.h"
#include "ui/UIController.h"
#include "ui/UIOverscan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using Tq_GameplayFramework::TqWorldInfo;
using Tq_GameplayFramework::Support::TqCameraDrawOverscan;

namespace
{

// The shipped screens and the controls their TV steps move inside the margin.
struct Screen
{
    // The name given to the scene manager.
    const char* scene;
    // The layout's template name under Prefabs/UI/1280/, loaded separately as the reference for
    // the shipped positions.
    const char* layout;
    // Paths from the layout's root, with a slash between parent and child. Each must exist both in
    // the opened layout and in the template.
    std::vector<const char*> moved;
};

const Screen SCREENS[] = {
    {"IntroLoading", "INTROLOADING_1280", {"SPINNER", "BG_IMAGE_SKATE/TITLE_TEXT"}},
    {"main_menu",
     "MAIN_MENU_1280",
     {"LOGO_PARENT/LOGO", "OPTIONS", "EXTRAS", "BUTTONS/HIGH_SCORE_GOOGLE", "ACHIEVEMENTS", "EXIT"}},
    {"track_selection",
     "TRACK_SELECTION_1280",
     {"BUTTONS/BTN_LEFT_ARROW", "BUTTONS/BTN_GAME_CENTER", "BUTTONS/BTN_HIGH_SCORE_GOOGLE", "BUTTONS/BTN_BACK",
      "BUTTONS/BTN_CONTINUE", "BG_LAYER/TITLE_TEXT"}},
    {"session_results",
     "SESSION_RESULT_1280",
     {"BUTTONS/BTN_EXIT", "BUTTONS/BTN_CHAR", "BUTTONS/BTN_BOARD", "BUTTONS/BTN_LB_GOOGLE", "BG_LAYER/TITLE_TEXT"}},
    {"character_mod",
     "CHAR_MOD_1280",
     {"BUTTONS/BTN_LEFT_ARROW", "BUTTONS/CHARACTER_BTN", "BUTTONS/OUTFIT_BTN", "BUTTONS/BOARDS_BTN", "BUTTONS/BTN_BACK",
      "BUTTONS/BTN_CONTINUE"}},
    {"skate_shop", "SKATE_SHOP_1280", {"BUTTONS/BTN_BACK", "BG_LAYER/TITLE_TEXT"}},
};

// The setup sits in the constructor, whose body runs once the folder and the world members exist.
// The destructor body runs before they go, so the settings are closed while their folder is still
// there.
class TvMarginTest : public ::testing::Test
{
protected:
    TvMarginTest()
    {
        engine::DataPaths::SetDataFolder(data.Path());
        engine::StoredSettings::Open(data.Path());
        // Points the screens at the 1280 layouts, the same set the test loads its reference
        // templates from. It is static, so the destructor puts the general path back for other
        // tests.
        SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/1280/";
        SnowboardConst::GAME_MODE = eSnowboardGameMode::Freestyle;
        engine::SceneObject* popup = engine::SceneObject::Create("PopUp");
        // The popup has to survive the scene changes, as one fixture opens twelve scenes in a row.
        engine::DontDestroyOnLoad(popup);
        popup->AddComponent<PopUpController>();
        auto owned = std::make_unique<SnowboardPlayerProfile>(
            std::string(Tq_GameplayFramework::TqFrameworkConst::PROFILE_KEY_LIST));
        // The profile is reset while it is still owned here; the next statement moves it into the
        // player info and leaves this pointer empty.
        owned->Reset();
        TqWorldInfo::Instance()->AddPlayer(
            std::make_shared<SnowboardPlayerInfo>("local", false, false, false, std::move(owned)));
        // The results screen shows a finished run.
        auto results = std::make_shared<Tq_GameplayFramework::TqGameResults>();
        results->playerStateList.push_back(std::make_shared<SnowboardPlayerResults>(
            "local", false, 1000, 400, 5, 4, true, 1.0f, 6.0f, 2.0f, 60.0, 30.0, 15.0f, 4.0f, 0.0f, 0, 1000, 0, 0));
        results->isMatchComplete = true;
        results->gameMode = eSnowboardGameMode::Freestyle;
        results->levelName = "Level1";
        results->levelID = "Level1";
        TqWorldInfo::Instance()->SetPreviousGameResults(results);
    }
    ~TvMarginTest() override
    {
        // The device facts are static too. Emptying them keeps the last profile used, the TV box,
        // from reaching the next test.
        TqEtcetera::SetFacts({});
        SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/";
        engine::StoredSettings::Close();
    }

    // The layout of the scene's own screen once its entrances have played.
    engine::SceneObject* Open(const Screen& aScreen)
    {
        // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value.
        // On a failure the caller still gets a pointer or null, and asserts on that.
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow(aScreen.scene));
        world.Step(aScreen.scene == std::string("IntroLoading") ? 3 : 90);
        for (UIController* screen : engine::FindObjectsOfType<UIController>())
        {
            engine::SceneObject* layout = screen->templateGO.Get();
            // The popup controller is a UIController as well and lives through every load, so it
            // is passed over; otherwise its layout could be returned in place of the screen's.
            if (layout != nullptr && dynamic_cast<PopUpController*>(screen) == nullptr)
            {
                return layout;
            }
        }
        return nullptr;
    }

    test::TempDir data;
    test::TestWorld world;
};

} // namespace

TEST_F(TvMarginTest, OnATvEveryMovedControlEndsInsideTheMarginAndOnAPhoneNothingMoves)
{
    // Matches the resolution to the 1280 layouts, so that bounds and margin are measured on the
    // screen size they are named for.
    engine::Screen::SetResolution(1280, 720, true);
    for (const char* profile : {"phone", "tvbox"})
    {
        ASSERT_TRUE(TqPlugin::TqHeadlessDevice::UseProfile(profile));
        const bool tv = UIOverscan::DeviceHasOverscan();
        // Makes sure the profile really decides the branch taken below. If the TV box reported no
        // overscan, it would be checked as a phone and the margin would go untested.
        ASSERT_EQ(tv, std::string(profile) == "tvbox");
        for (const Screen& screen : SCREENS)
        {
            SCOPED_TRACE(std::string(profile) + " " + screen.scene);
            engine::SceneObject* layout = Open(screen);
            ASSERT_NE(layout, nullptr);
            const engine::Camera* camera = UIOverscan::CameraNamed(UIController::UI_CAMERA);
            ASSERT_NE(camera, nullptr);
            // The template is not run through a screen's start, so it still holds the positions
            // the phone branch compares with.
            engine::SceneObject* shipped =
                engine::Resources::LoadTemplate("Prefabs/UI/1280/" + std::string(screen.layout));
            ASSERT_NE(shipped, nullptr);
            if (screen.scene == std::string("main_menu"))
            {
                // An Android TV shows no cross-promotion panel.
                EXPECT_EQ(layout->GetTransform().Find("MORE_GAMES")->GetSceneObject().IsActiveSelf(), !tv);
            }
            for (const char* path : screen.moved)
            {
                engine::Transform* control = layout->GetTransform().Find(path);
                engine::Transform* original = shipped->GetTransform().Find(path);
                ASSERT_TRUE(control != nullptr && original != nullptr) << path;
                if (tv)
                {
                    // The renderer's bounds are checked and not the control's position, because a
                    // control can have its centre inside the margin and an edge outside it.
                    engine::Renderer* renderer = UIOverscan::RendererAt(layout, path);
                    ASSERT_NE(renderer, nullptr) << path;
                    EXPECT_FALSE(TqCameraDrawOverscan::IsOutOfBounds(*camera, renderer->GetBounds())) << path;
                }
                else
                {
                    // Across the screen; the room's tips bring a tab forward in depth.
                    const engine::Vector3 moved = control->GetLocalPosition() - original->GetLocalPosition();
                    EXPECT_LT(std::abs(moved.x) + std::abs(moved.y), 1e-3f) << path;
                }
            }
        }
    }
}
