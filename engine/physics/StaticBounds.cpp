#include "engine/physics/StaticBounds.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace engine
{

namespace
{
// Bullet's stage lists: a proxy joins at the head of its stage's list.
void Unlink(btDbvtProxy& aProxy, btDbvtProxy*& aList)
{
    if (aProxy.links[0])
    {
        aProxy.links[0]->links[1] = aProxy.links[1];
    }
    else
    {
        aList = aProxy.links[1];
    }
    if (aProxy.links[1])
    {
        aProxy.links[1]->links[0] = aProxy.links[0];
    }
}

// Bullet's Intersect and Contain of the leaf and the box, on four lanes where the
// processor has them: every comparison must hold, so a NaN anywhere fails both, as it
// fails Bullet's.
bool LeafHolds(const btDbvtVolume& aLeaf, const btVector3& aMin, const btVector3& aMax)
{
#if defined(__SSE2__)
    const __m128 leafMin = _mm_loadu_ps(&aLeaf.Mins()[0]);
    const __m128 leafMax = _mm_loadu_ps(&aLeaf.Maxs()[0]);
    const __m128 min = _mm_loadu_ps(&aMin[0]);
    const __m128 max = _mm_loadu_ps(&aMax[0]);
    const __m128 intersects = _mm_and_ps(_mm_cmple_ps(leafMin, max), _mm_cmpge_ps(leafMax, min));
    const __m128 contains = _mm_and_ps(_mm_cmple_ps(leafMin, min), _mm_cmpge_ps(leafMax, max));
    constexpr int XYZ = 0b0111;
    return (_mm_movemask_ps(_mm_and_ps(intersects, contains)) & XYZ) == XYZ;
#else
    const btDbvtVolume box = btDbvtVolume::FromMM(aMin, aMax);
    return Intersect(aLeaf, box) && aLeaf.Contain(box);
#endif
}

void Link(btDbvtProxy& aProxy, btDbvtProxy*& aList)
{
    aProxy.links[0] = nullptr;
    aProxy.links[1] = aList;
    if (aList)
    {
        aList->links[0] = &aProxy;
    }
    aList = &aProxy;
}
} // namespace

// Bullet's broadphase, given a box its proxy's leaf in the moving tree still holds,
// changes no tree and forms no pair: it counts the call, stores the box and moves the
// proxy to the head of the current stage's list. That is done here without the calls;
// every other case (a resting proxy, a box leaving its leaf) is left to Bullet.
void UpdateStaticAabb(btCollisionWorld& aWorld, btDbvtBroadphase& aBroadphase, btCollisionObject& aObject)
{
    auto* proxy = static_cast<btDbvtProxy*>(aObject.getBroadphaseHandle());
    if (!proxy || !aObject.isStaticObject() || proxy->stage == btDbvtBroadphase::STAGECOUNT)
    {
        aWorld.updateSingleAabb(&aObject);
        return;
    }
    btVector3 min;
    btVector3 max;
    aObject.getCollisionShape()->getAabb(aObject.getWorldTransform(), min, max);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    min -= threshold;
    max += threshold;
    if (!LeafHolds(proxy->leaf->volume, min, max))
    {
        aBroadphase.setAabb(proxy, min, max, aWorld.getDispatcher());
        return;
    }
    ++aBroadphase.m_updates_call;
    Unlink(*proxy, aBroadphase.m_stageRoots[proxy->stage]);
    proxy->m_aabbMin = min;
    proxy->m_aabbMax = max;
    proxy->stage = aBroadphase.m_stageCurrent;
    Link(*proxy, aBroadphase.m_stageRoots[aBroadphase.m_stageCurrent]);
}

} // namespace engine
