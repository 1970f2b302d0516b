#include "engine/physics/BroadphaseWalk.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <LinearMath/btTransformUtil.h>

#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cmath>
#include <cstddef>
#include <vector>

namespace engine
{

namespace
{
// What Bullet's broadphase ray callbacks hold for the box test. A swept shape's extents
// are kept per axis as the box's near and far sides take them.
struct Span
{
    btVector3 from;
    btVector3 inverse;
    unsigned int signs[3];
    btScalar lambdaMax;
    btVector3 extentMin{0, 0, 0};
    btVector3 extentMax{0, 0, 0};
#if defined(__SSE2__)
    // The same, four lanes wide (the fourth is never read).
    __m128 fromLanes;
    __m128 inverseLanes;
    __m128 extentMinLanes;
    __m128 extentMaxLanes;
#endif
};

// aDirection is the unit direction, as Bullet's callbacks compute it.
void SetDirection(Span& aSpan, const btVector3& aDirection)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        aSpan.inverse[axis] =
            aDirection[axis] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / aDirection[axis];
        aSpan.signs[axis] = aSpan.inverse[axis] < 0.0;
    }
}

#if defined(__SSE2__)
__m128 Lanes(const btVector3& aVector)
{
    return _mm_loadu_ps(static_cast<const btScalar*>(aVector));
}
#endif

// Called once the span's fields are set.
void SetLanes([[maybe_unused]] Span& aSpan)
{
#if defined(__SSE2__)
    aSpan.fromLanes = Lanes(aSpan.from);
    aSpan.inverseLanes = Lanes(aSpan.inverse);
    aSpan.extentMinLanes = Lanes(aSpan.extentMin);
    aSpan.extentMaxLanes = Lanes(aSpan.extentMax);
#endif
}

// A degenerate ray (a zero or denormal direction) leaves Bullet's walk to judge it.
bool IsFinite(const Span& aSpan)
{
    return std::isfinite(aSpan.inverse.x()) && std::isfinite(aSpan.inverse.y()) && std::isfinite(aSpan.inverse.z()) &&
           std::isfinite(aSpan.lambdaMax);
}

// btDbvt's ray walk: btRayAabb2 on the node's box less a swept shape's extents.
bool CrossesAsBullet(const Span& aSpan, const btDbvtVolume& aVolume)
{
    const btVector3 bounds[2] = {aVolume.Mins() - aSpan.extentMax, aVolume.Maxs() - aSpan.extentMin};
    btScalar entry = 1.0f;
    return btRayAabb2(aSpan.from, aSpan.inverse, aSpan.signs, bounds, entry, 0.0f, aSpan.lambdaMax);
}

#if defined(__SSE2__)
float LowestOfThree(__m128 aLanes)
{
    const __m128 low = _mm_min_ss(aLanes, _mm_shuffle_ps(aLanes, aLanes, _MM_SHUFFLE(1, 1, 1, 1)));
    return _mm_cvtss_f32(_mm_min_ss(low, _mm_movehl_ps(aLanes, aLanes)));
}

float HighestOfThree(__m128 aLanes)
{
    const __m128 high = _mm_max_ss(aLanes, _mm_shuffle_ps(aLanes, aLanes, _MM_SHUFFLE(1, 1, 1, 1)));
    return _mm_cvtss_f32(_mm_max_ss(high, _mm_movehl_ps(aLanes, aLanes)));
}
#endif

// CrossesAsBullet's answer from the same six distances, computed three axes at a time.
// Without its choices by sign: on a box whose lower side is not above its upper one, the
// near side's distance is the smaller of the two on every axis, and btRayAabb2's pairwise
// tests come to the latest entry against the earliest exit. A ray's zero extents are left
// out, as x - 0 is x. An inverted box or a NaN is left to Bullet's own test.
template <bool Swept>
inline bool Crosses(const Span& aSpan, const btDbvtVolume& aVolume)
{
#if defined(__SSE2__)
    __m128 lower = Lanes(aVolume.Mins());
    __m128 upper = Lanes(aVolume.Maxs());
    if constexpr (Swept)
    {
        lower = _mm_sub_ps(lower, aSpan.extentMaxLanes);
        upper = _mm_sub_ps(upper, aSpan.extentMinLanes);
    }
    const __m128 toLower = _mm_mul_ps(_mm_sub_ps(lower, aSpan.fromLanes), aSpan.inverseLanes);
    const __m128 toUpper = _mm_mul_ps(_mm_sub_ps(upper, aSpan.fromLanes), aSpan.inverseLanes);
    constexpr int THREE_AXES = 0b0111;
    if (_mm_movemask_ps(_mm_or_ps(_mm_cmpunord_ps(toLower, toUpper), _mm_cmpgt_ps(lower, upper))) & THREE_AXES)
    {
        return CrossesAsBullet(aSpan, aVolume);
    }
    const float entry = HighestOfThree(_mm_min_ps(toLower, toUpper));
    const float exit = LowestOfThree(_mm_max_ps(toLower, toUpper));
    return entry <= exit && entry < aSpan.lambdaMax && exit > 0.0f;
#else
    return CrossesAsBullet(aSpan, aVolume);
#endif
}

