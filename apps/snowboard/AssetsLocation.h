#pragma once

#include <filesystem>
#include <string>

// Where the game's assets are: --assets, else $SNOWBOARD_ASSETS, else the installed
// folder beside the executable (../share/snowboard/assets after an install), else the source tree it was
// built from.
class AssetsLocation
{
public:
    // aGiven is the --assets value, empty when not given.
    static std::filesystem::path Find(const std::filesystem::path& aGiven = {});
    // Why the folder Find gives holds no assets, naming where it came from (the option,
    // the environment variable or the built-in place), or empty when it holds them.
    static std::string Problem(const std::filesystem::path& aGiven = {});
};
