#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// Three-key triple-DES (EDE3) in CBC mode with zero-byte padding, the cipher the
// leaderboard server expects. Keys and IVs come from settings; none is built in.
// Zero padding is not reversible: Decrypt returns the padded plain bytes.
class TripleDes
{
public:
    static constexpr std::size_t KEY_SIZE = 24;
    static constexpr std::size_t IV_SIZE = 8;
    static constexpr std::size_t BLOCK_SIZE = 8;

    // Byte strings in and out. A key or IV of the wrong size, or a weak key (the first and
    // second, or second and third, DES keys equal up to parity), logs an error and gives
    // nullopt. Empty input gives empty output.
    static std::optional<std::string> Encrypt(std::string_view aPlain, std::string_view aKey, std::string_view aIv);
    // The cipher text must be whole blocks.
    static std::optional<std::string> Decrypt(std::string_view aCipher, std::string_view aKey, std::string_view aIv);

    // Text in, upper-case hex out. Text, key and IV are first reduced to 7-bit ASCII, every
    // other character becoming "?". Failure gives an empty text (logged by Encrypt).
    static std::string EncryptTextToHex(std::string_view aText, std::string_view aKeyText, std::string_view aIvText);

    // Appends zero bytes up to the next whole block; aligned input is returned unchanged.
    static std::string ZeroPad(std::string_view aData);
};

} // namespace engine
