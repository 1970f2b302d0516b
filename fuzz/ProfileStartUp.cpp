// The stored profile as the game's start-up reads it: the input is the text of the
// encrypted store's "PROFILES" entry in a scratch data folder. The game starts, saves what
// a scene switch saves and starts again. Start-up always gives a main player's profile; a
// stored text that does not read is kept aside whole before anything is saved over it;
// the save lands in the entry start-up reads, and the next start reads back exactly what
// was saved, keeping nothing more aside.
#include "engine/localization/Localization.h"
#include "engine/scene/Engine.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/EncryptedStore.h"
#include "engine/storage/StoredSettings.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardGlobalInit.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/TqSystemInfo.h"
#include "framework/TqFrameworkConst.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "framework/TqXMLSerialization.h"
#include "support/FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{

using Tq_GameplayFramework::Support::TqXMLSerialization;

constexpr const char* MISSING = "null";
constexpr const char* DEVICE_ID = "00000000-0000-4000-8000-00000000f022";

const std::string& ProfileEntry()
{
    static const std::string name(Tq_GameplayFramework::TqFrameworkConst::PROFILE_KEY_LIST);
    return name;
}

std::string RecoveryEntry(int aIndex)
{
    return ProfileEntry() + std::string(SnowboardGlobalInit::RECOVERY_SUFFIX) + std::to_string(aIndex);
}

int RecoveryEntries()
{
    int count = 0;
    while (engine::EncryptedStore::HasKey(RecoveryEntry(count + 1)))
    {
        ++count;
    }
    return count;
}

// A new process on the data folder: the stores opened again, nothing of the last one kept.
void OpenStores(const std::filesystem::path& aFolder)
{
    SnowboardGlobalInit::ResetProcessState();
    engine::EncryptedStore::Open(aFolder);
    engine::StoredSettings::Open(aFolder);
}

// Starts the game on a fresh engine and gives the main player's profile written out.
std::string StartAndSave(bool aSave)
{
    const auto engine = fuzz::MakeEngine();
    SnowboardGlobalInit::InitGlobal();
    const Tq_GameplayFramework::TqPlayerInfo* player = Tq_GameplayFramework::TqWorldInfo::Instance()->GetMainPlayer();
    auto* profile = player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
    if (profile == nullptr)
    {
        std::abort();
    }
    if (aSave)
    {
        profile->Save(TqSystemInfo::deviceUniqueIdentifier());
        engine::StoredSettings::Save();
    }
    return TqXMLSerialization::ToXML(*profile);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    engine::Localization::Instance().SetSystemLanguage(engine::LanguageCode::EN);
    const std::string stored(fuzz::Text(aData, aSize));
    const std::filesystem::path folder = fuzz::WriteScratchFile("data/.start", "").parent_path();
    engine::DataPaths::SetDataFolder(folder);
    OpenStores(folder);
    TqSystemInfo::CUSTOM_UUID = SnowboardConst::encryptKey;
    // A fixed device id, so that every run enciphers alike.
    engine::StoredSettings::SetString(SnowboardConst::encryptKey, DEVICE_ID);
    engine::EncryptedStore::SetKey(TqSystemInfo::deviceUniqueIdentifier());
    engine::EncryptedStore::SetString(ProfileEntry(), stored);
    engine::EncryptedStore::Save();
    engine::StoredSettings::Save();

    OpenStores(folder);
    const std::string saved = StartAndSave(true);
    const bool unreadable = !TqXMLSerialization::FromXML<SnowboardPlayerProfile>(stored);
    if ((unreadable && engine::EncryptedStore::GetString(RecoveryEntry(1), MISSING) != stored) ||
        engine::EncryptedStore::GetString(ProfileEntry(), MISSING) != saved)
    {
        std::abort();
    }
    const int keptAside = RecoveryEntries();

    OpenStores(folder);
    if (StartAndSave(false) != saved || RecoveryEntries() != keptAside)
    {
        std::abort();
    }
    SnowboardGlobalInit::ResetProcessState();
    engine::EncryptedStore::Close();
    engine::StoredSettings::Close();
    return 0;
}
