/*
 * Tests the button helpers by building small object trees, feeding them pointer events or control
 * states, and reading back the index, the visible look or the caption. The toggles find their
 * looks through child names such as "A/HOVER" and report a new index to a script method given by
 * name, so the helpers here must use the same names throughout. The remaining tests cover
 * navigation callbacks, captions taken from localization keys, and a child collider that passes
 * calls on to its parent's control.
 */
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitText.h"

#include "support/TestWorld.h"
#include "ui/UIButtonExtPauseMenu.h"
#include "ui/UIButtonExtention.h"
#include "ui/UIButtonExtentionMulti.h"
#include "ui/UIButtonNavigation.h"
#include "ui/UIChildCollider.h"

#include <gtest/gtest.h>

namespace
{

// Records the indices a toggle reports by name.
class IndexTarget : public engine::Component
{
    // Makes the class known to reflection, which the toggle needs to reach OnIndex through a
    // string.
    ENGINE_CLASS(IndexTarget)

public:
    void OnIndex(int aIndex) { received.push_back(aIndex); }
    std::vector<int> received;
};

// The name registered here must match the methodTocall that MakeToggle sets, or no index would
// arrive.
const engine::ClassInfo& IndexTarget::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<IndexTarget, engine::Component>("Tests.IndexTarget")
                                              .Method("OnIndex", &IndexTarget::OnIndex)
                                              .Build();
    return info;
}

// Creates a named object below the parent. The name matters, since looks are found by their path.
engine::SceneObject* Child(engine::SceneObject* aParent, const std::string& aName)
{
    engine::SceneObject* child = engine::SceneObject::Create(aName);
    child->GetTransform().SetParent(&aParent->GetTransform(), false);
    return child;
}

// A toggle object with the states A, B and C, each with a hover and a normal sprite.
engine::SceneObject* MakeToggleObject()
{
    engine::SceneObject* object = engine::SceneObject::Create("Toggle");
    // Added before any toggle or extension, so that the control is already on the object when they
    // arrive.
    auto* button = object->AddComponent<engine::KitButton>();
    button->SetWidth(100);
    button->SetHeight(100);
    for (const char* name : {"A", "B", "C"})
    {
        engine::SceneObject* state = Child(object, name);
        Child(state, "HOVER")->AddComponent<engine::KitSprite>();
        Child(state, "NORMAL")->AddComponent<engine::KitSprite>();
    }
    return object;
}

// Builds an event from a start and an end position. Left out, both are zero, so the event carries
// no swipe distance.
engine::KitPointerEvent Pointer(engine::KitPointerKind aKind, engine::Vector2 aFrom = {}, engine::Vector2 aTo = {})
{
    engine::KitPointerEvent event;
    event.evt = aKind;
    event.origPos = aFrom;
    event.devicePos = aTo;
    return event;
}

// Builds either kind of toggle with the states A, B and C at indices 0, 1 and 2. The target is
// handed back through the reference, so a test can read which indices were reported.
template <class Toggle>
Toggle& MakeToggle(IndexTarget*& aTarget)
{
    engine::SceneObject* object = MakeToggleObject();
    auto* toggle = object->AddComponent<Toggle>();
    aTarget = object->AddComponent<IndexTarget>();
    toggle->scriptTocall = aTarget;
    toggle->methodTocall = "OnIndex";
    for (const char* name : {"A", "B", "C"})
    {
        // Each name must be that of a child made by MakeToggleObject.
        toggle->AddState(name);
    }
    return *toggle;
}

} // namespace

// An explicit callback wins, then the method of the owner's button, then an empty string with a
// log line.
TEST(UIButtonNavigation, CallBackFallsBackToTheButtonThenToNothing)
{
    test::TestWorld world;
    engine::SceneObject* owner = engine::SceneObject::Create("Play");
    UIButtonNavigation own(owner, {}, {}, {}, {}, std::string("OnPlay"), NavigationAction::SelectItem,
                           NavigationAction::HighLightItem);
    EXPECT_EQ(own.CallBack(), "OnPlay");
    UIButtonNavigation fallback(owner, {}, {}, {}, {}, std::nullopt, NavigationAction::SelectItem,
                                NavigationAction::HighLightItem);
    EXPECT_EQ(fallback.CallBack(), "");
    EXPECT_EQ(world.Logs().Count("Call Back can't be null!"), 1);
    // Added after the navigation was built, which shows that the button is looked up at each call
    // and not stored.
    owner->AddComponent<engine::KitButton>()->methodToInvoke = "OnButton";
    EXPECT_EQ(fallback.CallBack(), "OnButton");
}

