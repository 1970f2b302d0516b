#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace TqPattern
{

// The framework event names every framework component may receive, and the profile key
// names; both gameplay frameworks publish them as their TqFrameworkConst.
struct TqFrameworkEventNames
{
    static constexpr std::string_view EVENT_GAMEINITIALIZE = "OnGameInitialize";
    static constexpr std::string_view EVENT_GAMESTART = "OnGameStart";
    static constexpr std::string_view EVENT_GAMEEND = "OnGameEnd";
    static constexpr std::string_view EVENT_REPLAYEND = "OnReplayEnd";
    static constexpr std::string_view EVENT_GAMEEXIT = "OnGameExit";
    static constexpr std::string_view EVENT_GAMEPAUSE = "OnGamePause";
    static constexpr std::string_view EVENT_GAMERESUME = "OnGameResume";
    static constexpr std::string_view EVENT_UI_RESIZE = "OnUIResize";
    static constexpr std::string_view PROFILE_KEY_LIST = "PROFILES";
    static constexpr std::string_view PROFILE_KEY_NAME = "NAME";
};

// One player's result of a finished run, kept after the run's scene objects are gone.
// Both frameworks' player results are this record; a game's player state derives its own.
class TqPlayerResultsRecord
{
public:
    TqPlayerResultsRecord(std::string aName, bool aIsRemote, std::int64_t aScore)
        : name(std::move(aName))
        , isRemote(aIsRemote)
        , score(aScore)
    {
    }
    virtual ~TqPlayerResultsRecord() = default;

    std::string name;
    bool isRemote = false;
    std::int64_t score = 0;
};

} // namespace TqPattern
