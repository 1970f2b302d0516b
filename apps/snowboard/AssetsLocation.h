#pragma once

#include <filesystem>

// Where the game's assets are: --assets, else $SNOWBOARD_ASSETS, else the installed
// folder beside the executable (../share/snowboard/assets after an install), else the source tree it was
// built from.
class AssetsLocation
{
public:
    // aGiven is the --assets value, empty when not given.
    static std::filesystem::path Find(const std::filesystem::path& aGiven = {});
};
