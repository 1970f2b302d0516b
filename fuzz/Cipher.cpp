// The cipher and text codings applied to outside text: Base64 and hex decoding, the
// triple-DES of the leaderboard client over the input and its decryption back.
#include "engine/crypto/Base64.h"
#include "engine/crypto/Hex.h"
#include "engine/crypto/TripleDes.h"

#include "foundation/Encription.h"
#include "support/FuzzSupport.h"

#include <cstdlib>

namespace
{
// Any valid three-key triple-DES key and IV will do for the round trip.
constexpr std::string_view KEY = "0123456789abcdefFEDCBA98";
constexpr std::string_view IV = "ivfuzz01";
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    const std::string_view text = fuzz::Text(aData, aSize);
    if (const std::optional<std::string> decoded = engine::Base64::Decode(text))
    {
        // Decoding what encoding gave must give the bytes back.
        if (engine::Base64::Decode(engine::Base64::Encode(*decoded)) != decoded)
        {
            std::abort();
        }
    }
    engine::Hex::Decode(text);
    Encription::StringToByteArray(text);
    Encription::Md5Sum(text);
    const std::string hex = Encription::SimpleTripleDes(text, KEY, IV);
    if (const std::optional<std::string> cipher = engine::Hex::Decode(hex))
    {
        engine::TripleDes::Decrypt(*cipher, KEY, IV);
    }
    engine::TripleDes::Decrypt(text, KEY, IV);
    return 0;
}
