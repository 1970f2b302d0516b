#pragma once

#include <string_view>

namespace engine
{

// Whether a JSON text nests objects and arrays deeper than aMaxDepth, read before parsing
// so a hostile reply cannot drive the parser's recursion. Brackets inside strings do not
// count.
bool JsonNestsDeeperThan(std::string_view aText, int aMaxDepth);

} // namespace engine
