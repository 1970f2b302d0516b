/*
 * Declares the hub between the pawn's callbacks and the scoring rules: the overrides are the way
 * in, the events the way out. Between them stand one current trick, a list of landed tricks and a
 * last-type and count pair each for grabs and grinds. The combo multiplier is owned here, yet it
 * changes its sum and timer through the bail, update, consume and reset events. When those are
 * raised is therefore part of the scoring rule and not mere notification.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/Reflected.h"

#include "rider/SnowboardPawnComponent.h"
#include "rules/SnowboardScoringMultiplier.h"
#include "rules/SnowboardScoringSpecialTrick.h"
#include "rules/SnowboardScoringTrick.h"
#include "rules/SnowboardSpeedBoostMultiplier.h"

#include <cstdint>
#include <memory>
#include <vector>

// The rider component that turns what the rider does into scored tricks: it opens a
// trick at take-off or a grind start, accumulates rotation and travel every frame,
// closes it at the landing, banks it 0.1 s of game time later or loses it on a bail.
// Everything else learns about tricks only through its twelve events.
class SnowboardScoringComponent : public SnowboardPawnComponent
{
    ENGINE_CLASS(SnowboardScoringComponent)

public:
    using PointsDelegate = engine::Event<std::int64_t>;
    using PawnDelegate = engine::Event<>;
    using TrickDelegate = engine::Event<SnowboardScoringTrickRef>;
    using SpecialTrickDelegate = engine::Event<SnowboardScoringTrickRef, SnowboardScoringActiveSpecialTrick>;

    SnowboardScoringComponent();
    ~SnowboardScoringComponent() override;

    void OnPawnRespawn() override;
    void OnPawnSwitchStance(eReorientDirection aDirection) override;
    void OnPawnModeChanged(eSnowboardPawnMode aPreviousMode, eSnowboardPawnMode aNewMode) override;
    void OnStartGrind(SnowboardGrindTrick aGrindTrick) override;
    void OnEndGrind(SnowboardGrindTrick aGrindTrick) override;
    void OnPawnDoGrabTrick(SnowboardGrabTrick aGrabTrick) override;
    void OnPawnGrabTrickReleased(SnowboardGrabTrick aGrabTrick) override;
    void OnPawnLostGrindBalance() override;
    void Start() override;
    void LateUpdate() override;

    void SetCurrentTrick(SnowboardScoringTrickRef aTrick);
    void SaveLandedTrick();
    void DoEndGrind(SnowboardGrindTrick::eGrindType aGrindTrickType);
    void Bail();
    // Banks every landed trick; also reached by name as the delayed bank call.
    void CheckTrickBank();
    void ConsumeTrick(const SnowboardScoringTrickRef& aTrick);
    void SpecialTricksCheck(const SnowboardScoringTrickRef& aTrick);
    static float GetTrickPenalty(int aIndex);
    float GetGrabPenalty(SnowboardGrabTrick::eGrabType aGrabType) const;
    float GetGrindPenalty(SnowboardGrindTrick::eGrindType aGrindType) const;
    void ClearTrickHistories();

    PointsDelegate& OnPointsLost() { return m_onPointsLost; }
    PointsDelegate& OnBalanceLost() { return m_onBalanceLost; }
    PawnDelegate& OnLanded() { return m_onLanded; }
    // The combo multiplier restarts its reduction timer on this event, but only for a trick with
    // more than zero points.
    TrickDelegate& OnTrickUpdate() { return m_onTrickUpdate; }
    TrickDelegate& OnTrickLanded() { return m_onTrickLanded; }
    TrickDelegate& OnTrickPreConsumed() { return m_onTrickPreConsumed; }
    // The combo multiplier adds the trick's points to its sum on this event, so raising it twice
    // for one trick would count them twice.
    TrickDelegate& OnTrickConsumed() { return m_onTrickConsumed; }
    TrickDelegate& OnTrickBailed() { return m_onTrickBailed; }
    TrickDelegate& OnTrickChanged() { return m_onTrickChanged; }
    TrickDelegate& OnTrickStart() { return m_onTrickStart; }
    // To the combo multiplier a reset equals a bail: its sum and its last speed both go to zero.
    TrickDelegate& OnTrickReset() { return m_onTrickReset; }
    SpecialTrickDelegate& OnSpecialTrick() { return m_onSpecialTrick; }

    SnowboardScoringMultiplier& ScoringMultiplier() { return *m_scoringMultiplier; }
    const SnowboardScoringMultiplier& ScoringMultiplier() const { return *m_scoringMultiplier; }
    SnowboardSpeedBoostMultiplier& SpeedBoostMultiplier() { return *m_speedBoostMultiplier; }
    const SnowboardSpeedBoostMultiplier& SpeedBoostMultiplier() const { return *m_speedBoostMultiplier; }
    const SnowboardScoringTrickRef& CurrentTrick() const { return m_currentTrick; }
    // Refers to the live list, so copy it before a loop that calls something which may add or
    // remove landed tricks.
    const std::vector<SnowboardScoringTrickRef>& LandedTricks() const { return m_arLandedTricks; }

private:
    // Being const, it cannot make the new trick current; that is left to the caller.
    SnowboardScoringTrickRef NewTrick() const;
    void Land(eSnowboardPawnMode aPreviousMode);
    // Takes the last type and its count by reference, so one rule can serve both the grab and the
    // grind pair.
    static void UpdateHistory(int& aLast, int& aCount, int aType);

    PointsDelegate m_onPointsLost;
    PointsDelegate m_onBalanceLost;
    PawnDelegate m_onLanded;
    TrickDelegate m_onTrickUpdate;
    TrickDelegate m_onTrickLanded;
    TrickDelegate m_onTrickPreConsumed;
    TrickDelegate m_onTrickConsumed;
    TrickDelegate m_onTrickBailed;
    TrickDelegate m_onTrickChanged;
    TrickDelegate m_onTrickStart;
    TrickDelegate m_onTrickReset;
    SpecialTrickDelegate m_onSpecialTrick;

    int m_lastGrab = 0;
    int m_lastGrabCount = 0;
    int m_lastGrind = 0;
    int m_lastGrindCount = 0;
    SnowboardScoringTrickRef m_currentTrick;
    std::vector<SnowboardScoringTrickRef> m_arLandedTricks;
    // Declared after the events on purpose of order: members are built in declaration order and
    // destroyed in reverse, so the events exist when the multiplier subscribes in its constructor
    // and are still there when it is destroyed.
    std::unique_ptr<SnowboardScoringMultiplier> m_scoringMultiplier;
    std::unique_ptr<SnowboardSpeedBoostMultiplier> m_speedBoostMultiplier;
    float m_currentBalanceStat = 0.0f;
    int m_lastHalfSpinCount = 0;
    int m_lastFlipCount = 0;
};
