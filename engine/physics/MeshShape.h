#pragma once

#include "engine/physics/MeshCellIndex.h"

#include <btBulletDynamicsCommon.h>

#include <memory>

// A triangle mesh collider's shape: Bullet's own, with the contact step's search of the
// mesh's quantized tree for the triangles a box overlaps run as a leaner loop (the
// nodes' boxes tested eight lanes at a time, the mesh's arrays read once per search).
// Bullet's node order, tests and triangle values, so every contact is Bullet's to the
// bit. Both that search and the query walks ask a grid of the tree's leaves first
// (`MeshCellIndex`). Private to engine/physics.
namespace engine
{

class MeshShape final : public btBvhTriangleMeshShape
{
public:
    // With smooth edges the shape carries its shared edges' folds for the contact step.
    MeshShape(btTriangleIndexVertexArray& aMesh, bool aSmoothEdges);

    void processAllTriangles(btTriangleCallback* aCallback, const btVector3& aAabbMin,
                             const btVector3& aAabbMax) const override;
    // Bullet's box for a pose, kept for the next ask: the contact step asks for the same
    // resting pose several times a step.
    void getAabb(const btTransform& aPose, btVector3& aAabbMin, btVector3& aAabbMax) const override;
    // A new scale builds a new tree, so the grid is made again on its next use.
    void setLocalScaling(const btVector3& aScaling) override;

    // The grid of the current tree's leaves, made on first use; null for a tree the walks
    // leave to Bullet.
    const MeshCellIndex* Cells() const;
    // Whether the mesh's parts have layouts the walks read (asked once: they are fixed).
    bool ReadableMesh() const;

private:
    // What the kept box was made from, and the box.
    struct Bounds
    {
        btTransform pose;
        btVector3 localMin;
        btVector3 localMax;
        btScalar margin = 0.0f;
        btVector3 min;
        btVector3 max;
        bool known = false;
    };

    btTriangleIndexVertexArray& m_mesh;
    // How each shared edge folds, for the contact step to give edge points the face's normal.
    btTriangleInfoMap m_edges;
    mutable Bounds m_bounds;
    mutable std::unique_ptr<MeshCellIndex> m_cells;
    mutable bool m_cellsMade = false;
    // -1 until first asked, then 0 or 1.
    mutable int m_readable = -1;
};

} // namespace engine
