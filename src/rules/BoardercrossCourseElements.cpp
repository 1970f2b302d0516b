/*
 * Turns the local rider's entry into a course trigger into changes of the player state and into
 * messages and sounds on the run HUD. Each handler takes the current local-rider context and
 * leaves when its own crossed mark is set or the collider fails the rider check; otherwise it sets
 * the mark and reacts. The run HUD, the scoring HUD and the player state are looked up separately,
 * and when one is absent just its share of the reaction is skipped.
 */
#include "rules/BoardercrossCourseElements.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework/TqController.h"
#include "framework/TqHUD.h"
#include "rules/SnowboardLocalRider.h"
#include "rules/SnowboardPlayerState.h"
#include "rules/SnowboardRunHUD.h"
#include "rules/SnowboardRunScoringHUD.h"

namespace
{
constexpr const char* CHECKPOINT_KEY = "ingame_msg_checkpoint_completed";
constexpr const char* TIME_EXTENSION_KEY = "ingame_msg_time_extension";
constexpr const char* MISSED_FLAG_KEY = "ingame_msg_missed_flag";

// Dereferences the context's controller, so the handlers call it only after the rider check has
// passed. The result is null when the HUD is absent or of another type.
SnowboardRunHUD* HudOf(const SnowboardLocalRider::Context& aContext)
{
    return dynamic_cast<SnowboardRunHUD*>(aContext.controller->HUD());
}

SnowboardRunScoringHUD* ScoringOf(const SnowboardLocalRider::Context& aContext)
{
    SnowboardRunHUD* hud = HudOf(aContext);
    return hud ? hud->ScoringHUD() : nullptr;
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
    // Set before the event is raised, so a listener that leads back into this handler finds the
    // gate already crossed.
    GateCrossed = true;
    SnowboardRunHUD* hud = HudOf(context);
    // Raised ahead of the start-gate branch, so listeners hear of that gate too. Without a run HUD
    // the time they get is 0.0.
    if (OnGateCrossed.HasListeners())
    {
        OnGateCrossed.Raise(TimeGateNumber, hud ? hud->TimeAttackTimeLeft() : 0.0);
    }
    SnowboardRunScoringHUD* scoring = ScoringOf(context);
    if (IsInitialTimeGate)
    {
        if (scoring)
        {
            scoring->ShowBoardercrossSpeedHUD();
        }
        // The start gate ends here, with no message, sound or added time; its TimeBonus, 10 by
        // default, goes unused.
        return;
    }
    engine::Localization& texts = engine::Localization::Instance();
    if (scoring)
    {
        scoring->QueueCheckpointMessage(texts.Get(CHECKPOINT_KEY));
        scoring->QueueTimeExtensionMessage(texts.Get(TIME_EXTENSION_KEY), TimeBonus);
    }
    // Does not depend on the HUD: the player gets the bonus even when no message could be queued.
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
    // The mark is static and so outlives a scene; any flag volume that wakes clears it for the
    // whole class.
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
    if (SnowboardRunScoringHUD* scoring = ScoringOf(context))
    {
        scoring->QueueMissedFlagMessage(engine::Localization::Instance().Get(MISSED_FLAG_KEY));
    }
    if (SnowboardRunHUD* hud = HudOf(context))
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
        // Overwrites the value without comparing it to the old one: crossing marker 3 and then
        // marker 2 leaves 2.
        player->HighestPosition = PositionNumber;
    }
}
