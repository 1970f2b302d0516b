#pragma once

#include "framework/GameParam.h"

#include <string>
#include <vector>

namespace Tq_GameplayFramework
{

// The description of the run to start after the next scene load. The menus fill one in
// and hand it to the world object, which makes the rules object from it and forgets it.
class TqGameStartInfo
{
public:
    TqGameStartInfo() = default;
    TqGameStartInfo(std::string aGameModeTemplate, std::string aGameOverScene = {}, std::string aGameQuitScene = {},
                    std::vector<GameParam> aGameParams = {}, bool aIsReplay = false, bool aIsMultiplayer = false);

    // The text form in log lines: the class name.
    std::string ToString() const;

    // Name of the rules-object template (its scene object's name in the template database).
    std::string GameModeTemplate;
    // Becomes the rules object's exit scene.
    std::string GameOverScene;
    // Applied by name to the new rules object, in order.
    std::vector<GameParam> GameParams;
    std::string LevelID;
    // Becomes the rules object's quit scene.
    std::string GameQuitScene;
    bool IsReplay = false;
    bool IsMultiplayer = false;
};

} // namespace Tq_GameplayFramework
