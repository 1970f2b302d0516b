/*
 * Gathers what one player does in a run and turns it into a score and a results record. Start
 * settles whether this state is the owner or a proxy, and only an owner listens to the scoring
 * component of the pawn its controller possesses. Banked tricks go into one list, which the best
 * and total getters walk on demand and which GetDistancePenalty reads while the run goes on. In
 * boardercross the score comes from OnGameEnd instead, so that has to run before
 * CreatePlayerResults copies the values out.
 */
#include "rules/SnowboardPlayerState.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Routine.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardScoringDefinition.h"
#include "framework/TqController.h"
#include "framework/TqGameState.h"
#include "framework/TqHUD.h"
#include "framework/TqLevelInfo.h"
#include "framework/TqPawn.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "rules/SnowboardGame.h"
#include "rules/SnowboardPlayerResults.h"
#include "rules/SnowboardRunHUD.h"
#include "rules/SnowboardScoringComponent.h"

#include <algorithm>
#include <cmath>

using namespace Tq_GameplayFramework;

namespace
{
constexpr const char* BOARDERCROSS_OVERRIDE = "Boardercross";
// The level override gives its limit in minutes while the run times here are seconds: a limit of
// 1.5 becomes 90.
constexpr double SECONDS_PER_MINUTE = 60.0;

struct TrackMultiplier
{
    const char* levelName;
    float multiplier;
    float multiplayerModifier;
};

// levelName has to equal the level's LevelName exactly; a level without a row keeps its base score
// unscaled.
constexpr TrackMultiplier TRACK_MULTIPLIERS[] = {
    {"Boardercross01", SnowboardConst::BOARDERCROSS_LEVEL1_MULTIPLIER,
     SnowboardConst::BOARDERCROSS_MULTIPLAYER_SCORE_MODIFIER_LEVEL_1},
    {"Boardercross02", SnowboardConst::BOARDERCROSS_LEVEL2_MULTIPLIER,
     SnowboardConst::BOARDERCROSS_MULTIPLAYER_SCORE_MODIFIER_LEVEL_2},
    {"Boardercross03", SnowboardConst::BOARDERCROSS_LEVEL3_MULTIPLIER,
     SnowboardConst::BOARDERCROSS_MULTIPLAYER_SCORE_MODIFIER_LEVEL_3},
    {"Boardercross04", SnowboardConst::BOARDERCROSS_LEVEL4_MULTIPLIER,
     SnowboardConst::BOARDERCROSS_MULTIPLAYER_SCORE_MODIFIER_LEVEL_4},
    {"Boardercross05", SnowboardConst::BOARDERCROSS_LEVEL5_MULTIPLIER,
     SnowboardConst::BOARDERCROSS_MULTIPLAYER_SCORE_MODIFIER_LEVEL_5},
};

SnowboardScoringComponent* ScoringOf(TqPawn* aPawn)
{
    return aPawn ? aPawn->GetSceneObject().GetComponent<SnowboardScoringComponent>() : nullptr;
}

const SnowboardGame* ActiveSnowboardGame()
{
    return SnowboardGame::Active();
}

bool IsMultiplayerRun()
{
    const SnowboardGame* game = ActiveSnowboardGame();
    return game && game->IsMultiplayerGame();
}

// The coroutine keeps just a reference to the state, so the state must outlive the wait.
engine::Routine WaitForOpponent(SnowboardPlayerState& aState)
{
    co_await engine::WaitForSeconds{aState.WaitTimeForOpponentWaitMessage};
    aState.isWaitingForOpponent = true;
}
} // namespace

ENGINE_REGISTER_CLASS(SnowboardPlayerState);

const engine::ClassInfo& SnowboardPlayerState::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardPlayerState, TqPlayerState>("SnowboardPlayerState")
            .Replicated("HighestPosition", &SnowboardPlayerState::HighestPosition, engine::Visibility::Public, true)
            .Field("WaitTimeForOpponentWaitMessage", &SnowboardPlayerState::WaitTimeForOpponentWaitMessage)
            .Method("OnGameEnd", &SnowboardPlayerState::OnGameEnd)
            .Build();
    return info;
}

