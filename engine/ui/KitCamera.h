#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

namespace engine
{

// The orthographic camera of the sprite kit. It shows `virtualHeight` UI units across
// the screen's height, centred on its own position, so a layout keeps its size in UI
// units whatever the pixel resolution; the width follows the screen's aspect.
class KitCamera : public Component
{
    ENGINE_CLASS(KitCamera)

public:
    static constexpr float DEFAULT_VIRTUAL_HEIGHT = 720.0f;

    Vector2 WorldToScreenPoint(Vector3 aWorld) const;
    Vector3 ScreenToWorldPoint(Vector2 aScreen) const;
    // Screen pixels per UI unit.
    float PixelsPerUnit() const;
    float VirtualWidth() const;

    float virtualHeight = DEFAULT_VIRTUAL_HEIGHT;
};

} // namespace engine
