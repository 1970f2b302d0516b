/*
 * Turns a name and a text into one sealed block of bytes and back, using OpenSSL. FromKey runs
 * HKDF twice over the same key text, once for the cipher key and once for the short id placed in
 * each entry's header. Seal fills in the header and nonce, then EncryptInto adds ciphertext and
 * tag in place; Open checks size, version and key id in that order before DecryptInto does any
 * cryptography. Both directions share the offsets below, so changing one changes the stored
 * format. Open hands out text only when the tag matched.
 */
#include "engine/storage/EntryCipher.h"

#include "engine/core/Log.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace engine
{

namespace
{

// Written into every entry; a new layout gets a new number and the old one stays readable.
constexpr std::uint8_t FORMAT_VERSION = 1;
constexpr std::size_t VERSION_SIZE = 1;
constexpr std::size_t NONCE_SIZE = 12;
constexpr std::size_t TAG_SIZE = 16;
constexpr std::size_t KEY_ID_OFFSET = VERSION_SIZE;
constexpr std::size_t NONCE_OFFSET = KEY_ID_OFFSET + EntryCipher::KEY_ID_SIZE;
// With an 8-byte key id the nonce starts at 1 + 8 = 9 and the header ends at 9 + 12 = 21. The
// smallest entry, one with empty text, is therefore 21 + 16 = 37 bytes.
constexpr std::size_t HEADER_SIZE = NONCE_OFFSET + NONCE_SIZE;
// Version and key id are authenticated along with the name.
constexpr std::size_t AUTHENTICATED_HEADER_SIZE = NONCE_OFFSET;
// The OpenSSL update calls take their lengths as int, so a larger size would be mangled by the
// casts.
constexpr std::size_t MAX_TEXT_SIZE = INT_MAX;

// Salt and info strings belong to the stored format, since other values derive other keys and
// existing entries could no longer be opened. The two info strings differ so that the id, stored
// in the clear, is not a piece of the cipher key.
constexpr std::string_view HKDF_SALT = "engine.storage.encrypted-store";
constexpr std::string_view KEY_INFO = "entry key v1";
constexpr std::string_view KEY_ID_INFO = "key id v1";

struct ContextDeleter
{
    void operator()(EVP_CIPHER_CTX* aContext) const { EVP_CIPHER_CTX_free(aContext); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

struct KdfDeleter
{
    void operator()(EVP_KDF_CTX* aContext) const { EVP_KDF_CTX_free(aContext); }
};

// The parameter points into aBytes without copying, so those bytes must outlive the derivation.
OSSL_PARAM OctetParam(const char* aName, std::string_view aBytes)
{
    // OpenSSL reads these without writing; an empty key still needs a valid pointer.
    static char empty = 0;
    char* data = aBytes.empty() ? &empty : const_cast<char*>(aBytes.data());
    return OSSL_PARAM_construct_octet_string(aName, data, aBytes.size());
}

bool Derive(std::string_view aKey, std::string_view aInfo, std::span<std::uint8_t> aOut)
{
    EVP_KDF* kdf = EVP_KDF_fetch(nullptr, OSSL_KDF_NAME_HKDF, nullptr);
    std::unique_ptr<EVP_KDF_CTX, KdfDeleter> context(kdf != nullptr ? EVP_KDF_CTX_new(kdf) : nullptr);
    // The context holds its own reference to the algorithm, so the fetched one can go now, whether
    // or not the context was made.
    EVP_KDF_free(kdf);
    if (!context)
    {
        return false;
    }
    char digest[] = OSSL_DIGEST_NAME_SHA2_256;
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OctetParam(OSSL_KDF_PARAM_KEY, aKey),
        OctetParam(OSSL_KDF_PARAM_SALT, HKDF_SALT),
        OctetParam(OSSL_KDF_PARAM_INFO, aInfo),
        OSSL_PARAM_construct_end(),
    };
    // The size of aOut sets how much is derived: 32 bytes for the key, 8 for the key id.
    return EVP_KDF_derive(context.get(), aOut.data(), aOut.size(), params) == 1;
}

bool AddAuthenticated(EVP_CIPHER_CTX* aContext, std::span<const std::uint8_t> aHeader, std::string_view aName,
                      bool aEncrypt)
{
    auto update = aEncrypt ? EVP_EncryptUpdate : EVP_DecryptUpdate;
    int length = 0;
    // A null output pointer tells GCM to authenticate the bytes without enciphering them. Both
    // directions must feed header, then name, before any text, or the tags will not agree. The
    // header part has a fixed 9 bytes, so the border between it and the name is unambiguous.
    if (update(aContext, nullptr, &length, aHeader.data(), static_cast<int>(aHeader.size())) != 1)
    {
        return false;
    }
    return aName.empty() || update(aContext, nullptr, &length, reinterpret_cast<const unsigned char*>(aName.data()),
                                   static_cast<int>(aName.size())) == 1;
}

// Expects aEntry at its full final size with version, key id and nonce already written, because it
// authenticates the first two and enciphers under the third.
bool EncryptInto(const std::uint8_t* aKey, std::span<std::uint8_t> aEntry, std::string_view aName,
                 std::string_view aText)
{
    CipherContext context(EVP_CIPHER_CTX_new());
    std::uint8_t* nonce = aEntry.data() + NONCE_OFFSET;
    std::uint8_t* out = aEntry.data() + HEADER_SIZE;
    int length = 0;
    int finalLength = 0;
    // The chain follows the order GCM needs; the tag exists only after the final step. For a text
    // of 5 bytes the ciphertext fills bytes 21 to 25 and the tag bytes 26 to 41 of a 42-byte
    // entry.
    return context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, aKey, nonce) == 1 &&
           AddAuthenticated(context.get(), aEntry.first(AUTHENTICATED_HEADER_SIZE), aName, true) &&
           (aText.empty() ||
            EVP_EncryptUpdate(context.get(), out, &length, reinterpret_cast<const unsigned char*>(aText.data()),
                              static_cast<int>(aText.size())) == 1) &&
           EVP_EncryptFinal_ex(context.get(), out + length, &finalLength) == 1 &&
           EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TAG_SIZE, out + aText.size()) == 1;
}

EntryCipher::Failure DecryptInto(const std::uint8_t* aKey, std::span<const std::uint8_t> aEntry, std::string_view aName,
                                 std::string& aText)
{
    // Relies on the caller having checked for at least 37 bytes; with fewer, the subtraction would
    // wrap around.
    const std::span<const std::uint8_t> sealed = aEntry.subspan(HEADER_SIZE, aEntry.size() - HEADER_SIZE - TAG_SIZE);
    std::array<std::uint8_t, TAG_SIZE> tag{};
    std::copy(aEntry.end() - TAG_SIZE, aEntry.end(), tag.begin());
    // GCM ciphertext is exactly as long as its text, so no trimming is needed afterwards.
    aText.resize(sealed.size());
    CipherContext context(EVP_CIPHER_CTX_new());
    auto* out = reinterpret_cast<unsigned char*>(aText.data());
    int length = 0;
    int finalLength = 0;
    const bool ready =
        context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, aKey, &aEntry[NONCE_OFFSET]) == 1 &&
        AddAuthenticated(context.get(), aEntry.first(AUTHENTICATED_HEADER_SIZE), aName, false) &&
        (sealed.empty() ||
         EVP_DecryptUpdate(context.get(), out, &length, sealed.data(), static_cast<int>(sealed.size())) == 1) &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag.data()) == 1;
    // Failures up to here come from setting up or running the cipher and say nothing about the
    // entry, so they are kept apart from Damaged.
    if (!ready)
    {
        return EntryCipher::Failure::CipherError;
    }
    // The final step compares the tags. Until it succeeds, aText holds unverified output that must
    // not be used; Open wipes it on failure.
    return EVP_DecryptFinal_ex(context.get(), out + length, &finalLength) == 1 ? EntryCipher::Failure::None
                                                                               : EntryCipher::Failure::Damaged;
}

} // namespace

