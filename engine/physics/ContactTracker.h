#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <utility>

// Turns Bullet's contact manifolds into collision and trigger enter/stay/exit calls.
// Private to engine/physics; owned by BulletWorld.
namespace engine
{

class Collider;
class Component;
class SceneObject;

class ContactTracker
{
public:
    // Reads the touching pairs of the step just taken.
    void Gather(btDispatcher& aDispatcher);
    // Calls enter, stay and exit on the objects of both sides, in pair order.
    void Dispatch();
    // Drops, without exit calls, every pair of a collider or body that left the world.
    void Forget(std::uint64_t aSequence);

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    struct CollisionPair
    {
        // The owners: a body, or a collider that is static geometry.
        Ref<Component> first;
        Ref<Component> second;
        Collision forFirst;
        Collision forSecond;
    };

    struct TriggerPair
    {
        Ref<Collider> first;
        Ref<Collider> second;
    };

    void AddTouch(const btCollisionObject& a, const btCollisionObject& b, const btManifoldPoint& aPoint);
    void AddCollision(const btCollisionObject& a, const btCollisionObject& b, Collider& aFirst, Collider& aSecond,
                      const btManifoldPoint& aPoint);
    void AddTrigger(Collider& a, Collider& b);
    void DispatchCollisions();
    void DispatchTriggers();

    std::map<Key, CollisionPair> m_collisions;
    std::map<Key, CollisionPair> m_previousCollisions;
    std::map<Key, TriggerPair> m_triggers;
    std::map<Key, TriggerPair> m_previousTriggers;
};

} // namespace engine
