#pragma once

#include <btBulletDynamicsCommon.h>

// A box swept through a triangle mesh's quantized tree with Bullet's own results: the same
// node tests in the same order of operations, the same triangles in the same order, each
// handed to the same triangle callback, as btBvhTriangleMeshShape's performConvexcast and
// btCollisionWorld's objectQuerySingle, on a leaner loop. Rays keep Bullet's own walk: it
// tests the quantized boxes as integers, which the wall clock favours over unpacking them.
// Private to engine/physics.
namespace engine
{

class MeshRayWalk
{
public:
    // As aMesh.performConvexcast(&aCallback, aFrom, aTo, aCastMin, aCastMax); false (and
    // nothing reported) when the mesh is one this walk leaves to Bullet.
    static bool PerformConvexcast(const btBvhTriangleMeshShape& aMesh, btTriangleCallback& aCallback,
                                  const btVector3& aFrom, const btVector3& aTo, const btVector3& aCastMin,
                                  const btVector3& aCastMax);
    // As btCollisionWorld::objectQuerySingle(&aShape, aFrom, aTo, &aObject, aObject's shape,
    // its pose, aCallback, aAllowedPenetration), taking Bullet's own path for every shape but
    // a quantized triangle mesh.
    static void ObjectQuerySingle(const btConvexShape& aShape, const btTransform& aFrom, const btTransform& aTo,
                                  btCollisionObject& aObject, btCollisionWorld::ConvexResultCallback& aCallback,
                                  btScalar aAllowedPenetration);
};

} // namespace engine
