#pragma once

#include "framework/TqPlayerResults.h"
#include "framework/eSnowboardGameMode.h"

#include <memory>
#include <string>
#include <vector>

namespace Tq_GameplayFramework
{

class TqGameState;

// The record of a finished run, stored in the world object for the results screen.
class TqGameResults
{
public:
    TqGameResults() = default;
    // Built from the game state at the end of a run; stays empty when the game state,
    // the world object or its active rules object is missing.
    explicit TqGameResults(const TqGameState* aGameState);

    // The level id of a track scene, empty for a scene that is no level. The content fills
    // it when its library starts; unfilled, no scene is a level.
    using LevelIDLookup = std::string (*)(const std::string& aTrackScene);
    static void FillLevelIDLookup(LevelIDLookup aLookup);

    // Shared: the game's own result records derive from TqPlayerResults.
    const std::vector<std::shared_ptr<TqPlayerResults>>& PlayerStateList() const { return playerStateList; }

    std::vector<std::shared_ptr<TqPlayerResults>> playerStateList;
    bool isMultiplayerGame = false;
    bool isMatchComplete = false;
    bool didTimeRunOut = false;
    bool isPrivateMatch = false;
    eSnowboardGameMode gameMode = eSnowboardGameMode::None;
    std::string levelName;
    std::string levelID;

private:
    // Made on first use, since the content fills it during static initialisation.
    static LevelIDLookup& LevelIDSlot();
};

} // namespace Tq_GameplayFramework
