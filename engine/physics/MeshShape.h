#pragma once

#include <btBulletDynamicsCommon.h>

// A triangle mesh collider's shape: Bullet's own, with the contact step's search of the
// mesh's quantized tree for the triangles a box overlaps run as a leaner loop (the
// nodes' boxes tested eight lanes at a time, the mesh's arrays read once per search).
// Bullet's node order, tests and triangle values, so every contact is Bullet's to the
// bit. Private to engine/physics.
namespace engine
{

class MeshShape final : public btBvhTriangleMeshShape
{
public:
    explicit MeshShape(btTriangleIndexVertexArray& aMesh);

    void processAllTriangles(btTriangleCallback* aCallback, const btVector3& aAabbMin,
                             const btVector3& aAabbMax) const override;

private:
    btTriangleIndexVertexArray& m_mesh;
};

} // namespace engine
