#pragma once

#include "rules/SnowboardScoringTrick.h"

#include <cstdint>

class SnowboardPawn;
class SnowboardScoringComponent;

// The combo multiplier of one rider's scoring: banked points fill a sum that sets a
// level from 1 to 5; level × a speed factor is the multiplier each trick takes at its
// landing. The level drops one step after 5 s without a scoring trick; a bail or a
// respawn empties the sum.
class SnowboardScoringMultiplier
{
public:
    static constexpr float MULTIPLIER_REDUCE_TIME = 5.0f;
    static constexpr float NORMALIZED_TIME_TO_SHAKE = 0.35f;

    // Subscribes to the component's bail, update, consume and reset events.
    explicit SnowboardScoringMultiplier(SnowboardScoringComponent& aOwner);

    static float GetPointsToPointsMultiplier(int aPoints);
    static std::int64_t GetPointsMultiplierToPoints(float aPointsMultiplier);

    int UIMultiplier() const { return static_cast<int>(ComboBonusMultiplier()); }
    float ComboBonusMultiplier() const;
    float SpeedBonusMultiplier() const;
    int SpeedBonusLevel() const { return 0; }
    float PointsMultiplier() const { return ComboBonusMultiplier() * SpeedBonusMultiplier(); }
    std::int64_t PointsSum() const { return m_pointsSum; }
    void SetPointsSum(std::int64_t aValue) { m_pointsSum = aValue; }
    float CombinedSpeedStat() const { return m_combinedSpeedStat; }
    void SetCombinedSpeedStat(float aValue) { m_combinedSpeedStat = aValue; }
    float LastSpeed() const { return m_lastSpeed; }
    float GetNormalizedTimeBeforeReduction() const { return 1.0f - m_timeSinceLastTrick / MULTIPLIER_REDUCE_TIME; }
    void ResetTimer() { m_timeSinceLastTrick = 0.0f; }
    void ReducePointsMultiplier();
    void Update(const SnowboardPawn* aPawn, float aDeltaTime);

    void OnTrickUpdate(SnowboardScoringTrickRef aTrick);
    void OnTrickConsumed(SnowboardScoringTrickRef aTrick);
    void OnTrickBailed(SnowboardScoringTrickRef aTrick);
    void OnTrickReset(SnowboardScoringTrickRef aTrick);

private:
    float m_lastSpeed = 0.0f;
    std::int64_t m_pointsSum = 0;
    float m_timeSinceLastTrick = 0.0f;
    float m_combinedSpeedStat = 0.0f;
};
