/*
 * Tests a code point against a mask of ICU general categories, or against ASCII letters, digits
 * and the underscore when no character-type function is available.
 */
#include "engine/text/CharClass.h"

#include "engine/text/TextLibraries.h"

namespace engine
{

namespace
{

bool IsAsciiWordCharacter(char32_t aCodePoint)
{
    return (aCodePoint >= U'a' && aCodePoint <= U'z') || (aCodePoint >= U'A' && aCodePoint <= U'Z') ||
           (aCodePoint >= U'0' && aCodePoint <= U'9') || aCodePoint == U'_';
}

} // namespace

bool CharClass::IsWordCharacter(char32_t aCodePoint)
{
    const TextLibraries::CharType charType = TextLibraries::IcuCharType();
    if (charType == nullptr)
    {
        return IsAsciiWordCharacter(aCodePoint);
    }
    // U_MASK turns the category into one bit, so a single AND tests all four groups.
    const auto mask = U_MASK(charType(static_cast<UChar32>(aCodePoint)));
    return (mask & (U_GC_L_MASK | U_GC_MN_MASK | U_GC_ND_MASK | U_GC_PC_MASK)) != 0;
}

} // namespace engine
