#pragma once

#include "engine/reflection/Value.h"

#include <string>
#include <utility>

namespace Tq_GameplayFramework
{

// One override of a start description: the rules object's setting named varName is set
// to value, converted to the setting's type.
struct GameParam
{
    GameParam() = default;
    GameParam(std::string aVarName, engine::Value aValue)
        : varName(std::move(aVarName))
        , value(std::move(aValue))
    {
    }

    std::string varName;
    engine::Value value;
};

} // namespace Tq_GameplayFramework
