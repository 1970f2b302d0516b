/*
 * Describes the player's state to the reflection system and controls how two of its flags are
 * sent. The class description marks the replicated members and their reliability; the base class
 * builds its sending entries from these marks. The always-send calls name fields by the same
 * strings as the description, so a renamed field has to change in each place.
 */
#include "framework/TqPlayerState.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework/TqController.h"
#include "framework/TqPlayerInfo.h"

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqPlayerState);

namespace
{
constexpr bool RELIABLE = true;
constexpr bool UNRELIABLE = false;
} // namespace

const engine::ClassInfo& TqPlayerState::StaticClass()
{
    using engine::Visibility;
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqPlayerState, TqReplicatedBehaviour>("Tq_GameplayFramework.TqPlayerState")
            .NonSerialized("Controller", &TqPlayerState::Controller)
            .Replicated("playerFinishState", &TqPlayerState::playerFinishState, Visibility::Protected, RELIABLE)
            .Replicated("Score", &TqPlayerState::Score, Visibility::Public, RELIABLE)
            .Replicated("isLoadedIntoGame", &TqPlayerState::isLoadedIntoGame, Visibility::Public, UNRELIABLE)
            .Replicated("isReadyToPlay", &TqPlayerState::isReadyToPlay, Visibility::Public, UNRELIABLE)
            .Replicated("isCinematic", &TqPlayerState::isCinematic, Visibility::Public, RELIABLE)
            .Replicated("isWaitingForOpponent", &TqPlayerState::isWaitingForOpponent, Visibility::Public, RELIABLE)
            .Build();
    return info;
}

std::string TqPlayerState::ToString() const
{
    return PlayerInfo ? PlayerInfo->GetName() : TqReplicatedBehaviour::ToString();
}

void TqPlayerState::Awake()
{
    // The base call builds the field entries, so it comes before the two calls that address them
    // by name.
    TqReplicatedBehaviour::Awake();
    SetFieldAlwaysSendEnabled("isReadyToPlay", true);
    SetFieldAlwaysSendEnabled("isLoadedIntoGame", true);
}

void TqPlayerState::DisableFieldsAlwaysSend()
{
    // After this both flags go out only when their value changes.
    SetFieldAlwaysSendEnabled("isReadyToPlay", false);
    SetFieldAlwaysSendEnabled("isLoadedIntoGame", false);
}

} // namespace Tq_GameplayFramework
