/*
 * Writes a player's data record as XML to the encrypted store and reads the text back. Save
 * updates the bookkeeping inside the record, writes it and then may upload it. Load gets its text
 * from ReadStoredText and passes unreadable text to SetAside, while OverrideSaveData ends in
 * StoreOverride. The derived profile owns the record and Data may return null, so it is checked
 * before use. The key and the DATA_KEY entry are shared by all profiles, so a later save replaces
 * an earlier one.
 */
#include "framework_later/TqPlayerProfile.h"

#include "engine/storage/StoredSettings.h"

#include "platform/PluginDatabase.h"
#include "platform/TqCloud.h"
#include "platform/TqEtcetera.h"
#include "platform/TqPlugins.h"

#include <chrono>

namespace TqGameplay
{

namespace
{
// What a read of a missing entry answers.
constexpr std::string_view MISSING_TEXT = "null";
} // namespace

TqPlayerProfile::~TqPlayerProfile() = default;

std::string TqPlayerProfile::ProfileName() const
{
    const TqPlayerProfileData* data = Data();
    return data ? data->profileName : std::string();
}

void TqPlayerProfile::Save(const std::string& aSaveGuid, bool aCanUploadToCloud)
{
    TqPlayerProfileData* data = Data();
    if (data == nullptr)
    {
        engine::Log::Error("A profile without data cannot be saved");
        return;
    }
    PlayerCloudData& cloud = data->cloudData;
    const TqPlugin::TqDateTime now = TqPlugin::TqTime::DeviceNow();
    // Adds the seconds since SomeDate, so it has to run before SomeDate is set to now. A SomeDate
    // 300 seconds back adds 300.
    cloud.TotalSecondsPlayed += static_cast<float>(std::chrono::duration<double>(now - cloud.SomeDate).count());
    cloud.DeviceName = ::TqEtcetera::Facts().deviceModel;
    cloud.SomeDate = now;
    cloud.AddGUIDToHistory(aSaveGuid);
    // Comes after the bookkeeping, so the stored XML includes the new play time, device, date and
    // GUID.
    SaveDataToDisk(data->ToXML());
    const PluginDatabase* configuration = PluginDatabase::Instance();
    // The local write above has already been made whatever this decides. Without a configuration
    // object there is no upload.
    if (configuration && configuration->CloudEnabled() && aCanUploadToCloud &&
        cloud.userSyncedWithCloud == PlayerCloudData::eUserCloudSaveChoice::yes)
    {
        UploadSaveToCloud();
    }
}

void TqPlayerProfile::SaveDataToDisk(const std::string& aSaveXML)
{
    // SetEncryptionKey changes just this class's copy, so the key is handed to the store before
    // the write.
    engine::EncryptedStore::SetKey(encryptionKey);
    engine::EncryptedStore::SetString(DATA_KEY, aSaveXML);
    engine::EncryptedStore::Save();
    engine::StoredSettings::Save();
}

void TqPlayerProfile::SetUserCloudSaveChoice(PlayerCloudData::eUserCloudSaveChoice aUserCloudSaveChoice)
{
    if (TqPlayerProfileData* data = Data())
    {
        data->cloudData.userSyncedWithCloud = aUserCloudSaveChoice;
    }
    const TqPlugin::TqPlugins* plugins = TqPlugin::TqPlugins::Instance();
    if (TqPlugin::TqCloud* cloudPlugin = plugins ? plugins->Cloud() : nullptr)
    {
        cloudPlugin->SetMode(TqPlugin::TqCloud::eTqCloudMode::none);
    }
}

PlayerCloudData::eUserCloudSaveChoice TqPlayerProfile::GetUserCloudSaveChoice() const
{
    const TqPlayerProfileData* data = Data();
    return data ? data->cloudData.userSyncedWithCloud : PlayerCloudData::eUserCloudSaveChoice::none;
}

std::string TqPlayerProfile::UploadSaveToCloud()
{
    const TqPlayerProfileData* data = Data();
    // Without a record the result is an empty string.
    return data ? data->ToXML() : std::string();
}

std::string TqPlayerProfile::ReadStoredText()
{
    // No device binding: a save reads back on any device under the same key.
    engine::EncryptedStore::SetKey(encryptionKey);
    std::string stored = engine::EncryptedStore::GetString(DATA_KEY, MISSING_TEXT);
    // The marker is turned into an empty string, which Load takes as nothing stored. A stored text
    // that is exactly the marker reads as missing too.
    return stored == MISSING_TEXT ? std::string() : stored;
}

void TqPlayerProfile::SetAside(const std::string& aStored, std::string_view aReason)
{
    // The text is not logged (it is the player's data); it moves to its own key instead.
    engine::Log::Error("XML deserialization error! [" + std::string(aReason) + "]\nsavedString=[" +
                       std::to_string(aStored.size()) + " characters, kept under " + std::string(DAMAGED_DATA_KEY) +
                       "]");
    // The copy is written before the original is deleted, and it replaces any damaged text kept
    // earlier. No key is set here: Load calls this after ReadStoredText has set it.
    engine::EncryptedStore::SetString(DAMAGED_DATA_KEY, aStored);
    engine::EncryptedStore::DeleteKey(DATA_KEY);
    engine::EncryptedStore::Save();
}

bool TqPlayerProfile::CloudLogsOn()
{
    return TqPlugin::TqCloud::s_doLogs;
}

void TqPlayerProfile::StoreOverride(std::unique_ptr<TqPlayerProfileData> aData)
{
    const TqPlayerProfileData* current = Data();
    engine::Log::Info("Original data name: " + (current ? current->profileName : std::string("null data")));
    // Name and XML are taken before the move below, which leaves aData null. aData itself must not
    // be null, which OverrideSaveData checks before calling.
    const std::string newName = aData->profileName;
    const std::string xml = aData->ToXML();
    SetData(std::move(aData));
    engine::Log::Info("Overriding data with:" + newName);
    // Writes directly instead of going through Save, so the play time, device, date and GUID
    // history stay as the incoming record has them.
    SaveDataToDisk(xml);
}

} // namespace TqGameplay
