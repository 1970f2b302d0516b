/*
 * Keeps a capsule's radius, height and axis and turns them into the matching Bullet shape. Each
 * setter either rejects a bad value with a log line or stores it and calls Changed, which has the
 * base class rebuild the shape through BuildShape.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsState.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine
{

ENGINE_REGISTER_CLASS(CapsuleCollider);

const ClassInfo& CapsuleCollider::StaticClass()
{
    static const ClassInfo info =
        ClassBuilder<CapsuleCollider, Collider>("Engine.CapsuleCollider")
            .Property("radius", &CapsuleCollider::GetRadius, &CapsuleCollider::SetRadius)
            .Property("height", &CapsuleCollider::GetHeight, &CapsuleCollider::SetHeight)
            .Property("direction", &CapsuleCollider::GetDirection, &CapsuleCollider::SetDirection)
            .Build();
    return info;
}

void CapsuleCollider::SetRadius(float aRadius)
{
    // NaN compares false with everything, so the sign test alone would let it through.
    if (!std::isfinite(aRadius) || aRadius <= 0.0f)
    {
        Log::Error("CapsuleCollider: radius must be positive and finite; keeping the previous radius", this);
        return;
    }
    m_radius = aRadius;
    Changed();
}

void CapsuleCollider::SetHeight(float aHeight)
{
    if (!std::isfinite(aHeight) || aHeight < 0.0f)
    {
        Log::Error("CapsuleCollider: height must be finite and not negative; keeping the previous height", this);
        return;
    }
    m_height = aHeight;
    Changed();
}

void CapsuleCollider::SetDirection(int aDirection)
{
    if (aDirection < 0 || aDirection > 2)
    {
        Log::Error("CapsuleCollider: direction must be 0 (x), 1 (y) or 2 (z); keeping the previous direction", this);
        return;
    }
    m_direction = aDirection;
    Changed();
}

void CapsuleCollider::Changed()
{
    // Before the collider is woken there is no state, so a setter only stores its value and Awake
    // builds from the final ones.
    if (PhysicsAccess::State(*this))
    {
        RebuildShape();
    }
}

bool CapsuleCollider::BuildShape(ColliderState& aState) const
{
    // Bullet wants the length between the two cap centres, not the full height: height 2.0 with
    // radius 0.5 gives 1.0. Height 0.6 with that radius would give -0.4, so it is clamped to 0 and
    // a sphere remains.
    const btScalar cylinder = std::max(0.0f, m_height - 2.0f * m_radius);
    switch (m_direction)
    {
        case 0:
            aState.shape = std::make_unique<btCapsuleShapeX>(m_radius, cylinder);
            break;
        case 2:
            aState.shape = std::make_unique<btCapsuleShapeZ>(m_radius, cylinder);
            break;
        default:
            aState.shape = std::make_unique<btCapsuleShape>(m_radius, cylinder);
            break;
    }
    return true;
}

} // namespace engine
