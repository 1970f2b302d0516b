#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine
{

class Collider;
class Rigidbody;
class Transform;

// What a cast hit. A miss leaves the empty hit: no collider, zero point, normal and
// distance. The collider reference reads as empty once it is destroyed.
struct RaycastHit
{
    Collider* GetCollider() const { return collider.Get(); }
    Rigidbody* GetRigidbody() const;
    Transform* GetTransform() const;

    Vector3 point;
    Vector3 normal;
    // From the cast's origin along its direction, m.
    float distance = 0.0f;
    Ref<Collider> collider;
};

// Queries against the running engine's physics world and its global settings. Layer
// masks are bit masks of object layers. Queries never hit triggers nor the
// "Ignore Raycast" layer, whatever the mask. A distance of infinity stands for
// MAX_QUERY_DISTANCE. With no world yet, every query misses.
class Physics
{
public:
    static constexpr int IGNORE_RAYCAST_LAYER = 2;
    static constexpr int ALL_LAYERS = ~0;
    static constexpr int DEFAULT_RAYCAST_LAYERS = ~(1 << IGNORE_RAYCAST_LAYER);
    static constexpr float MAX_QUERY_DISTANCE = 100000.0f;

    // Default (0, -9.81, 0), m/s²; per engine.
    static Vector3 GetGravity();
    static void SetGravity(Vector3 aGravity);

    static bool Raycast(Vector3 aOrigin, Vector3 aDirection, float aMaxDistance = Mathf::Infinity(),
                        int aLayerMask = DEFAULT_RAYCAST_LAYERS);
    static bool Raycast(Vector3 aOrigin, Vector3 aDirection, RaycastHit& aHit, float aMaxDistance = Mathf::Infinity(),
                        int aLayerMask = DEFAULT_RAYCAST_LAYERS);
    // One hit per collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 aOrigin, Vector3 aDirection,
                                              float aMaxDistance = Mathf::Infinity(),
                                              int aLayerMask = DEFAULT_RAYCAST_LAYERS);
    // The first collider the moving sphere meets; colliders it overlaps at the start are
    // not hit. The distance is how far the sphere's centre travelled.
    static bool SphereCast(Vector3 aOrigin, float aRadius, Vector3 aDirection, RaycastHit& aHit,
                           float aMaxDistance = Mathf::Infinity(), int aLayerMask = DEFAULT_RAYCAST_LAYERS);
    static bool SphereCast(Vector3 aOrigin, float aRadius, Vector3 aDirection, float aMaxDistance = Mathf::Infinity(),
                           int aLayerMask = DEFAULT_RAYCAST_LAYERS);
    // One hit per collider, nearest first. Colliders the sphere overlaps at the start are
    // reported at distance 0, with the origin as point and the reversed direction as normal.
    static std::vector<RaycastHit> SphereCastAll(Vector3 aOrigin, float aRadius, Vector3 aDirection,
                                                 float aMaxDistance = Mathf::Infinity(),
                                                 int aLayerMask = DEFAULT_RAYCAST_LAYERS);
    // Colliders touching or inside the sphere, in the order they joined the world.
    static std::vector<Collider*> OverlapSphere(Vector3 aPosition, float aRadius,
                                                int aLayerMask = DEFAULT_RAYCAST_LAYERS);
    static bool CheckSphere(Vector3 aPosition, float aRadius, int aLayerMask = DEFAULT_RAYCAST_LAYERS);

    // The layer collision matrix: pairs of layers whose colliders pass through each other.
    static void IgnoreLayerCollision(int aLayerA, int aLayerB, bool aIgnore = true);
    static bool GetIgnoreLayerCollision(int aLayerA, int aLayerB);
};

} // namespace engine
