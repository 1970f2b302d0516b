/*
 * Casts rays and spheres into a small known scene and checks which collider is reported, where and
 * how far away. The fixture builds a fresh height field and mesh quad for each query test, and
 * tests add boxes where they need something in the way. Expected distances follow from the heights
 * of those surfaces. The last two tests build their own world and let a body fall to show that
 * ignored layer pairs do not collide.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "PhysicsScene.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace
{
constexpr float TOLERANCE = 1e-3f;
constexpr int TRACK_LAYER = 8;
constexpr float TERRAIN_HEIGHT = 1.0f;
constexpr float MESH_HEIGHT = 2.0f;

// A flat 10 x 10 m height field at y = 1 over x, z in 0..10, and a 10 x 10 m mesh quad at
// y = 2 over x, z in 10..20 on the track layer.
class PhysicsQueryTest : public ::testing::Test
{
protected:
    PhysicsQueryTest()
    {
        SceneObject& field = *SceneObject::Create("Field");
        terrain = field.AddComponent<TerrainCollider>();
        // The samples are fractions of the field's height: 0.25 * 4 m gives the surface at y = 1,
        // which TERRAIN_HEIGHT must match.
        terrain->SetHeightField(3, 3, std::vector<float>(9, 0.25f), {10.0f, 4.0f, 10.0f});
        SceneObject& track = *SceneObject::Create("Track");
        track.SetLayer(TRACK_LAYER);
        mesh = track.AddComponent<MeshCollider>();
        // Both triangles are wound so that their normals point up: for 0, 2, 1 the edges (10, 0,
        // 10) and (10, 0, 0) have the cross product (0, 100, 0). The raycast test expects
        // Vector3::Up() as the mesh normal and depends on this order.
        mesh->SetMesh({{10, MESH_HEIGHT, 10}, {20, MESH_HEIGHT, 10}, {20, MESH_HEIGHT, 20}, {10, MESH_HEIGHT, 20}},
                      {0, 2, 1, 0, 3, 2});
    }

    // As a member, the world is constructed before the constructor body runs, so it exists when
    // the scene objects are created.
    test::TestWorld world;
    TerrainCollider* terrain = nullptr;
    MeshCollider* mesh = nullptr;
};

// Compares exactly, without a tolerance, because a miss must reset the hit and not merely leave
// small values in it.
void ExpectEmpty(const RaycastHit& aHit)
{
    EXPECT_EQ(aHit.collider.Get(), nullptr);
    EXPECT_EQ(aHit.point, Vector3::Zero());
    EXPECT_EQ(aHit.normal, Vector3::Zero());
    EXPECT_EQ(aHit.distance, 0.0f);
}
} // namespace

TEST_F(PhysicsQueryTest, RaycastHitsHeightFieldAndMeshWithPointNormalAndDistance)
{
    struct RayCase
    {
        Vector3 origin;
        float height;
        const Collider* collider;
    };
    // Both rays start at y = 10, so the expected distances are 10 - 1 = 9 for the terrain and 10 -
    // 2 = 8 for the mesh. The point x = 15, z = 12 lies inside one triangle, away from the
    // diagonal the two share.
    const RayCase cases[] = {{{5.0f, 10.0f, 5.0f}, TERRAIN_HEIGHT, terrain},
                             {{15.0f, 10.0f, 12.0f}, MESH_HEIGHT, mesh}};
    for (const RayCase& c : cases)
    {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, Vector3::Down(), hit, 500.0f));
        EXPECT_EQ(hit.GetCollider(), c.collider);
        EXPECT_NEAR(hit.point.y, c.height, TOLERANCE);
        EXPECT_NEAR(hit.distance, c.origin.y - c.height, TOLERANCE);
        EXPECT_EQ(hit.normal, Vector3::Up());
        EXPECT_EQ(hit.GetTransform(), &c.collider->GetTransform());
        EXPECT_EQ(hit.GetRigidbody(), nullptr);
    }
}

TEST_F(PhysicsQueryTest, MissLeavesTheEmptyHit)
{
    RaycastHit hit;
    // A stale distance is planted so that the check fails if a miss leaves the caller's hit
    // untouched.
    hit.distance = 3.0f;
    // The ray ends at y = 10 - 5 = 5, above the quad at y = 2, so it misses through its length and
    // not its direction.
    EXPECT_FALSE(Physics::Raycast({15.0f, 10.0f, 15.0f}, Vector3::Down(), hit, 5.0f));
    ExpectEmpty(hit);
    EXPECT_FALSE(Physics::Raycast({15.0f, 10.0f, 15.0f}, Vector3::Up(), hit));
    ExpectEmpty(hit);
}

TEST_F(PhysicsQueryTest, LayerMaskExcludesLayers)
{
    RaycastHit hit;
    // The first mask has every bit but the track's, the second only the track's. The terrain ends
    // at x = 10, so nothing else lies under this ray.
    EXPECT_FALSE(Physics::Raycast({15.0f, 10.0f, 15.0f}, Vector3::Down(), hit, 500.0f, ~(1 << TRACK_LAYER)));
    EXPECT_TRUE(Physics::Raycast({15.0f, 10.0f, 15.0f}, Vector3::Down(), hit, 500.0f, 1 << TRACK_LAYER));
}

TEST_F(PhysicsQueryTest, TriggersAndIgnoreRaycastLayerAreNeverHit)
{
    // Both boxes stand in the ray's path above the terrain, so either one would be the nearer hit
    // if it were not filtered out.
    SceneObject& trigger = test::MakeStaticBox({5.0f, 5.0f, 5.0f}, Vector3::One());
    trigger.GetComponent<BoxCollider>()->SetIsTrigger(true);
    SceneObject& ignored = test::MakeStaticBox({5.0f, 7.0f, 5.0f}, Vector3::One());
    ignored.SetLayer(Physics::IGNORE_RAYCAST_LAYER);
    RaycastHit hit;
    // ALL_LAYERS is passed on purpose: even an explicit full mask must not bring back the
    // ignore-raycast layer.
    ASSERT_TRUE(Physics::Raycast({5.0f, 10.0f, 5.0f}, Vector3::Down(), hit, 500.0f, Physics::ALL_LAYERS));
    EXPECT_EQ(hit.GetCollider(), terrain);
    EXPECT_TRUE(Physics::SphereCast({5.0f, 10.0f, 5.0f}, 0.2f, Vector3::Down(), hit, 500.0f, Physics::ALL_LAYERS));
    EXPECT_EQ(hit.GetCollider(), terrain);
    // The sphere spans y = 4.4 to 5.6 and so reaches only the trigger box; the ignored box begins
    // at 6.5 and the terrain lies at 1.
    EXPECT_TRUE(Physics::OverlapSphere({5.0f, 5.0f, 5.0f}, 0.6f, Physics::ALL_LAYERS).empty());
}

TEST_F(PhysicsQueryTest, SphereCastReportsTravelAndContactPoint)
{
    constexpr float RADIUS = 0.5f;
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({15.0f, 10.0f, 15.0f}, RADIUS, Vector3::Down(), hit));
    EXPECT_EQ(hit.GetCollider(), mesh);
    // The distance is how far the sphere's centre travels, 10 - 2 - 0.5 = 7.5, while the point
    // lies on the surface itself.
    EXPECT_NEAR(hit.distance, 10.0f - MESH_HEIGHT - RADIUS, TOLERANCE);
    EXPECT_NEAR(hit.point.y, MESH_HEIGHT, TOLERANCE);
    EXPECT_NEAR(hit.normal.y, 1.0f, TOLERANCE);
}

TEST_F(PhysicsQueryTest, SphereCastAllReportsInitialOverlapsAtDistanceZero)
{
    SceneObject& box = test::MakeStaticBox({5.0f, 5.0f, 5.0f}, Vector3::One());
    const Vector3 origin{5.0f, 5.0f, 5.0f};
    // The sphere starts inside the box. With no travel there is no contact to report, so the
    // expected hit carries the origin as its point and the reverse of the cast direction as its
    // normal. The terrain follows after 5 - 1 - 0.25 = 3.75.
    const std::vector<RaycastHit> hits = Physics::SphereCastAll(origin, 0.25f, Vector3::Down(), 100.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].GetCollider(), box.GetComponent<BoxCollider>());
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, origin);
    EXPECT_EQ(hits[0].normal, Vector3::Up());
    EXPECT_EQ(hits[1].GetCollider(), terrain);
    EXPECT_NEAR(hits[1].distance, 5.0f - TERRAIN_HEIGHT - 0.25f, TOLERANCE);

    // The single cast differs from SphereCastAll: it passes over the collider it starts in and
    // reports the first one it travels to.
    RaycastHit single;
    ASSERT_TRUE(Physics::SphereCast(origin, 0.25f, Vector3::Down(), single));
    EXPECT_EQ(single.GetCollider(), terrain);
}

TEST_F(PhysicsQueryTest, RaycastAllGivesOneHitPerColliderNearestFirst)
{
    SceneObject& box = test::MakeStaticBox({5.0f, 5.0f, 5.0f}, Vector3::One());
    const std::vector<RaycastHit> hits = Physics::RaycastAll({5.0f, 10.0f, 5.0f}, Vector3::Down());
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].GetCollider(), box.GetComponent<BoxCollider>());
    // The box's top is at y = 5.5, hence 10 - 5.5 = 4.5. Its bottom face gives no second hit.
    EXPECT_NEAR(hits[0].distance, 4.5f, TOLERANCE);
    EXPECT_EQ(hits[1].GetCollider(), terrain);
}

TEST_F(PhysicsQueryTest, DisabledCollidersLeaveQueriesUntilReenabled)
{
    const Vector3 origin{15.0f, 10.0f, 15.0f};
    // No step runs between the switches and the queries, so both the component's and the object's
    // state must take effect at once.
    mesh->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(origin, Vector3::Down()));
    mesh->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(origin, Vector3::Down()));
    mesh->GetSceneObject().SetActive(false);
    EXPECT_FALSE(Physics::CheckSphere({15.0f, MESH_HEIGHT, 15.0f}, 0.5f));
    mesh->GetSceneObject().SetActive(true);
    EXPECT_TRUE(Physics::CheckSphere({15.0f, MESH_HEIGHT, 15.0f}, 0.5f));
}

TEST_F(PhysicsQueryTest, MovedAndReparentedCollidersAreHitAtTheirNewPlace)
{
    SceneObject& moved = test::MakeStaticBox({30.0f, 0.0f, 0.0f}, Vector3::One());
    SceneObject& holder = *SceneObject::Create("Holder");
    holder.GetTransform().SetPosition({40.0f, 0.0f, 0.0f});
    SceneObject& child = test::MakeStaticBox({50.0f, 0.0f, 0.0f}, Vector3::One());
    // This step puts the colliders in the world at their first places, so the writes below test a
    // move and not a first placement.
    world.Step();
    moved.GetTransform().SetPosition({30.0f, 0.0f, 5.0f});
    // Passing false keeps the local position, so the child's 50 is now counted from the holder: 40
    // + 50 = 90 on x, and the holder's later move brings z to 10.
    child.GetTransform().SetParent(&holder.GetTransform(), false);
    holder.GetTransform().SetPosition({40.0f, 0.0f, 10.0f});
    world.Step();

    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({30.0f, 10.0f, 0.0f}, Vector3::Down()));
    ASSERT_TRUE(Physics::Raycast({30.0f, 10.0f, 5.0f}, Vector3::Down(), hit));
    EXPECT_EQ(hit.collider.Get(), moved.GetComponent<Collider>());
    EXPECT_FALSE(Physics::Raycast({50.0f, 10.0f, 0.0f}, Vector3::Down()));
    ASSERT_TRUE(Physics::Raycast({90.0f, 10.0f, 10.0f}, Vector3::Down(), hit));
    EXPECT_EQ(hit.collider.Get(), child.GetComponent<Collider>());
    EXPECT_NEAR(hit.point.y, 0.5f, TOLERANCE);
}

TEST_F(PhysicsQueryTest, CollidersSwitchedOffAndOnInNumbersAreHitExactlyWhileOn)
{
    constexpr int COUNT = 6;
    std::vector<SceneObject*> boxes;
    for (int i = 0; i < COUNT; ++i)
    {
        boxes.push_back(&test::MakeStaticBox({30.0f + 2.0f * i, 0.0f, 0.0f}, Vector3::One()));
    }
    for (int i = 0; i < COUNT; i += 2)
    {
        boxes[i]->SetActive(false);
    }
    // Box 2 goes off and on again before the step, while box 3 goes off and box 4 comes back after
    // it. This covers changes made together as well as changes across a step.
    boxes[2]->SetActive(true);
    world.Step();
    boxes[3]->SetActive(false);
    boxes[4]->SetActive(true);
    for (int i = 0; i < COUNT; ++i)
    {
        // Only 0 and 3 end up off: 0 was never switched back, and 3 was switched off last.
        const bool on = i == 1 || i == 2 || i == 4 || i == 5;
        EXPECT_EQ(Physics::Raycast({30.0f + 2.0f * i, 10.0f, 0.0f}, Vector3::Down()), on) << "box " << i;
    }
}

TEST_F(PhysicsQueryTest, BodiesOnMaskedLayersAreNotHitButWhatLiesBehindIs)
{
    Rigidbody& body = test::MakeDynamicBox({15.0f, 5.0f, 15.0f}, Vector3::One(), 1.0f);
    // Kinematic, so that the step does not let the body fall out of its place between the ray's
    // origin and the quad.
    body.SetIsKinematic(true);
    body.GetSceneObject().SetLayer(TRACK_LAYER + 1);
    world.Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({15.0f, 10.0f, 15.0f}, Vector3::Down(), hit));
    EXPECT_EQ(hit.collider.Get(), body.GetSceneObject().GetComponent<Collider>());
    ASSERT_TRUE(Physics::Raycast({15.0f, 10.0f, 15.0f}, Vector3::Down(), hit, Mathf::Infinity(), 1 << TRACK_LAYER));
    EXPECT_EQ(hit.collider.Get(), mesh);
}

TEST_F(PhysicsQueryTest, BadArgumentsLogAndMiss)
{
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({NAN, 0.0f, 0.0f}, Vector3::Down(), hit));
    EXPECT_FALSE(Physics::SphereCast({5.0f, 10.0f, 5.0f}, -1.0f, Vector3::Down(), hit));
    EXPECT_FALSE(Physics::Raycast({5.0f, 10.0f, 5.0f}, Vector3::Zero(), hit));
    // Three calls are bad but only two errors are expected, so one of them has to miss without
    // logging.
    EXPECT_EQ(world.Logs().Count(LogType::Error, "Physics."), 2);
    ExpectEmpty(hit);
}

TEST_F(PhysicsQueryTest, DegenerateMeshLogsAndStaysOutOfTheWorld)
{
    // Two vertices and two indices make no triangle. The earlier, valid mesh must not live on in
    // the world, which the ray over its old place checks.
    mesh->SetMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1});
    EXPECT_EQ(world.Logs().Count(LogType::Error, "MeshCollider"), 1);
    EXPECT_FALSE(mesh->IsInWorld());
    EXPECT_FALSE(Physics::Raycast({15.0f, 10.0f, 15.0f}, Vector3::Down()));
}

TEST(Physics, IgnoredLayerPairsPassThroughEachOther)
{
    constexpr int GROUND_LAYER = 8;
    constexpr int BODY_LAYER = 9;
    test::TestWorld world;
    test::MakeStaticBox({0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f}).SetLayer(GROUND_LAYER);
    Rigidbody& body = test::MakeDynamicBox({0.0f, 1.0f, 0.0f}, Vector3::One(), 1.0f);
    body.GetSceneObject().SetLayer(BODY_LAYER);
    Physics::IgnoreLayerCollision(GROUND_LAYER, BODY_LAYER);
    // The layers are asked for in the opposite order, because ignoring a pair holds both ways.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(BODY_LAYER, GROUND_LAYER));
    world.Step(50);
    // The ground's top is at y = 0, so a body that collided would rest at 0.5; below -1 it must
    // have passed through.
    EXPECT_LT(body.GetPosition().y, -1.0f);
    EXPECT_EQ(Physics::GetGravity(), Vector3(0.0f, -9.81f, 0.0f));
}

// A whole row of the matrix set at once, as a camera sets its own as it wakes, reaches the
// pairs already formed: the resting body falls through.
TEST(Physics, ARowOfLayerChangesReachesPairsAlreadyFormed)
{
    constexpr int GROUND_LAYER = 8;
    constexpr int BODY_LAYER = 9;
    test::TestWorld world;
    test::MakeStaticBox({0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f}).SetLayer(GROUND_LAYER);
    // The ground's top is at y = 0 and the box is 1 m high, so at 0.5 it starts in contact and the
    // pair has formed before the matrix changes.
    Rigidbody& body = test::MakeDynamicBox({0.0f, 0.5f, 0.0f}, Vector3::One(), 1.0f);
    body.GetSceneObject().SetLayer(BODY_LAYER);
    world.Step(20);
    EXPECT_NEAR(body.GetPosition().y, 0.5f, 0.05f);
    // All 32 layers are written, and only the ground's pair ends up ignored; the other calls set
    // false.
    for (int layer = 0; layer < 32; ++layer)
    {
        Physics::IgnoreLayerCollision(BODY_LAYER, layer, layer == GROUND_LAYER);
    }
    // At 0.02 s a step this is 0.6 s of fall, about 1.8 m from 0.5, which ends near -1.3. Far
    // fewer steps would not reach the limit below.
    world.Step(30);
    EXPECT_LT(body.GetPosition().y, -1.0f);
}
