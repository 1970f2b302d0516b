/*
 * Compares the engine's own walks over Bullet's broadphase trees and triangle meshes with Bullet's
 * own queries. Each query runs twice from the same input, once through Bullet and once through the
 * walk, and the callbacks' records are compared exactly, including the order in which objects or
 * triangles are reached. A fixture builds a small world whose objects lie in both broadphase
 * trees; two later tests build worlds with an inverted box and with a very deep tree. Since two
 * empty records would agree, the tests also check that enough was hit.
 */
#include "engine/physics/BroadphaseWalk.h"

#include "engine/physics/Collider.h"
#include "engine/physics/MeshRayWalk.h"
#include "engine/physics/Physics.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

using namespace engine;

namespace
{
constexpr int GROUND_GROUP = 2;
constexpr int PROP_GROUP = 4;
// As a mask this matches objects whose group has the prop bit, so the mesh on its ground group and
// the objects on the default group are filtered out.
constexpr int PROPS_ONLY = PROP_GROUP;
constexpr int SETTLING_PASSES = 4;
// Indices in the order the fixture adds its objects.
constexpr int SPHERE = 5;
// The index counts calls to Add: mesh 0, two stacked boxes 1 and 2, the coinciding pair 3 and 4,
// sphere 5, capsule 6, compound 7, trigger 8, prop 9. An object added earlier in the constructor
// shifts both constants.
constexpr int COMPOUND = 7;

// A small raw Bullet world: overlapping and coinciding boxes, a sphere, a capsule, a
// compound, a triangle mesh, a trigger and a prop on its own group, spread over both of
// the broadphase's trees.
class BroadphaseWalkTest : public ::testing::Test
{
protected:
    BroadphaseWalkTest()
        : m_dispatcher(&m_configuration)
        , m_world(&m_dispatcher, &m_broadphase, &m_configuration)
    {
        // The mesh has to come first, because Mesh() takes the shape at index 0.
        BuildMesh();
        Add(std::make_unique<btBoxShape>(btVector3(2, 1, 2)), {0, 0, 0});
        Add(std::make_unique<btBoxShape>(btVector3(1, 2, 1)), {1, 1, 0});
        // Two boxes in the same place: the first one Bullet meets keeps the tie.
        Add(std::make_unique<btBoxShape>(btVector3(1, 1, 1)), {6, 0, 0});
        Add(std::make_unique<btBoxShape>(btVector3(1, 1, 1)), {6, 0, 0});
        Add(std::make_unique<btSphereShape>(1.5f), {0, 0, 6});
        Add(std::make_unique<btCapsuleShape>(0.5f, 2.0f), {-5, 1, 0}, btQuaternion(btVector3(0, 0, 1), 0.7f));
        // The compound only points to its children, so Keep holds them alive. They enter m_shapes
        // ahead of the compound, so from here on an object's index no longer matches its shape's:
        // the compound is object 7 but shape 9.
        auto compound = std::make_unique<btCompoundShape>();
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), {0, 0, 0}),
                                Keep(new btBoxShape({0.5f, 0.5f, 0.5f})));
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), {1.5f, 0, 0}), Keep(new btSphereShape(0.6f)));
        Add(std::move(compound), {-6, 0, 6});
        btCollisionObject& trigger = Add(std::make_unique<btBoxShape>(btVector3(3, 3, 3)), {3, 0, 3});
        // Without contact response the trigger still has a box in the broadphase and is still
        // reached by a walk; SolidOnly is what passes over it.
        trigger.setCollisionFlags(trigger.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        Add(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)), {2, 0, -4}, btQuaternion::getIdentity(),
            PROP_GROUP);
        // Resting objects move to the fixed tree; the two moved afterwards come back to the
        // dynamic one.
        m_world.setForceUpdateAllAabbs(false);
        // Sleeping objects are left alone when the world refreshes its boxes, as the forced update
        // is off. Refreshing one would put it back into the dynamic tree and undo the settling.
        for (auto& object : m_objects)
        {
            object->forceActivationState(ISLAND_SLEEPING);
        }
        // The broadphase moves an object to its fixed tree only when a later pass comes round to
        // the stage the object was last updated in. There are two stages, so one pass is not
        // enough and four leave room.
        for (int pass = 0; pass < SETTLING_PASSES; ++pass)
        {
            m_world.performDiscreteCollisionDetection();
        }
        Move(*m_objects[SPHERE], {0, 0.5f, 6});
        Move(*m_objects[COMPOUND], {-6, 0.5f, 6});
    }

    // The world's destructor still looks at the objects it holds, while m_objects is destroyed
    // before m_world. Taking the objects out first keeps it from reaching freed ones.
    ~BroadphaseWalkTest() override
    {
        for (auto& object : m_objects)
        {
            m_world.removeCollisionObject(object.get());
        }
    }

    // Set 0 is the dynamic tree and set 1 the fixed one. Tests assert this before comparing, since
    // a walk that skipped one tree could otherwise pass unnoticed.
    bool UsesBothTrees() const { return m_broadphase.m_sets[0].m_leaves > 0 && m_broadphase.m_sets[1].m_leaves > 0; }

    btCollisionWorld& World() { return m_world; }

    btBvhTriangleMeshShape& Mesh() { return static_cast<btBvhTriangleMeshShape&>(*m_shapes[0]); }

