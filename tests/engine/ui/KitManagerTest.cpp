#include "engine/ui/KitManager.h"

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitPlayer.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

struct Recorder : engine::Component
{
    std::vector<engine::KitPointerKind> kinds;
    void Listen(engine::KitControl& aControl)
    {
        aControl.AddInputDelegate(
            {this, "Record", [this](engine::KitPointerEvent& aEvent) { kinds.push_back(aEvent.evt); }});
    }
};

// Every touch of every frame, as game code reads them.
struct TouchWatcher : engine::Component
{
    std::vector<engine::Touch> seen;
    void Update() override
    {
        for (const engine::Touch& touch : engine::Input::Touches())
        {
            seen.push_back(touch);
        }
    }
};

engine::KitButton& MakeButton(const std::string& aName, engine::Vector3 aPosition, float aSize, int aDepth)
{
    auto* object = engine::SceneObject::Create(aName);
    object->GetTransform().SetPosition(aPosition);
    auto* button = object->AddComponent<engine::KitButton>();
    button->width = aSize;
    button->height = aSize;
    button->depth = aDepth;
    return *button;
}

class KitManagerTest : public ::testing::Test
{
protected:
    KitManagerTest()
    {
        engine::Screen::SetResolution(1280, 720, false);
        engine::SceneObject::Create("UICamera")->AddComponent<engine::KitCamera>();
    }
    test::TestWorld world;
};

} // namespace

TEST_F(KitManagerTest, HitsTheFrontmostControlAndLaterOnATie)
{
    engine::KitButton& back = MakeButton("Back", {0, 0, 0}, 200, 0);
    engine::KitButton& front = MakeButton("Front", {50, 0, 0}, 100, 5);
    engine::KitButton& twin = MakeButton("Twin", {-50, 0, 0}, 100, 0);
    engine::KitCamera* camera = engine::KitManager::Instance().UICamera();
    ASSERT_NE(camera, nullptr);
    auto hit = [&](float aX, float aY) {
        engine::IKitControl* control =
            engine::KitManager::Instance().RaycastControls(camera->WorldToScreenPoint({aX, aY, 0}));
        return control != nullptr ? control->GetObjectName() : std::string("none");
    };
    EXPECT_EQ(hit(60, 0), "Front");
    EXPECT_EQ(hit(-60, 0), "Twin");
    EXPECT_EQ(hit(0, 90), "Back");
    EXPECT_EQ(hit(0, 120), "none");
    // Hidden or inactive controls take no touches.
    front.Hide(true);
    EXPECT_EQ(hit(60, 0), "Back");
    twin.GetSceneObject().SetActive(false);
    EXPECT_EQ(hit(-60, 0), "Back");
    // The override rectangle replaces the widget's, and touch scale grows it.
    back.useOverrideTouchRect = true;
    back.overrideTouchRect = {200, 200, 20, 20};
    EXPECT_EQ(hit(0, 0), "none");
    EXPECT_EQ(hit(210, 210), "Back");
    back.touchScale = {3, 3, 1};
    EXPECT_EQ(hit(225, 225), "Back");
    back.useCustomCollider = true;
    EXPECT_EQ(hit(210, 210), "none");
}

