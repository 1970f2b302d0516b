#pragma once

// The boardercross speed boost of one rider's scoring: while boost time is left, the
// rider's minimum speed is raised by CurrentSpeedBoostMultiplier percent.
class SnowboardSpeedBoostMultiplier
{
public:
    bool IsBoosting() const { return m_speedPointTimer > 0.0f; }
    float SpeedPointTimer() const { return m_speedPointTimer; }
    // 1 while not boosting, else 1 + the percentage / 100.
    float SpeedBoostMultiplier() const;

    // Seconds of boost left.
    float m_speedPointTimer = 0.0f;
    // The boost percentage in effect.
    float CurrentSpeedBoostMultiplier = 0.0f;
};
