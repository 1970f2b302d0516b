#pragma once

#include <btBulletDynamicsCommon.h>

#include <span>
#include <vector>

// The leaves of a triangle mesh's quantized tree listed by the cells of a grid over the
// tree's first and third axes, so that a query narrow on those axes (a ray or a small box
// going down a slope) tests a few leaves instead of walking the tree from the top. A leaf
// is in the list of every cell whose box, widened by half a cell on its upper sides, its
// box overlaps, and each list keeps the tree's order. Since a node's box holds its children's
// and the walks' tests only pass more on a larger box, a leaf the walk would reach is one
// that passes its own test: testing a cell's list in order reports what the walk reports.
// Private to engine/physics.
namespace engine
{

class MeshCellIndex
{
public:
    // For aTree as it is now; answers nothing for a tree whose boxes do not nest.
    explicit MeshCellIndex(const btQuantizedBvh& aTree);

    // The node indices of the leaves that may overlap the quantized box [aMin, aMax], in
    // the tree's order, or false when the box is too wide for one cell or its list too
    // long to beat the walk.
    bool Candidates(const unsigned short (&aMin)[3], const unsigned short (&aMax)[3],
                    std::span<const int>& aLeaves) const;

private:
    // The two axes of the grid: the tree's first and third.
    static constexpr int AXES[2] = {0, 2};

    struct Axis
    {
        int shift = 0;
        int cells = 0;
    };

    void Build(const btQuantizedBvh& aTree);

    Axis m_axes[2];
    // Cell (i, j)'s leaves are m_leaves[m_starts[i * cells1 + j] .. m_starts[... + 1]).
    std::vector<int> m_starts;
    std::vector<int> m_leaves;
};

} // namespace engine
