/*
 * Turns a JSON scalar into a Value by the type nlohmann stored for it, so no number changes kind
 * on the way.
 */
#include "engine/reflection/JsonScalar.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace engine
{

std::optional<Value> ScalarFromJson(const nlohmann::ordered_json& aJson)
{
    using Json = nlohmann::ordered_json;
    switch (aJson.type())
    {
        case Json::value_t::boolean:
            return Value(aJson.get<bool>());
        case Json::value_t::number_integer:
            return Value(aJson.get<std::int64_t>());
        // nlohmann's parser stores integers without a minus sign as unsigned, so 5 arrives here
        // and -5 in the case above.
        case Json::value_t::number_unsigned:
            return Value(aJson.get<std::uint64_t>());
        case Json::value_t::number_float:
            return Value(aJson.get<double>());
        case Json::value_t::string:
            return Value(aJson.get<std::string>());
        default:
            return std::nullopt;
    }
}

} // namespace engine
