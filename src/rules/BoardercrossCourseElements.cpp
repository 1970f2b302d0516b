#include "rules/BoardercrossCourseElements.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework/TqController.h"
#include "hud/SnowboardHUD.h"
#include "hud/SnowboardScoringHUD.h"
#include "rules/SnowboardLocalRider.h"
#include "rules/SnowboardPlayerState.h"

namespace
{
constexpr const char* CHECKPOINT_KEY = "ingame_msg_checkpoint_completed";
constexpr const char* TIME_EXTENSION_KEY = "ingame_msg_time_extension";
constexpr const char* MISSED_FLAG_KEY = "ingame_msg_missed_flag";

SnowboardHUD* HudOf(const SnowboardLocalRider::Context& aContext)
{
    return dynamic_cast<SnowboardHUD*>(aContext.controller->HUD());
}

SnowboardScoringHUD* ScoringOf(const SnowboardLocalRider::Context& aContext)
{
    SnowboardHUD* hud = HudOf(aContext);
    return hud ? hud->m_scoringHUD.Get() : nullptr;
}
} // namespace

ENGINE_REGISTER_CLASS(BoardercrossTimegateController);
ENGINE_REGISTER_CLASS(BoardercrossFlagController);
ENGINE_REGISTER_CLASS(BoardercrossPositionController);

const engine::ClassInfo& BoardercrossTimegateController::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<BoardercrossTimegateController, engine::Component>("BoardercrossTimegateController")
            .Field("TimeBonus", &BoardercrossTimegateController::TimeBonus)
            .Field("IsInitialTimeGate", &BoardercrossTimegateController::IsInitialTimeGate)
            .Field("TimeGateNumber", &BoardercrossTimegateController::TimeGateNumber)
            .Field("GateCrossed", &BoardercrossTimegateController::GateCrossed)
            .Build();
    return info;
}

void BoardercrossTimegateController::OnTriggerEnter(engine::Collider& aOther)
{
    const SnowboardLocalRider::Context context = SnowboardLocalRider::Current();
    if (GateCrossed || !SnowboardLocalRider::IsLiveUnfinishedRider(aOther, context))
    {
        return;
    }
    GateCrossed = true;
    SnowboardHUD* hud = HudOf(context);
    if (OnGateCrossed.HasListeners())
    {
        OnGateCrossed.Raise(TimeGateNumber, hud ? hud->TimeAttackTimeLeft() : 0.0);
    }
    SnowboardScoringHUD* scoring = ScoringOf(context);
    if (IsInitialTimeGate)
    {
        if (scoring)
        {
            scoring->ShowBoardercrossSpeedHUD();
        }
        return;
    }
    engine::Localization& texts = engine::Localization::Instance();
    if (scoring)
    {
        scoring->QueueMessage(SnowboardScoringMessage(texts.Get(CHECKPOINT_KEY),
                                                      SnowboardScoringMessage::eMessageType::timegate_passed, 0,
                                                      SnowboardScoringMessage::eMessageEffect::pop_and_shake));
        scoring->QueueTimegateMessage(SnowboardTimegateMessage(
            texts.Get(TIME_EXTENSION_KEY), SnowboardTimegateMessage::eMessageType::timegate_passed, TimeBonus,
            SnowboardTimegateMessage::eMessageEffect::pop));
    }
    if (auto* player = dynamic_cast<SnowboardPlayerState*>(context.state))
    {
        player->AddTotalTime(TimeBonus);
    }
    if (hud)
    {
        hud->PlayCheckpointSound();
    }
}

const engine::ClassInfo& BoardercrossFlagController::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<BoardercrossFlagController, engine::Component>("BoardercrossFlagController")
            .Field("FlagCrossed", &BoardercrossFlagController::FlagCrossed)
            .Build();
    return info;
}

void BoardercrossFlagController::Awake()
{
    OutOfBoundsFlag = false;
}

void BoardercrossFlagController::OnTriggerEnter(engine::Collider& aOther)
{
    const SnowboardLocalRider::Context context = SnowboardLocalRider::Current();
    if (FlagCrossed || !SnowboardLocalRider::IsLiveUnfinishedRider(aOther, context))
    {
        return;
    }
    OutOfBoundsFlag = true;
    if (auto* player = dynamic_cast<SnowboardPlayerState*>(context.state))
    {
        player->AddFlagMissed();
    }
    FlagCrossed = true;
    if (SnowboardScoringHUD* scoring = ScoringOf(context))
    {
        scoring->QueueMessage(SnowboardScoringMessage(engine::Localization::Instance().Get(MISSED_FLAG_KEY),
                                                      SnowboardScoringMessage::eMessageType::missed_flag, 0,
                                                      SnowboardScoringMessage::eMessageEffect::pop_and_shake));
    }
    if (SnowboardHUD* hud = HudOf(context))
    {
        hud->PlayMissedFlagSound();
    }
}

const engine::ClassInfo& BoardercrossPositionController::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<BoardercrossPositionController, engine::Component>("BoardercrossPositionController")
            .Field("PositionNumber", &BoardercrossPositionController::PositionNumber)
            .Field("PositionCrossed", &BoardercrossPositionController::PositionCrossed)
            .Build();
    return info;
}

void BoardercrossPositionController::OnTriggerEnter(engine::Collider& aOther)
{
    const SnowboardLocalRider::Context context = SnowboardLocalRider::Current();
    if (PositionCrossed || !SnowboardLocalRider::IsLiveUnfinishedRider(aOther, context))
    {
        return;
    }
    PositionCrossed = true;
    if (auto* player = dynamic_cast<SnowboardPlayerState*>(context.state))
    {
        player->HighestPosition = PositionNumber;
    }
}
