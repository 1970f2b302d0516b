#pragma once

#include "engine/reflection/EnumInfo.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace TqPlugin
{

// The request status of the game service's saved games.
enum class TqSavedGameStatus : std::int32_t
{
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4,
};

// What the service tells of one saved game; the client holds it while the game is open.
struct TqSavedGameMetadata
{
    std::string name;
    std::string description;
    double totalTimePlayedSeconds = 0.0;
    // Seconds since 1970 (UTC) of the last commit; 0 for one never written.
    std::int64_t lastModified = 0;
    bool isOpen = false;
};

// The headless saved games of one signed-in player: each game is a data file and a
// metadata file in the data folder ("SavedGames/<player digest>/"). A commit writes both
// beside their final names and then renames them, so a failed write never leaves a half
// game. Names and descriptions are checked, data is capped, and each answer is a status.
class TqHeadlessSavedGames
{
public:
    static constexpr const char* FOLDER = "SavedGames";
    static constexpr std::size_t MAX_NAME_LENGTH = 100;
    static constexpr std::size_t MAX_DESCRIPTION_LENGTH = 1000;

    TqHeadlessSavedGames(std::string aPlayer, std::size_t aMaxDataBytes);

    std::filesystem::path Folder() const;
    // A game that was never written opens with an empty description.
    TqSavedGameStatus Open(const std::string& aName, std::shared_ptr<TqSavedGameMetadata>& oMetadata) const;
    TqSavedGameStatus Commit(TqSavedGameMetadata& aMetadata, double aPlayedSeconds, const std::string& aDescription,
                             const std::string& aData) const;
    TqSavedGameStatus Read(const TqSavedGameMetadata& aMetadata, std::string& oData) const;

    static bool IsValidName(const std::string& aName);

private:
    std::filesystem::path DataPath(const std::string& aName) const;
    std::filesystem::path MetadataPath(const std::string& aName) const;
    std::optional<TqSavedGameMetadata> ReadMetadata(const std::string& aName) const;

    std::string m_player;
    std::size_t m_maxDataBytes;
};

ENGINE_ENUM(TqPlugin::TqSavedGameStatus, "TqPlugin.TqSavedGameStatus", Success, TimeoutError, InternalError,
            AuthenticationError, BadInputError)

} // namespace TqPlugin
