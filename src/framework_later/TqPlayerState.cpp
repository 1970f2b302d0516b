/*
 * Names the player-state fields that are replicated and controls which of them go out even when
 * unchanged. Awake builds the field table and turns constant sending on for two flags;
 * DisableFieldsAlwaysSend turns it off again. Sampling and sending are left to the base class.
 */
#include "framework_later/TqPlayerState.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework_later/TqPlayerInfo.h"

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqPlayerState);

const engine::ClassInfo& TqPlayerState::StaticClass()
{
    using engine::Visibility;
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqPlayerState, TqReplicatedBehaviour>("TqGameplay.TqPlayerState")
            .FullNameOnly()
            .Replicated("playerFinishState", &TqPlayerState::playerFinishState, Visibility::Public, true)
            .Replicated("Score", &TqPlayerState::Score, Visibility::Public, true)
            .Replicated("isLoadedIntoGame", &TqPlayerState::isLoadedIntoGame, Visibility::Public, false)
            .Replicated("isReadyToPlay", &TqPlayerState::isReadyToPlay, Visibility::Public, false)
            .Replicated("isCinematic", &TqPlayerState::isCinematic, Visibility::Public, true)
            .Replicated("isWaitingForOpponent", &TqPlayerState::isWaitingForOpponent, Visibility::Public, true)
            .Build();
    return info;
}

void TqPlayerState::Awake()
{
    // Must come first: it empties the table and makes entries with the always-send flag off, so
    // flags set earlier would be lost.
    BuildReplicatedVarInfos();
    SetFieldAlwaysSendEnabled("isReadyToPlay", true);
    SetFieldAlwaysSendEnabled("isLoadedIntoGame", true);
}

std::string TqPlayerState::ToString() const
{
    return PlayerInfo ? PlayerInfo->GetName() : GetClass().FullName();
}

void TqPlayerState::DisableFieldsAlwaysSend()
{
    // Only the network entries change here. Both flags are still sent when their values change.
    SetFieldAlwaysSendEnabled("isReadyToPlay", false);
    SetFieldAlwaysSendEnabled("isLoadedIntoGame", false);
}

} // namespace TqGameplay
