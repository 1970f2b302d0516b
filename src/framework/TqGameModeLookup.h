#pragma once

#include "framework/eSnowboardGameMode.h"

#include <optional>

namespace Tq_GameplayFramework
{

class TqGame;

// Which mode a rules object runs, for the code that stands below the game's rules (the
// results, the profile, the rider). The game's rules fill the lookup when their library
// starts. Only a rules object of the game's own kind runs a mode: any other one, a missing
// one or an unfilled lookup runs none, not even None.
class TqGameModeLookup
{
public:
    // Answers for a live rules object; none when it runs no mode.
    using Lookup = std::optional<eSnowboardGameMode> (*)(const TqGame& aGame);

    static std::optional<eSnowboardGameMode> ModeOf(const TqGame* aGame);
    // Whether the world's active rules object runs aMode.
    static bool IsActiveGameMode(eSnowboardGameMode aMode);

    // Returns the lookup it replaces, so that a test can put it back.
    static Lookup Fill(Lookup aLookup);

private:
    // Made on first use, since the rules fill it during static initialisation.
    static Lookup& Slot();
};

} // namespace Tq_GameplayFramework
