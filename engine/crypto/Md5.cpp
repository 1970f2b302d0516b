/*
 * Hashes bytes with OpenSSL's one-shot digest call and writes them as lower-case hex; a failure is
 * logged in Digest.
 */
#include "engine/crypto/Md5.h"

#include "engine/core/Log.h"
#include "engine/crypto/Hex.h"

#include <openssl/evp.h>

namespace engine
{

std::string Md5::Digest(std::string_view aBytes)
{
    std::string digest(DIGEST_SIZE, '\0');
    unsigned int written = 0;
    if (EVP_Digest(aBytes.data(), aBytes.size(), reinterpret_cast<unsigned char*>(digest.data()), &written, EVP_md5(),
                   nullptr) != 1 ||
        written != DIGEST_SIZE)
    {
        Log::Error("Md5: OpenSSL digest failed; empty digest");
        return {};
    }
    return digest;
}

std::string Md5::HexDigest(std::string_view aText)
{
    // An empty digest encodes to empty text, so failure shows here as a missing 32 digits.
    return Hex::Encode(Digest(aText), HexCase::Lower);
}

} // namespace engine
