#pragma once

#include <string_view>

// Small text helpers shared by the game.
class GameUtil
{
public:
    // Every byte is below 0x80 (an empty text counts as ASCII).
    static bool ContainsOnlyASCIICharacter(std::string_view aText);
};
