#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Cipher and digest text helpers of the leaderboard client. The shared key and IV are
// settings (EncriptionSettings); the server must use the same values.
class Encription
{
public:
    static std::string COMMON_KEY();
    static std::string COMMON_IV();

    // Three-key triple-DES in CBC mode with zero padding over the 7-bit ASCII bytes of
    // Data (other characters become "?"), as upper-case hex. Empty data gives an empty
    // text, and so does a key or IV the cipher refuses (logged).
    static std::string SimpleTripleDes(std::string_view Data);
    static std::string SimpleTripleDes(std::string_view Data, std::string_view Key);
    static std::string SimpleTripleDes(std::string_view Data, std::string_view Key, std::string_view IV);

    // Upper-case hex, two digits per byte.
    static std::string ByteArrayToString(const std::vector<std::uint8_t>& ba);
    // Upper- or lower-case hex of even length; anything else gives no bytes (logged).
    static std::vector<std::uint8_t> StringToByteArray(std::string_view hex);
    // MD5 of the UTF-8 text as 32 lower-case hex digits.
    static std::string Md5Sum(std::string_view strToEncrypt);
};
