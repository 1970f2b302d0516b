/*
 * Encrypts and decrypts whole blocks with OpenSSL's EDE3 CBC cipher. Both directions check the key
 * and IV first, then the data, and share RunCipher, which has OpenSSL's own padding switched off.
 * Encrypt therefore fills its input up with zero bytes beforehand, and Decrypt refuses input that
 * is not whole blocks. EncryptTextToHex wraps Encrypt for text.
 */
#include "engine/crypto/TripleDes.h"

#include "engine/core/Log.h"
#include "engine/crypto/Hex.h"
#include "engine/text/TextEncoding.h"

#include <openssl/evp.h>

#include <memory>

namespace engine
{

namespace
{

constexpr std::size_t DES_KEY_SIZE = 8;
constexpr unsigned char PARITY_BIT = 0x01;

struct CipherContextDeleter
{
    void operator()(EVP_CIPHER_CTX* aContext) const { EVP_CIPHER_CTX_free(aContext); }
};

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// Compares two of the 8-byte keys inside aKey, given their start offsets. DES ignores the lowest
// bit of each key byte, so setting it on both sides makes 0x10 and 0x11 count as equal.
bool SameDesKey(std::string_view aKey, std::size_t aFirst, std::size_t aSecond)
{
    for (std::size_t i = 0; i < DES_KEY_SIZE; ++i)
    {
        const auto a = static_cast<unsigned char>(aKey[aFirst + i]);
        const auto b = static_cast<unsigned char>(aKey[aSecond + i]);
        if ((a | PARITY_BIT) != (b | PARITY_BIT))
        {
            return false;
        }
    }
    return true;
}

// Equal neighbouring keys collapse EDE3 into single DES; the runtime refused such keys.
bool IsWeakKey(std::string_view aKey)
{
    // Tests bytes 0-7 against 8-15, then 8-15 against 16-23. The first and third keys are not
    // compared with each other.
    return SameDesKey(aKey, 0, DES_KEY_SIZE) || SameDesKey(aKey, DES_KEY_SIZE, 2 * DES_KEY_SIZE);
}

bool IsUsableKey(std::string_view aKey, std::string_view aIv)
{
    // The size test must come before IsWeakKey, which reads all 24 key bytes without a bounds
    // check.
    if (aKey.size() != TripleDes::KEY_SIZE || aIv.size() != TripleDes::IV_SIZE)
    {
        Log::Error("TripleDes: key must be " + std::to_string(TripleDes::KEY_SIZE) + " bytes and IV " +
                   std::to_string(TripleDes::IV_SIZE) + " bytes (got " + std::to_string(aKey.size()) + " and " +
                   std::to_string(aIv.size()) + "); nothing encrypted");
        return false;
    }
    if (IsWeakKey(aKey))
    {
        Log::Error("TripleDes: weak key (repeated DES key); nothing encrypted");
        return false;
    }
    return true;
}

// Needs input in whole blocks. With padding off, the output is as long as the input and the update
// call delivers all of it, so no final call follows.
std::optional<std::string> RunCipher(std::string_view aInput, std::string_view aKey, std::string_view aIv,
                                     bool aEncrypt)
{
    CipherContext context(EVP_CIPHER_CTX_new());
    std::string output(aInput.size(), '\0');
    int written = 0;
    // The chain stops at the first failure, so a null context never reaches the later calls.
    const bool ok =
        context != nullptr &&
        EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr,
                          reinterpret_cast<const unsigned char*>(aKey.data()),
                          reinterpret_cast<const unsigned char*>(aIv.data()), aEncrypt ? 1 : 0) == 1 &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
        EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(output.data()), &written,
                         reinterpret_cast<const unsigned char*>(aInput.data()), static_cast<int>(aInput.size())) == 1;
    // A shorter count would mean that OpenSSL held back an incomplete block.
    if (!ok || static_cast<std::size_t>(written) != aInput.size())
    {
        Log::Error("TripleDes: OpenSSL cipher failed; no output");
        return std::nullopt;
    }
    return output;
}

} // namespace

std::optional<std::string> TripleDes::Encrypt(std::string_view aPlain, std::string_view aKey, std::string_view aIv)
{
    // Checked before the empty case, so a bad key gives nullopt even when there is nothing to
    // encrypt.
    if (!IsUsableKey(aKey, aIv))
    {
        return std::nullopt;
    }
    if (aPlain.empty())
    {
        return std::string();
    }
    return RunCipher(ZeroPad(aPlain), aKey, aIv, true);
}

std::optional<std::string> TripleDes::Decrypt(std::string_view aCipher, std::string_view aKey, std::string_view aIv)
{
    if (!IsUsableKey(aKey, aIv))
    {
        return std::nullopt;
    }
    if (aCipher.size() % BLOCK_SIZE != 0)
    {
        Log::Error("TripleDes: cipher text of " + std::to_string(aCipher.size()) +
                   " bytes is not whole blocks; nothing decrypted");
        return std::nullopt;
    }
    if (aCipher.empty())
    {
        return std::string();
    }
    // Any zero bytes added by Encrypt are still at the end of this result.
    return RunCipher(aCipher, aKey, aIv, false);
}

std::string TripleDes::EncryptTextToHex(std::string_view aText, std::string_view aKeyText, std::string_view aIvText)
{
    // The key and IV sizes are checked after the conversion to ASCII, so the converted text must
    // have the right length. Empty text also gives an empty result, the same as a failure.
    const std::optional<std::string> cipher =
        Encrypt(TextEncoding::ToAscii(aText), TextEncoding::ToAscii(aKeyText), TextEncoding::ToAscii(aIvText));
    return cipher ? Hex::Encode(*cipher, HexCase::Upper) : std::string();
}

std::string TripleDes::ZeroPad(std::string_view aData)
{
    std::string padded(aData);
    // For 13 bytes the remainder is 5, so 3 zeros are added to make 16. Without the test below,
    // aligned input would gain a whole extra block.
    const std::size_t remainder = padded.size() % BLOCK_SIZE;
    if (remainder != 0)
    {
        padded.append(BLOCK_SIZE - remainder, '\0');
    }
    return padded;
}

} // namespace engine
