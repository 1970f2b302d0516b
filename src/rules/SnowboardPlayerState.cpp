#include "rules/SnowboardPlayerState.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework/TqPlayerInfo.h"
#include "framework/TqPlayerResults.h"

using Tq_GameplayFramework::TqPlayerResults;

ENGINE_REGISTER_CLASS(SnowboardPlayerState);

const engine::ClassInfo& SnowboardPlayerState::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardPlayerState, TqPlayerState>("SnowboardPlayerState").Build();
    return info;
}

void SnowboardPlayerState::Start()
{
    TqPlayerState::Start();
    const bool proxy = PlayerInfo && (PlayerInfo->IsRemote() || PlayerInfo->IsReplay());
    SetNetAuthority(proxy ? eNetworkAuthority::SimulatedProxy : eNetworkAuthority::Owner);
    // A network proxy is loaded when its peer says so; everyone else is loaded now.
    if (!PlayerInfo || !PlayerInfo->IsRemote())
    {
        isLoadedIntoGame = true;
    }
}

std::unique_ptr<TqPlayerResults> SnowboardPlayerState::CreatePlayerResults() const
{
    return std::make_unique<TqPlayerResults>(PlayerInfo ? PlayerInfo->GetName() : std::string(), false, Score);
}
