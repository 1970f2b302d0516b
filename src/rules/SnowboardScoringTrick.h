/*
 * Declares the record of one scored trick, together with the grabs and the grind it owns. The
 * trick is fed step by step through UpdateTrick and marked by the start and stop calls; its const
 * getters derive counts, points and names from the sums kept here. A grab is held in a list and
 * addressed by index, while a grind sits behind a pointer whose presence turns the whole trick
 * into a grind. The distance penalty and points multiplier are set from outside and applied only
 * when points are requested.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "engine/reflection/EnumInfo.h"

#include "rider/SnowboardGrabTrick.h"
#include "rider/SnowboardGrindTrick.h"
#include "rider/eJumpSide.h"
#include "rules/eSpecialTrick.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Only pointers and references to these two are used here, so the header does without their
// definitions.
class SnowboardPawn;
class SnowboardScoringDefinition;

enum class eScoringTrickStartType : std::int32_t
{
    jump = 0,
    halfpipe = 1,
};

// One grab of a scored air: when it started, how long it was held and its repetition
// penalty.
class SnowboardScoringGrab
{
public:
    SnowboardScoringGrab(float aTimeStart, SnowboardGrabTrick::eGrabType aType, float aPenalty);

    // Points of the grab as the aGrabIndex-th (from 0) of its air.
    std::int64_t GetPoints(int aGrabIndex) const;
    std::string GetName() const;
    static std::string GetName(SnowboardGrabTrick::eGrabType aType);

    float TimeStart() const { return m_timeStart; }
    float TimeSum() const { return m_timeSum; }
    // Replaces the held time instead of adding to it; UpdateTrick passes the old sum plus the
    // step.
    void SetTimeSum(float aValue) { m_timeSum = aValue; }
    SnowboardGrabTrick::eGrabType Type() const { return m_type; }
    static const SnowboardScoringDefinition& ScoringDefinition();

private:
    float m_timeStart = 0.0f;
    float m_timeSum = 0.0f;
    // Share of the points taken away: 0 keeps them all, 0.25 leaves three quarters.
    float m_penalty = 0.0f;
    SnowboardGrabTrick::eGrabType m_type = SnowboardGrabTrick::eGrabType::None;
};

// The grind of a scored grind trick.
class SnowboardScoringGrind
{
public:
    SnowboardScoringGrind(float aTimeStart, SnowboardGrindTrick::eGrindType aType, float aPenalty,
                          float aCurrentBalanceStat);

    // Points for the straight distance (m) from the grind's start.
    std::int64_t GetPoints(float aDistance) const;
    std::string GetName() const;
    static std::string GetName(SnowboardGrindTrick::eGrindType aType);

    SnowboardGrindTrick::eGrindType Type() const { return m_type; }
    bool IsLostBalance() const { return m_isLostBalance; }
    void SetIsLostBalance(bool aValue) { m_isLostBalance = aValue; }
    // Factor from the rider's balance stat, already included in GetPoints.
    float BalanceStatMultiplier() const;

private:
    // Once set through OnLostBalance it stays set for the rest of the grind, as the trick has no
    // call that clears it.
    bool m_isLostBalance = false;
    float m_penalty = 0.0f;
    float m_currentBalanceStat = 0.0f;
    SnowboardGrindTrick::eGrindType m_type = SnowboardGrindTrick::eGrindType::None;
};

// One scored air or grind of the rider, shared by the scoring component, the player
// state's banked list and the listeners. Its points are computed on demand from what it
// accumulated; after landing nothing changes, so they stay the same.
class SnowboardScoringTrick
{
public:
    static constexpr float CONSUME_TIME = 0.1f;

    enum class eSpinDirection : std::int32_t
    {
        clockwise = 0,
        counterclockwise = 1,
    };
    enum class eFlipDirection : std::int32_t
    {
        forward = 0,
        backward = 1,
    };

    // Takes the start type, stance and jump side from the rider (none: a jump in
    // regular stance, no side).
    explicit SnowboardScoringTrick(const SnowboardPawn* aPawn);
    SnowboardScoringTrick(eScoringTrickStartType aStartType, bool aIsSwitched, eJumpSide aJumpSide);

    void UpdateTrick(engine::Vector3 aAngularDelta, engine::Vector3 aPositionDelta, engine::Vector3 aPawnUp,
                     float aTimeDelta, eJumpSide aSide);

    int HalfSpinCount() const;
    int FlipCount() const;
    int SideFlipCount() const;
    eSpinDirection SpinDirection() const;
    eFlipDirection FlipDirection() const;

    void StartGrab(SnowboardGrabTrick aGrabTrick, float aPenalty);
    // Ends the hold but keeps the grab in the list, where it still counts for points and names.
    void StopGrab() { m_currentGrab = -1; }
    void StartGrind(SnowboardGrindTrick aGrindTrick, float aPenalty, float aCurrentBalanceStat);
    // Leaves the grind in place on purpose of scoring: with m_currentGrind gone, BasePoints would
    // treat the trick as an air.
    void StopGrind() {}
    void OnLostBalance();

    bool CanConsume() const { return m_canConsume; }
    void SetCanConsume(bool aValue);
    float CanConsumeTime() const { return m_canConsumeTime; }
    float PointsMultiplier() const { return m_pointsMultiplier; }
    // Takes effect on the next GetPoints call; GetPointsWithoutScoreMultiplier ignores it.
    void SetPointsMultiplier(float aValue) { m_pointsMultiplier = aValue; }
    float DistancePenalty() const { return m_distancePenalty; }
    void SetDistancePenalty(float aValue) { m_distancePenalty = aValue; }
    engine::Vector3 LandPosition() const { return m_landPosition; }
    void SetLandPosition(engine::Vector3 aValue) { m_landPosition = aValue; }
    int MyUID() const { return m_myUID; }
    const std::vector<SnowboardScoringGrab>& Grabs() const { return m_arGrabs; }
    // Type of the last grab started, which remains after StopGrab. CurrentGrab() is the one that
    // returns to None.
    SnowboardGrabTrick::eGrabType CurrentGrabType() const { return m_currentGrabType; }
    eScoringTrickStartType StartType() const { return m_startType; }
    eSpecialTrick OnlySpecialTrick() const { return m_onlySpecialTrick; }
    eJumpSide JumpSide() const { return m_jumpSide; }
    bool IsSwitched() const { return m_isSwitched; }
    float LifeTime() const { return m_lifeTime; }
    static const SnowboardScoringDefinition& ScoringDefinition();

    bool IsGrinding() const { return m_currentGrind != nullptr; }
    SnowboardGrindTrick::eGrindType CurrentGrind() const;
    // Null for an air trick. The trick keeps ownership, so the pointer must not be deleted or kept
    // beyond the trick's life.
    const SnowboardScoringGrind* Grind() const { return m_currentGrind.get(); }
    SnowboardGrabTrick::eGrabType CurrentGrab() const;
    bool HasGrab() const { return !m_arGrabs.empty(); }
    int GetGrabCount() const { return static_cast<int>(m_arGrabs.size()); }
    float GetLongestGrab() const;
    float GetAirTime() const;
    float GrindDistance() const;
    engine::Vector3 UpAverage() const;
    // Sign for turning a stance-dependent value round: -1 in switched stance, 1 in regular.
    float SwitchSign() const { return m_isSwitched ? -1.0f : 1.0f; }
    bool CanTrickConsumedBeDisplayed() const;

    std::int64_t GetPoints() const;
    std::int64_t GetPointsWithoutScoreMultiplier() const;
    std::int64_t GetGrabPoints() const;
    std::int64_t GetFlipPoints() const;
    std::int64_t GetSpinPoints() const;
    std::int64_t GetSpecialPoints() const;
    float GetSwitchMultiplier() const;
    static int GetSpecialTrickTimesMultiplicator(int aTimes);

    std::string GetPointsMessage() const;
    static std::string GetCountToName(int aCount);
    std::string GetSpinName() const;
    std::string GetFlipName() const;
    std::string GetGrabName(bool aHasSpin) const;
    std::string GetGrindName() const;

    bool IsSpecialTrickPerformedTimes(eSpecialTrick aSpecialTrick, int aTimes) const;
    void SetSpecialTrickPerformed(eSpecialTrick aSpecialTrick, int aTimes);

private:
    // Points before stance, penalty and multipliers.
    std::int64_t BasePoints() const;
    std::int64_t Finish(float aValue) const;

    // Next number to hand out, shared by all tricks. Numbers start at 0 and rise by one per trick
    // made.
    static inline int UID = 0;
    int m_myUID = 0;
    bool m_canConsume = false;
    float m_canConsumeTime = 0.0f;
    // The special that has claimed this trick, none until the first is recorded.
    eSpecialTrick m_onlySpecialTrick = eSpecialTrick::none;
    // Both arrays have one slot per special, indexed by the enum value, and start at zero.
    std::array<int, static_cast<std::size_t>(eSpecialTrick::qty)> m_arPerformedSpecialTimes{};
    std::array<int, static_cast<std::size_t>(eSpecialTrick::qty)> m_arPerformedSpecialTricksSpin{};
    float m_pointsMultiplier = 1.0f;
    // Share taken off the whole trick, as a fraction: 0.2 leaves 80 percent.
    float m_distancePenalty = 0.0f;
    float m_lifeTime = 0.0f;
    eScoringTrickStartType m_startType = eScoringTrickStartType::jump;
    eJumpSide m_jumpSide = eJumpSide::None;
    bool m_isSwitched = false;
    // Number of updates, needed to turn m_pawnUpSum into a mean.
    int m_updateCount = 0;
    engine::Vector3 m_pawnUpSum;
    // Despite its name this is the total movement since the trick began, in the units of the
    // position steps.
    engine::Vector3 m_velocitySum;
    // Signed total rotation in radians for each axis: x for flips, y for spins, z for side flips.
    // Opposite turns cancel out, so it gives the direction.
    engine::Vector3 m_angularVelocitySum;
    // Largest absolute value each axis of the sum has reached. It never falls during updates, and
    // neither do the counts derived from it.
    engine::Vector3 m_maxAngularVelocitySum;
    engine::Vector3 m_landPosition;
    std::vector<SnowboardScoringGrab> m_arGrabs;
    SnowboardGrabTrick::eGrabType m_currentGrabType = SnowboardGrabTrick::eGrabType::None;
    // Index into m_arGrabs of the grab being held, -1 for none.
    int m_currentGrab = -1;
    // Set by StartGrind and kept until the trick is destroyed or another grind replaces it. Being
    // a unique_ptr, it also makes the trick impossible to copy.
    std::unique_ptr<SnowboardScoringGrind> m_currentGrind;
};

using SnowboardScoringTrickRef = std::shared_ptr<SnowboardScoringTrick>;

// The enumerators are named again here, so a change to eFlipDirection has to be repeated in this
// list.
ENGINE_ENUM(SnowboardScoringTrick::eFlipDirection, "Tq_SnowboardGame.SnowboardScoringTrick+eFlipDirection", forward,
            backward)
