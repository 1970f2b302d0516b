#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

namespace engine
{

// Switches its object's detail levels by distance on a device; headless only its
// presence and size are kept.
class LODGroup : public Component
{
    ENGINE_CLASS(LODGroup)

public:
    // Metres; the object's extent used for the switching distances.
    float size = 1.0f;
    bool animateCrossFading = false;
};

} // namespace engine
