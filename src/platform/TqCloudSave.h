#pragma once

#include "engine/reflection/Reflected.h"

#include "foundation/TqSerializable.h"
#include "platform/TqTime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TqPlugin
{

// One GUID of a save's history: in the record's XML a "guid" element with the
// 36-character lower-case hyphenated form.
class TqCloudGuid
{
    ENGINE_RECORD(TqCloudGuid)

public:
    TqCloudGuid() = default;
    explicit TqCloudGuid(std::string aValue)
        : value(std::move(aValue))
    {
    }

    std::string WriteXmlText() const { return value; }
    // Only a well-formed GUID is taken (lower-cased); anything else leaves it unchanged.
    bool ReadXmlText(const std::string& aText);

    std::string value;
};

// The copy of the player's save that travels to and from cloud storage, as XML text.
// Each save of a lineage appends one GUID to the history; the last one is the record's
// own. The game's save rides along unchanged as text.
class TqCloudSave : public TqSerializable
{
    ENGINE_CLASS(TqCloudSave)

public:
    enum class eTqCloudSaveState : std::int32_t
    {
        NoLocalSave = 0,
        NoCloudSave = 1,
        Synchronized = 2,
        LocalSaveContainsCloudSave = 3,
        CloudSaveContainsLocalSave = 4,
        Conflicted = 5,
        Error = 6,
    };

    static constexpr const char* DATE_FORMAT = "yyyy-MM-dd HH:mm:ss";
    static constexpr int MAX_GUID_HISTORY = 1000;
    static constexpr const char* DEFAULT_PLAYER_NAME = "PLAYER";
    static constexpr const char* DATE_PARSE_ERROR = "TqCloudSave can't parse DateTime value:";

    // Now, on this device, as "PLAYER" with nothing saved.
    TqCloudSave();
    TqCloudSave(std::string aPlayerName, std::string aGameDataXML, float aTotalSecondsPlayed, float aGameProgress,
                const std::vector<std::string>& aGUIDHistory);

    // Drops the oldest entries so that the history keeps at most MAX_GUID_HISTORY.
    void AddGUIDToHistory(const std::string& aGuid) { AddGUIDToHistory(GUIDHistory, aGuid); }
    static void AddGUIDToHistory(std::vector<TqCloudGuid>& aHistory, const std::string& aGuid);
    // The last entry; an empty history first receives a new GUID.
    std::string GetCurrentGUID() { return GetCurrentGUID(GUIDHistory); }
    static std::string GetCurrentGUID(std::vector<TqCloudGuid>& aHistory);
    bool HistoryContainsGUID(const std::string& aGuid) const;
    std::vector<std::string> History() const;

    std::string SomeDateString() const;
    // Exactly DATE_FORMAT; any other text logs DATE_PARSE_ERROR and keeps the date.
    void SetSomeDateString(const std::string& aText) { ReadSomeDate(aText, SomeDate); }
    // Sets aDate from a text of exactly DATE_FORMAT; false (logged, aDate kept) otherwise.
    static bool ReadSomeDate(const std::string& aText, TqDateTime& aDate);

    std::string ToString() const;
    // One debug-GUI label per member, then one per history entry.
    void DrawDebugGUI() const;

    // The record of the text, or null (logged) when it is not a record's document.
    static std::unique_ptr<TqCloudSave> Read(const std::string& aText);

    std::vector<TqCloudGuid> GUIDHistory;
    TqDateTime SomeDate{};
    std::string GameDataXML;
    float TotalSecondsPlayed = 0.0f;
    std::string DeviceName;
    std::string PlayerName = DEFAULT_PLAYER_NAME;
    float GameProgress = 0.0f;
};

} // namespace TqPlugin
