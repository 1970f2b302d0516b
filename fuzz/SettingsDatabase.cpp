// The store file settings.db, as both stores open it: the stored settings read and saved,
// the encrypted store's profile entry read (deciphered) and saved.
#include "engine/storage/EncryptedStore.h"
#include "engine/storage/StorageDatabase.h"
#include "engine/storage/StoredSettings.h"

#include "support/FuzzSupport.h"

namespace
{
// The settings and the entry a started game has.
constexpr const char* RUN_COUNT_KEY = "APP_RUN_COUNT";
constexpr const char* DEVICE_KEY = "SnowboardUUID";
constexpr const char* PROFILE_ENTRY = "SnowboardProfile";
constexpr const char* KEY = "fuzz device key";
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    const std::filesystem::path file =
        fuzz::WriteScratchFile(engine::StorageDatabase::FILE_NAME, fuzz::Text(aData, aSize));
    const std::filesystem::path folder = file.parent_path();

    engine::StoredSettings::Open(folder);
    const int runs = engine::StoredSettings::GetInt(RUN_COUNT_KEY, 0);
    engine::StoredSettings::GetFloat(RUN_COUNT_KEY);
    engine::StoredSettings::SetString(DEVICE_KEY, engine::StoredSettings::GetString(DEVICE_KEY) + "x");
    engine::StoredSettings::SetInt(RUN_COUNT_KEY, runs + 1);
    engine::StoredSettings::Save();
    engine::StoredSettings::Close();

    engine::EncryptedStore::Open(folder);
    engine::EncryptedStore::SetKey(KEY);
    const std::string profile = engine::EncryptedStore::GetString(PROFILE_ENTRY, "null");
    engine::EncryptedStore::SetString(PROFILE_ENTRY, profile + "<more/>");
    engine::EncryptedStore::Save();
    engine::EncryptedStore::Close();
    return 0;
}
