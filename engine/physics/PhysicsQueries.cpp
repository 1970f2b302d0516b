/*
 * Runs ray, sphere sweep and overlap queries against the Bullet world and turns the results into
 * RaycastHits or colliders. Each query builds a callback that carries the filter: IsCandidate
 * drops whole objects early, then every hit is resolved to its collider and tested again with
 * Accepts. Closest queries shorten the search with each accepted hit, while the collecting ones
 * keep the search at full length and store one entry per collider. Collider sequence numbers key
 * those entries and settle ties, which makes the order of results repeatable. Directions must be
 * unit vectors, since distances come from Bullet's hit fraction times the cast's length.
 */
#include "engine/physics/PhysicsQueries.h"

#include "engine/physics/BroadphaseWalk.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsState.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <map>
#include <utility>

namespace engine
{

namespace
{
// PhysicsQueries::Accepts, kept inline for the broadphase filter, which runs it on every
// collider of every body a query's walk reaches.
inline bool Passes(const Collider& aCollider, const QueryFilter& aFilter)
{
    const int layer = aCollider.GetSceneObject().GetLayer();
    // The layer's bit is shifted down to bit 0 and tested alone. With the mask ~(1 << 2), layer 2
    // gives 0 and is refused, and layer 3 gives 1 and goes on.
    if (aCollider.IsTrigger() || !((aFilter.layerMask >> layer) & 1) || !aCollider.IsInWorld())
    {
        return false;
    }
    // Tested apart from the mask, so even a mask of all layers leaves this layer out while the
    // flag is set.
    if (aFilter.skipIgnoreRaycastLayer && layer == Physics::IGNORE_RAYCAST_LAYER)
    {
        return false;
    }
    // The null test matters: without it, a collider with no attached body would equal a null
    // ignoreBody and be refused.
    return !aFilter.ignoreBody || aCollider.GetAttachedRigidbody() != aFilter.ignoreBody;
}

// Gives -1 when Bullet passes no shape info, so that ResolveCollider gets no child index.
int ChildIndexOf(const btCollisionWorld::LocalShapeInfo* aInfo)
{
    // For a compound, Bullet reports the child's index as the triangle index.
    return aInfo ? aInfo->m_triangleIndex : -1;
}

btVector3 WorldNormal(const btCollisionObject& aObject, const btVector3& aNormal, bool aInWorld)
{
    // A local normal is turned by the object's rotation only; its position must not shift a
    // direction.
    const btVector3 normal = aInWorld ? aNormal : aObject.getWorldTransform().getBasis() * aNormal;
    // A near-zero normal is returned as it is, because normalizing it would divide by a length of
    // about zero.
    return normal.fuzzyZero() ? normal : normal.normalized();
}

std::uint64_t SequenceOf(const Collider& aCollider)
{
    return PhysicsAccess::State(aCollider)->sequence;
}

// Fills aHit from a closest-hit callback (a ray's or a sweep's), or clears it.
template <typename Callback>
bool TakeClosest(const Callback& aCallback, float aDistance, RaycastHit& aHit)
{
    // The callback's hit is set only for an accepted collider, so refused hits count as a miss
    // here.
    if (!aCallback.hit)
    {
        aHit = {};
        return false;
    }
    aHit.point = FromBullet(aCallback.m_hitPointWorld);
    aHit.normal = FromBullet(aCallback.m_hitNormalWorld.fuzzyZero() ? aCallback.m_hitNormalWorld
                                                                    : aCallback.m_hitNormalWorld.normalized());
    // The fraction runs from 0 to 1 along the cast: 0.25 of a 40 m cast is 10 m.
    aHit.distance = aCallback.m_closestHitFraction * aDistance;
    aHit.collider = aCallback.hit;
    return true;
}

// Every entry must hold a live collider, as the tie-break dereferences it.
void SortHits(std::vector<RaycastHit>& aHits)
{
    std::sort(aHits.begin(), aHits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance)
        {
            return a.distance < b.distance;
        }
        // Without this tie-break, std::sort could leave hits at equal distance in any order.
        return SequenceOf(*a.collider.Get()) < SequenceOf(*b.collider.Get());
    });
}

// The query filter every callback applies: broadphase candidates by layer before the
// narrow phase, then each hit by the collider it resolves to.
template <typename Base>
class Filtered : public Base
{
public:
    // The filter is copied, so the callback doesn't depend on the caller's object; the other
    // arguments go to the Bullet base class.
    template <typename... Args>
    explicit Filtered(const QueryFilter& aFilter, Args&&... aArgs)
        : Base(std::forward<Args>(aArgs)...)
        , m_filter(aFilter)
    {
    }

