#pragma once

#include <string_view>

// Framework event names of the game, beside the framework's own.
struct SnowboardFrameworkConst
{
    // Broadcast when the intro presentation of a run ends.
    static constexpr std::string_view EVENT_CINEMATIC_END = "OnCinematicEnd";
};
