#pragma once

#include <btBulletDynamicsCommon.h>

// A moved static's bounds refresh, with Bullet's result and fewer steps for the common
// case of an object turning or shifting inside its broadphase leaf (a spinning pickup).
// Private to engine/physics.
namespace engine
{

// Leaves the object and the broadphase exactly as aWorld.updateSingleAabb would.
void UpdateStaticAabb(btCollisionWorld& aWorld, btDbvtBroadphase& aBroadphase, btCollisionObject& aObject);

} // namespace engine
