#include "rules/SnowboardSpeedBoostMultiplier.h"

#include "engine/math/Mathf.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardGameDatabase.h"
#include "framework/TqController.h"
#include "framework/TqGameState.h"
#include "framework/TqHUD.h"
#include "framework/TqWorldInfo.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardGame.h"
#include "rules/SnowboardPlayerState.h"
#include "rules/SnowboardRunHUD.h"
#include "rules/SnowboardScoringComponent.h"

namespace
{
constexpr float PERCENT_TO_FACTOR = 0.01f;
} // namespace

SnowboardSpeedBoostMultiplier::SnowboardSpeedBoostMultiplier(SnowboardScoringComponent& aOwner)
    : m_owner(&aOwner)
{
    aOwner.OnTrickBailed().Add(this, &SnowboardSpeedBoostMultiplier::OnTrickBailed);
    aOwner.OnTrickReset().Add(this, &SnowboardSpeedBoostMultiplier::OnTrickReset);
    aOwner.OnTrickConsumed().Add(this, &SnowboardSpeedBoostMultiplier::OnTrickConsumed);
}

float SnowboardSpeedBoostMultiplier::SpeedBoostMultiplier() const
{
    return IsBoosting() ? 1.0f + CurrentSpeedBoostMultiplier * PERCENT_TO_FACTOR : 1.0f;
}

float SnowboardSpeedBoostMultiplier::GetNormalizedTimeBeforeReduction() const
{
    return MULTIPLIER_REDUCE_TIME > 0.0f ? m_speedPointTimer / MULTIPLIER_REDUCE_TIME : 0.0f;
}

void SnowboardSpeedBoostMultiplier::ResetTimer()
{
    MULTIPLIER_REDUCE_TIME = 0.0f;
    m_speedPointTimer = 0.0f;
}

bool SnowboardSpeedBoostMultiplier::IsBoardercross() const
{
    const SnowboardGame* game = sGame.Get();
    return game && game->gameMode == eSnowboardGameMode::Boardercross;
}

void SnowboardSpeedBoostMultiplier::FindRunObjects(const SnowboardPawn* aPawn)
{
    using Tq_GameplayFramework::TqController;
    if (!sState.Get() && aPawn)
    {
        const TqController* controller = aPawn->Controller();
        auto* state = controller ? dynamic_cast<SnowboardPlayerState*>(controller->PlayerState()) : nullptr;
        if (state && controller->HUD())
        {
            sState = state;
            sHUD = controller->HUD();
        }
    }
    if (!sGame.Get())
    {
        const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
        if (auto* game = world ? dynamic_cast<SnowboardGame*>(world->ActiveGame()) : nullptr)
        {
            sGame = game;
        }
    }
}

void SnowboardSpeedBoostMultiplier::Update(const SnowboardPawn* aPawn, float aDeltaTime)
{
    FindRunObjects(aPawn);
    const Tq_GameplayFramework::TqGameState* state = sGame.Get() ? sGame.Get()->GameState() : nullptr;
    if (!IsBoardercross() || !state || state->GamePaused || state->GameOver || !state->GameStartUnlock)
    {
        return;
    }
    m_speedPointTimer -= aDeltaTime;
    float target = 0.0f;
    if (m_speedPointTimer <= 0.0f)
    {
        MULTIPLIER_REDUCE_TIME = 0.0f;
        m_speedPointTimer = 0.0f;
    }
    else
    {
        if (SnowboardPlayerState* player = sState.Get())
        {
            player->AddTotalBoostTime(aDeltaTime);
        }
        const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
        const SnowboardPhysicsDefinition physics =
            database ? database->PhysicsDefinition : SnowboardPhysicsDefinition();
        const float speed = aPawn ? aPawn->GetSpeedMultiplier() : physics.SpeedMinMultiplier;
        const float ratio =
            (speed - physics.SpeedMinMultiplier) / (physics.SpeedMaxMultiplier - physics.SpeedMinMultiplier);
        target = SnowboardConst::BOARDERCROSS_MAX_SPEED_BOOST_PERCENTAGE -
                 ratio * (SnowboardConst::BOARDERCROSS_MAX_SPEED_BOOST_PERCENTAGE -
                          SnowboardConst::BOARDERCROSS_MIN_SPEED_BOOST_PERCENTAGE);
    }
    TargetSpeedBoostMultiplier = target;
    CurrentSpeedBoostMultiplier =
        engine::Mathf::Lerp(CurrentSpeedBoostMultiplier, TargetSpeedBoostMultiplier,
                            SnowboardConst::BOARDERCROSS_SPEED_BOOST_OVERSHOOT_LERP_TIME * aDeltaTime);
}

void SnowboardSpeedBoostMultiplier::OnTrickConsumed(SnowboardScoringTrickRef aTrick)
{
    FindRunObjects(m_owner ? m_owner->Pawn() : nullptr);
    if (aTrick && IsBoardercross())
    {
        AddSpeedBoost(aTrick->GetPointsWithoutScoreMultiplier());
    }
}

void SnowboardSpeedBoostMultiplier::AddSpeedBoost(std::int64_t aScore)
{
    if (!IsBoosting())
    {
        CurrentSpeedBoostMultiplier = SnowboardConst::BOARDERCROSS_SPEED_BOOST_OVERSHOOT_PERCENTAGE;
        if (aScore < SnowboardConst::BOARDERCROSS_BOOST_1_MIN_SCORE)
        {
            return;
        }
    }
    AddTime(aScore);
}

void SnowboardSpeedBoostMultiplier::AddTime(std::int64_t aScore)
{
    float time = 0.0f;
    if (aScore >= SnowboardConst::BOARDERCROSS_BOOST_3_MIN_SCORE)
    {
        time = SnowboardConst::BOARDERCROSS_BOOST_3_TIME;
    }
    else if (aScore >= SnowboardConst::BOARDERCROSS_BOOST_2_MIN_SCORE)
    {
        time = SnowboardConst::BOARDERCROSS_BOOST_2_TIME;
    }
    else if (aScore >= SnowboardConst::BOARDERCROSS_BOOST_1_MIN_SCORE)
    {
        time = SnowboardConst::BOARDERCROSS_BOOST_1_TIME;
    }
    if (time <= 0.0f)
    {
        return;
    }
    if (!IsBoosting())
    {
        if (auto* hud = dynamic_cast<SnowboardRunHUD*>(sHUD.Get()))
        {
            hud->PlayBoostSound();
        }
    }
    if (m_speedPointTimer + time >= SnowboardConst::BOARDERCROSS_BOOST_3_TIME)
    {
        m_speedPointTimer = SnowboardConst::BOARDERCROSS_BOOST_3_TIME;
        MULTIPLIER_REDUCE_TIME = SnowboardConst::BOARDERCROSS_BOOST_3_TIME;
    }
    else
    {
        MULTIPLIER_REDUCE_TIME += time;
        m_speedPointTimer += time;
    }
}

void SnowboardSpeedBoostMultiplier::OnTrickBailed(SnowboardScoringTrickRef /*aTrick*/)
{
    if (IsBoardercross())
    {
        ResetTimer();
    }
}

void SnowboardSpeedBoostMultiplier::OnTrickReset(SnowboardScoringTrickRef aTrick)
{
    OnTrickBailed(std::move(aTrick));
}
