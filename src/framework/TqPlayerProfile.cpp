#include "framework/TqPlayerProfile.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/EncryptedStore.h"

#include <utility>

namespace Tq_GameplayFramework
{

namespace
{
// What the store hands back for a missing entry; a stored "null" reads the same.
constexpr std::string_view MISSING_ENTRY = "null";
} // namespace

ENGINE_REGISTER_CLASS(TqPlayerProfile);

const engine::ClassInfo& TqPlayerProfile::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqPlayerProfile>("Tq_GameplayFramework.TqPlayerProfile")
                                              .Field("profileName", &TqPlayerProfile::profileName)
                                              .Build();
    return info;
}

TqPlayerProfile::TqPlayerProfile(std::string aName)
    : profileName(std::move(aName))
{
}

std::string TqPlayerProfile::filepath()
{
    return engine::DataPaths::PersistentDataPath();
}

void TqPlayerProfile::Save(const std::string& encryptKey)
{
    encryptionKey = encryptKey;
    engine::EncryptedStore::SetKey(encryptKey);
    engine::EncryptedStore::SetString(profileName, Support::TqXMLSerialization::ToXML(*this));
    engine::EncryptedStore::Save();
}

std::optional<std::string> TqPlayerProfile::ReadStored(std::string_view aProfileName, const std::string& encryptKey)
{
    encryptionKey = encryptKey;
    engine::EncryptedStore::SetKey(encryptKey);
    std::string stored = engine::EncryptedStore::GetString(aProfileName, MISSING_ENTRY);
    if (stored == MISSING_ENTRY)
    {
        return std::nullopt;
    }
    return stored;
}

void TqPlayerProfile::TakeStoredName(std::string_view aProfileName)
{
    if (profileName == aProfileName)
    {
        return;
    }
    // A document without the name, or with another, would otherwise save under a name no
    // load reads; the name itself is not logged, being whatever the document held.
    engine::Log::Info("TqPlayerProfile: the profile stored under \"" + std::string(aProfileName) +
                      "\" names another entry; it is saved under \"" + std::string(aProfileName) + "\"");
    profileName = aProfileName;
}

void TqPlayerProfile::ReportUnreadable(const std::string& aError, std::size_t aLength)
{
    // The stored text holds the player's personal data, so only its length is logged.
    engine::Log::Error("XML deserialization error! [" + aError + "]\nsavedLength=[" + std::to_string(aLength) + "]");
}

} // namespace Tq_GameplayFramework
