/*
 * Picks the folder the game reads its assets from and explains in words when that folder will not
 * do. Find takes the first source that yields a path and Problem calls Find again, so both judge
 * the same folder. Nothing is cached: each call reads the environment and the file system afresh.
 */
#include "AssetsLocation.h"

#include <cstdlib>
#include <system_error>

namespace
{

constexpr const char* ASSETS_VARIABLE = "SNOWBOARD_ASSETS";
// Relative to the executable's folder after `cmake --install`.
constexpr const char* INSTALLED_ASSETS = SNOWBOARD_INSTALLED_ASSETS;
// The first asset every command reads: a folder without it is no assets folder.
constexpr const char* FIRST_ASSET = "Scenes/SceneList.json";

const char* AssetsVariable()
{
    // A variable that is set but empty counts as unset, so the search goes on to the next place.
    const char* variable = std::getenv(ASSETS_VARIABLE);
    return variable != nullptr && *variable != '\0' ? variable : nullptr;
}

std::filesystem::path InstalledAssets()
{
    std::error_code error;
    // On Linux this link names the running binary, so the result does not depend on the working
    // directory. The error_code form reports failure without throwing.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
    {
        return {};
    }
    // Folds the ".." steps by text alone: /opt/bin/snowboard with ../share/snowboard/assets gives
    // /opt/share/snowboard/assets.
    const std::filesystem::path folder = (executable.parent_path() / INSTALLED_ASSETS).lexically_normal();
    return std::filesystem::is_directory(folder, error) ? folder : std::filesystem::path();
}

} // namespace

std::filesystem::path AssetsLocation::Find(const std::filesystem::path& aGiven)
{
    if (!aGiven.empty())
    {
        // Returned without a look at the disk, so a mistyped --assets is reported by Problem
        // instead of being replaced by another folder.
        return aGiven;
    }
    if (const char* variable = AssetsVariable())
    {
        return variable;
    }
    if (std::filesystem::path installed = InstalledAssets(); !installed.empty())
    {
        return installed;
    }
    return SNOWBOARD_DEFAULT_ASSETS;
}

std::string AssetsLocation::Problem(const std::filesystem::path& aGiven)
{
    const std::filesystem::path folder = Find(aGiven);
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / FIRST_ASSET, error))
    {
        return {};
    }
    std::string origin = "the assets folder " + folder.string();
    // These tests must keep the order of Find, or the message would name the wrong source.
    if (!aGiven.empty())
    {
        origin = "--assets " + folder.string();
    }
    else if (AssetsVariable() != nullptr)
    {
        origin = std::string(ASSETS_VARIABLE) + "=" + folder.string();
    }
    const bool isFolder = std::filesystem::is_directory(folder, error);
    return origin + (isFolder ? std::string(" holds no assets (no ") + FIRST_ASSET + ")" : " is not a folder");
}
