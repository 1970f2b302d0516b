#include "engine/text/CharClass.h"

#include <unicode/uchar.h>

namespace engine
{

bool CharClass::IsWordCharacter(char32_t aCodePoint)
{
    const auto mask = U_GET_GC_MASK(static_cast<UChar32>(aCodePoint));
    return (mask & (U_GC_L_MASK | U_GC_MN_MASK | U_GC_ND_MASK | U_GC_PC_MASK)) != 0;
}

} // namespace engine
