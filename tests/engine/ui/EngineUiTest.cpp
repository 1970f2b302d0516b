/*
 * Exercises the UI layer against a live TestWorld: rectangle layout, text layout, pointer presses,
 * tweens, easing curves and kit widgets. Each test that needs a scene builds its own world first,
 * creates scene objects in it, then reads results back from the components. Pixel expectations
 * rest on the resolution set at the start of the test, and tween expectations on the step length
 * given to the world. The easing test needs no world, because it only evaluates a function.
 */
#include "engine/reflection/ClassBuilder.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Easing.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

// Collects what a tween reports, so a test can check both the number of calls and their values.
// The tween reaches it by method name, not through a function pointer.
class Receiver : public engine::Component
{
    ENGINE_CLASS(Receiver)

public:
    void OnValue(float aValue) { values.push_back(aValue); }
    void OnDone() { ++done; }
    std::vector<float> values;
    int done = 0;
};

// The method names given here are the strings passed to Tween::ValueTo, so renaming one without
// the other breaks the link at run time, not at compile time. The static local builds the
// description once, on first use.
const engine::ClassInfo& Receiver::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<Receiver, engine::Component>("Tests.Receiver")
                                              .Method("OnValue", &Receiver::OnValue)
                                              .Method("OnDone", &Receiver::OnDone)
                                              .Build();
    return info;
}

// Anchors and pivot keep their defaults, which the first test shows to be the centre. The scene
// object holds the component, so the reference is good only while the world and that object live.
engine::RectTransform& MakeRect(const std::string& aName, engine::Vector2 aSize, engine::Vector2 aPosition)
{
    auto* rect = engine::SceneObject::Create(aName)->AddComponent<engine::RectTransform>();
    rect->sizeDelta = aSize;
    rect->anchoredPosition = aPosition;
    return *rect;
}

} // namespace

TEST(RectTransform, AnchorsPivotAndSizePlaceTheRectangle)
{
    test::TestWorld world;
    engine::Screen::SetResolution(1280, 720, false);
    // Centred on 1280x720, a 200x100 rectangle starts at ((1280 - 200) / 2, (720 - 100) / 2) =
    // (540, 310).
    engine::RectTransform& centred = MakeRect("Centre", {200, 100}, {0, 0});
    EXPECT_EQ(centred.GetScreenRect(), engine::Rect(540, 310, 200, 100));
    // With anchors at both side edges, sizeDelta is added to the anchor span: 1280 - 40 = 1240
    // wide, and the middle pivot leaves 20 on each side. Vertically the anchors meet, so 60 is the
    // plain height.
    engine::RectTransform& stretched = MakeRect("Bar", {-40, 60}, {0, 0});
    stretched.anchorMin = {0, 0};
    stretched.anchorMax = {1, 0};
    stretched.pivot = {0.5f, 0};
    EXPECT_EQ(stretched.GetScreenRect(), engine::Rect(20, 0, 1240, 60));
    // The parent covers x 540 to 740 and y 310 to 410, and its upper left corner is (540, 410).
    // Ten to the right gives x 550, and the top pivot puts the lower edge at 410 - 20 = 390.
    engine::RectTransform& child = MakeRect("Child", {20, 20}, {10, 0});
    child.GetTransform().SetParent(&centred.GetTransform(), false);
    child.anchorMin = child.anchorMax = {0, 1};
    child.pivot = {0, 1};
    EXPECT_EQ(child.GetScreenRect(), engine::Rect(550, 390, 20, 20));
}

