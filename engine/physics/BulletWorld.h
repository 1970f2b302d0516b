#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BodyShape.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/MassProperties.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The Bullet world under one engine's PhysicsWorld: the dynamics world, the registry of
// what is in it, the fixed step and the contact callbacks. Private to engine/physics
// (and the benchmark, which times raw Bullet calls on the same world, and the tests
// that hold the world to Bullet's own results).
namespace engine
{

class Collider;
class Rigidbody;
struct ColliderState;
class WheelCollider;
struct CollisionTag;

class BulletWorld
{
public:
    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    // Anything that reads the world sees the layer matrix's changes applied.
    btDiscreteDynamicsWorld& World() const
    {
        ApplyLayerChanges();
        return *m_world;
    }
    Vector3 GetGravity() const { return m_gravity; }
    void SetGravity(Vector3 aGravity);
    bool LayersCollide(int aLayerA, int aLayerB) const;
    // Bit j set: the layer collides with layer j.
    int CollisionMask(int aLayer) const;
    void SetLayersCollide(int aLayerA, int aLayerB, bool aCollide);
    // While contact callbacks run; adds and removes wait until they are done.
    bool IsLocked() const { return m_locked; }

    // Joins or leaves the world now, or after the callbacks while locked. Drop* is for a
    // component being destroyed: it leaves at once, whatever the lock. A standalone
    // collider riding no body leaves by parking and joins again by unparking.
    void AddCollider(Collider& aCollider);
    void RemoveCollider(Collider& aCollider);
    void DropCollider(Collider& aCollider);
    void AddBody(Rigidbody& aBody);
    void RemoveBody(Rigidbody& aBody);
    void DropBody(Rigidbody& aBody);
    void AddWheel(WheelCollider& aWheel);
    void RemoveWheel(WheelCollider& aWheel);
    // Re-inserts a body whose kind changed (kinematic or not) so its pairs are rebuilt.
    void RefreshBody(Rigidbody& aBody);
    // Rebuilds a body's compound from its colliders and recomputes its mass properties.
    void RebuildBody(Rigidbody& aBody);

    // One fixed step: wheels, drag, the Bullet step, then contact callbacks.
    void Step(float aDeltaTime);

    static const CollisionTag* TagOf(const btCollisionObject& aObject);
    // The collider of a hit: a standalone object's own, or a body's child by index.
    static Collider* ResolveCollider(const btCollisionObject& aObject, int aChildIndex);
    static int LayerOf(const CollisionTag& aTag);
    // Collision flags every object of the layer carries (custom friction combine).
    static int BaseFlags();

private:
    enum class Request
    {
        AddCollider,
        RemoveCollider,
        AddBody,
        RemoveBody,
    };
    struct Pending
    {
        Request request;
        Ref<Component> target;
    };
    class PairFilter;

    void AddColliderNow(Collider& aCollider);
    // A standalone collider with no body to ride is parked when it may come back.
    void RemoveColliderNow(Collider& aCollider, bool aMayPark = false);
    void AddBodyNow(Rigidbody& aBody);
    void RemoveBodyNow(Rigidbody& aBody);
    void AddStandalone(Collider& aCollider, Rigidbody* aRides);
    void ApplyPending();
    void LeaveStandalone(Collider& aCollider, const ColliderState& aState);
    // Drops the holes left by colliders that left, keeping the order of the others.
    void CompactStandalone();
    // A changed layer matrix takes effect here, once for a run of changes (a camera sets
    // a whole row as it wakes), before the world is next read, stepped or changed in place.
    void ApplyLayerChanges() const;
    void ReinsertAll() const;
    void SyncStandalone();
    void SyncStandalone(Collider& aCollider);
    void SyncBodies();
    void SyncBody(Rigidbody& aBody);
    void ApplyDrag(float aDeltaTime);
    void WriteBackBodies();
    void BalanceRestingTree();
    static void ClampAngularVelocity(Rigidbody& aBody);

    std::unique_ptr<btDefaultCollisionConfiguration> m_configuration;
    std::unique_ptr<btCollisionDispatcher> m_dispatcher;
    std::unique_ptr<btDbvtBroadphase> m_broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_world;
    std::unique_ptr<PairFilter> m_filter;
    // What is in the world, in the order it joined (the order every pass walks).
    std::vector<Ref<Collider>> m_standalone;
    // Scratch lists of the standalone sync, kept so a step allocates nothing.
    std::vector<Ref<Transform>> m_moves;
    std::vector<Collider*> m_moved;
    // Scratch lists of a body rebuild.
    std::vector<MassProperties::Child> m_children;
    std::vector<BodyShape::Child> m_shapeChildren;
    std::size_t m_standaloneHoles = 0;
    std::vector<Ref<Rigidbody>> m_bodies;
    std::vector<Ref<WheelCollider>> m_wheels;
    std::vector<Pending> m_pending;
    ContactTracker m_contacts;
    // Bit j of entry i: layer i collides with layer j.
    std::array<std::uint32_t, 32> m_layerMasks;
    Vector3 m_gravity;
    std::uint64_t m_nextSequence = 1;
    // Leaves of the broadphase's resting tree when it was last rebuilt.
    int m_balancedLeaves = 0;
    bool m_locked = false;
    mutable bool m_layersChanged = false;
};

} // namespace engine
