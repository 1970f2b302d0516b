/*
 * Checks UpdateStaticAabb against Bullet's updateSingleAabb by running two identical collision
 * worlds side by side. Both worlds get the same poses at each step and differ only in the call
 * that refreshes an object's box. After each detection pass their broadphase state is flattened to
 * numbers and compared exactly, so any drift stops the test at the first step that shows it.
 */
#include "engine/physics/StaticBounds.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

// The short way through a moved static's bounds refresh must leave the broadphase as
// Bullet's own refresh does: boxes, trees, stage lists, counters and pairs.
namespace
{

// Members are built in the order written, and the later ones take addresses of the earlier ones:
// the dispatcher needs the configuration, and the world needs all three above it. Keep that order
// when adding members.
struct RawWorld
{
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    btSphereShape sphere{0.5f};
    btBoxShape box{btVector3(1.0f, 0.5f, 2.0f)};
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    RawWorld()
    {
        // With forced updates off, Bullet's detection pass refreshes the boxes of active objects
        // only. The sleeping objects below are therefore refreshed just by the explicit calls in
        // the test; otherwise Bullet would redo both worlds and hide a wrong shortcut.
        world.setForceUpdateAllAabbs(false);
        for (int i = 0; i < 6; ++i)
        {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(i % 2 == 0 ? static_cast<btCollisionShape*>(&sphere) : &box);
            // At a spacing of 1.5, a sphere of radius 0.5 at x = 0 ends at 0.5, where the box with
            // half width 1 at x = 1.5 begins. Neighbours thus meet at their edges, and small turns
            // or shifts make and break pairs.
            object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(1.5f * i, 0.0f, 0.0f)));
            object->forceActivationState(ISLAND_SLEEPING);
            // Adding the object creates its broadphase proxy from the current shape and pose, so
            // both must be set before this.
            world.addCollisionObject(object.get());
            objects.push_back(std::move(object));
        }
    }

    // Proxy addresses differ between the two worlds, so a proxy is named by its object's index,
    // which is comparable. A proxy that belongs to no object gives -1.
    int IndexOf(const btBroadphaseProxy* aProxy) const
    {
        for (std::size_t i = 0; i < objects.size(); ++i)
        {
            if (objects[i]->getBroadphaseHandle() == aProxy)
            {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Everything the two ways could leave differently, as numbers.
    std::vector<float> State() const
    {
        std::vector<float> state{static_cast<float>(broadphase.m_updates_call),
                                 static_cast<float>(broadphase.m_updates_done),
                                 static_cast<float>(broadphase.m_stageCurrent)};
        for (const auto& object : objects)
        {
            const auto* proxy = static_cast<const btDbvtProxy*>(object->getBroadphaseHandle());
            // The tree leaf is recorded apart from the proxy's own box, since Bullet may enlarge
            // the leaf for a moving proxy.
            const btDbvtVolume& leaf = proxy->leaf->volume;
            state.insert(state.end(),
                         {static_cast<float>(proxy->stage), proxy->m_aabbMin.x(), proxy->m_aabbMin.y(),
                          proxy->m_aabbMin.z(), proxy->m_aabbMax.x(), proxy->m_aabbMax.y(), proxy->m_aabbMax.z(),
                          leaf.Mins().x(), leaf.Mins().z(), leaf.Maxs().x(), leaf.Maxs().z()});
        }
        for (const btDbvtProxy* root : broadphase.m_stageRoots)
        {
            // A -1 opens each stage list, so moving a proxy from one list to the next changes the
            // result even if the overall order stays the same.
            state.push_back(-1.0f);
            for (const btDbvtProxy* proxy = root; proxy; proxy = proxy->links[1])
            {
                state.push_back(static_cast<float>(IndexOf(proxy)));
            }
        }
        // Bullet offers the pair array only through a non-const call; the cast serves reading
        // alone. Pairs are taken in array order, so their order counts too.
        const btBroadphasePairArray& pairs =
            const_cast<btDbvtBroadphase&>(broadphase).getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i)
        {
            state.insert(state.end(), {static_cast<float>(IndexOf(pairs[i].m_pProxy0)),
                                       static_cast<float>(IndexOf(pairs[i].m_pProxy1))});
        }
        return state;
    }
};

// Object i's pose at a step: spinning in place, creeping, jumping, or resting a while.
btTransform PoseAt(int aObject, int aStep)
{
    const float angle = 0.3f * static_cast<float>(aStep * (aObject + 1));
    btVector3 origin(1.5f * static_cast<float>(aObject), 0.0f, 0.0f);
    if (aObject == 1)
    {
        origin += btVector3(0.01f * static_cast<float>(aStep), 0.0f, 0.0f);
    }
    // Object 2 jumps 3 units along z at steps 4, 9, 14 and 19 and is back a step later, leaving
    // its neighbours and meeting them again.
    if (aObject == 2 && aStep % 5 == 4)
    {
        origin += btVector3(0.0f, 0.0f, 3.0f);
    }
    return btTransform(btQuaternion(btVector3(0.0f, 1.0f, 0.0f), angle), origin);
}

// Object 3 moves in steps 0 to 2, 8 to 10 and 16 to 18. The five still steps between let Bullet
// pass its proxy to the tree for resting objects, from which the next move must take it back.
bool Moves(int aObject, int aStep)
{
    return aObject != 3 || aStep % 8 < 3;
}

} // namespace

TEST(StaticBounds, LeavesTheBroadphaseAsBulletsOwnRefreshDoes)
{
    RawWorld shortcut;
    RawWorld bullets;
    // The worlds must match before the first step, or later differences would say nothing about
    // the refresh.
    ASSERT_EQ(shortcut.State(), bullets.State());
    for (int step = 0; step < 24; ++step)
    {
        for (int i = 0; i < static_cast<int>(shortcut.objects.size()); ++i)
        {
            if (!Moves(i, step))
            {
                continue;
            }
            shortcut.objects[i]->setWorldTransform(PoseAt(i, step));
            bullets.objects[i]->setWorldTransform(PoseAt(i, step));
            UpdateStaticAabb(shortcut.world, shortcut.broadphase, *shortcut.objects[i]);
            bullets.world.updateSingleAabb(bullets.objects[i].get());
        }
        shortcut.world.performDiscreteCollisionDetection();
        bullets.world.performDiscreteCollisionDetection();
        ASSERT_EQ(shortcut.State(), bullets.State()) << "after step " << step;
    }
}