// Setting the index directly reports nothing; stepping does. From index 2 of three states the next
// step wraps to 0, and that is the one value the target receives.
TEST(UIButtonExtPauseMenu, StepsWrapAndReportTheIndex)
{
    test::TestWorld world;
    IndexTarget* target = nullptr;
    auto& toggle = MakeToggle<UIButtonExtPauseMenu>(target);
    toggle.SetCurrentIndex(2);
    EXPECT_TRUE(target->received.empty());
    toggle.NextItem();
    EXPECT_EQ(toggle.GetCurrentIndex(), 0);
    EXPECT_EQ(target->received, std::vector<int>{0});
    // Only state A's normal look shows.
    auto* hoverA = toggle.GetTransform().Find("A/HOVER")->GetSceneObject().GetComponent<engine::KitSprite>();
    auto* normalA = toggle.GetTransform().Find("A/NORMAL")->GetSceneObject().GetComponent<engine::KitSprite>();
    auto* normalC = toggle.GetTransform().Find("C/NORMAL")->GetSceneObject().GetComponent<engine::KitSprite>();
    EXPECT_FALSE(normalA->IsHidden());
    EXPECT_TRUE(hoverA->IsHidden());
    EXPECT_TRUE(normalC->IsHidden());

    // Hovering without a press, then a release, steps a pause-menu toggle.
    auto hover = Pointer(engine::KitPointerKind::MOVE);
    toggle.OnInputChange(hover);
    EXPECT_EQ(toggle.GetState(), eButtonState::Hover);
    auto release = Pointer(engine::KitPointerKind::RELEASE);
    toggle.OnInputChange(release);
    EXPECT_EQ(toggle.GetCurrentIndex(), 1);
}

// A tap steps back if it ended more than 10 units to the left of where it began, and forward
// otherwise. Unlike the pause-menu toggle, a release after mere hovering changes nothing.
TEST(UIButtonGesture, SwipesStepBackOnlyPastTenUnitsAndHoverAloneNeverSteps)
{
    test::TestWorld world;
    IndexTarget* target = nullptr;
    auto& toggle = MakeToggle<UIButtonGesture>(target);
    // Lets the toggle start up before its index is read.
    world.Step();
    ASSERT_EQ(toggle.GetCurrentIndex(), 0);
    toggle.PrevItem();
    EXPECT_EQ(toggle.GetCurrentIndex(), 2);

    struct Case
    {
        float dx;
        int expected;
    } cases[] = {{-10.0f, 0}, {-10.5f, 2}, {30.0f, 0}};
    // Each case goes on from the index the last one left, so their order matters. Starting at 2,
    // exactly -10 is no swipe back and wraps forward to 0, -10.5 steps back to 2, and 30 wraps
    // forward to 0 again.
    for (const Case& swipe : cases)
    {
        SCOPED_TRACE(swipe.dx);
        auto press = Pointer(engine::KitPointerKind::PRESS);
        toggle.OnInputChange(press);
        // Only the x positions differ, from 100 to 100 + dx, and their difference is the swipe.
        auto release = Pointer(engine::KitPointerKind::TAP, {100, 100}, {100 + swipe.dx, 100});
        toggle.OnInputChange(release);
        EXPECT_EQ(toggle.GetCurrentIndex(), swipe.expected);
        EXPECT_EQ(toggle.GetState(), eButtonState::Normal);
    }
    auto hover = Pointer(engine::KitPointerKind::MOVE);
    toggle.OnInputChange(hover);
    auto release = Pointer(engine::KitPointerKind::RELEASE);
    toggle.OnInputChange(release);
    EXPECT_EQ(toggle.GetCurrentIndex(), 0);
}