void SnowboardPlayerState::Start()
{
    TqPlayerState::Start();
    // This comes before the pawn hook-up below because OnPawnPosess subscribes only for an owner.
    const bool proxy = PlayerInfo && (PlayerInfo->IsRemote() || PlayerInfo->IsReplay());
    SetNetAuthority(proxy ? eNetworkAuthority::SimulatedProxy : eNetworkAuthority::Owner);
    if (TqController* controller = Controller.Get())
    {
        // Remembered so that OnDestroy unsubscribes from the controller used here even if
        // Controller points elsewhere by then.
        m_boundController = controller;
        controller->OnPawnPosess().Add(this, &SnowboardPlayerState::OnPawnPosess);
        controller->OnPawnUnposess().Add(this, &SnowboardPlayerState::OnPawnUnposess);
        // A pawn possessed before this point raised its event with nobody here to hear it, so it
        // is handled by hand.
        if (TqPawn* pawn = controller->Pawn())
        {
            OnPawnPosess(pawn);
        }
    }
    const TqWorldInfo* world = TqWorldInfo::Instance();
    if (!world || !world->HasNetworkConnected() || IsOwner())
    {
        isLoadedIntoGame = true;
    }
    ApplyBoardercrossAllowance();
}

// Sets the time allowance from the first boardercross override in the level; with none,
// m_TotalTime stays as it was. The value is assigned, not added, so time added before Start would
// be lost, while later AddTotalTime calls extend it.
void SnowboardPlayerState::ApplyBoardercrossAllowance()
{
    const TqLevelInfo* level = TqLevelInfo::Instance();
    if (!level)
    {
        return;
    }
    for (const TqLevelOverrides& overrides : level->LevelOverrides())
    {
        if (overrides.eSnowboardGameMode() == BOARDERCROSS_OVERRIDE)
        {
            m_TotalTime = overrides.TimeLimit() * SECONDS_PER_MINUTE;
            if (IsMultiplayerRun())
            {
                m_TotalTime += SnowboardConst::BOARDERCROSS_MULTIPLAYER_TIME_EXTENSION_SECONDS;
            }
            return;
        }
    }
}

void SnowboardPlayerState::OnDestroy()
{
    if (TqController* controller = m_boundController.Get())
    {
        controller->OnPawnPosess().Remove(this, &SnowboardPlayerState::OnPawnPosess);
        controller->OnPawnUnposess().Remove(this, &SnowboardPlayerState::OnPawnUnposess);
    }
    TqPlayerState::OnDestroy();
}

// Does nothing for a proxy or a pawn without scoring. Each subscription made here is taken back in
// OnPawnUnposess under the same test, so the two must change together.
void SnowboardPlayerState::OnPawnPosess(TqPawn* aPawn)
{
    SnowboardScoringComponent* scoring = ScoringOf(aPawn);
    if (!IsOwner() || !scoring)
    {
        return;
    }
    scoring->OnTrickPreConsumed().Add(this, &SnowboardPlayerState::OnTrickPreConsumed);
    scoring->OnTrickBailed().Add(this, &SnowboardPlayerState::OnTrickBailed);
}

void SnowboardPlayerState::OnPawnUnposess(TqPawn* aPawn)
{
    SnowboardScoringComponent* scoring = ScoringOf(aPawn);
    if (!IsOwner() || !scoring)
    {
        return;
    }
    scoring->OnTrickPreConsumed().Remove(this, &SnowboardPlayerState::OnTrickPreConsumed);
    scoring->OnTrickBailed().Remove(this, &SnowboardPlayerState::OnTrickBailed);
}

void SnowboardPlayerState::OnTrickPreConsumed(SnowboardScoringTrickRef aTrick)
{
    // A trick banked on the run-out after the finish still counts: the results wait for it.
    if (!aTrick)
    {
        return;
    }
    // Boardercross takes its score from the time left, but the trick is still kept below for the
    // trick figures in the results.
    if (!SnowboardGame::IsActiveGameMode(eSnowboardGameMode::Boardercross))
    {
        Score = std::min(Score + aTrick->GetPoints(), SnowboardConst::MAX_SESSION_POINTS);
    }
    // Last, because the move leaves aTrick empty.
    m_arConsumedTricks.push_back(std::move(aTrick));
}