TEST_F(KitManagerTest, ATapPressesAndClicksWhileLocksAndDisabledButtonsStopIt)
{
    engine::KitButton& button = MakeButton("Shop", {0, 0, 0}, 100, 0);
    auto* recorder = button.GetSceneObject().AddComponent<Recorder>();
    recorder->Listen(button);
    int clicks = 0;
    engine::KitButton::Clicked.Add([&clicks](engine::KitButton&) { ++clicks; }, recorder);
    engine::KitPlayer player(world.Engine());

    EXPECT_TRUE(player.Press("Shop"));
    EXPECT_EQ(recorder->kinds, (std::vector{engine::KitPointerKind::PRESS, engine::KitPointerKind::TAP}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.GetControlState(), engine::KitControlState::NORMAL);

    engine::KitManager::Instance().LockInput();
    engine::KitManager::Instance().LockInput();
    EXPECT_TRUE(engine::KitManager::Instance().BlocksInput());
    player.Press("Shop");
    EXPECT_EQ(clicks, 1);
    engine::KitManager::Instance().UnlockInput();
    EXPECT_FALSE(engine::KitManager::Instance().BlocksInput());

    button.SetControlState(engine::KitControlState::DISABLED);
    player.Press("Shop");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(world.Logs().Count("Button Shop is disabled; the press is ignored"), 1);
}

TEST_F(KitManagerTest, DraggingOffAndBackReportsEachChange)
{
    engine::KitButton& button = MakeButton("Pad", {0, 0, 0}, 100, 0);
    auto* recorder = button.GetSceneObject().AddComponent<Recorder>();
    recorder->Listen(button);
    engine::KitCamera* camera = engine::KitManager::Instance().UICamera();
    std::vector<engine::Touch> frames[4];
    auto at = [&](float aX, engine::TouchPhase aPhase) {
        engine::Touch touch;
        touch.position = camera->WorldToScreenPoint({aX, 0, 0});
        touch.phase = aPhase;
        return std::vector{touch};
    };
    const std::vector<std::vector<engine::Touch>> script = {
        at(0, engine::TouchPhase::Began), at(200, engine::TouchPhase::Moved), at(10, engine::TouchPhase::Moved),
        at(300, engine::TouchPhase::Ended)};
    for (const auto& touches : script)
    {
        engine::Input::State().SetTouches(touches);
        engine::KitManager::Instance().Update();
    }
    using K = engine::KitPointerKind;
    EXPECT_EQ(recorder->kinds, (std::vector{K::PRESS, K::MOVE_OFF, K::MOVE, K::DRAG, K::RELEASE_OFF}));
    EXPECT_EQ(button.GetControlState(), engine::KitControlState::NORMAL);
}

TEST_F(KitManagerTest, ThePlayersDragHoldsAFingerFromTheControlToWhereItLifts)
{
    engine::KitButton& button = MakeButton("Knob", {0, 0, 0}, 100, 0);
    auto* recorder = button.GetSceneObject().AddComponent<Recorder>();
    recorder->Listen(button);
    engine::KitPlayer player(world.Engine());
    const engine::Vector2 from = engine::KitPlayer::ScreenPointOf(button);
    auto* watcher = engine::SceneObject::Create("Watcher")->AddComponent<TouchWatcher>();
    const std::vector<engine::Touch>& seen = watcher->seen;

    ASSERT_TRUE(player.Drag("Knob", {300, 40}, 4));
    ASSERT_EQ(seen.size(), 5u); // and none on the frame after the lift
    EXPECT_EQ(seen.front().phase, engine::TouchPhase::Began);
    EXPECT_EQ(seen[2].phase, engine::TouchPhase::Moved);
    EXPECT_FLOAT_EQ(seen[2].position.x, from.x + 150);
    EXPECT_FLOAT_EQ(seen[2].deltaPosition.y, 10);
    EXPECT_EQ(seen.back().phase, engine::TouchPhase::Ended);
    EXPECT_FLOAT_EQ(seen.back().position.x, from.x + 300);
    EXPECT_EQ(recorder->kinds.front(), engine::KitPointerKind::PRESS);
    EXPECT_EQ(recorder->kinds.back(), engine::KitPointerKind::RELEASE_OFF);
    EXPECT_FALSE(player.Drag("Nowhere", {1, 1}, 2, 0.1f));
}

TEST_F(KitManagerTest, PlayerWaitsEndInOneLineNamingWhatNeverCame)
{
    engine::KitPlayer player(world.Engine());
    EXPECT_FALSE(player.Press("Nowhere", 0.5f));
    EXPECT_EQ(player.Error(), "timed out after 0.5 s waiting for control \"Nowhere\"");
    EXPECT_FALSE(player.WaitForText("Hello", 0.2f));
    EXPECT_EQ(player.Error(), "timed out after 0.2 s waiting for text \"Hello\"");
    EXPECT_FALSE(player.Navigate("Sideways"));
    EXPECT_TRUE(player.Navigate("Up"));
}

TEST_F(KitManagerTest, APathNamesOneOfTheControlsThatShareAName)
{
    engine::KitButton& first = MakeButton("LEFT", {-200, 0, 0}, 100, 0);
    engine::KitButton& second = MakeButton("LEFT", {200, 0, 0}, 100, 0);
    first.GetTransform().SetParent(&engine::SceneObject::Create("MUSIC")->GetTransform(), true);
    second.GetTransform().SetParent(&engine::SceneObject::Create("SOUND")->GetTransform(), true);
    EXPECT_EQ(engine::KitPlayer::FindControl("SOUND/LEFT"), static_cast<engine::IKitControl*>(&second));
    EXPECT_EQ(engine::KitPlayer::FindControl("MUSIC/LEFT"), static_cast<engine::IKitControl*>(&first));
    EXPECT_EQ(engine::KitPlayer::FindControl("VIDEO/LEFT"), nullptr);
    EXPECT_EQ(engine::KitPlayer::FindControl("/LEFT"), nullptr);
}

TEST_F(KitManagerTest, WithMultiTouchOffOnlyTheFirstFingerDownPressesControls)
{
    engine::KitButton& left = MakeButton("Left", {-200, 0, 0}, 100, 0);
    engine::KitButton& right = MakeButton("Right", {200, 0, 0}, 100, 0);
    auto* leftRecorder = left.GetSceneObject().AddComponent<Recorder>();
    auto* rightRecorder = right.GetSceneObject().AddComponent<Recorder>();
    leftRecorder->Listen(left);
    rightRecorder->Listen(right);
    engine::KitCamera* camera = engine::KitManager::Instance().UICamera();
    auto finger = [&](int aId, float aX, engine::TouchPhase aPhase) {
        engine::Touch touch;
        touch.fingerId = aId;
        touch.position = camera->WorldToScreenPoint({aX, 0, 0});
        touch.phase = aPhase;
        return touch;
    };
    using P = engine::TouchPhase;
    const std::vector<std::vector<engine::Touch>> script = {
        {finger(0, -200, P::Began), finger(1, 200, P::Began)},
        {finger(0, -200, P::Ended), finger(1, 200, P::Ended)},
    };
    for (const bool multiTouch : {false, true})
    {
        leftRecorder->kinds.clear();
        rightRecorder->kinds.clear();
        engine::KitManager::SetMultiTouchEnabled(multiTouch);
        for (const auto& touches : script)
        {
            engine::Input::State().SetTouches(touches);
            engine::KitManager::Instance().Update();
        }
        using K = engine::KitPointerKind;
        EXPECT_EQ(leftRecorder->kinds, (std::vector{K::PRESS, K::TAP}));
        EXPECT_EQ(rightRecorder->kinds.size(), multiTouch ? 2u : 0u) << "multi-touch " << multiTouch;
    }
}
