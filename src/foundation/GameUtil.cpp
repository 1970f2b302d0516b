#include "foundation/GameUtil.h"

#include <algorithm>

bool GameUtil::ContainsOnlyASCIICharacter(std::string_view aText)
{
    return std::all_of(aText.begin(), aText.end(), [](char aChar) { return static_cast<unsigned char>(aChar) < 0x80; });
}
