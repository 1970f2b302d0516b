/*
 * Registers the sphere collider for reflection and turns its radius into a Bullet sphere;
 * SetRadius is where values are checked, which lets BuildShape use m_radius as it stands.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsState.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include <cmath>

namespace engine
{

ENGINE_REGISTER_CLASS(SphereCollider);

const ClassInfo& SphereCollider::StaticClass()
{
    static const ClassInfo info = ClassBuilder<SphereCollider, Collider>("Engine.SphereCollider")
                                      .Property("radius", &SphereCollider::GetRadius, &SphereCollider::SetRadius)
                                      .Build();
    return info;
}

void SphereCollider::SetRadius(float aRadius)
{
    // NaN compares false with zero, so only the finiteness test catches it.
    if (!std::isfinite(aRadius) || aRadius <= 0.0f)
    {
        Log::Error("SphereCollider: radius must be positive and finite; keeping the previous radius", this);
        return;
    }
    m_radius = aRadius;
    // Without physics state there is no shape to replace; the stored radius is enough.
    if (PhysicsAccess::State(*this))
    {
        RebuildShape();
    }
}

bool SphereCollider::BuildShape(ColliderState& aState) const
{
    aState.shape = std::make_unique<btSphereShape>(m_radius);
    return true;
}

} // namespace engine
