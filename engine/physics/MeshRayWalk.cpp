#include "engine/physics/MeshRayWalk.h"

#include "engine/physics/MeshPart.h"
#include "engine/physics/MeshShape.h"
#include "engine/physics/RayBox.h"

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <typeinfo>

namespace engine
{

namespace
{
// Bullet's own bridge from a mesh's triangle test to a world ray callback.
class TriangleBridge final : public btTriangleRaycastCallback
{
public:
    TriangleBridge(const btVector3& aFrom, const btVector3& aTo, btCollisionWorld::RayResultCallback& aCallback,
                   const btCollisionObject& aObject, const btTransform& aPose)
        : btTriangleRaycastCallback(aFrom, aTo, aCallback.m_flags)
        , m_callback(aCallback)
        , m_object(aObject)
        , m_pose(aPose)
    {
    }

    btScalar reportHit(const btVector3& aNormal, btScalar aFraction, int aPart, int aTriangle) override
    {
        btCollisionWorld::LocalShapeInfo shape;
        shape.m_shapePart = aPart;
        shape.m_triangleIndex = aTriangle;
        const btVector3 normal = m_pose.getBasis() * aNormal;
        btCollisionWorld::LocalRayResult result(&m_object, &shape, normal, aFraction);
        return m_callback.addSingleResult(result, true);
    }

private:
    btCollisionWorld::RayResultCallback& m_callback;
    const btCollisionObject& m_object;
    btTransform m_pose;
};

// Bullet's own bridge from a mesh's triangle sweep test to a world sweep callback.
class SweepBridge final : public btTriangleConvexcastCallback
{
public:
    SweepBridge(const btConvexShape& aShape, const btTransform& aFrom, const btTransform& aTo,
                btCollisionWorld::ConvexResultCallback& aCallback, const btCollisionObject& aObject,
                const btBvhTriangleMeshShape& aMesh, const btTransform& aPose)
        : btTriangleConvexcastCallback(&aShape, aFrom, aTo, aPose, aMesh.getMargin())
        , m_callback(aCallback)
        , m_object(aObject)
    {
    }

    btScalar reportHit(const btVector3& aNormal, const btVector3& aPoint, btScalar aFraction, int aPart,
                       int aTriangle) override
    {
        btCollisionWorld::LocalShapeInfo shape;
        shape.m_shapePart = aPart;
        shape.m_triangleIndex = aTriangle;
        if (aFraction <= m_callback.m_closestHitFraction)
        {
            btCollisionWorld::LocalConvexResult result(&m_object, &shape, aNormal, aPoint, aFraction);
            return m_callback.addSingleResult(result, true);
        }
        return aFraction;
    }

private:
    btCollisionWorld::ConvexResultCallback& m_callback;
    const btCollisionObject& m_object;
};

// Bullet's node callback locks the part for each triangle it reports; the mesh's parts are
// plain arrays, so a part is read once per walk and handed out the same.
class TriangleReporter
{
public:
    TriangleReporter(const btStridingMeshInterface& aMesh, btTriangleCallback& aCallback)
        : m_mesh(aMesh)
        , m_callback(aCallback)
    {
    }

