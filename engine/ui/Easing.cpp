#include "engine/ui/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine
{

namespace
{
// The customary overshoot of a "back" ease (about 10%).
constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float HALF_PI = std::numbers::pi_v<float> / 2.0f;
// The spring swings one and a quarter times and loses most of its swing on the way: the
// first overshoot is about 18%, the second dip under 2%.
constexpr float SPRING_SWING = 2.5f * std::numbers::pi_v<float>;
constexpr float SPRING_DAMPING = 3.0f;

float SpringEase(float aT)
{
    // The (1 - t) factor takes the last of the swing away, so the move ends exactly home.
    return 1.0f - (1.0f - aT) * std::exp(-SPRING_DAMPING * aT) * std::cos(SPRING_SWING * aT);
}
} // namespace

float Ease(EaseType aType, float aT)
{
    const float t = std::clamp(aT, 0.0f, 1.0f);
    switch (aType)
    {
        case EaseType::Linear:
            return t;
        case EaseType::EaseInSine:
            return 1.0f - std::cos(t * HALF_PI);
        case EaseType::EaseOutSine:
            return std::sin(t * HALF_PI);
        case EaseType::EaseInOutSine:
            return -(std::cos(std::numbers::pi_v<float> * t) - 1.0f) / 2.0f;
        case EaseType::EaseInQuad:
            return t * t;
        case EaseType::EaseOutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case EaseType::EaseInOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case EaseType::EaseOutBack: {
            const float u = t - 1.0f;
            return 1.0f + (BACK_OVERSHOOT + 1.0f) * u * u * u + BACK_OVERSHOOT * u * u;
        }
        case EaseType::Spring:
            return SpringEase(t);
    }
    return t;
}

} // namespace engine
