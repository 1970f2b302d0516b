#pragma once

#include "engine/reflection/Reflected.h"

#include <string>

namespace Tq_GameplayFramework
{

// One per-mode override of a level, set in the editor: the rules object whose mode name
// equals gameMode takes its time limit (minutes).
class TqLevelOverrides
{
    ENGINE_RECORD(TqLevelOverrides)

public:
    // The mode's name; so named because the game reads it as its mode.
    const std::string& eSnowboardGameMode() const { return gameMode; }
    float TimeLimit() const { return timeLimit; }

private:
    std::string gameMode;
    float timeLimit = 0.0f;
};

} // namespace Tq_GameplayFramework
