/*
 * Sets up a player's identity at construction: flags from the caller, a number from the world
 * object, a profile where one applies and a unique temporary id.
 */
#include "framework/TqPlayerInfo.h"

#include "engine/math/Guid.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework/TqWorldInfo.h"

#include <utility>

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqPlayerInfo);

const engine::ClassInfo& TqPlayerInfo::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqPlayerInfo>("Tq_GameplayFramework.TqPlayerInfo")
            .Field("playerName", &TqPlayerInfo::playerName, engine::Visibility::Protected)
            .Field("playerNumber", &TqPlayerInfo::playerNumber, engine::Visibility::Protected)
            .Field("isAI", &TqPlayerInfo::isAI, engine::Visibility::Protected)
            .Field("isRemote", &TqPlayerInfo::isRemote, engine::Visibility::Protected)
            .Field("isReplay", &TqPlayerInfo::isReplay, engine::Visibility::Protected)
            .Field("tempGUID", &TqPlayerInfo::tempGUID, engine::Visibility::Protected)
            .Build();
    return info;
}

TqPlayerInfo::TqPlayerInfo(std::string_view /*aPlayername*/, bool aIsAI, bool aIsRemote, bool aIsReplay,
                           std::unique_ptr<TqPlayerProfile> aProfile)
    : isAI(aIsAI)
    , isRemote(aIsRemote)
    , isReplay(aIsReplay)
{
    // Two local players already in the world give this one number 2, as counting starts at 0.
    // Without a world the number stays 0.
    if (const TqWorldInfo* world = TqWorldInfo::Instance())
    {
        playerNumber = static_cast<int>(world->GetLocalPlayers().size());
    }
    // The replay flag plays no part here. A profile passed for an AI or remote player is not kept
    // and is destroyed with the parameter.
    if (!isAI && !isRemote)
    {
        savedProfile = std::move(aProfile);
    }
    // The name still holds its default at this point, so the id is PLAYER followed by the new
    // GUID, which alone tells players apart.
    tempGUID = playerName + engine::Guid::NewGuid();
}

void TqPlayerInfo::SetName(const std::string& /*aName*/) {}

} // namespace Tq_GameplayFramework