private:
    void BuildMesh()
    {
        // A bumpy 8 x 8 grid under everything, tilted a little.
        constexpr int CELLS = 8;
        // Eight cells of 2.5 starting at -10 reach to 10, which centres the grid on the origin.
        constexpr float CELL = 2.5f;
        for (int x = 0; x < CELLS; ++x)
        {
            for (int z = 0; z < CELLS; ++z)
            {
                // Heights run from -1.5 to -1.1 in steps of 0.1. For corner (1, 0) the term is 7 %
                // 5 = 2, so y is -1.3. The height depends on the corner alone, so neighbouring
                // cells meet without gaps.
                const auto corner = [&](int aX, int aZ) {
                    return btVector3(aX * CELL - 10, -1.5f + 0.1f * ((aX * 7 + aZ * 3) % 5), aZ * CELL - 10);
                };
                // The two triangles share the diagonal from (x, z) to (x + 1, z + 1), giving 128
                // triangles over the grid.
                m_mesh.addTriangle(corner(x, z), corner(x + 1, z), corner(x + 1, z + 1));
                m_mesh.addTriangle(corner(x, z), corner(x + 1, z + 1), corner(x, z + 1));
            }
        }
        // The shape builds its tree from the triangles when it is constructed, so the grid has to
        // be complete by now. The tilt belongs to the object's transform and not to the mesh data.
        Add(std::make_unique<btBvhTriangleMeshShape>(&m_mesh, true), {0, 0, 0}, btQuaternion(btVector3(1, 0, 0), 0.05f),
            GROUND_GROUP);
    }

    // Takes ownership of a raw shape and hands the same pointer back, so that a child shape can be
    // created inside the call that uses it.
    btCollisionShape* Keep(btCollisionShape* aShape)
    {
        m_shapes.emplace_back(aShape);
        return aShape;
    }

    // Wraps a shape in a new object and puts it in the world. The returned reference stays valid
    // as more objects are added, because the vector moves its pointers and not the objects.
    btCollisionObject& Add(std::unique_ptr<btCollisionShape> aShape, const btVector3& aAt,
                           const btQuaternion& aRotation = btQuaternion::getIdentity(),
                           int aGroup = btBroadphaseProxy::DefaultFilter)
    {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(aShape.get());
        // The transform is set before the object joins the world, because its broadphase box is
        // computed from it on joining.
        object->setWorldTransform(btTransform(aRotation, aAt));
        m_world.addCollisionObject(object.get(), aGroup, btBroadphaseProxy::AllFilter);
        m_shapes.push_back(std::move(aShape));
        m_objects.push_back(std::move(object));
        return *m_objects.back();
    }

    // Changes the position and keeps the rotation. The broadphase does not notice a changed
    // transform by itself, so the box is updated straight away; for a settled object this also
    // brings it back to the dynamic tree.
    void Move(btCollisionObject& aObject, const btVector3& aAt)
    {
        aObject.getWorldTransform().setOrigin(aAt);
        m_world.updateSingleAabb(&aObject);
    }

    // Members are destroyed in reverse order, so the order here matters: the world goes before the
    // broadphase, dispatcher and configuration it points to, and the mesh shape goes before the
    // triangles it reads.
    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher;
    btDbvtBroadphase m_broadphase;
    btCollisionWorld m_world;
    btTriangleMesh m_mesh;
    std::vector<std::unique_ptr<btCollisionShape>> m_shapes;
    std::vector<std::unique_ptr<btCollisionObject>> m_objects;
};

// The engine's queries pass over triggers; the callbacks here do the same on top of
// Bullet's group test.
template <typename Base>
class SolidOnly : public Base
{
public:
    using Base::Base;

    bool needsCollision(btBroadphaseProxy* aProxy) const override
    {
        const auto* object = static_cast<const btCollisionObject*>(aProxy->m_clientObject);
        // A trigger is turned down before the group test, so no hit on it is ever recorded, with
        // either walk.
        return object->hasContactResponse() && Base::needsCollision(aProxy);
    }
};

