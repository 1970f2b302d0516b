/*
 * Describes the collision record to reflection: the bounds are exposed as centre and extents
 * through accessors instead of as one field, and the culler's two marks are registered as
 * non-serialized.
 */
#include "rules/CullableCollision.h"

#include "engine/reflection/ClassBuilder.h"

const engine::ClassInfo& CullableCollision::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<CullableCollision>("CullableCollision")
            .Field("sceneObject", &CullableCollision::sceneObject)
            .Property("boundsCenter", &CullableCollision::BoundsCenter, &CullableCollision::SetBoundsCenter)
            .Property("boundsExtents", &CullableCollision::BoundsExtents, &CullableCollision::SetBoundsExtents)
            .NonSerialized("isTickChecked", &CullableCollision::isTickChecked)
            .NonSerialized("isActiveCache", &CullableCollision::isActiveCache)
            .Build();
    return info;
}
