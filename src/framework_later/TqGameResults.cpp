/*
 * Copies the outcome of a run out of the live game state in the constructor, so that
 * LocalPlayerResults can search the stored list without touching that state.
 */
#include "framework_later/TqGameResults.h"

#include "framework_later/TqGameState.h"
#include "framework_later/TqMultiplayerInterface.h"
#include "framework_later/TqPlayerState.h"
#include "framework_later/TqWorldInfo.h"
#include "platform/TqApplication.h"

namespace TqGameplay
{

TqGameResults::TqGameResults(const TqGameState* aGameState)
{
    TqWorldInfo* world = TqWorldInfo::Instance();
    if (aGameState == nullptr || world == nullptr || world->ActiveGame() == nullptr)
    {
        return;
    }
    for (const engine::Ref<TqPlayerState>& entry : aGameState->PlayerStates)
    {
        // Unset references are skipped, so the list can be shorter than PlayerStates and its
        // indexes need not match.
        if (const TqPlayerState* state = entry.Get())
        {
            playerStateList.push_back(state->CreatePlayerResults());
        }
    }
    // The interface is fetched only when there is one, and isPrivateMatch stays false unless a
    // network agent exists too.
    if (world->HasNetworkInterface())
    {
        TqMultiplayerInterface* network = world->MultiplayerInterface();
        isMultiplayerGame = network->HasNetworkAgent();
        if (isMultiplayerGame)
        {
            isPrivateMatch = network->IsPrivate();
        }
    }
    isMatchComplete = aGameState->GameOver;
    didTimeRunOut = aGameState->TimeRunOut;
    // This is the name of the scene active at this moment, so the record must be built before
    // another scene takes over.
    levelName = TqPlugin::TqApplication::activeSceneName();
}

const TqPlayerResults* TqGameResults::LocalPlayerResults() const
{
    for (const std::unique_ptr<TqPlayerResults>& result : playerStateList)
    {
        if (result && !result->isRemote)
        {
            return result.get();
        }
    }
    return nullptr;
}

} // namespace TqGameplay
