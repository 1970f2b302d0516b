#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine
{

// Projects a material along its transform's forward axis (blob shadows, decals): state only.
class Projector : public Component
{
    ENGINE_CLASS(Projector)

public:
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    float fieldOfView = 60.0f;
    float aspectRatio = 1.0f;
    bool orthographic = false;
    float orthographicSize = 10.0f;
    // Layers the projection skips.
    int ignoreLayers = 0;
    Ref<Material> material;
};

} // namespace engine
