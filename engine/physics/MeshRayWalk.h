#pragma once

#include <btBulletDynamicsCommon.h>

// A ray (or a box swept along it) through a triangle mesh's quantized tree with Bullet's
// own results: the same node tests in the same order of operations, the same triangles in
// the same order, each handed to the same triangle callback, as btBvhTriangleMeshShape's
// performRaycast and performConvexcast and btCollisionWorld's rayTestSingle and
// objectQuerySingle, on a leaner loop. A `MeshShape` narrow query tests only the leaves
// of its grid's cell (`MeshCellIndex`), with the same results. Private to engine/physics.
namespace engine
{

class MeshRayWalk
{
public:
    // As aMesh.performRaycast(&aCallback, aFrom, aTo); false (and nothing reported) when
    // the mesh is one this walk leaves to Bullet.
    static bool PerformRaycast(const btBvhTriangleMeshShape& aMesh, btTriangleCallback& aCallback,
                               const btVector3& aFrom, const btVector3& aTo);
    // As aMesh.performConvexcast(&aCallback, aFrom, aTo, aCastMin, aCastMax), or false.
    static bool PerformConvexcast(const btBvhTriangleMeshShape& aMesh, btTriangleCallback& aCallback,
                                  const btVector3& aFrom, const btVector3& aTo, const btVector3& aCastMin,
                                  const btVector3& aCastMax);
    // As btCollisionWorld::rayTestSingle(aFrom, aTo, &aObject, aObject's shape, its pose,
    // aCallback), taking Bullet's own path for every shape but a quantized triangle mesh.
    static void RayTestSingle(const btTransform& aFrom, const btTransform& aTo, btCollisionObject& aObject,
                              btCollisionWorld::RayResultCallback& aCallback);
    // As btCollisionWorld::objectQuerySingle(&aShape, aFrom, aTo, &aObject, aObject's shape,
    // its pose, aCallback, aAllowedPenetration), in the same way.
    static void ObjectQuerySingle(const btConvexShape& aShape, const btTransform& aFrom, const btTransform& aTo,
                                  btCollisionObject& aObject, btCollisionWorld::ConvexResultCallback& aCallback,
                                  btScalar aAllowedPenetration);
};

} // namespace engine
