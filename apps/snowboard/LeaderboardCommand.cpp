/*
 * Prints the locally stored boards, or sends one score record to the server and reports what came
 * back. RunLeaderboardCommand first starts the game's global state, because both paths need the
 * content database and the posting path needs the player's profile. It then applies a server
 * override and chooses the path by the post flag. A post is answered through a callback, so Post
 * runs engine frames itself until the callback has filled its local variables or a wall-clock
 * limit has passed. Failures return 1, and a post returns 0 only when its reply is free of errors
 * and readable.
 */
#include "LeaderboardCommand.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/StoredSettings.h"

#include "content/KEYS.h"
#include "content/LeaderboardReply.h"
#include "content/SCORE.h"
#include "content/ServerManager.h"
#include "content/ServerSettings.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardGlobalInit.h"
#include "content/SnowboardLocalLeaderboard.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/EncriptionSettings.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

namespace
{

// What the leaderboard screen shows of a board.
constexpr std::size_t SHOWN_ROWS = 15;
// Longer than the web layer's own time-out, so a silent server ends with its error.
constexpr auto MAX_WAIT = std::chrono::seconds(40);
// Sleeping briefly after each frame keeps the wait for the server from using a whole core.
constexpr auto FRAME_PAUSE = std::chrono::milliseconds(2);

// The title line counts all stored rows while the list stops at SHOWN_ROWS, so a board of 20 says
// "20 rows" and lists places 1 to 15. An empty board still gets its title with "0 rows".
void PrintBoard(std::ostream& aOut, const std::string& aTitle, const std::vector<RecordTemplate>& aRows)
{
    aOut << "  " << aTitle << ": " << aRows.size() << (aRows.size() == 1 ? " row" : " rows") << '\n';
    for (std::size_t i = 0; i < std::min(aRows.size(), SHOWN_ROWS); ++i)
    {
        const RecordTemplate& row = aRows[i];
        aOut << "    " << i + 1 << ". " << row.name << "  " << row.score << "  " << row.date;
        aOut << (row.char_name.empty() ? "" : "  " + row.char_name) << '\n';
    }
}

// Null when there is no main player or its saved profile is of another type; the command ends with
// an error in that case.
SnowboardPlayerProfile* MainProfile()
{
    const Tq_GameplayFramework::TqPlayerInfo* player = Tq_GameplayFramework::TqWorldInfo::Instance()->GetMainPlayer();
    return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}

// Reads only the front row, so the rows must come highest first. An empty board counts as 0.
std::int64_t Best(const std::vector<RecordTemplate>& aRows)
{
    return aRows.empty() ? 0 : aRows.front().score;
}

// An error without any text means that nothing was received, while an error with text means that
// the server answered and turned the record down. Without an error the text must still parse. A
// rank of 12 gives "accepted, rank 12", and a rank of 0 or less counts as not given.
std::string Outcome(const std::string& aText, const std::string& aError)
{
    if (!aError.empty() && aText.empty())
    {
        return "no answer: " + aError;
    }
    const std::optional<LeaderboardReply> reply = LeaderboardReply::Parse(aText);
    if (!aError.empty())
    {
        return "refused (" + aError + ")";
    }
    if (!reply)
    {
        return "the reply could not be read";
    }
    return reply->rank > 0 ? "accepted, rank " + std::to_string(reply->rank) : "accepted, no rank given";
}

int Post(const CommandLine& aLine, engine::Engine& aEngine, std::ostream& aOut, const SnowboardGameDatabase& aDatabase,
         const SnowboardPlayerProfile& aProfile)
{
    const SnowboardLevelDefinition* first = aDatabase.GetOrderedLevelDefinition(0, eSnowboardGameMode::Freestyle);
    // With neither an argument nor a freestyle level the id stays empty and goes through the same
    // lookup as a mistyped one.
    const std::string track = !aLine.argument.empty() ? aLine.argument : (first ? first->ID() : std::string());
    if (aDatabase.GetLevelDefinition(track) == nullptr)
    {
        std::cerr << "snowboard: no track " << track << '\n';
        return 1;
    }
    // A negative score on the command line stands for "not given" and is replaced by the best
    // local score of the track. A given 0 is posted as 0.
    const std::int64_t score = aLine.score >= 0 ? aLine.score : Best(SnowboardLocalLeaderboard::GetLocalScore(track));
    const SnowboardCharacterDefinition* rider = aDatabase.GetCharacterDefinition(aProfile.GetCurrentCharacterID());
    const std::string riderKey = rider != nullptr ? rider->LeaderboardLocalizationKey() : std::string();
    const std::string record = SCORE::FormattedPostDataForTrack(aProfile.GetPlayerName(), track, score,
                                                                Best(SnowboardLocalLeaderboard::GetLocalCombo()),
                                                                aProfile.GetCareerPoints(), riderKey);

    ServerManager* manager = engine::SceneObject::Create("ServerManager")->AddComponent<ServerManager>();
    // The callback fills these by reference and sets done last, after the values that are printed
    // once the wait ends.
    bool done = false;
    std::string text;
    std::string error;
    float seconds = 0.0f;
    const std::string url = KEYS::SCORE_URL_LIVE();
    manager->UpdateLeaderBoard(
        record,
        [&](sServerResponse aResponse) {
            text = std::string(aResponse.m_requestedWWW->Text());
            error = aResponse.m_requestedWWW->Error();
            seconds = aResponse.m_responseTime;
            done = true;
        },
        url, EncriptionSettings::CommonKey(), EncriptionSettings::CommonIv());
    aOut << "posting " << aProfile.GetPlayerName() << "'s score " << score << " on " << track << " (rider "
         << (riderKey.empty() ? "(none)" : riderKey) << ", career " << aProfile.GetCareerPoints() << ") to " << url
         << '\n';
    // The limit is measured in real time on a clock that does not jump with the system time,
    // whereas the delay printed at the end is in game time.
    const auto end = std::chrono::steady_clock::now() + MAX_WAIT;
    while (!done && std::chrono::steady_clock::now() < end)
    {
        aEngine.RunFrames(1);
        std::this_thread::sleep_for(FRAME_PAUSE);
    }
    if (!done)
    {
        aOut << "server: no answer\n";
        return 1;
    }
    char after[48];
    std::snprintf(after, sizeof after, " after %.2f s of game time\n", static_cast<double>(seconds));
    aOut << "server: " << Outcome(text, error) << after;
    // A reply that arrives without an error but cannot be parsed also makes the command fail.
    return error.empty() && LeaderboardReply::Parse(text) ? 0 : 1;
}

} // namespace

