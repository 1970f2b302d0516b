#pragma once

#include "engine/reflection/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace engine
{

// A JSON boolean, number or string as a value of the same kind (integers stay integers,
// signed or not); none for null, arrays and objects, which each reader treats its way.
std::optional<Value> ScalarFromJson(const nlohmann::ordered_json& aJson);

} // namespace engine
