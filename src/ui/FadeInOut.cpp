/*
 * Fades a kit button in or out by tweening its colour, and decides what follows when a fade ends.
 * The subclasses start their fades through FadeBetween, which sets the opening colour and gives
 * the tween the names of a step and a completion method. Each subclass's oncompleteparams then
 * destroys the object, deactivates it or starts the opposite fade. Where fades run both ways,
 * fadeState records the direction and is set before the tween starts, since the completion step
 * reads it.
 */
#include "ui/FadeInOut.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/MathCodecs.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/MethodCall.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/Tween.h"

#include "content/SnowboardConst.h"
#include "framework/TqGame.h"
#include "framework/TqWorldInfo.h"
#include "framework/eSnowboardGameMode.h"
#include "ui/UISoundController.h"

#include <algorithm>

ENGINE_REGISTER_CLASS(FadeBase);
ENGINE_REGISTER_CLASS(FadeIn);
ENGINE_REGISTER_CLASS(FadeOut);
ENGINE_REGISTER_CLASS(FadeInOut);
ENGINE_REGISTER_CLASS(UIButtonPulsating);

namespace
{

// Does nothing if the script is gone or no method is named, so a callback is optional.
void CallBack(const engine::Ref<engine::Component>& aScript, const std::string& aMethod)
{
    if (engine::Component* script = aScript.Get(); script != nullptr && !aMethod.empty())
    {
        engine::CallMethod(*script, aMethod, nullptr);
    }
}

} // namespace

const engine::ClassInfo& FadeBase::StaticClass()
{
    // Tween steps and delayed calls go by method name, so a renamed method needs its string
    // changed here and at its callers.
    static const engine::ClassInfo info = engine::ClassBuilder<FadeBase, engine::Component>("FadeBase")
                                              .Method("updateFromValueColor", &FadeBase::updateFromValueColor)
                                              .Method("oncompleteparams", &FadeBase::oncompleteparams)
                                              .Build();
    return info;
}

void FadeBase::Awake()
{
    GetTransform().SetLocalScale(engine::Vector3::One());
    // Without a button this stays empty: colour changes are skipped, but the tween is still
    // started.
    canvus = GetSceneObject().GetComponent<engine::KitButton>();
}

void FadeBase::updateFromValueColor(engine::Color aColor)
{
    if (engine::KitButton* button = canvus.Get())
    {
        button->SetColor(aColor);
    }
}

// Changes alpha only and keeps the button's tint, unlike FadeBetween, which writes white.
void FadeBase::SetButtonAlpha(float aAlpha)
{
    if (engine::KitButton* button = canvus.Get())
    {
        engine::Color color = button->color;
        color.a = aAlpha;
        button->SetColor(color);
    }
}

void FadeBase::FadeBetween(float aFromAlpha, float aToAlpha, float aSeconds)
{
    const engine::Color from(1.0f, 1.0f, 1.0f, aFromAlpha);
    // Shows the opening colour at once rather than leaving the old one until the tween's first
    // step.
    updateFromValueColor(from);
    engine::Tween::ColorTo(GetSceneObject(), from, engine::Color(1.0f, 1.0f, 1.0f, aToAlpha), aSeconds,
                           engine::EaseType::EaseInOutSine, STEP_METHOD, COMPLETE_METHOD);
}

const engine::ClassInfo& FadeIn::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<FadeIn, FadeBase>("FadeIn")
                                              .Field("fadeDuration", &FadeIn::fadeDuration)
                                              .Field("fadeDelay", &FadeIn::fadeDelay)
                                              .Field("callBackScript", &FadeIn::callBackScript)
                                              .Field("callBackFunction", &FadeIn::callBackFunction)
                                              .Method("StartFading", &FadeIn::StartFading)
                                              .Build();
    return info;
}

void FadeIn::Start()
{
    // Keeps the button invisible during fadeDelay, before the tween takes over.
    SetButtonAlpha(0.0f);
    Invoke("StartFading", fadeDelay);
}

void FadeIn::StartFading()
{
    FadeBetween(0.0f, 1.0f, fadeDuration);
}

void FadeIn::oncompleteparams()
{
    // The callback comes before the destruction, so it also works for a script on this same
    // object.
    CallBack(callBackScript, callBackFunction);
    engine::Destroy(&GetSceneObject());
}

const engine::ClassInfo& FadeOut::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<FadeOut, FadeBase>("FadeOut")
                                              .Field("fadeDuration", &FadeOut::fadeDuration)
                                              .Field("fadeDelay", &FadeOut::fadeDelay)
                                              .Method("StartFading", &FadeOut::StartFading)
                                              .Build();
    return info;
}

void FadeOut::Start()
{
    // Holds the button fully opaque until the delay has passed.
    SetButtonAlpha(1.0f);
    Invoke("StartFading", fadeDelay);
}

void FadeOut::StartFading()
{
    FadeBetween(1.0f, 0.0f, fadeDuration);
}

void FadeOut::oncompleteparams()
{
    // Removes the whole scene object, not just this component.
    engine::Destroy(&GetSceneObject());
}