// Logs the objects a walk hands to the broadphase filter, in order.
template <typename Base>
class Reached : public Base
{
public:
    using Base::Base;

    bool needsCollision(btBroadphaseProxy* aProxy) const override
    {
        // The object is logged before the filter decides, so triggers and objects of a masked
        // group are in the list too. That makes it a record of the tree walk itself and not of the
        // hits.
        objects.push_back(static_cast<const btCollisionObject*>(aProxy->m_clientObject));
        return Base::needsCollision(aProxy);
    }

    // Mutable because Bullet declares needsCollision const, while the log has to grow inside it.
    mutable std::vector<const btCollisionObject*> objects;
};

// Every hit of a sweep, in the order the narrow phase reports them.
class AllSweeps : public btCollisionWorld::ConvexResultCallback
{
public:
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& aResult, bool /*aNormalInWorld*/) override
    {
        hits.push_back(
            {aResult.m_hitCollisionObject, aResult.m_hitFraction, aResult.m_hitNormalLocal, aResult.m_hitPointLocal});
        // Bullet shortens a sweep to the fraction returned here. The member is never lowered, so
        // the sweep keeps its full length and hits behind the first one are reported as well.
        return m_closestHitFraction;
    }

    struct Hit
    {
        const btCollisionObject* object;
        btScalar fraction;
        btVector3 normal;
        btVector3 point;
    };
    std::vector<Hit> hits;
};

// Compares without tolerance: the walk must do the same arithmetic as Bullet in the same order,
// and a difference in the last bit counts as a failure.
void ExpectSame(const btVector3& aExpected, const btVector3& aActual)
{
    EXPECT_EQ(aExpected.x(), aActual.x());
    EXPECT_EQ(aExpected.y(), aActual.y());
    EXPECT_EQ(aExpected.z(), aActual.z());
}

struct Segment
{
    const char* name;
    btVector3 from;
    btVector3 to;
    int mask;
};

// The rows aim at places where a walk could part from Bullet: ties between equal boxes, a start
// inside a shape, a very long ray that strains the precision, a mask that drops the ground below
// the prop, and a segment whose ends coincide.
const Segment SEGMENTS[] = {
    {"down through the stacked boxes onto the mesh", {1, 10, 0.5f}, {1, -10, 0.5f}, btBroadphaseProxy::AllFilter},
    {"along x through the coinciding boxes", {-20, 0.2f, 0.1f}, {20, 0.2f, 0.1f}, btBroadphaseProxy::AllFilter},
    {"along z through the trigger and the sphere", {3.1f, 0.3f, -20}, {3.1f, 0.3f, 20}, btBroadphaseProxy::AllFilter},
    {"slanted across the capsule and the compound", {-12, 6, -3}, {-3, -4, 9}, btBroadphaseProxy::AllFilter},
    {"from inside a box", {0.5f, 0.2f, 0.5f}, {0.5f, 0.2f, 15}, btBroadphaseProxy::AllFilter},
    {"onto the mesh alone", {-8, 20, -8}, {-7, -20, -7.5f}, btBroadphaseProxy::AllFilter},
    {"props only", {2, 8, -4}, {2, -8, -4}, PROPS_ONLY},
    {"long ray down everything", {0.3f, 90000, 0.2f}, {0.3f, -90000, 0.2f}, btBroadphaseProxy::AllFilter},
    {"missing everything", {50, 50, 50}, {60, 55, 40}, btBroadphaseProxy::AllFilter},
    {"of no length", {6, 0, 0}, {6, 0, 0}, btBroadphaseProxy::AllFilter},
};
} // namespace

