/*
 * Picks the folder for stored data from an explicit override, then three environment variables,
 * then a fixed relative folder. ResolveDataFolder makes that choice afresh on each call and leaves
 * the disk alone; DataFolder also creates the folder, and PersistentDataPath is its result as
 * text. The override is a file-level variable, so setting it affects later calls but not paths
 * already handed out.
 */
#include "engine/storage/DataPaths.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <optional>
#include <set>
#include <system_error>

namespace engine
{

namespace
{

constexpr const char* DATA_DIR_VARIABLE = "SNOWBOARD_DATA_DIR";
constexpr const char* XDG_DATA_HOME_VARIABLE = "XDG_DATA_HOME";
constexpr const char* HOME_VARIABLE = "HOME";
constexpr const char* APPLICATION_FOLDER = "snowboard";
constexpr const char* HOME_DATA_FOLDER = ".local/share";
// Last resort when not even HOME is set, relative to the working folder.
constexpr const char* FALLBACK_FOLDER = "snowboard-data";

std::filesystem::path g_override;

std::optional<std::filesystem::path> Variable(const char* aName)
{
    const char* value = std::getenv(aName);
    if (value == nullptr || *value == '\0')
    {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

} // namespace

std::filesystem::path DataPaths::DataFolder()
{
    const std::filesystem::path folder = ResolveDataFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Once per folder: every caller that asks for the path would repeat it.
    static std::set<std::filesystem::path> reported;
    // The insert runs only after an error, so a folder that worked at first and fails later still
    // gets its warning.
    if (error && reported.insert(folder).second)
    {
        Log::Warning("DataPaths: cannot create the data folder '" + folder.string() + "' (" + error.message() + ")");
    }
    return folder;
}

std::string DataPaths::PersistentDataPath()
{
    return DataFolder().string();
}

std::filesystem::path DataPaths::ResolveDataFolder()
{
    if (!g_override.empty())
    {
        return g_override;
    }
    if (std::optional<std::filesystem::path> folder = Variable(DATA_DIR_VARIABLE))
    {
        // Taken as it stands: a value of /data gives /data, while XDG_DATA_HOME set to /data gives
        // /data/snowboard.
        return *folder;
    }
    if (std::optional<std::filesystem::path> dataHome = Variable(XDG_DATA_HOME_VARIABLE))
    {
        return *dataHome / APPLICATION_FOLDER;
    }
    if (std::optional<std::filesystem::path> home = Variable(HOME_VARIABLE))
    {
        return *home / HOME_DATA_FOLDER / APPLICATION_FOLDER;
    }
    return FALLBACK_FOLDER;
}

void DataPaths::SetDataFolder(const std::filesystem::path& aFolder)
{
    g_override = aFolder;
}

} // namespace engine
