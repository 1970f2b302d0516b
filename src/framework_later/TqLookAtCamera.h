#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

namespace engine
{
class Camera;
} // namespace engine

namespace TqGameplay
{

// A billboard: each time its object is about to be rendered it turns to face the camera
// (the scene's main camera when none is set), optionally in yaw only, and optionally
// mirrors its x scale against its parent's so a flipped parent does not flip it.
class TqLookAtCamera : public engine::Component
{
    ENGINE_CLASS(TqLookAtCamera)

public:
    void OnWillRenderObject() override;

    bool m_horizontalAlign = false;
    bool m_adjustToXScale = false;
    engine::Ref<engine::Camera> m_camera;
};

} // namespace TqGameplay
