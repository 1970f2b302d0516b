#pragma once

#include "engine/core/Log.h"
#include "engine/storage/EncryptedStore.h"

#include "framework_later/TqPlayerProfileData.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace TqGameplay
{

// The saved profile of a local human. Its data record is stored as XML text in the
// encrypted store under DATA_KEY, together with the cloud-save bookkeeping. A derived
// profile owns its data record and exposes it through Data and SetData. A stored text
// that does not read back as a record is moved to DAMAGED_DATA_KEY, so that the next save
// does not overwrite the only copy.
class TqPlayerProfile
{
public:
    static constexpr std::string_view DATA_KEY = "DATA";
    static constexpr std::string_view DAMAGED_DATA_KEY = "DATA_DAMAGED";
    static constexpr std::string_view DEFAULT_ENCRYPTION_KEY = "QWMZPKTA41736025";

    virtual ~TqPlayerProfile();

    virtual float Progress() const = 0;
    virtual TqPlayerProfileData* Data() const = 0;
    virtual void SetData(std::unique_ptr<TqPlayerProfileData> aData) = 0;

    std::string ProfileName() const;
    // Books the play time, device, date and GUID, stores the record and, when cloud saving
    // is on in the configuration, allowed and chosen, uploads it.
    void Save(const std::string& aSaveGuid, bool aCanUploadToCloud);
    static void SaveDataToDisk(const std::string& aSaveXML);
    // W is the concrete profile, T its data class; none when nothing readable is stored.
    template <class W, class T>
    static std::unique_ptr<W> Load();
    // Replaces the data with a record read from the text (a cloud copy) and stores it.
    template <class T>
    void OverrideSaveData(const std::string& aGameDataXML);
    void SetUserCloudSaveChoice(PlayerCloudData::eUserCloudSaveChoice aUserCloudSaveChoice);
    PlayerCloudData::eUserCloudSaveChoice GetUserCloudSaveChoice() const;
    // The record's XML; this framework hands it to no cloud service.
    virtual std::string UploadSaveToCloud();

    // The store's key: a setting, so that another build may use its own.
    static const std::string& EncryptionKey() { return encryptionKey; }
    static void SetEncryptionKey(std::string aKey) { encryptionKey = std::move(aKey); }

private:
    // The stored text, or none (nothing stored, or a damaged text set aside and logged).
    static std::string ReadStoredText();
    static void SetAside(const std::string& aStored, std::string_view aReason);
    static bool CloudLogsOn();
    void StoreOverride(std::unique_ptr<TqPlayerProfileData> aData);

    static inline std::string encryptionKey = std::string(DEFAULT_ENCRYPTION_KEY);
};

template <class W, class T>
std::unique_ptr<W> TqPlayerProfile::Load()
{
    static_assert(std::is_base_of_v<TqPlayerProfile, W> && std::is_base_of_v<TqPlayerProfileData, T>);
    const std::string stored = ReadStoredText();
    if (stored.empty())
    {
        return nullptr;
    }
    try
    {
        std::unique_ptr<T> record = TqSerializable::FromXML<T>(stored);
        if (!record)
        {
            SetAside(stored, "not a profile record");
            return nullptr;
        }
        auto profile = std::make_unique<W>();
        profile->SetData(std::move(record));
        return profile;
    }
    catch (const std::exception& failure)
    {
        SetAside(stored, failure.what());
        return nullptr;
    }
}

template <class T>
void TqPlayerProfile::OverrideSaveData(const std::string& aGameDataXML)
{
    if (CloudLogsOn())
    {
        engine::Log::Info("OverrideSaveData: " + aGameDataXML);
    }
    std::unique_ptr<T> record = TqSerializable::FromXML<T>(aGameDataXML);
    if (!record)
    {
        engine::Log::Error("Could not override save data with :\n" + aGameDataXML);
        return;
    }
    StoreOverride(std::move(record));
}

} // namespace TqGameplay