void SnowboardPlayerState::OnTrickBailed(SnowboardScoringTrickRef aTrick)
{
    // The scoring component raises this for the current trick even when the rider bails with none,
    // so null is a normal argument.
    if (!aTrick)
    {
        return;
    }
    if (const std::int64_t points = aTrick->GetPoints(); points > 0)
    {
        ++m_nbBailedTricks;
        m_totalPointsLost += points;
    }
}

bool SnowboardPlayerState::IsTrickInPlay() const
{
    const TqController* controller = Controller.Get();
    const SnowboardScoringComponent* scoring = controller ? ScoringOf(controller->Pawn()) : nullptr;
    return scoring && (scoring->CurrentTrick() || !scoring->LandedTricks().empty());
}

void SnowboardPlayerState::UpdateTopSpeed(float aTopSpeed)
{
    m_TopSpeed = std::max(m_TopSpeed, aTopSpeed);
}

// Looks back over the latest banked tricks and counts those that landed close to where the new one
// starts; the count picks the ratio. The scoring component asks for it as it sets a new current
// trick.
float SnowboardPlayerState::GetDistancePenalty(engine::Vector3 aTrickStartPosition) const
{
    const SnowboardScoringDefinition& definition = SnowboardScoringTrick::ScoringDefinition();
    const std::vector<float>& ratios = definition.TrickDistancePenaltyRatios;
    // Without ratios the clamped index at the end would be -1.
    if (ratios.empty())
    {
        return 0.0f;
    }
    const int count = static_cast<int>(m_arConsumedTricks.size());
    // With 10 banked tricks and a lookback of 3 this gives 7, so the loop visits 9, 8 and 7; with
    // fewer tricks than the lookback it stops at 0.
    const int last = std::max(count - definition.TrickDistancePenaltyLookbackCount, 0);
    int near = 0;
    for (int i = count - 1; i >= last; --i)
    {
        const SnowboardScoringTrick& trick = *m_arConsumedTricks[static_cast<std::size_t>(i)];
        float radius = 0.0f;
        switch (trick.StartType())
        {
            case eScoringTrickStartType::jump:
                radius = definition.TrickDistancePenaltyRadius;
                break;
            case eScoringTrickStartType::halfpipe:
                radius = definition.HalfpipeTrickDistancePenaltyRadius;
                break;
            // A trick of another start type is skipped but still uses up a place in the lookback.
            default:
                engine::Log::Warning("INVALID START TYPE", this);
                continue;
        }
        if ((trick.LandPosition() - aTrickStartPosition).SqrMagnitude() <= radius * radius)
        {
            ++near;
        }
    }
    // Entry 0 is for no near trick and the last entry serves all higher counts: with 3 ratios, 5
    // near tricks use index 2.
    return ratios[static_cast<std::size_t>(std::min(near, static_cast<int>(ratios.size()) - 1))];
}

// The highest points of a single banked trick, not a sum over several; 0 when nothing was banked.
std::int64_t SnowboardPlayerState::GetBestCombo() const
{
    std::int64_t best = 0;
    for (const SnowboardScoringTrickRef& trick : m_arConsumedTricks)
    {
        best = std::max(best, trick->GetPoints());
    }
    return best;
}

float SnowboardPlayerState::GetLongestGrab() const
{
    float best = 0.0f;
    for (const SnowboardScoringTrickRef& trick : m_arConsumedTricks)
    {
        best = std::max(best, trick->GetLongestGrab());
    }
    return best;
}

float SnowboardPlayerState::GetLongestSlide() const
{
    float best = 0.0f;
    for (const SnowboardScoringTrickRef& trick : m_arConsumedTricks)
    {
        best = std::max(best, trick->GrindDistance());
    }
    return best;
}

float SnowboardPlayerState::GetLongestAir() const
{
    float best = 0.0f;
    for (const SnowboardScoringTrickRef& trick : m_arConsumedTricks)
    {
        best = std::max(best, trick->GetAirTime());
    }
    return best;
}

float SnowboardPlayerState::GetTotalAir() const
{
    float total = 0.0f;
    for (const SnowboardScoringTrickRef& trick : m_arConsumedTricks)
    {
        total += trick->GetAirTime();
    }
    return total;
}