    // Replaces Bullet's test of collision groups and masks instead of adding to it, so those don't
    // limit a query. The cast relies on each proxy's client object being a collision object, as
    // Bullet's collision world sets it.
    bool needsCollision(btBroadphaseProxy* aProxy) const override
    {
        return PhysicsQueries::IsCandidate(*static_cast<const btCollisionObject*>(aProxy->m_clientObject), m_filter);
    }

protected:
    // The collider a hit on aObject names, or null when the filter refuses it.
    Collider* Accepted(const btCollisionObject& aObject, const btCollisionWorld::LocalShapeInfo* aInfo) const
    {
        // The second test is needed because a body is a candidate as soon as one of its colliders
        // passes. For a body with a solid box and a trigger, a hit on the trigger is refused here.
        Collider* collider = BulletWorld::ResolveCollider(aObject, ChildIndexOf(aInfo));
        return collider && PhysicsQueries::Accepts(*collider, m_filter) ? collider : nullptr;
    }

    QueryFilter m_filter;
};

// The nearest hit per collider, keyed by the colliders' creation order.
class NearestPerCollider
{
public:
    // The entry to fill for a hit at aDistance, or null when a nearer one is kept.
    RaycastHit* Offer(const Collider& aCollider, float aDistance)
    {
        // A new entry starts with distance 0, which no hit could beat, so inserted has to be
        // tested first. For hits at 7, 5 and 6 m on one collider, the first fills the entry, the
        // second replaces it and the third gets null. The caller must fill an entry it is given.
        auto [entry, inserted] = hits.try_emplace(SequenceOf(aCollider));
        return inserted || aDistance < entry->second.distance ? &entry->second : nullptr;
    }

    std::map<std::uint64_t, RaycastHit> hits;
};

// Finds the nearest accepted ray hit and remembers its collider next to the point and normal that
// the base class records.
class ClosestRay final : public Filtered<btCollisionWorld::ClosestRayResultCallback>
{
public:
    ClosestRay(const btVector3& aFrom, const btVector3& aTo, const QueryFilter& aFilter)
        : Filtered(aFilter, aFrom, aTo)
    {
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& aResult, bool aNormalInWorld) override
    {
        Collider* collider = Accepted(*aResult.m_collisionObject, aResult.m_localShapeInfo);
        if (!collider)
        {
            // Returning the unchanged fraction keeps a refused hit from shortening the ray, so a
            // wall behind a trigger is still found.
            return m_closestHitFraction;
        }
        // The base call lowers m_closestHitFraction to this hit, and later reports must not lie
        // beyond it. The last collider stored is therefore the nearest.
        hit = collider;
        return ClosestRayResultCallback::addSingleResult(aResult, aNormalInWorld);
    }

    Collider* hit = nullptr;
};

// Collects every accepted hit, keeping the nearest per collider.
class AllRays final : public Filtered<btCollisionWorld::RayResultCallback>, public NearestPerCollider
{
public:
    AllRays(const QueryFilter& aFilter, float aLength)
        : Filtered(aFilter)
        , m_length(aLength)
    {
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& aResult, bool aNormalInWorld) override
    {
        if (Collider* collider = Accepted(*aResult.m_collisionObject, aResult.m_localShapeInfo))
        {
            const float distance = aResult.m_hitFraction * m_length;
            if (RaycastHit* entry = Offer(*collider, distance))
            {
                // The point is left out here; RaycastAll works it out from the distance
                // afterwards.
                entry->collider = collider;
                entry->distance = distance;
                entry->normal =
                    FromBullet(WorldNormal(*aResult.m_collisionObject, aResult.m_hitNormalLocal, aNormalInWorld));
            }
        }
        // The fraction is never lowered, so the search goes on past each hit to the colliders
        // behind it.
        return m_closestHitFraction;
    }

private:
    float m_length;
};

// The sweep's counterpart of ClosestRay, which also passes over colliders the sphere overlaps at
// the start.
class ClosestSweep final : public Filtered<btCollisionWorld::ClosestConvexResultCallback>
{
public:
    ClosestSweep(const btVector3& aFrom, const btVector3& aTo, const QueryFilter& aFilter)
        : Filtered(aFilter, aFrom, aTo)
    {
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& aResult, bool aNormalInWorld) override
    {
        Collider* collider = Accepted(*aResult.m_hitCollisionObject, aResult.m_localShapeInfo);
        // A hit at the very start is an initial overlap, which a single cast skips.
        if (!collider || aResult.m_hitFraction <= 0.0f)
        {
            // A skipped overlap doesn't shorten the sweep either, so the first collider farther
            // along can still be hit.
            return m_closestHitFraction;
        }
        hit = collider;
        return ClosestConvexResultCallback::addSingleResult(aResult, aNormalInWorld);
    }

