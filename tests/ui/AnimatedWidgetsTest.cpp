/*
 * Runs the animated interface components on a fixed time step and checks their state after a
 * counted number of steps. The argument to TestWorld is the length of a step in seconds, so steps
 * times that length gives the moment being checked. Durations not set here are the components'
 * defaults; changing one of those, or the step, means recounting the steps. Game mode is shared
 * static state, so the test that changes it sets it back.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitWidget.h"

#include "content/SnowboardConst.h"
#include "framework/eSnowboardGameMode.h"
#include "support/TestWorld.h"
#include "ui/AnimateColor.h"
#include "ui/FadeInOut.h"

#include <gtest/gtest.h>

namespace
{

const engine::Color RED(1.0f, 0.0f, 0.0f, 1.0f);
const engine::Color BLUE(0.0f, 0.0f, 1.0f, 1.0f);

float Alpha(const engine::KitButton* aButton)
{
    return aButton->color.a;
}

} // namespace

TEST(AnimatedWidgets, AColourCycleRunsBaseTargetBase)
{
    test::TestWorld world(0.25);
    engine::SceneObject* object = engine::SceneObject::Create("Glow");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    // The renderer comes first and the object is off while the colours are set, so the cycle
    // starts with both in place.
    object->SetActive(false);
    auto* cycle = object->AddComponent<AnimateColor>();
    cycle->m_baseColor = RED;
    cycle->m_targetColor = BLUE;
    object->SetActive(true);
    const auto colour = [&] { return renderer->GetMaterial()->GetColor(); };
    world.Step();
    // One step of 0.25 s in a 1 s fade: red has dropped by a quarter.
    EXPECT_NEAR(colour().r, 0.75f, 1e-4f);
    world.Step(3);
    EXPECT_NEAR(colour().b, 1.0f, 1e-4f) << "the target after one animate time";
    world.Step(4);
    EXPECT_NEAR(colour().r, 1.0f, 1e-4f) << "the base again after two";
}

TEST(AnimatedWidgets, AShakeStaysWithinItsDeltaAtItsCadenceAndRestsWhenStopped)
{
    test::TestWorld world(0.02);
    engine::SceneObject* label = engine::SceneObject::Create("Multiplier");
    label->GetTransform().SetPosition({2.0f, 1.0f, 0.0f});
    auto* shake = label->AddComponent<AutoShake>();
    shake->m_shakeDelta = {0.1f, 0.0f, 0.0f};
    // Called after the object is placed, because the shake moves around that position and returns
    // to it in the end.
    shake->Shake();
    int moves = 0;
    engine::Vector3 last = label->GetTransform().GetPosition();
    for (int frame = 0; frame < 100; ++frame)
    {
        world.Step();
        const engine::Vector3 now = label->GetTransform().GetPosition();
        EXPECT_LE(std::abs(now.x - 2.0f), 0.1f + 1e-5f);
        // An exact comparison, since a delta of zero must leave the axis untouched.
        EXPECT_EQ(now.y, 1.0f);
        moves += now.x != last.x ? 1 : 0;
        last = now;
    }
    // 100 steps of 0.02 s make 2 s, so 20 moves at one per 0.1 s, with one more allowed at the
    // edge. The lower bound leaves slack but still catches a shake that hardly moves.
    EXPECT_LE(moves, 21) << "at most every 0.1 s over 2 s";
    EXPECT_GE(moves, 15);
    shake->StopShake();
    world.Step();
    // Exact again: the stored position has to be put back, since undoing the moves one by one
    // could leave rounding errors.
    EXPECT_EQ(label->GetTransform().GetPosition(), (engine::Vector3{2.0f, 1.0f, 0.0f}));
}

TEST(AnimatedWidgets, ABumpSwellsAndSettlesInTwoBumpTimes)
{
    test::TestWorld world(0.05);
    auto* bump = engine::SceneObject::Create("Score")->AddComponent<FontBumpEffect>();
    world.Step();
    EXPECT_FLOAT_EQ(bump->GetTransform().GetLocalScale().x, 1.0f) << "at rest before the first bump";
    bump->Bump();
    world.Step(2);
    // Two steps of 0.05 s are one bump time, the peak at 1.1; two more bring the scale back to 1.
    EXPECT_NEAR(bump->GetTransform().GetLocalScale().x, 1.1f, 1e-4f);
    world.Step(2);
    EXPECT_NEAR(bump->GetTransform().GetLocalScale().y, 1.0f, 1e-4f);
}

TEST(AnimatedWidgets, TheWhiteOverlayFadesInCallsBackFadesOutAndSwitchesOff)
{
    test::TestWorld world(0.05);
    engine::SceneObject* overlay = engine::SceneObject::Create("FadeOverlay");
    auto* button = overlay->AddComponent<engine::KitButton>();
    auto* fade = overlay->AddComponent<FadeInOut>();
    world.Step();
    EXPECT_EQ(fade->fadeState, FadeInOut::eFadeState::In);
    world.Step(30);
    EXPECT_EQ(fade->fadeState, FadeInOut::eFadeState::Out) << "1.5 s in";
    EXPECT_NEAR(Alpha(button), 1.0f, 0.05f);
    // 14 steps are 0.7 s, a little more than the 0.625 s fade, so the switch-off has surely
    // happened.
    world.Step(14);
    EXPECT_FALSE(overlay->IsActiveInHierarchy()) << "0.625 s out, then off";
    // The button can still be read because the overlay is deactivated, not destroyed.
    EXPECT_NEAR(Alpha(button), 0.0f, 1e-4f);

    SnowboardConst::GAME_MODE = eSnowboardGameMode::Tutorial;
    engine::SceneObject* tutorial = engine::SceneObject::Create("TutorialOverlay");
    tutorial->AddComponent<engine::KitButton>();
    tutorial->AddComponent<FadeInOut>();
    // In the tutorial mode the overlay goes off within a single step, without playing the fade.
    world.Step();
    EXPECT_FALSE(tutorial->IsActiveInHierarchy());
    // Set back by hand for later tests; an early return added above would skip it.
    SnowboardConst::GAME_MODE = eSnowboardGameMode::None;
}

TEST(AnimatedWidgets, APulseThatEndsRemovesItsButton)
{
    test::TestWorld world(0.1);
    engine::SceneObject* object = engine::SceneObject::Create("Pulse");
    object->AddComponent<engine::KitButton>();
    object->AddComponent<UIButtonPulsating>();
    // 29 steps of 0.1 s are 2.9 s, just before the end; three more reach 3.2 s, just past it.
    world.Step(29);
    EXPECT_TRUE(object->IsActiveInHierarchy());
    world.Step(3);
    // Looked up by name because the object may be destroyed by now, so the old pointer must not be
    // used.
    EXPECT_EQ(engine::SceneObject::Find("Pulse"), nullptr);
}

TEST(AnimatedWidgets, TheSlideshowWaitsThenCrossFadesInItsOrder)
{
    test::TestWorld world(0.25);
    engine::SceneObject* root = engine::SceneObject::Create("Backgrounds");
    root->SetActive(false);
    std::vector<engine::KitWidget*> images;
    // The loop is given no pointers to its images, so it has to find them by these names. The
    // children must therefore exist under the root before it is activated.
    for (const char* name : ImageLoop::IMAGE_NAMES)
    {
        engine::SceneObject* child = engine::SceneObject::Create(name);
        child->GetTransform().SetParent(&root->GetTransform(), false);
        images.push_back(child->AddComponent<engine::KitSprite>());
    }
    auto* loop = root->AddComponent<ImageLoop>();
    root->SetActive(true);
    world.Step(8);
    EXPECT_FLOAT_EQ(images[0]->color.a, 1.0f) << "the first image through the 2 s delay";
    EXPECT_TRUE(images[2]->IsHidden());
    world.Step(4);
    EXPECT_FLOAT_EQ(images[1]->color.a, 1.0f) << "then a 1 s cross-fade to the second";
    EXPECT_FLOAT_EQ(images[0]->color.a, 0.0f);
    // 80 steps are 20 s, enough to go from the second image through the rest and wrap round to
    // index 0.
    world.Step(20 * 4);
    EXPECT_EQ(loop->CurrentIndex(), 0) << "after the fifth, the first again";
}