    [[gnu::always_inline]] void Report(const btQuantizedBvhNode& aLeaf)
    {
        if (aLeaf.getPartId() != m_lockedId)
        {
            m_lockedId = aLeaf.getPartId();
            m_part = LockMeshPart(m_mesh, m_lockedId);
            m_mesh.unLockReadOnlyVertexBase(m_lockedId);
        }
        ReportMeshTriangle(m_part, m_mesh.getScaling(), m_callback, m_lockedId, aLeaf.getTriangleIndex());
    }

private:
    const btStridingMeshInterface& m_mesh;
    btTriangleCallback& m_callback;
    int m_lockedId = -1;
    MeshPart m_part;
};

// btQuantizedBvh keeps the frame of its quantized boxes protected; a class derived from
// it may name those members for reading.
struct TreeFrame : btQuantizedBvh
{
    static const btVector3& Origin(const btQuantizedBvh& aTree) { return aTree.*(&TreeFrame::m_bvhAabbMin); }
    static const btVector3& Scale(const btQuantizedBvh& aTree) { return aTree.*(&TreeFrame::m_bvhQuantization); }
};

#if defined(__SSE2__)
// A vector's three components in lanes, the fourth set to a plain number: a btVector3's
// fourth float is whatever was last stored there, and a denormal or NaN in a lane the
// test never reads still slows every operation on it.
__m128 Lanes(const btVector3& aVector, float aFourth)
{
    return _mm_setr_ps(aVector.getX(), aVector.getY(), aVector.getZ(), aFourth);
}
#endif

// What btQuantizedBvh::walkStacklessQuantizedTreeAgainstRay sets up for a ray (or a box
// swept along it, with its extents): the ray test's terms and the swept box's quantized
// bounds. In lanes, the box's corners are biased so that signed compares order them as
// unsigned ones, and padded so that the lanes a corner does not fill never fail.
struct MeshRay
{
    RayBox ray;
    btVector3 castMin;
    btVector3 castMax;
    unsigned short quantizedLow[3];
    unsigned short quantizedHigh[3];
#if defined(__SSE2__)
    __m128i upperLanes;
    __m128i lowerLanes;
    __m128 castMinLanes;
    __m128 castMaxLanes;
    __m128 originLanes;
    __m128 scaleLanes;
#else
    unsigned short boxMin[3];
    unsigned short boxMax[3];
#endif

    MeshRay(const btQuantizedBvh& aTree, const btVector3& aFrom, const btVector3& aTo, const btVector3& aCastMin,
            const btVector3& aCastMax);

    // btQuantizedBvh's test of a node: its quantized box against the swept box's as
    // integers first, then, only where they overlap, the ray against the node's box
    // unquantized (a count over the scale, plus the origin) less the cast's extents.
    bool Crosses(const btQuantizedBvh& aTree, const btQuantizedBvhNode& aNode) const;
};

MeshRay::MeshRay(const btQuantizedBvh& aTree, const btVector3& aFrom, const btVector3& aTo, const btVector3& aCastMin,
                 const btVector3& aCastMax)
    : castMin(aCastMin)
    , castMax(aCastMax)
{
    btVector3 direction = aTo - aFrom;
    direction.safeNormalize();
    ray.Aim(aFrom, direction, direction.dot(aTo - aFrom));
    btVector3 low = aFrom;
    btVector3 high = aFrom;
    low.setMin(aTo);
    high.setMax(aTo);
    // A ray's extents are zero; Bullet adds them all the same (which turns -0 into 0).
    low += aCastMin;
    high += aCastMax;
    aTree.quantizeWithClamp(quantizedLow, low, 0);
    aTree.quantizeWithClamp(quantizedHigh, high, 1);
#if defined(__SSE2__)
    constexpr short NEVER_ABOVE = 0x7fff;
    constexpr short NEVER_BELOW = -0x8000;
    const auto biased = [](unsigned short aValue) { return static_cast<short>(aValue ^ 0x8000u); };
    // A node's lanes: its lower corner, its upper corner, then its index.
    upperLanes = _mm_setr_epi16(biased(quantizedHigh[0]), biased(quantizedHigh[1]), biased(quantizedHigh[2]),
                                NEVER_ABOVE, NEVER_ABOVE, NEVER_ABOVE, NEVER_ABOVE, NEVER_ABOVE);
    lowerLanes = _mm_setr_epi16(NEVER_BELOW, NEVER_BELOW, NEVER_BELOW, biased(quantizedLow[0]), biased(quantizedLow[1]),
                                biased(quantizedLow[2]), NEVER_BELOW, NEVER_BELOW);
    castMinLanes = Lanes(aCastMin, 0.0f);
    castMaxLanes = Lanes(aCastMax, 0.0f);
    originLanes = Lanes(TreeFrame::Origin(aTree), 0.0f);
    scaleLanes = Lanes(TreeFrame::Scale(aTree), 1.0f);
    // Aim copies the vectors' fourth floats into the ray's lanes as they are.
    ray.fromLanes = Lanes(ray.from, 0.0f);
    ray.inverseLanes = Lanes(ray.inverse, 1.0f);
#else
    std::copy(quantizedLow, quantizedLow + 3, boxMin);
    std::copy(quantizedHigh, quantizedHigh + 3, boxMax);
#endif
}

[[gnu::always_inline]] inline bool MeshRay::Crosses(const btQuantizedBvh& aTree, const btQuantizedBvhNode& aNode) const
{
#if defined(__SSE2__)
    const __m128i corners = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&aNode));
    const __m128i biased = _mm_xor_si128(corners, _mm_set1_epi16(static_cast<short>(0x8000)));
    const __m128i outside = _mm_or_si128(_mm_cmpgt_epi16(biased, upperLanes), _mm_cmpgt_epi16(lowerLanes, biased));
    if (_mm_movemask_epi8(outside) != 0)
    {
        return false;
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128 lowerCount = _mm_cvtepi32_ps(_mm_unpacklo_epi16(corners, zero));
    const __m128 upperCount = _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_srli_si128(corners, 6), zero));
    const __m128 lower = _mm_sub_ps(_mm_add_ps(_mm_div_ps(lowerCount, scaleLanes), originLanes), castMaxLanes);
    const __m128 upper = _mm_sub_ps(_mm_add_ps(_mm_div_ps(upperCount, scaleLanes), originLanes), castMinLanes);
    bool undecided = false;
    const bool crosses = ray.Crosses(lower, upper, undecided);
    if (!undecided)
    {
        return crosses;
    }
