/*
 * Swaps a compound shape's children by overwriting its array in place, while keeping the revision
 * count and local box that Bullet's own calls would have left.
 */
#include "engine/physics/BodyShape.h"

namespace engine
{

// Passing false builds no tree over the children, so ReplaceChildren takes its in-place path.
BodyShape::BodyShape()
    : btCompoundShape(false)
{
}

void BodyShape::ReplaceChildren(const std::vector<Child>& aChildren)
{
    if (m_dynamicAabbTree)
    {
        while (getNumChildShapes() > 0)
        {
            removeChildShapeByIndex(getNumChildShapes() - 1);
        }
        for (const Child& child : aChildren)
        {
            addChildShape(child.frame, child.shape);
        }
        return;
    }
    // Read before the array is trimmed, while its size is still the old count: 2 old children and
    // 3 new ones raise the revision by 2 + 3 = 5.
    m_updateRevision += m_children.size();
    const int count = static_cast<int>(aChildren.size());
    while (m_children.size() > count)
    {
        m_children.pop_back();
    }
    for (int i = 0; i < count; ++i)
    {
        ++m_updateRevision;
        btCompoundShapeChild child;
        child.m_node = nullptr;
        child.m_transform = aChildren[static_cast<std::size_t>(i)].frame;
        child.m_childShape = aChildren[static_cast<std::size_t>(i)].shape;
        child.m_childShapeType = child.m_childShape->getShapeType();
        child.m_childMargin = child.m_childShape->getMargin();
        btVector3 min;
        btVector3 max;
        child.m_childShape->getAabb(child.m_transform, min, max);
        for (int axis = 0; axis < 3; ++axis)
        {
            if (m_localAabbMin[axis] > min[axis])
            {
                m_localAabbMin[axis] = min[axis];
            }
            if (m_localAabbMax[axis] < max[axis])
            {
                m_localAabbMax[axis] = max[axis];
            }
        }
        // Slots that survive are overwritten, so the array grows only past its old length.
        if (i < m_children.size())
        {
            m_children[i] = child;
        }
        else
        {
            m_children.push_back(child);
        }
    }
}

} // namespace engine
