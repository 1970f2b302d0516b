#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

class SnowboardScoringComponent;
class SnowboardSpeedBoostMultiplier;

// The scoring display of a local player's HUD, as far as the run rules and the rider
// use it: it follows the possessed rider's scoring and, in a boardercross run, lends its
// speed boost to the rider's physics and sound.
class SnowboardScoringHUD : public engine::Component
{
    ENGINE_CLASS(SnowboardScoringHUD)

public:
    // The scoring of the rider its HUD's controller possesses, or null.
    SnowboardScoringComponent* Scoring() const;
    // That rider's speed boost (it only ever boosts in boardercross), or null.
    SnowboardSpeedBoostMultiplier* SpeedBoost() const;
    // The score counter starts again from nothing (a timed-out run scores 0).
    void ClearPointsRoller() { m_pointsRollerCleared = true; }
    bool IsPointsRollerCleared() const { return m_pointsRollerCleared; }

private:
    bool m_pointsRollerCleared = false;
};