#else
    if (!testQuantizedAabbAgainstQuantizedAabb(boxMin, boxMax, aNode.m_quantizedAabbMin, aNode.m_quantizedAabbMax))
    {
        return false;
    }
#endif
    return ray.CrossesAsBullet(aTree.unQuantize(aNode.m_quantizedAabbMin) - castMax,
                               aTree.unQuantize(aNode.m_quantizedAabbMax) - castMin);
}

// The walk's own loop, node for node: a node the ray misses is passed over with its
// subtree. A ray whose box fits in one of the grid's cells tests that cell's leaves
// instead, in the same order. The ray's terms are set up here, beside the loop, so that
// they stay in registers.
void WalkTree(const btQuantizedBvh& aTree, const MeshCellIndex* aCells, const btStridingMeshInterface& aMesh,
              btTriangleCallback& aCallback, const btVector3& aFrom, const btVector3& aTo, const btVector3& aCastMin,
              const btVector3& aCastMax)
{
    const MeshRay ray(aTree, aFrom, aTo, aCastMin, aCastMax);
    const btQuantizedBvhNode* nodes = &const_cast<btQuantizedBvh&>(aTree).getQuantizedNodeArray()[0];
    TriangleReporter reporter(aMesh, aCallback);
    std::span<const int> leaves;
    if (aCells && aCells->Candidates(ray.quantizedLow, ray.quantizedHigh, leaves))
    {
        for (const int leaf : leaves)
        {
            if (ray.Crosses(aTree, nodes[leaf]))
            {
                reporter.Report(nodes[leaf]);
            }
        }
        return;
    }
    const btQuantizedBvhNode* node = nodes;
    const btQuantizedBvhNode* const end = node + (node->isLeafNode() ? 1 : node->getEscapeIndex());
    while (node < end)
    {
        if (ray.Crosses(aTree, *node))
        {
            if (node->isLeafNode())
            {
                reporter.Report(*node);
            }
            ++node;
        }
        else
        {
            node += node->isLeafNode() ? 1 : node->getEscapeIndex();
        }
    }
}

// The meshes the walk reads as Bullet does, for a ray long enough to normalise. A ray or
// cast that is not finite stays Bullet's: its quantized bounds come from conversions the
// language leaves undefined. Our own meshes know whether their parts are readable.
const btQuantizedBvh* WalkableTree(const btBvhTriangleMeshShape& aMesh, const MeshShape* aOurs, const btVector3& aFrom,
                                   const btVector3& aTo, const btVector3& aCastMin, const btVector3& aCastMax)
{
    btOptimizedBvh* tree = const_cast<btBvhTriangleMeshShape&>(aMesh).getOptimizedBvh();
    const btStridingMeshInterface* mesh = aMesh.getMeshInterface();
    const btScalar length2 = (aTo - aFrom).length2();
    if (!tree || !mesh || !tree->isQuantized() || tree->getQuantizedNodeArray().size() == 0 ||
        length2 < SIMD_EPSILON * SIMD_EPSILON || !std::isfinite(length2) ||
        !std::isfinite((aCastMax - aCastMin).length2()) || !(aOurs ? aOurs->ReadableMesh() : IsReadableMesh(*mesh)))
    {
        return nullptr;
    }
    return tree;
}
} // namespace

