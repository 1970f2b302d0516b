// The rules' answers to the questions the framework and the content ask about a run,
// handed to them when the library starts.

#include "engine/core/CastCache.h"
#include "engine/scene/SceneObject.h"

#include "content/SnowboardLevelDefinition.h"
#include "framework/TqGameModeLookup.h"
#include "rules/SnowboardGame.h"
#include "rules/SnowboardObjectiveMinimumScore.h"

#include <optional>

namespace
{

using Tq_GameplayFramework::TqGame;
using Tq_GameplayFramework::TqGameModeLookup;

std::optional<eSnowboardGameMode> GameModeOf(const TqGame& aGame)
{
    // Asked many times a frame, of the same game.
    static CastCache<const SnowboardGame> cast;
    const SnowboardGame* game = cast(&aGame);
    return game != nullptr ? std::optional(game->gameMode) : std::nullopt;
}

std::optional<int> MinimumScoreOf(const engine::SceneObject& aObjective)
{
    const auto* objective = aObjective.GetComponent<SnowboardObjectiveMinimumScore>();
    return objective != nullptr ? std::optional(objective->minimumScore) : std::nullopt;
}

[[maybe_unused]] const bool filled =
    (TqGameModeLookup::Fill(&GameModeOf), SnowboardLevelDefinition::FillMinimumScoreLookup(&MinimumScoreOf), true);

} // namespace