TEST_F(BroadphaseWalkTest, RaysFindWhatBulletFinds)
{
    ASSERT_TRUE(UsesBothTrees());
    for (const Segment& segment : SEGMENTS)
    {
        SCOPED_TRACE(segment.name);
        SolidOnly<btCollisionWorld::ClosestRayResultCallback> bullet(segment.from, segment.to);
        SolidOnly<btCollisionWorld::ClosestRayResultCallback> walked(segment.from, segment.to);
        // Both callbacks need the same mask; a difference here would look like a fault in the
        // walk.
        bullet.m_collisionFilterMask = walked.m_collisionFilterMask = segment.mask;
        World().rayTest(segment.from, segment.to, bullet);
        BroadphaseWalk::RayTest(World(), segment.from, segment.to, walked);
        EXPECT_EQ(bullet.m_collisionObject, walked.m_collisionObject);
        EXPECT_EQ(bullet.m_closestHitFraction, walked.m_closestHitFraction);
        ExpectSame(bullet.m_hitNormalWorld, walked.m_hitNormalWorld);
        ExpectSame(bullet.m_hitPointWorld, walked.m_hitPointWorld);

        // A closest-hit query gets shorter with each hit, so boxes behind the hit may be passed
        // over. Collecting all hits keeps the full length, and only there are the reached objects
        // compared one by one.
        Reached<SolidOnly<btCollisionWorld::AllHitsRayResultCallback>> bulletAll(segment.from, segment.to);
        Reached<SolidOnly<btCollisionWorld::AllHitsRayResultCallback>> walkedAll(segment.from, segment.to);
        bulletAll.m_collisionFilterMask = walkedAll.m_collisionFilterMask = segment.mask;
        World().rayTest(segment.from, segment.to, bulletAll);
        BroadphaseWalk::RayTest(World(), segment.from, segment.to, walkedAll);
        EXPECT_EQ(bulletAll.objects, walkedAll.objects);
        // The loop indexes both lists by the count of the first, so unequal sizes have to end the
        // test here.
        ASSERT_EQ(bulletAll.m_collisionObjects.size(), walkedAll.m_collisionObjects.size());
        for (int hit = 0; hit < bulletAll.m_collisionObjects.size(); ++hit)
        {
            EXPECT_EQ(bulletAll.m_collisionObjects[hit], walkedAll.m_collisionObjects[hit]);
            EXPECT_EQ(bulletAll.m_hitFractions[hit], walkedAll.m_hitFractions[hit]);
            ExpectSame(bulletAll.m_hitNormalWorld[hit], walkedAll.m_hitNormalWorld[hit]);
            ExpectSame(bulletAll.m_hitPointWorld[hit], walkedAll.m_hitPointWorld[hit]);
        }
    }
}

TEST_F(BroadphaseWalkTest, SweepsFindWhatBulletFinds)
{
    ASSERT_TRUE(UsesBothTrees());
    const btSphereShape small(0.25f);
    const btSphereShape large(1.2f);
    const btBoxShape box({0.4f, 0.2f, 0.6f});
    const btQuaternion turned(btVector3(0, 1, 1).normalized(), 0.6f);
    // The third cast starts and ends with different rotations, so the box turns on its way and its
    // swept bounds must allow for that. The others keep one rotation, with a small sphere, a large
    // sphere and a box.
    const struct
    {
        const btConvexShape* shape;
        btQuaternion startRotation;
        btQuaternion endRotation;
    } casts[] = {
        {&small, btQuaternion::getIdentity(), btQuaternion::getIdentity()},
        {&large, btQuaternion::getIdentity(), btQuaternion::getIdentity()},
        {&box, turned, btQuaternion(btVector3(1, 0, 0), -0.4f)},
        {&box, btQuaternion::getIdentity(), btQuaternion::getIdentity()},
    };
    // Four casts over ten segments give forty sweeps, each done once for the closest hit and once
    // for all hits.
    for (const auto& cast : casts)
    {
        for (const Segment& segment : SEGMENTS)
        {
            SCOPED_TRACE(segment.name);
            const btTransform from(cast.startRotation, segment.from);
            const btTransform to(cast.endRotation, segment.to);
            SolidOnly<btCollisionWorld::ClosestConvexResultCallback> bullet(segment.from, segment.to);
            SolidOnly<btCollisionWorld::ClosestConvexResultCallback> walked(segment.from, segment.to);
            bullet.m_collisionFilterMask = walked.m_collisionFilterMask = segment.mask;
            World().convexSweepTest(cast.shape, from, to, bullet);
            // The walk takes the shape by reference where Bullet takes a pointer; the two
            // transforms are the same.
            BroadphaseWalk::ConvexSweepTest(World(), *cast.shape, from, to, walked);
            EXPECT_EQ(bullet.m_hitCollisionObject, walked.m_hitCollisionObject);
            EXPECT_EQ(bullet.m_closestHitFraction, walked.m_closestHitFraction);
            ExpectSame(bullet.m_hitNormalWorld, walked.m_hitNormalWorld);
            ExpectSame(bullet.m_hitPointWorld, walked.m_hitPointWorld);

            Reached<SolidOnly<AllSweeps>> bulletAll;
            Reached<SolidOnly<AllSweeps>> walkedAll;
            bulletAll.m_collisionFilterMask = walkedAll.m_collisionFilterMask = segment.mask;
            World().convexSweepTest(cast.shape, from, to, bulletAll);
            BroadphaseWalk::ConvexSweepTest(World(), *cast.shape, from, to, walkedAll);
            EXPECT_EQ(bulletAll.objects, walkedAll.objects);
            ASSERT_EQ(bulletAll.hits.size(), walkedAll.hits.size());
            for (std::size_t hit = 0; hit < bulletAll.hits.size(); ++hit)
            {
                EXPECT_EQ(bulletAll.hits[hit].object, walkedAll.hits[hit].object);
                EXPECT_EQ(bulletAll.hits[hit].fraction, walkedAll.hits[hit].fraction);
                ExpectSame(bulletAll.hits[hit].normal, walkedAll.hits[hit].normal);
                ExpectSame(bulletAll.hits[hit].point, walkedAll.hits[hit].point);
            }
        }
    }
}

