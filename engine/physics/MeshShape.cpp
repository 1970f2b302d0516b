#include "engine/physics/MeshShape.h"

#include <cstring>
#include <emmintrin.h>

namespace engine
{

namespace
{
// btQuantizedBvh keeps its traversal mode protected; a class derived from it may name
// the member for reading.
struct TreeMode : btQuantizedBvh
{
    static bool Stackless(const btQuantizedBvh& aTree)
    {
        return aTree.*(&TreeMode::m_traversalMode) == TRAVERSAL_STACKLESS;
    }
};

// One part of the mesh as Bullet's node callback reads it.
struct Part
{
    const unsigned char* vertices = nullptr;
    const unsigned char* indices = nullptr;
    int vertexCount = 0;
    int vertexStride = 0;
    int indexStride = 0;
    int faceCount = 0;
    PHY_ScalarType vertexType = PHY_FLOAT;
    PHY_ScalarType indexType = PHY_INTEGER;
};

Part Lock(const btTriangleIndexVertexArray& aMesh, int aPart)
{
    Part part;
    aMesh.getLockedReadOnlyVertexIndexBase(&part.vertices, part.vertexCount, part.vertexType, part.vertexStride,
                                           &part.indices, part.indexStride, part.faceCount, part.indexType, aPart);
    return part;
}

// The layouts Bullet's node callback reads: float or double vertices, int or short indices.
bool IsReadable(const btTriangleIndexVertexArray& aMesh)
{
    for (int index = 0; index < aMesh.getNumSubParts(); ++index)
    {
        const Part part = Lock(aMesh, index);
        aMesh.unLockReadOnlyVertexBase(index);
        if ((part.vertexType != PHY_FLOAT && part.vertexType != PHY_DOUBLE) ||
            (part.indexType != PHY_INTEGER && part.indexType != PHY_SHORT))
        {
            return false;
        }
    }
    return true;
}

// btBvhTriangleMeshShape's node callback: one triangle, corners last to first, scaled.
void ReportTriangle(const Part& aPart, const btVector3& aScaling, btTriangleCallback& aCallback, int aPartId,
                    int aTriangle)
{
    const unsigned char* face = aPart.indices + aTriangle * aPart.indexStride;
    btVector3 triangle[3];
    for (int corner = 2; corner >= 0; --corner)
    {
        const int index = aPart.indexType == PHY_SHORT ? reinterpret_cast<const unsigned short*>(face)[corner]
                                                       : reinterpret_cast<const unsigned int*>(face)[corner];
        const unsigned char* vertex = aPart.vertices + index * aPart.vertexStride;
        if (aPart.vertexType == PHY_FLOAT)
        {
            const float* at = reinterpret_cast<const float*>(vertex);
            triangle[corner] = btVector3(at[0] * aScaling.getX(), at[1] * aScaling.getY(), at[2] * aScaling.getZ());
        }
        else
        {
            const double* at = reinterpret_cast<const double*>(vertex);
            triangle[corner] = btVector3(btScalar(at[0]) * aScaling.getX(), btScalar(at[1]) * aScaling.getY(),
                                         btScalar(at[2]) * aScaling.getZ());
        }
    }
    aCallback.processTriangle(triangle, aPartId, aTriangle);
}

// A node's box overlaps the query's when, on every axis, the node's minimum is at most
// the query's maximum and the query's minimum at most the node's maximum: the node's
// eight 16-bit lanes (three minima, three maxima, its index) less the query's maxima,
// and the query's minima less the node's, both saturating, are all zero.
struct QueryBox
{
    __m128i maxima;
    __m128i minima;

    QueryBox(const unsigned short (&aMin)[3], const unsigned short (&aMax)[3])
        : maxima(_mm_setr_epi16(static_cast<short>(aMax[0]), static_cast<short>(aMax[1]), static_cast<short>(aMax[2]),
                                -1, -1, -1, -1, -1))
        , minima(_mm_setr_epi16(0, 0, 0, static_cast<short>(aMin[0]), static_cast<short>(aMin[1]),
                                static_cast<short>(aMin[2]), 0, 0))
    {
    }

    bool Overlaps(const btQuantizedBvhNode& aNode) const
    {
        const __m128i node = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&aNode));
        const __m128i apart = _mm_or_si128(_mm_subs_epu16(node, maxima), _mm_subs_epu16(minima, node));
        return _mm_movemask_epi8(_mm_cmpeq_epi16(apart, _mm_setzero_si128())) == 0xFFFF;
    }
};

template <class T>
bool SameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

static_assert(sizeof(btQuantizedBvhNode) == sizeof(__m128i), "a quantized node is one 16-byte load");
} // namespace

MeshShape::MeshShape(btTriangleIndexVertexArray& aMesh)
    : btBvhTriangleMeshShape(&aMesh, true)
    , m_mesh(aMesh)
{
}

void MeshShape::getAabb(const btTransform& aPose, btVector3& aAabbMin, btVector3& aAabbMax) const
{
    const btScalar margin = getMargin();
    Bounds& kept = m_bounds;
    const bool same = kept.known && SameBits(kept.pose, aPose) && SameBits(kept.localMin, m_localAabbMin) &&
                      SameBits(kept.localMax, m_localAabbMax) && SameBits(kept.margin, margin);
    if (!same)
    {
        btBvhTriangleMeshShape::getAabb(aPose, kept.min, kept.max);
        kept.pose = aPose;
        kept.localMin = m_localAabbMin;
        kept.localMax = m_localAabbMax;
        kept.margin = margin;
        kept.known = true;
    }
    aAabbMin = kept.min;
    aAabbMax = kept.max;
}

// btQuantizedBvh::walkStacklessQuantizedTree over the whole tree: a leaf that overlaps
// reports its triangle; a missed inner node skips its subtree.
void MeshShape::processAllTriangles(btTriangleCallback* aCallback, const btVector3& aAabbMin,
                                    const btVector3& aAabbMax) const
{
    btOptimizedBvh* tree = const_cast<MeshShape*>(this)->getOptimizedBvh();
    if (!tree || !tree->isQuantized() || !TreeMode::Stackless(*tree) || tree->getQuantizedNodeArray().size() == 0 ||
        !IsReadable(m_mesh))
    {
        btBvhTriangleMeshShape::processAllTriangles(aCallback, aAabbMin, aAabbMax);
        return;
    }
    unsigned short min[3];
    unsigned short max[3];
    tree->quantizeWithClamp(min, aAabbMin, 0);
    tree->quantizeWithClamp(max, aAabbMax, 1);
    const QueryBox query(min, max);
    const btVector3& scaling = m_mesh.getScaling();
    const btQuantizedBvhNode* node = &tree->getQuantizedNodeArray()[0];
    const int end = node->isLeafNode() ? 1 : node->getEscapeIndex();
    int lockedId = -1;
    Part part;
    for (int index = 0; index < end;)
    {
        const bool overlaps = query.Overlaps(*node);
        const bool leaf = node->isLeafNode();
        if (leaf && overlaps)
        {
            if (node->getPartId() != lockedId)
            {
                lockedId = node->getPartId();
                part = Lock(m_mesh, lockedId);
                m_mesh.unLockReadOnlyVertexBase(lockedId);
            }
            ReportTriangle(part, scaling, *aCallback, lockedId, node->getTriangleIndex());
        }
        const int step = overlaps || leaf ? 1 : node->getEscapeIndex();
        node += step;
        index += step;
    }
}

} // namespace engine
