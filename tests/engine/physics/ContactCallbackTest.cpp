/*
 * Counts the collision and trigger callbacks that both partners of a contact receive while the
 * world is stepped. One test drops a box on the ground and lifts it off again; the others send a
 * ball through a trigger volume built by MakePass, either by velocity or as a kinematic body moved
 * by hand. The last one disables the ball's collider from inside a callback and checks when it
 * really leaves the world.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "PhysicsScene.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
constexpr float MASS = 2.0f;

// A ball moving at constant speed along x through a unit trigger box at the origin.
struct Pass
{
    test::ContactCounter* volume;
    test::ContactCounter* mover;
};

// With true the ball is a kinematic trigger and gets no velocity, so the caller has to move it
// each step; with false it flies on its own. The counters are added last and stay owned by their
// scene objects.
Pass MakePass(bool aKinematicTriggerMover)
{
    SceneObject& volume = test::MakeStaticBox(Vector3::Zero(), Vector3::One());
    volume.GetComponent<BoxCollider>()->SetIsTrigger(true);
    SceneObject& mover = *SceneObject::Create("Mover");
    mover.GetTransform().SetPosition({-3.0f, 0.0f, 0.0f});
    SphereCollider& sphere = *mover.AddComponent<SphereCollider>();
    sphere.SetRadius(0.25f);
    Rigidbody& body = *mover.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    if (aKinematicTriggerMover)
    {
        sphere.SetIsTrigger(true);
        body.SetIsKinematic(true);
    }
    else
    {
        // The ball's radius is 0.25 and the box reaches from -0.5 to 0.5, so they overlap while
        // the ball's centre is between x = -0.75 and 0.75. Starting at -3, it touches after 2.25
        // units and is clear after 3.75.
        body.SetVelocity({5.0f, 0.0f, 0.0f});
    }
    return {volume.AddComponent<test::ContactCounter>(), mover.AddComponent<test::ContactCounter>()};
}
} // namespace

TEST(ContactCallbacks, BodyLandingGetsEnterStayThenExitWithUpwardImpulse)
{
    test::TestWorld world;
    SceneObject& ground = test::MakeStaticBox({0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    auto& groundCounter = *ground.AddComponent<test::ContactCounter>();
    Rigidbody& box = test::MakeDynamicBox({0.0f, 1.0f, 0.0f}, Vector3::One(), MASS);
    auto& counter = *box.GetSceneObject().AddComponent<test::ContactCounter>();

    world.Step(50);
    EXPECT_EQ(counter.collisionEnter, 1);
    EXPECT_EQ(groundCounter.collisionEnter, 1);
    EXPECT_GT(counter.collisionStay, 30);
    EXPECT_EQ(counter.collisionStay, groundCounter.collisionStay);
    EXPECT_EQ(counter.firstEnter.GetCollider(), ground.GetComponent<BoxCollider>());
    EXPECT_EQ(counter.firstEnter.GetGameObject(), &ground);
    // Seen from the box: the ground pushes it up, while its velocity relative to the ground points
    // down.
    EXPECT_GT(counter.firstEnter.impulse.y, 0.0f);
    EXPECT_LT(counter.firstEnter.relativeVelocity.y, 0.0f);
    ASSERT_FALSE(counter.firstEnter.contacts.empty());
    EXPECT_NEAR(counter.firstEnter.contacts[0].normal.y, 1.0f, 1e-3f);

    // Jumps the box clear of the ground, so a single step is enough to end the contact on both
    // sides.
    box.SetPosition({0.0f, 5.0f, 0.0f});
    world.Step();
    EXPECT_EQ(counter.collisionExit, 1);
    EXPECT_EQ(groundCounter.collisionExit, 1);
}

TEST(ContactCallbacks, MovingBodyEntersAndLeavesAStaticTriggerOnce)
{
    test::TestWorld world;
    const Pass pass = MakePass(false);
    world.Step(60);
    for (const test::ContactCounter* counter : {pass.volume, pass.mover})
    {
        EXPECT_EQ(counter->triggerEnter, 1);
        EXPECT_EQ(counter->triggerExit, 1);
        EXPECT_GT(counter->triggerStay, 0);
        // A trigger reports overlaps only as trigger events, without a collision.
        EXPECT_EQ(counter->collisionEnter, 0);
    }
}

TEST(ContactCallbacks, KinematicTriggerMeetsStaticTrigger)
{
    test::TestWorld world;
    const Pass pass = MakePass(true);
    Rigidbody& body = *pass.mover->GetComponent<Rigidbody>();
    for (int i = 0; i < 60; ++i)
    {
        // 60 steps of 0.1 carry the ball from x = -3 to about 3, right through the volume and out
        // again.
        body.MovePosition(body.GetPosition() + Vector3(0.1f, 0.0f, 0.0f));
        world.Step();
    }
    EXPECT_EQ(pass.volume->triggerEnter, 1);
    EXPECT_EQ(pass.volume->triggerExit, 1);
    EXPECT_EQ(pass.mover->triggerEnter, 1);
    EXPECT_EQ(pass.mover->triggerExit, 1);
}

TEST(ContactCallbacks, DisablingAColliderInACallbackWaitsForTheCallbacksToEnd)
{
    class Disabler : public test::ContactCounter
    {
    public:
        void OnTriggerEnter(Collider& aOther) override
        {
            // The base class still does the counting, which the test reads afterwards.
            ContactCounter::OnTriggerEnter(aOther);
            aOther.SetEnabled(false);
            // Read while the callback is still running, to record that disabling has not yet taken
            // the collider out of the world.
            stillInWorld = aOther.IsInWorld();
        }
        bool stillInWorld = false;
    };
    test::TestWorld world;
    const Pass pass = MakePass(false);
    // Sits beside the plain counter that MakePass added, so the volume's events reach both.
    auto& disabler = *pass.volume->GetSceneObject().AddComponent<Disabler>();
    world.Step(30);
    EXPECT_EQ(disabler.triggerEnter, 1);
    EXPECT_TRUE(disabler.stillInWorld);
    EXPECT_FALSE(pass.mover->GetComponent<SphereCollider>()->IsInWorld());
    // Removing the disabled collider ends the overlap without an exit callback.
    EXPECT_EQ(pass.volume->triggerExit, 0);
}
