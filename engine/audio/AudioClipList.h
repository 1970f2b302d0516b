#pragma once

#include <string_view>

namespace engine
{

// Registers the clips of a list file with the resources. The file
// Resources/<aList>.json is one JSON object {"clip name": length in seconds, ...}; each
// clip is served as "<aList>/<name>", so "Audio/GameSounds" gives
// "Audio/GameSounds/snowboard_onloop". Call it after each new engine (the resource
// cache starts empty).
class AudioClipList
{
public:
    static constexpr std::string_view GAME_SOUNDS = "Audio/GameSounds";

    // The number of clips registered; a missing or malformed file logs one line and
    // registers none, a bad entry logs one line and is skipped.
    static int Register(std::string_view aList = GAME_SOUNDS);
};

} // namespace engine
