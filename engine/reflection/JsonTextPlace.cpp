/*
 * Finds the line and column of a byte or value in a JSON text, and cuts nlohmann's error messages
 * down to their wording. A pointer is followed from the root, each token unescaped and looked up
 * in the container reached so far. The offset this ends on becomes a place by counting from the
 * start of the text. The walk builds no document and checks no syntax.
 */
#include "engine/reflection/JsonTextPlace.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace engine
{

namespace
{

// A UTF-8 continuation byte has the form 10xxxxxx, so masking it with 0xC0 leaves 0x80.
constexpr unsigned char CONTINUATION_MASK = 0xC0;
constexpr unsigned char CONTINUATION_BITS = 0x80;
constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char FIRST_NON_ASCII = 0x80;

bool IsSpace(char aChar)
{
    return aChar == ' ' || aChar == '\t' || aChar == '\n' || aChar == '\r';
}

// An offset already past the end comes back unchanged, which FindChild needs because SkipString
// can return one.
std::size_t SkipSpace(std::string_view aText, std::size_t aAt)
{
    while (aAt < aText.size() && IsSpace(aText[aAt]))
    {
        ++aAt;
    }
    return aAt;
}

// From an opening quote to just past its closing one.
std::size_t SkipString(std::string_view aText, std::size_t aAt)
{
    for (++aAt; aAt < aText.size() && aText[aAt] != '"'; ++aAt)
    {
        // The character after a backslash is stepped over, so an escaped quote does not end the
        // string.
        if (aText[aAt] == '\\')
        {
            ++aAt;
        }
    }
    return aAt + 1;
}

std::size_t SkipValue(std::string_view aText, std::size_t aAt)
{
    int depth = 0;
    do
    {
        if (aAt >= aText.size())
        {
            return aAt;
        }
        const char next = aText[aAt];
        if (next == '"')
        {
            // A string goes by whole, so brackets inside it do not change the depth. The continue
            // still tests the loop's condition: at depth 0 the walk ends just past the closing
            // quote.
            aAt = SkipString(aText, aAt);
            continue;
        }
        if (next == '{' || next == '[')
        {
            ++depth;
        }
        else if (next == '}' || next == ']')
        {
            --depth;
        }
        else if (depth == 0 && (next == ',' || IsSpace(next)))
        {
            return aAt;
        }
        ++aAt;
    } while (depth > 0);
    return aAt;
}

// The start of the member or element named aToken in the container at aAt, or npos.
std::size_t FindChild(std::string_view aText, std::size_t aAt, std::string_view aToken)
{
    const bool object = aText[aAt] == '{';
    std::size_t index = 0;
    std::size_t wanted = 0;
    if (!object && std::from_chars(aToken.data(), aToken.data() + aToken.size(), wanted).ec != std::errc())
    {
        return std::string_view::npos;
    }
    aAt = SkipSpace(aText, aAt + 1);
    while (aAt < aText.size() && aText[aAt] != '}' && aText[aAt] != ']')
    {
        bool found = !object && index == wanted;
        if (object)
        {
            const std::size_t keyEnd = SkipString(aText, aAt);
            // The key is the text between its quotes: with the opening quote at 4 and keyEnd at 8,
            // it is the two characters from 5.
            found = keyEnd >= aAt + 2 && aText.substr(aAt + 1, keyEnd - aAt - 2) == aToken;
            aAt = SkipSpace(aText, SkipSpace(aText, keyEnd) + 1);
        }
        if (found)
        {
            return aAt;
        }
        aAt = SkipSpace(aText, SkipValue(aText, aAt));
        aAt = aAt < aText.size() && aText[aAt] == ',' ? SkipSpace(aText, aAt + 1) : aAt;
        ++index;
    }
    return std::string_view::npos;
}

// "~1" is a slash in a pointer's token, "~0" a tilde.
std::string Unescaped(std::string_view aToken)
{
    std::string token;
    for (std::size_t at = 0; at < aToken.size(); ++at)
    {
        // A single pass from left to right turns "~01" into "~1" and not into a slash; a lone
        // tilde at the end stays.
        if (aToken[at] == '~' && at + 1 < aToken.size())
        {
            token += aToken[++at] == '1' ? '/' : '~';
            continue;
        }
        token += aToken[at];
    }
    return token;
}

} // namespace

JsonTextPlace JsonTextPlace::AtByte(std::string_view aText, std::size_t aOffset)
{
    JsonTextPlace place;
    const std::size_t end = aOffset < aText.size() ? aOffset : aText.size();
    for (std::size_t at = 0; at < end; ++at)
    {
        const auto byte = static_cast<unsigned char>(aText[at]);
        if (byte == '\n')
        {
            ++place.line;
            place.column = 1;
        }
        else if ((byte & CONTINUATION_MASK) != CONTINUATION_BITS)
        {
            ++place.column;
        }
    }
    return place;
}

JsonTextPlace JsonTextPlace::OfValue(std::string_view aText, std::string_view aPointer)
{
    std::size_t at = SkipSpace(aText, 0);
    while (!aPointer.empty() && at < aText.size() && (aText[at] == '{' || aText[at] == '['))
    {
        // Each round drops the leading slash: "/events/3" gives the token "events" and leaves
        // "/3", which gives "3" and leaves nothing.
        aPointer.remove_prefix(1);
        const std::size_t slash = aPointer.find('/');
        const std::size_t child = FindChild(aText, at, Unescaped(aPointer.substr(0, slash)));
        if (child == std::string_view::npos)
        {
            break;
        }
        at = child;
        aPointer = slash == std::string_view::npos ? std::string_view() : aPointer.substr(slash);
    }
    return AtByte(aText, at);
}

std::string JsonTextPlace::Reason(std::string_view aMessage)
{
    if (const std::size_t id = aMessage.find("] "); aMessage.starts_with("[json.exception.") && id != aMessage.npos)
    {
        aMessage.remove_prefix(id + 2);
    }
    if (const std::size_t place = aMessage.find(": "); aMessage.starts_with("parse error") && place != aMessage.npos)
    {
        aMessage.remove_prefix(place + 2);
    }
    // The last bytes read are quoted as they stand; a binary file's would garble the line.
    std::string reason;
    for (const char next : aMessage)
    {
        // Unsigned, because a byte such as 0xE9 could otherwise be negative and print with extra
        // leading Fs.
        const auto byte = static_cast<unsigned char>(next);
        if (byte < FIRST_PRINTABLE || byte >= FIRST_NON_ASCII)
        {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            reason += escaped;
            continue;
        }
        reason += next;
    }
    return reason;
}

std::string JsonTextPlace::ToString() const
{
    return std::to_string(line) + ":" + std::to_string(column);
}

} // namespace engine
