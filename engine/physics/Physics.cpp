/*
 * Checks the arguments of the public physics calls and passes the usable ones on to PhysicsQueries
 * or the PhysicsWorld. Casts go through Prepare, which turns the direction into a unit vector and
 * caps the distance; sphere overlaps have no direction and do their own checks. Bad numbers are
 * logged and end as a miss or an unchanged setting. The queries look the world up with Find and
 * accept null, while gravity and the layer setter use Get.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <optional>
#include <string>

namespace engine
{

namespace
{
bool IsFinite(Vector3 aValue)
{
    return std::isfinite(aValue.x) && std::isfinite(aValue.y) && std::isfinite(aValue.z);
}

// The cast's world, unit direction and length; empty (after a log line for bad input)
// when nothing can be hit.
struct Cast
{
    // Not null in a Cast that Prepare returns, so callers dereference it without a check.
    const BulletWorld* world;
    Vector3 direction;
    float distance;
};

// Callers pass their own name as aQuery so that the log line tells which query was misused. Ray
// casts leave aRadius at 0, which passes the check.
std::optional<Cast> Prepare(const char* aQuery, Vector3 aOrigin, Vector3 aDirection, float aMaxDistance,
                            float aRadius = 0.0f)
{
    // The distance is tested for NaN only, because infinity is the default and is capped below.
    if (!IsFinite(aOrigin) || !IsFinite(aDirection) || std::isnan(aMaxDistance) || !std::isfinite(aRadius) ||
        aRadius < 0.0f)
    {
        Log::Error(std::string("Physics.") + aQuery +
                   ": an argument is not a finite number (or a radius is negative); "
                   "no hit");
        return std::nullopt;
    }
    const PhysicsWorld* world = PhysicsWorld::Find();
    const Vector3 direction = aDirection.Normalized();
    // These cases are legal input that can't hit anything, so they end without a log line. A zero
    // direction leads nowhere, and a distance of 0 or less covers no ground.
    if (!world || direction == Vector3::Zero() || !(aMaxDistance > 0.0f))
    {
        return std::nullopt;
    }
    // The cap keeps the cast's end point finite: for direction (1, 0, 0), infinity times the zero
    // components would be NaN. An infinite distance becomes 100000, while 50 stays 50.
    return Cast{&world->Bullet(), direction, std::min(aMaxDistance, Physics::MAX_QUERY_DISTANCE)};
}

// Sets the mask alone; the filter's other fields, such as ignoreBody, keep their defaults.
QueryFilter MaskFilter(int aLayerMask)
{
    QueryFilter filter;
    filter.layerMask = aLayerMask;
    return filter;
}
} // namespace

// Null for a miss or once the collider is destroyed, as the reference is read again on each call.
Rigidbody* RaycastHit::GetRigidbody() const
{
    const Collider* hit = collider.Get();
    return hit ? hit->GetAttachedRigidbody() : nullptr;
}

// This is the transform of the collider that was hit, which need not be the one of its rigidbody.
Transform* RaycastHit::GetTransform() const
{
    const Collider* hit = collider.Get();
    return hit ? &hit->GetTransform() : nullptr;
}

Vector3 Physics::GetGravity()
{
    return PhysicsWorld::Get().GetGravity();
}

void Physics::SetGravity(Vector3 aGravity)
{
    // One NaN or infinite component refuses the whole vector, before it can reach the simulation.
    if (!IsFinite(aGravity))
    {
        Log::Error("Physics: gravity is not a finite vector; keeping the previous gravity");
        return;
    }
    PhysicsWorld::Get().SetGravity(aGravity);
}

bool Physics::Raycast(Vector3 aOrigin, Vector3 aDirection, float aMaxDistance, int aLayerMask)
{
    RaycastHit hit;
    return Raycast(aOrigin, aDirection, hit, aMaxDistance, aLayerMask);
}

bool Physics::Raycast(Vector3 aOrigin, Vector3 aDirection, RaycastHit& aHit, float aMaxDistance, int aLayerMask)
{
    // Cleared before Prepare, since a refused cast never reaches PhysicsQueries and would
    // otherwise leave the caller's old hit in place.
    aHit = {};
    const std::optional<Cast> cast = Prepare("Raycast", aOrigin, aDirection, aMaxDistance);
    // The test of cast must come first: it guards the dereferences in the call.
    return cast && PhysicsQueries::Raycast(*cast->world, aOrigin, cast->direction, cast->distance,
                                           MaskFilter(aLayerMask), aHit);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 aOrigin, Vector3 aDirection, float aMaxDistance, int aLayerMask)
{
    const std::optional<Cast> cast = Prepare("RaycastAll", aOrigin, aDirection, aMaxDistance);
    if (!cast)
    {
        return {};
    }
    return PhysicsQueries::RaycastAll(*cast->world, aOrigin, cast->direction, cast->distance, MaskFilter(aLayerMask));
}

bool Physics::SphereCast(Vector3 aOrigin, float aRadius, Vector3 aDirection, RaycastHit& aHit, float aMaxDistance,
                         int aLayerMask)
{
    aHit = {};
    const std::optional<Cast> cast = Prepare("SphereCast", aOrigin, aDirection, aMaxDistance, aRadius);
    return cast && PhysicsQueries::SphereCast(*cast->world, aOrigin, aRadius, cast->direction, cast->distance,
                                              MaskFilter(aLayerMask), aHit);
}

bool Physics::SphereCast(Vector3 aOrigin, float aRadius, Vector3 aDirection, float aMaxDistance, int aLayerMask)
{
    RaycastHit hit;
    return SphereCast(aOrigin, aRadius, aDirection, hit, aMaxDistance, aLayerMask);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 aOrigin, float aRadius, Vector3 aDirection, float aMaxDistance,
                                               int aLayerMask)
{
    const std::optional<Cast> cast = Prepare("SphereCastAll", aOrigin, aDirection, aMaxDistance, aRadius);
    if (!cast)
    {
        return {};
    }
    return PhysicsQueries::SphereCastAll(*cast->world, aOrigin, aRadius, cast->direction, cast->distance,
                                         MaskFilter(aLayerMask));
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 aPosition, float aRadius, int aLayerMask)
{
    // A radius of 0 is accepted; a negative, NaN or infinite one is not.
    if (!IsFinite(aPosition) || !std::isfinite(aRadius) || aRadius < 0.0f)
    {
        Log::Error("Physics.OverlapSphere: position or radius is not usable; nothing found");
        return {};
    }
    const PhysicsWorld* world = PhysicsWorld::Find();
    if (!world)
    {
        return {};
    }
    return PhysicsQueries::OverlapSphere(world->Bullet(), aPosition, aRadius, MaskFilter(aLayerMask));
}

// Collects the full list just to see whether it is empty, so bad input is logged under
// OverlapSphere's name and gives false.
bool Physics::CheckSphere(Vector3 aPosition, float aRadius, int aLayerMask)
{
    return !OverlapSphere(aPosition, aRadius, aLayerMask).empty();
}

void Physics::IgnoreLayerCollision(int aLayerA, int aLayerB, bool aIgnore)
{
    // Both layers are checked before the world is touched, so one bad index leaves the matrix as
    // it was.
    if (aLayerA < 0 || aLayerA >= SceneObject::LAYER_COUNT || aLayerB < 0 || aLayerB >= SceneObject::LAYER_COUNT)
    {
        Log::Error("Physics.IgnoreLayerCollision: layers must be 0..31; nothing changed");
        return;
    }
    PhysicsWorld::Get().IgnoreLayerCollision(aLayerA, aLayerB, aIgnore);
}

bool Physics::GetIgnoreLayerCollision(int aLayerA, int aLayerB)
{
    const PhysicsWorld* world = PhysicsWorld::Find();
    // With no world yet, no pair counts as ignored.
    return world && world->GetIgnoreLayerCollision(aLayerA, aLayerB);
}

} // namespace engine