// The HOVER and NORMAL children are switched on and off as the control state changes, with
// DISABLED shown as normal. Captions go to both labels, so the text stays the same whichever look
// is visible.
TEST(UIButtonExtention, LooksFollowTheKitStateAndCaptionsComeFromTheKey)
{
    test::TestWorld world;
    engine::SceneObject* object = engine::SceneObject::Create("BTN_OK");
    auto* button = object->AddComponent<engine::KitButton>();
    engine::SceneObject* hover = Child(object, "HOVER");
    engine::SceneObject* normal = Child(object, "NORMAL");
    auto* hoverLabel = hover->AddComponent<engine::KitText>();
    auto* normalLabel = normal->AddComponent<engine::KitText>();
    auto* extension = object->AddComponent<UIButtonExtention>();
    world.Step();
    EXPECT_EQ(extension->state, eButtonState::Normal);
    EXPECT_TRUE(normal->IsActiveSelf());
    EXPECT_FALSE(hover->IsActiveSelf());

    button->SetControlState(engine::KitControlState::OVER);
    EXPECT_TRUE(hover->IsActiveSelf());
    button->SetControlState(engine::KitControlState::DISABLED);
    EXPECT_EQ(extension->state, eButtonState::Normal);
    EXPECT_TRUE(normal->IsActiveSelf());

    extension->SetLocalizeTextByKey("popup_ok");
    EXPECT_EQ(normalLabel->Text(), engine::Localization::Instance().Get("popup_ok"));
    EXPECT_EQ(hoverLabel->Text(), normalLabel->Text());
    // Forced text also drops the stored key, so localizedText is empty afterwards.
    extension->SetTextByForce("LATER");
    EXPECT_EQ(normalLabel->Text(), "LATER");
    EXPECT_TRUE(extension->localizedText.empty());
}

// The index wraps at both ends of the key list: right goes 1, 2, 0, and left from 0 goes to 2.
TEST(UIButtonExtentionMulti, ArrowsCycleTheKeysBothWays)
{
    test::TestWorld world;
    engine::SceneObject* object = engine::SceneObject::Create("Caption");
    object->AddComponent<engine::KitButton>();
    Child(object, "HOVER")->AddComponent<engine::KitText>();
    Child(object, "NORMAL")->AddComponent<engine::KitText>();
    auto* multi = object->AddComponent<UIButtonExtentionMulti>();
    // Filled in before the first step, so the component starts with its keys in place.
    multi->LocalizedStrings = {"a", "b", "c"};
    world.Step();
    auto tap = Pointer(engine::KitPointerKind::TAP);
    for (int expected : {1, 2, 0})
    {
        multi->OnRight(tap);
        EXPECT_EQ(multi->currentIndex, expected);
    }
    multi->OnLeft(tap);
    EXPECT_EQ(multi->currentIndex, 2);
    EXPECT_EQ(multi->normalText->Text(), engine::Localization::Instance().Get("c"));
}

// Enabling and dragging go through to the parent's control, while the name and the transform
// remain those of the child.
TEST(UIChildCollider, ForwardsToTheParentControlButKeepsItsOwnIdentity)
{
    test::TestWorld world;
    engine::SceneObject* parent = engine::SceneObject::Create("Parent");
    auto* control = parent->AddComponent<engine::KitButton>();
    engine::SceneObject* child = Child(parent, "Collider");
    auto* forwarder = child->AddComponent<UIChildCollider>();
    forwarder->SetControlIsEnabled(false);
    EXPECT_FALSE(control->controlIsEnabled);
    control->isDraggable = true;
    // Puts the parent's control into dragging, which the forwarder then reports as its own state.
    control->DragUpdatePosition({});
    EXPECT_TRUE(forwarder->GetIsDragging());
    EXPECT_EQ(forwarder->GetObjectName(), "Collider");
    EXPECT_EQ(&forwarder->GetTransformOf(), &child->GetTransform());

    // Without a parent control, reads give a default and writes do nothing. The problem is logged
    // once over both calls, not once for each.
    engine::SceneObject* orphan = engine::SceneObject::Create("Orphan");
    auto* lonely = orphan->AddComponent<UIChildCollider>();
    EXPECT_FALSE(lonely->GetIsDragging());
    lonely->SetControlIsEnabled(true);
    EXPECT_EQ(world.Logs().Count("the parent object has no kit control"), 1);
}
