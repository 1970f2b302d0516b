/*
 * Keeps the combo level as a running point sum: the level is worked out from the sum on each
 * request, and lowering it means lowering the sum. Trick events add to the sum or empty it, while
 * Update samples the speed and counts the time since the last scoring trick.
 */
#include "rules/SnowboardScoringMultiplier.h"

#include "engine/physics/Rigidbody.h"

#include "content/SnowboardScoringDefinition.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardScoringComponent.h"

namespace
{
constexpr float KMH_PER_MS = 3.6f;
constexpr float NO_BONUS_SPEED = 20.0f;
constexpr float FULL_BONUS_SPEED = 100.0f;
constexpr float STAT_BONUS_PERCENT = 700.0f;
constexpr float BASE_BONUS_PERCENT = 300.0f;
constexpr float PERCENT = 100.0f;
constexpr int TOP_LEVEL = 5;
} // namespace

SnowboardScoringMultiplier::SnowboardScoringMultiplier(SnowboardScoringComponent& aOwner)
{
    aOwner.OnTrickBailed().Add(this, &SnowboardScoringMultiplier::OnTrickBailed);
    aOwner.OnTrickUpdate().Add(this, &SnowboardScoringMultiplier::OnTrickUpdate);
    aOwner.OnTrickConsumed().Add(this, &SnowboardScoringMultiplier::OnTrickConsumed);
    aOwner.OnTrickReset().Add(this, &SnowboardScoringMultiplier::OnTrickReset);
}

// The thresholds must ascend, as the first one above aPoints decides. A sum equal to a threshold
// already has the higher level: exactly ComboMultiplier1 points give 2.
float SnowboardScoringMultiplier::GetPointsToPointsMultiplier(int aPoints)
{
    const SnowboardScoringDefinition& definition = SnowboardScoringTrick::ScoringDefinition();
    if (aPoints < definition.ComboMultiplier1)
    {
        return 1.0f;
    }
    if (aPoints < definition.ComboMultiplier2)
    {
        return 2.0f;
    }
    if (aPoints < definition.ComboMultiplier3)
    {
        return 3.0f;
    }
    if (aPoints < definition.ComboMultiplier4)
    {
        return 4.0f;
    }
    return static_cast<float>(TOP_LEVEL);
}

// Gives the smallest sum that reaches a level, the inverse of GetPointsToPointsMultiplier: 3 gives
// ComboMultiplier2. A fraction counts as the level below it, and anything under 2 gives 0.
std::int64_t SnowboardScoringMultiplier::GetPointsMultiplierToPoints(float aPointsMultiplier)
{
    const SnowboardScoringDefinition& definition = SnowboardScoringTrick::ScoringDefinition();
    if (aPointsMultiplier < 2.0f)
    {
        return 0;
    }
    if (aPointsMultiplier < 3.0f)
    {
        return definition.ComboMultiplier1;
    }
    if (aPointsMultiplier < 4.0f)
    {
        return definition.ComboMultiplier2;
    }
    if (aPointsMultiplier < 5.0f)
    {
        return definition.ComboMultiplier3;
    }
    return definition.ComboMultiplier4;
}

float SnowboardScoringMultiplier::ComboBonusMultiplier() const
{
    return GetPointsToPointsMultiplier(static_cast<int>(m_pointsSum));
}

float SnowboardScoringMultiplier::SpeedBonusMultiplier() const
{
    float amount = 0.0f;
    if (m_lastSpeed >= FULL_BONUS_SPEED)
    {
        amount = 1.0f;
    }
    else if (m_lastSpeed > NO_BONUS_SPEED)
    {
        amount = (m_lastSpeed - NO_BONUS_SPEED) / (FULL_BONUS_SPEED - NO_BONUS_SPEED);
    }
    // With a stat of 0 at 60 km/h, amount is 0.5 and the factor is (200 × 0.5 + 100) / 100 = 2; at
    // 100 km/h it is 3. At 20 km/h or less it is 1 whatever the stat.
    return ((STAT_BONUS_PERCENT * m_combinedSpeedStat + BASE_BONUS_PERCENT - PERCENT) * amount + PERCENT) / PERCENT;
}

void SnowboardScoringMultiplier::ReducePointsMultiplier()
{
    m_timeSinceLastTrick = 0.0f;
    // The sum falls to the foot of the next lower level, so any sum at level 4 becomes
    // ComboMultiplier2. The timer restarted above gives each level its own five seconds.
    m_pointsSum = GetPointsMultiplierToPoints(ComboBonusMultiplier() - 1.0f);
}

void SnowboardScoringMultiplier::Update(const SnowboardPawn* aPawn, float aDeltaTime)
{
    if (aPawn && aPawn->PawnMode() == eSnowboardPawnMode::Bailed)
    {
        m_lastSpeed = 0.0f;
    }
    else if (aPawn && aPawn->PawnMode() == eSnowboardPawnMode::OnGround && aPawn->Body())
    {
        // Speed is sampled only on the ground; in other modes except a bail the last ground speed
        // stays in force.
        m_lastSpeed = aPawn->Body()->GetVelocity().Magnitude() * KMH_PER_MS;
    }
    m_timeSinceLastTrick += aDeltaTime;
    // At level 1 there is nothing to lower, and the timer runs on until something resets it.
    if (m_timeSinceLastTrick >= MULTIPLIER_REDUCE_TIME && ComboBonusMultiplier() > 1.0f)
    {
        ReducePointsMultiplier();
    }
}

void SnowboardScoringMultiplier::OnTrickUpdate(SnowboardScoringTrickRef aTrick)
{
    if (aTrick && aTrick->GetPoints() > 0)
    {
        m_timeSinceLastTrick = 0.0f;
    }
}

void SnowboardScoringMultiplier::OnTrickConsumed(SnowboardScoringTrickRef aTrick)
{
    if (aTrick)
    {
        m_pointsSum += aTrick->GetPoints();
    }
    // Restarts the timer as well; otherwise a level gained after a long pause would be cut by the
    // next Update.
    OnTrickUpdate(std::move(aTrick));
}

void SnowboardScoringMultiplier::OnTrickBailed(SnowboardScoringTrickRef /*aTrick*/)
{
    m_pointsSum = 0;
    m_lastSpeed = 0.0f;
}

void SnowboardScoringMultiplier::OnTrickReset(SnowboardScoringTrickRef aTrick)
{
    OnTrickBailed(std::move(aTrick));
}
