/*
 * Generates and checks hyphenated identifiers; both directions read the same table of hyphen
 * positions, so they agree on the layout.
 */
#include "engine/math/Guid.h"

#include <array>
#include <cstdint>
#include <random>

namespace engine
{

namespace
{

constexpr std::array<bool, 36> kHyphenAt = [] {
    std::array<bool, 36> hyphens{};
    hyphens[8] = hyphens[13] = hyphens[18] = hyphens[23] = true;
    return hyphens;
}();

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

std::string Guid::NewGuid()
{
    // One device per thread: opening it is costly and GUIDs are made rarely but repeatedly.
    thread_local std::random_device device;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4)
    {
        std::uint32_t word = device();
        for (std::size_t j = 0; j < 4; ++j)
        {
            bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
        }
    }
    // Keeps the low four random bits: 0xAB becomes 0x4B, so the third group starts with 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    // Fixes the top two bits to 10, so the fourth group starts with 8, 9, a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant

    constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    std::size_t byte = 0;
    for (std::size_t i = 0; i < 36; ++i)
    {
        if (kHyphenAt[i])
        {
            text.push_back('-');
            continue;
        }
        // Despite its name, byte counts hex digits: an even count takes the high half, an odd one
        // the low half. Hyphens do not advance it, so 32 digits use up the 16 bytes.
        std::uint8_t value = bytes[byte / 2];
        text.push_back(kDigits[byte % 2 == 0 ? value >> 4 : value & 0x0F]);
        ++byte;
    }
    return text;
}

std::string Guid::Empty()
{
    return "00000000-0000-0000-0000-000000000000";
}

bool Guid::IsValid(std::string_view aText)
{
    // Checking the length first keeps the indexing below in range.
    if (aText.size() != 36)
    {
        return false;
    }
    for (std::size_t i = 0; i < 36; ++i)
    {
        if (kHyphenAt[i] ? aText[i] != '-' : !IsHexDigit(aText[i]))
        {
            return false;
        }
    }
    return true;
}

} // namespace engine
