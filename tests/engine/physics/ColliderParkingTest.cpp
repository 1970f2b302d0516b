/*
 * Follows one static floor box through being switched off and on, resized and destroyed while off.
 * The fixture builds a world and the floor; the tests then look for the floor with ray and overlap
 * queries, or by dropping a box on it. Queries straight after a switch, with no step between, show
 * that the change takes effect at once.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "PhysicsScene.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

// A switched-off static collider stays parked in the world: no query and no body meets it
// until it is switched on again, and what happens to it meanwhile is safe.
namespace
{

class ColliderParkingTest : public ::testing::Test
{
protected:
    ColliderParkingTest()
        : floor(test::MakeStaticBox({0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}))
    {
    }

    // The floor's top is at y = 0, so a ray from y = 5 with length 10 reaches well past it.
    bool RayHitsFloor() const { return Physics::Raycast({0.0f, 5.0f, 0.0f}, Vector3::Down(), 10.0f); }

    // Members are built in declaration order, so the world exists before the floor is made in it.
    test::TestWorld world;
    SceneObject& floor;
};

TEST_F(ColliderParkingTest, AParkedFloorAnswersNoQueryAndIsBackAtOnceWhenSwitchedOn)
{
    world.Step();
    ASSERT_TRUE(RayHitsFloor());
    floor.SetActive(false);
    EXPECT_FALSE(RayHitsFloor());
    EXPECT_TRUE(Physics::OverlapSphere({0.0f, 0.0f, 0.0f}, 1.0f).empty());
    floor.SetActive(true);
    EXPECT_TRUE(RayHitsFloor());
    floor.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(RayHitsFloor()) << "disabling the collider alone parks it too";
}

TEST_F(ColliderParkingTest, ABodyFallsThroughAParkedFloorAndLandsOnItOnceItIsBack)
{
    floor.SetActive(false);
    Rigidbody& box = test::MakeDynamicBox({0.0f, 2.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 1.0f);
    world.Step(60);
    EXPECT_LT(box.GetPosition().y, -1.0f) << "nothing holds it";
    box.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    // Clears the speed gained in the fall, so that the second drop starts from rest.
    box.SetVelocity(Vector3::Zero());
    floor.SetActive(true);
    world.Step(100);
    // Half the unit box's height above the floor's top at y = 0.
    EXPECT_NEAR(box.GetPosition().y, 0.5f, 0.05f) << "resting on the floor again";
}

TEST_F(ColliderParkingTest, AParkedColliderMayBeResizedOrDestroyed)
{
    floor.SetActive(false);
    floor.GetComponent<BoxCollider>()->SetSize({2.0f, 1.0f, 2.0f});
    EXPECT_FALSE(RayHitsFloor());
    floor.SetActive(true);
    EXPECT_TRUE(RayHitsFloor());
    // x = 5 lay inside the old half width of 10 but is outside the new one of 1.
    EXPECT_FALSE(Physics::Raycast({5.0f, 5.0f, 0.0f}, Vector3::Down(), 10.0f)) << "the new size holds";
    floor.SetActive(false);
    DestroyImmediate(&floor);
    world.Step(2);
    EXPECT_FALSE(RayHitsFloor());
}

} // namespace
