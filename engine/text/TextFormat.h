#pragma once

#include "engine/text/Culture.h"
#include "engine/text/FormatArg.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine
{

// Composite formatting as the game's runtime did it: "{index[,alignment][:format]}" items
// filled from the arguments, "{{" and "}}" for literal braces. Numbers take the numeric
// formats of NumberFormatter; text and booleans ("True"/"False") ignore the format.
// Alignment pads with spaces to a width counted in UTF-16 units, on the left for a
// positive width and on the right for a negative one. Malformed format text (a stray
// brace, a bad index, an index out of range, a format the argument's type rejects) logs
// one warning and gives the format text back unchanged.
class TextFormat
{
public:
    static std::string Format(const Culture& aCulture, std::string_view aFormat,
                              std::initializer_list<FormatArg> aArgs);

    // Formats with the current culture.
    template <typename... Args>
    static std::string Format(std::string_view aFormat, const Args&... aArgs)
    {
        return Format(Culture::Current(), aFormat, {FormatArg(aArgs)...});
    }

    // One value, as its ToString(format) gave it. An invalid format logs a warning and
    // gives the value's default form.
    static std::string ToString(const Culture& aCulture, const FormatArg& aValue, std::string_view aFormat = {});
    static std::string ToString(const FormatArg& aValue, std::string_view aFormat = {});
};

} // namespace engine
