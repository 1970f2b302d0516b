#pragma once

#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"

#include "foundation/TqSerializable.h"
#include "platform/TqCloudSave.h"
#include "platform/TqTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TqGameplay
{

// The cloud-save bookkeeping of a saved profile: the player's choice, play time, the
// device and time of the last save, and the GUIDs of this profile's saves, oldest first.
class PlayerCloudData
{
    ENGINE_RECORD(PlayerCloudData)

public:
    enum class eUserCloudSaveChoice : std::int32_t
    {
        none = 0,
        yes = 1,
        no = 2,
    };

    PlayerCloudData();

    // The last GUID; an empty history first receives a new one.
    std::string GetCurrentGUID();
    // Drops the oldest GUIDs so that the history keeps at most 1000.
    void AddGUIDToHistory(const std::string& aGUID);
    std::string SomeDateString() const;
    // Exactly "yyyy-MM-dd HH:mm:ss"; any other text is logged and keeps the date.
    void SetSomeDateString(const std::string& aText);

    eUserCloudSaveChoice userSyncedWithCloud = eUserCloudSaveChoice::yes;
    float TotalSecondsPlayed = 0.0f;
    std::vector<TqPlugin::TqCloudGuid> SaveGUIDHistory;
    std::string DeviceName;
    TqPlugin::TqDateTime SomeDate{};
};

ENGINE_ENUM(PlayerCloudData::eUserCloudSaveChoice, "TqGameplay.PlayerCloudData.eUserCloudSaveChoice", none, yes, no)

// The saved part of a profile, stored as XML text. A derived data class adds its own
// members after these.
class TqPlayerProfileData : public TqSerializable
{
    ENGINE_CLASS(TqPlayerProfileData)

public:
    PlayerCloudData cloudData;
    std::string profileName = "Default";
};

} // namespace TqGameplay
