#include "engine/physics/BroadphaseWalk.h"

#include "engine/physics/MeshRayWalk.h"
#include "engine/physics/RayBox.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <LinearMath/btTransformUtil.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace engine
{

namespace
{
// What Bullet's broadphase ray callbacks hold for the box test, with the extents of a
// swept shape (zero for a ray).
struct Span
{
    RayBox ray;
    // The ray's length as aimed, before ClipTo.
    btScalar fullLength = 0.0f;
    btVector3 extentMin{0, 0, 0};
    btVector3 extentMax{0, 0, 0};
#if defined(__SSE2__)
    __m128 extentMinLanes;
    __m128 extentMaxLanes;
#endif

    void SetExtents(const btVector3& aMin, const btVector3& aMax)
    {
        extentMin = aMin;
        extentMax = aMax;
#if defined(__SSE2__)
        extentMinLanes = RayBox::Lanes(extentMin);
        extentMaxLanes = RayBox::Lanes(extentMax);
#endif
    }

    // After a hit at aFraction of the way, an object can only report a nearer one (the
    // narrow phase takes a hit below the closest so far), and its box holds any hit it
    // has: the walk passes boxes it enters past the hit. The margin covers the rounding
    // of the box test's distances.
    void ClipTo(btScalar aFraction)
    {
        if (aFraction < btScalar(1.0f))
        {
            constexpr btScalar RELATIVE_MARGIN = 1e-3f;
            constexpr btScalar MARGIN = 1e-3f;
            ray.Shorten(std::min(ray.lambdaMax, fullLength * aFraction * (1.0f + RELATIVE_MARGIN) + MARGIN));
        }
    }

    // A degenerate ray (a zero or denormal direction) leaves Bullet's walk to judge it.
    bool IsFinite() const
    {
        return std::isfinite(ray.inverse.x()) && std::isfinite(ray.inverse.y()) && std::isfinite(ray.inverse.z()) &&
               std::isfinite(ray.lambdaMax);
    }
};

// Doubles the pending nodes' room, moving them to the heap the first time.
void Spill(const btDbvtNode**& aPending, const btDbvtNode** aLocal, std::vector<const btDbvtNode*>& aSpilled,
           std::size_t aDepth, std::size_t& aCapacity)
{
    if (aPending == aLocal)
    {
        aSpilled.assign(aPending, aPending + aDepth);
    }
    aCapacity *= 2;
    aSpilled.resize(aCapacity);
    aPending = aSpilled.data();
}

// btDbvt's ray walk: Bullet's test on the node's box less a swept shape's extents. A ray's
// zero extents are left out of the lanes, as x - 0 is x.
template <bool Swept>
inline bool Crosses(const Span& aSpan, const btDbvtVolume& aVolume)
{
#if defined(__SSE2__)
    __m128 lower = RayBox::Lanes(aVolume.Mins());
    __m128 upper = RayBox::Lanes(aVolume.Maxs());
    if constexpr (Swept)
    {
        lower = _mm_sub_ps(lower, aSpan.extentMaxLanes);
        upper = _mm_sub_ps(upper, aSpan.extentMinLanes);
    }
    bool undecided = false;
    const bool crosses = aSpan.ray.CrossesFromFinite(lower, upper, undecided);
    if (!undecided)
    {
        return crosses;
    }
#endif
    return aSpan.ray.CrossesAsBullet(aVolume.Mins() - aSpan.extentMax, aVolume.Maxs() - aSpan.extentMin);
}

constexpr int FIRST_CROSSES = RayBox::FIRST_CROSSES;
constexpr int SECOND_CROSSES = RayBox::SECOND_CROSSES;

// Both children of an internal node at once, as FIRST_CROSSES and SECOND_CROSSES.
template <bool Swept>
inline int ChildrenCrossing(const Span& aSpan, const btDbvtNode& aNode)
{
    const btDbvtVolume& first = aNode.childs[0]->volume;
    const btDbvtVolume& second = aNode.childs[1]->volume;
#if defined(__SSE2__)
    __m128 lower0 = RayBox::Lanes(first.Mins());
    __m128 upper0 = RayBox::Lanes(first.Maxs());
    __m128 lower1 = RayBox::Lanes(second.Mins());
    __m128 upper1 = RayBox::Lanes(second.Maxs());
    if constexpr (Swept)
    {
        lower0 = _mm_sub_ps(lower0, aSpan.extentMaxLanes);
        upper0 = _mm_sub_ps(upper0, aSpan.extentMinLanes);
        lower1 = _mm_sub_ps(lower1, aSpan.extentMaxLanes);
        upper1 = _mm_sub_ps(upper1, aSpan.extentMinLanes);
    }
    // An inverted or NaN box (see RayBox::CrossesFromFinite) takes the tests one by one.
    constexpr int THREE_AXES = 0b0111;
    if (((_mm_movemask_ps(_mm_cmpnle_ps(lower0, upper0)) | _mm_movemask_ps(_mm_cmpnle_ps(lower1, upper1))) &
         THREE_AXES) == 0)
    {
        return aSpan.ray.CrossesBothFromFinite(lower0, upper0, lower1, upper1);
    }
#endif
    return (Crosses<Swept>(aSpan, first) ? FIRST_CROSSES : 0) | (Crosses<Swept>(aSpan, second) ? SECOND_CROSSES : 0);
}

// btDbvt::rayTestInternal's order: a crossed node's second child is walked before its
// first. Both children are tested together; the walk goes on into a crossed second child
// and keeps a crossed first one pending (a box's test does not depend on when it runs).
// The pending nodes live on the call's stack and move to the heap only for a tree deeper
// than any this engine builds.
template <bool Swept, typename Visit>
void WalkTree(const btDbvtNode* aRoot, Span& aSpan, const Visit& aVisit)
{
    if (!aRoot || !Crosses<Swept>(aSpan, aRoot->volume))
    {
        return;
    }
    constexpr std::size_t LOCAL_NODES = 64;
    std::array<const btDbvtNode*, LOCAL_NODES> local;
    std::vector<const btDbvtNode*> spilled;
    const btDbvtNode** pending = local.data();
    std::size_t capacity = LOCAL_NODES;
    std::size_t depth = 0;
    const btDbvtNode* node = aRoot;
    for (;;)
    {
        if (node->isinternal())
        {
            const int crossing = ChildrenCrossing<Swept>(aSpan, *node);
            if (crossing == (FIRST_CROSSES | SECOND_CROSSES))
            {
                if (depth == capacity)
                {
                    Spill(pending, local.data(), spilled, depth, capacity);
                }
                pending[depth++] = node->childs[0];
            }
            if (crossing != 0)
            {
                node = node->childs[(crossing & SECOND_CROSSES) ? 1 : 0];
                continue;
            }
        }
        else
        {
            aSpan.ClipTo(aVisit(
                *static_cast<btCollisionObject*>(static_cast<const btBroadphaseProxy*>(node->data)->m_clientObject)));
        }
        if (depth == 0)
        {
            return;
        }
        node = pending[--depth];
    }
}

// btDbvtBroadphase::rayTest's order: the dynamic set, then the fixed one.
template <bool Swept, typename Visit>
void Walk(const btDbvtBroadphase& aBroadphase, Span& aSpan, const Visit& aVisit)
{
    WalkTree<Swept>(aBroadphase.m_sets[0].m_root, aSpan, aVisit);
    WalkTree<Swept>(aBroadphase.m_sets[1].m_root, aSpan, aVisit);
}

const btDbvtBroadphase& DbvtOf(const btCollisionWorld& aWorld)
{
    return *static_cast<const btDbvtBroadphase*>(aWorld.getBroadphase());
}
} // namespace

void BroadphaseWalk::RayTest(const btCollisionWorld& aWorld, const btVector3& aFrom, const btVector3& aTo,
                             btCollisionWorld::RayResultCallback& aCallback)
{
    // btSingleRayCallback's set-up and its process(), step for step.
    Span span;
    btVector3 direction = aTo - aFrom;
    direction.normalize();
    span.ray.Aim(aFrom, direction, direction.dot(aTo - aFrom));
    span.fullLength = span.ray.lambdaMax;
    if (!span.IsFinite())
    {
        aWorld.rayTest(aFrom, aTo, aCallback);
        return;
    }
    btTransform fromPose;
    fromPose.setIdentity();
    fromPose.setOrigin(aFrom);
    btTransform toPose;
    toPose.setIdentity();
    toPose.setOrigin(aTo);
    Walk<false>(DbvtOf(aWorld), span, [&](btCollisionObject& aObject) {
        if (aCallback.m_closestHitFraction != btScalar(0.0f) && aCallback.needsCollision(aObject.getBroadphaseHandle()))
        {
            MeshRayWalk::RayTestSingle(fromPose, toPose, aObject, aCallback);
        }
        return aCallback.m_closestHitFraction;
    });
}

void BroadphaseWalk::ConvexSweepTest(const btCollisionWorld& aWorld, const btConvexShape& aShape,
                                     const btTransform& aFrom, const btTransform& aTo,
                                     btCollisionWorld::ConvexResultCallback& aCallback)
{
    // convexSweepTest's bounds of the turning shape, then btSingleSweepCallback's set-up
    // and its process(), step for step.
    btVector3 shapeMin;
    btVector3 shapeMax;
    {
        // Between two unturned poses Bullet's turn is exactly none: the difference is the
        // identity, its quaternion (0, 0, 0, 1), its angle 2 acos(1) = 0. The start's
        // basis, made again from its quaternion, is then the identity too.
        btVector3 angularVelocity(0, 0, 0);
        btTransform start;
        start.setIdentity();
        if (!(aFrom.getBasis() == btMatrix3x3::getIdentity() && aTo.getBasis() == btMatrix3x3::getIdentity()))
        {
            btVector3 linearVelocity;
            btTransformUtil::calculateVelocity(aFrom, aTo, 1.0f, linearVelocity, angularVelocity);
            start.setRotation(aFrom.getRotation());
        }
        aShape.calculateTemporalAabb(start, btVector3(0, 0, 0), angularVelocity, 1.0f, shapeMin, shapeMax);
    }
    Span span;
    const btVector3 travel = aTo.getOrigin() - aFrom.getOrigin();
    const btVector3 direction = travel.fuzzyZero() ? btVector3(0, 0, 0) : travel.normalized();
    span.ray.Aim(aFrom.getOrigin(), direction, direction.dot(travel));
    span.fullLength = span.ray.lambdaMax;
    span.SetExtents(shapeMin, shapeMax);
    if (!span.IsFinite())
    {
        aWorld.convexSweepTest(&aShape, aFrom, aTo, aCallback);
        return;
    }
    Walk<true>(DbvtOf(aWorld), span, [&](btCollisionObject& aObject) {
        if (aCallback.m_closestHitFraction != btScalar(0.0f) && aCallback.needsCollision(aObject.getBroadphaseHandle()))
        {
            MeshRayWalk::ObjectQuerySingle(aShape, aFrom, aTo, aObject, aCallback, 0.0f);
        }
        return aCallback.m_closestHitFraction;
    });
}

} // namespace engine