// A closest-hit walk passes boxes that start beyond the nearest hit found so far; the
// nearest hit must still be the one Bullet's full walk finds, wherever the rays go.
TEST_F(BroadphaseWalkTest, ClosestHitsOnRandomSegmentsAreBulletsOwn)
{
    // The seed is fixed, so a failing index can be run again with the same segments.
    std::mt19937 random(48);
    std::uniform_real_distribution<float> coordinate(-14.0f, 14.0f);
    // The order in which the three draws are made is up to the compiler, so the points can differ
    // between builds. That does no harm, as both queries use the same points and no fixed result
    // is expected.
    const auto point = [&] { return btVector3(coordinate(random), coordinate(random), coordinate(random)); };
    const btSphereShape sphere(0.3f);
    constexpr int SEGMENT_COUNT = 400;
    int hits = 0;
    for (int index = 0; index < SEGMENT_COUNT; ++index)
    {
        SCOPED_TRACE(index);
        const btVector3 from = point();
        const btVector3 to = point();
        SolidOnly<btCollisionWorld::ClosestRayResultCallback> bullet(from, to);
        SolidOnly<btCollisionWorld::ClosestRayResultCallback> walked(from, to);
        World().rayTest(from, to, bullet);
        BroadphaseWalk::RayTest(World(), from, to, walked);
        EXPECT_EQ(bullet.m_collisionObject, walked.m_collisionObject);
        EXPECT_EQ(bullet.m_closestHitFraction, walked.m_closestHitFraction);
        if (bullet.hasHit())
        {
            ExpectSame(bullet.m_hitPointWorld, walked.m_hitPointWorld);
            // Counts ray hits alone; the sweeps along the same segments do not add to it.
            ++hits;
        }

        const btTransform start(btQuaternion::getIdentity(), from);
        const btTransform end(btQuaternion::getIdentity(), to);
        SolidOnly<btCollisionWorld::ClosestConvexResultCallback> bulletSweep(from, to);
        SolidOnly<btCollisionWorld::ClosestConvexResultCallback> walkedSweep(from, to);
        World().convexSweepTest(&sphere, start, end, bulletSweep);
        BroadphaseWalk::ConvexSweepTest(World(), sphere, start, end, walkedSweep);
        EXPECT_EQ(bulletSweep.m_hitCollisionObject, walkedSweep.m_hitCollisionObject);
        EXPECT_EQ(bulletSweep.m_closestHitFraction, walkedSweep.m_closestHitFraction);
        if (bulletSweep.hasHit())
        {
            ExpectSame(bulletSweep.m_hitPointWorld, walkedSweep.m_hitPointWorld);
        }
    }
    // Enough of the segments hit something for the shortened walks to matter.
    EXPECT_GT(hits, SEGMENT_COUNT / 4);
}

namespace
{
// The triangles a mesh walk hands over, in order, with their corners.
class TriangleLog : public btTriangleCallback
{
public:
    void processTriangle(btVector3* aTriangle, int aPart, int aIndex) override
    {
        // The corners are copied, because the array passed in belongs to the walk and is only good
        // during the call.
        entries.push_back({aPart, aIndex, aTriangle[0], aTriangle[1], aTriangle[2]});
    }

    struct Entry
    {
        int part;
        int index;
        btVector3 corners[3];
    };
    std::vector<Entry> entries;
};

// Requires the same triangles in the same order, with part, index and corners equal to the last
// bit.
void ExpectSameTriangles(const TriangleLog& aBullet, const TriangleLog& aWalked)
{
    ASSERT_EQ(aBullet.entries.size(), aWalked.entries.size());
    for (std::size_t entry = 0; entry < aBullet.entries.size(); ++entry)
    {
        EXPECT_EQ(aBullet.entries[entry].part, aWalked.entries[entry].part);
        EXPECT_EQ(aBullet.entries[entry].index, aWalked.entries[entry].index);
        for (int corner = 0; corner < 3; ++corner)
        {
            ExpectSame(aBullet.entries[entry].corners[corner], aWalked.entries[entry].corners[corner]);
        }
    }
}
} // namespace

