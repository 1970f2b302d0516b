/*
 * Keeps a Bullet world in step with the engine's colliders and bodies. Step pushes changed
 * transforms into Bullet, runs wheels and drag, simulates, copies body poses back and then
 * dispatches contacts. During that dispatch m_locked is set, so ordinary adds and removes wait in
 * m_pending until it ends. A solid collider under a body in the world becomes a child of that
 * body's compound; any other gets a static collision object of its own. Changes to the layer
 * matrix are only flagged, and the next operation that calls ApplyLayerChanges carries them out.
 */
#include "engine/physics/BulletWorld.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/MassProperties.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/StaticBounds.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine
{

namespace
{
constexpr int SOLVER_ITERATIONS = 10;
// Relative speed along the surface above which a contact uses the sliding friction, m/s.
constexpr btScalar STATIC_FRICTION_SPEED = 0.01f;
// One bit per layer in a 32-bit mask, so a valid layer is also a valid shift.
constexpr int LAYER_COUNT = 32;
// Every object is added with this same group and mask; which pairs may form is decided by
// PairFilter from tags and layers.
constexpr int COLLISION_GROUP = btBroadphaseProxy::DefaultFilter;
constexpr int COLLISION_MASK = btBroadphaseProxy::AllFilter;
constexpr Vector3 DEFAULT_GRAVITY{0.0f, -9.81f, 0.0f};
// The resting tree is rebuilt when at least this many of its leaves, and this share of
// them (one in REBALANCE_SHARE), came or went since the last rebuild.
constexpr int REBALANCE_MIN_LEAVES = 16;
constexpr int REBALANCE_SHARE = 10;

// What one side of a contact brings to the combined friction and bounce. The defaults stand in for
// a collider without a material, and for a side where no collider was found.
struct Surface
{
    float dynamicFriction = PhysicMaterial::DEFAULT_FRICTION;
    float staticFriction = PhysicMaterial::DEFAULT_FRICTION;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

Surface SurfaceOf(const Collider* aCollider)
{
    const PhysicMaterial* material = aCollider ? aCollider->GetMaterial().Get() : nullptr;
    if (!material)
    {
        return {};
    }
    return {material->dynamicFriction, material->staticFriction, material->bounciness, material->frictionCombine,
            material->bounceCombine};
}

// A tag on the shape that was hit wins, as it names the collider directly. Without one, or when
// its collider is gone, the object's own tag and aIndex decide.
Collider* ColliderOf(const btCollisionObjectWrapper& aWrapper, int aIndex)
{
    if (const auto* tag = static_cast<const CollisionTag*>(aWrapper.getCollisionShape()->getUserPointer()))
    {
        if (Collider* collider = tag->collider.Get())
        {
            return collider;
        }
    }
    return BulletWorld::ResolveCollider(*aWrapper.getCollisionObject(), aIndex);
}

// Velocity of the body's material at a world point, spin included, which is why the offset from
// the centre of mass is passed. An object that is not a rigid body counts as still.
btVector3 PointVelocity(const btCollisionObject& aObject, const btVector3& aPoint)
{
    const btRigidBody* body = btRigidBody::upcast(&aObject);
    return body ? body->getVelocityInLocalPoint(aPoint - body->getCenterOfMassPosition()) : btVector3(0, 0, 0);
}

// Takes the part along the normal out of the relative velocity and measures the rest. With a unit
// normal (0, 1, 0) and a relative velocity of (3, -2, 0), the dot product is -2, (3, 0, 0) remains
// and the speed is 3.
btScalar TangentialSpeed(const btManifoldPoint& aPoint, const btCollisionObject& a, const btCollisionObject& b)
{
    btVector3 relative =
        PointVelocity(a, aPoint.getPositionWorldOnA()) - PointVelocity(b, aPoint.getPositionWorldOnB());
    relative -= aPoint.m_normalWorldOnB * relative.dot(aPoint.m_normalWorldOnB);
    return relative.length();
}

// Asks the object's own shape, not the wrapper's: during the narrow phase the wrapper may hold
// just the single triangle being tested.
bool IsMesh(const btCollisionObjectWrapper& aWrapper)
{
    return aWrapper.getCollisionObject()->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

// Bullet's hook for every new or refreshed contact point: friction and bounce from the
// two colliders' materials, static friction while the surfaces do not slide. A point on
// a mesh triangle's shared edge first gets the surface's normal: else a box sliding over
// a fold (a curved wall's facets) is caught on the edge and stopped dead.
bool CombineSurfaces(btManifoldPoint& aPoint, const btCollisionObjectWrapper* aWrap0, int aPart0, int aIndex0,
                     const btCollisionObjectWrapper* aWrap1, int aPart1, int aIndex1)
{
    // Bullet wants the mesh's wrapper first, with that side's part and index, so the arguments
    // swap with the side the mesh is on. This may turn the point's normal, so it has to come
    // before the sliding speed is measured against that normal.
    if (IsMesh(*aWrap1))
    {
        btAdjustInternalEdgeContacts(aPoint, aWrap1, aWrap0, aPart1, aIndex1);
    }
    else if (IsMesh(*aWrap0))
    {
        btAdjustInternalEdgeContacts(aPoint, aWrap0, aWrap1, aPart0, aIndex0);
    }
    const Surface a = SurfaceOf(ColliderOf(*aWrap0, aIndex0));
    const Surface b = SurfaceOf(ColliderOf(*aWrap1, aIndex1));
    const bool sliding =
        TangentialSpeed(aPoint, *aWrap0->getCollisionObject(), *aWrap1->getCollisionObject()) > STATIC_FRICTION_SPEED;
    // Both sides use the same kind of friction, static or dynamic, chosen by the one sliding
    // speed. Friction and bounce each settle their own combine mode.
    aPoint.m_combinedFriction = PhysicMaterial::Combine(
        sliding ? a.dynamicFriction : a.staticFriction, sliding ? b.dynamicFriction : b.staticFriction,
        PhysicMaterial::CombineMode(a.frictionCombine, b.frictionCombine));
    aPoint.m_combinedRestitution = PhysicMaterial::Combine(
        a.bounciness, b.bounciness, PhysicMaterial::CombineMode(a.bounceCombine, b.bounceCombine));
    return true;
}

// Exact comparison without a tolerance, so even the smallest move counts. A rotation and its
// negated quaternion count as different, and a NaN never equals itself, so a pose holding one is
// always taken as changed.
bool SamePose(Vector3 aPosition, Quaternion aRotation, Vector3 bPosition, Quaternion bRotation)
{
    return aPosition.x == bPosition.x && aPosition.y == bPosition.y && aPosition.z == bPosition.z &&
           aRotation.x == bRotation.x && aRotation.y == bRotation.y && aRotation.z == bRotation.z &&
           aRotation.w == bRotation.w;
}

// Stricter than ==: 0.0f and -0.0f differ here, and the unused fourth lane of a Bullet vector is
// compared too. A false mismatch merely repeats work, while a match proves that every stored byte
// is the same.
template <class T>
bool SameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Matches by instance id, so entries are not resolved and dead ones do no harm. Every entry with
// the id goes; an absent target changes nothing.
template <class T>
void EraseRef(std::vector<Ref<T>>& aList, const Object& aTarget)
{
    const ObjectId id = aTarget.GetInstanceId();
    std::erase_if(aList, [id](const Ref<T>& aRef) { return aRef.Id() == id; });
}

bool IsValidLayer(int aLayer)
{
    return aLayer >= 0 && aLayer < LAYER_COUNT;
}
} // namespace

// Bullet walks every object each step for what only awake objects need (their bounds, a
// kinematic body's saved pose, their simulation islands). Resting statics are nearly all
// of them, and Bullet never wakes an object marked static that is not a body, so these
// walks visit only the bodies and the objects that were awake when added, in the world's
// order, as Bullet's would.
class RestingDynamicsWorld final : public btDiscreteDynamicsWorld
{
public:
    RestingDynamicsWorld(btDispatcher* aDispatcher, btBroadphaseInterface* aBroadphase, btConstraintSolver* aSolver,
                         btCollisionConfiguration* aConfiguration)
        : btDiscreteDynamicsWorld(aDispatcher, aBroadphase, aSolver, aConfiguration)
        , m_islands(*this)
    {
        // The base made Bullet's own island manager; this world's replaces it.
        m_islandManager->~btSimulationIslandManager();
        // Bullet allocated its manager with its aligned allocator and placement new, so it is
        // destroyed by hand and freed through the matching call.
        btAlignedFree(m_islandManager);
        m_islandManager = &m_islands;
        // m_islands is a member of this object, not a heap block, so the base destructor must not
        // free it.
        m_ownsIslandManager = false;
    }
    RestingDynamicsWorld(const RestingDynamicsWorld&) = delete;
    RestingDynamicsWorld& operator=(const RestingDynamicsWorld&) = delete;

    // The activation state at this moment decides the object's treatment: a sleeping static that
    // is not a body is settled once and left out of the per-step walks, anything else is tracked.
    // The caller therefore sets flags and activation state before adding.
    void addCollisionObject(btCollisionObject* aObject, int aGroup, int aMask) override
    {
        btDiscreteDynamicsWorld::addCollisionObject(aObject, aGroup, aMask);
        if (btRigidBody::upcast(aObject) || !aObject->isStaticObject() ||
            aObject->getActivationState() != ISLAND_SLEEPING)
        {
            Track(aObject);
            return;
        }
        Islands::Settle(*aObject);
    }

    void addRigidBody(btRigidBody* aBody) override
    {
        btDiscreteDynamicsWorld::addRigidBody(aBody);
        Track(aBody);
    }

    void addRigidBody(btRigidBody* aBody, int aGroup, int aMask) override
    {
        btDiscreteDynamicsWorld::addRigidBody(aBody, aGroup, aMask);
        Track(aBody);
    }

    // Leaving moves the world's last object into the hole, so the order is looked at again.
    void removeRigidBody(btRigidBody* aBody) override
    {
        // Bullet's removal of a body does not come back through the removeCollisionObject
        // override, so the entry is dropped here as well. A pointer left behind would be followed
        // by the next walk.
        std::erase(m_mayWake, aBody);
        m_inOrder = false;
        btDiscreteDynamicsWorld::removeRigidBody(aBody);
    }

    void removeCollisionObject(btCollisionObject* aObject) override
    {
        std::erase(m_mayWake, aObject);
        m_inOrder = false;
        btDiscreteDynamicsWorld::removeCollisionObject(aObject);
    }

    // With forced updates off, a resting static's bounds are not refreshed here. Whoever moves one
    // must update its box, as SyncStandalone does.
    void updateAabbs() override
    {
        if (getForceUpdateAllAabbs())
        {
            btDiscreteDynamicsWorld::updateAabbs();
            return;
        }
        for (btCollisionObject* object : InWorldOrder())
        {
            if (object->isActive())
            {
                updateSingleAabb(object);
            }
        }
    }

protected:
    // Bullet predicts every moving body's next pose here, but only keeps it for a body
    // swept for continuous collision; without one, only the hit fractions are reset.
    void createPredictiveContacts(btScalar aTimeStep) override
    {
        // A single body with a motion threshold is enough to hand the whole set to Bullet's full
        // pass.
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        {
            if (m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != 0.0f)
            {
                btDiscreteDynamicsWorld::createPredictiveContacts(aTimeStep);
                return;
            }
        }
        // Needed even with no swept body left: predictions from a step that still had one would
        // otherwise stay in the world.
        releasePredictiveContacts();
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        {
            m_nonStaticRigidBodies[i]->setHitFraction(1.0f);
        }
    }

    void saveKinematicState(btScalar aTimeStep) override
    {
        for (btCollisionObject* object : InWorldOrder())
        {
            btRigidBody* body = btRigidBody::upcast(object);
            if (body && body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            {
                SaveKinematicState(*body, aTimeStep);
            }
        }
    }

private:
    // Bullet derives the velocity from the last pose to this one and saves this pose as
    // the last. When the poses and step are those of the last derivation and the body
    // holds what it gave, that would write every value back unchanged.
    static void SaveKinematicState(btRigidBody& aBody, btScalar aTimeStep)
    {
        const CollisionTag* tag = BulletWorld::TagOf(aBody);
        const Rigidbody* owner = tag ? tag->body.Get() : nullptr;
        BodyState* state = owner ? PhysicsAccess::State(*owner) : nullptr;
        // Without a BodyState there is nowhere to remember the last derivation. A motion state can
        // supply a new pose inside Bullet's call, so comparing poses beforehand would prove
        // nothing.
        if (!state || aBody.getMotionState())
        {
            aBody.saveKinematicState(aTimeStep);
            return;
        }
        BodyState::KinematicStep& last = state->kinematicStep;
        const btTransform& from = aBody.getInterpolationWorldTransform();
        const btTransform& to = aBody.getWorldTransform();
        // In effect this skips a kinematic body that keeps still. Say it moves from A to B: that
        // step records A to B. The next one finds B to B, derives zero velocity and records it.
        // From the third on everything matches and the call returns early, until the pose, the
        // time step or a velocity changes.
        if (last.known && SameBits(from, to) && SameBits(from, last.from) && SameBits(to, last.to) &&
            SameBits(aTimeStep, last.timeStep) && SameBits(aBody.getLinearVelocity(), last.linear) &&
            SameBits(aBody.getInterpolationLinearVelocity(), last.linear) &&
            SameBits(aBody.getAngularVelocity(), last.angular) &&
            SameBits(aBody.getInterpolationAngularVelocity(), last.angular))
        {
            return;
        }
        // from and to refer to the body's own transforms, and Bullet's call overwrites the
        // interpolation pose with the current one. Copied after the call, both would hold the new
        // pose.
        last.from = from;
        last.to = to;
        aBody.saveKinematicState(aTimeStep);
        last.timeStep = aTimeStep;
        last.linear = aBody.getLinearVelocity();
        last.angular = aBody.getAngularVelocity();
        last.known = true;
    }

    // Bullet's island passes give every object its island fields each step; a resting
    // static's are always the same (no island, no companion, a whole step), so it gets
    // them once when it joins and the passes walk only what may wake, in world order:
    // the same islands, numbered the same, and the same manifolds for the solver.
    class Islands final : public btSimulationIslandManager
    {
    public:
        explicit Islands(RestingDynamicsWorld& aWorld)
            : m_world(aWorld)
        {
        }

        static void Settle(btCollisionObject& aObject)
        {
            aObject.setIslandTag(NO_ISLAND);
            aObject.setCompanionId(STATIC_COMPANION);
            aObject.setHitFraction(1.0f);
        }

        // Dynamic objects get consecutive tags from 0, because the tags index the union-find that
        // findUnions then joins along touching pairs. For a dynamic, a kinematic and another
        // dynamic object, the two dynamic ones get 0 and 1, and the union-find is made with 2
        // elements.
        void updateActivationState(btCollisionWorld* aWorld, btDispatcher* aDispatcher) override
        {
            int index = 0;
            for (btCollisionObject* object : m_world.InWorldOrder())
            {
                if (!object->isStaticOrKinematicObject())
                {
                    object->setIslandTag(index++);
                }
                object->setCompanionId(NO_COMPANION);
                object->setHitFraction(1.0f);
            }
            initUnionFind(index);
            findUnions(aDispatcher, aWorld);
        }

        // Walks the same list with the same counting rule as updateActivationState, so index meets
        // each object's own element again. The list must not change between the two calls.
        void storeIslandActivationState(btCollisionWorld* /*aWorld*/) override
        {
            int index = 0;
            for (btCollisionObject* object : m_world.InWorldOrder())
            {
                if (object->isStaticOrKinematicObject())
                {
                    object->setIslandTag(NO_ISLAND);
                    object->setCompanionId(STATIC_COMPANION);
                    continue;
                }
                // The object's own number gives way to the root of its set, so all members of an
                // island end up with one tag.
                object->setIslandTag(getUnionFind().find(index));
                // From here on m_sz no longer holds a set size: Bullet's island building reads it
                // as the object's place in the world's array.
                getUnionFind().getElement(index).m_sz = object->getWorldArrayIndex();
                object->setCompanionId(NO_COMPANION);
                ++index;
            }
        }

    private:
        // Bullet's values for these fields.
        static constexpr int NO_ISLAND = -1;
        static constexpr int NO_COMPANION = -1;
        static constexpr int STATIC_COMPANION = -2;

        RestingDynamicsWorld& m_world;
    };

    // Bullet's addRigidBody itself calls the virtual addCollisionObject, so one body can arrive
    // here twice. A second entry would give it two island numbers and leave the union-find counts
    // wrong.
    void Track(btCollisionObject* aObject)
    {
        if (std::find(m_mayWake.begin(), m_mayWake.end(), aObject) == m_mayWake.end())
        {
            m_mayWake.push_back(aObject);
            m_inOrder = false;
        }
    }

    // Sorting waits for the first walk after an object joined or left, so a burst of changes costs
    // one sort.
    const std::vector<btCollisionObject*>& InWorldOrder()
    {
        if (!m_inOrder)
        {
            std::sort(m_mayWake.begin(), m_mayWake.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
                return a->getWorldArrayIndex() < b->getWorldArrayIndex();
            });
            m_inOrder = true;
        }
        return m_mayWake;
    }

    // Plain pointers that own nothing: an object must leave the world, and so this list, before it
    // is freed.
    std::vector<btCollisionObject*> m_mayWake;
    // Whether m_mayWake is in world order: joining appends, only leaving reorders.
    bool m_inOrder = true;
    Islands m_islands;
};

// Pairs the broadphase may form: something must move or a trigger must meet a body, and
// the layers must collide. Static and kinematic pairs never reach the narrow phase.
class BulletWorld::PairFilter final : public btOverlapFilterCallback
{
public:
    explicit PairFilter(const BulletWorld& aWorld)
        : m_world(aWorld)
    {
    }

    // Objects without a tag on either side fall back to Bullet's group and mask test. Bullet asks
    // when a pair is about to form, so a change in the answer does not undo a pair it already
    // keeps.
    bool needBroadphaseCollision(btBroadphaseProxy* aProxy0, btBroadphaseProxy* aProxy1) const override
    {
        const CollisionTag* a = TagOf(*static_cast<const btCollisionObject*>(aProxy0->m_clientObject));
        const CollisionTag* b = TagOf(*static_cast<const btCollisionObject*>(aProxy1->m_clientObject));
        if (!a || !b)
        {
            return (aProxy0->m_collisionFilterGroup & aProxy1->m_collisionFilterMask) &&
                   (aProxy1->m_collisionFilterGroup & aProxy0->m_collisionFilterMask);
        }
        return !IsParked(*a) && !IsParked(*b) && Pairs(*a, *b) && m_world.LayersCollide(LayerOf(*a), LayerOf(*b));
    }

private:
    // Only a collider with an object of its own is parked, so a body's own object, whose tag names
    // no collider, never counts.
    static bool IsParked(const CollisionTag& aTag)
    {
        const Collider* collider = aTag.collider.Get();
        const ColliderState* state = collider ? PhysicsAccess::State(*collider) : nullptr;
        return state && state->parked;
    }

    static bool Pairs(const CollisionTag& a, const CollisionTag& b)
    {
        const Rigidbody* bodyA = a.body.Get();
        const Rigidbody* bodyB = b.body.Get();
        // A trigger riding a body does not report that body's own compound.
        if (bodyA && bodyA == bodyB)
        {
            return false;
        }
        const Collider* colliderA = a.collider.Get();
        const Collider* colliderB = b.collider.Get();
        const bool triggerA = colliderA && colliderA->IsTrigger();
        const bool triggerB = colliderB && colliderB->IsTrigger();
        // A body with no collider in the tag means the body's own object; a body and a collider
        // together mean a trigger riding that body. So a kinematic body against a wall gives no
        // pair, a dynamic body against the wall does, a riding trigger meets the wall because a
        // body is involved, and a free-standing trigger does not.
        const bool movingA = bodyA && !colliderA && !bodyA->IsKinematic();
        const bool movingB = bodyB && !colliderB && !bodyB->IsKinematic();
        return movingA || movingB || ((triggerA || triggerB) && (bodyA || bodyB));
    }

    const BulletWorld& m_world;
};

BulletWorld::BulletWorld()
    : m_configuration(std::make_unique<btDefaultCollisionConfiguration>())
    , m_dispatcher(std::make_unique<btCollisionDispatcher>(m_configuration.get()))
    , m_broadphase(std::make_unique<btDbvtBroadphase>())
    , m_solver(std::make_unique<btSequentialImpulseConstraintSolver>())
    , m_world(std::make_unique<RestingDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(), m_solver.get(),
                                                     m_configuration.get()))
    , m_filter(std::make_unique<PairFilter>(*this))
    , m_gravity(DEFAULT_GRAVITY)
{
    // All bits set: every layer collides with every other until SetLayersCollide clears a bit.
    m_layerMasks.fill(~0u);
    // Set before anything is added, as the filter is asked when pairs form.
    m_world->getPairCache()->setOverlapFilterCallback(m_filter.get());
    m_world->getSolverInfo().m_numIterations = SOLVER_ITERATIONS;
    // Only awake objects refresh their bounds each step; a moved static updates its own.
    m_world->setForceUpdateAllAabbs(false);
    // Moves queued before this world existed belong to no collider of it.
    Transform::TakeWatchedMoves(m_moves);
    m_world->setGravity(ToBullet(m_gravity));
    gContactAddedCallback = CombineSurfaces;
}

// Components can outlive this world, so each state that is still reachable is marked as out of it.
// A standalone collider's object is freed, while a body keeps its btRigidBody for a later world.
// Blank and dead entries resolve to null and are skipped.
BulletWorld::~BulletWorld()
{
    for (const Ref<Collider>& entry : m_standalone)
    {
        if (Collider* collider = entry.Get())
        {
            ColliderState& state = *PhysicsAccess::State(*collider);
            // The world holds a plain pointer to the object, so it leaves the world before it is
            // freed.
            m_world->removeCollisionObject(state.object.get());
            state.object.reset();
            state.inWorld = false;
        }
    }
    for (const Ref<Rigidbody>& entry : m_bodies)
    {
        if (Rigidbody* body = entry.Get())
        {
            BodyState& state = *PhysicsAccess::State(*body);
            m_world->removeRigidBody(state.body.get());
            state.inWorld = false;
            for (const Ref<Collider>& child : state.colliders)
            {
                if (Collider* collider = child.Get())
                {
                    PhysicsAccess::State(*collider)->inWorld = false;
                }
            }
            state.colliders.clear();
        }
    }
    if (gContactAddedCallback == CombineSurfaces)
    {
        gContactAddedCallback = nullptr;
    }
    // Goes first, while the dispatcher, broadphase, solver and configuration it points to still
    // exist.
    m_world.reset();
}

void BulletWorld::SetGravity(Vector3 aGravity)
{
    ApplyLayerChanges();
    m_gravity = aGravity;
    // Bodies do not depend on this value: SyncBody gives each one m_gravity or zero before every
    // step.
    m_world->setGravity(ToBullet(aGravity));
}

bool BulletWorld::LayersCollide(int aLayerA, int aLayerB) const
{
    if (!IsValidLayer(aLayerA) || !IsValidLayer(aLayerB))
    {
        return true;
    }
    // The row is A's mask and the bit is B's number. With a row of 0b1010, layer 3 gives 1 and
    // collides, layer 2 gives 0 and does not.
    return (m_layerMasks[static_cast<std::size_t>(aLayerA)] >> aLayerB) & 1u;
}

int BulletWorld::CollisionMask(int aLayer) const
{
    return IsValidLayer(aLayer) ? static_cast<int>(m_layerMasks[static_cast<std::size_t>(aLayer)]) : ~0;
}

// Writes both rows, so the matrix stays symmetric and LayersCollide may read just one of them.
// Separating layers 3 and 5 clears bit 5 in row 3 and bit 3 in row 5. A call that changes nothing
// returns early and spares the world a reinsertion.
void BulletWorld::SetLayersCollide(int aLayerA, int aLayerB, bool aCollide)
{
    if (LayersCollide(aLayerA, aLayerB) == aCollide)
    {
        return;
    }
    const auto a = static_cast<std::size_t>(aLayerA);
    const auto b = static_cast<std::size_t>(aLayerB);
    m_layerMasks[a] = aCollide ? (m_layerMasks[a] | (1u << b)) : (m_layerMasks[a] & ~(1u << b));
    m_layerMasks[b] = aCollide ? (m_layerMasks[b] | (1u << a)) : (m_layerMasks[b] & ~(1u << a));
    m_layersChanged = true;
}

// However many matrix changes came before, they cost one reinsertion here.
void BulletWorld::ApplyLayerChanges() const
{
    if (m_layersChanged)
    {
        m_layersChanged = false;
        ReinsertAll();
    }
}

// The broadphase keeps a pair once formed, so a changed matrix takes effect by
// inserting everything again.
void BulletWorld::ReinsertAll() const
{
    // Copied first, because each removal moves the world's last object into the gap. Adding back
    // from the copy also keeps the objects in their former order, which the island numbering
    // follows.
    btCollisionObjectArray& objects = m_world->getCollisionObjectArray();
    std::vector<btCollisionObject*> all(objects.size());
    for (int i = 0; i < objects.size(); ++i)
    {
        all[static_cast<std::size_t>(i)] = objects[i];
    }
    for (btCollisionObject* object : all)
    {
        // Bullet passes a rigid body on to removeRigidBody from here, so one call serves both
        // kinds. Adding has no such detour: a body must go through addRigidBody to be listed among
        // the bodies that move.
        m_world->removeCollisionObject(object);
    }
    for (btCollisionObject* object : all)
    {
        if (btRigidBody* body = btRigidBody::upcast(object))
        {
            m_world->addRigidBody(body, COLLISION_GROUP, COLLISION_MASK);
        }
        else
        {
            m_world->addCollisionObject(object, COLLISION_GROUP, COLLISION_MASK);
        }
    }
}

void BulletWorld::AddCollider(Collider& aCollider)
{
    // Contacts are being dispatched, so the object lists must not change under that loop.
    // ApplyPending takes the request up afterwards.
    if (m_locked)
    {
        m_pending.push_back({Request::AddCollider, &aCollider});
        return;
    }
    AddColliderNow(aCollider);
}

void BulletWorld::RemoveCollider(Collider& aCollider)
{
    if (m_locked)
    {
        m_pending.push_back({Request::RemoveCollider, &aCollider});
        return;
    }
    // Here true allows a standalone collider to be parked instead of taken out, which makes
    // switching it off and on again cheap.
    RemoveColliderNow(aCollider, true);
}

// Ignores the lock and is never queued: the collider is out when this returns, even in the middle
// of a contact dispatch.
void BulletWorld::DropCollider(Collider& aCollider)
{
    RemoveColliderNow(aCollider);
}

void BulletWorld::AddBody(Rigidbody& aBody)
{
    if (m_locked)
    {
        m_pending.push_back({Request::AddBody, &aBody});
        return;
    }
    AddBodyNow(aBody);
}

void BulletWorld::RemoveBody(Rigidbody& aBody)
{
    if (m_locked)
    {
        m_pending.push_back({Request::RemoveBody, &aBody});
        return;
    }
    RemoveBodyNow(aBody);
}

// Like RemoveBody, but takes effect at once even while the world is locked.
void BulletWorld::DropBody(Rigidbody& aBody)
{
    RemoveBodyNow(aBody);
}

// Erasing first keeps a wheel from being listed, and so stepped, twice. One that is added again
// moves to the end of the stepping order.
void BulletWorld::AddWheel(WheelCollider& aWheel)
{
    EraseRef(m_wheels, aWheel);
    m_wheels.push_back(&aWheel);
}

void BulletWorld::RemoveWheel(WheelCollider& aWheel)
{
    EraseRef(m_wheels, aWheel);
}

void BulletWorld::AddColliderNow(Collider& aCollider)
{
    ColliderState* state = PhysicsAccess::State(aCollider);
    if (state && state->parked)
    {
        // Pairs form again as bodies move over it, as for any resting geometry.
        state->parked = false;
        return;
    }
    // A collider without a built shape, or one already in the world, is left as it is, so repeated
    // adds are harmless.
    if (!state || !state->shape || state->inWorld)
    {
        return;
    }
    // The number is given on the first entry and kept when the collider leaves and returns.
    if (state->sequence == 0)
    {
        state->sequence = m_nextSequence++;
    }
    Rigidbody* body = aCollider.GetComponentInParent<Rigidbody>();
    const BodyState* bodyState = body ? PhysicsAccess::State(*body) : nullptr;
    // A body that has not joined yet is treated as none: the collider enters as static geometry,
    // and AddBodyNow moves it over when the body arrives.
    if (!bodyState || !bodyState->inWorld)
    {
        body = nullptr;
    }
    state->inWorld = true;
    // Triggers stay out of the compound because Bullet's no-response flag covers a whole object:
    // as a child, a trigger would block like its solid siblings or turn them all into triggers.
    if (body && !aCollider.IsTrigger())
    {
        state->tag.body = body;
        PhysicsAccess::State(*body)->colliders.push_back(&aCollider);
        RebuildBody(*body);
        return;
    }
    AddStandalone(aCollider, body);
}

// Gives the collider a static object of its own. aRides is the body a trigger travels with, or
// null for plain static geometry. Flags, activation state and pose are all set before the object
// is added, since the world sorts it by the first two and takes its bounds from the third.
void BulletWorld::AddStandalone(Collider& aCollider, Rigidbody* aRides)
{
    ColliderState& state = *PhysicsAccess::State(aCollider);
    state.tag.body = aRides;
    state.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *state.object;
    object.setCollisionShape(state.shape.get());
    object.setUserPointer(&state.tag);
    // A new btCollisionObject is already flagged static, so the other flags are added to that
    // rather than replacing it.
    int flags = object.getCollisionFlags() | BaseFlags();
    if (aCollider.IsTrigger())
    {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    object.setCollisionFlags(flags);
    // Static geometry rests: Bullet skips its bounds until a move updates them here. A
    // trigger riding a body stays awake so it still meets resting geometry.
    object.forceActivationState(aRides ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    Transform& transform = aCollider.GetTransform();
    // Remembering pose and version here means SyncStandalone acts on later moves alone.
    state.syncedPosition = transform.GetPosition();
    state.syncedRotation = transform.GetRotation();
    state.syncedVersion = transform.PoseVersion();
    transform.WatchPose();
    const btTransform pose = Compose(ToBullet(state.syncedPosition, state.syncedRotation), state.shapeOffset);
    object.setWorldTransform(pose);
    object.setInterpolationWorldTransform(pose);
    m_world->addCollisionObject(&object, COLLISION_GROUP, COLLISION_MASK);
    // Compacts once more than half the list is blank: 6 holes in 10 entries do it, 5 do not. This
    // must come before the new index is taken, because compacting renumbers the list.
    if (m_standaloneHoles * 2 > m_standalone.size())
    {
        CompactStandalone();
    }
    state.standaloneIndex = m_standalone.size();
    m_standalone.push_back(&aCollider);
}

// Blanks the entry instead of erasing it, so the indices held by other colliders stay right and
// nothing is searched or shifted. The id is checked first, as the stored index may not point at
// this collider; then the list is searched instead.
void BulletWorld::LeaveStandalone(Collider& aCollider, const ColliderState& aState)
{
    const std::size_t index = aState.standaloneIndex;
    if (index < m_standalone.size() && m_standalone[index].Id() == aCollider.GetInstanceId())
    {
        m_standalone[index].Reset();
        ++m_standaloneHoles;
        return;
    }
    EraseRef(m_standalone, aCollider);
}

// Keeps the joining order and renumbers what is left: [A, blank, C] becomes [A, C], and C's index
// drops from 2 to 1. The entries can be resolved without a check because the empty ones have just
// been erased.
void BulletWorld::CompactStandalone()
{
    std::erase_if(m_standalone, [](const Ref<Collider>& aRef) { return !aRef; });
    for (std::size_t index = 0; index < m_standalone.size(); ++index)
    {
        PhysicsAccess::State(*m_standalone[index].Get())->standaloneIndex = index;
    }
    m_standaloneHoles = 0;
}

// There are three ways out: a standalone collider that rides no body may be parked, any other
// collider with its own object loses that object, and a child of a compound is dropped from its
// body, which is then rebuilt.
void BulletWorld::RemoveColliderNow(Collider& aCollider, bool aMayPark)
{
    ApplyLayerChanges();
    ColliderState* state = PhysicsAccess::State(aCollider);
    if (!state || !state->inWorld)
    {
        return;
    }
    m_contacts.Forget(state->sequence);
    // A parked collider keeps its object and stays marked as in the world, so SyncStandalone goes
    // on following its transform and AddColliderNow has just one flag to clear. PairFilter turns
    // down new pairs with it meanwhile.
    if (aMayPark && state->object && !state->tag.body)
    {
        if (!state->parked)
        {
            state->parked = true;
            if (btBroadphaseProxy* proxy = state->object->getBroadphaseHandle())
            {
                // The filter is not asked again about pairs that already exist, so their cached
                // algorithms and contact points are cleared by hand.
                m_world->getPairCache()->cleanProxyFromPairs(proxy, m_dispatcher.get());
            }
        }
        return;
    }
    state->parked = false;
    state->inWorld = false;
    // Taken before the tag is cleared, since the compound case below still needs it.
    Rigidbody* body = state->tag.body.Get();
    state->tag.body.Reset();
    if (state->object)
    {
        m_world->removeCollisionObject(state->object.get());
        state->object.reset();
        LeaveStandalone(aCollider, *state);
        return;
    }
    if (body)
    {
        // The list must lose the collider before the rebuild, which makes the compound from
        // whatever the list holds.
        EraseRef(PhysicsAccess::State(*body)->colliders, aCollider);
        RebuildBody(*body);
    }
}

void BulletWorld::AddBodyNow(Rigidbody& aBody)
{
    BodyState* state = PhysicsAccess::State(aBody);
    if (!state || state->inWorld)
    {
        return;
    }
    if (state->sequence == 0)
    {
        state->sequence = m_nextSequence++;
    }
    // Colliders already in the world as static geometry move into the body.
    std::vector<Collider*> adopted;
    // The nearest parent body owns a collider, so colliders under a nested body are left alone.
    // Those adopted leave first, because AddColliderNow ignores anything that is still in the
    // world.
    for (Collider* collider : aBody.GetSceneObject().GetComponentsInChildren<Collider>())
    {
        const ColliderState* colliderState = PhysicsAccess::State(*collider);
        if (colliderState && colliderState->inWorld && collider->GetComponentInParent<Rigidbody>() == &aBody)
        {
            RemoveColliderNow(*collider);
            adopted.push_back(collider);
        }
    }
    // Must be set before the adopted colliders return: AddColliderNow would otherwise see no body
    // and make them static again.
    state->inWorld = true;
    m_bodies.push_back(&aBody);
    aBody.ApplyFlags();
    // The collider list is normally still empty here, so this gives the body its placeholder
    // shape, mass and pose. Bullet then adds a complete body, and each adopted solid collider
    // rebuilds it again.
    RebuildBody(aBody);
    m_world->addRigidBody(state->body.get(), COLLISION_GROUP, COLLISION_MASK);
    for (Collider* collider : adopted)
    {
        AddColliderNow(*collider);
    }
}

void BulletWorld::RemoveBodyNow(Rigidbody& aBody)
{
    ApplyLayerChanges();
    BodyState* state = PhysicsAccess::State(aBody);
    if (!state || !state->inWorld)
    {
        return;
    }
    // A copy, because RemoveColliderNow erases from state->colliders as it goes.
    std::vector<Ref<Collider>> released = state->colliders;
    // Triggers riding the body are not in its collider list; their tags are what ties them to it.
    for (const Ref<Collider>& entry : m_standalone)
    {
        const Collider* collider = entry.Get();
        if (collider && PhysicsAccess::State(*collider)->tag.body.Get() == &aBody)
        {
            released.push_back(entry);
        }
    }
    for (const Ref<Collider>& entry : released)
    {
        if (Collider* collider = entry.Get())
        {
            RemoveColliderNow(*collider);
        }
    }
    // Cleared before the colliders are added back, so that they find no body in the world and
    // become standalone.
    state->inWorld = false;
    m_world->removeRigidBody(state->body.get());
    EraseRef(m_bodies, aBody);
    m_contacts.Forget(state->sequence);
    state->colliders.clear();
    // What was part of the body stays in the world as static geometry.
    for (const Ref<Collider>& entry : released)
    {
        Collider* collider = entry.Get();
        if (collider && collider->IsActiveAndEnabled())
        {
            AddColliderNow(*collider);
        }
    }
}

// Taking the body out and adding it back makes Bullet sort it again as static or moving and ask
// the filter afresh for every pair, neither of which a change of flags alone would do.
void BulletWorld::RefreshBody(Rigidbody& aBody)
{
    ApplyLayerChanges();
    BodyState* state = PhysicsAccess::State(aBody);
    if (!state || !state->inWorld)
    {
        return;
    }
    m_world->removeRigidBody(state->body.get());
    aBody.ApplyFlags();
    aBody.ApplyMassProperties();
    m_world->addRigidBody(state->body.get(), COLLISION_GROUP, COLLISION_MASK);
}

// Rebuilds mass, compound and pose from the body's collider list and current transform. The
// compound's children keep the order of state.colliders, and ResolveCollider relies on that to
// turn a child index into a collider.
void BulletWorld::RebuildBody(Rigidbody& aBody)
{
    ApplyLayerChanges();
    BodyState& state = *PhysicsAccess::State(aBody);
    std::erase_if(state.colliders, [](const Ref<Collider>& aRef) { return !aRef; });
    const Transform& transform = aBody.GetTransform();
    state.syncedPosition = transform.GetPosition();
    state.syncedRotation = transform.GetRotation();
    state.syncedVersion = transform.PoseVersion();
    const btTransform objectPose = ToBullet(state.syncedPosition, state.syncedRotation);
    const btTransform toObject = objectPose.inverse();
    std::vector<MassProperties::Child>& children = m_children;
    children.clear();
    for (const Ref<Collider>& entry : state.colliders)
    {
        const Collider& collider = *entry.Get();
        const ColliderState& colliderState = *PhysicsAccess::State(collider);
        const Transform& colliderTransform = collider.GetTransform();
        // Collider frames are taken relative to the body's object: with no rotation, a body at
        // (10, 0, 0) and a collider at (12, 0, 0) give (2, 0, 0), before the shape's own offset.
        children.push_back(
            {colliderState.shape.get(),
             Compose(Compose(toObject, ToBullet(colliderTransform.GetPosition(), colliderTransform.GetRotation())),
                     colliderState.shapeOffset)});
    }
    if (!aBody.MassPropertiesAllSet())
    {
        // The small floor keeps a zero mass from reaching the computation.
        const MassProperties computed = MassProperties::Compute(children, std::max(aBody.GetMass(), btScalar(1e-6f)));
        state.autoCenterOfMass = FromBullet(computed.centerOfMass);
        state.autoInertia = FromBullet(computed.inertia);
        state.autoInertiaRotation = FromBullet(computed.inertiaRotation);
    }
    aBody.SetMassProperties();
    // Bullet places a body's origin at its centre of mass, so the child frames move into the mass
    // frame. With an unrotated frame centred at (0, 1, 0), a child at (0, 3, 0) ends up at (0, 2,
    // 0).
    const btTransform fromMassFrame = state.massFrame.inverse();
    std::vector<BodyShape::Child>& shapeChildren = m_shapeChildren;
    shapeChildren.clear();
    for (const MassProperties::Child& child : children)
    {
        shapeChildren.push_back({Compose(fromMassFrame, child.frame), const_cast<btCollisionShape*>(child.shape)});
    }
    if (children.empty())
    {
        // Keeps the compound from ever being empty. The inverse mass frame puts the placeholder at
        // the object's origin.
        shapeChildren.push_back({fromMassFrame, state.placeholder.get()});
    }
    state.compound->ReplaceChildren(shapeChildren);
    // The opposite of the step in WriteBackBodies: an unrotated object at (10, 0, 0) with its mass
    // centre at (0, 1, 0) gives a body at (10, 1, 0).
    const btTransform bodyPose = Compose(objectPose, state.massFrame);
    state.body->setWorldTransform(bodyPose);
    // Setting both poses alike keeps a kinematic body from deriving a velocity from the rebuild.
    state.body->setInterpolationWorldTransform(bodyPose);
    state.body->updateInertiaTensor();
    // Before the body is first added it has no broadphase entry to update; adding it works out the
    // bounds.
    if (state.body->getBroadphaseHandle())
    {
        m_world->updateSingleAabb(state.body.get());
    }
}

void BulletWorld::Step(float aDeltaTime)
{
    ApplyLayerChanges();
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // steps.
    if (!(aDeltaTime > 0.0f))
    {
        return;
    }
    SyncStandalone();
    SyncBodies();
    // Going by index stays valid should a wheel's step add to the list.
    for (std::size_t i = 0; i < m_wheels.size(); ++i)
    {
        if (WheelCollider* wheel = m_wheels[i].Get())
        {
            wheel->PhysicsStep(aDeltaTime);
        }
    }
    ApplyDrag(aDeltaTime);
    // With zero substeps allowed, Bullet does not split or accumulate time: it takes one step of
    // exactly aDeltaTime.
    m_world->stepSimulation(aDeltaTime, 0, aDeltaTime);
    BalanceRestingTree();
    // Comes before the dispatch, so contact handlers read the transforms of this step.
    WriteBackBodies();
    m_contacts.Gather(*m_dispatcher);
    m_locked = true;
    m_contacts.Dispatch();
    m_locked = false;
    ApplyPending();
}

// Bullet grows its tree of resting objects by insertion as statics settle, which leaves
// it lopsided (a track mesh's box spans the others), and every ray and pair search walks
// the extra nodes. A rebuild from the top once a scene has settled costs about what the
// lopsided tree costs in a few steps.
void BulletWorld::BalanceRestingTree()
{
    // Set 1 is the broadphase's tree of resting objects. After a rebuild at 100 leaves the limit
    // is max(16, 10) = 16; after one at 400 it is max(16, 40) = 40.
    btDbvt& resting = m_broadphase->m_sets[1];
    const int change = std::abs(resting.m_leaves - m_balancedLeaves);
    if (change >= std::max(REBALANCE_MIN_LEAVES, m_balancedLeaves / REBALANCE_SHARE))
    {
        resting.optimizeTopDown();
        m_balancedLeaves = resting.m_leaves;
    }
}

// Only colliders whose transform (or a parent) changed since the last step are looked
// at, in the order they joined.
void BulletWorld::SyncStandalone()
{
    std::vector<Collider*>& moved = m_moved;
    // The list is a member cleared on each use, so its memory is kept from step to step.
    moved.clear();
    Transform::TakeWatchedMoves(m_moves);
    for (const Ref<Transform>& entry : m_moves)
    {
        Transform* transform = entry.Get();
        if (!transform)
        {
            continue;
        }
        transform->GetSceneObject().ForEachComponent<Collider>([&moved](Collider& aCollider) {
            const ColliderState* state = PhysicsAccess::State(aCollider);
            // Children of a compound have no object and are passed over; their place is set when
            // the body is rebuilt. Parked colliders do qualify, so they are in the right place
            // when they return.
            if (state && state->object && state->inWorld)
            {
                moved.push_back(&aCollider);
            }
        });
    }
    const auto joinedEarlier = [](const Collider* a, const Collider* b) {
        return PhysicsAccess::State(*a)->standaloneIndex < PhysicsAccess::State(*b)->standaloneIndex;
    };
    // Things that move every frame usually move in the same order as they joined.
    if (!std::is_sorted(moved.begin(), moved.end(), joinedEarlier))
    {
        std::sort(moved.begin(), moved.end(), joinedEarlier);
    }
    for (Collider* collider : moved)
    {
        SyncStandalone(*collider);
    }
}

void BulletWorld::SyncStandalone(Collider& aCollider)
{
    ApplyLayerChanges();
    ColliderState& state = *PhysicsAccess::State(aCollider);
    const Transform& transform = aCollider.GetTransform();
    // The version is a cheap first test. It can change without the pose changing, for instance
    // when the same values are written again, so the poses are compared below before Bullet is
    // touched.
    if (transform.PoseVersion() == state.syncedVersion)
    {
        return;
    }
    const Vector3 position = transform.GetPosition();
    const Quaternion rotation = transform.GetRotation();
    state.syncedVersion = transform.PoseVersion();
    if (SamePose(position, rotation, state.syncedPosition, state.syncedRotation))
    {
        return;
    }
    state.syncedPosition = position;
    state.syncedRotation = rotation;
    const btTransform pose = Compose(ToBullet(position, rotation), state.shapeOffset);
    state.object->setWorldTransform(pose);
    state.object->setInterpolationWorldTransform(pose);
    // The per-step bounds pass skips sleeping objects, so without this a moved static would still
    // be looked for at its old place.
    UpdateStaticAabb(*m_world, *m_broadphase, *state.object);
}

void BulletWorld::SyncBodies()
{
    for (const Ref<Rigidbody>& entry : m_bodies)
    {
        if (Rigidbody* body = entry.Get())
        {
            SyncBody(*body);
        }
    }
}

// Picks up moves made outside the simulation: MovePosition targets and direct writes
// to the transform (teleports), then sets the body's gravity for the step.
void BulletWorld::SyncBody(Rigidbody& aBody)
{
    BodyState& state = *PhysicsAccess::State(aBody);
    btRigidBody& body = *state.body;
    const Transform& transform = aBody.GetTransform();
    const bool moving = state.movePosition || state.moveRotation;
    const bool written = transform.PoseVersion() != state.syncedVersion;
    Vector3 position = state.syncedPosition;
    Quaternion rotation = state.syncedRotation;
    if (written)
    {
        position = transform.GetPosition();
        rotation = transform.GetRotation();
        state.syncedVersion = transform.PoseVersion();
    }
    if (moving || (written && !SamePose(position, rotation, state.syncedPosition, state.syncedRotation)))
    {
        // A requested move wins over a direct write, separately for each part: with only a
        // position target, the rotation comes from the transform if it was written and from the
        // last synced pose if not. The targets are used once.
        position = state.movePosition.value_or(position);
        rotation = state.moveRotation.value_or(rotation);
        state.movePosition.reset();
        state.moveRotation.reset();
        const btTransform pose = Compose(ToBullet(position, rotation), state.massFrame);
        body.setWorldTransform(pose);
        // A kinematic body keeps its previous pose here, so the step derives its velocity.
        if (!(moving && aBody.IsKinematic()))
        {
            // With both poses equal, a teleport is not mistaken for motion.
            body.setInterpolationWorldTransform(pose);
        }
        body.updateInertiaTensor();
        state.syncedPosition = position;
        state.syncedRotation = rotation;
    }
    // Read before drag, gravity and the solver change it, so it is the velocity the body enters
    // the step with.
    state.stepVelocity = body.getLinearVelocity();
    const bool falls = aBody.GetUseGravity() && !aBody.IsKinematic();
    // Set on every step, because adding a body to Bullet can give it the world's gravity whatever
    // its own setting says.
    body.setGravity(falls ? ToBullet(m_gravity) : btVector3(0, 0, 0));
}

void BulletWorld::ApplyDrag(float aDeltaTime)
{
    for (const Ref<Rigidbody>& entry : m_bodies)
    {
        Rigidbody* body = entry.Get();
        // A kinematic body's velocity comes from its poses, so there is nothing to damp.
        if (!body || body->IsKinematic())
        {
            continue;
        }
        btRigidBody& bullet = *PhysicsAccess::State(*body)->body;
        // Drag 0.5 over 0.02 s keeps 1 - 0.01 = 0.99 of the velocity. Drag 100 would give 1 - 2 =
        // -1; the floor of zero stops the body instead of throwing it backwards.
        bullet.setLinearVelocity(bullet.getLinearVelocity() * std::max(0.0f, 1.0f - body->GetDrag() * aDeltaTime));
        bullet.setAngularVelocity(bullet.getAngularVelocity() *
                                  std::max(0.0f, 1.0f - body->GetAngularDrag() * aDeltaTime));
        ClampAngularVelocity(*body);
    }
}

// Scales the whole vector, so the spin axis stays the same: (0, 14, 0) with a limit of 7 is
// multiplied by 0.5 and becomes (0, 7, 0). The test against zero protects the division.
void BulletWorld::ClampAngularVelocity(Rigidbody& aBody)
{
    btRigidBody& body = *PhysicsAccess::State(aBody)->body;
    const btScalar speed = body.getAngularVelocity().length();
    const btScalar limit = aBody.GetMaxAngularVelocity();
    if (speed > limit && speed > 0.0f)
    {
        body.setAngularVelocity(body.getAngularVelocity() * (limit / speed));
    }
}

void BulletWorld::WriteBackBodies()
{
    for (const Ref<Rigidbody>& entry : m_bodies)
    {
        Rigidbody* body = entry.Get();
        if (!body)
        {
            continue;
        }
        BodyState& state = *PhysicsAccess::State(*body);
        // Clamped again after ApplyDrag did so, because the step itself can add spin.
        ClampAngularVelocity(*body);
        Transform& transform = body->GetTransform();
        const btTransform& bodyPose = state.body->getWorldTransform();
        // The same pose from the same mass frame over an untouched transform would write
        // the values it holds.
        if (transform.PoseVersion() != state.writtenVersion || !SameBits(bodyPose, state.writtenPose))
        {
            // Takes the mass frame back out, as the body's pose is that of its centre of mass and
            // the transform wants the object's.
            const btTransform objectPose = Compose(bodyPose, state.massFrame.inverse());
            transform.SetPositionAndRotation(FromBullet(objectPose.getOrigin()), FromBullet(objectPose.getRotation()));
        }
        // Read back from the transform rather than kept from the computation, so SyncBody compares
        // like with like. Storing the version as well keeps this write from looking like a
        // teleport at the next step.
        state.syncedPosition = transform.GetPosition();
        state.syncedRotation = transform.GetRotation();
        state.syncedVersion = transform.PoseVersion();
        state.writtenPose = bodyPose;
        state.writtenVersion = state.syncedVersion;
    }
}

void BulletWorld::ApplyPending()
{
    std::vector<Pending> pending;
    // The queue is emptied before any request runs, so one made meanwhile is not added to the list
    // being walked.
    pending.swap(m_pending);
    for (const Pending& entry : pending)
    {
        Component* target = entry.target.Get();
        if (!target)
        {
            continue;
        }
        // A request counts only if it agrees with the component's present state. For a collider in
        // the world that was disabled and enabled again during dispatch, the removal is skipped
        // because it is active, and the add finds it already in and does nothing.
        const bool active = target->IsActiveAndEnabled();
        switch (entry.request)
        {
            case Request::AddCollider:
                if (active)
                {
                    AddColliderNow(*static_cast<Collider*>(target));
                }
                break;
            case Request::RemoveCollider:
                if (!active)
                {
                    RemoveColliderNow(*static_cast<Collider*>(target), true);
                }
                break;
            case Request::AddBody:
                if (active)
                {
                    AddBodyNow(*static_cast<Rigidbody*>(target));
                }
                break;
            case Request::RemoveBody:
                if (!active)
                {
                    RemoveBodyNow(*static_cast<Rigidbody*>(target));
                }
                break;
        }
    }
    // Every collider leaves through RemoveColliderNow, so the holes are all counted.
    if (m_standaloneHoles > 0)
    {
        CompactStandalone();
    }
    std::erase_if(m_bodies, [](const Ref<Rigidbody>& aRef) { return !aRef; });
    std::erase_if(m_wheels, [](const Ref<WheelCollider>& aRef) { return !aRef; });
}

// Any user pointer set on an object in this world must be a CollisionTag, as the cast checks
// nothing. An object without one gives null.
const CollisionTag* BulletWorld::TagOf(const btCollisionObject& aObject)
{
    return static_cast<const CollisionTag*>(aObject.getUserPointer());
}

// A standalone object names its collider in the tag, and the index is ignored. For a body,
// aChildIndex selects from its colliders in compound order; an index outside the list, such as -1,
// falls back to the first. A body with no colliders, which has just its placeholder, gives null.
Collider* BulletWorld::ResolveCollider(const btCollisionObject& aObject, int aChildIndex)
{
    const CollisionTag* tag = TagOf(aObject);
    if (!tag)
    {
        return nullptr;
    }
    if (Collider* collider = tag->collider.Get())
    {
        return collider;
    }
    const Rigidbody* body = tag->body.Get();
    const BodyState* state = body ? PhysicsAccess::State(*body) : nullptr;
    if (!state || state->colliders.empty())
    {
        return nullptr;
    }
    const bool inRange = aChildIndex >= 0 && static_cast<std::size_t>(aChildIndex) < state->colliders.size();
    return state->colliders[inRange ? static_cast<std::size_t>(aChildIndex) : 0].Get();
}

// A collider's own layer comes first, so a riding trigger may differ from its body. A compound
// goes by the layer of the body's object, whatever layers its child colliders are on.
int BulletWorld::LayerOf(const CollisionTag& aTag)
{
    if (const Collider* collider = aTag.collider.Get())
    {
        return collider->GetSceneObject().GetLayer();
    }
    if (const Rigidbody* body = aTag.body.Get())
    {
        return body->GetSceneObject().GetLayer();
    }
    return 0;
}

// Bullet calls the contact hook when at least one of the two objects carries this flag; without it
// CombineSurfaces would not run.
int BulletWorld::BaseFlags()
{
    return btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
}

} // namespace engine
