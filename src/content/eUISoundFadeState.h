#pragma once

// Which way the UI sound player fades, shared with the constants table's volume fades,
// which read and write it without the player (as `UISoundController::eFadeState`).
enum class eUISoundFadeState
{
    FadeIn = 0,
    FadeOut = 1,
    None = 2,
    qty = 3,
};
