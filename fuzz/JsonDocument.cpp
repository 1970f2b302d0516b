// A JSON document read by the engine's quick reader: it must give nlohmann's document,
// key order included, or refuse the text as nlohmann does.
#include "engine/reflection/JsonReader.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <type_traits>

namespace
{

template <class Json>
Json Quick(std::string_view aText)
{
    if constexpr (std::is_same_v<Json, nlohmann::json>)
    {
        return engine::ParseJson(aText);
    }
    else
    {
        return engine::ParseOrderedJson(aText);
    }
}

// A refusal becomes an empty optional. The catch takes nlohmann's base exception because refusals
// come in several kinds: 1e999 overflows and throws out_of_range, not parse_error. Any other
// exception escapes and ends the run.
template <class Json>
std::optional<Json> Read(std::string_view aText, bool aQuick)
{
    try
    {
        return aQuick ? Quick<Json>(aText) : Json::parse(aText);
    }
    catch (const nlohmann::json::exception&)
    {
        return std::nullopt;
    }
}

template <class Json>
void Compare(std::string_view aText)
{
    const std::optional<Json> quick = Read<Json>(aText, true);
    const std::optional<Json> reference = Read<Json>(aText, false);
    // Two refusals agree. Two documents are compared as text because == takes 1 and 1.0 for equal,
    // while dump() tells them apart.
    if (quick.has_value() != reference.has_value() || (quick && quick->dump() != reference->dump()))
    {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // {"b":1,"a":2} keeps that order here, while the plain type below sorts it to a, b.
    Compare<nlohmann::ordered_json>(text);
    Compare<nlohmann::json>(text);
    return 0;
}
