#include "engine/physics/BroadphaseWalk.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <LinearMath/btTransformUtil.h>

#include <array>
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
    btScalar nearExtent[3] = {0, 0, 0};
    btScalar farExtent[3] = {0, 0, 0};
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

// Bullet's walk takes the node's box less the shape's box: the lower side less the
// shape's upper extent, the upper side less its lower extent.
void SetExtents(Span& aSpan, const btVector3& aMin, const btVector3& aMax)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        aSpan.nearExtent[axis] = aSpan.signs[axis] ? aMin[axis] : aMax[axis];
        aSpan.farExtent[axis] = aSpan.signs[axis] ? aMax[axis] : aMin[axis];
    }
}

// A degenerate ray (a zero or denormal direction) leaves Bullet's walk to judge it.
bool IsFinite(const Span& aSpan)
{
    return std::isfinite(aSpan.inverse.x()) && std::isfinite(aSpan.inverse.y()) &&
           std::isfinite(aSpan.inverse.z()) && std::isfinite(aSpan.lambdaMax);
}

// btRayAabb2 on the node's box less a swept shape's extents, as btDbvt's ray walk calls
// it, with the same operations in the same order; a ray's zero extents are left out, as
// x - 0 is x.
template <bool Swept>
inline bool Crosses(const Span& aSpan, const btDbvtVolume& aVolume)
{
    const btVector3& lower = aVolume.Mins();
    const btVector3& upper = aVolume.Maxs();
    const auto entry = [&](int aAxis) {
        btScalar side = aSpan.signs[aAxis] ? upper[aAxis] : lower[aAxis];
        if constexpr (Swept)
        {
            side -= aSpan.nearExtent[aAxis];
        }
        return (side - aSpan.from[aAxis]) * aSpan.inverse[aAxis];
    };
    const auto exit = [&](int aAxis) {
        btScalar side = aSpan.signs[aAxis] ? lower[aAxis] : upper[aAxis];
        if constexpr (Swept)
        {
            side -= aSpan.farExtent[aAxis];
        }
        return (side - aSpan.from[aAxis]) * aSpan.inverse[aAxis];
    };
    btScalar tmin = entry(0);
    btScalar tmax = exit(0);
    const btScalar tymin = entry(1);
    const btScalar tymax = exit(1);
    if (tmin > tymax || tymin > tmax)
    {
        return false;
    }
    if (tymin > tmin)
    {
        tmin = tymin;
    }
    if (tymax < tmax)
    {
        tmax = tymax;
    }
    const btScalar tzmin = entry(2);
    const btScalar tzmax = exit(2);
    if (tmin > tzmax || tzmin > tmax)
    {
        return false;
    }
    if (tzmin > tmin)
    {
        tmin = tzmin;
    }
    if (tzmax < tmax)
    {
        tmax = tzmax;
    }
    return tmin < aSpan.lambdaMax && tmax > btScalar(0.0f);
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
    SetExtents(span, shapeMin, shapeMax);
    span.lambdaMax = direction.dot(travel);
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
