// The stored settings that game code reads back, each read as the game reads it. The
// input is lines "i KEY NUMBER", "f KEY NUMBER" or "s KEY TEXT" (in TEXT, \n is a line
// break and \\ a backslash), stored into a scratch data folder as an int, a float or a
// text. Then the game starts (its run counter and device id), the local leaderboards are
// read, a score is added to each and they are read again (the new row must be there
// unless the board is full), and the daily reward's stored dates and the sign-in state
// are read. The seed corpus is what `snowboard play` and `snowboard platform` store.
#include "engine/localization/Localization.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/EncryptedStore.h"
#include "engine/storage/StoredSettings.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardGlobalInit.h"
#include "content/SnowboardLocalLeaderboard.h"
#include "foundation/TqSystemInfo.h"
#include "platform/TqDailyReward.h"
#include "platform/TqGameNetwork.h"
#include "platform/TqPlugins.h"
#include "platform/TqTime.h"
#include "support/FuzzSupport.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace
{

using TqPlugin::TqTime;
using TqPlugin::TqTimeAndroid;

// Boards of more rows take a read per row and field: the bound of a damaged count key is
// tested on its own (content tests), so the fuzzer's boards stay short and its runs fast.
constexpr int LONGEST_BOARD = 1000;
constexpr std::string_view BOARD_COUNTER = SnowboardLocalLeaderboard::KEY_LOCAL_SCORE_COUNTER;
constexpr const char* TRACK = "Level1";
constexpr const char* DEVICE_ID = "00000000-0000-4000-8000-00000000f022";
constexpr const char* RIDER = "MAVERICK";
constexpr std::int64_t NEW_SCORE = 4321;
constexpr int CLOCK_YEAR = 2026;
constexpr int CLOCK_MONTH = 3;
constexpr int CLOCK_DAY = 14;

template <class T>
void StoreNumber(std::string_view aKey, std::string_view aText, void (*aSet)(std::string_view, T))
{
    T value{};
    const auto [end, error] = std::from_chars(aText.data(), aText.data() + aText.size(), value);
    if (error == std::errc())
    {
        aSet(aKey, value);
    }
}

void StoreInt(std::string_view aKey, int aValue)
{
    if (aValue <= LONGEST_BOARD || aKey.find(BOARD_COUNTER) == std::string_view::npos)
    {
        engine::StoredSettings::SetInt(aKey, aValue);
    }
}

std::string Unescaped(std::string_view aText)
{
    std::string text;
    for (std::size_t at = 0; at < aText.size(); ++at)
    {
        if (aText[at] == '\\' && at + 1 < aText.size())
        {
            ++at;
            text += aText[at] == 'n' ? '\n' : aText[at];
        }
        else
        {
            text += aText[at];
        }
    }
    return text;
}

void StoreLine(std::string_view aLine)
{
    if (aLine.size() < 2 || aLine[1] != ' ')
    {
        return;
    }
    const std::string_view rest = aLine.substr(2);
    const std::size_t space = std::min(rest.find(' '), rest.size());
    const std::string_view key = rest.substr(0, space);
    const std::string_view value = rest.substr(std::min(space + 1, rest.size()));
    switch (aLine[0])
    {
        case 'i':
            StoreNumber<int>(key, value, &StoreInt);
            break;
        case 'f':
            StoreNumber<float>(key, value, &engine::StoredSettings::SetFloat);
            break;
        case 's':
            engine::StoredSettings::SetString(key, Unescaped(value));
            break;
        default:
            break;
    }
}

// A full board keeps its rows and adds none.
bool HoldsNewRow(const std::vector<RecordTemplate>& aBefore, const std::vector<RecordTemplate>& aAfter)
{
    if (aBefore.size() == static_cast<std::size_t>(SnowboardLocalLeaderboard::MAX_BOARD_ROWS))
    {
        return aAfter.size() == aBefore.size();
    }
    return aAfter.size() == aBefore.size() + 1 &&
           std::any_of(aAfter.begin(), aAfter.end(),
                       [](const RecordTemplate& aRow) { return aRow.score == NEW_SCORE && aRow.name == RIDER; });
}

void ReadLeaderboards()
{
    using Board = SnowboardLocalLeaderboard;
    const std::vector<RecordTemplate> scores = Board::GetLocalScore(TRACK);
    const std::vector<RecordTemplate> combos = Board::GetLocalCombo();
    const std::vector<RecordTemplate> careers = Board::GetLocalCareer();
    Board::SaveLocalScore(RIDER, TRACK, NEW_SCORE, RIDER);
    Board::SaveLocalCombo(RIDER, NEW_SCORE, RIDER);
    Board::SaveLocalCareerScore(RIDER, NEW_SCORE);
    if (!HoldsNewRow(scores, Board::GetLocalScore(TRACK)) || !HoldsNewRow(combos, Board::GetLocalCombo()) ||
        !HoldsNewRow(careers, Board::GetLocalCareer()))
    {
        std::abort();
    }
}

// As the daily reward popup asks: whether a reward waits, then collecting it.
void ReadDailyReward()
{
    auto* registry = engine::SceneObject::Create("TqPlugins")->AddComponent<TqPlugin::TqPlugins>();
    TqDailyReward* reward = registry->DailyReward();
    if (reward == nullptr)
    {
        return;
    }
    (void)TqTime::Text(TqTime::LoadDateTime(TqDailyReward::INITIAL_DATE, false));
    (void)reward->HasInitialDate();
    (void)reward->GetConsecutiveConsumeDays();
    if (reward->IsRewardAvailable())
    {
        int days = 0;
        reward->ConsumeReward(days);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    engine::Localization::Instance().SetSystemLanguage(engine::LanguageCode::EN);
    const TqPlugin::TqDateTime now = TqTime::MakeDate(CLOCK_YEAR, CLOCK_MONTH, CLOCK_DAY);
    TqTime::SetDeviceClock([now] { return now; });
    TqTimeAndroid::SetSafeClock([now] { return now; });
    const std::filesystem::path folder = fuzz::WriteScratchFile("data/.start", "").parent_path();
    engine::DataPaths::SetDataFolder(folder);
    SnowboardGlobalInit::ResetProcessState();
    engine::EncryptedStore::Open(folder);
    engine::StoredSettings::Open(folder);
    // A fixed device id unless the input stores one, so that every run is alike.
    engine::StoredSettings::SetString(SnowboardConst::encryptKey, DEVICE_ID);
    std::string_view text = fuzz::Text(aData, aSize);
    while (!text.empty())
    {
        const std::size_t end = std::min(text.find('\n'), text.size());
        StoreLine(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }

    {
        const auto engine = fuzz::MakeEngine();
        SnowboardGlobalInit::InitGlobal();
        (void)TqSystemInfo::deviceUniqueIdentifier();
        ReadLeaderboards();
        ReadDailyReward();
        (void)TqPlugin::TqGameNetwork::GameNetworkLoginState();
    }
    SnowboardGlobalInit::ResetProcessState();
    TqTime::SetDeviceClock(nullptr);
    TqTimeAndroid::SetSafeClock(nullptr);
    engine::EncryptedStore::Close();
    engine::StoredSettings::Close();
    return 0;
}
