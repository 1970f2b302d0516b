#include "rules/SnowboardSpeedBoostMultiplier.h"

float SnowboardSpeedBoostMultiplier::SpeedBoostMultiplier() const
{
    return IsBoosting() ? 1.0f + CurrentSpeedBoostMultiplier * 0.01f : 1.0f;
}