std::optional<EntryCipher> EntryCipher::FromKey(std::string_view aKey)
{
    EntryCipher cipher;
    if (!Derive(aKey, KEY_INFO, cipher.m_key) || !Derive(aKey, KEY_ID_INFO, cipher.m_keyId))
    {
        Log::Error("EntryCipher: cannot derive the entry key; the encrypted store cannot read or write entries");
        return std::nullopt;
    }
    return cipher;
}

const char* EntryCipher::Describe(Failure aFailure)
{
    switch (aFailure)
    {
        case Failure::None:
            return "readable";
        case Failure::TooShort:
            return "too short to be an entry";
        case Failure::UnknownVersion:
            return "unknown format version";
        case Failure::OtherKey:
            return "written under another key";
        case Failure::Damaged:
            return "damaged or tampered: authentication failed";
        // Leaves the switch for the shared return below, which also covers a value outside the
        // enumeration.
        case Failure::CipherError:
            break;
    }
    return "cipher failure";
}

EntryCipher::~EntryCipher()
{
    // A plain fill just before destruction could be optimized away; OPENSSL_cleanse is not. Each
    // copy of the cipher wipes its own key this way. The key id is left, as it stands in the clear
    // in every entry.
    OPENSSL_cleanse(m_key.data(), m_key.size());
}

