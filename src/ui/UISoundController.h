#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

// The UI sound player's names that others use before the player itself is built: the
// state of the global sound-effect fade, the persistent player and the music calls the
// run makes when it pauses and resumes. No music source exists yet, so they play nothing.
class UISoundController : public engine::Component
{
    ENGINE_CLASS(UISoundController)

public:
    enum class eFadeState
    {
        FadeIn = 0,
        FadeOut = 1,
        None = 2,
        qty = 3,
    };

    void Awake() override;

    // None while the application quits; made, with a warning, when there is no player.
    static UISoundController* GetInstance();

    void PauseUIMusic(bool /*aIgnoreNative*/) {}
    void PlayInGameMusic(bool /*aIgnoreNative*/) {}

private:
    static inline engine::Ref<UISoundController> instance;
};
ENGINE_ENUM(UISoundController::eFadeState, "UISoundController.eFadeState", FadeIn, FadeOut, None, qty)
