#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <vector>

// Ray, sphere-sweep and overlap queries on a BulletWorld, with the layer's filtering.
// Private to engine/physics; Physics validates the arguments and calls these.
namespace engine
{

class BulletWorld;

struct QueryFilter
{
    int layerMask = Physics::DEFAULT_RAYCAST_LAYERS;
    // The wheel probe passes over its own body and ignores the "Ignore Raycast" rule.
    const Rigidbody* ignoreBody = nullptr;
    bool skipIgnoreRaycastLayer = true;
};

class PhysicsQueries
{
public:
    static bool Accepts(const Collider& aCollider, const QueryFilter& aFilter);
    // A first cut on whole objects; a body's children are judged one by one on a hit.
    static bool IsCandidate(const btCollisionObject& aObject, const QueryFilter& aFilter);

    // aDirection is normalised and aDistance finite and positive.
    static bool Raycast(const BulletWorld& aWorld, Vector3 aOrigin, Vector3 aDirection, float aDistance,
                        const QueryFilter& aFilter, RaycastHit& aHit);
    static std::vector<RaycastHit> RaycastAll(const BulletWorld& aWorld, Vector3 aOrigin, Vector3 aDirection,
                                              float aDistance, const QueryFilter& aFilter);
    static bool SphereCast(const BulletWorld& aWorld, Vector3 aOrigin, float aRadius, Vector3 aDirection,
                           float aDistance, const QueryFilter& aFilter, RaycastHit& aHit);
    static std::vector<RaycastHit> SphereCastAll(const BulletWorld& aWorld, Vector3 aOrigin, float aRadius,
                                                 Vector3 aDirection, float aDistance, const QueryFilter& aFilter);
    static std::vector<Collider*> OverlapSphere(const BulletWorld& aWorld, Vector3 aCentre, float aRadius,
                                                const QueryFilter& aFilter);
};

} // namespace engine
