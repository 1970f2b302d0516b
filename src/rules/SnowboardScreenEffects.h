#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/render/FastBloom.h"

#include "framework/TqLevelEffectInfo.h"

#include <string>

// A level's speed-blur settings, applied to the game camera as a SpeedBlur.
class SnowboardEffectSpeedBlur : public Tq_GameplayFramework::Effects::TqLevelEffectInfo
{
    ENGINE_RECORD(SnowboardEffectSpeedBlur)

public:
    // Adds the blur these settings describe to the camera's object. The blur is a camera
    // effect above the rules, which sets this when its library starts; unset, a level's
    // blur adds nothing.
    using BlurMaker = void (*)(engine::Camera& aCamera, const SnowboardEffectSpeedBlur& aSettings);
    static BlurMaker& MakeBlur();

    void ApplyEffect(engine::Camera* effectCamera) override;
    void SetEnabled(bool aEnabled) { m_isEnabled = aEnabled; }

    float maxBlurAmount = 0.85f;
    bool extraBlur = false;
    float maxBlurSpeed = 20.0f;
    std::string shader;
};

// A level's bloom settings, applied to the game camera as the engine's fast bloom.
class SnowboardEffectBloom : public Tq_GameplayFramework::Effects::TqLevelEffectInfo
{
    ENGINE_RECORD(SnowboardEffectBloom)

public:
    void ApplyEffect(engine::Camera* effectCamera) override;
    void SetEnabled(bool aEnabled) { m_isEnabled = aEnabled; }

    float threshold = 0.47f;
    float intensity = 0.52f;
    float blurSize = 1.85f;
    engine::FastBloomResolution resolution = engine::FastBloomResolution::Low;
    int blurIterations = 2;
    engine::FastBloomBlurType blurType = engine::FastBloomBlurType::Standard;
    std::string fastBloomShader;
};
