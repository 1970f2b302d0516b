#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine
{
class KitButton;
}

// The fades of a full-screen or button overlay: each tweens the kit button on its object
// between transparent and opaque white along the sine ease-in-out curve.
class FadeBase : public engine::Component
{
    ENGINE_CLASS(FadeBase)

public:
    static constexpr const char* STEP_METHOD = "updateFromValueColor";
    static constexpr const char* COMPLETE_METHOD = "oncompleteparams";

    void Awake() override;
    void updateFromValueColor(engine::Color aColor);
    virtual void oncompleteparams() {}

    engine::Ref<engine::KitButton> canvus;

protected:
    // Sets the first colour and tweens to the second over the seconds.
    void FadeBetween(float aFromAlpha, float aToAlpha, float aSeconds);
    void SetButtonAlpha(float aAlpha);
};

// Fades the overlay in after a delay, then calls back and removes its object.
class FadeIn : public FadeBase
{
    ENGINE_CLASS(FadeIn)

public:
    void Start() override;
    void StartFading();
    void oncompleteparams() override;

    float fadeDuration = 1.0f;
    float fadeDelay = 0.0f;
    engine::Ref<engine::Component> callBackScript;
    std::string callBackFunction;
};

// Fades the overlay out after a delay, then removes its object.
class FadeOut : public FadeBase
{
    ENGINE_CLASS(FadeOut)

public:
    static constexpr float DEFAULT_DELAY = 0.1f;

    void Start() override;
    void StartFading();
    void oncompleteparams() override;

    float fadeDuration = 1.0f;
    float fadeDelay = DEFAULT_DELAY;
};

// The HUD's white overlay: fade in, call back, fade out, then switch off (not destroyed,
// so it can run again). A delayed fade-in before leaving a run stays white and fades the
// music and sounds out.
class FadeInOut : public FadeBase
{
    ENGINE_CLASS(FadeInOut)

public:
    enum class eFadeState
    {
        None = 0,
        In = 1,
        Out = 2,
    };
    // Shares of the simulation times the two fades take.
    static constexpr float FADE_IN_SHARE = 0.5f;
    static constexpr float FADE_OUT_SHARE = 0.125f;
    static constexpr float DELAY_SHARE = 0.5f;
    // Seconds before the delayed fade-in when no run is active.
    static constexpr float NO_RUN_DELAY = 1.0f;

    void Start() override;
    void SetFadeIn();
    void SetFadeOut();
    void SetDelayedFadeIn();
    void AudioFadeOut();
    void oncompleteparams() override;

    float fadeInSimulationTime = 3.0f;
    float fadeOutSimulationTime = 5.0f;
    engine::Ref<engine::Component> callBackScript;
    std::string fadeInCallBackFunction;
    bool shouldFadeOut = true;
    eFadeState fadeState = eFadeState::None;
};
ENGINE_ENUM(FadeInOut::eFadeState, "FadeInOut.eFadeState", None, In, Out)

// Pulses a button out and in, once (then removes it) or endlessly.
class UIButtonPulsating : public FadeBase
{
    ENGINE_CLASS(UIButtonPulsating)

public:
    enum class eFadeState
    {
        None = 0,
        In = 1,
        Out = 2,
    };
    static constexpr const char* PULSE_SHADER = "Mobile/Particles/Alpha Blended";

    void Awake() override;
    void Start() override;
    void SetFadeIn();
    void SetFadeOut();
    void oncompleteparams() override;

    float simulationTime = 3.0f;
    bool destroyOnEnd = true;
    eFadeState fadeState = eFadeState::None;
};
ENGINE_ENUM(UIButtonPulsating::eFadeState, "UIButtonPulsating.eFadeState", None, In, Out)