    Collider* hit = nullptr;
};

// Unlike AllRays, it stores Bullet's contact point, because a sphere touches with its surface and
// the point is usually off the path of its centre. Bullet gives that point in world space, despite
// the name m_hitPointLocal.
class AllSweeps final : public Filtered<btCollisionWorld::ConvexResultCallback>, public NearestPerCollider
{
public:
    AllSweeps(const QueryFilter& aFilter, float aLength)
        : Filtered(aFilter)
        , m_length(aLength)
    {
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& aResult, bool aNormalInWorld) override
    {
        if (Collider* collider = Accepted(*aResult.m_hitCollisionObject, aResult.m_localShapeInfo))
        {
            const float distance = aResult.m_hitFraction * m_length;
            if (RaycastHit* entry = Offer(*collider, distance))
            {
                *entry = {
                    FromBullet(aResult.m_hitPointLocal),
                    FromBullet(WorldNormal(*aResult.m_hitCollisionObject, aResult.m_hitNormalLocal, aNormalInWorld)),
                    distance, collider};
            }
        }
        return m_closestHitFraction;
    }

private:
    float m_length;
};

class Overlaps final : public Filtered<btCollisionWorld::ContactResultCallback>
{
public:
    Overlaps(const btCollisionObject& aProbe, const QueryFilter& aFilter)
        : Filtered(aFilter)
        , m_probe(aProbe)
    {
    }

    btScalar addSingleResult(btManifoldPoint& aPoint, const btCollisionObjectWrapper* aWrap0, int /*aPart0*/,
                             int aIndex0, const btCollisionObjectWrapper* aWrap1, int /*aPart1*/, int aIndex1) override
    {
        // Bullet may hand over the pair in either order, so the probe is recognised by address and
        // the other side's shape and index are used.
        const bool probeFirst = aWrap0->getCollisionObject() == &m_probe;
        const btCollisionObjectWrapper& other = probeFirst ? *aWrap1 : *aWrap0;
        Collider* collider = ColliderOf(other, probeFirst ? aIndex1 : aIndex0);
        // A positive distance is a gap between the shapes; zero is touch and a negative one is
        // penetration.
        if (collider && aPoint.getDistance() <= 0.0f && PhysicsQueries::Accepts(*collider, m_filter))
        {
            // A collider can report several contact points; the first adds it and later ones
            // change nothing.
            found.try_emplace(SequenceOf(*collider), collider);
        }
        return 0.0f;
    }

    std::map<std::uint64_t, Collider*> found;

private:
    static Collider* ColliderOf(const btCollisionObjectWrapper& aWrapper, int aIndex)
    {
        // The shape's own tag names the collider directly. The cast needs each shape's user
        // pointer to be null or a CollisionTag.
        if (const auto* tag = static_cast<const CollisionTag*>(aWrapper.getCollisionShape()->getUserPointer()))
        {
            if (Collider* collider = tag->collider.Get())
            {
                return collider;
            }
        }
        // With no tag, or one whose collider is gone, the object and child index decide.
        return BulletWorld::ResolveCollider(*aWrapper.getCollisionObject(), aIndex);
    }

    const btCollisionObject& m_probe;
};
} // namespace

bool PhysicsQueries::Accepts(const Collider& aCollider, const QueryFilter& aFilter)
{
    return Passes(aCollider, aFilter);
}

// Cheap early test for a whole object: passing it means only that some collider on it could be
// accepted, so hits still need Accepts. Objects without a tag are never candidates.
bool PhysicsQueries::IsCandidate(const btCollisionObject& aObject, const QueryFilter& aFilter)
{
    const CollisionTag* tag = BulletWorld::TagOf(aObject);
    if (!tag)
    {
        return false;
    }
    // A tag that names a collider settles the answer alone; otherwise the tag's body is asked for
    // its colliders.
    if (const Collider* collider = tag->collider.Get())
    {
        return Passes(*collider, aFilter);
    }
    // A body is worth the narrow phase only if one of its colliders could be accepted.
    const Rigidbody* body = tag->body.Get();
    // An ignored body is refused at once, without going through its colliders.
    if (!body || body == aFilter.ignoreBody)
    {
        return false;
    }
    for (const Ref<Collider>& child : PhysicsAccess::State(*body)->colliders)
    {
        const Collider* collider = child.Get();
        if (collider && Passes(*collider, aFilter))
        {
            return true;
        }
    }
    return false;
}

