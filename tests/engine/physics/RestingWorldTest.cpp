/*
 * Checks the shortcuts taken for objects at rest against results that do not use them. One test
 * runs Bullet's own island manager over the same world and compares every field; the others move,
 * turn or rebuild bodies and statics after they have settled and check that nothing stale is
 * reported. Several reach through PhysicsWorld to the Bullet world, so they depend on its object
 * array, broadphase and island manager as well as on the engine's own calls.
 */
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "PhysicsScene.h"
#include "support/TestWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace engine;

// The world skips Bullet's walks over resting statics; what it leaves must be exactly
// what Bullet's own walks would, whatever order objects joined and left in.
namespace
{

// Every object's island fields, then the island of every body in the union-find.
std::vector<float> IslandFields(btDiscreteDynamicsWorld& aWorld, btUnionFind& aIslands)
{
    std::vector<float> fields;
    const btCollisionObjectArray& objects = aWorld.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
    {
        // Tags and ids are cast so that all fields fit one vector, which a single comparison can
        // then check.
        fields.insert(fields.end(), {static_cast<float>(objects[i]->getIslandTag()),
                                     static_cast<float>(objects[i]->getCompanionId()), objects[i]->getHitFraction()});
    }
    for (int i = 0; i < aIslands.getNumElements(); ++i)
    {
        fields.insert(fields.end(), {static_cast<float>(aIslands.getElement(i).m_id),
                                     static_cast<float>(aIslands.getElement(i).m_sz)});
    }
    return fields;
}

// Runs both passes in the order Bullet needs: the first numbers the bodies and unites those that
// touch, the second writes the result to the objects. The tags are stored on the shared world, so
// the next manager's run overwrites them; the values are therefore returned as a copy.
std::vector<float> WorldIslands(btSimulationIslandManager& aManager)
{
    btDiscreteDynamicsWorld& world = PhysicsWorld::Get().Bullet().World();
    aManager.updateActivationState(&world, world.getDispatcher());
    aManager.storeIslandActivationState(&world);
    return IslandFields(world, aManager.getUnionFind());
}

} // namespace

TEST(RestingWorld, IslandsMatchBulletsOwnAfterStaticsJoinAndLeaveAroundTouchingBodies)
{
    test::TestWorld world;
    // These are created first so that they stand at the front of the world's object array, where
    // their removal leaves holes for later objects to fill.
    std::vector<SceneObject*> early;
    for (int i = 0; i < 3; ++i)
    {
        early.push_back(&test::MakeStaticBox({20.0f + 3.0f * i, 0.0f, 0.0f}, Vector3::One()));
    }
    test::MakeStaticBox(Vector3::Zero(), {10.0f, 1.0f, 10.0f});
    // The floor's top is at y = 0.5, so this box rests on it and the one at y = 2 rests on this
    // one. The box at x = -4 touches only the floor.
    test::MakeDynamicBox({0.0f, 1.0f, 0.0f}, Vector3::One(), 1.0f);
    test::MakeStaticBox({-20.0f, 0.0f, 0.0f}, Vector3::One());
    test::MakeDynamicBox({0.0f, 2.0f, 0.0f}, Vector3::One(), 2.0f);
    test::MakeDynamicBox({4.0f, 1.0f, 0.0f}, Vector3::One(), 1.0f).SetIsKinematic(true);
    test::MakeDynamicBox({-4.0f, 1.0f, 0.0f}, Vector3::One(), 1.0f);
    world.Step(5);
    // Leaving moves the world's last objects into the holes: the bodies are renumbered.
    for (SceneObject* object : early)
    {
        DestroyImmediate(object);
    }
    // A static that joins after the removal lands behind the renumbered bodies, so the order is
    // mixed once more.
    test::MakeStaticBox({0.0f, 0.0f, 20.0f}, Vector3::One());
    world.Step(20);

    btSimulationIslandManager& ours = *PhysicsWorld::Get().Bullet().World().getSimulationIslandManager();
    const std::vector<float> resting = WorldIslands(ours);
    // A plain Bullet manager serves as the reference. It runs second, after the first result was
    // copied, and on the same world without a step between, so both see the same contacts.
    btSimulationIslandManager bullets;
    EXPECT_EQ(WorldIslands(bullets), resting);
    const btUnionFind& islands = ours.getUnionFind();
    // Statics and the kinematic body get no element in the union-find, which leaves the two
    // stacked boxes and the lone one.
    ASSERT_EQ(islands.getNumElements(), 3) << "the three dynamic bodies";
    const std::set<int> ids{islands.getElement(0).m_id, islands.getElement(1).m_id, islands.getElement(2).m_id};
    // A static floor does not join the bodies standing on it, or all three would share one island.
    EXPECT_EQ(ids.size(), 2u) << "the stacked boxes share an island";
}

