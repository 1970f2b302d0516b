/*
 * Keeps each player's saved games on disk as a data file and a small metadata file per game. Open
 * hands out a metadata object marked open, and Commit and Read refuse one without that mark. A
 * game exists once its metadata file does, which is why Commit writes that file last. The store
 * itself holds only the player and the size limit; Commit spots a change made elsewhere by
 * comparing the object's modified time with the one on disk.
 */
#include "platform/TqHeadlessSavedGames.h"

#include "engine/core/Log.h"
#include "engine/crypto/Md5.h"
#include "engine/reflection/InvariantNumber.h"
#include "engine/storage/DataPaths.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

namespace TqPlugin
{

namespace
{

// A game named "slot1" has "slot1.data" and "slot1.meta"; while one is being written,
// "slot1.data.partial" or "slot1.meta.partial" lies beside it.
constexpr const char* DATA_SUFFIX = ".data";
constexpr const char* METADATA_SUFFIX = ".meta";
constexpr const char* PARTIAL_SUFFIX = ".partial";
// The trailing space belongs to each name, as Field cuts off exactly this prefix. Changing a name
// makes existing metadata unreadable.
constexpr const char* PLAYED_FIELD = "played ";
constexpr const char* MODIFIED_FIELD = "modified ";
constexpr const char* DESCRIPTION_FIELD = "description ";
// A metadata file is three short lines; anything longer is not ours.
constexpr std::uintmax_t MAX_METADATA_BYTES = 4096;

// A line break in a description would end its metadata line early, so control characters are
// refused. Bytes from 0x80 up pass, which lets UTF-8 text through.
bool IsPlainText(const std::string& aText)
{
    return std::none_of(aText.begin(), aText.end(), [](unsigned char aChar) { return aChar < 0x20 || aChar == 0x7f; });
}

// The size is checked first, so a file over the limit is not loaded; one of exactly the limit is.
// A missing file gives nothing, an empty one an empty string.
std::optional<std::string> ReadWhole(const std::filesystem::path& aPath, std::uintmax_t aLimit)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(aPath, error);
    if (error || size > aLimit)
    {
        return std::nullopt;
    }
    std::ifstream file(aPath, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    // The state of contents is deliberately not part of this test: streaming an empty file into it
    // sets its fail bit, though the read went well.
    if (!file.is_open() || file.bad())
    {
        return std::nullopt;
    }
    return contents.str();
}

// Writes beside the final name, then renames, so the old file stays whole until then.
bool WriteReplacing(const std::filesystem::path& aPath, const std::string& aBytes)
{
    const std::filesystem::path partial = aPath.string() + PARTIAL_SUFFIX;
    {
        // The inner block closes the file before the rename below.
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file << aBytes;
        file.flush();
        // The flush pushes buffered bytes out first, so a failed write, such as on a full disk,
        // shows here and the old file is kept.
        if (!file.good())
        {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, aPath, error);
    return !error;
}

// Turns the line "played 12.5" into "12.5". A line is consumed even when its name does not match,
// so fields must be asked for in the order they were written.
std::optional<std::string> Field(std::istream& aLines, const char* aName)
{
    std::string line;
    if (!std::getline(aLines, line) || !line.starts_with(aName))
    {
        return std::nullopt;
    }
    return line.substr(std::string_view(aName).size());
}

std::int64_t NowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

TqHeadlessSavedGames::TqHeadlessSavedGames(std::string aPlayer, std::size_t aMaxDataBytes)
    : m_player(std::move(aPlayer))
    , m_maxDataBytes(aMaxDataBytes)
{
}

std::filesystem::path TqHeadlessSavedGames::Folder() const
{
    // The alias is the player's text: only its digest names a folder.
    return engine::DataPaths::DataFolder() / FOLDER / engine::Md5::HexDigest(m_player);
}

// No path separator is allowed and a leading dot is refused, which rules out "." and "..", so the
// name stays inside the player's folder: "slot-1.a" passes, "../a" does not. all_of accepts an
// empty string, hence the separate check ahead of front().
bool TqHeadlessSavedGames::IsValidName(const std::string& aName)
{
    const bool allowed = std::all_of(aName.begin(), aName.end(), [](unsigned char aChar) {
        return std::isalnum(aChar) || aChar == '_' || aChar == '-' || aChar == '.';
    });
    return allowed && !aName.empty() && aName.size() <= MAX_NAME_LENGTH && aName.front() != '.';
}

std::filesystem::path TqHeadlessSavedGames::DataPath(const std::string& aName) const
{
    return Folder() / (aName + DATA_SUFFIX);
}

std::filesystem::path TqHeadlessSavedGames::MetadataPath(const std::string& aName) const
{
    return Folder() / (aName + METADATA_SUFFIX);
}

// Missing, oversized and malformed metadata all give an empty result. Open checks that the file
// exists first to tell a new game from a damaged one.
std::optional<TqSavedGameMetadata> TqHeadlessSavedGames::ReadMetadata(const std::string& aName) const
{
    const std::optional<std::string> text = ReadWhole(MetadataPath(aName), MAX_METADATA_BYTES);
    if (!text)
    {
        return std::nullopt;
    }
    std::istringstream lines(*text);
    const std::optional<std::string> played = Field(lines, PLAYED_FIELD);
    const std::optional<std::string> modified = Field(lines, MODIFIED_FIELD);
    const std::optional<std::string> description = Field(lines, DESCRIPTION_FIELD);
    if (!played || !modified || !description)
    {
        return std::nullopt;
    }
    // Text that does not parse becomes -1, which the check below refuses along with real negative
    // times.
    const double seconds = engine::InvariantNumber::ParseDouble(*played).value_or(-1.0);
    const std::optional<std::int64_t> when = engine::InvariantNumber::ParseInt(*modified);
    if (!when || !std::isfinite(seconds) || seconds < 0.0)
    {
        return std::nullopt;
    }
    // The game comes back not open; callers that hand it out set the mark themselves.
    return TqSavedGameMetadata{aName, *description, seconds, *when, false};
}

TqSavedGameStatus TqHeadlessSavedGames::Open(const std::string& aName,
                                             std::shared_ptr<TqSavedGameMetadata>& oMetadata) const
{
    if (!IsValidName(aName))
    {
        return TqSavedGameStatus::BadInputError;
    }
    std::error_code error;
    if (!std::filesystem::exists(MetadataPath(aName), error))
    {
        // A new game starts open with zero play time and a modified time of 0. No file is made
        // until the first Commit.
        oMetadata = std::make_shared<TqSavedGameMetadata>(TqSavedGameMetadata{aName, {}, 0.0, 0, true});
        // exists also returns false when the check itself fails, and only the error code tells
        // that from a new game.
        return error ? TqSavedGameStatus::InternalError : TqSavedGameStatus::Success;
    }
    std::optional<TqSavedGameMetadata> metadata = ReadMetadata(aName);
    // Treating damaged metadata as a new game would let the next Commit write over it.
    if (!metadata)
    {
        engine::Log::Error("Saved games: the metadata of \"" + aName + "\" is unreadable; the game is not opened");
        return TqSavedGameStatus::InternalError;
    }
    metadata->isOpen = true;
    oMetadata = std::make_shared<TqSavedGameMetadata>(std::move(*metadata));
    return TqSavedGameStatus::Success;
}

TqSavedGameStatus TqHeadlessSavedGames::Commit(TqSavedGameMetadata& aMetadata, double aPlayedSeconds,
                                               const std::string& aDescription, const std::string& aData) const
{
    // All input is checked before the disk is touched, so a refused commit leaves both files and
    // the metadata object as they were.
    if (!aMetadata.isOpen || !IsValidName(aMetadata.name) || aData.size() > m_maxDataBytes ||
        aDescription.size() > MAX_DESCRIPTION_LENGTH || !IsPlainText(aDescription) || !std::isfinite(aPlayedSeconds) ||
        aPlayedSeconds < 0.0)
    {
        return TqSavedGameStatus::BadInputError;
    }
    // Another device wrote since this one opened the game: the longest play time wins.
    if (const std::optional<TqSavedGameMetadata> stored = ReadMetadata(aMetadata.name);
        stored && stored->lastModified != aMetadata.lastModified && stored->totalTimePlayedSeconds > aPlayedSeconds)
    {
        // Say the game was opened at time 100 and the disk now says 150 with 900 seconds played: a
        // commit of 600 seconds is dropped, while one of 900 or more is written.
        engine::Log::Info("Saved games: \"" + aMetadata.name +
                          "\" changed elsewhere with a longer play time; that copy is kept");
        // The caller's object takes over the stored modified time, so its next commit is not seen
        // as a conflict again. The answer is Success although the caller's data was not written.
        aMetadata = *stored;
        aMetadata.isOpen = true;
        return TqSavedGameStatus::Success;
    }
    std::error_code error;
    // A folder that already exists is not an error. A real one is tested below, before any file is
    // written.
    std::filesystem::create_directories(Folder(), error);
    // The same value goes into the file and into the caller's object, so the two match at the next
    // commit.
    const std::int64_t now = NowSeconds();
    const std::string metadata = std::string(PLAYED_FIELD) + engine::InvariantNumber::Format(aPlayedSeconds) + "\n" +
                                 MODIFIED_FIELD + std::to_string(now) + "\n" + DESCRIPTION_FIELD + aDescription + "\n";
    // The data first: metadata that names a game whose data is missing would read as empty.
    if (error || !WriteReplacing(DataPath(aMetadata.name), aData) ||
        !WriteReplacing(MetadataPath(aMetadata.name), metadata))
    {
        engine::Log::Error("Saved games: \"" + aMetadata.name + "\" could not be written in " + Folder().string());
        return TqSavedGameStatus::InternalError;
    }
    // Updated only after both files are in place, so after a failed write the object still
    // describes the state it was opened with.
    aMetadata.description = aDescription;
    aMetadata.totalTimePlayedSeconds = aPlayedSeconds;
    aMetadata.lastModified = now;
    return TqSavedGameStatus::Success;
}

TqSavedGameStatus TqHeadlessSavedGames::Read(const TqSavedGameMetadata& aMetadata, std::string& oData) const
{
    if (!aMetadata.isOpen || !IsValidName(aMetadata.name))
    {
        return TqSavedGameStatus::BadInputError;
    }
    std::error_code error;
    // A game that was opened but not yet committed has no data file and reads as empty with
    // Success.
    if (!std::filesystem::exists(DataPath(aMetadata.name), error))
    {
        oData.clear();
        return error ? TqSavedGameStatus::InternalError : TqSavedGameStatus::Success;
    }
    // The limit applies to reading too: data stored under a larger limit is refused once the limit
    // is lowered.
    std::optional<std::string> data = ReadWhole(DataPath(aMetadata.name), m_maxDataBytes);
    if (!data)
    {
        engine::Log::Error("Saved games: the data of \"" + aMetadata.name + "\" is unreadable or over the limit");
        return TqSavedGameStatus::InternalError;
    }
    oData = std::move(*data);
    return TqSavedGameStatus::Success;
}

} // namespace TqPlugin
