#pragma once

#include <filesystem>
#include <string>

namespace engine
{

// Where the game keeps its data (stored settings, profiles): the folder set with
// SetDataFolder, else $SNOWBOARD_DATA_DIR, else $XDG_DATA_HOME/snowboard, else
// $HOME/.local/share/snowboard. Empty variables count as unset.
class DataPaths
{
public:
    // The data folder, created when missing (a failure is logged once per folder and the path
    // still returned).
    static std::filesystem::path DataFolder();
    // The same folder as text, for callers that ask for the persistent data path.
    static std::string PersistentDataPath();
    // Where the data folder is, without creating it.
    static std::filesystem::path ResolveDataFolder();

    // Overrides the folder (the --data option); an empty path goes back to the environment.
    static void SetDataFolder(const std::filesystem::path& aFolder);
};

} // namespace engine
