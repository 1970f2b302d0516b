#include "engine/physics/MeshCellIndex.h"

#include <algorithm>
#include <cstddef>

namespace engine
{

namespace
{
// The quantized coordinates' range on each axis.
constexpr int QUANTIZED_TOP = 0xffff;
// A cell's width as a share of a leaf's mean extent, the best of those tried on the ride
// frame: wider cells list more leaves, narrower ones leave more queries to the walk.
constexpr double LEAF_EXTENTS_PER_CELL = 0.5;
// A query's box may reach past its cell's upper side by up to this share of a cell.
constexpr int REACH_SHARE = 2;
// The grid's memory stays within this many cells per leaf.
constexpr std::size_t CELLS_PER_LEAF = 4;
// A node test costs about a leaf test, and a walk down tests a few dozen nodes: a longer
// list is left to the walk.
constexpr std::size_t MOST_LEAVES = 48;

bool Holds(const btQuantizedBvhNode& aOuter, const btQuantizedBvhNode& aInner)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        if (aInner.m_quantizedAabbMin[axis] < aOuter.m_quantizedAabbMin[axis] ||
            aInner.m_quantizedAabbMax[axis] > aOuter.m_quantizedAabbMax[axis])
        {
            return false;
        }
    }
    return true;
}

int SubtreeSize(const btQuantizedBvhNode& aNode)
{
    return aNode.isLeafNode() ? 1 : aNode.getEscapeIndex();
}

// Every inner node's two children (the next node, and the one after its subtree) lie in
// its subtree, which ends where the right child's does, and its box holds theirs.
bool Nests(const btQuantizedBvhNode* aNodes, int aEnd)
{
    for (int index = 0; index < aEnd; ++index)
    {
        const btQuantizedBvhNode& node = aNodes[index];
        if (node.isLeafNode())
        {
            continue;
        }
        const int left = index + 1;
        const int right = left + (left < aEnd ? SubtreeSize(aNodes[left]) : 0);
        if (right <= left || right >= aEnd || right + SubtreeSize(aNodes[right]) != index + node.getEscapeIndex() ||
            !Holds(node, aNodes[left]) || !Holds(node, aNodes[right]))
        {
            return false;
        }
    }
    return true;
}

int ShiftFor(double aCellWidth)
{
    int shift = 1;
    while (shift < 15 && static_cast<double>(1 << shift) < aCellWidth)
    {
        ++shift;
    }
    return shift;
}
} // namespace

MeshCellIndex::MeshCellIndex(const btQuantizedBvh& aTree)
{
    Build(aTree);
}

void MeshCellIndex::Build(const btQuantizedBvh& aTree)
{
    const auto& array = const_cast<btQuantizedBvh&>(aTree).getQuantizedNodeArray();
    if (array.size() == 0)
    {
        return;
    }
    const btQuantizedBvhNode* nodes = &array[0];
    const int end = std::min(SubtreeSize(nodes[0]), array.size());
    if (!Nests(nodes, end))
    {
        return;
    }
    std::vector<int> leaves;
    double extents[2] = {0.0, 0.0};
    for (int index = 0; index < end; ++index)
    {
        if (nodes[index].isLeafNode())
        {
            leaves.push_back(index);
            for (int a = 0; a < 2; ++a)
            {
                extents[a] += nodes[index].m_quantizedAabbMax[AXES[a]] - nodes[index].m_quantizedAabbMin[AXES[a]] + 1;
            }
        }
    }
    const double count = static_cast<double>(leaves.size());
    for (int a = 0; a < 2; ++a)
    {
        m_axes[a].shift = ShiftFor(LEAF_EXTENTS_PER_CELL * extents[a] / count);
        m_axes[a].cells = (QUANTIZED_TOP >> m_axes[a].shift) + 1;
    }
    while (static_cast<std::size_t>(m_axes[0].cells) * m_axes[1].cells > CELLS_PER_LEAF * leaves.size() + 16)
    {
        Axis& finer = m_axes[0].cells >= m_axes[1].cells ? m_axes[0] : m_axes[1];
        ++finer.shift;
        finer.cells = (QUANTIZED_TOP >> finer.shift) + 1;
    }
    // Each leaf's cells on each axis: those from the one its box's lower side less the
    // reach lies in, to the one its upper side lies in.
    const auto cellRange = [this, nodes](int aLeaf, int aAxis, int& aFirst, int& aLast) {
        const Axis& axis = m_axes[aAxis];
        const int reach = (1 << axis.shift) / REACH_SHARE;
        aFirst = std::max(0, (nodes[aLeaf].m_quantizedAabbMin[AXES[aAxis]] - reach) >> axis.shift);
        aLast = std::min(axis.cells - 1, nodes[aLeaf].m_quantizedAabbMax[AXES[aAxis]] >> axis.shift);
    };
    const int columns = m_axes[1].cells;
    m_starts.assign(static_cast<std::size_t>(m_axes[0].cells) * columns + 1, 0);
    for (int pass = 0; pass < 2; ++pass)
    {
        std::vector<int> filled;
        if (pass == 1)
        {
            for (std::size_t cell = 1; cell < m_starts.size(); ++cell)
            {
                m_starts[cell] += m_starts[cell - 1];
            }
            m_leaves.resize(static_cast<std::size_t>(m_starts.back()));
            filled.assign(m_starts.begin(), m_starts.end() - 1);
        }
        for (const int leaf : leaves)
        {
            int first[2];
            int last[2];
            cellRange(leaf, 0, first[0], last[0]);
            cellRange(leaf, 1, first[1], last[1]);
            for (int i = first[0]; i <= last[0]; ++i)
            {
                for (int j = first[1]; j <= last[1]; ++j)
                {
                    const std::size_t cell = static_cast<std::size_t>(i) * columns + j;
                    if (pass == 0)
                    {
                        ++m_starts[cell + 1];
                    }
                    else
                    {
                        m_leaves[static_cast<std::size_t>(filled[cell]++)] = leaf;
                    }
                }
            }
        }
    }
}

bool MeshCellIndex::Candidates(const unsigned short (&aMin)[3], const unsigned short (&aMax)[3],
                               std::span<const int>& aLeaves) const
{
    if (m_starts.empty())
    {
        return false;
    }
    std::size_t cell = 0;
    for (int a = 0; a < 2; ++a)
    {
        const Axis& axis = m_axes[a];
        const int index = aMin[AXES[a]] >> axis.shift;
        const int width = 1 << axis.shift;
        if (aMax[AXES[a]] - (index << axis.shift) >= width + width / REACH_SHARE)
        {
            return false;
        }
        cell = cell * static_cast<std::size_t>(m_axes[1].cells) + static_cast<std::size_t>(index);
    }
    const int first = m_starts[cell];
    const int last = m_starts[cell + 1];
    if (static_cast<std::size_t>(last - first) > MOST_LEAVES)
    {
        return false;
    }
    aLeaves = std::span<const int>(m_leaves.data() + first, m_leaves.data() + last);
    return true;
}

} // namespace engine
