#pragma once

#include "engine/math/Vector2.h"

namespace engine
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

// One finger on a touch surface for one frame. Positions are in pixels from the bottom
// left; deltaPosition is the movement during this frame and stays valid in Ended.
struct Touch
{
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

} // namespace engine
