#pragma once

namespace engine
{

// Unicode character classes (ICU).
class CharClass
{
public:
    // A regular expression's word character: a letter, a non-spacing mark, a decimal
    // digit or a connector such as the underscore.
    static bool IsWordCharacter(char32_t aCodePoint);
};

} // namespace engine
