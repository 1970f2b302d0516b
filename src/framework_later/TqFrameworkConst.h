#pragma once

#include <string_view>

namespace TqGameplay
{

// The framework event names, and two profile key names kept for derived profile code.
struct TqFrameworkConst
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

} // namespace TqGameplay
