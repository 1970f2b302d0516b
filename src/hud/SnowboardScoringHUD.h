#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

class SnowboardSpeedBoostMultiplier;

// The scoring display of a local player's HUD. In a boardercross run it holds the
// possessed rider's speed boost, bound at possession and cleared at release.
class SnowboardScoringHUD : public engine::Component
{
    ENGINE_CLASS(SnowboardScoringHUD)

public:
    // Owned by the rider's scoring; null outside boardercross or without a rider.
    SnowboardSpeedBoostMultiplier* m_speedBoostMultiplier = nullptr;
};