void PrintLocalLeaderboards(std::ostream& aOut, const SnowboardGameDatabase& aDatabase)
{
    aOut << "local leaderboards:\n";
    int trackBoards = 0;
    for (const SnowboardLevelDefinition& level : aDatabase.LevelDefinitions)
    {
        const std::vector<RecordTemplate> rows = SnowboardLocalLeaderboard::GetLocalScore(level.ID());
        if (!rows.empty())
        {
            PrintBoard(aOut, level.ID() + " (" + level.Name() + ")", rows);
            ++trackBoards;
        }
    }
    // Only the track boards are left out when empty, so this line stands in for them; the combo
    // and career boards are printed in either case.
    if (trackBoards == 0)
    {
        aOut << "  tracks: no runs stored yet\n";
    }
    PrintBoard(aOut, "best combo", SnowboardLocalLeaderboard::GetLocalCombo());
    PrintBoard(aOut, "career", SnowboardLocalLeaderboard::GetLocalCareer());
}

int RunLeaderboardCommand(const CommandLine& aLine, engine::Engine& aEngine, std::ostream& aOut)
{
    // Has to come before the profile and the database are looked up.
    SnowboardGlobalInit::InitGlobal();
    SnowboardPlayerProfile* profile = MainProfile();
    SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (profile == nullptr || database == nullptr)
    {
        std::cerr << "snowboard: " << (profile == nullptr ? "no profile" : "no content database")
                  << " after start-up\n";
        return 1;
    }
    // The host is replaced before Post asks for the score URL.
    if (!aLine.server.empty())
    {
        if (ServerSettings* settings = ServerSettings::Instance())
        {
            settings->SERVER_HOST = aLine.server;
        }
    }
    if (!aLine.post)
    {
        PrintLocalLeaderboards(aOut, *database);
        return 0;
    }
    const int result = Post(aLine, aEngine, aOut, *database, *profile);
    // Settings are written whether or not the post succeeded.
    engine::StoredSettings::Save();
    return result;
}
