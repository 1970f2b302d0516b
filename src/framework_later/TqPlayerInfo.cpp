/*
 * Fixes a player's flags, number, profile and temporary id at construction.
 */
#include "framework_later/TqPlayerInfo.h"

#include "engine/math/Guid.h"

#include "framework_later/TqPlayerProfile.h"
#include "framework_later/TqWorldInfo.h"

#include <utility>

namespace TqGameplay
{

TqPlayerInfo::TqPlayerInfo(const std::string& /*aPlayername*/, bool aIsAI, bool aIsRemote, bool aIsReplay,
                           std::shared_ptr<TqPlayerProfile> aProfile)
    : isAI(aIsAI)
    , isRemote(aIsRemote)
    , isReplay(aIsReplay)
{
    if (const TqWorldInfo* world = TqWorldInfo::Instance())
    {
        // With two local players already held, the new one gets number 2. Without a world object
        // it stays 0.
        playerNumber = static_cast<int>(world->GetLocalPlayers().size());
    }
    if (!aIsAI && !aIsRemote)
    {
        savedProfile = std::move(aProfile);
    }
    // playerName still holds the default here, so the id is PLAYER followed by a new GUID.
    tempGUID = playerName + engine::Guid::NewGuid();
}

TqPlayerInfo::~TqPlayerInfo() = default;

} // namespace TqGameplay