TEST_F(BroadphaseWalkTest, MeshSweepsHandOverBulletsTriangles)
{
    // A fan of boxes swept over the mesh in its own frame: steep and grazing, long and
    // short, some along an axis, some starting below it.
    constexpr int STEPS = 9;
    // Totals Bullet's triangles over all sweeps, so the test can tell real agreement from two
    // empty logs.
    int swept = 0;
    for (int i = 0; i < STEPS; ++i)
    {
        for (int j = 0; j < STEPS; ++j)
        {
            const btVector3 from(-11.0f + 2.7f * i, 4.0f - j, -10.5f + 2.6f * j);
            // At i = j = 4 the offset is (0, -8, 0), a sweep straight down. At i = j or i = 3 the
            // z offset is 0, and at j = 4 the x offset is 0, which brings in directions with zero
            // components.
            const btVector3 to = from + btVector3(1.5f * (j - 4), -10.0f + 0.5f * i, i == j ? 0.0f : 0.8f * (i - 3));
            SCOPED_TRACE(testing::Message() << "sweep " << i << ", " << j);
            // The box is lopsided about the swept point on purpose: at i = 0 it does not reach
            // below the point, and at j = 0 it does not reach beyond it along z. A walk that
            // assumed equal halves would differ from Bullet.
            const btVector3 castMin(-0.3f, -0.2f * (i % 3), -0.4f);
            const btVector3 castMax(0.3f, 0.25f, 0.1f * j);
            TriangleLog bulletSweep;
            TriangleLog walkedSweep;
            Mesh().performConvexcast(&bulletSweep, from, to, castMin, castMax);
            // True means the walk did the sweep itself. A refusal must fail here, or the
            // comparison would test nothing.
            ASSERT_TRUE(MeshRayWalk::PerformConvexcast(Mesh(), walkedSweep, from, to, castMin, castMax));
            ExpectSameTriangles(bulletSweep, walkedSweep);
            swept += static_cast<int>(bulletSweep.entries.size());
        }
    }
    // With 81 sweeps this asks for more than one triangle per sweep on average.
    EXPECT_GT(swept, STEPS * STEPS);
}

TEST_F(BroadphaseWalkTest, MeshRaysHandOverBulletsTriangles)
{
    // The mesh's cells are 2.5 wide from -10, so rays at those coordinates run along the
    // edges of cells and of the tree's boxes.
    constexpr float DOWN = -Physics::MAX_QUERY_DISTANCE;
    // The rays are given in the mesh's own frame, so the tilt of the fixture's object plays no
    // part. The corner row shows how they meet cell borders: -5 is -10 + 2 * 2.5, and 2.5 is -10 +
    // 5 * 2.5.
    const struct
    {
        const char* name;
        btVector3 from;
        btVector3 to;
    } rays[] = {
        {"straight down", {1.3f, 5.0f, -2.2f}, {1.3f, -5.0f, -2.2f}},
        {"endless down, clamped", {-3.1f, 8.0f, 4.4f}, {-3.1f, 8.0f + DOWN, 4.4f}},
        {"straight up from below", {2.2f, -6.0f, 3.3f}, {2.2f, 6.0f, 3.3f}},
        {"along x through the bumps", {-12.0f, -1.3f, 0.7f}, {12.0f, -1.3f, 0.7f}},
        {"along -z through the bumps", {4.1f, -1.2f, 12.0f}, {4.1f, -1.2f, -12.0f}},
        {"down a cell corner", {-5.0f, 5.0f, 2.5f}, {-5.0f, -5.0f, 2.5f}},
        {"down the mesh's edge", {-10.0f, 5.0f, -10.0f}, {-10.0f, -5.0f, -10.0f}},
        {"along a cell edge", {-12.0f, -1.4f, 0.0f}, {12.0f, -1.4f, 0.0f}},
        {"inside the boxes, sloping", {-1.0f, -1.45f, -1.0f}, {3.0f, -1.1f, 6.0f}},
        {"inside the boxes, short", {0.4f, -1.3f, 0.6f}, {0.5f, -1.35f, 0.61f}},
        {"above the mesh, missing", {-4.0f, 3.0f, -4.0f}, {4.0f, 3.0f, 4.0f}},
        {"diagonal through it all", {-11.0f, 4.0f, -11.0f}, {11.0f, -4.0f, 11.0f}},
    };
    for (const auto& ray : rays)
    {
        SCOPED_TRACE(ray.name);
        TriangleLog bullet;
        TriangleLog walked;
        Mesh().performRaycast(&bullet, ray.from, ray.to);
        ASSERT_TRUE(MeshRayWalk::PerformRaycast(Mesh(), walked, ray.from, ray.to));
        ExpectSameTriangles(bullet, walked);
    }

    // A fan of rays over the mesh: steep and grazing, long and short, some along an axis,
    // some starting below it.
    constexpr int STEPS = 9;
    int reported = 0;
    for (int i = 0; i < STEPS; ++i)
    {
        for (int j = 0; j < STEPS; ++j)
        {
            // The fan's starts run from -11 to 10.6 in x, just past the grid's edges on both
            // sides, and from 4 down to -4 in y.
            const btVector3 from(-11.0f + 2.7f * i, 4.0f - j, -10.5f + 2.6f * j);
            const btVector3 to = from + btVector3(1.5f * (j - 4), -10.0f + 0.5f * i, i == j ? 0.0f : 0.8f * (i - 3));
            SCOPED_TRACE(testing::Message() << "ray " << i << ", " << j);
            TriangleLog bullet;
            TriangleLog walked;
            Mesh().performRaycast(&bullet, from, to);
            ASSERT_TRUE(MeshRayWalk::PerformRaycast(Mesh(), walked, from, to));
            ExpectSameTriangles(bullet, walked);
            reported += static_cast<int>(bullet.entries.size());
        }
    }
    // As with the sweeps, 81 rays must report more than 81 triangles between them.
    EXPECT_GT(reported, STEPS * STEPS);
}