bool MeshRayWalk::PerformRaycast(const btBvhTriangleMeshShape& aMesh, btTriangleCallback& aCallback,
                                 const btVector3& aFrom, const btVector3& aTo)
{
    return PerformConvexcast(aMesh, aCallback, aFrom, aTo, btVector3(0, 0, 0), btVector3(0, 0, 0));
}

bool MeshRayWalk::PerformConvexcast(const btBvhTriangleMeshShape& aMesh, btTriangleCallback& aCallback,
                                    const btVector3& aFrom, const btVector3& aTo, const btVector3& aCastMin,
                                    const btVector3& aCastMax)
{
    const MeshShape* ours = typeid(aMesh) == typeid(MeshShape) ? static_cast<const MeshShape*>(&aMesh) : nullptr;
    const btQuantizedBvh* tree = WalkableTree(aMesh, ours, aFrom, aTo, aCastMin, aCastMax);
    if (!tree)
    {
        return false;
    }
    // Our own meshes keep a grid of their leaves.
    WalkTree(*tree, ours ? ours->Cells() : nullptr, *aMesh.getMeshInterface(), aCallback, aFrom, aTo, aCastMin,
             aCastMax);
    return true;
}

void MeshRayWalk::RayTestSingle(const btTransform& aFrom, const btTransform& aTo, btCollisionObject& aObject,
                                btCollisionWorld::RayResultCallback& aCallback)
{
    const btCollisionShape* shape = aObject.getCollisionShape();
    if (shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE)
    {
        // rayTestSingle's way into a triangle mesh, in the mesh's own frame.
        const btTransform& pose = aObject.getWorldTransform();
        const btTransform toMesh = pose.inverse();
        const btVector3 from = toMesh * aFrom.getOrigin();
        const btVector3 to = toMesh * aTo.getOrigin();
        TriangleBridge bridge(from, to, aCallback, aObject, pose);
        bridge.m_hitFraction = aCallback.m_closestHitFraction;
        if (PerformRaycast(static_cast<const btBvhTriangleMeshShape&>(*shape), bridge, from, to))
        {
            return;
        }
    }
    btCollisionWorld::rayTestSingle(aFrom, aTo, &aObject, shape, aObject.getWorldTransform(), aCallback);
}

void MeshRayWalk::ObjectQuerySingle(const btConvexShape& aShape, const btTransform& aFrom, const btTransform& aTo,
                                    btCollisionObject& aObject, btCollisionWorld::ConvexResultCallback& aCallback,
                                    btScalar aAllowedPenetration)
{
    const btCollisionShape* shape = aObject.getCollisionShape();
    if (shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE)
    {
        // objectQuerySingle's way into a triangle mesh, in the mesh's own frame, the cast
        // shape's bounds taken as it ends turned.
        const auto& mesh = static_cast<const btBvhTriangleMeshShape&>(*shape);
        const btTransform& pose = aObject.getWorldTransform();
        const btTransform toMesh = pose.inverse();
        const btVector3 from = toMesh * aFrom.getOrigin();
        const btVector3 to = toMesh * aTo.getOrigin();
        const btTransform turn(toMesh.getBasis() * aTo.getBasis());
        SweepBridge bridge(aShape, aFrom, aTo, aCallback, aObject, mesh, pose);
        bridge.m_hitFraction = aCallback.m_closestHitFraction;
        bridge.m_allowedPenetration = aAllowedPenetration;
        btVector3 castMin;
        btVector3 castMax;
        aShape.getAabb(turn, castMin, castMax);
        if (PerformConvexcast(mesh, bridge, from, to, castMin, castMax))
        {
            return;
        }
    }
    btCollisionWorld::objectQuerySingle(&aShape, aFrom, aTo, &aObject, shape, aObject.getWorldTransform(), aCallback,
                                        aAllowedPenetration);
}

} // namespace engine
