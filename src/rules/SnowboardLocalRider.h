#pragma once

namespace engine
{
class Collider;
}

namespace Tq_GameplayFramework
{
class TqController;
class TqGame;
class TqPlayerState;
} // namespace Tq_GameplayFramework

// The run's first player as the course elements, pickups, loops and secret areas see it:
// only that player's rider sets them off.
struct SnowboardLocalRider
{
    struct Context
    {
        Tq_GameplayFramework::TqGame* game = nullptr;
        Tq_GameplayFramework::TqPlayerState* state = nullptr;
        Tq_GameplayFramework::TqController* controller = nullptr;
    };

    // The active rules object, its first player state and that player's controller; the
    // later members stay null when an earlier one is missing.
    static Context Current();
    // The collider's own object carries the pawn the context's controller possesses, and
    // that player has not finished: nothing on the course reacts after the finish.
    static bool IsRider(const engine::Collider& aOther, const Context& aContext);
    // That rider in a live run whose first player is its own authority: what every time
    // gate, flag and position marker asks.
    static bool IsLiveUnfinishedRider(const engine::Collider& aOther, const Context& aContext);
};
