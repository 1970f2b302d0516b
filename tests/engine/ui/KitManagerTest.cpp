/*
 * Drives the kit's input handling from touch to control: hit tests, press and drag events, input
 * locks, multi-touch and the scripted KitPlayer. The fixture supplies a world, a fixed resolution
 * and a UI camera, through which world positions become the screen points that touches and
 * raycasts use. Some tests feed touches straight into the input state and call the manager's
 * Update themselves; others let KitPlayer produce the touches. The last test compares raycasts
 * with a plain walk over the controls after each of many random changes.
 */
#include "engine/ui/KitManager.h"

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitPlayer.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace
{

// Keeps the kinds of event a control sends, in order of arrival, so a test can compare a whole
// gesture at once.
struct Recorder : engine::Component
{
    std::vector<engine::KitPointerKind> kinds;
    void Listen(engine::KitControl& aControl)
    {
        // The callback writes through this, so the recorder must live as long as the control can
        // send events. The tests add it to the button's own scene object.
        aControl.AddInputDelegate(
            {this, "Record", [this](engine::KitPointerEvent& aEvent) { kinds.push_back(aEvent.evt); }});
    }
};

// Every touch of every frame, as game code reads them.
struct TouchWatcher : engine::Component
{
    // Touches are copied and never cleared, so the list covers every frame since the watcher was
    // created.
    std::vector<engine::Touch> seen;
    void Update() override
    {
        for (const engine::Touch& touch : engine::Input::Touches())
        {
            seen.push_back(touch);
        }
    }
};

// Makes a square button centred on the position: a size of 100 at x = 0 reaches from -50 to 50. A
// higher depth lies in front.
engine::KitButton& MakeButton(const std::string& aName, engine::Vector3 aPosition, float aSize, int aDepth)
{
    auto* object = engine::SceneObject::Create(aName);
    object->GetTransform().SetPosition(aPosition);
    auto* button = object->AddComponent<engine::KitButton>();
    button->SetWidth(aSize);
    button->SetHeight(aSize);
    button->SetDepth(aDepth);
    return *button;
}

// The world is a member, so it exists before the constructor body sets the resolution and creates
// the camera, and it outlives everything a test puts in it.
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
    // Back covers -100 to 100 both ways. Front covers x 0 to 100 at depth 5, and Twin covers x
    // -100 to 0 at Back's own depth but is created later, which decides the tie.
    engine::KitButton& back = MakeButton("Back", {0, 0, 0}, 200, 0);
    engine::KitButton& front = MakeButton("Front", {50, 0, 0}, 100, 5);
    engine::KitButton& twin = MakeButton("Twin", {-50, 0, 0}, 100, 0);
    engine::KitCamera* camera = engine::KitManager::Instance().UICamera();
    ASSERT_NE(camera, nullptr);
    // Takes world coordinates so the cases can be read against the button positions;
    // RaycastControls itself expects a screen point.
    auto hit = [&](float aX, float aY) {
        engine::IKitControl* control =
            engine::KitManager::Instance().RaycastControls(camera->WorldToScreenPoint({aX, aY, 0}));
        return control != nullptr ? control->GetObjectName() : std::string("none");
    };
    EXPECT_EQ(hit(60, 0), "Front");
    EXPECT_EQ(hit(-60, 0), "Twin");
    // At y = 90 the two smaller buttons, which end at 50, are out of reach and only Back is left;
    // 120 is beyond Back as well.
    EXPECT_EQ(hit(0, 90), "Back");
    EXPECT_EQ(hit(0, 120), "none");
    // Hidden or inactive controls take no touches.
    front.Hide(true);
    EXPECT_EQ(hit(60, 0), "Back");
    twin.GetSceneObject().SetActive(false);
    EXPECT_EQ(hit(-60, 0), "Back");
    // The override rectangle replaces the widget's, and touch scale grows it.
    back.SetUseOverrideTouchRect(true);
    // The rectangle covers 200 to 220, so the button's own middle no longer hits. The point 225
    // lies outside it until the touch scale makes it three times as large.
    back.SetOverrideTouchRect({200, 200, 20, 20});
    EXPECT_EQ(hit(0, 0), "none");
    EXPECT_EQ(hit(210, 210), "Back");
    back.SetTouchScale({3, 3, 1});
    EXPECT_EQ(hit(225, 225), "Back");
    // With this flag set the rectangle stops answering, even for a point that lies within it.
    back.SetUseCustomCollider(true);
    EXPECT_EQ(hit(210, 210), "none");
}

