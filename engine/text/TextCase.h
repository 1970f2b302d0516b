#pragma once

#include <string>
#include <string_view>

namespace engine
{

// Culture-invariant simple case mapping, one code point to one code point, as the game's
// runtime applied it to the ten game languages. Covered: ASCII, Latin-1, Latin
// Extended-A (U+0100-U+017F), basic Greek (U+0386-U+03CE), basic Cyrillic
// (U+0400-U+045F) and full-width Latin letters. Everything else, CJK and Hangul
// included, is left as it is. As in the invariant culture, the Turkish dotted and dotless
// i keep their case, and "ß" has no upper-case form.
class TextCase
{
public:
    static char32_t ToUpper(char32_t aCodePoint);
    static char32_t ToLower(char32_t aCodePoint);
    static std::string ToUpperInvariant(std::string_view aText);
    static std::string ToLowerInvariant(std::string_view aText);

    // Ordinal comparison of the upper-cased texts by UTF-16 units (negative, zero or
    // positive), the runtime's ordinal ignore-case rule.
    static int CompareIgnoreCase(std::string_view aLeft, std::string_view aRight);
    static bool EqualsIgnoreCase(std::string_view aLeft, std::string_view aRight);
};

} // namespace engine