TEST_F(BroadphaseWalkTest, MeshWalksLeaveUnusualRaysToBullet)
{
    const btVector3 zero(0, 0, 0);
    const btVector3 from(1.0f, 2.0f, 3.0f);
    const btVector3 nowhere(std::nanf(""), 0.0f, 0.0f);
    const btVector3 far(std::numeric_limits<float>::infinity(), 0.0f, 0.0f);
    // One log serves all four calls, as none of them may write to it.
    TriangleLog log;
    // A false return means the walk has not handled the ray: here one of no length, one with a NaN
    // end and one with an infinite start.
    EXPECT_FALSE(MeshRayWalk::PerformRaycast(Mesh(), log, from, from));
    EXPECT_FALSE(MeshRayWalk::PerformRaycast(Mesh(), log, from, nowhere));
    EXPECT_FALSE(MeshRayWalk::PerformRaycast(Mesh(), log, far, from));
    // Both ends of this sweep are ordinary; the NaN sits in the box's lower corner, which has to
    // be checked as well.
    EXPECT_FALSE(MeshRayWalk::PerformConvexcast(Mesh(), log, from, -from, nowhere, zero));
    // Nothing may be handed over before a refusal, or a caller that then turns to Bullet's walk
    // would see those triangles twice.
    EXPECT_TRUE(log.entries.empty());
}

namespace
{
// The most nodes a walk that crosses every node keeps pending at once: one for each turn
// into a second child on the way down.
int MostPending(const btDbvtNode* aNode)
{
    if (!aNode || aNode->isleaf())
    {
        return 0;
    }
    // Going into the first child leaves nothing pending, while going into the second leaves the
    // first waiting. A chain of three inner nodes gives 3 if it runs down through second children,
    // but 1 if it runs through first children.
    return std::max(MostPending(aNode->childs[0]), 1 + MostPending(aNode->childs[1]));
}

// A ray's and a small sphere's walks from aFrom to aTo reach the objects Bullet's reach,
// in the same order, with the same hits.
void ExpectSameReached(btCollisionWorld& aWorld, const btVector3& aFrom, const btVector3& aTo, std::size_t aReached)
{
    Reached<btCollisionWorld::AllHitsRayResultCallback> bullet(aFrom, aTo);
    Reached<btCollisionWorld::AllHitsRayResultCallback> walked(aFrom, aTo);
    aWorld.rayTest(aFrom, aTo, bullet);
    BroadphaseWalk::RayTest(aWorld, aFrom, aTo, walked);
    EXPECT_EQ(bullet.objects.size(), aReached);
    EXPECT_EQ(bullet.objects, walked.objects);
    ASSERT_EQ(bullet.m_collisionObjects.size(), walked.m_collisionObjects.size());
    for (int hit = 0; hit < bullet.m_collisionObjects.size(); ++hit)
    {
        EXPECT_EQ(bullet.m_collisionObjects[hit], walked.m_collisionObjects[hit]);
        EXPECT_EQ(bullet.m_hitFractions[hit], walked.m_hitFractions[hit]);
    }

    const btSphereShape sphere(0.2f);
    const btTransform fromPose(btQuaternion::getIdentity(), aFrom);
    const btTransform toPose(btQuaternion::getIdentity(), aTo);
    Reached<AllSweeps> bulletSweep;
    Reached<AllSweeps> walkedSweep;
    aWorld.convexSweepTest(&sphere, fromPose, toPose, bulletSweep);
    BroadphaseWalk::ConvexSweepTest(aWorld, sphere, fromPose, toPose, walkedSweep);
    EXPECT_EQ(bulletSweep.objects, walkedSweep.objects);
    ASSERT_EQ(bulletSweep.hits.size(), walkedSweep.hits.size());
    for (std::size_t hit = 0; hit < bulletSweep.hits.size(); ++hit)
    {
        EXPECT_EQ(bulletSweep.hits[hit].object, walkedSweep.hits[hit].object);
        EXPECT_EQ(bulletSweep.hits[hit].fraction, walkedSweep.hits[hit].fraction);
    }
}
} // namespace

