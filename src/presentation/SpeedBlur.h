#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/render/ImageEffectBase.h"
#include "engine/render/RenderTexture.h"

#include <memory>

class BoostFX;

// A motion blur by accumulation on the game camera while the boardercross boost runs:
// each frame is blended over the history by an amount that grows with the camera's
// speed. The boost's start and end ease the blur on (2 s) and off (1 s); once both are
// back near 0 frames pass straight through. Needs render textures, the camera manager on
// the same object and its boost effect.
class SpeedBlur : public engine::ImageEffectBase
{
    ENGINE_CLASS(SpeedBlur)

public:
    static constexpr float c_easeInTime = 2.0f;
    static constexpr float c_easeOutTime = 1.0f;

    SpeedBlur() = default;
    ~SpeedBlur() override;

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnRenderImage(engine::RenderTexture* aSource, engine::RenderTexture* aDestination) override;

    // The shader amount for a camera that moved that far in that frame time.
    float ShaderAmount(float aDistance, float aDeltaTime) const;

    float BlurAmount() const { return m_blurAmount; }
    float BlurTarget() const { return m_blurTarget; }
    float StateNormTime() const { return m_stateNormTime; }
    // Whether the last frame was blurred rather than passed through.
    bool IsBlurring() const { return m_blurring; }
    engine::RenderTexture* AccumTexture() const { return accumTexture.get(); }

    float maxBlurAmount = 0.85f;
    bool extraBlur = false;
    float maxBlurSpeed = 20.0f;

private:
    engine::Vector3 previousPosition;
    std::unique_ptr<engine::RenderTexture> accumTexture;
    engine::Ref<BoostFX> m_boostFX;
    float m_blurAmount = 0.0f;
    float m_blurTarget = 0.0f;
    float m_stateTime = 0.0f;
    float m_stateNormTime = 0.0f;
    float m_lastShaderAmount = 0.0f;
    bool m_blurring = false;
};
