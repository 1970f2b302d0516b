#pragma once

#include "framework_later/TqPlayerResults.h"

#include <memory>
#include <string>
#include <vector>

namespace TqGameplay
{

class TqGameState;

// The record of a finished run, built from its game state and left in the world object
// for the results screens of derived game code.
class TqGameResults
{
public:
    // Empty (and with an empty level name) without a game state, world or rules object.
    explicit TqGameResults(const TqGameState* aGameState);

    const std::vector<std::unique_ptr<TqPlayerResults>>& PlayerStateList() const { return playerStateList; }
    // The first result that is not remote, or none.
    const TqPlayerResults* LocalPlayerResults() const;

    bool isMultiplayerGame = false;
    bool isMatchComplete = false;
    bool didTimeRunOut = false;
    bool isPrivateMatch = false;
    std::string levelName;

private:
    std::vector<std::unique_ptr<TqPlayerResults>> playerStateList;
};

} // namespace TqGameplay
