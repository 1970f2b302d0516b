#pragma once

#include <string>

namespace TqGameplay
{

// A per-game-mode override of a level, set in the scene and only stored here.
struct TqLevelOverrides
{
    const std::string& eSnowboardGameMode() const { return gameMode; }
    float TimeLimit() const { return timeLimit; }

    std::string gameMode;
    float timeLimit = 0.0f;
};

} // namespace TqGameplay
