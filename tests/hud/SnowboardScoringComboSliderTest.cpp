/*
 * Drives one slider by hand through sliding in, resting, fading and parking, and checks the
 * label's place, colour and visibility along the way. SetState picks the phase and each Update
 * call moves it on by one frame, so the test makes those calls itself. The slide distance and the
 * aspect factor are static values that outlive the slider, so both are put back at the end.
 */
#include "hud/SnowboardScoringComboSlider.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardConst.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

// A combo label sliding in, resting and fading out, frame by frame (0.02 s; ten such
// frames sum to a hair under 0.2 s, so each change lands on the eleventh).
namespace
{

using State = SnowboardScoringComboSlider::eState;

TEST(SnowboardScoringComboSlider, SlidesInRestsFadesAndParksReadyAgain)
{
    test::TestWorld world;
    engine::SceneObject* object = engine::SceneObject::Create("COMBO_BONUS");
    object->GetTransform().SetPosition({4.0f, 2.0f, 0.0f});
    auto* label = object->AddComponent<engine::KitText>();
    label->color = engine::Color(1.0f, 0.8f, 0.2f, 0.6f);
    SnowboardScoringComboSlider::s_maxWidth = 3.0f;
    SnowboardScoringComboSlider slider(label, true);
    slider.SetState(State::None);
    EXPECT_FALSE(object->IsActiveSelf());
    EXPECT_EQ(object->GetTransform().GetPosition(), engine::Vector3(-2.0f, 2.0f, 0.0f)) << "parked 2 x 3 left";

    slider.SetState(State::SlidingIn);
    // Stepping the world does not move the slider. The x below is the work of the single Update:
    // 0.02 / 0.2 = 0.1 of the six units, so -2 + 0.6 = -1.4.
    world.Step(5);
    slider.Update();
    EXPECT_TRUE(object->IsActiveSelf());
    EXPECT_NEAR(object->GetTransform().GetPosition().x, -2.0f + 6.0f * 0.1f, 1e-4f);
    for (int frame = 0; frame < 10; ++frame)
    {
        slider.Update();
    }
    EXPECT_EQ(slider.State(), State::Active);
    EXPECT_EQ(object->GetTransform().GetPosition(), engine::Vector3(4.0f, 2.0f, 0.0f));

    slider.SetState(State::Fade);
    // The label's own alpha of 0.6 plays no part in the fade: one frame takes 0.1 off 1.
    slider.Update();
    EXPECT_NEAR(label->color.a, 0.9f, 1e-4f) << "the fade starts from alpha 1";
    for (int frame = 0; frame < 10; ++frame)
    {
        slider.Update();
    }
    EXPECT_EQ(slider.State(), State::None);
    EXPECT_FALSE(object->IsActiveSelf());
    EXPECT_FLOAT_EQ(label->color.a, 0.6f) << "parked with its own colour back";

    // Sliding while active warns and starts again from the parked place.
    slider.SetState(State::SlidingIn);
    for (int frame = 0; frame < 11; ++frame)
    {
        slider.Update();
    }
    slider.SetState(State::SlidingIn);
    EXPECT_NE(world.Logs().Dump().find("How can it slide without being none?"), std::string::npos);
    // Changed after the slide has begun: the resting x of 4 x 2 = 8 shows that the factor is read
    // after SetState, not stored by it.
    SnowboardConst::WIDTH_RATIO = 2.0f;
    for (int frame = 0; frame < 11; ++frame)
    {
        slider.Update();
    }
    EXPECT_FLOAT_EQ(object->GetTransform().GetPosition().x, 8.0f) << "x follows the aspect factor";
    SnowboardConst::WIDTH_RATIO = 1.0f;
    SnowboardScoringComboSlider::s_maxWidth = 0.0f;
}

} // namespace
