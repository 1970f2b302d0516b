/*
 * Drives the platform's screen classes and settings loader through a test world, one frame at a
 * time. A test writes a resolution or an input state into the engine, steps the world wherever the
 * code has to notice a change, then reads back events, flags or static queries. Screen and input
 * are reached through static calls, so a test sets the values it relies on before it asks
 * anything.
 */
#include "platform/TqScreen.h"

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/web/WebClient.h"

#include "LoopbackServer.h"
#include "PlatformWorld.h"
#include "platform/PkSettingsLoader.h"
#include "platform/TqPlugins.h"

#include <gtest/gtest.h>

#include <thread>

using namespace TqPlugin;

TEST(TqScreenTest, ASizeChangeIsReportedOnceInTheFrameItIsSeen)
{
    test::PlatformWorld platform;
    // The size is set before the registry is asked for its screen, so the two steps with the
    // handler attached see 1920x1080 as the starting size and raise no event.
    engine::Screen::SetResolution(1920, 1080, true);
    TqScreen& screen = *platform.Registry().Screen();
    EXPECT_TRUE(screen.CanScreenResize()) << "the shipped configuration";
    int resizes = 0;
    screen.OnScreenResize.Add([&resizes] { ++resizes; });
    platform.World().Step(2);
    EXPECT_EQ(resizes, 0) << "the start-up size is no change";

    // Width and height both change, yet three steps give one event: a change is reported neither
    // once per side nor once per frame.
    engine::Screen::SetResolution(1080, 1920, true);
    platform.World().Step(3);
    EXPECT_EQ(resizes, 1) << "a rotation changes both sides at once";
    EXPECT_FLOAT_EQ(TqScreen::AspectRatio(), 1080.0f / 1920.0f);
    engine::Screen::SetResolution(1080, 1000, true);
    platform.World().Step(1);
    EXPECT_EQ(resizes, 2);
}

TEST(TqScreenTest, TheFakeSafeAreaWinsUnlessItIsEmptyAndTouchesComeBeforeTheMouse)
{
    test::PlatformWorld platform;
    engine::Screen::SetResolution(1000, 500, true);
    TqScreen& screen = *platform.Registry().Screen();
    const engine::Rect system = engine::Screen::SafeArea();
    EXPECT_EQ(TqScreen::SafeArea(), system);
    screen.SetFakeSafeArea({10.0f, 20.0f, 900.0f, 400.0f});
    EXPECT_EQ(TqScreen::SafeArea(), engine::Rect(10.0f, 20.0f, 900.0f, 400.0f));
    // An empty rectangle removes the override instead of becoming a zero-sized safe area.
    TqScreen::SetSafeArea({});
    EXPECT_EQ(TqScreen::SafeArea(), system);

    // The rectangle is in fractions of the screen. On a width of 1000 the mouse at 100 is 0.1 and
    // outside, and at 900 it is 0.9 and inside.
    const engine::Rect rightHalf(0.5f, 0.0f, 0.5f, 1.0f);
    engine::Input::State().SetMousePosition({100.0f, 100.0f, 0.0f});
    EXPECT_FALSE(TqScreen::IsScreenRectTouched(rightHalf));
    engine::Input::State().SetMousePosition({900.0f, 100.0f, 0.0f});
    EXPECT_TRUE(TqScreen::IsScreenRectTouched(rightHalf)) << "no touches: the mouse";
    engine::Touch touch;
    touch.position = {100.0f, 250.0f};
    engine::Touch inside;
    inside.position = {750.0f, 250.0f};
    // The mouse goes back outside first, so a hit can come only from a touch. One touch inside is
    // enough: 750 of 1000 is 0.75, while the other stays at 0.1.
    engine::Input::State().SetMousePosition({100.0f, 100.0f, 0.0f});
    engine::Input::State().SetTouches({touch, inside});
    EXPECT_TRUE(TqScreen::IsScreenRectTouched(rightHalf));
    engine::Input::State().SetTouches({touch});
    EXPECT_FALSE(TqScreen::IsScreenRectTouched(rightHalf));
    engine::Input::State().SetTouches({});
}

TEST(PkSettingsLoaderTest, AnAddressIsFetchedAsAWebRequest)
{
    test::PlatformWorld platform;
    test::LoopbackServer server(
        [](const test::LoopbackRequest&) { return test::LoopbackServer::Reply(200, R"({"UIType": 3})"); });
    // The request finishes only if the web client is polled, so a poll is tied to the frames that
    // also drive the coroutine.
    platform.World().Engine().AddPhaseHook(engine::FramePhase::EarlyFrame,
                                           [] { engine::WebClient::Instance().Poll(); });
    PkSettingsLoader& loader = *PkSettingsLoader::Instance();
    loader.StartCoroutine(loader.LoadSettingsFrom(server.Url("/CheatSettings.txt")));
    // A real reply needs real time, hence the 5 ms sleep per frame. The limit of 1000 frames,
    // about 5 seconds of sleep, makes a lost reply fail the checks below instead of hanging.
    for (int frame = 0; frame < 1000 && loader.JSONCachedSettings.empty(); ++frame)
    {
        platform.World().Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(loader.JSONCachedSettings, R"({"UIType": 3})");
    EXPECT_EQ(platform.Logs().Count("Cheat settings loaded!"), 1);
}

// The desktop window warns while it is stretched past the supported ratios, bounds kept.
TEST(TqScreenTest, TheWindowsScreenWarnsOutsideTheSupportedRatios)
{
    test::PlatformWorld platform;
    engine::Screen::SetResolution(1280, 720, false);
    engine::SceneObject* host = engine::SceneObject::Create("screen");
    auto* screen = host->AddComponent<TqScreenWindows>();
    ASSERT_NE(screen->ScreenOverlay(), nullptr) << "the overlay template is shipped";
    EXPECT_FALSE(screen->IsScreenError());
    EXPECT_FALSE(screen->ScreenOverlay()->IsActiveSelf());
    EXPECT_TRUE(screen->CanScreenResize());
    struct Case
    {
        int width;
        int height;
        bool error;
    };
    // Both ends of the range are allowed: 800/1000 is 0.8 and passes, 790/1000 is 0.79 and warns,
    // 2000/1000 is 2.0 and passes, 2010/1000 is 2.01 and warns. Good and bad sizes alternate, so
    // the warning must clear as well as appear.
    for (const Case& entry : {Case{800, 1000, false}, Case{790, 1000, true}, Case{2000, 1000, false},
                              Case{2010, 1000, true}, Case{1280, 720, false}})
    {
        engine::Screen::SetResolution(entry.width, entry.height, false);
        platform.World().Step(1);
        EXPECT_EQ(screen->IsScreenError(), entry.error) << entry.width << "x" << entry.height;
        EXPECT_EQ(screen->ScreenOverlay()->IsActiveSelf(), entry.error) << entry.width << "x" << entry.height;
    }
}
