/*
 * Describes the two profile records to the reflection system and passes the cloud record's GUID
 * and date work to the platform helpers. Most members are bound directly as fields, while the date
 * travels as text through SomeDateString and SetSomeDateString.
 */
#include "framework_later/TqPlayerProfileData.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqPlayerProfileData);

const engine::ClassInfo& PlayerCloudData::StaticClass()
{
    // Built on the first call only; later calls return the same object.
    static const engine::ClassInfo info =
        engine::ClassBuilder<PlayerCloudData>("TqGameplay.PlayerCloudData")
            .FullNameOnly()
            .Field("userSyncedWithCloud", &PlayerCloudData::userSyncedWithCloud)
            .Field("TotalSecondsPlayed", &PlayerCloudData::TotalSecondsPlayed)
            .Field("SaveGUIDHistory", &PlayerCloudData::SaveGUIDHistory)
            .Field("DeviceName", &PlayerCloudData::DeviceName)
            .Property("SomeDate", &PlayerCloudData::SomeDateString, &PlayerCloudData::SetSomeDateString)
            .Build();
    return info;
}

const engine::ClassInfo& TqPlayerProfileData::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqPlayerProfileData, TqSerializable>("TqGameplay.TqPlayerProfileData")
            .FullNameOnly()
            .Field("cloudData", &TqPlayerProfileData::cloudData)
            .Field("profileName", &TqPlayerProfileData::profileName)
            .Build();
    return info;
}

// A new record already holds the device's current time, so the date has a value before any text is
// read.
PlayerCloudData::PlayerCloudData()
    : SomeDate(TqPlugin::TqTime::DeviceNow())
{
}

std::string PlayerCloudData::GetCurrentGUID()
{
    // Hands over the history itself, not a copy, so this call can add to what is saved.
    return TqPlugin::TqCloudSave::GetCurrentGUID(SaveGUIDHistory);
}

void PlayerCloudData::AddGUIDToHistory(const std::string& aGUID)
{
    TqPlugin::TqCloudSave::AddGUIDToHistory(SaveGUIDHistory, aGUID);
}

std::string PlayerCloudData::SomeDateString() const
{
    return TqPlugin::TqTime::Text(SomeDate);
}

void PlayerCloudData::SetSomeDateString(const std::string& aText)
{
    // Works on SomeDate in place, which is how rejected text leaves the earlier date standing.
    TqPlugin::TqCloudSave::ReadSomeDate(aText, SomeDate);
}

} // namespace TqGameplay