const engine::ClassInfo& FadeInOut::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<FadeInOut, FadeBase>("FadeInOut")
                                              .Field("fadeInSimulationTime", &FadeInOut::fadeInSimulationTime)
                                              .Field("fadeOutSimulationTime", &FadeInOut::fadeOutSimulationTime)
                                              .Field("callBackScript", &FadeInOut::callBackScript)
                                              .Field("fadeInCallBackFunction", &FadeInOut::fadeInCallBackFunction)
                                              .Field("shouldFadeOut", &FadeInOut::shouldFadeOut)
                                              .Method("SetFadeIn", &FadeInOut::SetFadeIn)
                                              .Method("SetFadeOut", &FadeInOut::SetFadeOut)
                                              .Method("SetDelayedFadeIn", &FadeInOut::SetDelayedFadeIn)
                                              .Method("AudioFadeOut", &FadeInOut::AudioFadeOut)
                                              .Build();
    return info;
}

// Outside the tutorial this runs a full cycle: fade in, callback, fade out, deactivation. It
// overwrites any value set on shouldFadeOut beforehand.
void FadeInOut::Start()
{
    if (SnowboardConst::GAME_MODE == eSnowboardGameMode::Tutorial)
    {
        GetSceneObject().SetActive(false);
        return;
    }
    shouldFadeOut = true;
    SetFadeIn();
}

void FadeInOut::SetFadeIn()
{
    fadeState = eFadeState::In;
    FadeBetween(0.0f, 1.0f, fadeInSimulationTime * FADE_IN_SHARE);
}

void FadeInOut::SetFadeOut()
{
    fadeState = eFadeState::Out;
    FadeBetween(1.0f, 0.0f, fadeOutSimulationTime * FADE_OUT_SHARE);
}

// Covers the screen at the end of a run: with shouldFadeOut off, the button stays opaque after the
// fade in. The wait is shortened by fadeOutSimulationTime, while the fade itself lasts by
// fadeInSimulationTime, so changing one does not adjust the other.
void FadeInOut::SetDelayedFadeIn()
{
    shouldFadeOut = false;
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqGame* game = world != nullptr ? world->ActiveGame() : nullptr;
    // A short exit delay would give a negative wait; the fade then starts at once.
    const float delay =
        game != nullptr ? std::max(game->ExitGameDelay() - fadeOutSimulationTime * DELAY_SHARE, 0.0f) : NO_RUN_DELAY;
    Invoke("SetFadeIn", delay);
    // The same delay starts the sound fade together with the picture.
    Invoke("AudioFadeOut", delay);
}

void FadeInOut::AudioFadeOut()
{
    if (UISoundController* sounds = UISoundController::GetInstance())
    {
        sounds->SmoothStopInGame();
    }
    // Runs on this component, whether or not a sound controller exists.
    StartCoroutine(SnowboardConst::VolumeFadeOut());
}

void FadeInOut::oncompleteparams()
{
    // A finished fade out ends here; the object is only deactivated, so it can be used again.
    if (fadeState != eFadeState::In)
    {
        GetSceneObject().SetActive(false);
        return;
    }
    CallBack(callBackScript, fadeInCallBackFunction);
    // Read after the callback, so a change the callback makes to shouldFadeOut still counts.
    if (shouldFadeOut)
    {
        SetFadeOut();
    }
}

const engine::ClassInfo& UIButtonPulsating::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<UIButtonPulsating, FadeBase>("UIButtonPulsating")
                                              .Field("simulationTime", &UIButtonPulsating::simulationTime)
                                              .Field("destroyOnEnd", &UIButtonPulsating::destroyOnEnd)
                                              .Method("SetFadeIn", &UIButtonPulsating::SetFadeIn)
                                              .Method("SetFadeOut", &UIButtonPulsating::SetFadeOut)
                                              .Build();
    return info;
}

void UIButtonPulsating::Awake()
{
    // The base step must stay, as it finds the button that the fades write to.
    FadeBase::Awake();
    if (auto* renderer = GetSceneObject().GetComponent<engine::Renderer>())
    {
        renderer->GetMaterial()->SetShader(engine::Shader::Find(PULSE_SHADER));
    }
}

void UIButtonPulsating::Start()
{
    // Starts from full alpha, so the first leg is the fade out.
    SetFadeOut();
}

void UIButtonPulsating::SetFadeOut()
{
    fadeState = eFadeState::Out;
    FadeBetween(1.0f, 0.0f, simulationTime);
}

void UIButtonPulsating::SetFadeIn()
{
    fadeState = eFadeState::In;
    FadeBetween(0.0f, 1.0f, simulationTime);
}

// Reverses at the end of each leg, so a simulationTime of 0.5 gives a pulse of 1 s. With
// destroyOnEnd set from the start, the object goes after the first fade out; set later, it goes
// when the current leg ends.
void UIButtonPulsating::oncompleteparams()
{
    if (destroyOnEnd)
    {
        engine::Destroy(&GetSceneObject());
        return;
    }
    if (fadeState == eFadeState::In)
    {
        SetFadeOut();
    }
    else
    {
        SetFadeIn();
    }
}
