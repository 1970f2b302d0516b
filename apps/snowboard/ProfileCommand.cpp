/*
 * Runs the game's global start-up without making an engine, prints the saved profile and the
 * content, then saves. The printing helpers share one database and one profile, which
 * RunProfileCommand fetches and tests for null once, so the helpers take them by reference and do
 * not test again. Start-up has to come first, since both are looked up through global instances.
 * Storage problems go to stderr, apart from the report on the given stream.
 */
#include "ProfileCommand.h"

#include "engine/reflection/EnumInfo.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/EncryptedStore.h"
#include "engine/storage/StoredSettings.h"

#include "CommandLine.h"
#include "LeaderboardCommand.h"
#include "SaveReport.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardGlobalInit.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/TqSystemInfo.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"

#include <iostream>
#include <string>
#include <vector>

namespace
{

// The order here is the order in which the track lines print.
constexpr eSnowboardGameMode RIDING_MODES[] = {eSnowboardGameMode::Freestyle, eSnowboardGameMode::BigAir,
                                               eSnowboardGameMode::Halfpipe, eSnowboardGameMode::Boardercross};

// Looks the name up in the reflection data of the enum, so an enum type passed here must be known
// to EnumOf.
template <class E>
std::string NameOf(E aValue)
{
    return engine::EnumOf<E>().NameOf(engine::EnumInfo::ToInt(aValue));
}

// Expects a world instance to exist already, which is why it is called after InitGlobal. Null when
// there is no main player or the saved profile has another type.
SnowboardPlayerProfile* MainProfile()
{
    const Tq_GameplayFramework::TqPlayerInfo* player = Tq_GameplayFramework::TqWorldInfo::Instance()->GetMainPlayer();
    return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}

// Prints one line per mode. With three tracks of which A and C are open, it ends in "2 of 3
// unlocked (A, C)"; with none open the brackets are left out.
void PrintTracks(std::ostream& aOut, const SnowboardGameDatabase& aDatabase, SnowboardPlayerProfile& aProfile)
{
    for (eSnowboardGameMode mode : RIDING_MODES)
    {
        std::vector<std::string> unlocked;
        const int count = aDatabase.GetModeLevelCount(mode);
        for (int order = 0; order < count; ++order)
        {
            const SnowboardLevelDefinition* level = aDatabase.GetOrderedLevelDefinition(order, mode);
            // An order without a definition is skipped here but still counts in the total, which
            // comes from the database.
            if (level != nullptr && level->IsUnlocked(&aProfile))
            {
                unlocked.push_back(level->Name());
            }
        }
        aOut << "  " << NameOf(mode) << " tracks: " << unlocked.size() << " of " << count << " unlocked";
        for (std::size_t i = 0; i < unlocked.size(); ++i)
        {
            // The first name opens the bracket and later ones follow a comma; the line after the
            // loop closes it only if a name was printed.
            aOut << (i == 0 ? " (" : ", ") << unlocked[i];
        }
        aOut << (unlocked.empty() ? "\n" : ")\n");
    }
}

// Completed runs per mode and the best score of every track ridden.
void PrintRuns(std::ostream& aOut, const SnowboardGameDatabase& aDatabase, SnowboardPlayerProfile& aProfile)
{
    aOut << "  runs completed: freestyle " << aProfile.CompletedFreestyleSessions() << ", big air "
         << aProfile.CompletedBigairSessions() << ", halfpipe " << aProfile.CompletedHalfpipeSessions()
         << ", boardercross " << aProfile.CompletedBoardercrossSessions() << '\n';
    std::string scores;
    for (const SnowboardLevelDefinition& level : aDatabase.LevelDefinitions)
    {
        // Progress alone is not enough: a track can have progress while its score still holds the
        // NO_HIGH_SCORE marker, which must not be printed as a score.
        if (aProfile.LevelHasProgress(level.ID()) &&
            aProfile.GetLevelProgress(level.ID()).highScore != SnowboardLevelProgress::NO_HIGH_SCORE)
        {
            // Builds text such as "a 1200, b 900", in the database's order of levels. The numbers
            // carry no thousands separators, unlike those of the play command.
            scores += (scores.empty() ? "" : ", ") + level.ID() + " " +
                      std::to_string(aProfile.GetLevelProgress(level.ID()).highScore);
        }
    }
    aOut << "  high scores: " << (scores.empty() ? "none yet" : scores) << '\n';
}

// An ID that the database does not define prints as "(none)". The outfit is looked up by the
// rider's ID in the profile, so it prints even then; a stored index of 0 shows as outfit 1.
void PrintEquipment(std::ostream& aOut, const SnowboardGameDatabase& aDatabase, SnowboardPlayerProfile& aProfile)
{
    const SnowboardCharacterDefinition* rider = aDatabase.GetCharacterDefinition(aProfile.GetCurrentCharacterID());
    const SnowboardBoardDefinition* board = aDatabase.GetBoardDefinition(aProfile.GetCurrentBoardID());
    // Counted from 1 for the player; wide, so that a damaged index cannot overflow.
    const long long outfit = aProfile.GetCharacterProgress(aProfile.GetCurrentCharacterID()).outfitIndex;
    aOut << "  rider: " << (rider != nullptr ? rider->LocalizedName() : "(none)") << ", outfit " << outfit + 1
         << ", stance " << NameOf(aProfile.GetCurrentStance()) << '\n';
    aOut << "  board: " << (board != nullptr ? board->Name() : "(none)") << '\n';
}

// Only the language goes through its own naming function; the other settings are enums named by
// NameOf, so they print as the reflected value names and not as translated menu text.
void PrintSettings(std::ostream& aOut, const SnowboardPlayerProfile& aProfile)
{
    aOut << "  language " << engine::LanguageCodeName(aProfile.profileLanguage) << ", units "
         << NameOf(aProfile.GetUnitType()) << ", music " << NameOf(aProfile.GetMusicLevel()) << ", sound "
         << NameOf(aProfile.GetSfxLevel()) << '\n';
    aOut << "  steering " << NameOf(aProfile.GetSteeringSystem()) << ", sensitivity "
         << NameOf(aProfile.GetSensitivityLevel()) << ", stick lock " << NameOf(aProfile.GetIsStickLock())
         << ", controls opacity " << NameOf(aProfile.GetUIOpacityLevel()) << ", hand " << NameOf(aProfile.PlayingHand())
         << '\n';
    aOut << "  video recording " << NameOf(aProfile.GetVideoRecording()) << ", leaderboard "
         << NameOf(aProfile.GetLeaderboardState()) << ", auto submit " << NameOf(aProfile.GetAutoSubmitScore()) << '\n';
}

void PrintContent(std::ostream& aOut, const SnowboardGameDatabase& aDatabase)
{
    aOut << "content: " << aDatabase.GetLevelCount() << " tracks, " << aDatabase.CharacterDefinitions.size()
         << " riders, " << aDatabase.BoardDefinitions.size() << " boards, " << aDatabase.GetTotalObjectiveCount()
         << " objectives, " << aDatabase.GetTotalAchievementCount() << " achievements\n";
}

} // namespace