TEST_F(KitManagerTest, ATapPressesAndClicksWhileLocksAndDisabledButtonsStopIt)
{
    engine::KitButton& button = MakeButton("Shop", {0, 0, 0}, 100, 0);
    auto* recorder = button.GetSceneObject().AddComponent<Recorder>();
    recorder->Listen(button);
    int clicks = 0;
    // Clicked belongs to the class and not to one button, so the handler would count clicks on any
    // KitButton; Shop is the only one here.
    engine::KitButton::Clicked.Add([&clicks](engine::KitButton&) { ++clicks; }, recorder);
    engine::KitPlayer player(world.Engine());

    EXPECT_TRUE(player.Press("Shop"));
    EXPECT_EQ(recorder->kinds, (std::vector{engine::KitPointerKind::PRESS, engine::KitPointerKind::TAP}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.GetControlState(), engine::KitControlState::NORMAL);

    // Locks are not counted: after two calls to LockInput a single UnlockInput lets input through
    // again.
    engine::KitManager::Instance().LockInput();
    engine::KitManager::Instance().LockInput();
    EXPECT_TRUE(engine::KitManager::Instance().BlocksInput());
    player.Press("Shop");
    EXPECT_EQ(clicks, 1);
    engine::KitManager::Instance().UnlockInput();
    EXPECT_FALSE(engine::KitManager::Instance().BlocksInput());

    // Input is unlocked by now, so the disabled state alone stops this press. The log line is
    // expected once, which also shows that the presses before it did not write it.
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
    // Builds a frame with one finger at the given world x, using the default finger id throughout
    // so the frames read as one gesture.
    auto at = [&](float aX, engine::TouchPhase aPhase) {
        engine::Touch touch;
        touch.position = camera->WorldToScreenPoint({aX, 0, 0});
        touch.phase = aPhase;
        return std::vector{touch};
    };
    const std::vector<std::vector<engine::Touch>> script = {
        at(0, engine::TouchPhase::Began), at(200, engine::TouchPhase::Moved), at(10, engine::TouchPhase::Moved),
        at(300, engine::TouchPhase::Ended)};
    // Update is called directly after each set of touches, so the manager sees exactly these four
    // frames and no others.
    for (const auto& touches : script)
    {
        engine::Input::State().SetTouches(touches);
        engine::KitManager::Instance().Update();
    }
    using K = engine::KitPointerKind;
    // The pad reaches from -50 to 50. Beginning at 0 gives PRESS, moving to 200 gives MOVE_OFF,
    // returning to 10 gives MOVE followed by DRAG, and lifting at 300 gives RELEASE_OFF. No DRAG
    // is sent while the finger is outside.
    EXPECT_EQ(recorder->kinds, (std::vector{K::PRESS, K::MOVE_OFF, K::MOVE, K::DRAG, K::RELEASE_OFF}));
    // A release outside the control must also bring it back from its pressed look.
    EXPECT_EQ(button.GetControlState(), engine::KitControlState::NORMAL);
}

TEST_F(KitManagerTest, ThePlayersDragHoldsAFingerFromTheControlToWhereItLifts)
{
    engine::KitButton& button = MakeButton("Knob", {0, 0, 0}, 100, 0);
    auto* recorder = button.GetSceneObject().AddComponent<Recorder>();
    recorder->Listen(button);
    engine::KitPlayer player(world.Engine());
    // The starting point is read before the drag, as the base for the touch positions checked
    // below.
    const engine::Vector2 from = engine::KitPlayer::ScreenPointOf(button);
    auto* watcher = engine::SceneObject::Create("Watcher")->AddComponent<TouchWatcher>();
    const std::vector<engine::Touch>& seen = watcher->seen;

    ASSERT_TRUE(player.Drag("Knob", {300, 40}, 4));
    ASSERT_EQ(seen.size(), 5u); // and none on the frame after the lift
    EXPECT_EQ(seen.front().phase, engine::TouchPhase::Began);
    EXPECT_EQ(seen[2].phase, engine::TouchPhase::Moved);
    // Four moves of (300, 40) are (75, 10) each, so the touch at index 2 is 2 * 75 = 150 along and
    // has risen by 10 since the one before. The finger lifts at the full 300, well past the
    // button's edge at 50, hence RELEASE_OFF.
    EXPECT_FLOAT_EQ(seen[2].position.x, from.x + 150);
    EXPECT_FLOAT_EQ(seen[2].deltaPosition.y, 10);
    EXPECT_EQ(seen.back().phase, engine::TouchPhase::Ended);
    EXPECT_FLOAT_EQ(seen.back().position.x, from.x + 300);
    EXPECT_EQ(recorder->kinds.front(), engine::KitPointerKind::PRESS);
    EXPECT_EQ(recorder->kinds.back(), engine::KitPointerKind::RELEASE_OFF);
    // A control that does not exist makes the drag fail once the 0.1 s wait is over.
    EXPECT_FALSE(player.Drag("Nowhere", {1, 1}, 2, 0.1f));
}

TEST_F(KitManagerTest, PlayerWaitsEndInOneLineNamingWhatNeverCame)
{
    engine::KitPlayer player(world.Engine());
    EXPECT_FALSE(player.Press("Nowhere", 0.5f));
    // Error describes the latest failure: the next wait replaces this text with its own. The
    // message repeats the time limit and the name the caller gave.
    EXPECT_EQ(player.Error(), "timed out after 0.5 s waiting for control \"Nowhere\"");
    EXPECT_FALSE(player.WaitForText("Hello", 0.2f));
    EXPECT_EQ(player.Error(), "timed out after 0.2 s waiting for text \"Hello\"");
    // A direction the player does not know is reported through the return value.
    EXPECT_FALSE(player.Navigate("Sideways"));
    EXPECT_TRUE(player.Navigate("Up"));
}

TEST_F(KitManagerTest, APathNamesOneOfTheControlsThatShareAName)
{
    // The names are equal on purpose, so only the parent in the path can tell the two buttons
    // apart.
    engine::KitButton& first = MakeButton("LEFT", {-200, 0, 0}, 100, 0);
    engine::KitButton& second = MakeButton("LEFT", {200, 0, 0}, 100, 0);
    first.GetTransform().SetParent(&engine::SceneObject::Create("MUSIC")->GetTransform(), true);
    second.GetTransform().SetParent(&engine::SceneObject::Create("SOUND")->GetTransform(), true);
    // The cast turns the button's address into that of its interface part, the kind of pointer
    // FindControl returns.
    EXPECT_EQ(engine::KitPlayer::FindControl("SOUND/LEFT"), static_cast<engine::IKitControl*>(&second));
    EXPECT_EQ(engine::KitPlayer::FindControl("MUSIC/LEFT"), static_cast<engine::IKitControl*>(&first));
    // A matching last name is not enough; the parent must match too, and an empty parent name does
    // not stand for any parent.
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
    // Both fingers go down in the same frame, so their order in the list decides which is first:
    // finger 0, over the left button.
    const std::vector<std::vector<engine::Touch>> script = {
        {finger(0, -200, P::Began), finger(1, 200, P::Began)},
        {finger(0, -200, P::Ended), finger(1, 200, P::Ended)},
    };
    // The same script runs under both settings, and the recorders are emptied before each run so
    // that the events do not mix.
    for (const bool multiTouch : {false, true})
    {
        leftRecorder->kinds.clear();
        rightRecorder->kinds.clear();
        // The setting is static and outlasts one pass of the loop; running false before true
        // leaves multi-touch on at the end.
        engine::KitManager::SetMultiTouchEnabled(multiTouch);
        for (const auto& touches : script)
        {
            engine::Input::State().SetTouches(touches);
            engine::KitManager::Instance().Update();
        }
        using K = engine::KitPointerKind;
        EXPECT_EQ(leftRecorder->kinds, (std::vector{K::PRESS, K::TAP}));
        // The right button gets a press and a tap, two events, or nothing at all, so its finger is
        // ignored from start to finish and not just on release.
        EXPECT_EQ(rightRecorder->kinds.size(), multiTouch ? 2u : 0u) << "multi-touch " << multiTouch;
    }
}

// The index answers as a walk over every live control would, through moves of a control
// and of its parent, resizes, depth changes, hiding, deactivation, disabling, reparenting
// and destruction, with ties between the loaded and the persistent scene's controls.
TEST_F(KitManagerTest, HitTestsMatchAWalkOverEveryControlThroughChanges)
{
    // The fixed seed repeats the same sequence on every run, so a step number in a failure message
    // can be reproduced.
    std::mt19937 random(48);
    auto pick = [&random](int aCount) { return static_cast<int>(random() % static_cast<unsigned>(aCount)); };
    // Yields -300 to 300 in steps of 50. The coarse grid makes overlapping buttons and shared
    // edges frequent.
    auto coordinate = [&pick] { return static_cast<float>(pick(13) * 50 - 300); };
    std::vector<engine::SceneObject*> groups;
    for (int i = 0; i < 3; ++i)
    {
        groups.push_back(engine::SceneObject::Create("Group" + std::to_string(i)));
    }
    // The third group, and with it every button whose index leaves remainder 2, moves to the
    // persistent scene, so ties can span both scenes.
    engine::DontDestroyOnLoad(groups[2]);
    // A Ref gives null once its button is destroyed, which a plain pointer could not tell; the
    // loop below relies on that.
    std::vector<engine::Ref<engine::KitButton>> buttons;
    for (int i = 0; i < 40; ++i)
    {
        // Sizes run from 50 to 300, and just three depths are shared by forty buttons, so many
        // hits are decided by order.
        engine::KitButton& button = MakeButton("Button" + std::to_string(i), {coordinate(), coordinate(), 0},
                                               static_cast<float>(50 + pick(6) * 50), pick(3));
        button.GetTransform().SetParent(&groups[static_cast<std::size_t>(i % 3)]->GetTransform(), true);
        buttons.emplace_back(&button);
    }
    engine::KitCamera* camera = engine::KitManager::Instance().UICamera();
    ASSERT_NE(camera, nullptr);
    // The walk hit-tests used before the index: the last of the highest depth wins.
    auto walk = [](engine::Vector2 aWorld) {
        engine::IKitControl* best = nullptr;
        int bestDepth = 0;
        engine::Engine::Instance().ForEachObjectOfType<engine::IKitControl>([&](engine::IKitControl& aControl) {
            engine::Rect area;
            int depth = 0;
            // The >= lets a later control win a tie. The null check admits the first hit whatever
            // its depth, as bestDepth means nothing until then.
            if (aControl.GetHitArea(area, depth) && area.Contains(aWorld) && (best == nullptr || depth >= bestDepth))
            {
                best = &aControl;
                bestDepth = depth;
            }
        });
        return best;
    };
    int hits = 0;
    for (int step = 0; step < 600; ++step)
    {
        engine::KitButton* button = buttons[static_cast<std::size_t>(pick(40))].Get();
        engine::Transform& group = groups[static_cast<std::size_t>(pick(3))]->GetTransform();
        // If the chosen button is gone, the step moves a group instead, so no other case needs to
        // check for null.
        switch (button != nullptr ? pick(11) : 1)
        {
            case 0:
                button->GetTransform().SetPosition({coordinate(), coordinate(), 0});
                break;
            case 1:
                // Quarter steps of 12.5 move the children off the 50 grid, so their edges vary.
                group.SetPosition({coordinate() / 4.0f, coordinate() / 4.0f, 0});
                break;
            case 2:
                // The width can be 0, which covers a control with no area.
                button->SetWidth(static_cast<float>(pick(8) * 40));
                break;
            case 3:
                button->SetDepth(pick(3));
                break;
            case 4:
                button->Hide(!button->IsHidden());
                break;
            case 5:
                button->GetSceneObject().SetActive(!button->GetSceneObject().IsActiveSelf());
                break;
            case 6:
                button->SetEnabled(!button->IsEnabled());
                break;
            case 7:
                button->SetTouchScale({0.5f + static_cast<float>(pick(4)) * 0.5f, 1.0f, 1.0f});
                break;
            case 8:
                // A negative factor mirrors the group, so the children's corners swap sides.
                group.SetLocalScale({pick(2) == 0 ? 1.0f : -1.5f, 1.0f, 1.0f});
                break;
            case 9:
                // One time in four the button goes to the root; the second argument varies too,
                // covering both ways of attaching it.
                button->GetTransform().SetParent(pick(4) == 0 ? nullptr : &group, pick(2) == 0);
                break;
            default:
                if (pick(10) == 0)
                {
                    engine::Destroy(&button->GetSceneObject());
                    // The step lets the engine carry out the destruction before the probes compare
                    // the two answers.
                    world.Step();
                }
                else
                {
                    button->SetUseOverrideTouchRect(!button->GetUseOverrideTouchRect());
                    button->SetOverrideTouchRect({-25, -25, 50, static_cast<float>(pick(4) * 50)});
                }
                break;
        }
        // Apart from destruction, no frame runs between a change and its probes, so the index has
        // to be current at once and not only from the next frame.
        for (int probe = 0; probe < 8; ++probe)
        {
            // The ranges match the fixture's 1280x720, so probes cover the whole screen.
            const engine::Vector2 screen{static_cast<float>(pick(1280)), static_cast<float>(pick(720))};
            const engine::Vector3 world3 = camera->ScreenToWorldPoint(screen);
            engine::IKitControl* expected = walk({world3.x, world3.y});
            // Comparing pointers demands the same control, not merely one of equal depth. The
            // assertion ends the test at the first difference, before later changes can hide its
            // cause.
            ASSERT_EQ(engine::KitManager::Instance().RaycastControls(screen), expected) << "step " << step;
            hits += expected != nullptr ? 1 : 0;
        }
    }
    // The probes found controls, not only empty space.
    EXPECT_GT(hits, 500);
}
