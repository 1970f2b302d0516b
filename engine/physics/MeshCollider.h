#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace engine
{

// A triangle mesh (static geometry such as a track) from vertex and index arrays: three
// indices per triangle into the vertices, in the object's local frame. The shape is
// built, with its bounding-volume tree, when the collider wakes and on each SetMesh; a
// mesh that cannot be used (no triangles, a count not divisible by three, an index out
// of range, a non-finite vertex) logs one line and leaves the collider out of the world.
class MeshCollider final : public Collider
{
    ENGINE_CLASS(MeshCollider)

public:
    const std::vector<Vector3>& GetVertices() const { return m_vertices; }
    const std::vector<int>& GetTriangles() const { return m_triangles; }
    void SetVertices(std::vector<Vector3> aVertices);
    void SetTriangles(std::vector<int> aTriangles);
    void SetMesh(std::vector<Vector3> aVertices, std::vector<int> aTriangles);
    // A curved surface's facets meet at shallow folds; with smooth edges a contact on a fold
    // takes the surface's normal, so a box sliding across is not caught on the edge.
    bool GetSmoothEdges() const { return m_smoothEdges; }
    void SetSmoothEdges(bool aSmooth);

protected:
    bool BuildShape(ColliderState& aState) const override;

private:
    bool IsUsable() const;

    std::vector<Vector3> m_vertices;
    std::vector<int> m_triangles;
    bool m_smoothEdges = false;
};

} // namespace engine
