/*
 * Scans the text once, counting open brackets outside strings, and stops at the first one that
 * takes the depth past the limit.
 */
#include "engine/serialization/JsonDepth.h"

namespace engine
{

bool JsonNestsDeeperThan(std::string_view aText, int aMaxDepth)
{
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < aText.size(); ++i)
    {
        const char c = aText[i];
        if (quoted)
        {
            // Steps over the escaped character, so \" does not end the string.
            i += c == '\\' ? 1 : 0;
            quoted = c != '"';
        }
        else if (c == '"')
        {
            quoted = true;
        }
        else if ((c == '{' || c == '[') && ++depth > aMaxDepth)
        {
            return true;
        }
        else if (c == '}' || c == ']')
        {
            --depth;
        }
    }
    return false;
}

} // namespace engine
