#pragma once

#include "engine/math/Vector3.h"

#include "framework/TqPlayerState.h"
#include "rules/SnowboardScoringTrick.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tq_GameplayFramework
{
class TqPawn;
}

class SnowboardScoringComponent;

// What one player did in one run: the score from banked tricks (never in boardercross,
// whose score is computed from the time left at the end), bailed tricks and lost points,
// the banked tricks themselves, pickups, boardercross times and flags, and the lists of
// what the run unlocked. A remote or replayed player's state is driven by replication
// and does not listen to the rider's scoring.
class SnowboardPlayerState : public Tq_GameplayFramework::TqPlayerState
{
    ENGINE_CLASS(SnowboardPlayerState)

public:
    void Start() override;
    void OnDestroy() override;

    void SetPlayerFinishState(eFinishState aFinishState) override;
    std::unique_ptr<Tq_GameplayFramework::TqPlayerResults> CreatePlayerResults() const override;

    int NbSnowflakePickups() const { return m_nbSnowflakePickups; }
    void SetNbSnowflakePickups(int aValue) { m_nbSnowflakePickups = aValue; }
    int BailedTricks() const { return m_nbBailedTricks; }
    int ConsumedTricks() const { return static_cast<int>(m_arConsumedTricks.size()); }
    const std::vector<SnowboardScoringTrickRef>& ConsumedTrickList() const { return m_arConsumedTricks; }
    std::int64_t TotalPointsLost() const { return m_totalPointsLost; }
    double TotalTime() const { return m_TotalTime; }
    int FlagsMissed() const { return m_FlagsMissed; }
    float TopSpeed() const { return m_TopSpeed; }
    float TotalBoostTime() const { return m_TotalBoostTime; }

    void AddTotalTime(double aTime) { m_TotalTime += aTime; }
    void AddFlagMissed() { ++m_FlagsMissed; }
    // Raised by the HUD each frame with the rider's speed in km/h.
    void UpdateTopSpeed(float aTopSpeed);
    void AddTotalBoostTime(float aTime) { m_TotalBoostTime += aTime; }
    float GetDistancePenalty(engine::Vector3 aTrickStartPosition) const;
    std::int64_t GetBestCombo() const;
    float GetLongestGrab() const;
    float GetLongestSlide() const;
    float GetLongestAir() const;
    float GetTotalAir() const;
    // The rider's trick is still open: in progress, or landed and not yet banked.
    bool IsTrickInPlay() const;

    // Framework event "OnGameEnd": computes the boardercross score.
    void OnGameEnd();
    void OnTrickPreConsumed(SnowboardScoringTrickRef aTrick);
    void OnTrickBailed(SnowboardScoringTrickRef aTrick);

    std::shared_ptr<std::vector<int>> unlockedItems = std::make_shared<std::vector<int>>();
    std::shared_ptr<std::vector<std::string>> unlockedObjectives = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<std::string>> unlockedAchievements = std::make_shared<std::vector<std::string>>();
    int HighestPosition = 0;
    double TimeAttackTimeLeft = 0.0;
    std::int64_t BaseTimeAttackScore = 0;
    float WaitTimeForOpponentWaitMessage = 10.0f;

private:
    void OnPawnPosess(Tq_GameplayFramework::TqPawn* aPawn);
    void OnPawnUnposess(Tq_GameplayFramework::TqPawn* aPawn);
    bool IsOwner() const { return NetAuthority() == eNetworkAuthority::Owner; }
    void ApplyBoardercrossAllowance();
    void ComputeBoardercrossScore();

    int m_nbBailedTricks = 0;
    std::int64_t m_totalPointsLost = 0;
    std::vector<SnowboardScoringTrickRef> m_arConsumedTricks;
    int m_nbSnowflakePickups = 0;
    double m_TotalTime = 0.0;
    int m_FlagsMissed = 0;
    float m_TopSpeed = 0.0f;
    float m_TotalBoostTime = 0.0f;
    engine::Ref<Tq_GameplayFramework::TqController> m_boundController;
};
