#pragma once

#include <string>

namespace engine
{

// One clip an animator layer is playing now and its share of the layer's pose, 0..1.
struct AnimatorClipInfo
{
    std::string clipName;
    float clipLength = 0.0f;
    float weight = 0.0f;
};

} // namespace engine
