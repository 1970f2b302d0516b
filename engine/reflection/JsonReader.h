#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace engine
{

// Reads a JSON text into the same document nlohmann's parser gives, in a fraction of its
// time (start-up reads every asset document and text table this way). Texts the quick
// reader does not take whole (malformed ones, a byte-order mark, surrogate escapes,
// numbers out of range, very deep nesting) go to nlohmann's parser, which words the
// error: it throws what nlohmann::json::parse throws.
nlohmann::json ParseJson(std::string_view aText);
nlohmann::ordered_json ParseOrderedJson(std::string_view aText);

} // namespace engine