void SnowboardPlayerState::OnGameEnd()
{
    if (!IsOwner() || !SnowboardGame::IsActiveGameMode(eSnowboardGameMode::Boardercross))
    {
        return;
    }
    ComputeBoardercrossScore();
}

void SnowboardPlayerState::ComputeBoardercrossScore()
{
    const TqController* controller = Controller.Get();
    // Without a run HUD the last known time left stays in use, which is 0 if nothing set it.
    if (const auto* hud = controller ? dynamic_cast<SnowboardRunHUD*>(controller->HUD()) : nullptr)
    {
        TimeAttackTimeLeft = hud->TimeAttackTimeLeft();
    }
    BaseTimeAttackScore = static_cast<std::int32_t>(
        std::lround(SnowboardConst::BOARDERCROSS_TIME_LEFT_SCORE_MULTIPLIER * static_cast<float>(TimeAttackTimeLeft)));
    const TqLevelInfo* level = TqLevelInfo::Instance();
    const std::string levelName = level ? level->LevelName() : std::string();
    for (const TrackMultiplier& track : TRACK_MULTIPLIERS)
    {
        if (levelName == track.levelName)
        {
            const float modifier = IsMultiplayerRun() ? track.multiplayerModifier : 1.0f;
            // Each step drops its fraction: base 101 with multiplier 1.5 gives 151, and a modifier
            // of 2 then gives 302, not 303.
            const auto scaled = static_cast<std::int64_t>(track.multiplier * static_cast<float>(BaseTimeAttackScore));
            BaseTimeAttackScore = static_cast<std::int64_t>(modifier * static_cast<float>(scaled));
            break;
        }
    }
    // The flag penalty comes after the multipliers, so a missed flag costs the same on each track,
    // and the floor keeps the score from going negative. BaseTimeAttackScore keeps the value
    // before the penalty for the results.
    Score = std::max<std::int64_t>(0, BaseTimeAttackScore - static_cast<std::int64_t>(m_FlagsMissed) *
                                                                SnowboardConst::BOARDERCROSS_SCORE_REDUCTION_PENALTY);
}

void SnowboardPlayerState::SetPlayerFinishState(eFinishState aFinishState)
{
    TqPlayerState::SetPlayerFinishState(aFinishState);
    if (aFinishState != eFinishState::NONE && IsMultiplayerRun())
    {
        StartCoroutine(WaitForOpponent(*this));
    }
}

std::unique_ptr<TqPlayerResults> SnowboardPlayerState::CreatePlayerResults() const
{
    auto results = std::make_unique<SnowboardPlayerResults>(PlayerInfo ? PlayerInfo->GetName() : std::string(),
                                                            PlayerInfo && PlayerInfo->IsRemote(), Score);
    // Bailed tricks are included so that tricksBailed() can subtract them back out: 7 banked and 2
    // bailed give 9 and 7, hence 2.
    results->numberOfTricks = ConsumedTricks() + m_nbBailedTricks;
    results->tricksLanded = ConsumedTricks();
    results->longestAir = GetLongestAir();
    results->longestSlide = GetLongestSlide();
    results->longestGrab = GetLongestGrab();
    results->bestCombo = GetBestCombo();
    results->hasCompletedTrack = PlayerFinishState() == eFinishState::LEVEL_COMPLETE;
    // In boardercross m_TotalTime is the allowance, so what is left over is taken off to get the
    // time used: 120 allowed with 35 left gives 85.
    results->totalTime = m_TotalTime - TimeAttackTimeLeft;
    results->timeLeft = TimeAttackTimeLeft;
    results->flagsMissed = m_FlagsMissed;
    results->totalAirTime = GetTotalAir();
    results->totalBoostTime = m_TotalBoostTime;
    results->baseScore = BaseTimeAttackScore;
    results->topSpeed = m_TopSpeed;
    results->snowflakeCount = m_nbSnowflakePickups;
    results->totalPointsLost = m_totalPointsLost;
    results->expWasConsumed = false;
    results->unlockedItems = unlockedItems;
    results->unlockedObjectives = unlockedObjectives;
    results->unlockedAchievements = unlockedAchievements;
    return results;
}
