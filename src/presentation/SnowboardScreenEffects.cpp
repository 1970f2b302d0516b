/*
 * Turns a level's stored effect settings into live image effects: each ApplyEffect adds a
 * component to the camera's scene object and copies the settings into it. The copy goes one way
 * and is made at that moment, so a later change to the settings does not reach a component already
 * added.
 */
#include "presentation/SnowboardScreenEffects.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include "presentation/SpeedBlur.h"

const engine::ClassInfo& SnowboardEffectSpeedBlur::StaticClass()
{
    // Built on the first call and shared by later ones. The field names are plain strings, so
    // renaming a member leaves its reflected name as it was.
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardEffectSpeedBlur, Tq_GameplayFramework::Effects::TqLevelEffectInfo>(
            "Tq_SnowboardGame.SnowboardEffectSpeedBlur")
            .Field("maxBlurAmount", &SnowboardEffectSpeedBlur::maxBlurAmount)
            .Field("extraBlur", &SnowboardEffectSpeedBlur::extraBlur)
            .Field("maxBlurSpeed", &SnowboardEffectSpeedBlur::maxBlurSpeed)
            .Field("shader", &SnowboardEffectSpeedBlur::shader)
            .Build();
    return info;
}

void SnowboardEffectSpeedBlur::ApplyEffect(engine::Camera* effectCamera)
{
    if (effectCamera == nullptr)
    {
        return;
    }
    // No search is made for a blur already on the object, so each call adds another one.
    auto* blur = effectCamera->GetSceneObject().AddComponent<SpeedBlur>();
    blur->shader = shader;
    blur->extraBlur = extraBlur;
    blur->maxBlurAmount = maxBlurAmount;
    blur->maxBlurSpeed = maxBlurSpeed;
}

const engine::ClassInfo& SnowboardEffectBloom::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardEffectBloom, Tq_GameplayFramework::Effects::TqLevelEffectInfo>(
            "Tq_SnowboardGame.SnowboardEffectBloom")
            .Field("threshold", &SnowboardEffectBloom::threshold)
            .Field("intensity", &SnowboardEffectBloom::intensity)
            .Field("blurSize", &SnowboardEffectBloom::blurSize)
            .Field("resolution", &SnowboardEffectBloom::resolution)
            .Field("blurIterations", &SnowboardEffectBloom::blurIterations)
            .Field("blurType", &SnowboardEffectBloom::blurType)
            .Field("fastBloomShader", &SnowboardEffectBloom::fastBloomShader)
            .Build();
    return info;
}

void SnowboardEffectBloom::ApplyEffect(engine::Camera* effectCamera)
{
    if (effectCamera == nullptr)
    {
        return;
    }
    // As with the speed blur, a second call for the same camera would add a second bloom.
    auto* bloom = effectCamera->GetSceneObject().AddComponent<engine::FastBloom>();
    bloom->threshold = threshold;
    bloom->intensity = intensity;
    bloom->blurSize = blurSize;
    bloom->resolution = resolution;
    bloom->blurIterations = blurIterations;
    bloom->blurType = blurType;
    // The names differ here: fastBloomShader in the settings fills shader in the component.
    bloom->shader = fastBloomShader;
}
