#pragma once

#include "engine/reflection/EnumInfo.h"

// The UI sound player's names that others use before the player itself is built: the
// state of the global sound-effect fade.
class UISoundController
{
public:
    enum class eFadeState
    {
        FadeIn = 0,
        FadeOut = 1,
        None = 2,
        qty = 3,
    };
};
ENGINE_ENUM(UISoundController::eFadeState, "UISoundController.eFadeState", FadeIn, FadeOut, None, qty)
