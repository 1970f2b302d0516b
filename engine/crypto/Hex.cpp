/*
 * Turns bytes into hex digit pairs and back. Decode builds its result pair by pair and drops all
 * of it at the first bad digit, so a caller never gets partial bytes.
 */
#include "engine/crypto/Hex.h"

#include "engine/core/Log.h"

namespace engine
{

namespace
{

constexpr std::string_view UPPER_DIGITS = "0123456789ABCDEF";
constexpr std::string_view LOWER_DIGITS = "0123456789abcdef";
constexpr int BITS_PER_DIGIT = 4;
constexpr unsigned LOW_NIBBLE = 0x0F;
constexpr int DECIMAL_DIGIT_COUNT = 10;

// Gives 0 to 15, or -1 for a character that is not a hex digit; 'B' gives 1 + 10 = 11.
int DigitValue(char aDigit)
{
    if (aDigit >= '0' && aDigit <= '9')
    {
        return aDigit - '0';
    }
    if (aDigit >= 'A' && aDigit <= 'F')
    {
        return aDigit - 'A' + DECIMAL_DIGIT_COUNT;
    }
    if (aDigit >= 'a' && aDigit <= 'f')
    {
        return aDigit - 'a' + DECIMAL_DIGIT_COUNT;
    }
    return -1;
}

} // namespace

std::string Hex::Encode(std::string_view aBytes, HexCase aCase)
{
    const std::string_view digits = aCase == HexCase::Upper ? UPPER_DIGITS : LOWER_DIGITS;
    std::string text;
    text.reserve(aBytes.size() * 2);
    for (const char byte : aBytes)
    {
        // Where char is signed, a byte from 0x80 up would be negative and index outside the digits
        // without this cast.
        const auto value = static_cast<unsigned char>(byte);
        text += digits[value >> BITS_PER_DIGIT];
        text += digits[value & LOW_NIBBLE];
    }
    return text;
}

std::optional<std::string> Hex::Decode(std::string_view aText)
{
    if (aText.size() % 2 != 0)
    {
        Log::Warning("Hex: cannot decode text of odd length " + std::to_string(aText.size()) + "; no bytes returned");
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(aText.size() / 2);
    for (std::size_t i = 0; i < aText.size(); i += 2)
    {
        const int high = DigitValue(aText[i]);
        const int low = DigitValue(aText[i + 1]);
        if (high < 0 || low < 0)
        {
            // Names the first bad character of the pair: the high digit wins if both are wrong.
            Log::Warning("Hex: invalid digit at offset " + std::to_string(high < 0 ? i : i + 1) +
                         "; no bytes returned");
            return std::nullopt;
        }
        // For "3C" this is (3 << 4) | 12 = 60.
        bytes += static_cast<char>((high << BITS_PER_DIGIT) | low);
    }
    return bytes;
}

} // namespace engine
