#pragma once

#include <btBulletDynamicsCommon.h>

// A ray through a triangle mesh's quantized tree with Bullet's own results: the same node
// tests in the same order of operations, the same triangles in the same order, each
// handed to the same triangle callback, as btBvhTriangleMeshShape::performRaycast and
// btCollisionWorld::rayTestSingle, on a leaner loop. Private to engine/physics.
namespace engine
{

class MeshRayWalk
{
public:
    // As aMesh.performRaycast(&aCallback, aFrom, aTo); false (and nothing reported) when
    // the mesh is one this walk leaves to Bullet.
    static bool PerformRaycast(const btBvhTriangleMeshShape& aMesh, btTriangleCallback& aCallback,
                               const btVector3& aFrom, const btVector3& aTo);
    // As btCollisionWorld::rayTestSingle(aFrom, aTo, &aObject, aObject's shape, its pose,
    // aCallback), taking Bullet's own path for every shape but a quantized triangle mesh.
    static void RayTestSingle(const btTransform& aFrom, const btTransform& aTo, btCollisionObject& aObject,
                              btCollisionWorld::RayResultCallback& aCallback);
};

} // namespace engine
