#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/SceneObject.h"

// One collision object of a level as the collision culler sees it: the object and its
// world bounds, baked into the level info in height order, and the culler's two marks.
class CullableCollision
{
    ENGINE_RECORD(CullableCollision)

public:
    CullableCollision() = default;
    CullableCollision(engine::SceneObject* aSceneObject, const engine::Bounds& aBounds)
        : sceneObject(aSceneObject)
        , bounds(aBounds)
    {
    }

    engine::Vector3 BoundsCenter() const { return bounds.center; }
    void SetBoundsCenter(engine::Vector3 aCenter) { bounds.center = aCenter; }
    engine::Vector3 BoundsExtents() const { return bounds.extents; }
    void SetBoundsExtents(engine::Vector3 aExtents) { bounds.extents = aExtents; }

    engine::Ref<engine::SceneObject> sceneObject;
    engine::Bounds bounds;
    bool isTickChecked = false;
    bool isActiveCache = false;
};
