// One stored entry of the encrypted store, deciphered under the key it was written with
// (the device key of the corpus's store file) and under another.
#include "engine/storage/EntryCipher.h"

#include "support/FuzzSupport.h"

#include <cstdlib>

namespace
{
// The device key that the seed entries were written under.
constexpr std::string_view SEED_KEY = "48f66cf4-1964-4b83-b060-afd4c4e7f8a4";
constexpr std::string_view OTHER_KEY = "another device";
constexpr std::string_view ENTRY_NAME = "PROFILES";
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    static const std::optional<engine::EntryCipher> seedCipher = engine::EntryCipher::FromKey(SEED_KEY);
    static const std::optional<engine::EntryCipher> otherCipher = engine::EntryCipher::FromKey(OTHER_KEY);
    if (!seedCipher || !otherCipher)
    {
        std::abort();
    }
    const std::span<const std::uint8_t> entry(aData, aSize);
    const engine::EntryCipher::Opened opened = seedCipher->Open(ENTRY_NAME, entry);
    if (opened.failure == engine::EntryCipher::Failure::None)
    {
        // What opens under its key must be refused under any other.
        if (otherCipher->Open(ENTRY_NAME, entry).failure == engine::EntryCipher::Failure::None)
        {
            std::abort();
        }
    }
    return 0;
}
