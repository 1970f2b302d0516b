#include "AssetsLocation.h"

#include <cstdlib>
#include <system_error>

namespace
{

constexpr const char* ASSETS_VARIABLE = "SNOWBOARD_ASSETS";
// Relative to the executable's folder after `cmake --install`.
constexpr const char* INSTALLED_ASSETS = SNOWBOARD_INSTALLED_ASSETS;

std::filesystem::path InstalledAssets()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
    {
        return {};
    }
    const std::filesystem::path folder = (executable.parent_path() / INSTALLED_ASSETS).lexically_normal();
    return std::filesystem::is_directory(folder, error) ? folder : std::filesystem::path();
}

} // namespace

std::filesystem::path AssetsLocation::Find(const std::filesystem::path& aGiven)
{
    if (!aGiven.empty())
    {
        return aGiven;
    }
    if (const char* variable = std::getenv(ASSETS_VARIABLE); variable != nullptr && *variable != '\0')
    {
        return variable;
    }
    if (std::filesystem::path installed = InstalledAssets(); !installed.empty())
    {
        return installed;
    }
    return SNOWBOARD_DEFAULT_ASSETS;
}
