#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// Enciphers the encrypted store's entries: AES-256-GCM under a key derived from the
// caller's key text with HKDF-SHA256, a fresh random nonce per entry, and the entry's
// name bound as authenticated data so that an entry copied under another name fails.
// Stored form: format version (1 byte), key id (8), nonce (12), ciphertext, tag (16).
// The key id tells "written under another key" apart from damage; it reveals nothing of
// the key beyond equality.
class EntryCipher
{
public:
    enum class Failure
    {
        None,
        TooShort,
        UnknownVersion,
        OtherKey,
        Damaged,
        CipherError,
    };

    struct Opened
    {
        std::string text;
        Failure failure = Failure::None;
    };

    // Nothing when OpenSSL cannot derive the key (logged).
    static std::optional<EntryCipher> FromKey(std::string_view aKey);
    static const char* Describe(Failure aFailure);

    ~EntryCipher();
    EntryCipher(const EntryCipher&) = default;
    EntryCipher& operator=(const EntryCipher&) = default;

    // Nothing when the random source or the cipher fails (logged).
    std::optional<std::vector<std::uint8_t>> Seal(std::string_view aName, std::string_view aText) const;
    Opened Open(std::string_view aName, std::span<const std::uint8_t> aData) const;

    static constexpr std::size_t KEY_SIZE = 32;
    static constexpr std::size_t KEY_ID_SIZE = 8;

private:
    EntryCipher() = default;

    std::array<std::uint8_t, KEY_SIZE> m_key{};
    std::array<std::uint8_t, KEY_ID_SIZE> m_keyId{};
};

} // namespace engine
