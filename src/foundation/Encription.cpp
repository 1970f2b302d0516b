/*
 * Turns text into cipher or digest hex and converts between bytes and hex. The shorter cipher
 * overloads fill in the shared key and IV, fetched from EncriptionSettings on each call, and end
 * in the three-argument one, which alone calls the cipher.
 */
#include "foundation/Encription.h"

#include "engine/crypto/Hex.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/TripleDes.h"

#include "foundation/EncriptionSettings.h"

#include <optional>

std::string Encription::COMMON_KEY()
{
    return EncriptionSettings::CommonKey();
}

std::string Encription::COMMON_IV()
{
    return EncriptionSettings::CommonIv();
}

std::string Encription::SimpleTripleDes(std::string_view Data)
{
    return SimpleTripleDes(Data, COMMON_KEY(), COMMON_IV());
}

std::string Encription::SimpleTripleDes(std::string_view Data, std::string_view Key)
{
    return SimpleTripleDes(Data, Key, COMMON_IV());
}

std::string Encription::SimpleTripleDes(std::string_view Data, std::string_view Key, std::string_view IV)
{
    return engine::TripleDes::EncryptTextToHex(Data, Key, IV);
}

std::string Encription::ByteArrayToString(const std::vector<std::uint8_t>& ba)
{
    // The view borrows the storage of ba without copying; passing the size keeps zero bytes from
    // ending the text early. Bytes 0x0A and 0xFF give "0AFF".
    const std::string_view bytes(reinterpret_cast<const char*>(ba.data()), ba.size());
    return engine::Hex::Encode(bytes, engine::HexCase::Upper);
}

std::vector<std::uint8_t> Encription::StringToByteArray(std::string_view hex)
{
    const std::optional<std::string> bytes = engine::Hex::Decode(hex);
    if (!bytes)
    {
        // Refused hex and empty input both end as an empty vector, so the result alone cannot tell
        // them apart.
        return {};
    }
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

std::string Encription::Md5Sum(std::string_view strToEncrypt)
{
    return engine::Md5::HexDigest(strToEncrypt);
}
