#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/SceneObject.h"

// A decoration object that the camera manager switches on and off by its height
// relative to the camera; baked into the level info.
class CullableSceneObject
{
    ENGINE_RECORD(CullableSceneObject)

public:
    CullableSceneObject() = default;
    CullableSceneObject(engine::SceneObject* aSceneObject, float aMinY)
        : sceneObject(aSceneObject)
        , minY(aMinY)
    {
    }

    engine::Ref<engine::SceneObject> sceneObject;
    float minY = 0.0f;
    bool initActivity = true;
};
