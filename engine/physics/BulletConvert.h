#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <btBulletDynamicsCommon.h>

// Conversions between the engine's math types and Bullet's. Bullet carries no
// handedness, so components pass through unchanged. Private to engine/physics.
namespace engine
{

inline btVector3 ToBullet(Vector3 aVector)
{
    return {aVector.x, aVector.y, aVector.z};
}

inline btQuaternion ToBullet(Quaternion aRotation)
{
    return {aRotation.x, aRotation.y, aRotation.z, aRotation.w};
}

inline btTransform ToBullet(Vector3 aPosition, Quaternion aRotation)
{
    return btTransform(ToBullet(aRotation), ToBullet(aPosition));
}

inline Vector3 FromBullet(const btVector3& aVector)
{
    return {aVector.x(), aVector.y(), aVector.z()};
}

inline Quaternion FromBullet(const btQuaternion& aRotation)
{
    return {aRotation.x(), aRotation.y(), aRotation.z(), aRotation.w()};
}

} // namespace engine
