/*
 * Checks the spin of two pickups against reference objects that do the same turn on their own.
 * Before each frame a reference copies a pickup's rotation; after the frame it is rotated by the
 * spin speed times that frame's length, and the two must be equal to the last bit.
 */
#include "rules/SnowboardPickup.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// The pickups share one worked-out turn per frame; it follows the frame's length, and each
// pickup turns from its own rotation as a turn of its own would.
TEST(SnowboardPickup, EveryPickupTurnsByItsFramesStepFromItsOwnRotation)
{
    test::TestWorld world;
    std::vector<engine::Transform*> spinning;
    for (const float start : {0.0f, 40.0f})
    {
        engine::SceneObject* object = engine::SceneObject::Create("Pickup");
        object->AddComponent<SnowboardPickup>();
        object->GetTransform().SetLocalRotation(engine::Quaternion::AngleAxis(start, engine::Vector3::Right()));
        spinning.push_back(&object->GetTransform());
    }
    world.Step();
    // The first 0.5 and the 2.0 change the frame's length, the second 0.5 repeats it, so both a
    // new turn and a reused one are covered.
    for (const float scale : {1.0f, 0.5f, 0.5f, 2.0f})
    {
        engine::Time::SetTimeScale(scale);
        std::vector<engine::Transform*> expected;
        for (const engine::Transform* pickup : spinning)
        {
            engine::Transform& reference = engine::SceneObject::Create("Reference")->GetTransform();
            reference.SetLocalRotation(pickup->GetLocalRotation());
            expected.push_back(&reference);
        }
        world.Step();
        for (std::size_t index = 0; index < spinning.size(); ++index)
        {
            // Read after the step, so this is the length of the frame the pickups have just turned
            // by.
            expected[index]->Rotate(engine::Vector3::Up(), SnowboardPickup::SPIN_SPEED * engine::Time::DeltaTime());
            const engine::Quaternion want = expected[index]->GetLocalRotation();
            const engine::Quaternion got = spinning[index]->GetLocalRotation();
            EXPECT_EQ(got.x, want.x) << "pickup " << index << " at time scale " << scale;
            EXPECT_EQ(got.y, want.y);
            EXPECT_EQ(got.z, want.z);
            EXPECT_EQ(got.w, want.w);
        }
    }
    // The time scale is global and would slow or speed up later tests.
    engine::Time::SetTimeScale(1.0f);
}

} // namespace
