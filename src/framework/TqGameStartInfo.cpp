/*
 * Moves the by-value constructor arguments into the start description, so temporaries cost no
 * second copy of their text.
 */
#include "framework/TqGameStartInfo.h"

#include <utility>

namespace Tq_GameplayFramework
{

// LevelID is no parameter and starts empty; a caller that needs it sets the member afterwards.
TqGameStartInfo::TqGameStartInfo(std::string aGameModeTemplate, std::string aGameOverScene, std::string aGameQuitScene,
                                 std::vector<GameParam> aGameParams, bool aIsReplay, bool aIsMultiplayer)
    : GameModeTemplate(std::move(aGameModeTemplate))
    , GameOverScene(std::move(aGameOverScene))
    , GameParams(std::move(aGameParams))
    , GameQuitScene(std::move(aGameQuitScene))
    , IsReplay(aIsReplay)
    , IsMultiplayer(aIsMultiplayer)
{
}

std::string TqGameStartInfo::ToString() const
{
    return "Tq_GameplayFramework.TqGameStartInfo";
}

} // namespace Tq_GameplayFramework