TEST(BroadphaseWalkInsideOutTest, AnInsideOutBoxIsCrossedAsBulletCrossesIt)
{
    // Bullet compares each axis's entry only with the other axes' exits, so of a box turned
    // inside out along x it crosses some and misses others that a box the right way out
    // would be crossed by. A wide box beside it makes the pair's parent span it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    // The negative half extent puts the box's lower x bound above its upper one.
    btBoxShape insideOut(btVector3(-0.4f, 0.4f, 0.4f));
    btBoxShape wide(btVector3(2, 0.4f, 0.4f));
    btCollisionObject inverted;
    inverted.setCollisionShape(&insideOut);
    btCollisionObject beside;
    beside.setCollisionShape(&wide);
    beside.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 0, 5)));
    world.addCollisionObject(&inverted);
    world.addCollisionObject(&beside);

    ExpectSameReached(world, {-5, 0, 0}, {5, 0, 0}, 1);
    // The ray follows y = x + 0.2 and passes inside a box reaching 0.4 each way. On the inverted
    // box it enters the x range only near x = 0.4, yet has left the y range near x = 0.2, so
    // Bullet counts a miss.
    ExpectSameReached(world, {-1, -0.8f, 0}, {1, 1.2f, 0}, 0);
    // The objects are destroyed before the world, which was declared first, so they have to leave
    // it here.
    world.removeCollisionObject(&beside);
    world.removeCollisionObject(&inverted);
}

TEST(BroadphaseWalkDeepTreeTest, ARayThroughADeepTreeFindsWhatBulletFinds)
{
    // Boxes in a row, inserted one by one into the tree of resting objects, grow it into a
    // chain deeper than the walk keeps on its stack. One in the middle has no height (NaN),
    // which Bullet's tree takes into some of its boxes; its box test passes over the NaN
    // axis.
    constexpr int BOXES = 300;
    constexpr int UNPLACED = BOXES / 2;
    constexpr int SETTLING_PASSES = 4;
    // Stands for the number of nodes the walk keeps on its stack; if that number grows, this one
    // and the row of boxes must grow with it, or the deep case is no longer reached.
    constexpr int LOCAL_NODES = 64;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    const btBoxShape box(btVector3(0.4f, 0.4f, 0.4f));
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    world.setForceUpdateAllAabbs(false);
    for (int i = 0; i < BOXES; ++i)
    {
        auto object = std::make_unique<btCollisionObject>();
        // All objects share one shape. The cast is needed because Bullet takes a non-const
        // pointer.
        object->setCollisionShape(const_cast<btBoxShape*>(&box));
        // Heights cycle through 0 to 0.06, so the boxes differ slightly and still all lie across
        // the ray at y = 0.1.
        const float height = i == UNPLACED ? std::numeric_limits<float>::quiet_NaN() : 0.01f * (i % 7);
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(float(i), height, 0)));
        object->forceActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(object.get());
        objects.push_back(std::move(object));
        // A pass after each insertion lets the boxes settle into the fixed tree one after another
        // and not in one batch, and it is this order that grows the chain.
        world.performDiscreteCollisionDetection();
    }
    for (int pass = 0; pass < SETTLING_PASSES; ++pass)
    {
        world.performDiscreteCollisionDetection();
    }
    // Checks that the tree really came out deep enough. Without it, a change in how Bullet builds
    // its trees could quietly turn this into a shallow test.
    ASSERT_GT(std::max(MostPending(broadphase.m_sets[0].m_root), MostPending(broadphase.m_sets[1].m_root)),
              LOCAL_NODES);

    const btVector3 from(-5, 0.1f, 0.05f);
    const btVector3 to(BOXES + 5, 0.1f, 0.05f);
    // All 300 boxes are expected, the one without a height included, since the box test lets the
    // NaN axis pass.
    ExpectSameReached(world, from, to, BOXES);
    for (auto& object : objects)
    {
        // The vector of objects is destroyed before the world, so the world has to let go of them
        // first.
        world.removeCollisionObject(object.get());
    }
}
