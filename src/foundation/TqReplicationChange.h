#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace TqShared
{

// The change test of both framework copies' replication, between a field's last sent
// value and its current one: vectors by distance (more than 0.001), floats by difference
// (more than 0.001), rotations by angle (more than half a degree), everything else by
// equality.
bool IsChange(const engine::Vector3& aLast, const engine::Vector3& aCurrent);
bool IsChange(const engine::Vector2& aLast, const engine::Vector2& aCurrent);
bool IsChange(float aLast, float aCurrent);
bool IsChange(const engine::Quaternion& aLast, const engine::Quaternion& aCurrent);

template <class T>
bool IsChange(const T& aLast, const T& aCurrent)
{
    return !(aLast == aCurrent);
}

} // namespace TqShared
