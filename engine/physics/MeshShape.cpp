#include "engine/physics/MeshShape.h"

#include "engine/physics/MeshPart.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include <cstring>
#include <span>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// A node's box overlaps the query's when, on every axis, the node's minimum is at most
// the query's maximum and the query's minimum at most the node's maximum. On lanes: the
// node's eight 16-bit lanes (three minima, three maxima, its index) less the query's
// maxima, and the query's minima less the node's, both saturating, are all zero.
struct QueryBox
{
#if defined(__SSE2__)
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
#else
    unsigned short minima[3];
    unsigned short maxima[3];

    QueryBox(const unsigned short (&aMin)[3], const unsigned short (&aMax)[3])
        : minima{aMin[0], aMin[1], aMin[2]}
        , maxima{aMax[0], aMax[1], aMax[2]}
    {
    }

    bool Overlaps(const btQuantizedBvhNode& aNode) const
    {
        return testQuantizedAabbAgainstQuantizedAabb(minima, maxima, aNode.m_quantizedAabbMin,
                                                     aNode.m_quantizedAabbMax) != 0;
    }
#endif
};

template <class T>
bool SameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

#if defined(__SSE2__)
static_assert(sizeof(btQuantizedBvhNode) == sizeof(__m128i), "a quantized node is one 16-byte load");
#endif
} // namespace

MeshShape::MeshShape(btTriangleIndexVertexArray& aMesh, bool aSmoothEdges)
    : btBvhTriangleMeshShape(&aMesh, true)
    , m_mesh(aMesh)
{
    if (aSmoothEdges)
    {
        btGenerateInternalEdgeInfo(this, &m_edges);
    }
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

void MeshShape::setLocalScaling(const btVector3& aScaling)
{
    btBvhTriangleMeshShape::setLocalScaling(aScaling);
    m_cells.reset();
    m_cellsMade = false;
}

const MeshCellIndex* MeshShape::Cells() const
{
    if (!m_cellsMade)
    {
        m_cellsMade = true;
        btOptimizedBvh* tree = const_cast<MeshShape*>(this)->getOptimizedBvh();
        if (tree && tree->isQuantized())
        {
            m_cells = std::make_unique<MeshCellIndex>(*tree);
        }
    }
    return m_cells.get();
}

bool MeshShape::ReadableMesh() const
{
    if (m_readable < 0)
    {
        m_readable = IsReadableMesh(m_mesh) ? 1 : 0;
    }
    return m_readable == 1;
}

// btQuantizedBvh::walkStacklessQuantizedTree over the whole tree: a leaf that overlaps
// reports its triangle; a missed inner node skips its subtree. A box that fits in one
// of the grid's cells tests that cell's leaves instead, in the same order.
void MeshShape::processAllTriangles(btTriangleCallback* aCallback, const btVector3& aAabbMin,
                                    const btVector3& aAabbMax) const
{
    btOptimizedBvh* tree = const_cast<MeshShape*>(this)->getOptimizedBvh();
    if (!tree || !tree->isQuantized() || !TreeMode::Stackless(*tree) || tree->getQuantizedNodeArray().size() == 0 ||
        !ReadableMesh())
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
    const btQuantizedBvhNode* nodes = &tree->getQuantizedNodeArray()[0];
    int lockedId = -1;
    MeshPart part;
    const auto report = [&](const btQuantizedBvhNode& aLeaf) __attribute__((always_inline))
    {
        if (aLeaf.getPartId() != lockedId)
        {
            lockedId = aLeaf.getPartId();
            part = LockMeshPart(m_mesh, lockedId);
            m_mesh.unLockReadOnlyVertexBase(lockedId);
        }
        ReportMeshTriangle(part, scaling, *aCallback, lockedId, aLeaf.getTriangleIndex());
    };
    std::span<const int> leaves;
    const MeshCellIndex* cells = Cells();
    if (cells && cells->Candidates(min, max, leaves))
    {
        for (const int leaf : leaves)
        {
            if (query.Overlaps(nodes[leaf]))
            {
                report(nodes[leaf]);
            }
        }
        return;
    }
    const btQuantizedBvhNode* node = nodes;
    const int end = node->isLeafNode() ? 1 : node->getEscapeIndex();
    for (int index = 0; index < end;)
    {
        const bool overlaps = query.Overlaps(*node);
        const bool leaf = node->isLeafNode();
        if (leaf && overlaps)
        {
            report(*node);
        }
        const int step = overlaps || leaf ? 1 : node->getEscapeIndex();
        node += step;
        index += step;
    }
}

} // namespace engine
