#pragma once

#include "engine/render/Renderer.h"

namespace engine
{

// The rectangle a sprite kit widget on the same object covers, as a renderer's bounds, so
// that code measuring renderers (fitting a TV's margin) measures the widget too.
class KitWidgetRenderer : public Renderer
{
    ENGINE_CLASS(KitWidgetRenderer)

public:
    Bounds GetLocalBounds() const override;
};

} // namespace engine