// Returns RUN_FAILED when start-up leaves no profile or no database, and in that case neither
// prints the report nor saves.
int RunProfileCommand(std::ostream& aOut)
{
    const SaveReport saves;
    SnowboardGlobalInit::InitGlobal();
    // Said before the profile, so that a profile the store could not read is never shown
    // as if it were the saved one.
    std::string problem = engine::EncryptedStore::StorageProblem();
    // The stored settings are asked only if the encrypted store has nothing to report, so at most
    // one problem is printed. It does not end the command: the profile now in memory is still
    // shown.
    if (problem.empty())
    {
        problem = engine::StoredSettings::StorageProblem();
    }
    if (!problem.empty())
    {
        std::cerr << "snowboard: " << problem << '\n';
    }
    SnowboardPlayerProfile* profile = MainProfile();
    SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (profile == nullptr || database == nullptr)
    {
        // When both are missing, the line names the profile.
        std::cerr << "snowboard: " << (profile == nullptr ? "no profile" : "no content database")
                  << " after start-up\n";
        return CommandLine::RUN_FAILED;
    }
    aOut << "profile \"" << profile->GetProfileName() << "\" in " << engine::DataPaths::DataFolder().string()
         << ", start " << SnowboardConst::APP_RUN_COUNT << " of the game\n";
    aOut << "  name: " << profile->GetPlayerName() << '\n';
    aOut << "  experience: " << profile->profileEXP << " (level and currency), career points "
         << profile->GetCareerPoints() << ", completion " << profile->GetProgress() << "%\n";
    PrintTracks(aOut, *database, *profile);
    PrintRuns(aOut, *database, *profile);
    PrintEquipment(aOut, *database, *profile);
    PrintSettings(aOut, *profile);
    PrintContent(aOut, *database);
    PrintLocalLeaderboards(aOut, *database);
    // The profile is saved under the device's identifier and the settings separately. Both come
    // before Finish, which decides the exit code, so that the writes are already done by then.
    profile->Save(TqSystemInfo::deviceUniqueIdentifier());
    engine::StoredSettings::Save();
    return saves.Finish(CommandLine::SUCCESS, aOut);
}
