/*
 * Keeps a triangle mesh as plain arrays and turns it into a Bullet shape on demand. The vertex and
 * triangle setters both go through SetMesh, which rebuilds only when the collider already has
 * physics state. BuildShape has IsUsable check the arrays, then copies them into the
 * ColliderState, whose copies the Bullet mesh and shape read.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/MeshShape.h"
#include "engine/physics/PhysicsState.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine
{

ENGINE_REGISTER_CLASS(MeshCollider);

const ClassInfo& MeshCollider::StaticClass()
{
    static const ClassInfo info =
        ClassBuilder<MeshCollider, Collider>("Engine.MeshCollider")
            .Property("vertices", &MeshCollider::GetVertices, &MeshCollider::SetVertices)
            .Property("triangles", &MeshCollider::GetTriangles, &MeshCollider::SetTriangles)
            .Property("smoothEdges", &MeshCollider::GetSmoothEdges, &MeshCollider::SetSmoothEdges)
            .Build();
    return info;
}

// Pairs the new vertices with the current triangles, so with physics state present a change to
// both arrays belongs in one SetMesh call; otherwise the first setter checks new data against old.
void MeshCollider::SetVertices(std::vector<Vector3> aVertices)
{
    SetMesh(std::move(aVertices), m_triangles);
}

void MeshCollider::SetTriangles(std::vector<int> aTriangles)
{
    SetMesh(m_vertices, std::move(aTriangles));
}

void MeshCollider::SetMesh(std::vector<Vector3> aVertices, std::vector<int> aTriangles)
{
    m_vertices = std::move(aVertices);
    m_triangles = std::move(aTriangles);
    if (PhysicsAccess::State(*this))
    {
        RebuildShape();
    }
}

void MeshCollider::SetSmoothEdges(bool aSmooth)
{
    if (aSmooth == m_smoothEdges)
    {
        return;
    }
    // The flag is read only when a MeshShape is constructed, so an existing shape needs a rebuild
    // to take it up.
    m_smoothEdges = aSmooth;
    if (PhysicsAccess::State(*this))
    {
        RebuildShape();
    }
}

bool MeshCollider::IsUsable() const
{
    // No mesh yet (made in code, given after waking) is not an error.
    if (m_triangles.empty() && m_vertices.empty())
    {
        return false;
    }
    if (m_triangles.empty() || m_triangles.size() % 3 != 0)
    {
        Log::Error("MeshCollider: the index count must be a positive multiple of 3; the mesh is left out", this);
        return false;
    }
    // Valid indices run from 0 to count - 1. With no vertices count is 0 and every index fails, so
    // BuildShape can call front() on its copy.
    const int count = static_cast<int>(m_vertices.size());
    if (std::any_of(m_triangles.begin(), m_triangles.end(), [count](int i) { return i < 0 || i >= count; }))
    {
        Log::Error("MeshCollider: an index is outside the vertex array; the mesh is left out", this);
        return false;
    }
    const auto notFinite = [](Vector3 v) { return !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z); };
    if (std::any_of(m_vertices.begin(), m_vertices.end(), notFinite))
    {
        Log::Error("MeshCollider: a vertex is not finite; the mesh is left out", this);
        return false;
    }
    return true;
}

bool MeshCollider::BuildShape(ColliderState& aState) const
{
    if (!IsUsable())
    {
        return false;
    }
    aState.vertices.clear();
    for (Vector3 vertex : m_vertices)
    {
        aState.vertices.push_back(ToBullet(vertex));
    }
    aState.indices = m_triangles;
    // Bullet keeps pointers into these arrays instead of copying them, so they must stay in place
    // while meshData is used. Twelve indices make four triangles.
    aState.meshData = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(aState.indices.size() / 3), aState.indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(aState.vertices.size()), static_cast<btScalar*>(aState.vertices.front()),
        static_cast<int>(sizeof(btVector3)));
    // The shape holds a reference to meshData, which must outlive it.
    aState.shape = std::make_unique<MeshShape>(*aState.meshData, m_smoothEdges);
    return true;
}

} // namespace engine
