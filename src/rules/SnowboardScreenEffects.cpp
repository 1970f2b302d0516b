/*
 * Hands a level's blur and bloom settings to a camera and describes their fields to the reflection
 * system. Bloom is added to the camera's object directly, while speed blur goes through a function
 * pointer that another library has to set first. Without a camera, neither effect does anything.
 */
#include "rules/SnowboardScreenEffects.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

// The description is built on the first call and shared afterwards. A new setting needs its own
// Field line to be part of it.
const engine::ClassInfo& SnowboardEffectSpeedBlur::StaticClass()
{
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

SnowboardEffectSpeedBlur::BlurMaker& SnowboardEffectSpeedBlur::MakeBlur()
{
    // Made on first use: the maker's library may set it before this file's statics run.
    static BlurMaker maker = nullptr;
    // Returned by reference, so the same function serves to install the maker and to read it.
    return maker;
}

void SnowboardEffectSpeedBlur::ApplyEffect(engine::Camera* effectCamera)
{
    // The maker is tested before the call below, since calling a null function pointer is
    // undefined.
    if (effectCamera == nullptr || MakeBlur() == nullptr)
    {
        return;
    }
    MakeBlur()(*effectCamera, *this);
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
    auto* bloom = effectCamera->GetSceneObject().AddComponent<engine::FastBloom>();
    // The values are copied once, so later changes to these settings do not reach a bloom already
    // added.
    bloom->threshold = threshold;
    bloom->intensity = intensity;
    bloom->blurSize = blurSize;
    bloom->resolution = resolution;
    bloom->blurIterations = blurIterations;
    bloom->blurType = blurType;
    bloom->shader = fastBloomShader;
}
