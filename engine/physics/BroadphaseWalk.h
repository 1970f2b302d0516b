#pragma once

#include <btBulletDynamicsCommon.h>

// Ray and sweep queries over a dbvt broadphase, with Bullet's own results: the same box
// test in the same order of operations, the same leaves in the same order (the dynamic
// tree, then the fixed one) and the same narrow-phase call per leaf as
// btCollisionWorld::rayTest and convexSweepTest, on a leaner loop than Bullet's. Once a
// hit is found, boxes the ray enters beyond it are passed over: no object in them could
// report a nearer hit.
// Private to engine/physics.
namespace engine
{

class BroadphaseWalk
{
public:
    // aWorld's broadphase is a btDbvtBroadphase. As aWorld.rayTest(aFrom, aTo, aCallback).
    static void RayTest(const btCollisionWorld& aWorld, const btVector3& aFrom, const btVector3& aTo,
                        btCollisionWorld::RayResultCallback& aCallback);
    // As aWorld.convexSweepTest(&aShape, aFrom, aTo, aCallback), with no allowed penetration.
    static void ConvexSweepTest(const btCollisionWorld& aWorld, const btConvexShape& aShape, const btTransform& aFrom,
                                const btTransform& aTo, btCollisionWorld::ConvexResultCallback& aCallback);
};

} // namespace engine