TEST(UIText, LayoutGivesFourCornersPerCharacterAndLineStarts)
{
    test::TestWorld world;
    engine::RectTransform& rect = MakeRect("Label", {400, 200}, {0, 0});
    auto* text = rect.GetSceneObject().AddComponent<engine::UIText>();
    // Neither the line break nor the tags count as characters, so a, b, c and d remain and the
    // second line starts at index 2.
    text->SetText("ab\n<b>c</b>d");
    const engine::TextLayoutInfo info = text->GetLayoutInfo();
    ASSERT_EQ(info.characters.size(), 4u);
    EXPECT_EQ(info.lineStarts, (std::vector<int>{0, 2}));
    const auto& a = info.characters[0];
    EXPECT_FLOAT_EQ(a[0].x, rect.GetScreenRect().x);
    // Screen y grows upwards: corner 2 lies below corner 0, and the second line lies below the
    // first.
    EXPECT_LT(a[2].y, a[0].y);
    EXPECT_FLOAT_EQ(info.characters[1][0].x, a[1].x);
    EXPECT_LT(info.characters[2][0].y, a[0].y);
}

TEST(EventSystem, APressClicksTheFrontmostButtonUnlessItIsNotInteractable)
{
    test::TestWorld world;
    engine::Screen::SetResolution(1280, 720, false);
    auto* events = engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // Both squares are centred: Back covers x 440 to 840 and Front x 590 to 690. The point (640,
    // 360) is therefore in both, while (500, 360) is in Back alone.
    engine::RectTransform& back = MakeRect("Back", {400, 400}, {0, 0});
    engine::RectTransform& front = MakeRect("Front", {100, 100}, {0, 0});
    auto* backButton = back.GetSceneObject().AddComponent<engine::UIButton>();
    auto* frontButton = front.GetSceneObject().AddComponent<engine::UIButton>();
    int backClicks = 0;
    int frontClicks = 0;
    backButton->onClick.Add([&backClicks] { ++backClicks; });
    frontButton->onClick.Add([&frontClicks] { ++frontClicks; });
    EXPECT_TRUE(events->Press({640, 360}));
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(events->GetCurrentSelectedGameObject(), &front.GetSceneObject());
    EXPECT_TRUE(events->Press({500, 360}));
    EXPECT_EQ(backClicks, 1);
    // A button that is not interactable still shields what lies behind it: backClicks is still 1
    // at the end, so this press did not fall through to Back.
    frontButton->interactable = false;
    events->Press({640, 360});
    EXPECT_EQ(frontClicks, 1);
    events->SetEnabled(false);
    EXPECT_FALSE(events->Press({500, 360}));
    EXPECT_EQ(backClicks, 1);
}

TEST(Tween, StepsByNameEasesAndEndsWithItsObject)
{
    // Steps last 0.1 s, so five of them complete the 0.5 s value tween with 2, 4, 6, 8 and 10, and
    // bring the 1 s move to its midpoint, where the sine easing gives exactly half.
    test::TestWorld world(0.1);
    engine::SceneObject* object = engine::SceneObject::Create("Fade");
    auto* receiver = object->AddComponent<Receiver>();
    engine::Tween::ValueTo(*object, 0.0f, 10.0f, 0.5f, engine::EaseType::Linear, "OnValue", "OnDone");
    engine::Tween::MoveTo(*object, {100, 0, 0}, 1.0f, engine::EaseType::EaseInOutSine);
    world.Step(5);
    ASSERT_EQ(receiver->values.size(), 5u);
    EXPECT_NEAR(receiver->values[0], 2.0f, 1e-4f);
    EXPECT_NEAR(receiver->values[4], 10.0f, 1e-4f);
    EXPECT_EQ(receiver->done, 1);
    EXPECT_NEAR(object->GetTransform().GetLocalPosition().x, 50.0f, 1e-3f);
    // Eleven steps in total make 1.1 s, past the end of the move. The position stops at the target
    // and the Tween component is gone from the object.
    world.Step(6);
    EXPECT_NEAR(object->GetTransform().GetLocalPosition().x, 100.0f, 1e-4f);
    EXPECT_EQ(object->GetComponent<engine::Tween>(), nullptr);
    EXPECT_FLOAT_EQ(engine::Ease(engine::EaseType::EaseInOutSine, 0.5f), 0.5f);
    // Time is clamped before the curve is applied; the bare quadratic 1 - (1 - t)² would be back
    // at 0 for t = 2.
    EXPECT_FLOAT_EQ(engine::Ease(engine::EaseType::EaseOutQuad, 2.0f), 1.0f);
}