TEST(RestingWorld, AStillBodyFollowsEveryMoveMadeAfterItWasLastWrittenBack)
{
    test::TestWorld world;
    SceneObject& holder = *SceneObject::Create("Holder");
    Rigidbody& still = test::MakeDynamicBox({0.0f, 5.0f, 0.0f}, Vector3::One(), 1.0f);
    still.SetIsKinematic(true);
    still.GetTransform().SetParent(&holder.GetTransform());
    // The steps let the body count as still before the first move; each later change is likewise
    // followed by steps and must be noticed anew.
    world.Step(3);
    EXPECT_EQ(still.GetPosition(), Vector3(0.0f, 5.0f, 0.0f));

    still.GetTransform().SetPosition({0.0f, 6.0f, 0.0f});
    world.Step(2);
    EXPECT_EQ(still.GetPosition(), Vector3(0.0f, 6.0f, 0.0f)) << "a write to the transform";
    holder.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    world.Step(2);
    // The body's own transform is not written here: its local (0, 6, 0) plus the holder's (2, 0,
    // 0) gives the new place.
    EXPECT_EQ(still.GetPosition(), Vector3(2.0f, 6.0f, 0.0f)) << "a move of the parent";
    const Quaternion turned = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    still.MoveRotation(turned);
    world.Step(2);
    EXPECT_NEAR(Quaternion::Angle(still.GetRotation(), turned), 0.0f, 1e-3f) << "a move of the body";
    EXPECT_EQ(still.GetPosition(), Vector3(2.0f, 6.0f, 0.0f));
    still.SetCenterOfMass({0.0f, 1.0f, 0.0f});
    world.Step(2);
    EXPECT_NEAR(Vector3::Distance(still.GetPosition(), {2.0f, 6.0f, 0.0f}), 0.0f, 1e-5f) << "a new mass frame";
    // The quarter turn about y leaves the offset (0, 1, 0) as it is, so the centre lies at 6 + 1 =
    // 7. The body itself must not shift when its mass frame does.
    EXPECT_NEAR(Vector3::Distance(still.GetWorldCenterOfMass(), {2.0f, 7.0f, 0.0f}), 0.0f, 1e-5f);
}

TEST(RestingWorld, AStillKinematicBodyKeepsTheVelocityItsPosesGive)
{
    constexpr float STEP = 0.02f;
    test::TestWorld world;
    Rigidbody& still = test::MakeDynamicBox({0.0f, 5.0f, 0.0f}, Vector3::One(), 1.0f);
    still.SetIsKinematic(true);
    world.Step(3);
    const Vector3 resting = still.GetVelocity();
    EXPECT_NEAR(resting.Magnitude(), 0.0f, 1e-6f);

    still.SetVelocity({3.0f, 0.0f, 0.0f});
    world.Step();
    // The step replaces the velocity set by hand with the one that follows from two equal poses.
    EXPECT_EQ(still.GetVelocity(), resting) << "a still body's velocity comes from its poses";
    still.MovePosition({0.1f, 5.0f, 0.0f});
    world.Step();
    // Moving 0.1 m within one 0.02 s step gives 5 m/s. The next step sees no change of pose and
    // must fall back to the resting value.
    EXPECT_NEAR(still.GetVelocity().x, 0.1f / STEP, 1e-3f);
    world.Step();
    EXPECT_EQ(still.GetVelocity(), resting);
}