bool PhysicsQueries::Raycast(const BulletWorld& aWorld, Vector3 aOrigin, Vector3 aDirection, float aDistance,
                             const QueryFilter& aFilter, RaycastHit& aHit)
{
    const btVector3 from = ToBullet(aOrigin);
    const btVector3 to = ToBullet(aOrigin + aDirection * aDistance);
    ClosestRay callback(from, to, aFilter);
    BroadphaseWalk::RayTest(aWorld.World(), from, to, callback);
    // Gets the same distance that set the end point, so the hit fraction converts back to metres
    // correctly.
    return TakeClosest(callback, aDistance, aHit);
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(const BulletWorld& aWorld, Vector3 aOrigin, Vector3 aDirection,
                                                   float aDistance, const QueryFilter& aFilter)
{
    AllRays callback(aFilter, aDistance);
    BroadphaseWalk::RayTest(aWorld.World(), ToBullet(aOrigin), ToBullet(aOrigin + aDirection * aDistance), callback);
    std::vector<RaycastHit> hits;
    for (auto& [sequence, hit] : callback.hits)
    {
        // The map's entries hold no point yet. A hit at 10 m from the origin along (0, 0, 1) gets
        // the point (0, 0, 10).
        hit.point = aOrigin + aDirection * hit.distance;
        hits.push_back(hit);
    }
    // The map is ordered by sequence number, so the hits still have to be put nearest first.
    SortHits(hits);
    return hits;
}

bool PhysicsQueries::SphereCast(const BulletWorld& aWorld, Vector3 aOrigin, float aRadius, Vector3 aDirection,
                                float aDistance, const QueryFilter& aFilter, RaycastHit& aHit)
{
    const btSphereShape sphere(aRadius);
    const btVector3 from = ToBullet(aOrigin);
    const btVector3 to = ToBullet(aOrigin + aDirection * aDistance);
    ClosestSweep callback(from, to, aFilter);
    BroadphaseWalk::ConvexSweepTest(aWorld.World(), sphere, btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), callback);
    return TakeClosest(callback, aDistance, aHit);
}

std::vector<RaycastHit> PhysicsQueries::SphereCastAll(const BulletWorld& aWorld, Vector3 aOrigin, float aRadius,
                                                      Vector3 aDirection, float aDistance, const QueryFilter& aFilter)
{
    std::vector<RaycastHit> hits;
    std::vector<std::uint64_t> overlapping;
    // Starting overlaps are collected by a separate query, which gives them their fixed distance,
    // point and normal whatever the sweep reports for them.
    for (Collider* collider : OverlapSphere(aWorld, aOrigin, aRadius, aFilter))
    {
        hits.push_back({aOrigin, -aDirection, 0.0f, collider});
        overlapping.push_back(SequenceOf(*collider));
    }
    const btSphereShape sphere(aRadius);
    const btVector3 from = ToBullet(aOrigin);
    const btVector3 to = ToBullet(aOrigin + aDirection * aDistance);
    AllSweeps callback(aFilter, aDistance);
    BroadphaseWalk::ConvexSweepTest(aWorld.World(), sphere, btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), callback);
    for (const auto& [sequence, hit] : callback.hits)
    {
        // A collider already listed as overlapping is left out of the sweep's results, or it would
        // appear twice.
        if (std::find(overlapping.begin(), overlapping.end(), sequence) == overlapping.end())
        {
            hits.push_back(hit);
        }
    }
    // Overlaps have distance 0 and so come before hits farther along, ordered among themselves by
    // sequence number.
    SortHits(hits);
    return hits;
}

std::vector<Collider*> PhysicsQueries::OverlapSphere(const BulletWorld& aWorld, Vector3 aCentre, float aRadius,
                                                     const QueryFilter& aFilter)
{
    btSphereShape sphere(aRadius);
    // The probe is a local object that is never added to the world; it and its sphere only have to
    // outlive contactTest.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(aCentre)));
    Overlaps callback(probe, aFilter);
    aWorld.World().contactTest(&probe, callback);
    std::vector<Collider*> colliders;
    // The map yields the colliders by ascending sequence number, not in the order Bullet found
    // them.
    for (const auto& [sequence, collider] : callback.found)
    {
        colliders.push_back(collider);
    }
    return colliders;
}

} // namespace engine
