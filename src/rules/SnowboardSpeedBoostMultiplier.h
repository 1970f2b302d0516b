#pragma once

#include "engine/core/Ref.h"

#include "rules/SnowboardScoringTrick.h"

#include <cstdint>

class SnowboardGame;
class SnowboardPawn;
class SnowboardPlayerState;
class SnowboardScoringComponent;

namespace Tq_GameplayFramework
{
class TqHUD;
} // namespace Tq_GameplayFramework

// The boardercross speed boost of one rider's scoring: banked trick points buy seconds
// of boost by tier (at most 6 s); while boost time is left the rider's minimum speed is
// raised by 25-40 % depending on its speed stat, eased in. Inert in the other modes.
class SnowboardSpeedBoostMultiplier
{
public:
    static constexpr float NORMALIZED_TIME_TO_SHAKE = 0.25f;

    // Subscribes to the component's bail, reset and consume events.
    explicit SnowboardSpeedBoostMultiplier(SnowboardScoringComponent& aOwner);

    bool IsBoosting() const { return m_speedPointTimer > 0.0f; }
    float SpeedPointTimer() const { return m_speedPointTimer; }
    // 1 while not boosting, else 1 + the percentage / 100.
    float SpeedBoostMultiplier() const;
    float GetNormalizedTimeBeforeReduction() const;
    void AddSpeedBoost(std::int64_t aScore);
    void AddTime(std::int64_t aScore);
    void ResetTimer();
    void StopSpeedBoostMultiplier() { ResetTimer(); }
    void Update(const SnowboardPawn* aPawn, float aDeltaTime);

    void OnTrickConsumed(SnowboardScoringTrickRef aTrick);
    void OnTrickBailed(SnowboardScoringTrickRef aTrick);
    void OnTrickReset(SnowboardScoringTrickRef aTrick);

    // The length of the current boost: the denominator of the normalised time.
    float MULTIPLIER_REDUCE_TIME = 5.0f;
    // Seconds of boost left.
    float m_speedPointTimer = 0.0f;
    // The eased boost percentage in effect, and the one it eases towards.
    float CurrentSpeedBoostMultiplier = 0.0f;
    float TargetSpeedBoostMultiplier = 0.0f;

private:
    bool IsBoardercross() const;
    void FindRunObjects(const SnowboardPawn* aPawn);

    SnowboardScoringComponent* m_owner = nullptr;
    engine::Ref<SnowboardPlayerState> sState;
    engine::Ref<SnowboardGame> sGame;
    engine::Ref<Tq_GameplayFramework::TqHUD> sHUD;
};
