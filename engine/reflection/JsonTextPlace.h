#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine
{

// A place in a JSON text, by line and column (both from 1; columns count characters, not
// bytes), for errors a person fixes in an editor. nlohmann's documents keep no places, so
// a value's place is found again in the text by its JSON pointer.
struct JsonTextPlace
{
    int line = 1;
    int column = 1;

    // The place of the byte at aOffset (from 0); past the end, just after the last one.
    static JsonTextPlace AtByte(std::string_view aText, std::size_t aOffset);
    // Where the value at aPointer ("/events/3") starts in a well-formed text; where the
    // deepest container on its way starts when the text has no such value.
    static JsonTextPlace OfValue(std::string_view aText, std::string_view aPointer);
    // nlohmann's words for an error without its id and place ("syntax error while ..."),
    // bytes outside printable ASCII written as \xNN.
    static std::string Reason(std::string_view aMessage);

    // "LINE:COLUMN", as compilers name a place after the file.
    std::string ToString() const;
};

} // namespace engine
