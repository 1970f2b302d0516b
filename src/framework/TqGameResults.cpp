/*
 * Copies the outcome of a run into plain members at construction, so the record can be read
 * without the game state. Player states make their own result records, while the mode and the
 * level id come through function pointers filled in elsewhere. Both lookups must be filled before
 * a record is built, or gameMode and levelID keep their defaults.
 */
#include "framework/TqGameResults.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include "framework/TqGame.h"
#include "framework/TqGameModeLookup.h"
#include "framework/TqGameState.h"
#include "framework/TqPlayerState.h"
#include "framework/TqWorldInfo.h"

namespace Tq_GameplayFramework
{

namespace
{
constexpr std::string_view LOWRES_SUFFIX = "_LOWRES";
} // namespace

TqGameResults::TqGameResults(const TqGameState* aGameState)
{
    TqWorldInfo* world = TqWorldInfo::Instance();
    TqGame* game = world ? world->ActiveGame() : nullptr;
    if (!aGameState || !world || !game)
    {
        return;
    }
    for (const auto& playerState : aGameState->PlayerStates)
    {
        if (const TqPlayerState* state = playerState.Get())
        {
            // A player state that returns null gets no entry, so the list can be shorter than
            // PlayerStates.
            if (std::unique_ptr<TqPlayerResults> results = state->CreatePlayerResults())
            {
                playerStateList.push_back(std::move(results));
            }
        }
    }
    isMultiplayerGame = world->HasNetworkConnected();
    if (const std::optional<eSnowboardGameMode> mode = TqGameModeLookup::ModeOf(game))
    {
        gameMode = *mode;
    }
    if (isMultiplayerGame && world->MultiplayerInterface())
    {
        isPrivateMatch = world->MultiplayerInterface()->IsPrivate();
    }
    isMatchComplete = aGameState->GameOver;
    didTimeRunOut = aGameState->TimeRunOut;
    levelName = engine::SceneManager::GetActiveScene().GetName();
    // Only this copy loses the suffix, while levelName keeps it: "Peak_LOWRES" has 11 characters,
    // less 7 leaves "Peak" for the lookup.
    std::string trackScene = levelName;
    if (trackScene.find(LOWRES_SUFFIX) != std::string::npos && trackScene.size() >= LOWRES_SUFFIX.size())
    {
        trackScene.resize(trackScene.size() - LOWRES_SUFFIX.size());
    }
    if (const LevelIDLookup lookup = LevelIDSlot())
    {
        levelID = lookup(trackScene);
    }
}

void TqGameResults::FillLevelIDLookup(LevelIDLookup aLookup)
{
    LevelIDSlot() = aLookup;
}

TqGameResults::LevelIDLookup& TqGameResults::LevelIDSlot()
{
    static LevelIDLookup lookup = nullptr;
    return lookup;
}

} // namespace Tq_GameplayFramework