std::optional<std::vector<std::uint8_t>> EntryCipher::Seal(std::string_view aName, std::string_view aText) const
{
    if (aText.size() > MAX_TEXT_SIZE || aName.size() > MAX_TEXT_SIZE)
    {
        Log::Error("EntryCipher: entry '" + std::string(aName) + "' is too large to encipher; it is not written");
        return std::nullopt;
    }
    std::vector<std::uint8_t> entry(HEADER_SIZE + aText.size() + TAG_SIZE);
    entry[0] = FORMAT_VERSION;
    std::copy(m_keyId.begin(), m_keyId.end(), entry.begin() + KEY_ID_OFFSET);
    // Each call needs a new nonce: using one twice under the same key breaks GCM's protection.
    // Sealing the same text twice therefore gives different bytes.
    if (RAND_bytes(entry.data() + NONCE_OFFSET, static_cast<int>(NONCE_SIZE)) != 1 ||
        !EncryptInto(m_key.data(), entry, aName, aText))
    {
        Log::Error("EntryCipher: cannot encipher entry '" + std::string(aName) + "'; it is not written");
        return std::nullopt;
    }
    return entry;
}

EntryCipher::Opened EntryCipher::Open(std::string_view aName, std::span<const std::uint8_t> aData) const
{
    Opened opened;
    if (aName.size() > MAX_TEXT_SIZE)
    {
        opened.failure = Failure::CipherError;
    }
    else if (aData.size() < HEADER_SIZE + TAG_SIZE)
    {
        // Ruled out before the next two checks, which read bytes 0 to 8.
        opened.failure = Failure::TooShort;
    }
    else if (aData[0] != FORMAT_VERSION)
    {
        opened.failure = Failure::UnknownVersion;
    }
    else if (!std::equal(m_keyId.begin(), m_keyId.end(), aData.begin() + KEY_ID_OFFSET))
    {
        opened.failure = Failure::OtherKey;
    }
    else
    {
        opened.failure = DecryptInto(m_key.data(), aData, aName, opened.text);
    }
    if (opened.failure != Failure::None)
    {
        // A failed tag check can leave deciphered text behind, and clear alone would reset the
        // length without erasing the bytes.
        OPENSSL_cleanse(opened.text.data(), opened.text.size());
        opened.text.clear();
    }
    return opened;
}

} // namespace engine
