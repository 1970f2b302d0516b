#pragma once

#include <string_view>

namespace Tq_GameplayFramework
{

// The framework event names every framework component may receive, and the profile
// names of the saved profile store.
struct TqFrameworkConst
{
    static constexpr std::string_view EVENT_GAMEINITIALIZE = "OnGameInitialize";
    static constexpr std::string_view EVENT_GAMESTART = "OnGameStart";
    static constexpr std::string_view EVENT_GAMEEND = "OnGameEnd";
    static constexpr std::string_view EVENT_REPLAYEND = "OnReplayEnd";
    static constexpr std::string_view EVENT_GAMEEXIT = "OnGameExit";
    static constexpr std::string_view EVENT_GAMEPAUSE = "OnGamePause";
    static constexpr std::string_view EVENT_GAMERESUME = "OnGameResume";
    // Carries a one-element array: the new UI scale as a Vector3.
    static constexpr std::string_view EVENT_UI_RESIZE = "OnUIResize";
    // The name under which the main player's profile is saved and loaded.
    static constexpr std::string_view PROFILE_KEY_LIST = "PROFILES";
    static constexpr std::string_view PROFILE_KEY_NAME = "NAME";
};

} // namespace Tq_GameplayFramework
