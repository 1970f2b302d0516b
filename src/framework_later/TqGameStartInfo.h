#pragma once

#include "engine/reflection/Value.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TqGameplay
{

// One override of a start description: the rules object's public field varName (matched
// exactly) gets value, converted to the field's type.
struct GameParam
{
    GameParam(std::string aVarName, engine::Value aValue)
        : varName(std::move(aVarName))
        , value(std::move(aValue))
    {
    }

    std::string varName;
    engine::Value value;
};

// The description of the run to start after the next scene load.
class TqGameStartInfo
{
public:
    // The text form in log lines: the class's full name.
    std::string ToString() const { return "TqGameplay.TqGameStartInfo"; }

    std::string GameModeTemplate;
    std::optional<std::vector<GameParam>> GameParams;
    std::string LevelID;
    bool isBlackDiamondMode = false;
    bool IsReplay = false;
    bool IsMultiplayer = false;
};

} // namespace TqGameplay