TEST(Easing, TheSpringOvershootsSwingsBackAndSettlesExactlyHome)
{
    const auto spring = [](float aT) { return engine::Ease(engine::EaseType::Spring, aT); };
    EXPECT_EQ(spring(0.0f), 0.0f);
    EXPECT_EQ(spring(1.0f), 1.0f);
    EXPECT_EQ(spring(-0.5f), 0.0f);
    EXPECT_EQ(spring(3.0f), 1.0f);

    constexpr int SAMPLES = 1000;
    std::vector<float> curve;
    // The inclusive bound gives 1001 samples, so curve[i] is the value at i / 1000 and both ends
    // are present.
    for (int i = 0; i <= SAMPLES; ++i)
    {
        curve.push_back(spring(static_cast<float>(i) / SAMPLES));
    }
    const auto peak = std::max_element(curve.begin(), curve.end());
    EXPECT_GT(*peak, 1.1f) << "a spring passes its target";
    EXPECT_LT(*peak, 1.3f);
    EXPECT_TRUE(std::is_sorted(curve.begin(), peak)) << "it rises without a wobble up to the overshoot";
    // The search starts at the peak, since over the whole curve the minimum would be the 0 at the
    // start.
    const auto dip = std::min_element(peak, curve.end());
    EXPECT_LT(*dip, 1.0f) << "and swings back under it";
    EXPECT_LT(1.0f - *dip, *peak - 1.0f) << "each swing smaller than the last";
    // From the dip onwards no sample may stray further from 1 than the dip did; the small term
    // absorbs float rounding.
    for (auto it = dip; it != curve.end(); ++it)
    {
        EXPECT_LE(std::abs(*it - 1.0f), 1.0f - *dip + 1e-6f);
    }
    EXPECT_NEAR(curve[SAMPLES * 95 / 100], 1.0f, 0.01f) << "settled before the end";
}

TEST(KitToggle, StepsSkipTheDisabledStateAndSlidersFollowThePointer)
{
    test::TestWorld world;
    auto* toggle = engine::SceneObject::Create("Sound")->AddComponent<engine::KitToggle>();
    toggle->states = {"ON", "OFF", "DISABLED"};
    // The toggle starts at state 0, steps to 1, and then returns to 0 instead of reaching 2.
    // DISABLED can still be set by name.
    EXPECT_EQ(toggle->ToggleState(), 1);
    EXPECT_EQ(toggle->ToggleState(), 0);
    toggle->SetToggleState(std::string("DISABLED"));
    EXPECT_EQ(toggle->StateName(), "DISABLED");
    toggle->SetToggleState(std::string("LOUD"));
    EXPECT_TRUE(world.Logs().Contains("Toggle Sound has no state \"LOUD\""));

    engine::SceneObject* object = engine::SceneObject::Create("Volume");
    auto* slider = object->AddComponent<engine::KitSlider>();
    slider->SetWidth(200);
    slider->SetHeight(20);
    engine::SceneObject* knob = engine::SceneObject::Create("Volume - Knob");
    knob->GetTransform().SetParent(&object->GetTransform(), false);
    // The slider is 200 wide around x = 0, so it runs from -100 to 100 and a pointer at 50 gives
    // (50 + 100) / 200 = 0.75.
    engine::KitPointerEvent drag;
    drag.evt = engine::KitPointerKind::DRAG;
    drag.worldPos = {50, 0};
    slider->OnInput(drag);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.75f);
    EXPECT_FLOAT_EQ(knob->GetTransform().GetPosition().x, 50.0f);
}