// btDbvt::rayTestInternal's order: a crossed node's second child is walked before its
// first. The pending nodes live on the call's stack and move to the heap only for a tree
// deeper than any this engine builds.
template <bool Swept, typename Visit>
void WalkTree(const btDbvtNode* aRoot, const Span& aSpan, const Visit& aVisit)
{
    if (!aRoot)
    {
        return;
    }
    constexpr std::size_t LOCAL_NODES = 64;
    std::array<const btDbvtNode*, LOCAL_NODES> local;
    std::vector<const btDbvtNode*> spilled;
    const btDbvtNode** pending = local.data();
    std::size_t capacity = LOCAL_NODES;
    std::size_t depth = 1;
    pending[0] = aRoot;
    do
    {
        const btDbvtNode* node = pending[--depth];
        if (!Crosses<Swept>(aSpan, node->volume))
        {
            continue;
        }
        if (node->isleaf())
        {
            aVisit(*static_cast<btCollisionObject*>(static_cast<const btBroadphaseProxy*>(node->data)->m_clientObject));
            continue;
        }
        if (depth + 2 > capacity)
        {
            spilled.assign(pending, pending + depth);
            capacity *= 2;
            spilled.resize(capacity);
            pending = spilled.data();
        }
        pending[depth++] = node->childs[0];
        pending[depth++] = node->childs[1];
    } while (depth > 0);
}

// btDbvtBroadphase::rayTest's order: the dynamic set, then the fixed one.
template <bool Swept, typename Visit>
void Walk(const btDbvtBroadphase& aBroadphase, const Span& aSpan, const Visit& aVisit)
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
    span.from = aFrom;
    btVector3 direction = aTo - aFrom;
    direction.normalize();
    SetDirection(span, direction);
    span.lambdaMax = direction.dot(aTo - aFrom);
    SetLanes(span);
    if (!IsFinite(span))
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
            btCollisionWorld::rayTestSingle(fromPose, toPose, &aObject, aObject.getCollisionShape(),
                                            aObject.getWorldTransform(), aCallback);
        }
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
        btVector3 linearVelocity;
        btVector3 angularVelocity;
        btTransformUtil::calculateVelocity(aFrom, aTo, 1.0f, linearVelocity, angularVelocity);
        btTransform start;
        start.setIdentity();
        start.setRotation(aFrom.getRotation());
        aShape.calculateTemporalAabb(start, btVector3(0, 0, 0), angularVelocity, 1.0f, shapeMin, shapeMax);
    }
    Span span;
    span.from = aFrom.getOrigin();
    const btVector3 travel = aTo.getOrigin() - aFrom.getOrigin();
    const btVector3 direction = travel.fuzzyZero() ? btVector3(0, 0, 0) : travel.normalized();
    SetDirection(span, direction);
    span.extentMin = shapeMin;
    span.extentMax = shapeMax;
    span.lambdaMax = direction.dot(travel);
    SetLanes(span);
    if (!IsFinite(span))
    {
        aWorld.convexSweepTest(&aShape, aFrom, aTo, aCallback);
        return;
    }
    Walk<true>(DbvtOf(aWorld), span, [&](btCollisionObject& aObject) {
        if (aCallback.m_closestHitFraction != btScalar(0.0f) && aCallback.needsCollision(aObject.getBroadphaseHandle()))
        {
            btCollisionWorld::objectQuerySingle(&aShape, aFrom, aTo, &aObject, aObject.getCollisionShape(),
                                                aObject.getWorldTransform(), aCallback, 0.0f);
        }
    });
}

} // namespace engine