// The resting tree is rebuilt once the scene settles: every static is still found where it
// is, and one moved after the rebuild is found at its new place.
TEST(RestingWorld, StaticsAreFoundAfterTheRestingTreeIsRebuilt)
{
    constexpr int BOXES = 40;
    test::TestWorld world;
    std::vector<SceneObject*> boxes;
    for (int i = 0; i < BOXES; ++i)
    {
        boxes.push_back(&test::MakeStaticBox({3.0f * static_cast<float>(i), 0.0f, 0.0f}, Vector3::One()));
    }
    world.Step(5);
    // Bullet's dynamic tree broadphase keeps two trees, and index 1 holds the proxies that have
    // stayed in place, so the steps above must come first. The cast is unchecked and requires this
    // type of broadphase.
    const btDbvt& resting =
        static_cast<const btDbvtBroadphase*>(PhysicsWorld::Get().Bullet().World().getBroadphase())->m_sets[1];
    ASSERT_EQ(resting.m_leaves, BOXES);
    // Forty leaves need at least six levels of splits, since 2^5 = 32 is too few, so the limit
    // leaves little room for a lopsided tree.
    EXPECT_LE(btDbvt::maxdepth(resting.m_root), 8) << "a rebuilt tree of 40 leaves";
    for (int i = 0; i < BOXES; ++i)
    {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({3.0f * static_cast<float>(i), 5.0f, 0.0f}, Vector3::Down(), hit, 10.0f));
        EXPECT_EQ(&hit.collider->GetSceneObject(), boxes[i]);
    }
    boxes.front()->GetTransform().SetPosition({0.0f, 0.0f, 9.0f});
    world.Step();
    EXPECT_TRUE(Physics::Raycast({0.0f, 5.0f, 9.0f}, Vector3::Down(), 10.0f));
    // The old place must be empty too: a leaf left behind would still be hit here.
    EXPECT_FALSE(Physics::Raycast({0.0f, 5.0f, 0.0f}, Vector3::Down(), 10.0f));
}

// A rebuild sets the body's world inertia once, after its new pose and mass frame.
TEST(RestingWorld, ARebuiltBodysWorldInertiaFollowsItsNewPose)
{
    test::TestWorld world;
    // Three different sides give three different moments. A cube's inertia is the same in every
    // orientation and would hide a wrong rotation.
    Rigidbody& body = test::MakeDynamicBox({0.0f, 5.0f, 0.0f}, {1.0f, 2.0f, 3.0f}, 1.0f);
    world.Step();
    body.GetTransform().SetRotation(Quaternion::Euler(30.0f, 40.0f, 50.0f));
    body.SetInertiaTensorRotation(Quaternion::Euler(10.0f, 0.0f, 20.0f));
    body.SetCenterOfMass({0.1f, 0.2f, 0.3f});

    const btCollisionObjectArray& objects = PhysicsWorld::Get().Bullet().World().getCollisionObjectArray();
    const btRigidBody* bullet = nullptr;
    for (int i = 0; i < objects.size(); ++i)
    {
        // Keeps the first object that is a rigid body; upcast gives null for the others.
        bullet = bullet ? bullet : btRigidBody::upcast(objects[i]);
    }
    ASSERT_NE(bullet, nullptr);
    const btMatrix3x3& basis = bullet->getWorldTransform().getBasis();
    // This is R * diag(1/I) * R^T, computed with the same operations in the same order as Bullet
    // does, which is why the rows can be compared exactly. No step runs after the changes, so the
    // tensor must already be current.
    const btMatrix3x3 expected = basis.scaled(bullet->getInvInertiaDiagLocal()) * basis.transpose();
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_EQ(bullet->getInvInertiaTensorWorld()[row], expected[row]) << "row " << row;
    }
}
