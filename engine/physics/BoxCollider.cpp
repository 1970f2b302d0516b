/*
 * Registers a box collider with its size property, checks each new size and turns it into a Bullet
 * box.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsState.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include <cmath>

namespace engine
{

ENGINE_REGISTER_CLASS(BoxCollider);

const ClassInfo& BoxCollider::StaticClass()
{
    static const ClassInfo info = ClassBuilder<BoxCollider, Collider>("Engine.BoxCollider")
                                      .Property("size", &BoxCollider::GetSize, &BoxCollider::SetSize)
                                      .Build();
    return info;
}

void BoxCollider::SetSize(Vector3 aSize)
{
    // One NaN, infinite, zero or negative axis rejects the whole size.
    const bool valid = std::isfinite(aSize.x) && std::isfinite(aSize.y) && std::isfinite(aSize.z) && aSize.x > 0.0f &&
                       aSize.y > 0.0f && aSize.z > 0.0f;
    if (!valid)
    {
        Log::Error("BoxCollider: size must be positive and finite on every axis; keeping the previous size", this);
        return;
    }
    m_size = aSize;
    // With no physics state yet there is nothing to rebuild; BuildShape reads m_size when it runs.
    if (PhysicsAccess::State(*this))
    {
        RebuildShape();
    }
}

bool BoxCollider::BuildShape(ColliderState& aState) const
{
    // btBoxShape takes half extents: size (2, 4, 6) becomes (1, 2, 3).
    aState.shape = std::make_unique<btBoxShape>(ToBullet(m_size * 0.5f));
    return true;
}

} // namespace engine
