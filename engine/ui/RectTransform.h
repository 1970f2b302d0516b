#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

namespace engine
{

// The engine UI's placement of a control inside its parent's rectangle (the screen, in
// pixels, for a root): anchors (0..1 of the parent), the pivot (0..1 of its own size),
// the anchored position of the pivot from the anchors and the size beyond the anchors.
class RectTransform : public Component
{
    ENGINE_CLASS(RectTransform)

public:
    // The rectangle in screen pixels.
    Rect GetScreenRect() const;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
};

} // namespace engine
