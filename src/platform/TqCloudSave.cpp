/*
 * Holds one cloud save record: the game data, play figures, device, player, date and a GUID
 * history. The history runs from oldest to newest, so its last entry names this save and the
 * earlier ones its ancestors; TqCloud compares two saves through it. StaticClass lists what is
 * described to reflection, and Read turns XML text back into a record. ReadXmlText and
 * ReadSomeDate take GUID and date text only when it is well formed.
 */
#include "platform/TqCloudSave.h"

#include "engine/core/Log.h"
#include "engine/math/Guid.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/InvariantNumber.h"
#include "engine/ui/ImmediateGui.h"

#include "platform/TqEtcetera.h"

#include <algorithm>
#include <array>
#include <cctype>

ENGINE_REGISTER_CLASS(TqPlugin::TqCloudSave);

namespace TqPlugin
{

namespace
{

// "yyyy-MM-dd HH:mm:ss": where the digits and separators stand.
constexpr std::size_t DATE_TEXT_LENGTH = 19;
// Year at 0 to 3, month at 5, day at 8, hour at 11, minute at 14 and second at 17, with the
// separators in the gaps.
constexpr std::array<std::size_t, 5> SEPARATOR_AT = {4, 7, 10, 13, 16};
constexpr std::array<char, 5> SEPARATORS = {'-', '-', ' ', ':', ':'};
constexpr int HOURS_PER_DAY = 24;
constexpr int MINUTES_PER_HOUR = 60;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int MAX_YEAR = 9999;

// Reads "07" as 0, then 0 * 10 + 7 = 7; a sign or a space gives no value. It does not test the
// text's length, so the caller must have done so.
std::optional<int> Digits(const std::string& aText, std::size_t aStart, std::size_t aCount)
{
    int value = 0;
    for (std::size_t at = aStart; at < aStart + aCount; ++at)
    {
        if (!std::isdigit(static_cast<unsigned char>(aText[at])))
        {
            return std::nullopt;
        }
        value = value * 10 + (aText[at] - '0');
    }
    return value;
}

// The local date and time of exactly DATE_FORMAT, or a reason it is not one.
std::optional<TqDateTime> ParseDate(const std::string& aText, std::string& aReason)
{
    // Filled in before the first check, so each failing return carries it. The cut to 19
    // characters keeps a long bad text out of the log.
    aReason = "String '" + aText.substr(0, DATE_TEXT_LENGTH) + "' was not recognized as a valid DateTime.";
    if (aText.size() != DATE_TEXT_LENGTH)
    {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < SEPARATOR_AT.size(); ++index)
    {
        if (aText[SEPARATOR_AT[index]] != SEPARATORS[index])
        {
            return std::nullopt;
        }
    }
    const auto year = Digits(aText, 0, 4);
    const auto month = Digits(aText, 5, 2);
    const auto day = Digits(aText, 8, 2);
    const auto hour = Digits(aText, 11, 2);
    const auto minute = Digits(aText, 14, 2);
    const auto second = Digits(aText, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || *year < 1 || *year > MAX_YEAR)
    {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // ok() knows the calendar: "2023-02-29" has valid digits but is refused, as are month 0 and
    // day 0. Hour 24 and second 60 are refused as well.
    if (!date.ok() || *hour >= HOURS_PER_DAY || *minute >= MINUTES_PER_HOUR || *second >= SECONDS_PER_MINUTE)
    {
        return std::nullopt;
    }
    // Built as local time from the calendar day, with no time zone conversion.
    return TqDateTime{std::chrono::local_days(date).time_since_epoch()} + std::chrono::hours(*hour) +
           std::chrono::minutes(*minute) + std::chrono::seconds(*second);
}

TqDateTime Now()
{
    return TqTime::DeviceNow();
}

std::string Lower(std::string aText)
{
    // The parameter is unsigned char because tolower is undefined for negative char values.
    std::transform(aText.begin(), aText.end(), aText.begin(),
                   [](unsigned char aChar) { return static_cast<char>(std::tolower(aChar)); });
    return aText;
}

} // namespace

const engine::ClassInfo& TqCloudGuid::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqCloudGuid>("guid").Field("value", &TqCloudGuid::value).Build();
    return info;
}

// Stored in lower case because GUIDs are compared as plain text, where "AB" and "ab" would differ.
// On invalid text the value is left as it was.
bool TqCloudGuid::ReadXmlText(const std::string& aText)
{
    if (!engine::Guid::IsValid(aText))
    {
        return false;
    }
    value = Lower(aText);
    return true;
}

const engine::ClassInfo& TqCloudSave::StaticClass()
{
    // SomeDate goes through its text accessors, so it is stored as a formatted date and not as a
    // raw time value.
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqCloudSave, TqSerializable>("TqCloudSave")
            .Field("GUIDHistory", &TqCloudSave::GUIDHistory)
            .Field("GameDataXML", &TqCloudSave::GameDataXML)
            .Field("TotalSecondsPlayed", &TqCloudSave::TotalSecondsPlayed)
            .Field("DeviceName", &TqCloudSave::DeviceName)
            .Field("PlayerName", &TqCloudSave::PlayerName)
            .Field("GameProgress", &TqCloudSave::GameProgress)
            .Property("SomeDate", &TqCloudSave::SomeDateString, &TqCloudSave::SetSomeDateString)
            .Build();
    return info;
}

TqCloudSave::TqCloudSave()
    : SomeDate(Now())
    , DeviceName(TqEtcetera::Facts().deviceModel)
{
}

TqCloudSave::TqCloudSave(std::string aPlayerName, std::string aGameDataXML, float aTotalSecondsPlayed,
                         float aGameProgress, const std::vector<std::string>& aGUIDHistory)
    : SomeDate(Now())
    , GameDataXML(std::move(aGameDataXML))
    , TotalSecondsPlayed(aTotalSecondsPlayed)
    , DeviceName(TqEtcetera::Facts().deviceModel)
    , PlayerName(std::move(aPlayerName))
    , GameProgress(aGameProgress)
{
    // The order is kept, since the last entry counts as the current GUID. SaveData adds the new
    // save's GUID after this.
    GUIDHistory.reserve(aGUIDHistory.size());
    for (const std::string& guid : aGUIDHistory)
    {
        GUIDHistory.emplace_back(guid);
    }
}

void TqCloudSave::AddGUIDToHistory(std::vector<TqCloudGuid>& aHistory, const std::string& aGuid)
{
    // Makes room for one more by dropping the oldest entries. With a limit of 3, a history of 5
    // loses 5 - 3 + 1 = 3 entries, and the addition brings it back to 3. A save that far behind is
    // no longer recognized as an ancestor.
    if (aHistory.size() >= static_cast<std::size_t>(MAX_GUID_HISTORY))
    {
        aHistory.erase(aHistory.begin(),
                       aHistory.begin() + static_cast<std::ptrdiff_t>(aHistory.size() - MAX_GUID_HISTORY + 1));
    }
    aHistory.emplace_back(aGuid);
}

// An empty history gets a new GUID, which is stored, so later calls return the same one. Such a
// GUID matches no other save.
std::string TqCloudSave::GetCurrentGUID(std::vector<TqCloudGuid>& aHistory)
{
    if (aHistory.empty())
    {
        aHistory.emplace_back(engine::Guid::NewGuid());
    }
    return aHistory.back().value;
}

// Includes the current GUID, so a true result alone does not tell an equal save from an older one.
bool TqCloudSave::HistoryContainsGUID(const std::string& aGuid) const
{
    return std::any_of(GUIDHistory.begin(), GUIDHistory.end(),
                       [&aGuid](const TqCloudGuid& aEntry) { return aEntry.value == aGuid; });
}

std::vector<std::string> TqCloudSave::History() const
{
    std::vector<std::string> history;
    history.reserve(GUIDHistory.size());
    for (const TqCloudGuid& entry : GUIDHistory)
    {
        history.push_back(entry.value);
    }
    return history;
}

// The Android class also uses this text as the saved game's description.
std::string TqCloudSave::SomeDateString() const
{
    return TqTime::Text(SomeDate);
}

// On failure aDate keeps its value and the reason is logged.
bool TqCloudSave::ReadSomeDate(const std::string& aText, TqDateTime& aDate)
{
    std::string reason;
    if (const std::optional<TqDateTime> date = ParseDate(aText, reason))
    {
        aDate = *date;
        return true;
    }
    engine::Log::Error(std::string(DATE_PARSE_ERROR) + reason);
    return false;
}

std::string TqCloudSave::ToString() const
{
    // GameDataXML goes in whole; the dots after it do not mark a cut. The GUID history is left out
    // here and appears in DrawDebugGUI.
    return "SomeDateString={" + SomeDateString() + "}DeviceName={" + DeviceName + "}PlayerName={" + PlayerName +
           "}GameDataXML={\n" + GameDataXML + "...\n}TotalSecondsPlayed={" +
           engine::InvariantNumber::Format(TotalSecondsPlayed) + "}GameProgress={" +
           engine::InvariantNumber::Format(GameProgress) + "}";
}

void TqCloudSave::DrawDebugGUI() const
{
    engine::ImmediateGui::Label("SomeDateString={" + SomeDateString() + "}");
    engine::ImmediateGui::Label("DeviceName={" + DeviceName + "}");
    engine::ImmediateGui::Label("PlayerName={" + PlayerName + "}");
    engine::ImmediateGui::Label("GameDataXML={\n" + GameDataXML + "...\n}");
    engine::ImmediateGui::Label("TotalSecondsPlayed={" + engine::InvariantNumber::Format(TotalSecondsPlayed) + "}");
    engine::ImmediateGui::Label("GameProgress={" + engine::InvariantNumber::Format(GameProgress) + "}");
    const std::vector<std::string> history = History();
    for (std::size_t index = 0; index < history.size(); ++index)
    {
        engine::ImmediateGui::Label("  GUIDHistory[" + std::to_string(index) + "]={" + history[index] + "}");
    }
}

// OnGetCloudStringComplete takes a null result as an unreadable record, so callers must test for
// it.
std::unique_ptr<TqCloudSave> TqCloudSave::Read(const std::string& aText)
{
    return FromXML<TqCloudSave>(aText);
}

} // namespace TqPlugin
