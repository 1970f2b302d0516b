#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace TqShared
{

// A viewpoint's own camera only marks where it looks from; the camera manager's camera
// draws, so the viewpoint's is switched off when it starts.
inline void SwitchOffOwnCamera(const engine::Component& aViewpoint)
{
    if (engine::Camera* camera = aViewpoint.GetComponent<engine::Camera>())
    {
        camera->SetEnabled(false);
    }
}

} // namespace TqShared
